#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexRadioButton;

// The settings of a node generated per record: the source table, its condition, what is repeated and
// whether the table is one of the program or an outside one.
class TWFRM_XML_TransformItem_Table : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_Table(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditSourceTable() const { return FEditSourceTable; }
    TBorlexEdit* EditGeneratorCondition() const { return FEditGeneratorCondition; }
    TBorlexRadioButton* RB_multiplySubnodes() const { return FRB_multiplySubnodes; }
    TBorlexRadioButton* RB_multiplySelf() const { return FRB_multiplySelf; }
    TBorlexRadioButton* RB_BorlexTable() const { return FRB_BorlexTable; }
    TBorlexRadioButton* RB_ExternalTable() const { return FRB_ExternalTable; }

private:
    TBorlexEdit* FEditSourceTable = nullptr;
    TBorlexEdit* FEditGeneratorCondition = nullptr;
    TBorlexRadioButton* FRB_multiplySubnodes = nullptr;
    TBorlexRadioButton* FRB_multiplySelf = nullptr;
    TBorlexRadioButton* FRB_BorlexTable = nullptr;
    TBorlexRadioButton* FRB_ExternalTable = nullptr;
};
