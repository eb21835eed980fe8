// pelmora_bench: times "pelmora -convert" on generated catalogues and, in the same run, GNU
// msgcat on the same files. Both are whole programs run as child processes, timed from start
// to exit; the best of several runs counts.
#include "CatalogueGenerator.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

/// Seconds of the best successful run; -1 when every run failed.
double BestRun(int runs, const QString &program, const QStringList &arguments,
               QString *output = nullptr)
{
    // Stays -1 until a run succeeds; failed runs are reported on standard error and skipped.
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        QElapsedTimer timer;
        // The timer starts before the process does, so program start-up and exit count in each
        // time.
        timer.start();
        process.start(program, arguments);
        // Waits without a time limit; a crash or a nonzero exit code counts as a failure.
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                         process.readAllStandardError().constData());
            continue;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (best < 0 || seconds < best)
            best = seconds;
        // The output kept is that of the last successful run, not necessarily the fastest one.
        if (output)
            *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    return best;
}

// Every entry a custom message: an extracted comment "#. CustomMessages:Msg<n>" before each
// reference, so that every entry with a reference gives a line.
QByteArray AllCustomMessages(const QByteArray &catalogue)
{
    QByteArray result;
    // Reserves an eighth more room for the added comment lines.
    result.reserve(catalogue.size() + catalogue.size() / 8);
    int number = 0;
    // Copies line by line, each with its newline, and a last line without one runs to the end.
    // Before each line starting with #: goes a comment numbered from 1, so the third reference
    // line gets CustomMessages:Msg3.
    for (qsizetype start = 0; start < catalogue.size();) {
        qsizetype end = catalogue.indexOf('\n', start);
        end = end < 0 ? catalogue.size() : end + 1;
        const QByteArrayView line(catalogue.constData() + start, end - start);
        if (line.startsWith("#: "))
            result += "#. CustomMessages:Msg" + QByteArray::number(++number) + '\n';
        result += line;
        start = end;
    }
    return result;
}

// True only when the file opened and every byte was written.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int entries = 100000;
    int runs = 3;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1StringView("--entries")) {
            entries = arguments[i + 1].toInt();
        } else if (arguments[i] == QLatin1StringView("--runs")) {
            runs = qMax(1, arguments[i + 1].toInt());
        } else {
            std::fprintf(stderr, "Usage: pelmora_bench [--entries 100000] [--runs 3]\n");
            return 2;
        }
    }
    // The converter's path is fixed at build time through PELMORA_PROGRAM.
    const QString pelmora = QStringLiteral(PELMORA_PROGRAM);
    const QString msgcat = QStandardPaths::findExecutable(QStringLiteral("msgcat"));

    QTemporaryDir folder;
    QByteArray generated;
    {
        // The catalogue is generated in memory once, and both variants start from the same bytes.
        QBuffer buffer(&generated);
        buffer.open(QIODevice::WriteOnly);
        GenerateCatalogue(entries, buffer);
    }
    // The second variant is the same catalogue with a numbered comment before every reference
    // line: a larger file with the same entry count.
    const struct {
        const char *Name;
        QByteArray Catalogue;
    } variants[] = {
        {"benchmark catalogue", generated},
        {"every entry a custom message", AllCustomMessages(generated)},
    };

    std::printf("Pelmora batch conversion: best of %d runs of whole programs\n", runs);
    int index = 0;
    for (const auto &variant : variants) {
        // The files are de/bench1.po and de/bench2.po inside the temporary folder, and the de
        // folder is made before writing.
        const QString po = folder.filePath(QStringLiteral("de/bench%1.po").arg(++index));
        QDir(folder.path()).mkpath(QStringLiteral("de"));
        if (!WriteFile(po, variant.Catalogue))
            return 1;
        const double mib = variant.Catalogue.size() / (1024.0 * 1024.0);
        std::printf("\n%s: %d entries, %.1f MiB\n", variant.Name, entries, mib);

        QString status;
        // The converter gets -convert, a windows-1252 codepage option and the catalogue path; the
        // trimmed output of its last successful run is printed as status.
        const double ours = BestRun(
            runs, pelmora,
            {QStringLiteral("-convert"), QStringLiteral("-codepage:windows-1252"), po}, &status);
        // If every run of either program fails, the whole benchmark stops with exit code 1.
        if (ours < 0)
            return 1;
        std::printf("  pelmora -convert   %8.3f s %12.0f entries/s %8.1f MB/s   %s\n", ours,
                    entries / ours, mib / ours, qPrintable(status));
        if (msgcat.isEmpty()) {
            std::printf("  msgcat not found: no comparison\n");
            continue;
        }
        const double gnu = BestRun(
            runs, msgcat, {QStringLiteral("-o"), folder.filePath(QStringLiteral("msgcat.po")), po});
        if (gnu < 0)
            return 1;
        std::printf("  GNU msgcat         %8.3f s %12.0f entries/s %8.1f MB/s\n", gnu,
                    entries / gnu, mib / gnu);
        // A value below 1 means the converter took less time than msgcat; for example, 0.3 s
        // against 0.9 s prints 0.333.
        std::printf("  pelmora / msgcat: %.3f (goal <= 0.5)\n", ours / gnu);
    }
    return 0;
}
