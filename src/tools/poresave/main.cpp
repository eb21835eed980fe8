// poresave IN OUT [--key-order | --keep-layout]: loads a PO catalogue and writes it back, in the
// order of the file, in the order of the catalogue's index (--key-order) or as it was read
// (--keep-layout). Shows what the writer makes of a catalogue and whether it reads back the same.
#include "Format.h"
#include "Gettext.h"
#include "PoCatalogueUntilExit.h"
#include "PoEntryList.h"
#include "ProgramInfo.h"
#include "ProgramStart.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace
{

QString UsageText()
{
    return _("Usage: poresave IN OUT [--key-order | --keep-layout]\n"
             "Loads the catalogue IN and writes it to OUT, in the order of IN or, with\n"
             "--key-order, in the order of the first lines of the msgids. With\n"
             "--keep-layout, OUT is IN as it was read, but for the entries that changed.\n"
             "--help shows this text, --version the program's version.\n") +
           _("\"--\" ends the options, so that IN or OUT may begin with \"-\". Exit code: 0\n"
             "when OUT was written, 1 when IN could not be read or OUT not written, 2 for a\n"
             "command line with an unknown option or not exactly two files.\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitTranslation(QStringLiteral("Vanterel/"), QString(), {});
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = CommandLineParameters(argc, argv);
    if (const TRunMode mode = RunModeOf(arguments, QString());
        mode == rmHelp || mode == rmVersion) {
        WriteProgramInfo(mode, QStringLiteral("poresave"), UsageText(), out);
        return 0;
    }
    const TCommandLine commandLine = SplitCommandLine(arguments);
    const QStringList &files = commandLine.Files;
    bool keyOrder = false;
    bool keepLayout = false;
    for (const QString &option : commandLine.Options) {
        if (option == QLatin1StringView("-key-order")) {
            keyOrder = true;
        } else if (option == QLatin1StringView("-keep-layout")) {
            keepLayout = true;
        } else {
            err << UnknownOptionMessage(u'-' + option, QStringLiteral("poresave")) << Qt::endl;
            return 2;
        }
    }
    if (files.size() != 2 || files.contains(QString()) || (keyOrder && keepLayout)) {
        err << UsageText();
        return 2;
    }
    try {
        TPoEntryList &list = CatalogueUntilExit();
        QString reason;
        list.SetKeepLayout(keepLayout);
        int line = 0;
        try {
            line = list.LoadFromFile(files[0], &reason);
        } catch (const EPoError &error) {
            // A catalogue the list cannot take whole, such as one with a msgid twice.
            err << files[0] << ": " << error.message() << Qt::endl;
            return 1;
        }
        if (line != 0) {
            err << Format(_("Error in line %d of \"%s\":"), line, files[0]) << Qt::endl
                << reason << Qt::endl;
            return 1;
        }
        if (keepLayout)
            list.SaveToFileKeepingLayout(files[1]);
        else
            list.SaveToFile(files[1], !keyOrder);
        out << Format(_("%d entries of \"%s\" written to \"%s\"."), list.TotalEntries(), files[0],
                      files[1])
            << Qt::endl;
        return 0;
    } catch (const EUserError &error) {
        err << error.message() << Qt::endl;
        return 1;
    }
}
