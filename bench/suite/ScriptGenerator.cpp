/*
 * Writes an Inno Setup script for benchmarks to a QIODevice in chunks, the same bytes for the same
 * key count. For message number k, the verb comes from k modulo the verb count and the object from
 * the quotient, so key names and texts cycle through the pairs. Each message is written once per
 * language, in four languages, until exactly keys lines exist. Fixed sections surround the
 * generated [CustomMessages] section.
 */
#include "ScriptGenerator.h"

#include <QByteArray>
#include <QIODevice>
#include <iterator>

namespace
{

constexpr int Languages = 4;
const char *const LanguageIds[Languages] = {"en", "de", "fr", "ru"};

struct TWord {
    const char *Text[Languages];
};

const TWord Verbs[] = {
    {{"Install", "Installieren", "Installer", "Установить"}},
    {{"Remove", "Entfernen", "Supprimer", "Удалить"}},
    {{"Open", "Öffnen", "Ouvrir", "Открыть"}},
    {{"Update", "Aktualisieren", "Mettre à jour", "Обновить"}},
    {{"Copy", "Kopieren", "Copier", "Копировать"}},
    {{"Register", "Registrieren", "Enregistrer", "Зарегистрировать"}},
    {{"Start", "Starten", "Démarrer", "Запустить"}},
    {{"Check", "Prüfen", "Vérifier", "Проверить"}},
};
const TWord Objects[] = {
    {{"the program", "das Programm", "le programme", "программу"}},
    {{"the shortcut", "die Verknüpfung", "le raccourci", "ярлык"}},
    {{"the user's settings", "die Einstellungen des Benutzers", "les paramètres de l'utilisateur",
      "настройки пользователя"}},
    {{"the help files", "die Hilfedateien", "les fichiers d'aide", "файлы справки"}},
    {{"the file types", "die Dateitypen", "les types de fichiers", "типы файлов"}},
    {{"the dictionaries", "die Wörterbücher", "les dictionnaires", "словари"}},
    {{"the \"Tools\" menu", "das Menü \"Extras\"", "le menu « Outils »", "меню «Сервис»"}},
};
const char *const VerbNames[] = {"Install", "Remove",   "Open",  "Update",
                                 "Copy",    "Register", "Start", "Check"};
const char *const ObjectNames[] = {"Program", "Shortcut", "Settings", "Help",
                                   "Types",   "Dicts",    "Menu"};
// Installer texts rarely repeat: a number in every text keeps them apart.
const char *const Parts[Languages] = {"part", "Teil", "partie", "часть"};
const char *const Tails[Languages] = {
    "It's done in %1 seconds.%nClick Next to go on.",
    "Das dauert %1 Sekunden.%nKlicken Sie auf Weiter.",
    "Cela prend %1 secondes.%nCliquez sur Suivant pour continuer.",
    "Это займёт %1 секунд.%nНажмите «Далее», чтобы продолжить.",
};

/// The value of one message in one language: a verb, an object and the message's number,
/// sometimes with a tail.
QByteArray MessageText(int message, int language)
{
    // With 8 verbs and 7 objects, message 19 uses verb 19 % 8 = 3 and object (19 / 8) % 7 = 2, and
    // its English text ends in "(part 20)".
    const TWord &verb = Verbs[message % std::size(Verbs)];
    const TWord &object = Objects[(message / std::size(Verbs)) % std::size(Objects)];
    QByteArray text = QByteArray(verb.Text[language]) + ' ' + object.Text[language] + " (" +
                      Parts[language] + ' ' + QByteArray::number(message + 1) + ')';
    // Messages 0, 3, 6 and so on get a tail that carries a %1 placeholder and a %n line break.
    if (message % 3 == 0)
        text += QByteArray(". ") + Tails[language];
    return text;
}

} // namespace

void GenerateInnoScript(int keys, QIODevice &out)
{
    QByteArray block = "\xEF\xBB\xBF"
                       "; Setup of Tintenfass, generated for benchmarks.\r\n"
                       "#define AppName \"Tintenfass\"\r\n\r\n"
                       "[Setup]\r\n"
                       "AppName={#AppName}\r\n"
                       "AppVersion=3.1\r\n"
                       "DefaultDirName={autopf}\\{#AppName}\r\n\r\n"
                       "[Languages]\r\n";
    for (const char *language : LanguageIds)
        block += QByteArray("Name: \"") + language + "\"; MessagesFile: \"compiler:Default.isl\"\r\n";
    block += "\r\n[Files]\r\nSource: \"bin\\*\"; DestDir: \"{app}\"; Flags: recursesubdirs\r\n\r\n"
             "[CustomMessages]\r\n";
    // Rounded up so a key count that is not a multiple of four still gets its last message: 10
    // keys give 3 messages, and the third is written in only two languages.
    const int messages = (keys + Languages - 1) / Languages;
    int written = 0;
    for (int message = 0; message < messages && written < keys; ++message) {
        // A comment line, with a blank line before it, opens each group of 25 messages.
        if (message % 25 == 0)
            block += "\r\n; Messages of page " + QByteArray::number(message / 25 + 1) + "\r\n";
        // The same index scheme as MessageText, so a key's name and its text name the same pair;
        // the trailing number keeps every name distinct.
        const QByteArray name = QByteArray(VerbNames[message % std::size(VerbNames)]) +
                                ObjectNames[(message / std::size(VerbNames)) % std::size(ObjectNames)] +
                                QByteArray::number(message + 1);
        for (int language = 0; language < Languages && written < keys; ++language, ++written)
            block += QByteArray(LanguageIds[language]) + '.' + name + '=' +
                     MessageText(message, language) + "\r\n";
        // The buffer is written out once it passes 1 MiB, so memory stays near that however many
        // keys are asked for; the rest goes out after the loop.
        if (block.size() > (1 << 20)) {
            out.write(block);
            block.clear();
        }
    }
    block += "\r\n[Run]\r\nFilename: \"{app}\\tintenfass.exe\"; Flags: postinstall\r\n";
    out.write(block);
}
