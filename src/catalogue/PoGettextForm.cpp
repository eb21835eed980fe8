#include "PoGettextForm.h"

#include "PoWriter.h"

#include <QTextBoundaryFinder>

namespace
{

/// Columns a character takes in a terminal: two for East Asian wide characters, none for
/// combining marks.
int CharColumns(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
        return 0;
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                      (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

int Columns(QStringView text)
{
    int columns = 0;
    for (char32_t c : text.toUcs4())
        columns += CharColumns(c);
    return columns;
}

/// The escaped pieces of one line of text (up to and including a line feed) when its first
/// piece starts at column firstColumn and every other at column 1, a closing quote after each.
QStringList WrapLine(QStringView line, int firstColumn, int width)
{
    QList<qsizetype> breaks; // positions in line where a piece may begin
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line.data(), line.size());
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < line.size();
         at = finder.toNextBoundary())
        breaks << at;
    breaks << line.size();

    QStringList pieces;
    QString piece;
    int column = firstColumn;
    qsizetype from = 0;
    bool numeric = false; // the escaped text so far ends with a numeric escape
    for (qsizetype to : std::as_const(breaks)) {
        QString escaped;
        AppendEscaped(escaped, line.sliced(from, to - from), numeric, true);
        const int columns = Columns(escaped);
        if (!piece.isEmpty() && column + columns > width - 1) {
            pieces << piece;
            piece.clear();
            column = 1;
        }
        piece += escaped;
        column += columns;
        from = to;
    }
    pieces << piece;
    return pieces;
}

} // namespace

QStringList GettextKeywordLines(QByteArrayView keyword, QStringView text, int width)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            lines << text.sliced(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < text.size() || lines.isEmpty())
        lines << text.sliced(start);

    const QString head = QString::fromLatin1(keyword) + QLatin1Char(' ');
    if (lines.size() == 1) {
        const QStringList pieces = WrapLine(lines.front(), int(head.size()) + 1, width);
        if (pieces.size() == 1)
            return {head + QLatin1Char('"') + pieces.front() + QLatin1Char('"')};
    }
    QStringList result{head + QStringLiteral("\"\"")};
    for (QStringView line : std::as_const(lines))
        for (const QString &piece : WrapLine(line, 1, width))
            result << QLatin1Char('"') + piece + QLatin1Char('"');
    return result;
}
