#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexEdit;
class TWClass_SurferScriptContainer;

// The page of the gridding program's script host: the path of the program that runs the scripts
// and the switch put between it and the script file. Every keystroke is stored at once; the page
// runs nothing itself.
class TWFRM_SurferScriptContainer : public TW3PropertyFrame
{
public:
    explicit TWFRM_SurferScriptContainer(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButtonEdit* EditScripterPath() const { return FEditScripterPath; }
    TBorlexEdit* EditExecParam() const { return FEditExecParam; }

private:
    TWClass_SurferScriptContainer* Container() const;
    void ChooseScripter();

    TBorlexButtonEdit* FEditScripterPath = nullptr;
    TBorlexEdit* FEditExecParam = nullptr;
};
