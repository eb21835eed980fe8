#pragma once

#include "ScriptReader.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TPoEntryList;

/// What a catalogue made from a script's messages is to hold.
struct TCatalogueRequest {
    /// The folder that the references ("#: FILE:LINE") are relative to.
    QString ScriptFolder;
    /// The prefix of the messages whose texts become the msgids ("en").
    QString SourceLanguage;
    /// The prefix of the messages whose texts become the translations; empty for a template.
    QString TargetLanguage;
    /// "Project-Id-Version" of the header.
    QString ProjectId;
    /// The creation (and, for a catalogue of a language, revision) date of the header.
    QDateTime Time;
};

/// What went into a catalogue made from a script's messages.
struct TScriptCatalogue {
    int Count = 0;      ///< message entries
    int Translated = 0; ///< entries with a translation
};

/// The header text of such a catalogue: a template's fields in the form translators' tools
/// fill in, or a catalogue's with the language and, where known, its plural rule.
QString ScriptCatalogueHeader(const TCatalogueRequest &request);

/// An installer text as a catalogue text: Inno Setup's "%n" becomes a line feed ("%%" stays).
QString InnoTextToCatalogue(const QString &text);

/// Adds the header and one entry for each message of the source language (the first of each
/// name, names compared without regard to case) to list, in the order of messages:
/// "#. CustomMessages:Name", "#: FILE:LINE", the text as msgid and, for a catalogue of a
/// language, the text of that language's first message of the same name as msgstr. An entry
/// whose text is empty or repeats an earlier entry's has the message's name as its context.
TScriptCatalogue BuildScriptCatalogue(TPoEntryList &list, const QList<TScriptMessage> &messages,
                                      const TCatalogueRequest &request);
