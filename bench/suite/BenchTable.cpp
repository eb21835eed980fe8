/*
 * Times benchmark commands and prints the results as pipe-separated table rows on standard output.
 * Measure runs a command through RunChild and keeps either the fastest run or the reason no run
 * counts. MeasureMedian builds on it one run at a time. The printing functions turn TRow values
 * into nine cells each, with times, peak memory against input size and ratios between the suite's
 * program and its peer, and print "-" where a result is missing.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>

TResult Measure(const QList<QByteArray> &command, int runs, const TChildOptions &options,
                const QList<int> &exitCodes, bool warmUp)
{
    TResult result;
    // With warmUp the loop starts at -1, so that extra run still goes through the timeout and
    // exit-code checks but is skipped by the timing below.
    for (int i = warmUp ? -1 : 0; i < runs; ++i) {
        const TChildRun run = RunChild(command, options);
        if (run.TimedOut) {
            // A failing run discards any best time already gathered: Ran goes back to false and
            // only Problem says why.
            result = TResult();
            result.Problem = QStringLiteral("> %1 s").arg(options.TimeoutSeconds);
            return result;
        }
        if (!exitCodes.contains(run.ExitCode)) {
            result = TResult();
            result.Problem = QStringLiteral("failed (exit %1)").arg(run.ExitCode);
            return result;
        }
        if (i < 0)
            continue;
        // The first counted run always becomes Best because Ran is still false; later runs replace
        // it only when strictly faster, so on a tie the earlier run stays.
        if (!result.Ran || run.Seconds < result.Best.Seconds)
            result.Best = run;
        result.Ran = true;
    }
    return result;
}

TResult MeasureMedian(const QList<QByteArray> &command, int runs, const QList<int> &exitCodes)
{
    TChildOptions options;
    options.TimeoutSeconds = 60;
    std::vector<TChildRun> all;
    for (int i = 0; i < runs; ++i) {
        // Each sample is its own one-run Measure with a 60 s limit, and the first failure is
        // returned unchanged.
        const TResult one = Measure(command, 1, options, exitCodes);
        if (!one.Ran)
            return one;
        all.push_back(one.Best);
    }
    std::sort(all.begin(), all.end(),
              [](const TChildRun &a, const TChildRun &b) { return a.Seconds < b.Seconds; });
    TResult result;
    result.Ran = true;
    // For an even count this takes the upper median: with four runs sorted by Seconds, index 2.
    result.Best = all[all.size() / 2];
    return result;
}

QString SizeName(int n)
{
    // Only exact multiples get a suffix: 2000000 gives "2M", 25000 gives "25k", and 1500 stays
    // "1500".
    if (n % 1000000 == 0)
        return QStringLiteral("%1M").arg(n / 1000000);
    if (n % 1000 == 0)
        return QStringLiteral("%1k").arg(n / 1000);
    return QString::number(n);
}

namespace
{

QString Seconds(double s)
{
    // Below a second the time shows in whole milliseconds (0.0423 gives "42 ms"); otherwise it
    // shows in seconds with two decimals (1.5 gives "1.50 s").
    return s < 1 ? QStringLiteral("%1 ms").arg(s * 1000, 0, 'f', 0)
                 : QStringLiteral("%1 s").arg(s, 0, 'f', 2);
}

QString TimeText(const TResult &result)
{
    return result.Ran ? Seconds(result.Best.Seconds) + QStringLiteral(" · CPU ") +
                            Seconds(result.Best.CpuSeconds)
                      : result.Problem;
}

QString PeakText(const TResult &result, qint64 inputBytes)
{
    if (!result.Ran)
        return QStringLiteral("-");
    // The factor puts peak memory and input in the same unit: a 300 MiB peak over a 100 MiB input
    // gives "300 MiB (3.0×)".
    return QStringLiteral("%1 MiB (%2×)")
        .arg(result.Best.PeakMiB, 0, 'f', 0)
        .arg(result.Best.PeakMiB * 1048576.0 / inputBytes, 0, 'f', 1);
}

QString RatioText(const TResult &ours, const TResult &peer)
{
    if (!ours.Ran || !peer.Ran)
        return QStringLiteral("-");
    // A value above 1 means the suite's program took longer than the peer.
    return QStringLiteral("%1× · CPU %2×")
        .arg(ours.Best.Seconds / peer.Best.Seconds, 0, 'f', 3)
        .arg(ours.Best.CpuSeconds / peer.Best.CpuSeconds, 0, 'f', 3);
}

void Print(const QStringList &cells)
{
    std::printf("| %s |\n", qPrintable(cells.join(QStringLiteral(" | "))));
    std::fflush(stdout);
}

const TRow *RowAt(const std::vector<TRow> &rows, int size)
{
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [size](const TRow &row) { return row.Size == size; });
    return row != rows.end() ? &*row : nullptr;
}

QString Growth(const std::vector<TRow> &rows, int baseSize, TResult TRow::*program)
{
    const TRow *base = RowAt(rows, baseSize);
    const TRow *top = nullptr;
    // top ends up as the last row, in vector order, whose size exceeds baseSize and whose result
    // ran.
    for (const TRow &row : rows)
        if (row.Size > baseSize && (row.*program).Ran)
            top = &row;
    if (!base || !top || !(base->*program).Ran)
        return QStringLiteral("-");
    // CPU seconds per entry at the top size over those at the base size: 1 s at 10000 entries and
    // 12 s at 100000 entries give 1.20.
    const double growth = ((top->*program).Best.CpuSeconds / top->Size) /
                          ((base->*program).Best.CpuSeconds / base->Size);
    return QStringLiteral("%1× (%2 → %3)")
        .arg(growth, 0, 'f', 2)
        .arg(SizeName(base->Size), SizeName(top->Size));
}

} // namespace

void PrintTableHead()
{
    Print({QStringLiteral("job"), QStringLiteral("size"), QStringLiteral("input"),
           QStringLiteral("Vanterel"), QStringLiteral("peak (× input)"), QStringLiteral("peer"),
           QStringLiteral("peer's time"), QStringLiteral("peer's peak"),
           QStringLiteral("Vanterel / peer")});
    Print(QStringList(9, QStringLiteral("---")));
}

void PrintRow(const TRow &row)
{
    Print({row.Job, SizeName(row.Size),
           QStringLiteral("%1 MiB").arg(row.InputBytes / 1048576.0, 0, 'f', 1), TimeText(row.Ours),
           PeakText(row.Ours, row.InputBytes), row.PeerName, TimeText(row.Peer),
           PeakText(row.Peer, row.InputBytes), RatioText(row.Ours, row.Peer)});
}

void PrintStartUpRow(const TRow &row)
{
    // The size, input and peak cells stay empty so the row keeps nine columns.
    Print({row.Job, QString(), QString(), TimeText(row.Ours), QString(), row.PeerName,
           TimeText(row.Peer), QString(), RatioText(row.Ours, row.Peer)});
}

void PrintGrowthRow(const QString &job, const QString &peerName, const std::vector<TRow> &rows,
                    int baseSize)
{
    Print({job + QStringLiteral(": growth of the CPU time per entry"), QString(), QString(),
           Growth(rows, baseSize, &TRow::Ours), QString(), peerName,
           Growth(rows, baseSize, &TRow::Peer), QString(), QString()});
}

QString OurRatio(const std::vector<TRow> &rows, const std::vector<TRow> &baseRows, int size)
{
    const TRow *row = RowAt(rows, size);
    const TRow *base = RowAt(baseRows, size);
    if (!row || !base || !row->Ours.Ran || !base->Ours.Ran)
        return QStringLiteral("-");
    return QStringLiteral("%1×").arg(row->Ours.Best.CpuSeconds / base->Ours.Best.CpuSeconds, 0, 'f', 2);
}

QString Speedup(const std::vector<TRow> &rows, int size)
{
    const TRow *row = RowAt(rows, size);
    if (!row || !row->Ours.Ran || !row->Peer.Ran)
        return QStringLiteral("-");
    // This is the inverse of RatioText's CPU factor: a peer CPU time of 3 s against ours of 1 s
    // gives "3.0×".
    return QStringLiteral("%1×").arg(row->Peer.Best.CpuSeconds / row->Ours.Best.CpuSeconds, 0, 'f', 1);
}
