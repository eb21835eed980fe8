; Example installer script: the messages that the installer and the program share.
; Pelmora writes the translated lines from de/Setup.po and fr/Setup.po;
; Ostrapin turns one language of this section into a Pascal unit.

[Setup]
AppName=Notewise
AppVersion=2.4
DefaultDirName={autopf}\Notewise

[Languages]
Name: "en"; MessagesFile: "compiler:Default.isl"
Name: "de"; MessagesFile: "compiler:Languages\German.isl"
Name: "fr"; MessagesFile: "compiler:Languages\French.isl"

[CustomMessages]
en.AppDescription=Notewise keeps your notes in order
en.CreateDesktopIcon=Create a &desktop icon
en.LaunchProgram=Start Notewise after the installation
en.AssocFiles=Open .note files with Notewise
en.OldVersionFound=An older version was found.%nIt will be removed first.
en.ProgramOnWeb=Notewise on the web
en.UninstallPrompt=Remove Notewise's settings, too?

[Files]
Source: "Notewise.exe"; DestDir: "{app}"
