#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCheckBox;
class TBorlexDataGrid;
class TBorlexEdit;
class TBorlexPanel;
class TBorlexSpeedButton;
class TWClass_Table;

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
    TBorlexSpeedButton* SbDel() const { return FSbDel; }
    TBorlexDataGrid* Grid() const { return FGrid; }

private:
    void ReleaseGrid();

    TBorlexEdit* FTbxName = nullptr;
    TBorlexCheckBox* FCbxIsDefault = nullptr;
    TBorlexSpeedButton* FSbDel = nullptr;
    TBorlexPanel* FPanTree = nullptr;
    std::unique_ptr<TWClass_Table> FTable;
    TBorlexDataGrid* FGrid = nullptr;
};
