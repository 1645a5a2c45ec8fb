#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexComboBox;
class TBorlexEdit;

// The code-list database of a template: its file, the table of the code pairs (listed from the
// file) and the names of the source-code, target-code and list-name fields.
class TWFRM_XML_KeyListConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_KeyListConfig(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButtonEdit* BtnEditFileName() const { return FBtnEditFileName; }
    TBorlexComboBox* CbxTableNames() const { return FCbxTableNames; }
    TBorlexEdit* EditFldSourceKey() const { return FEditFldSourceKey; }
    TBorlexEdit* EditFldDestKey() const { return FEditFldDestKey; }
    TBorlexEdit* EditFldListDescriptor() const { return FEditFldListDescriptor; }

private:
    // The tables of the file, the stored one added when the file lacks it, and that one chosen.
    void FillTables(bool reload);

    TBorlexButtonEdit* FBtnEditFileName = nullptr;
    TBorlexComboBox* FCbxTableNames = nullptr;
    TBorlexEdit* FEditFldSourceKey = nullptr;
    TBorlexEdit* FEditFldDestKey = nullptr;
    TBorlexEdit* FEditFldListDescriptor = nullptr;
};
