#pragma once

#include <QString>

#include <cstdint>

class QLayout;
class QWidget;
class TBorlexButton;

// A button of a dialog's button row: named name, with the localized text, added to the layout.
TBorlexButton* AddTextButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t text);
