// po_bench: times the catalogue's reader and writer on generated catalogues and compares
// them with GNU msgcat on the same files. Every measurement runs in a child process of its
// own, so that its peak memory (ru_maxrss of that child) is its own.
#include "CatalogueGenerator.h"
#include "ChildProcess.h"
#include "PoEntryList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

// One measurement as PrintRow reports it; Seconds stays -1 when the run failed, and both Best and
// PrintRow read that as no result.
struct TMeasurement {
    double Seconds = -1; // the timed part, or the whole run for msgcat
    // Peak resident size of the child in MiB, as RunChild reports it.
    double PeakMiB = 0;
    double CpuSeconds = 0; // user and system time of the whole child process
};

/// Runs program with arguments in a child process; its first output line is the timed part
/// in seconds (when timedByChild), else the wall time of the whole child counts.
TMeasurement RunTimed(const QByteArray &program, const QList<QByteArray> &arguments,
                      bool timedByChild)
{
    // Output is captured only when the child reports its own timed part; otherwise it goes to
    // /dev/null and only the wall time that RunChild measures counts.
    TChildOptions options;
    options.CaptureOutput = timedByChild;
    const TChildRun run = RunChild(QList<QByteArray>{program} + arguments, options);
    TMeasurement result;
    // Any run that did not exit with 0 leaves Seconds at -1, so Best never picks it. This includes
    // a failed load or a failed walk check in RunMeasurement.
    if (run.ExitCode != 0)
        return result;
    // The child prints one line such as 0.412345; trimmed() drops its newline before the
    // conversion.
    result.Seconds = timedByChild ? run.Output.trimmed().toDouble() : run.Seconds;
    result.PeakMiB = run.PeakMiB;
    result.CpuSeconds = run.CpuSeconds;
    return result;
}

/// The child's side: one measurement on one file.
int RunMeasurement(const QString &mode, const QString &in, const QString &out,
                   const QString &locale)
{
    // The default locale is set before any list work, so everything in this child uses the locale
    // that main passed on; the heading main prints calls it the locale of the key order.
    QLocale::setDefault(QLocale(locale));
    TPoEntryList list;
    QElapsedTimer timer;
    timer.start();
    // In save and savelayout only the save is timed, while the other modes also time the load, so
    // load+save covers both steps.
    const bool saveOnly =
        mode == QLatin1StringView("save") || mode == QLatin1StringView("savelayout");
    if (!saveOnly && list.LoadFromFile(in) != 0)
        return 1;
    // The load and the header change both come before restart(), so the printed time holds the
    // save alone.
    if (saveOnly) {
        if (list.LoadFromFile(in) != 0)
            return 1;
        // A changed entry, as after a save in an editor: the header's revision date.
        list.SetHeader(hiRevisionDate, QStringLiteral("2025-01-01 12:00+0100"));
        timer.restart();
    }
    // loadsave writes in file order like save, but its time began before the load.
    if (mode == QLatin1StringView("save") || mode == QLatin1StringView("loadsave"))
        list.SaveToFile(out, true);
    if (mode == QLatin1StringView("savelayout"))
        list.SaveToFileKeepingLayout(out);
    // The walk goes in key order from FindFirst through FindNext until they return null.
    if (mode == QLatin1StringView("walk")) {
        qint64 walked = 0;
        for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
            ++walked;
        // TotalEntries() plus one visits are expected; any other count makes the child exit 1, and
        // the row then shows failed.
        if (walked != list.TotalEntries() + 1)
            return 1;
    }
    // RunTimed reads this single line as Seconds; a mode not named here prints the load time only.
    std::printf("%.6f\n", timer.nsecsElapsed() / 1e9);
    return 0;
}

// Calls measure the given number of times and keeps the whole measurement of the fastest
// successful run, so its memory and CPU figures belong to that same run. If no run succeeds, the
// result keeps Seconds at -1.
TMeasurement Best(int runs, const std::function<TMeasurement()> &measure)
{
    TMeasurement best;
    for (int i = 0; i < runs; ++i) {
        const TMeasurement m = measure();
        if (m.Seconds >= 0 && (best.Seconds < 0 || m.Seconds < best.Seconds))
            best = m;
    }
    return best;
}

