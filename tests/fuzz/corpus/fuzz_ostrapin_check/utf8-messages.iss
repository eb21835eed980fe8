[Languages]
Name: en; MessagesFile: compiler:Default.isl,isl\Extra.isl
[Messages]
en.BeveledLabel=Beveled
xx.BeveledLabel=x
[CustomMessages]
en.A=ü {{cm:Literal}
A=override
#include "other.iss"
