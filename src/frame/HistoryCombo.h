#pragma once

#include <QString>

class QComboBox;
class TMemIniFile;

// History lists kept in combo boxes: the box's items are the list, most recent first, and the
// box's drop-down count (maxVisibleItems) is its maximum length. A box with fewer than two
// entries shows no list button.

/// Prepares a box for a history list: editable, drop-down count 8, no list button yet.
void InitHistoryCombo(QComboBox *box);
/// Loads the history stored in section into the box and selects its first entry; maxCount 0
/// means the box's drop-down count. A missing section leaves the box as it was.
void LoadHistoryToCombo(const TMemIniFile &settings, const QString &section, QComboBox *box,
                        bool convertQuotes, int maxCount);
/// Stores the box's items as the history of section; maxCount 0 means the drop-down count.
void SaveHistoryFromCombo(TMemIniFile &settings, const QString &section, bool eraseFirst,
                          bool convertQuotes, int maxCount, const QComboBox *box);
/// SaveHistoryFromCombo replacing the whole section.
void SaveComboHistory(TMemIniFile &settings, const QString &section, const QComboBox *box,
                      bool convertQuotes, int maxCount);
/// Puts text at the top of the box's history (see AddToHistory) and selects it.
void AddToComboHistory(QComboBox *box, const QString &text);
/// Shows the list button when the box holds more than one entry, hides it otherwise.
void UpdateHistoryComboStyle(QComboBox *box);
/// Shows the box's list button (drop-down style) or hides it (simple style).
void SetHistoryComboStyle(QComboBox *box, bool dropDown);
/// True when the box shows its list button.
bool IsDropDownStyle(const QComboBox *box);