// Prints one table row with throughput per second in entries and in MiB, and peak memory also as a
// multiple of the file size; for example, a 50 MiB peak on a 10 MiB file prints 5.00x.
void PrintRow(const char *what, int entries, double mib, const TMeasurement &m)
{
    if (m.Seconds < 0) {
        std::printf("  %-24s failed\n", what);
        return;
    }
    std::printf("  %-24s %7.3f s %9.0f entries/s %6.1f MiB/s %7.1f MiB peak (%.2fx file)"
                " %7.3f s CPU\n",
                what, m.Seconds, entries / m.Seconds, mib / m.Seconds, m.PeakMiB, m.PeakMiB / mib,
                m.CpuSeconds);
    // Flushing after each row shows results while later, longer runs are still going on.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // For each measurement the benchmark starts itself with --child mode in out locale; that path
    // returns before any QCoreApplication is built.
    if (argc == 6 && QByteArray(argv[1]) == "--child")
        return RunMeasurement(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                              QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));

    QCoreApplication app(argc, argv);
    QList<int> sizes{10000, 100000, 1000000};
    QString locale = QStringLiteral("de_DE");
    int runs = 3;
    const QStringList arguments = app.arguments();
    // Options come in pairs, and a lone last argument is ignored; any other option prints the
    // usage and exits with 2.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1StringView("--sizes")) {
            sizes.clear();
            // Each comma-separated part becomes one size; a part that is not a number gives 0.
            for (const QString &size : arguments[i + 1].split(u','))
                sizes << size.toInt();
        } else if (arguments[i] == QLatin1StringView("--locale")) {
            locale = arguments[i + 1];
        } else if (arguments[i] == QLatin1StringView("--runs")) {
            // Fewer than one run, or a value that is not a number, becomes 1.
            runs = qMax(1, arguments[i + 1].toInt());
        } else {
            std::fprintf(stderr, "Usage: po_bench [--sizes 10000,100000,1000000] [--runs 3] "
                                 "[--locale de_DE]\n");
            return 2;
        }
    }
    // Generated inputs and outputs live in this folder, which is removed when main returns.
    QTemporaryDir folder;
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    // An empty path means msgcat was not found; the comparison is then skipped for every size.
    const QByteArray msgcat =
        QStandardPaths::findExecutable(QStringLiteral("msgcat")).toLocal8Bit();
    std::printf("Catalogue benchmark: best of %d runs, key order of locale %s, peak memory is "
                "ru_maxrss of the measuring process\n",
                runs, qPrintable(locale));
    for (int entries : sizes) {
        const QString in = folder.filePath(QStringLiteral("gen-%1.po").arg(entries));
        const QByteArray inName = in.toLocal8Bit();
        // Every mode and msgcat write to the same out.po, which each run overwrites.
        const QByteArray outName = folder.filePath(QStringLiteral("out.po")).toLocal8Bit();
        {
            // The file is closed at the end of this block, so the size read below is final.
            QFile file(in);
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            GenerateCatalogue(entries, file);
        }
        const double mib = QFileInfo(in).size() / (1024.0 * 1024.0);
        // A million entries or more get one run only, whatever --runs says.
        const int sizeRuns = entries >= 1000000 ? 1 : runs;
        std::printf("\n%d entries, %.1f MiB:\n", entries, mib);
        std::fflush(stdout);
        // Each call measures one mode of this program in fresh child processes and returns the
        // best run.
        auto ours = [&](const char *mode) {
            return Best(sizeRuns, [&] {
                return RunTimed(self, {"--child", mode, inName, outName, locale.toLocal8Bit()},
                                true);
            });
        };
        PrintRow("load", entries, mib, ours("load"));
        PrintRow("save (file order)", entries, mib, ours("save"));
        PrintRow("save (keep layout)", entries, mib, ours("savelayout"));
        // The load+save result is kept for the ratio to msgcat below.
        const TMeasurement loadSave = ours("loadsave");
        PrintRow("load+save", entries, mib, loadSave);
        PrintRow("load+walk (key order)", entries, mib, ours("walk"));
        if (msgcat.isEmpty()) {
            std::printf("  msgcat not found: no comparison\n");
            continue;
        }
        // msgcat reports no timed part of its own, so its Seconds is the wall time of the whole
        // process, start and exit included.
        const TMeasurement gnu = Best(sizeRuns, [&] {
            return RunTimed(msgcat, {"-o", outName, inName}, false);
        });
        PrintRow("GNU msgcat (load+save)", entries, mib, gnu);
        // The ratio appears only when both sides succeeded, and a value above 1 means this program
        // took longer; for example, 0.6 s against 0.4 s prints 1.500.
        if (gnu.Seconds > 0 && loadSave.Seconds > 0)
            std::printf("  load+save / msgcat: time %.3f, CPU time of the whole process %.3f, "
                        "peak memory %.2f\n",
                        loadSave.Seconds / gnu.Seconds, loadSave.CpuSeconds / gnu.CpuSeconds,
                        loadSave.PeakMiB / gnu.PeakMiB);
    }
    return 0;
}
