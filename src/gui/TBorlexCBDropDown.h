#pragma once

#include "gui/TBorlexComboBox.h"

// An editable combo box; showing a help text makes it a pick list.
class TBorlexCBDropDown : public TBorlexComboBox
{
public:
    explicit TBorlexCBDropDown(QWidget* parent = nullptr);
    void SetBorlexHelpText(const QString& value) override;
};
