#pragma once

#include "ChildProcess.h"

#include <QList>
#include <QString>
#include <vector>

/// The best of several runs of one command, or why there is none.
struct TResult {
    bool Ran = false;
    QString Problem;
    TChildRun Best;
};

/// Runs command up to runs times and keeps the fastest run, after one untimed run when warmUp
/// is set; a run that fails (an exit code not in exitCodes) or times out, the untimed one too,
/// ends the series without a result.
TResult Measure(const QList<QByteArray> &command, int runs, const TChildOptions &options,
                const QList<int> &exitCodes, bool warmUp = false);
/// The run of median time among runs runs.
TResult MeasureMedian(const QList<QByteArray> &command, int runs, const QList<int> &exitCodes);

/// One job at one size: the suite's program and its peer on the same input.
struct TRow {
    QString Job;
    int Size = 0;
    qint64 InputBytes = 0;
    TResult Ours;
    QString PeerName;
    TResult Peer;
};

/// "10k", "1M", ...
QString SizeName(int n);
void PrintTableHead();
void PrintRow(const TRow &row);
/// A row of start-up times, without memory.
void PrintStartUpRow(const TRow &row);
/// The row that gives, for both programs, the CPU time per entry at the largest size over that
/// at baseSize.
void PrintGrowthRow(const QString &job, const QString &peerName, const std::vector<TRow> &rows,
                    int baseSize);
/// Our CPU time at size in rows over that in baseRows, as text; "-" without both.
QString OurRatio(const std::vector<TRow> &rows, const std::vector<TRow> &baseRows, int size);
/// The peer's CPU time over ours at size: how many times faster the suite is.
QString Speedup(const std::vector<TRow> &rows, int size);
