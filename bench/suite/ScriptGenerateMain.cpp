// iss_generate KEYS OUT: writes an Inno Setup script whose [CustomMessages] hold KEYS keys.
#include "ScriptGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = false;
    // Any argument count other than two leaves ok false, so it ends in the usage message like a
    // non-numeric or non-positive key count.
    const int keys = arguments.size() == 3 ? arguments[1].toInt(&ok) : 0;
    if (!ok || keys <= 0) {
        std::fprintf(stderr, "Usage: iss_generate KEYS OUT\n");
        return 2;
    }
    QFile file(arguments[2]);
    // Truncate drops the tail of any longer file already at that path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return 1;
    }
    GenerateInnoScript(keys, file);
    return 0;
}
