/*
 * Wraps libintl for the program's texts in "default" and for resource texts, which fall back
 * through a process-wide list of domains in the order added; BindTextDomains binds every domain to
 * one folder with UTF-8 output.
 */
#include "Gettext.h"

#include <QStringList>

#include <libintl.h>

namespace {

QStringList &ResourceDomains()
{
    // A function-local static exists on first use, whatever the order of static initialization.
    static QStringList domains;
    return domains;
}

void BindDomain(const QByteArray &domain, const QByteArray &folder)
{
    bindtextdomain(domain.constData(), folder.constData());
    // UTF-8 output matches the fromUtf8 that every lookup ends with.
    bind_textdomain_codeset(domain.constData(), "UTF-8");
}

} // namespace

QString _(const char *msgid)
{
    // gettext answers the empty text with the catalogue's header.
    if (!msgid || !*msgid)
        return QString();
    return QString::fromUtf8(dgettext(DefaultDomain, msgid));
}

QString NGettext(const char *singular, const char *plural, unsigned long n)
{
    return QString::fromUtf8(dngettext(DefaultDomain, singular, plural, n));
}

void AddDomainForResourceStrings(const QString &domain)
{
    if (!ResourceDomains().contains(domain))
        ResourceDomains().append(domain);
}

QString ResourceText(const char *msgid)
{
    if (!msgid || !*msgid)
        return QString();
    const char *translation = dgettext(DefaultDomain, msgid);
    for (const QString &domain : std::as_const(ResourceDomains())) {
        // dgettext returns the msgid pointer itself when untranslated, so a pointer comparison
        // tells a miss; the first domain with a translation ends the search.
        if (translation != msgid)
            break;
        translation = dgettext(domain.toUtf8().constData(), msgid);
    }
    return QString::fromUtf8(translation);
}

void BindTextDomains(const QString &folder)
{
    const QByteArray path = folder.toLocal8Bit();
    BindDomain(DefaultDomain, path);
    for (const QString &domain : std::as_const(ResourceDomains()))
        BindDomain(domain.toUtf8(), path);
    // Makes "default" the domain of plain gettext calls.
    textdomain(DefaultDomain);
}
