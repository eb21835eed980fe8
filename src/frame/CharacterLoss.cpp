/*
 * CharacterLossLine prefixes CharacterLossText with the message's file and line, while
 * CharacterLossWarning stands alone. NGettext picks each plural form from the count.
 */
#include "CharacterLoss.h"

#include "Format.h"
#include "Gettext.h"

#include <QStringList>

namespace
{

// The warning names this many messages; the rest are counted.
constexpr qsizetype NamedLosses = 5;

} // namespace

QString CharacterLossLine(const TCharacterLoss &loss, const QString &codePage)
{
    return Format(QStringLiteral("%s:%u: "), loss.File, loss.Line) +
           CharacterLossText(loss, codePage);
}

QString CharacterLossText(const TCharacterLoss &loss, const QString &codePage)
{
    return loss.Name + QStringLiteral(": ") +
           Format(NGettext("%u character not in %s", "%u characters not in %s",
                           static_cast<unsigned long>(loss.Count)),
                  loss.Count, codePage);
}

QString CharacterLossWarning(const QList<TCharacterLoss> &losses, const QString &codePage)
{
    QStringList names;
    // Names at most NamedLosses messages: seven losses list five names followed by an ellipsis,
    // while exactly five list all five without one.
    for (qsizetype i = 0; i < losses.size() && i < NamedLosses; ++i)
        names.append(losses[i].Name);
    if (losses.size() > NamedLosses)
        names.append(QStringLiteral("…"));
    // The list size passed to NGettext picks the singular or plural text, and the same size then
    // fills in %u.
    return Format(NGettext("%u message holds characters that the code page %s cannot hold; "
                           "they were written as \"?\":",
                           "%u messages hold characters that the code page %s cannot hold; "
                           "they were written as \"?\":",
                           static_cast<unsigned long>(losses.size())),
                  losses.size(), codePage) +
           QStringLiteral("\n") + names.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
           _("Choose the code page utf-8 to keep every character.");
}
