#pragma once

#include "SpellCheckError.h"
#include "UserWordList.h"

#include <QByteArray>
#include <QFlags>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

/// A row of the language table: a Windows language identifier and its short name.
struct TLanguage
{
    quint16 Id;
    const char *Shortname;
};

/// The languages a dictionary's base name may begin with; lookups take the first match.
extern const std::span<const TLanguage> Languages;

/// A dictionary found or loaded, with the complete contents of its two files.
struct TLoadedDict
{
    quint16 Id = 0;
    /// The table's short name, lower case ("de-de").
    QString Shortname;
    /// Base name of the dictionary files, without folder and extension ("de_DE").
    QString Filename;
    QByteArray mAff;
    QByteArray mDic;
};
using TLoadedDicts = QList<TLoadedDict>;

/// A loaded dictionary's language for a list of choices.
struct TDictLanguage
{
    QString Name;
    quint16 Id = 0;
};

enum TSpellCheckOption {
    /// A one-character word is always correct.
    sscoIgnoreSingleChars = 0x1,
    /// Suggestions are produced at all.
    sscoSuggestWords = 0x2,
};
Q_DECLARE_FLAGS(TSynSpellCheckOptions, TSpellCheckOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSynSpellCheckOptions)

/// Where a loaded dictionary's language came from.
enum TDictLanguageSource {
    /// Its file name.
    dlsName,
    /// The LANG line of its .aff file.
    dlsAff,
    /// The caller.
    dlsGiven,
    /// Nowhere: the dictionary has no language.
    dlsUnknown,
};

class TSpellCheck;
using TNotifyEvent = std::function<void(TSpellCheck *Sender)>;
using TOnLoadDict = std::function<void(TSpellCheck *Sender, quint16 AId)>;
using TOnAddWord = std::function<void(TSpellCheck *Sender, const QString &AWord)>;

/// The dictionary manager: turns Hunspell dictionaries on disk into a running engine of the
/// engine library (HunspellLib, which must be loaded) and keeps a personal word list per
/// dictionary language. Closing a dictionary, selecting another and destruction write the
/// personal list of the selected language.
class TSpellCheck : public QObject
{
    Q_OBJECT

public:
    explicit TSpellCheck(QObject *AOwner = nullptr);
    ~TSpellCheck() override;

    /// Row in Languages of a dictionary's base name: the first whose short name equals the name's
    /// first five characters (also with "_" read as "-"), else the first that equals its first
    /// two characters; -1 when none does ("de_DE_frami" gives "de-de", "es_ES" "es").
    static int GetLanguageIndex(const QString &AShortname);
    /// Index of the first loaded dictionary of language AId, or -1.
    int GetDictIndex(quint16 AId) const;

    /// Finds and reads every dictionary of a known language in a folder; false when the folder
    /// does not exist or holds none. Throws ESpellCheckError when a file cannot be read.
    bool LoadDictionaries(const QString &ADir);
    /// Reads the dictionary named by the path of its .aff or .dic file, of any name, which
    /// becomes the only loaded one; false when the file is missing. Its language comes from the
    /// name (as in a folder), else from the .aff's LANG line, else from ALanguage, else from the
    /// language code the name begins with ("fr.dic", "de_BE.dic"); failing all, it has none
    /// (Id 0) and its personal list is named after the file. Throws ESpellCheckError when a file
    /// cannot be read.
    bool LoadDictionary(const QString &AFileName, const QString &ALanguage = {});
    /// How the language of the dictionary loaded last was found.
    TDictLanguageSource LanguageSource() const { return FLanguageSource; }

    /// Creates the engine for a loaded dictionary and reads its personal list; false for an
    /// index out of range or when the engine cannot be created. A running engine is replaced
    /// only by a complete successor: when no engine comes about (false), or when the previous
    /// personal list cannot be written or the new one read (ESpellCheckError), the previous
    /// dictionary stays selected and checking.
    bool SelectDictionary(int AIndex);
    /// By language: 0 turns checking off and the selected language turns it on again, both
    /// without a new engine; a language without a loaded dictionary closes the running one.
    bool SelectDictionary(quint16 AId);
    bool SelectDictionary(const QString &AShortname);
    /// Writes the personal list and destroys the engine; afterwards every word counts as correct.
    void CloseDictionary();
    /// Writes the personal list when it changed and holds a word or lost its last one to
    /// RemoveDictWord, and personal lists are used. Throws ESpellCheckError when the file or its folder cannot be
    /// written; the list counts as saved all the same.
    void SaveUserDictionary();

