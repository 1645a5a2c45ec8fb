#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexDataGrid;
class TBorlexEdit;
class TBorlexSpeedButton;
class TGrainConfigGrid;

// The page of a sieve set (or Koehn sieve set) of the grain-size configuration: its name and the
// mesh sizes of its sieves in a grid. Leaving the page takes the grid's mesh sizes, largest first,
// each once.
class TWFRM_GrainConfFilterSet : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainConfFilterSet(QWidget* owner = nullptr);
    ~TWFRM_GrainConfFilterSet() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexEdit* TbxFilterName() const { return FTbxFilterName; }
    TBorlexSpeedButton* SbDel() const;
    TBorlexDataGrid* Grid() const;

private:
    TBorlexEdit* FTbxFilterName = nullptr;
    std::unique_ptr<TGrainConfigGrid> FGrid;
};
