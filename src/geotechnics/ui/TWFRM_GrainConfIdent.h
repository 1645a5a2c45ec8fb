#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexDataGrid;
class TBorlexEdit;
class TBorlexSpeedButton;
class TBorlexSpinEdit;
class TGrainConfigGrid;

// The page of a soil classification rule of the grain-size configuration: its name, the shares
// below and above which an additional symbol is written with those symbols, and its ranges (short
// name, from, to, long name) in a grid. A new row starts where the row above ends; leaving the
// page takes the grid's ranges.
class TWFRM_GrainConfIdent : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainConfIdent(QWidget* owner = nullptr);
    ~TWFRM_GrainConfIdent() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexSpinEdit* TbxLowerValue() const { return FTbxLowerValue; }
    TBorlexEdit* TbxLowerSign() const { return FTbxLowerSign; }
    TBorlexSpinEdit* TbxUpperValue() const { return FTbxUpperValue; }
    TBorlexEdit* TbxUpperSign() const { return FTbxUpperSign; }
    TBorlexSpeedButton* SbDel() const;
    TBorlexDataGrid* Grid() const;

private:
    TBorlexSpinEdit* AddShare(const QString& name, int maximum, uint8_t ident);

    TBorlexEdit* FTbxName = nullptr;
    TBorlexSpinEdit* FTbxLowerValue = nullptr;
    TBorlexEdit* FTbxLowerSign = nullptr;
    TBorlexSpinEdit* FTbxUpperValue = nullptr;
    TBorlexEdit* FTbxUpperSign = nullptr;
    std::unique_ptr<TGrainConfigGrid> FGrid;
};
