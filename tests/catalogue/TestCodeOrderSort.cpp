/*
 * Checks that TCodeOrderSort yields the same order of indices as std::stable_sort comparing keys
 * with QStringView::compare. Each data row gives endings; the test builds keys from them with
 * three beginnings and three copies each, shuffles them, adds them in that order and compares
 * Order() with the stable-sorted indices, so equal keys must keep their order of addition.
 */
#include "CodeOrderSort.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

class TestCodeOrderSort : public QObject
{
    Q_OBJECT

private slots:
    void ordersLikeAStableComparisonSort_data();
    void ordersLikeAStableComparisonSort();
};

void TestCodeOrderSort::ordersLikeAStableComparisonSort_data()
{
    QTest::addColumn<QStringList>("endings");

    QTest::newRow("endings of every length around the eight units read at a time")
        << QStringList{"", "a", "ab", "abcdefg", "abcdefgh", "abcdefghi", "abcdefgh" "abcdefgh",
                       "abcdefgh" "abcdefgh" "x", "b", "abcdefgg"};
    // Each string here has an explicit length, so the NUL units belong to the key instead of
    // ending the literal.
    QTest::newRow("a key ended is not a key with a NUL unit")
        << QStringList{u"a"_qs, QStringView(u"a\0", 2).toString(),
                       QStringView(u"a\0\0", 3).toString(), QStringView(u"a\0b", 3).toString(),
                       QStringView(u"abcdefgh\0", 9).toString(), u"abcdefgh"_qs};
    QTest::newRow("code units beyond ASCII, surrogates among them")
        << QStringList{u"\uFFFF"_qs, u"\U0001F600"_qs, u"\uE000"_qs, u"\u00E4"_qs, u"z"_qs,
                       u"\uD7FF"_qs};
    QTest::newRow("equal keys") << QStringList{"same", "same", "same", "other", "same"};
}

void TestCodeOrderSort::ordersLikeAStableComparisonSort()
{
    QFETCH(QStringList, endings);
    // Each ending alone and behind beginnings that share many units, so that keys agree over
    // several windows; enough of them that the windows are sorted, not whole keys.
    QStringList strings;
    for (const QString &beginning : {QString(), QStringLiteral("Select the temporary file "),
                                     QStringLiteral("Select the temporary filter ")}) {
        for (int copy = 0; copy < 3; ++copy) {
            for (const QString &ending : std::as_const(endings))
                strings << beginning + ending;
        }
    }
    // A fixed seed gives the same shuffle on every run, so a failure reproduces.
    QRandomGenerator random(7);
    std::shuffle(strings.begin(), strings.end(), random);
    const std::vector<QStringView> keys(strings.cbegin(), strings.cend());
    TCodeOrderSort sort(keys.size());
    for (QStringView key : keys)
        sort.Add(key);

    std::vector<quint32> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 0);
    // The stable sort keeps equal keys, such as the copies of "same", in index order, which Order
    // must match exactly.
    std::stable_sort(expected.begin(), expected.end(),
                     [&keys](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; });
    QCOMPARE(sort.Order(), expected);
}

VANTEREL_TEST_MAIN(TestCodeOrderSort)
#include "TestCodeOrderSort.moc"
