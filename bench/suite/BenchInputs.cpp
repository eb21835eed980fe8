/*
 * Generates the benchmark input files on demand into one folder and returns their paths. Each
 * TBenchInputs method names its file after its size and asks Made for it only when it is absent. A
 * method builds on another's file when it needs one: the converter catalogue reads the plain
 * catalogue, and the ini template reads the converter catalogue. Made writes each file in a forked
 * child through QSaveFile, so the file appears under its name only when complete, and that is why
 * an existence check is enough for reuse.
 */
#include "BenchInputs.h"

#include "CatalogueGenerator.h"
#include "CatalogueWords.h"
#include "ScriptGenerator.h"

#include <PoEntryList.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

[[noreturn]] void Fail(const QString &message)
{
    // Fail runs in the forked child as well as the parent. A child that fails exits with 2, which
    // Made then reports as a failure to make the file.
    std::fprintf(stderr, "vanterel_bench: %s\n", qPrintable(message));
    std::exit(2);
}

/// Writes the file through make unless it is there already (a full earlier run left it). The
/// work runs in a child process: the memory it takes would otherwise count in the peak memory
/// of every program started later, as a forked child starts with its parent's pages.
QString Made(const QString &path, const std::function<void(QIODevice &)> &make)
{
    if (QFileInfo::exists(path))
        return path;
    std::fprintf(stderr, "  making %s\n", qPrintable(QFileInfo(path).fileName()));
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            Fail(file.errorString());
        make(file);
        if (!file.commit())
            Fail(file.errorString());
        // _exit ends the child without the parent's exit handlers and static destructors, so
        // nothing the two processes share is torn down or flushed twice.
        _exit(0);
    }
    int status = 0;
    // A failed fork, a failed wait, a child ended by a signal or a child that exited non-zero all
    // end the benchmark.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(QStringLiteral("Cannot make ") + path);
    return path;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(file.errorString());
    return file.readAll();
}

/// Inserts the two comments of a custom message into every block with a reference: the
/// name line before the block's first other comment, the two references in place of its own.
QByteArray WithCustomMessages(const QByteArray &catalogue)
{
    QByteArray result;
    // Reserves room for a quarter more than the input, as each numbered block grows by a name line
    // and a second reference.
    result.reserve(catalogue.size() + catalogue.size() / 4);
    int number = 0;
    bool named = false;
    for (qsizetype start = 0; start < catalogue.size();) {
        qsizetype end = catalogue.indexOf('\n', start);
        // end is one past the newline, or the end of the data for a last line without one, so
        // every line is copied with its own line ending.
        end = end < 0 ? catalogue.size() : end + 1;
        const QByteArrayView line(catalogue.constData() + start, end - start);
        start = end;
        // A blank or whitespace-only line ends a block, so the next comment line of either kind
        // starts a new number.
        if (line.trimmed().isEmpty())
            named = false;
        const bool reference = line.startsWith("#: ");
        // The first "#. " or "#: " line of a block takes the next number, and the name line goes
        // before it. A block whose only comment is "#. " is numbered too. Example: after 4
        // numbered blocks, "#. note" then "#: a.c:1" become "#. CustomMessages:Msg5", "#. note",
        // "#: Setup.iss:5" and "#: [CustomMessages]de.Msg5".
        if (!named && (reference || line.startsWith("#. "))) {
            named = true;
            result += "#. CustomMessages:Msg" + QByteArray::number(++number) + '\n';
        }
        // Each reference line of the block is replaced by the pair carrying the block's number,
        // and its own text is dropped.
        if (reference) {
            const QByteArray n = QByteArray::number(number);
            result += "#: Setup.iss:" + n + "\n#: [CustomMessages]de.Msg" + n + '\n';
        } else {
            result += line;
        }
    }
    return result;
}

int CustomMessageCount(const QByteArray &converterCatalogue)
{
    // There is one name line per numbered block, so this equals the highest N in the converter
    // catalogue, and the template gets keys Msg1 to MsgN.
    return int(converterCatalogue.count("#. CustomMessages:"));
}

} // namespace

TBenchInputs::TBenchInputs(const QString &folder) : FFolder(folder)
{
    if (!QDir().mkpath(folder))
        Fail(QStringLiteral("Cannot create the folder ") + folder);
}

