#pragma once

class QWidget;

/// Replaces the fixed texts of a window and of every widget and action in it by their
/// interface translations: window titles, labels, button texts, tool tips, status tips,
/// "What's this" texts, group-box and tab titles, placeholder texts and the items of combo
/// boxes that are not editable. Texts that users type or choose (edit fields, editable combo
/// boxes, lists, memos) and fonts are left alone.
void TranslateComponent(QWidget *component);
