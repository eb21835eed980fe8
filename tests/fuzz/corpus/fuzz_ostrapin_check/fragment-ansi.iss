; a fragment that another script includes
[CustomMessages]
english.Install=Install %1
german.Install=Installiere %1 und %2
russian.Install=Установка
[Code]
function Run(): String;
begin
  { CustomMessage('Hidden')
  }
  Result := CustomMessage('Install') + ExpandConstant('{cm:Gone}'); // {cm:No}
  (* {cm:Hidden} *)
end;
