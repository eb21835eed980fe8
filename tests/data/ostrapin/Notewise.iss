; Notewise installer
; The [CustomMessages] below are shared with the program: Ostrapin writes
; the English ones into a Pascal unit.

#define MyAppName "Notewise"
#define MyAppVersion "2.4"

[Setup]
AppName={#MyAppName}
AppVersion={#MyAppVersion}
DefaultDirName={autopf}\{#MyAppName}

[Languages]
Name: "en"; MessagesFile: "compiler:Default.isl"
Name: "de"; MessagesFile: "compiler:Languages\German.isl"

[CustomMessages]
; English
en.AppTitle=Notewise
EN.Welcome=Welcome to {#MyAppName}
en.welcome=Hello again
en.Quote=Don't close the 'main' window
en.DoubleQuote=Click "Next" to go on
en.Padded =   spaces around,  inside  kept   
en.Comment=Value; with a semicolon
#if MyAppVersion == "2.4"
en.Version=Version 2.4
#else
en.Version=Version 2
#endif
en.=no name
en.Bad-Name=not a Pascal name
en.Type=a reserved word
en.Tabbed=Name	Value
;en.Commented=not extracted
english.Other=another language
enable=for every language
; German
de.AppTitle=Notewise
de.Welcome=Willkommen bei {#MyAppName}

[Files]
Source: "Notewise.exe"; DestDir: "{app}"

[customMessages]
en.Later=from the second heading
