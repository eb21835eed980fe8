#pragma once

#include <QString>

/// The input files of the benchmarks, made on first use in one folder and kept there: the
/// same name always holds the same content, so later runs reuse them.
class TBenchInputs
{
public:
    explicit TBenchInputs(const QString &folder);

    /// The benchmark catalogue of that many entries (gettext's layout, German translations).
    QString Catalogue(int entries);
    /// The benchmark catalogue with every entry that has a reference turned into a custom
    /// message: "#. CustomMessages:MsgN", then "#: Setup.iss:N" for Pelmora and
    /// "#: [CustomMessages]de.MsgN" for po2ini.
    QString ConverterCatalogue(int entries);
    /// The ini template that po2ini fills from ConverterCatalogue: one key de.MsgN a message.
    QString ConverterTemplate(int entries);
    /// The words of the catalogue's translations, one a line, as the spell check cuts them.
    QString Words(int entries);
    /// An Inno Setup script with that many keys in [CustomMessages] in four languages.
    QString Script(int keys);
    /// The same script under a name ending in ".ini", which ini2po reads.
    QString ScriptAsIni(int keys);
    /// A catalogue of three messages, an Inno Setup script of three keys and a Hunspell
    /// dictionary of a few words, for the start-up times.
    QString TinyCatalogue();
    QString TinyConverterCatalogue();
    QString TinyScript();
    QString TinyDictionary();

    QString Path(const QString &name) const;

private:
    QString FFolder;
};

/// The size of a file in bytes, 0 when it is missing.
qint64 FileBytes(const QString &path);
