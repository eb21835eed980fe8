[Languages]
Name: en; MessagesFile: "compiler:Default.isl"
Name: "de"; MessagesFile: "compiler:Languages\German.isl"

[CustomMessages]
en.Title=Notes %1 of %2
de.Title=Notizen %1
en.Bye=Bye
fr.Bye=Salut
en.Bye=Bye again
All=for every language

[Icons]
Name: "{group}\{cm:Title,1,2}"; Filename: "{app}\x.exe"
Name: "{group}\{cm:UninstallProgram,{cm:Missing}}"
