// po_generate ENTRIES OUT: writes a realistic German catalogue of ENTRIES entries to OUT.
#include "CatalogueGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = false;
    // Exactly two arguments are required; a count that is not a positive number prints the usage
    // and exits with 2.
    const int entries = arguments.size() == 3 ? arguments[1].toInt(&ok) : 0;
    if (!ok || entries <= 0) {
        std::fprintf(stderr, "Usage: po_generate ENTRIES OUT\n");
        return 2;
    }
    QFile file(arguments[2]);
    // Truncate replaces any earlier content of OUT.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return 1;
    }
    GenerateCatalogue(entries, file);
    return 0;
}
