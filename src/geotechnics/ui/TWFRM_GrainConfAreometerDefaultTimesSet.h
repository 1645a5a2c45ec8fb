#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCheckBox;
class TBorlexDataGrid;
class TBorlexEdit;
class TBorlexSpeedButton;
class TGrainConfigGrid;

// The page of a set of default reading times of the grain-size configuration: its name, whether it
// is the standard set, and its times in days, hours, minutes and seconds in a grid. Leaving the page
// takes the grid's times, shortest first.
class TWFRM_GrainConfAreometerDefaultTimesSet : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainConfAreometerDefaultTimesSet(QWidget* owner = nullptr);
    ~TWFRM_GrainConfAreometerDefaultTimesSet() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexCheckBox* CbxIsDefault() const { return FCbxIsDefault; }
    TBorlexSpeedButton* SbDel() const;
    TBorlexDataGrid* Grid() const;

private:
    TBorlexEdit* FTbxName = nullptr;
    TBorlexCheckBox* FCbxIsDefault = nullptr;
    std::unique_ptr<TGrainConfigGrid> FGrid;
};
