#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexRadioButton;

// The frame of a system query: its name in the object manager, whether it is an executable query
// or a template for users' queries, whether its sub-queries form a sequence, its kind of result and
// the default query it replaces.
class TWFRM_WQQuery : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQQuery(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexRadioButton* RBTSys() const { return FRBTSys; }
    TBorlexRadioButton* RBTSysTemplate() const { return FRBTSysTemplate; }
    TBorlexCheckBox* CBSeq() const { return FCBSeq; }
    TBorlexEdit* EDRepName() const { return FEDRepName; }

private:
    void UpdateEnabling();
    void StoreType(bool executable);
    void StoreResultType(bool objects);

    TBorlexEdit* FEDName = nullptr;
    TBorlexRadioButton* FRBTSys = nullptr;
    TBorlexRadioButton* FRBTSysTemplate = nullptr;
    TBorlexCheckBox* FCBSeq = nullptr;
    TBorlexRadioButton* FRBResLoc = nullptr;
    TBorlexRadioButton* FRBResMes = nullptr;
    TBorlexCheckBox* FCBReplaceDefQuery = nullptr;
    TBorlexLabel* FLBRepName = nullptr;
    TBorlexEdit* FEDRepName = nullptr;
};
