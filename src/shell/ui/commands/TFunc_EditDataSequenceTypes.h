#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

// Edits a copy of the data-sequence types of the object type of the selected node; on OK they are
// saved into the system library and every object type reads its types again. A command without a
// window.
class TFunc_EditDataSequenceTypes : public TBorlexMethodForm
{
public:
    explicit TFunc_EditDataSequenceTypes(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    QString FObjecttypeDesc;
};