QString TBenchInputs::Path(const QString &name) const
{
    return QDir(FFolder).filePath(name);
}

QString TBenchInputs::Catalogue(int entries)
{
    // The size is part of the file name, so each size is made once and kept apart from the others.
    return Made(Path(QStringLiteral("catalogue-%1.po").arg(entries)),
                [entries](QIODevice &out) { GenerateCatalogue(entries, out); });
}

QString TBenchInputs::ConverterCatalogue(int entries)
{
    // Made for the source runs here in the parent before the child is forked, so the child only
    // reads a finished file.
    const QString source = Catalogue(entries);
    return Made(Path(QStringLiteral("convert-%1.po").arg(entries)),
                [&](QIODevice &out) { out.write(WithCustomMessages(ReadAll(source))); });
}

QString TBenchInputs::ConverterTemplate(int entries)
{
    const QString catalogue = ConverterCatalogue(entries);
    return Made(Path(QStringLiteral("convert-%1.ini").arg(entries)), [&](QIODevice &out) {
        // The keys are counted from the converter catalogue itself, so they match the numbers
        // WithCustomMessages handed out.
        const int messages = CustomMessageCount(ReadAll(catalogue));
        QByteArray text = "[CustomMessages]\n";
        for (int i = 1; i <= messages; ++i)
            text += "de.Msg" + QByteArray::number(i) + "=Message " + QByteArray::number(i) + '\n';
        out.write(text);
    });
}

QString TBenchInputs::Words(int entries)
{
    const QString catalogue = Catalogue(entries);
    return Made(Path(QStringLiteral("words-%1.txt").arg(entries)), [&](QIODevice &out) {
        TPoEntryList list;
        if (list.LoadFromFile(catalogue) != 0)
            Fail(QStringLiteral("The generated catalogue does not read back"));
        QByteArray text;
        // TranslationWords cuts the words as the spelling benchmark does, so hunspell gets one
        // word a line from the same catalogue.
        for (const QString &word : TranslationWords(list))
            text += word.toUtf8() + '\n';
        out.write(text);
    });
}

QString TBenchInputs::Script(int keys)
{
    return Made(Path(QStringLiteral("script-%1.iss").arg(keys)),
                [keys](QIODevice &out) { GenerateInnoScript(keys, out); });
}

QString TBenchInputs::ScriptAsIni(int keys)
{
    const QString script = Script(keys);
    const QString ini = Path(QStringLiteral("script-%1.ini").arg(keys));
    // The link target is the script's bare file name, which resolves against the link's own
    // folder, so the pair stays valid if the input folder moves. A link that is already there is
    // reused.
    if (!QFileInfo::exists(ini) && !QFile::link(QFileInfo(script).fileName(), ini))
        Fail(QStringLiteral("Cannot link ") + ini);
    return ini;
}

QString TBenchInputs::TinyCatalogue()
{
    return Made(Path(QStringLiteral("tiny.po")), [](QIODevice &out) { GenerateCatalogue(3, out); });
}

QString TBenchInputs::TinyConverterCatalogue()
{
    const QString source = TinyCatalogue();
    return Made(Path(QStringLiteral("tiny-convert.po")),
                [&](QIODevice &out) { out.write(WithCustomMessages(ReadAll(source))); });
}

QString TBenchInputs::TinyScript()
{
    return Made(Path(QStringLiteral("tiny.iss")),
                [](QIODevice &out) { GenerateInnoScript(3, out); });
}

QString TBenchInputs::TinyDictionary()
{
    // Named after a language, as dictionaries are.
    if (!QDir().mkpath(Path(QStringLiteral("tiny-dictionary"))))
        Fail(QStringLiteral("Cannot create the folder of the tiny dictionary"));
    // The subfolder is made first, as QSaveFile writes inside an existing folder. The affix file
    // holds only the encoding line, and the word file starts with its word count, 4, as Hunspell's
    // format asks. The .dic path is the one returned.
    Made(Path(QStringLiteral("tiny-dictionary/de_DE.aff")),
         [](QIODevice &out) { out.write("SET UTF-8\n"); });
    return Made(Path(QStringLiteral("tiny-dictionary/de_DE.dic")), [](QIODevice &out) {
        out.write("4\nDatei\nDie\nöffnen\nspeichern\n");
    });
}

qint64 FileBytes(const QString &path)
{
    return QFileInfo(path).size();
}
