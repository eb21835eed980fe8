#include "PoParser.h"

#include "Format.h"
#include "Gettext.h"
#include "PoCharset.h"
#include "PoLineReader.h"
#include "Utf8Bytes.h"

#include <cstring>

namespace
{

/// Whether text begins with keyword (upper-case ASCII), ignoring the case of a to z.
bool StartsWithKeyword(QByteArrayView text, QByteArrayView keyword)
{
    if (text.size() < keyword.size())
        return false;
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != keyword[i])
            return false;
    }
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Bytes that escapes give above 7F: gettext takes them as bytes of the file's charset. A run
/// of them that is valid in it (UTF-8 when no charset is given) is that text; otherwise each byte
/// stands for the Latin-1 character of its code.
class TEscapedBytes
{
public:
    TEscapedBytes(QByteArray &out, const TPoCharset *charset) : FOut(out), FCharset(charset) {}
    ~TEscapedBytes() { Flush(); }

    void Append(int code)
    {
        if (code < 0x80) {
            Flush();
            FOut.append(char(code));
        } else {
            FRun.append(char(code));
        }
    }

    void Flush()
    {
        if (FRun.isEmpty())
            return;
        FDecoded.resize(0);
        if (FCharset ? FCharset->ToUtf8(FRun, FDecoded) : IsValidUtf8(FRun))
            FOut.append(FCharset ? FDecoded : FRun);
        else
            for (char byte : std::as_const(FRun))
                AppendUtf8(FOut, char16_t(quint8(byte)));
        FRun.resize(0);
    }

private:
    QByteArray &FOut;
    const TPoCharset *FCharset;
    QByteArray FRun;
    QByteArray FDecoded;
};

/// Appends text with its escapes resolved as gettext resolves them: \n, \t, \r, \a, \b,
/// \f, \v; up to three octal digits (\0 is NUL, \033 is ESC); \x and any number of
/// hexadecimal digits. A number gives the byte of its lowest eight bits. A backslash before any
/// other character gives that character. The last character never starts an escape.
void AppendUnescaped(QByteArray &out, QByteArrayView text, const TPoCharset *charset)
{
    const qsizetype n = text.size();
    TEscapedBytes bytes(out, charset);
    auto appendText = [&](QByteArrayView plain) {
        if (plain.isEmpty())
            return;
        bytes.Flush();
        out.append(plain);
    };
    qsizetype p = 0;
    while (p < n) {
        const auto *found =
            static_cast<const char *>(std::memchr(text.data() + p, '\\', size_t(n - p)));
        const qsizetype q = found ? found - text.data() : n;
        if (q >= n - 1) {
            appendText(text.sliced(p));
            return;
        }
        appendText(text.sliced(p, q - p));
        const char c = text[q + 1];
        p = q + 2;
        if (c >= '0' && c <= '7') {
            int code = c - '0';
            for (int digits = 1; digits < 3 && p < n && text[p] >= '0' && text[p] <= '7'; ++digits)
                code = code * 8 + (text[p++] - '0');
            bytes.Append(code & 0xFF);
        } else if (c == 'x') {
            if (p >= n || HexDigit(text[p]) < 0)
                throw EPoError(Format(_("Invalid hexadecimal escape: \"\\x%s\""),
                                      QString::fromUtf8(text.sliced(p)).left(2)));
            int code = 0;
            for (; p < n && HexDigit(text[p]) >= 0; ++p)
                code = ((code << 4) | HexDigit(text[p])) & 0xFF;
            bytes.Append(code);
        } else {
            static const char letters[] = "ntrabfv";
            static const char codes[] = "\n\t\r\a\b\f\v";
            const char *letter = c != 0 ? std::strchr(letters, c) : nullptr;
            if (letter)
                bytes.Append(codes[letter - letters]);
            else
                appendText(QByteArrayView(&c, 1));
        }
    }
}

/// The text of UTF-8 bytes. QString::fromUtf8 drops a leading U+FEFF as a byte-order mark;
/// inside quotes it is a character of the text.
} // namespace

TPoEntry *TPoParser::AddLine(const QString &line)
{
    return AddLine(QByteArrayView(line.toUtf8()));
}

