#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;
class TWClass_Graphic;
class TWClass_GraphicQVClasses;

// The quick settings a layout offers, in their order: moved up and down here, chosen in the
// layout's quick-settings tree that Edit opens; and whether changes made in the layout overview
// may be saved within the layout.
class TWFRM_GraphicQVClasses : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ListChange = 293;

    explicit TWFRM_GraphicQVClasses(QWidget* owner = nullptr);
    ~TWFRM_GraphicQVClasses() override;

    void SetupEdits() override;

    void MoveUp();
    void MoveDown();
    // The quick-settings tree of the layout; on OK the layout makes its quick settings anew.
    void EditSettings();

    TBorlexLabel* PN2() const { return FPN2; }
    TBorlexListView* SeriesView() const { return FSeriesView; }
    TBorlexSpeedButton* SBUp() const { return FSBUp; }
    TBorlexSpeedButton* SBDown() const { return FSBDown; }
    TBorlexSpeedButton* SBWork() const { return FSBWork; }
    TBorlexCheckBox* QuickSettingsStandard() const { return FCBStandard; }

private:
    TWClass_GraphicQVClasses* Classes() const;
    TWClass_Graphic* TheGraphic() const;
    void SetStatus();
    // The layout makes its quick settings anew, the tree and the page show them.
    void AfterListChange();

    TBorlexLabel* FPN2 = nullptr;
    TBorlexListView* FSeriesView = nullptr;
    TBorlexSpeedButton* FSBUp = nullptr;
    TBorlexSpeedButton* FSBDown = nullptr;
    TBorlexSpeedButton* FSBWork = nullptr;
    TBorlexCheckBox* FCBStandard = nullptr;
};
