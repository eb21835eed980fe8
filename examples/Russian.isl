; Russian messages of the Notewise installer, a language file in windows-1251.
[LangOptions]
LanguageName=Russian
LanguageID=$0419
LanguageCodePage=1251

[CustomMessages]
ru.LaunchProgram=Запустить Notewise после установки
ru.UninstallPrompt=Удалить и настройки Notewise?
