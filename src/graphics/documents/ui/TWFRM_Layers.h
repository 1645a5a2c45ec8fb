#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>
#include <vector>

class QTreeWidgetItem;
class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;
class TWClass_Graphic;
class TWClass_GraphicLayers;
class TWClass_Layer;
class TWClass_Layers;

// The drawing layers of a layout: each with its visibility (check box), output on printer and
// screen, quick-setting flag and element count; layers are added, edited, deleted, made current,
// moved forward or back and zoomed to. The layers of cross-sections, site plans and embedded
// layouts follow the normal ones and are protected.
class TWFRM_Layers : public TW3PropertyFrame
{
public:
    explicit TWFRM_Layers(QWidget* owner = nullptr);
    ~TWFRM_Layers() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    void AddLayer();
    void EditLayer();
    void DeleteLayers();
    void SetCurrentLayer();
    void Forward();
    void Backward();
    void Zoom();
    void SetAdvanced(bool advanced);

    TBorlexListView* LayerList() const { return FList; }
    // The layer of the row (none for a help row).
    TWClass_Layer* LayerOfRow(int row) const;
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpeedButton* SBActLayer() const { return FSBActLayer; }
    TBorlexSpeedButton* SBRename() const { return FSBRename; }
    TBorlexSpeedButton* SBForward() const { return FSBForward; }
    TBorlexSpeedButton* SBBackward() const { return FSBBackward; }
    TBorlexSpeedButton* SBZoom() const { return FSBZoom; }
    TBorlexSpeedButton* SBAdvanced() const { return FSBAdvanced; }
    TBorlexCheckBox* CBUseAllLayers() const { return FCBUseAllLayers; }

    static constexpr int ColName = 0;
    static constexpr int ColPrinter = 1;
    static constexpr int ColScreen = 2;
    static constexpr int ColQuickSetting = 3;
    static constexpr int ColObjects = 4;

private:
    TWClass_GraphicLayers* GraphicLayers() const;
    TWClass_Layers* Layers() const;
    // The single selected layer; none with no or several selected rows.
    TWClass_Layer* SelectedLayer() const;
    std::vector<TWClass_Layer*> SelectedLayers() const;
    void BuildList(uint8_t selectNumber, bool selectSome);
    void FillRow(QTreeWidgetItem* item, const TWClass_Layer& layer);
    void SetButtonStates();
    void ItemChanged(QTreeWidgetItem* item, int column);
    void ItemDoubleClicked(QTreeWidgetItem* item, int column);
    void UseAllLayersChanged();
    void RebuildTables();
    void RebuildElementTree();

    TWClass_Graphic* FGraphic = nullptr;
    std::vector<TWClass_Layer*> FRows;
    bool FAdvanced = false;
    TBorlexLabel* FLBLegend = nullptr;
    TBorlexListView* FList = nullptr;
    TBorlexCheckBox* FCBUseAllLayers = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexSpeedButton* FSBActLayer = nullptr;
    TBorlexSpeedButton* FSBRename = nullptr;
    TBorlexSpeedButton* FSBForward = nullptr;
    TBorlexSpeedButton* FSBBackward = nullptr;
    TBorlexSpeedButton* FSBZoom = nullptr;
    TBorlexSpeedButton* FSBAdvanced = nullptr;
};
