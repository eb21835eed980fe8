#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

/// An error raised by non-visual code; its message is already translated and tells the user
/// what went wrong. Windows show message() in a dialog, batch modes print it.
class EUserError : public std::exception
{
public:
    explicit EUserError(QString message)
        : FMessage(std::move(message)), FUtf8(FMessage.toUtf8())
    {
    }

    const QString &message() const { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};
