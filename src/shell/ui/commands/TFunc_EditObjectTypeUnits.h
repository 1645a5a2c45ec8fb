#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

// Edits the units of an object type's tables (copies holding their Double fields) in the property
// dialog; on OK each edited field goes onto its field in the system definitions, which are saved.
// A command without a window, for system editing.
class TFunc_EditObjectTypeUnits : public TBorlexMethodForm
{
public:
    explicit TFunc_EditObjectTypeUnits(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    QString FObjectTypeDesc;
};