TPoEntry *TPoParser::AddLine(QByteArrayView line)
{
    ++LineNumber;
    line = TrimBytes(line);
    FLineKind = lkEmpty;
    if (line.isEmpty()) {
        // Comment lines alone are no entry: as in gettext, they belong to the next message.
        if (!entryhasdata || OnlyComments())
            return nullptr;
        entryhasdata = false;
        return FinishEntry();
    }
    try {
        if (!entryhasdata) {
            entry.Clear();
            IsMsgCtxt = false;
            FKeywordSeen = false;
            FMsgCtxt.resize(0);
            FMsgId.resize(0);
            FMsgStr.resize(0);
            FFlags.resize(0);
            FPrint = TPoFingerprint();
        }
        ProcessLine(line);
    } catch (const EUserError &error) {
        throw EPoSyntaxError(LineNumber, error.message());
    }
    entryhasdata = true;
    return nullptr;
}

void TPoParser::ProcessLine(QByteArrayView line)
{
    if (FCharset && !FCharset->IsUtf8()) {
        FDecoded.resize(0);
        if (!FCharset->ToUtf8(line, FDecoded))
            throw EPoError(Format(_("Invalid byte sequence for the charset %s."),
                                  QString::fromLatin1(FCharset->Name())));
        line = FDecoded;
    } else if (!IsValidUtf8(line)) {
        throw EPoError(Format(_("Invalid byte sequence for the charset %s."), "UTF-8"));
    }
    FLineKind = lkComment;
    if (line[0] != '#') {
        // The keywords would join the obsolete block's synthetic key and vanish with it on
        // writing; stop here rather than lose the message.
        if (!entry.HistCommentList.isEmpty() && FMsgId.startsWith("##"))
            throw EPoError(Format(_("Illegal line: %s"), QString::fromUtf8(line)));
        AddString(line);
        return;
    }
    const char marker = line.size() > 1 ? line[1] : '\0';
    if (marker == ',') {
        AddFlags(line.sliced(2));
    } else if (marker == ' ' || line.size() == 1) {
        // A lone "#" is an empty translator comment: among those it keeps its place.
        entry.UserCommentList.AppendUtf8(line);
        if (FTakePrints)
            FPrint.AddComment(TPoFingerprint::User, line);
    } else if (marker == '~') {
        // Obsolete lines after keyword lines belong to that message (the header too).
        if (FMsgId.isEmpty() && !FKeywordSeen)
            FMsgId = "##" + QByteArray::number(++HistCount);
        entry.HistCommentList.AppendUtf8(line);
        if (FTakePrints)
            FPrint.AddComment(TPoFingerprint::Hist, line);
    } else {
        entry.AutoCommentList.AppendUtf8(line);
        if (FTakePrints)
            FPrint.AddComment(TPoFingerprint::Auto, line);
    }
}

void TPoParser::AddFlags(QByteArrayView flags)
{
    // A flag line is a comma-separated list; fuzzy becomes the entry's Fuzzy, the other
    // flags are kept in order so that writing the entry back loses none of them.
    while (!flags.isEmpty()) {
        const qsizetype comma = flags.indexOf(',');
        const QByteArrayView flag = TrimBytes(comma < 0 ? flags : flags.first(comma));
        flags = comma < 0 ? QByteArrayView() : flags.sliced(comma + 1);
        if (flag.size() == 5 && StartsWithKeyword(flag, "FUZZY")) {
            entry.Fuzzy = true;
        } else if (!flag.isEmpty()) {
            if (!FFlags.isEmpty())
                FFlags.append(", ");
            FFlags.append(flag);
        }
    }
}

