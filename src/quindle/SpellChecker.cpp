#include "SpellChecker.h"

#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "HunspellLib.h"
#include "PathHelpers.h"
#include "ProgramFolders.h"
#include "TextHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <exception>
#include <utility>

namespace {

const char16_t *Utf16(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

/// True when text is a single character (one code point).
bool IsSingleChar(const QString &text)
{
    return text.size() == 1 || (text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate());
}

/// The value of the .aff file's LANG line ("LANG de_DE"), or empty.
QString AffLanguage(const QByteArray &aff)
{
    for (qsizetype start = 0; start < aff.size();) {
        qsizetype end = aff.indexOf('\n', start);
        if (end < 0)
            end = aff.size();
        const QByteArrayView line = QByteArrayView(aff).sliced(start, end - start).trimmed();
        if (line.startsWith("LANG") && line.size() > 4 && QChar::isSpace(line[4]))
            return QString::fromLatin1(line.sliced(4).trimmed());
        start = end + 1;
    }
    return {};
}

/// The first row of the table for a name's language alone ("fr", "de_BE": the language's first
/// row), or -1 when the name does not begin with a language code.
int LanguageRowOf(const QString &name)
{
    const bool code = name.size() >= 2 && name[0].isLetter() && name[1].isLetter() &&
                      (name.size() == 2 || name[2] == u'_' || name[2] == u'-');
    if (!code)
        return -1;
    for (std::size_t row = 0; row < Languages.size(); ++row) {
        const QLatin1StringView shortName(Languages[row].Shortname);
        if (QStringView(name).first(2).compare(shortName.first(2), Qt::CaseInsensitive) == 0 &&
            (shortName.size() == 2 || shortName[2] == u'-'))
            return int(row);
    }
    return -1;
}

} // namespace

TDictLanguageSource TSpellCheck::SetDictLanguage(TLoadedDict &ADict, const QString &ALanguage)
{
    // The file name first, as for a folder of dictionaries; then what the files or the caller
    // say; then the language code the name begins with.
    TDictLanguageSource source = dlsName;
    int row = GetLanguageIndex(ADict.Filename);
    if (row < 0 && !AffLanguage(ADict.mAff).isEmpty()) {
        row = GetLanguageIndex(AffLanguage(ADict.mAff));
        source = dlsAff;
    }
    if (row < 0 && !ALanguage.isEmpty()) {
        row = GetLanguageIndex(ALanguage);
        source = dlsGiven;
    }
    if (row < 0) {
        row = LanguageRowOf(ADict.Filename);
        source = dlsName;
    }
    if (row < 0) {
        // A dictionary of any name checks; its personal list is named after the file.
        ADict.Id = 0;
        ADict.Shortname = ADict.Filename.toLower().replace(u'_', u'-');
        return dlsUnknown;
    }
    ADict.Id = Languages[row].Id;
    ADict.Shortname = QString::fromLatin1(Languages[row].Shortname);
    return source;
}

TSpellCheck::TSpellCheck(QObject *AOwner)
    : QObject(AOwner),
      FUserDictPath(GetAppDataFolder()),
      FUserDictSubDir(QStringLiteral("dict")),
      FUserDictName(QStringLiteral("user"))
{
    FUserDict.SetOnChange([this] { UserDictChanged(); });
}

TSpellCheck::~TSpellCheck()
{
    // A personal list that cannot be written here has nobody left to report to; callers that
    // want to hear of it close the dictionary themselves first.
    try {
        CloseDictionary();
    } catch (const std::exception &) {
    }
}

int TSpellCheck::GetDictIndex(quint16 AId) const
{
    for (qsizetype i = 0; i < FLoadedDicts.size(); ++i)
        if (FLoadedDicts[i].Id == AId)
            return static_cast<int>(i);
    return -1;
}

QByteArray TSpellCheck::ReadBuffer(const QString &AFileName)
{
    QFile file;
    QString reason;
    QByteArray data;
    if (OpenNamedFile(file, AFileName, QIODevice::ReadOnly, reason)) {
        data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
    }
    if (!reason.isEmpty())
        throw ESpellCheckError(
            Format(_("Cannot open file \"%s\". %s"), DisplayFileName(AFileName), reason));
    FBuffers.append(data);
    return data;
}

void TSpellCheck::ReadDictFiles(TLoadedDict &ADict)
{
    ADict.mAff = ReadBuffer(FDictPath + ADict.Filename + QStringLiteral(".aff"));
    ADict.mDic = ReadBuffer(FDictPath + ADict.Filename + QStringLiteral(".dic"));
}

bool TSpellCheck::LoadDictionaries(const QString &ADir)
{
    if (ADir.isEmpty() || !QFileInfo(ADir).isDir())
        return false;
    FDictPath = WithTrailingDelimiter(ADir);
    FLoadedDicts.clear();
    QDirIterator files(FDictPath, {QStringLiteral("*.aff")}, QDir::Files | QDir::CaseSensitive);
    while (files.hasNext()) {
        const QString filename = RemoveExtension(files.nextFileInfo().fileName());
        const int row = GetLanguageIndex(filename);
        if (row >= 0)
            FLoadedDicts.append({Languages[row].Id, QString::fromLatin1(Languages[row].Shortname), filename, {}, {}});
    }
    if (FLoadedDicts.isEmpty())
        return false;
    for (TLoadedDict &dict : FLoadedDicts) {
        if (FOnDictLoad)
            FOnDictLoad(this, dict.Id);
        ReadDictFiles(dict);
    }
    return true;
}

bool TSpellCheck::LoadDictionary(const QString &AFileName, const QString &ALanguage)
{
    if (!IsExistingFile(AFileName))
        return false;
    FDictPath = ExtractFilePath(AFileName);
    TLoadedDict dict;
    dict.Filename = RemoveExtension(ExtractFileName(AFileName));
    ReadDictFiles(dict);
    // The language may come from the .aff file, so the event follows the reading here.
    FLanguageSource = SetDictLanguage(dict, ALanguage);
    if (FOnDictLoad)
        FOnDictLoad(this, dict.Id);
    FLoadedDicts = {dict};
    return true;
}

bool TSpellCheck::SelectDictionary(int AIndex)
{
    if (AIndex < 0 || AIndex >= FLoadedDicts.size())
        return false;
    // The running engine stays until its successor is complete: when the previous personal
    // list cannot be written, or the new one cannot be read, or no new engine comes about, the
    // previous dictionary goes on checking and the caller hears of the failure.
    if (FHunspellHandle && FUseUserDictionary)
        SaveUserDictionary();
    const TLoadedDict &dict = FLoadedDicts[AIndex];
    void *handle = nullptr;
    if (HunspellLib::HunspellInit)
        handle = HunspellLib::HunspellInit(dict.mAff.constData(), static_cast<int32_t>(dict.mAff.size()),
                                           dict.mDic.constData(), static_cast<int32_t>(dict.mDic.size()), "");
    const QString userFileName = dict.Shortname + u'.' + FUserDictName + QStringLiteral(".dic");
    QStringList words;
    if (handle && FUseUserDictionary && QFileInfo::exists(UserDictFolder() + userFileName)) {
        try {
            words = TUserWordList::ReadFile(UserDictFolder() + userFileName);
        } catch (const ESpellCheckError &) {
            HunspellLib::HunspellFree(handle);
            throw;
        }
    }
    const bool ok = handle != nullptr;
    if (ok || !FHunspellHandle) {
        if (FHunspellHandle)
            CloseDictionary();
        FLangId = dict.Id;
        FHunspellHandle = handle;
        FUserFileName = userFileName;
        FModified = false;
        FWordRemoved = false;
        // Without personal lists, no word of the previous language's list may stay known.
        if (ok) {
            FUserDict.Clear();
            for (const QString &word : std::as_const(words)) {
                FUserDict.Add(word);
                HunspellLib::HunspellAdd(FHunspellHandle, Utf16(word));
            }
        }
        FEnabled = ok;
    }
    if (FOnDictSelect)
        FOnDictSelect(this);
    return ok;
}

bool TSpellCheck::SelectDictionary(quint16 AId)
{
    if (AId == 0 || AId == FLangId) {
        FEnabled = AId != 0;
        return true;
    }
    const int index = GetDictIndex(AId);
    if (index < 0) {
        CloseDictionary();
        FLangId = 0;
        FEnabled = false;
        return false;
    }
    FEnabled = SelectDictionary(index);
    return FEnabled;
}

bool TSpellCheck::SelectDictionary(const QString &AShortname)
{
    return SelectDictionary(LangIdFromShortName(AShortname));
}

void TSpellCheck::CloseDictionary()
{
    // The engine goes in any case; a list that could not be written is reported afterwards.
    std::exception_ptr saveError;
    if (FUseUserDictionary) {
        try {
            SaveUserDictionary();
        } catch (const ESpellCheckError &) {
            saveError = std::current_exception();
        }
    }
    if (FOnDictClose)
        FOnDictClose(this);
    if (FHunspellHandle && HunspellLib::HunspellFree)
        HunspellLib::HunspellFree(FHunspellHandle);
    FHunspellHandle = nullptr;
    if (saveError)
        std::rethrow_exception(saveError);
}

QString TSpellCheck::UserDictFolder() const
{
    return WithTrailingDelimiter(FUserDictPath) + WithTrailingDelimiter(FUserDictSubDir);
}

QString TSpellCheck::UserDictFileName() const
{
    return FUserFileName.isEmpty() ? QString() : UserDictFolder() + FUserFileName;
}

void TSpellCheck::SaveUserDictionary()
{
    if (!FModified)
        return;
    FModified = false;
    const QString folder = UserDictFolder();
    if (!FUseUserDictionary || folder.isEmpty() || FUserFileName.isEmpty())
        return;
    // A list that merely holds no word never empties its file; one whose last word was taken
    // out is written empty.
    if (FUserDict.Count() == 0 && !std::exchange(FWordRemoved, false))
        return;
    // The words added since the last save would be lost without a word: say so.
    if (!QDir().mkpath(folder))
        throw ESpellCheckError(
            Format(_("Cannot create the folder \"%s\" for the personal word list: %s"),
                   QDir::cleanPath(folder), qt_error_string(errno)));
    FUserDict.WriteFile(folder + FUserFileName);
}

bool TSpellCheck::GetDictLanguages(QList<TDictLanguage> &AList) const
{
    for (const TLoadedDict &dict : FLoadedDicts)
        AList.append({LanguageNameOf(dict.Id), dict.Id});
    return !AList.isEmpty();
}

bool TSpellCheck::CheckWord(const QString &AWord) const
{
    const QString word = Trim(AWord);
    if (!FEnabled || !FHunspellHandle || word.isEmpty())
        return true;
    if (FOptions.testFlag(sscoIgnoreSingleChars) && IsSingleChar(word))
        return true;
    // A personal word counts also when the dictionary's character set cannot hold it, so the
    // engine, which was given it, does not know it.
    return HunspellLib::HunspellSpell(FHunspellHandle, Utf16(word)) != 0 || FUserDict.Contains(word);
}

int TSpellCheck::GetSuggestions(const QString &AWord, QStringList *AList) const
{
    if (!FOptions.testFlag(sscoSuggestWords) || !FHunspellHandle || !AList)
        return 0;
    if (char16_t **suggestions = HunspellLib::HunspellSuggest(FHunspellHandle, Utf16(AWord)))
        for (char16_t **p = suggestions; *p; ++p)
            AList->append(QString::fromUtf16(*p));
    return static_cast<int>(AList->size());
}

void TSpellCheck::AddDictWord(const QString &AWord)
{
    const QString word = Trim(AWord);
    if (!FEnabled || !FHunspellHandle || word.isEmpty() || FUserDict.Contains(word))
        return;
    FUserDict.Add(word);
    HunspellLib::HunspellAdd(FHunspellHandle, Utf16(word));
    FModified = true;
    if (FOnAddWord)
        FOnAddWord(this, AWord);
}

void TSpellCheck::AddEngineWord(const QString &AWord)
{
    const QString word = Trim(AWord);
    if (FHunspellHandle && !word.isEmpty())
        HunspellLib::HunspellAdd(FHunspellHandle, Utf16(word));
}

QString TSpellCheck::LanguageName() const
{
    return LanguageNameOf(FLangId);
}

bool TSpellCheck::RemoveDictWord(const QString &AWord)
{
    if (!FUserDict.Remove(Trim(AWord)))
        return false;
    FModified = true;
    FWordRemoved = true;
    // The engine cannot forget a word it was given.
    const int index = GetDictIndex(FLangId);
    if (FHunspellHandle == nullptr || index < 0 || !HunspellLib::HunspellInit)
        return true;
    const TLoadedDict &dict = FLoadedDicts[index];
    void *handle =
        HunspellLib::HunspellInit(dict.mAff.constData(), static_cast<int32_t>(dict.mAff.size()),
                                  dict.mDic.constData(), static_cast<int32_t>(dict.mDic.size()), "");
    if (handle == nullptr)
        return true;
    for (const QString &word : FUserDict.Words())
        HunspellLib::HunspellAdd(handle, Utf16(word));
    HunspellLib::HunspellFree(FHunspellHandle);
    FHunspellHandle = handle;
    return true;
}