    /// Appends the language name of every loaded dictionary; true when AList then holds any.
    bool GetDictLanguages(QList<TDictLanguage> &AList) const;
    /// True when the engine or the personal list knows the word, and always without an engine.
    bool CheckWord(const QString &AWord) const;
    /// Appends the engine's suggestions for AWord to AList; returns AList's new count, or 0
    /// (and AList untouched) when suggestions are off, no engine runs or AList is null.
    int GetSuggestions(const QString &AWord, QStringList *AList) const;
    /// Adds a word to the personal list and the running engine.
    void AddDictWord(const QString &AWord);
    /// Takes a word out of the personal list, and out of the running engine, which is created
    /// anew for that from the selected dictionary and the personal words; false when the list
    /// does not hold the word.
    bool RemoveDictWord(const QString &AWord);
    /// Makes the running engine know a word until it is closed, without the personal list.
    void AddEngineWord(const QString &AWord);

    QString LanguageName() const;
    const QString &DictionaryPath() const { return FDictPath; }
    bool Modified() const { return FModified; }
    void SetModified(bool AValue) { FModified = AValue; }
    TSynSpellCheckOptions Options() const { return FOptions; }
    void SetOptions(TSynSpellCheckOptions AValue) { FOptions = AValue; }
    const QString &UserDirectory() const { return FUserDictPath; }
    void SetUserDirectory(const QString &AValue) { FUserDictPath = AValue; }
    const QString &UserDictSubDir() const { return FUserDictSubDir; }
    void SetUserDictSubDir(const QString &AValue) { FUserDictSubDir = AValue; }
    const QString &UserDictName() const { return FUserDictName; }
    void SetUserDictName(const QString &AValue) { FUserDictName = AValue; }
    bool UseUserDictionary() const { return FUseUserDictionary; }
    void SetUseUserDictionary(bool AValue) { FUseUserDictionary = AValue; }
    TUserWordList &UserDict() { return FUserDict; }
    const TUserWordList &UserDict() const { return FUserDict; }
    /// Full path of the selected language's personal list (empty before the first selection).
    QString UserDictFileName() const;
    /// Checking is on (a dictionary was selected); words still pass unchecked without an engine.
    bool Enabled() const { return FEnabled; }
    /// Checking is on and an engine runs: words are really checked.
    bool Active() const { return FEnabled && FHunspellHandle != nullptr; }
    quint16 LangId() const { return FLangId; }
    const TLoadedDicts &LoadedDicts() const { return FLoadedDicts; }

    void SetOnAddWord(TOnAddWord AHandler) { FOnAddWord = std::move(AHandler); }
    void SetOnDictLoad(TOnLoadDict AHandler) { FOnDictLoad = std::move(AHandler); }
    void SetOnDictSelec(TNotifyEvent AHandler) { FOnDictSelect = std::move(AHandler); }
    void SetOnDictClose(TNotifyEvent AHandler) { FOnDictClose = std::move(AHandler); }

private:
    void UserDictChanged() { FModified = true; }
    /// Reads the two files of an entry into its buffers.
    void ReadDictFiles(TLoadedDict &ADict);
    QByteArray ReadBuffer(const QString &AFileName);
    QString UserDictFolder() const;
    static TDictLanguageSource SetDictLanguage(TLoadedDict &ADict, const QString &ALanguage);

    void *FHunspellHandle = nullptr;
    bool FEnabled = false;
    quint16 FLangId = 0;
    bool FModified = false;
    /// A word was taken out of the personal list since it was last written.
    bool FWordRemoved = false;
    bool FUseUserDictionary = true;
    QString FDictPath;
    QString FUserFileName;
    QString FUserDictPath;
    QString FUserDictSubDir;
    QString FUserDictName;
    TUserWordList FUserDict;
    TLoadedDicts FLoadedDicts;
    TOnAddWord FOnAddWord;
    TNotifyEvent FOnDictSelect;
    TNotifyEvent FOnDictClose;
    TOnLoadDict FOnDictLoad;
    TSynSpellCheckOptions FOptions;
    TDictLanguageSource FLanguageSource = dlsName;
    /// Every buffer read, kept until destruction: an engine may rely on the blocks it was
    /// created from for as long as the manager lives.
    QList<QByteArray> FBuffers;
};

/// The identifier of the first row whose short name equals AShortname, else of the first row
/// that begins with its first two characters, else 0x0409.
quint16 LangIdFromShortName(const QString &AShortname);
/// Display name of a language identifier of the table ("German (Germany)"), in the interface
/// language when that is the named language; "<?>" for an identifier without a name.
QString LanguageNameOf(quint16 AId);
