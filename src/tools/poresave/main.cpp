// poresave IN OUT [--key-order]: loads a PO catalogue and writes it back, in the order of the
// file or, with --key-order, in the order of the catalogue's index. Shows what the writer
// makes of a catalogue and whether it reads back the same.
#include "Format.h"
#include "Gettext.h"
#include "PoCatalogueUntilExit.h"
#include "PoEntryList.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitTranslation(QStringLiteral("Vanterel/"), QString(), {});
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList files;
    bool keyOrder = false;
    bool usage = false;
    for (const QString &argument : app.arguments().mid(1)) {
        if (argument == QLatin1StringView("--key-order"))
            keyOrder = true;
        else if (argument.startsWith(QLatin1Char('-')))
            usage = true;
        else
            files << argument;
    }
    if (usage || files.size() != 2) {
        err << _("Usage: poresave IN OUT [--key-order]\n"
                 "Loads the catalogue IN and writes it to OUT, in the order of IN or, with\n"
                 "--key-order, in the order of the first lines of the msgids.")
            << Qt::endl;
        return 2;
    }
    try {
        TPoEntryList &list = CatalogueUntilExit();
        QString reason;
        const int line = list.LoadFromFile(files[0], &reason);
        if (line != 0) {
            err << Format(_("Error in line %d of \"%s\":"), line, files[0]) << Qt::endl
                << reason << Qt::endl;
            return 1;
        }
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
