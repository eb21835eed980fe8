; Russian messages, saved as UTF-8 with a byte-order mark
[CustomMessages]
ru.lcid=1049
ru.DownloadTitle=Загрузить зависимости
ru.InstallTitle=Установка %1...
