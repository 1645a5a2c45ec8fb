#pragma once

#include "gui/TBorlexMethodForm.h"

// Opens one system query file in the property dialog: with system editing the changed query is
// written back to its file and the databases tree shows it; without, it is only shown.
class TFunc_EditSystemQuery : public TBorlexMethodForm
{
public:
    explicit TFunc_EditSystemQuery(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
