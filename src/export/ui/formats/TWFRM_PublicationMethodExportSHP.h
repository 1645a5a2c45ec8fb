#pragma once

#include "gui/TW3PropertyFrame.h"

class QTableWidget;
class TBorlexLabel;
class TBorlexPageControl;
class TW_MapCanvas;
class TWClass_PublicationMethodExportSHP;

// The page of the shape-file export: its hint, and a preview of the layer that will be written,
// on a map page and as an attribute table. The run is offered only once a layer is built.
class TWFRM_PublicationMethodExportSHP : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodExportSHP(QWidget* owner = nullptr);
    ~TWFRM_PublicationMethodExportSHP() override;

    void SetupEdits() override;

    TBorlexLabel* LBHint() const { return FLBHint; }
    TBorlexPageControl* Pages() const { return FPages; }
    TW_MapCanvas* Canvas() const { return FCanvas; }
    QTableWidget* AttributeTable() const { return FAttributes; }
    TBorlexLabel* LBProcessPreview() const { return FLBProcessPreview; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TWClass_PublicationMethodExportSHP* Method() const;
    void BuildPreview();
    void FillAttributes();
    void InstallRunHandlers();

    TBorlexLabel* FLBHint = nullptr;
    TBorlexPageControl* FPages = nullptr;
    TW_MapCanvas* FCanvas = nullptr;
    QTableWidget* FAttributes = nullptr;
    TBorlexLabel* FLBProcessPreview = nullptr;
};
