#pragma once

#include <QString>

#include <cstdint>

class QAbstractButton;
class QIcon;
class QLayout;
class QWidget;
class TBorlexButton;

// A button of a dialog's button row: named name, with the localized text, added to the layout.
TBorlexButton* AddTextButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t text);
// The same with its picture and the tooltip saying what it does; added to the layout when one is
// given.
TBorlexButton* AddTextButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t text,
                             const QIcon& picture, const QString& hint);
// A button that opens a chooser (a file, a folder, a list): the picture of the "..." glyph in place
// of its text and the tooltip saying what it chooses.
void SetChooseButton(QAbstractButton* button, const QString& hint);
