#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexMemo;

// The page of one XML template: its name, the object type it is written for, its description,
// the stylesheet that imports its output into another database and, with the special function
// switched on, the button that writes the template's description.
class TWFRM_XML_Document : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_Document(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditDisplayName() const { return FEditDisplayName; }
    TBorlexCBDropDownList* CbxLTDesc() const { return FCbxLTDesc; }
    TBorlexMemo* Memo1() const { return FMemo1; }
    TBorlexButtonEdit* BtnEditXSLTFile() const { return FBtnEditXSLTFile; }
    TBorlexButton* BtnExportDocumentation() const { return FBtnExportDocumentation; }

private:
    TBorlexEdit* FEditDisplayName = nullptr;
    TBorlexCBDropDownList* FCbxLTDesc = nullptr;
    TBorlexMemo* FMemo1 = nullptr;
    TBorlexButtonEdit* FBtnEditXSLTFile = nullptr;
    TBorlexButton* FBtnExportDocumentation = nullptr;
};
