#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;

// The page of the portal's script framework: the framework's folder and the master HTML template.
class TWFRM_HTTP_JScriptSettings : public TW3PropertyFrame
{
public:
    explicit TWFRM_HTTP_JScriptSettings(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButtonEdit* BtnEditJScriptFolder() const { return FBtnEditJScriptFolder; }
    TBorlexButtonEdit* BtnEditHTMLMasterTemplate() const { return FBtnEditHTMLMasterTemplate; }

private:
    TBorlexButtonEdit* FBtnEditJScriptFolder = nullptr;
    TBorlexButtonEdit* FBtnEditHTMLMasterTemplate = nullptr;
};
