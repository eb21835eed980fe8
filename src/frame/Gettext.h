#pragma once

#include <QString>

/// The interface translation of a fixed text; the text itself when no catalogue translates it.
QString _(const char *msgid);

/// The interface translation of a text about n things, in the plural form that the language
/// uses for n (gettext's plural lookup); singular or plural itself when no catalogue has it.
QString NGettext(const char *singular, const char *plural, unsigned long n);

/// Marks a fixed text for the translators' template (xgettext -kN_) where it is not translated
/// on the spot: window texts that TranslateComponent translates later. The text itself.
#define N_(text) text

/// The text domain of the program's own texts and windows.
inline constexpr char DefaultDomain[] = "default";

/// Adds a text domain in which texts of the program's resources are looked up after
/// "default"; a domain already added is not added again.
void AddDomainForResourceStrings(const QString &domain);
/// A text of the program's resources (such as the word "Version"): its translation from
/// "default", else from the added domains in the order they were added, else the text itself.
QString ResourceText(const char *msgid);
/// Reads the catalogues of "default" and the added domains from
/// <folder>/<code>/LC_MESSAGES/<domain>.mo, whatever the locale's character set.
void BindTextDomains(const QString &folder);
