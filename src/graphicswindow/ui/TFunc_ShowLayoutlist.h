#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

// The object-manager command offered while the graphics window is open: the window comes to the
// front with its full graphic.
class TFunc_ShowLayoutlist : public TBorlexMethodForm
{
public:
    explicit TFunc_ShowLayoutlist(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override { return true; }
    // Start parameters of automation go on to the graphics window.
    void AssignStartParams(TW_Borlex* params) override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    QString FStartParams;
};
