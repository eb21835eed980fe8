#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>
#include <functional>

/// A personal word list: case-sensitive words kept in the order of the user's locale, each at
/// most once. Every change calls the change handler.
class TUserWordList
{
public:
    TUserWordList();

    void SetOnChange(std::function<void()> handler) { FOnChange = std::move(handler); }

    /// Inserts word at its sorted place; false, and no change, when the list already holds it.
    bool Add(const QString &word);
    /// Takes word out; false, and no change, when the list does not hold it.
    bool Remove(const QString &word);
    bool Contains(const QString &word) const;
    void Clear();
    int Count() const { return FWords.size(); }
    const QStringList &Words() const { return FWords; }

    /// The words of a list file's text in file order: UTF-8 (a byte-order mark is skipped), one
    /// word a line, each trimmed, empty lines left out.
    static QStringList ParseText(const QByteArray &text);
    /// The list as a file holds it: UTF-8 without byte-order mark, every word ended by CR LF.
    QByteArray ToText() const;

    /// Reads a list file; throws ESpellCheckError when it cannot be read or is not UTF-8.
    static QStringList ReadFile(const QString &fileName);
    /// Writes the list to a temporary file and renames it into place, so a failed write leaves
    /// an existing file as it was; throws ESpellCheckError when the file cannot be written.
    void WriteFile(const QString &fileName) const;

private:
    /// Position of word, or of its sorted insertion place when found is false.
    qsizetype Find(const QString &word, bool &found) const;

    QStringList FWords;
    QCollator FCollator;
    std::function<void()> FOnChange;
};
