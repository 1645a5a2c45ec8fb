#pragma once

#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEditSpellCheckLink.h"

#include <QStringList>

// The combo box of grids and masks: an editable list with the spell-check hook.
class TBorlexPxComboBox : public TBorlexComboBox
{
public:
    explicit TBorlexPxComboBox(QWidget* parent = nullptr);

    QStringList ComboBoxEditItems() const;
    void SetComboItems(const QStringList& items);
    void SetSpellCheckHandler(bool enable, const TOnSpellCheck& handler);
    void InsertTextAtCursor(const QString& text, int length);
};