void TPoParser::AddString(QByteArrayView line)
{
    FKeywordSeen = true;
    int keywords = 0;
    TPoKeyword keyword = kwNone;
    if (StartsWithKeyword(line, "MSGCTXT")) {
        IsMsgCtxt = true;
        entry.HasMsgCtxt = true;
        line = TrimBytes(line.sliced(7));
        ++keywords;
        keyword = kwMsgCtxt;
    }
    const int contexts = keywords;
    if (StartsWithKeyword(line, "MSGID_PLURAL")) {
        IsMsgCtxt = false;
        IsMsgId = true;
        line = TrimBytes(line.sliced(12));
        FMsgId.append('\0');
        ++keywords;
        keyword = kwMsgIdPlural;
    }
    if (StartsWithKeyword(line, "MSGID")) {
        IsMsgCtxt = false;
        IsMsgId = true;
        entry.IdLine = LineNumber;
        line = TrimBytes(line.sliced(5));
        ++keywords;
        keyword = kwMsgId;
    }
    if (StartsWithKeyword(line, "MSGSTR")) {
        IsMsgCtxt = false;
        IsMsgId = false;
        line = line.sliced(6);
        keyword = kwMsgStr;
        if (line.startsWith('[')) {
            if (line.size() < 2 || line[1] != '0')
                FMsgStr.append('\0');
            const bool digit =
                line.size() >= 3 && line[1] >= '0' && line[1] <= '9' && line[2] == ']';
            keyword = digit ? TPoKeyword(kwMsgStrForm + (line[1] - '0')) : kwNone;
            line = line.sliced(qMin<qsizetype>(3, line.size()));
        }
        line = TrimBytes(line);
        ++keywords;
    }
    FLineKind = keywords == 0 ? lkString : lkKeyword;
    FLineKeyword = keywords == 1 ? keyword : kwNone;
    FLineSelects = keywords > contexts;
    if (line.isEmpty() || line.front() != '"' || line.back() != '"')
        throw EPoError(Format(_("Illegal line: %s"), QString::fromUtf8(line)));
    const QByteArrayView text =
        line.size() < 2 ? QByteArrayView() : line.sliced(1, line.size() - 2);
    AppendUnescaped(IsMsgCtxt ? FMsgCtxt
                    : IsMsgId ? FMsgId
                              : FMsgStr,
                    text, FCharset && !FCharset->IsUtf8() ? FCharset : nullptr);
}

bool TPoParser::OnlyComments() const
{
    return !FKeywordSeen && entry.HistCommentList.isEmpty();
}

TPoEntry *TPoParser::FinishEntry()
{
    entry.MsgCtxt = TextFromUtf8(FMsgCtxt);
    entry.MsgId = TextFromUtf8(FMsgId);
    entry.MsgStr = TextFromUtf8(FMsgStr);
    if (FFlags != FLastFlags && !FFlags.isEmpty()) {
        FLastFlags = QByteArray(FFlags.constData(), FFlags.size());
        FLastFlagsText = TextFromUtf8(FFlags);
    }
    entry.Flags = FFlags.isEmpty() ? QString() : FLastFlagsText;
    if (FTakePrints)
        FEntryPrint =
            FPrint.Result(FMsgCtxt, entry.HasMsgCtxt, FMsgId, FMsgStr, FFlags, entry.Fuzzy);
    return &entry;
}

TPoEntry *TPoParser::ReadNextEntry(TPoLineReader &file)
{
    for (;;) {
        if (file.AtEnd()) {
            // Comments after the last message belong to no entry.
            FEndedInComments = entryhasdata && OnlyComments();
            TPoEntry *last = AddLine(QByteArrayView());
            entryhasdata = false;
            if (last && FRecordParts)
                FParts.Close(file.Pos() - FBlockStart);
            return last;
        }
        const qsizetype lineStart = file.Pos();
        QByteArrayView line = file.ReadLine();
        // A byte-order mark stays outside the block, so that a block rewritten by the
        // layout-keeping save neither loses it nor takes its line for a keyword. It is passed
        // over in any charset: the charset is only known once the header has been read.
        qsizetype markSize = 0;
        if (line.startsWith("\xEF\xBB\xBF")) {
            line = line.sliced(3);
            markSize = 3;
        }
        const bool opensBlock = !entryhasdata;
        TPoEntry *finished = AddLine(line);
        if (opensBlock && entryhasdata)
            FBlockStart = lineStart + markSize;
        if (FRecordParts && (entryhasdata || finished))
            RecordLine(opensBlock, lineStart, file.Pos(), finished);
        if (finished)
            return finished;
    }
}

void TPoParser::RecordLine(bool opensBlock, qsizetype lineStart, qsizetype lineEnd, bool finished)
{
    if (opensBlock)
        FParts.Open();
    // The first line begins after a byte-order mark, any other one at its first byte.
    const qsizetype begin = opensBlock ? 0 : lineStart - FBlockStart;
    if (finished)
        FParts.Close(begin);
    else
        FParts.AddLine(FLineKind, FLineKeyword, FLineSelects, begin, lineEnd - FBlockStart);
}
