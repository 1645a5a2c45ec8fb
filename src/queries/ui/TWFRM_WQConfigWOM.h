#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;

// The frame of a query's settings in the object manager: whether result nodes open and show
// details, and the commands offered for the query and for its results (command identifiers
// separated by ",").
class TWFRM_WQConfigWOM : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQConfigWOM(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDListQ() const { return FEDListQ; }
    TBorlexEdit* EDListR() const { return FEDListR; }

private:
    // The typed identifiers are stored; a part that is no identifier is refused and the list keeps
    // what it held.
    void StoreList(TBorlexEdit* edit, bool forQuery);

    TBorlexCheckBox* FCBAllowOpenChildNodes = nullptr;
    TBorlexCheckBox* FCBDetailsForChildsNodes = nullptr;
    TBorlexEdit* FEDListQ = nullptr;
    TBorlexEdit* FEDListR = nullptr;
};
