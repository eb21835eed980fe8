// vanterel_bench: runs every batch job of the suite and, in the same run, the peer program
// that does the same job, on generated inputs of growing size, and prints one Markdown table
// of times, ratios, peak memory and the growth of the time per entry.
//
// Usage: vanterel_bench --bin DIR [--inputs DIR] [--full] [--runs N] [--timeout SECONDS]
#include "BenchInputs.h"
#include "BenchTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace
{

// Filled by ReadSettings, where Runs and TimeoutSeconds are raised to at least 1 when given and
// InputFolder is always made absolute.
struct TSettings {
    QString BinFolder;
    QString InputFolder;
    bool Full = false;
    int Runs = 3;
    int TimeoutSeconds = 120;
};

using TCommand = std::function<QList<QByteArray>(int size)>;

/// One job: the suite's command and the peer's for each size of input.
struct TJob {
    QString Name;
    // Sizes are entry or key counts. Each size gives one table row, and RunJob adds a growth row
    // when there are two or more.
    QList<int> Sizes;
    // Input returns the path of the input file for a size, making the file on first use; its byte
    // size goes into the row.
    std::function<QString(int)> Input;
    // Ours and Peer return the whole argument list, program first, for a size. Building the list
    // also makes any input it names, so making inputs is never timed.
    TCommand Ours;
    // Exit codes accepted from our program and handed to Measure: only 0 unless a job sets more.
    QList<int> OurExitCodes = {0};
    QString PeerName;
    TCommand Peer; ///< empty when the peer is not installed
    QList<int> PeerExitCodes = {0};
    // Extra variables as "NAME=value", given to both sides through TChildOptions.
    QList<QByteArray> Environment;
};

bool Have(const char *program)
{
    // Looks the program up on PATH only.
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

class TBench
{
public:
    explicit TBench(const TSettings &settings)
        : FSettings(settings), FInputs(settings.InputFolder)
    {
    }

    void Run();

private:
    QByteArray Program(const char *name) const
    {
        // Our programs come from --bin by absolute path, while the peers are started by bare name
        // from PATH.
        return QDir(FSettings.BinFolder).absoluteFilePath(QString::fromLatin1(name)).toLocal8Bit();
    }
    /// An output file beside the inputs: the tools write theirs beside their input.
    QByteArray Out(const char *name) const
    {
        return FInputs.Path(QString::fromLatin1(name)).toLocal8Bit();
    }
    /// Two runs at most at 1M, for every program alike (a single run of a large job can land on
    /// memory that the host has just taken back, and take twice as long); all of them below.
    int RunsFor(int size) const { return size >= 1000000 ? qMin(FSettings.Runs, 2) : FSettings.Runs; }
    std::vector<TRow> RunJob(const TJob &job);
    std::vector<TRow> Catalogues(bool keyOrder, const char *languageVariable);
    std::vector<TRow> Conversion();
    std::vector<TRow> Extraction();
    std::vector<TRow> SpellCheck();
    void StartUps();

    TSettings FSettings;
    TBenchInputs FInputs;
    QList<int> FEntries;
    QList<int> FKeys;
    QStringList FNotes;
};

std::vector<TRow> TBench::RunJob(const TJob &job)
{
    std::vector<TRow> rows;
    TChildOptions options;
    // One TChildOptions serves every size of the job and both sides.
    options.TimeoutSeconds = FSettings.TimeoutSeconds;
    options.Environment = job.Environment;
    for (int size : job.Sizes) {
        TRow row;
        row.Job = job.Name;
        row.Size = size;
        // Input(size) makes the input, if it is absent, before anything is timed.
        row.InputBytes = FileBytes(job.Input(size));
        // Below 1M every program runs once untimed first: right after a large job, the first
        // run meets memory that the host has just taken back, whose faults cost far more.
        const bool warmUp = size < 1000000;
        row.Ours = Measure(job.Ours(size), RunsFor(size), options, job.OurExitCodes, warmUp);
        row.PeerName = job.PeerName;
        // Both sides get the same run count, the same warm-up choice and their own exit-code
        // lists, so only the program differs. A peer that is not installed still gets a row,
        // marked instead of measured.
        if (job.Peer)
            row.Peer =
                Measure(job.Peer(size), RunsFor(size), options, job.PeerExitCodes, warmUp);
        else
            row.Peer.Problem = QStringLiteral("not installed");
        PrintRow(row);
        rows.push_back(row);
    }
    // Growth needs at least two sizes. Both FEntries and FKeys contain 10000, so that is the base
    // here; the first size is used only for a list without it.
    if (job.Sizes.size() > 1)
        PrintGrowthRow(job.Name, job.PeerName, rows,
                       job.Sizes.contains(10000) ? 10000 : job.Sizes.front());
    return rows;
}

std::vector<TRow> TBench::Catalogues(bool keyOrder, const char *languageVariable)
{
    QString name = keyOrder ? QStringLiteral("load + save, key order")
                            : QStringLiteral("load + save, file order");
    if (languageVariable)
        name += QStringLiteral(" (%1)").arg(QString::fromLatin1(languageVariable));
    TJob job{.Name = name,
             .Sizes = FEntries,
             .Input = [this](int n) { return FInputs.Catalogue(n); },
             .Ours =
                 [this, keyOrder](int n) {
                     QList<QByteArray> command{Program("poresave"),
                                               FInputs.Catalogue(n).toLocal8Bit(), Out("out.po")};
                     if (keyOrder)
                         command << "--key-order";
                     return command;
                 },
             .PeerName = keyOrder ? QStringLiteral("msgcat -s") : QStringLiteral("msgcat"),
             .Peer = [this, keyOrder](int n) {
                 QList<QByteArray> command{"msgcat", "-o", Out("out-msgcat.po"),
                                           FInputs.Catalogue(n).toLocal8Bit()};
                 // -s goes right after the program name: "msgcat -s -o out-msgcat.po catalogue".
                 if (keyOrder)
                     command.insert(1, "-s");
                 return command;
             },
             .Environment = {}};
    // Only the collated run sets LANGUAGE, which main otherwise removes from the environment.
    if (languageVariable)
        job.Environment = {languageVariable};
    // Without msgcat the job still runs ours and marks the peer, and unlike the converter jobs it
    // adds no note.
    if (!Have("msgcat"))
        job.Peer = nullptr;
    return RunJob(job);
}

std::vector<TRow> TBench::Conversion()
{
    TJob job{.Name = QStringLiteral("PO → Inno lines (pelmora -convert)"),
             .Sizes = FEntries,
             .Input = [this](int n) { return FInputs.ConverterCatalogue(n); },
             .Ours =
                 [this](int n) {
                     return QList<QByteArray>{Program("pelmora"), "-convert", "-prefix:de",
                                              "-codepage:utf-8", "-out:out-pelmora",
                                              FInputs.ConverterCatalogue(n).toLocal8Bit()};
                 },
             // The generated catalogues hold plural entries, which are reported (exit 5).
             .OurExitCodes = {0, 5},
             .PeerName = QStringLiteral("po2ini"),
             .Peer = [this](int n) {
                 // po2ini gets the template and the converter catalogue made for the same n, so
                 // every key of the template has its numbered message.
                 return QList<QByteArray>{"po2ini", "--progress=none", "-t",
                                          FInputs.ConverterTemplate(n).toLocal8Bit(),
                                          FInputs.ConverterCatalogue(n).toLocal8Bit(),
                                          Out("out-po2ini.ini")};
             },
             .Environment = {}};
    if (!Have("po2ini")) {
        job.Peer = nullptr;
        FNotes << QStringLiteral("po2ini is missing (Debian: translate-toolkit, python3-iniparse).");
    }
    return RunJob(job);
}

std::vector<TRow> TBench::Extraction()
{
    TJob job{.Name = QStringLiteral(".iss → Pascal unit (ostrapin -extract)"),
             .Sizes = FKeys,
             .Input = [this](int n) { return FInputs.Script(n); },
             .Ours =
                 [this](int n) {
                     return QList<QByteArray>{Program("ostrapin"), "-extract", "-prefix:en",
                                              "-codepage:utf-8", "-out:out-ostrapin",
                                              FInputs.Script(n).toLocal8Bit()};
                 },
             .PeerName = QStringLiteral("ini2po"),
             .Peer = [this](int n) {
                 // ini2po gets the .ini link, which points at the very script ostrapin reads, so
                 // both convert the same bytes.
                 return QList<QByteArray>{"ini2po", "--progress=none",
                                          FInputs.ScriptAsIni(n).toLocal8Bit(),
                                          Out("out-ini2po.po")};
             },
             .Environment = {}};
    if (!Have("ini2po")) {
        job.Peer = nullptr;
        FNotes << QStringLiteral("ini2po is missing (Debian: translate-toolkit, python3-iniparse).");
    }
    return RunJob(job);
}

std::vector<TRow> TBench::SpellCheck()
{
    const QByteArray dictionary = "/usr/share/hunspell/de_DE";
    // Without the German dictionary the whole job is skipped and an empty list is returned, so the
    // summary's hunspell comparison has no rows to work from.
    if (!QFile::exists(QString::fromLatin1(dictionary + ".dic"))) {
        FNotes << QStringLiteral("No German dictionary (Debian: hunspell-de-de): no spell check.");
        return {};
    }
    auto quindle = [this, dictionary](int n) {
        return QList<QByteArray>{Program("quindle"), "-check", "-dict:" + dictionary + ".dic",
                                 FInputs.Catalogue(n).toLocal8Bit()};
    };
    // Exit codes 0 and 1 are both accepted from quindle.
    TJob job{.Name = QStringLiteral("spell check (quindle -check)"),
             .Sizes = FEntries,
             .Input = [this](int n) { return FInputs.Catalogue(n); },
             .Ours = quindle,
             .OurExitCodes = {0, 1},
             .PeerName = QStringLiteral("hunspell -l, the same words"),
             .Peer = [this, dictionary](int n) {
                 // hunspell reads the word file made from the same catalogue, one word a line, not
                 // the catalogue itself.
                 return QList<QByteArray>{"hunspell", "-d", dictionary, "-i", "utf-8", "-l",
                                          FInputs.Words(n).toLocal8Bit()};
             },
             .Environment = {}};
    if (!Have("hunspell"))
        job.Peer = nullptr;
    // These rows, compared with hunspell, are the ones the summary uses.
    const std::vector<TRow> rows = RunJob(job);
    if (!Have("pofilter")) {
        FNotes << QStringLiteral("pofilter is missing (Debian: translate-toolkit).");
        return rows;
    }
    // pofilter takes minutes beyond 10k entries.
    job.Sizes = {10000};
    job.PeerName = QStringLiteral("pofilter -t spellcheck");
    job.Peer = [this](int n) {
        return QList<QByteArray>{"pofilter", "--progress=none", "-t", "spellcheck", "--language=de",
                                 FInputs.Catalogue(n).toLocal8Bit(), Out("out-pofilter.po")};
    };
    // Our program runs again beside pofilter at 10k entries only. With a single size no growth row
    // is printed, and these rows are only printed, not kept.
    RunJob(job);
    return rows;
}

void TBench::StartUps()
{
    const QByteArray catalogue = FInputs.TinyCatalogue().toLocal8Bit();
    const struct {
        const char *Name;
        QList<QByteArray> Command;
        QList<int> ExitCodes;
    } startUps[] = {
        {"start-up: pelmora -convert, 3 entries",
         {Program("pelmora"), "-convert", "-prefix:de", "-out:out-tiny",
          FInputs.TinyConverterCatalogue().toLocal8Bit()},
         {0}},
        {"start-up: ostrapin -extract, 3 keys",
         {Program("ostrapin"), "-extract", "-prefix:en", "-out:out-tiny",
          FInputs.TinyScript().toLocal8Bit()},
         {0}},
        {"start-up: quindle -check, 3 entries, a dictionary of 4 words",
         {Program("quindle"), "-check", "-dict:" + FInputs.TinyDictionary().toLocal8Bit(), catalogue},
         {0, 1}},
        {"start-up: poresave, 3 entries", {Program("poresave"), catalogue, Out("out-tiny.po")}, {0}},
    };
    // msgcat on the tiny catalogue is measured once and shown as the peer of every start-up row.
    const TResult msgcat = MeasureMedian({"msgcat", "-o", Out("out-tiny-msgcat.po"), catalogue}, 21, {0});
    for (const auto &startUp : startUps) {
        TRow row;
        row.Job = QString::fromUtf8(startUp.Name);
        // Each start-up row is the median of 21 runs, the same count as msgcat's.
        row.Ours = MeasureMedian(startUp.Command, 21, startUp.ExitCodes);
        row.PeerName = QStringLiteral("msgcat");
        row.Peer = msgcat;
        PrintStartUpRow(row);
    }
}

void TBench::Run()
{
    // Quick mode stops at 100k entries and 100k keys, and --full adds 1M to both.
    FEntries = FSettings.Full ? QList<int>{10000, 100000, 1000000} : QList<int>{10000, 100000};
    FKeys = FSettings.Full ? QList<int>{1000, 10000, 100000, 1000000}
                           : QList<int>{1000, 10000, 100000};
    // The head comes first, because RunJob prints each row as soon as it is measured.
    PrintTableHead();
    // The jobs run and print in this order. All but the extraction job keep their rows for the
    // per-entry summary below, and the extraction rows serve the per-key lines.
    const auto fileOrder = Catalogues(false, nullptr);
    const auto keyOrder = Catalogues(true, nullptr);
    const auto collated = Catalogues(true, "LANGUAGE=de");
    const auto conversion = Conversion();
    const auto extraction = Extraction();
    const auto check = SpellCheck();
    StartUps();

    std::printf("\n");
    // One summary line per entry count, built from the kept rows: ratios of our CPU times between
    // jobs, and our speed-up over po2ini and hunspell.
    for (int n : FEntries)
        std::printf("- %s entries (CPU time): key order / file order %s (German collation %s); conversion / "
                    "load + save %s; faster than po2ini %s, than hunspell -l %s\n",
                    qPrintable(SizeName(n)), qPrintable(OurRatio(keyOrder, fileOrder, n)),
                    qPrintable(OurRatio(collated, fileOrder, n)),
                    qPrintable(OurRatio(conversion, fileOrder, n)),
                    qPrintable(Speedup(conversion, n)), qPrintable(Speedup(check, n)));
    for (int n : FKeys)
        std::printf("- %s keys (CPU time): Ostrapin faster than ini2po %s\n", qPrintable(SizeName(n)),
                    qPrintable(Speedup(extraction, n)));
    // Notes gathered by the jobs, such as a peer that is not installed, close the output.
    for (const QString &note : std::as_const(FNotes))
        std::printf("- Note: %s\n", qPrintable(note));
}

bool ReadSettings(const QStringList &arguments, TSettings &settings)
{
    // Index 0 is the program name. An unknown argument, or an option that needs a value but comes
    // last, makes the settings invalid. A --runs or --timeout value of 0 or one that is not a
    // number becomes 1.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1StringView("--full"))
            settings.Full = true;
        else if (argument == QLatin1StringView("--bin") && hasValue)
            settings.BinFolder = arguments[++i];
        else if (argument == QLatin1StringView("--inputs") && hasValue)
            settings.InputFolder = arguments[++i];
        else if (argument == QLatin1StringView("--runs") && hasValue)
            settings.Runs = qMax(1, arguments[++i].toInt());
        else if (argument == QLatin1StringView("--timeout") && hasValue)
            settings.TimeoutSeconds = qMax(1, arguments[++i].toInt());
        else
            return false;
    }
    // By default the inputs sit beside the bin folder: with --bin build/bin they go to
    // build/bin/../bench-inputs.
    if (settings.InputFolder.isEmpty())
        settings.InputFolder = settings.BinFolder + QStringLiteral("/../bench-inputs");
    // The folder is made absolute against the current directory.
    settings.InputFolder = QDir(settings.InputFolder).absolutePath();
    // --bin is the only required option.
    return !settings.BinFolder.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TSettings settings;
    if (!ReadSettings(app.arguments(), settings)) {
        std::fprintf(stderr, "Usage: vanterel_bench --bin DIR [--inputs DIR] [--full] [--runs N] "
                             "[--timeout SECONDS]\n");
        return 2;
    }
    // The same conditions for every program: the C locale in UTF-8 (key order is code order
    // unless a job says otherwise) and a home of their own, so that no settings or personal
    // word lists of the user take part.
    QTemporaryDir home;
    // LC_ALL takes precedence over every other locale variable, and LANG and LANGUAGE are removed.
    // The settings hold for every program this process starts later.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("LANG");
    // HOME and both XDG folders point at the same temporary folder, which is removed when main
    // returns, after every job has run.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    std::printf("Vanterel benchmarks, %s mode: the best of %d runs (at most 2 at 1M), below 1M\n"
                "after an untimed one; start-up times the median of 21 runs; wall time · CPU time\n"
                "(user + system), the "
                "ratios and growths in CPU time too, which a machine shared with other work distorts\n"
                "less; LC_ALL=C.UTF-8; inputs in %s\n\n",
                settings.Full ? "full" : "quick", settings.Runs, qPrintable(settings.InputFolder));
    // main returns 0 after Run. A failure to make an input has already ended the process with 2
    // through Fail.
    TBench(settings).Run();
    return 0;
}
