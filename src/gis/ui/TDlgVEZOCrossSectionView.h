#pragma once

#include "gui/TBorlexToolDlg.h"

#include <memory>

class QLabel;
class QStatusBar;
class QToolButton;
class TVEZOCrossSectionView;
class TW_MapCanvas;
class TWClass_VEZO_Map;
class TWL_GraphicPaintBox;

// The tool window of the map window that shows the cross-section graphic of the one selected
// section line, zoomed to the part of the section inside the map's view, with the line over the
// view in a small map; Prev and Next step through the parts, a double-click opens the graphic in
// the graphics window zoomed to the part.
class TDlgVEZOCrossSectionView : public TBorlexToolDlg
{
public:
    explicit TDlgVEZOCrossSectionView(QWidget* parent = nullptr);
    ~TDlgVEZOCrossSectionView() override;

    void SetupEdits(TWClass_VEZO_Map* map);
    // The map window tells of a new selection and of a new visible extent of the map.
    void MapSelectionChanged();
    void ExtentFromMasterGIS();
    // Opens the graphic in the graphics window zoomed to the current part; false with the reason
    // in message when the window refuses.
    bool OnOpenGraphic(QString* message = nullptr);

    TVEZOCrossSectionView& View() const { return *FView; }

    QToolButton* SBtn_Prev = nullptr;
    QToolButton* SBtn_Next = nullptr;
    TWL_GraphicPaintBox* GraphicPreview = nullptr;
    TW_MapCanvas* LinePreview = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* LB_VisibleExtent = nullptr;
    QLabel* LB_CrossSectionPart = nullptr;
    QLabel* LB_SectionLine = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateButtons();

    std::unique_ptr<TVEZOCrossSectionView> FView;
    bool FFirstSetup = true;
};
