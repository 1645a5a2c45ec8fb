#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidget;
class QTreeWidgetItem;
class TWClass_Graphic;
class TWClass_Layer;
class TWClass_Layers;

// The quick setting of the drawing layers: one check box per layer the layout offers in the quick
// view, checked while the layer is shown. A changed check box shows or hides the layer and
// reports 271; the window then lets the layout apply its quick settings and redraws.
class TWFRM_QVC_Layers : public TW3PropertyFrame
{
public:
    static constexpr uint16_t LayersChanged = 271;

    explicit TWFRM_QVC_Layers(QWidget* owner = nullptr);
    ~TWFRM_QVC_Layers() override;

    // The panel is 22 pixels per quick-setting layer plus 35 high, at most 169 (more layers
    // scroll); the layer tables are made again.
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    QTreeWidget* LayerList() const { return FLayerList; }
    // The layer a node of the list stands for; none.
    TWClass_Layer* LayerOfItem(const QTreeWidgetItem* item) const;

private:
    TWClass_Graphic* Graphic() const;
    TWClass_Layers* Layers() const;
    void CheckChanged(QTreeWidgetItem* item);

    QTreeWidget* FLayerList = nullptr;
};
