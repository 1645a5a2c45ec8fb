#pragma once

#include "gui/TW3PropertyFrame.h"

class TBasicScriptEdit;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexRadioButton;
class TWClass_CommandScript;

// The page of one command script: its name, description, the number format of the data file
// handed to the outside program, and the script text in a Basic code editor below, which fills the
// rest of the page. Every edit is stored at once.
class TWFRM_CommandScript : public TW3PropertyFrame
{
public:
    explicit TWFRM_CommandScript(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditDisplayName() const { return FEditDisplayName; }
    TBorlexMemo* MemoDescriptionText() const { return FMemoDescriptionText; }
    TBasicScriptEdit* ScriptEdit() const { return FScriptEdit; }
    TBorlexRadioButton* RBUSFormat() const { return FRBUSFormat; }
    TBorlexRadioButton* RBLocalSettings() const { return FRBLocalSettings; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TWClass_CommandScript* Script() const;
    void PlaceScriptEdit();

    TBorlexEdit* FEditDisplayName = nullptr;
    TBorlexMemo* FMemoDescriptionText = nullptr;
    TBorlexRadioButton* FRBUSFormat = nullptr;
    TBorlexRadioButton* FRBLocalSettings = nullptr;
    TBorlexLabel* FLBScript = nullptr;
    TBasicScriptEdit* FScriptEdit = nullptr;
};
