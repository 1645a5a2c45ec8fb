#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>
#include <QString>

#include <memory>

class QLabel;
class QStandardItemModel;
class QTreeView;
class TBorlexButton;
class TW_GisViewer;
class TW_MapCanvas;
class TWClass_DocumentItem;
class TWClass_VEZO_Map;

enum TDLGCompareMode : uint8_t
{
    dcm_silent,
    dcm_interactive,
    dcm_NothingToDo,
};

// Attaches the display options of the map's active layer to the archive document the layer shows,
// where they serve every map of the document. A document without options takes them silently;
// equal options (ignoring case) need nothing; otherwise the dialog shows the layer twice, left with
// the document's options and right with the map's, and Apply stores the map's.
class TDlgVEZOCompareLayerDisplay : public TBorlexDlgForm
{
public:
    explicit TDlgVEZOCompareLayerDisplay(QWidget* parent = nullptr);
    ~TDlgVEZOCompareLayerDisplay() override;

    // Reads the active layer's document and decides the mode; raises when the document cannot be
    // read.
    void Setup(TWClass_VEZO_Map* map, const QPoint& position);
    TDLGCompareMode Mode() const { return FMode; }
    // The map's options into the document's description (in the database).
    void StoreOptionsInDocument();

    const QString& StoredOptions() const { return FStoredOptions; }
    const QString& CurrentOptions() const { return FCurrentOptions; }
    TW_GisViewer& LeftViewer() const { return *FLeftViewer; }
    TW_GisViewer& RightViewer() const { return *FRightViewer; }
    TW_MapCanvas* LeftCanvas() const { return FLeftCanvas; }
    TW_MapCanvas* RightCanvas() const { return FRightCanvas; }
    // The legends beside the views, for display only.
    QTreeView* LeftLegend() const { return FLeftLegend; }
    QTreeView* RightLegend() const { return FRightLegend; }
    TBorlexButton* BtApply() const { return FBtApply; }
    TBorlexButton* BtCancel() const { return FBtCancel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadViews();
    void LoadView(TW_GisViewer& viewer, const QString& options, bool legendSymbols);
    static void FillLegend(const TW_GisViewer& viewer, QStandardItemModel& model, QTreeView& legend);
    void ConnectCanvas(TW_MapCanvas* canvas, TW_GisViewer& viewer);
    void SyncExtent(const TW_GisViewer& changed, TW_GisViewer& other);
    void PlaceHalves();

    TWClass_VEZO_Map* FMap = nullptr;
    std::unique_ptr<TWClass_DocumentItem> FDocument;
    QString FStoredOptions;
    QString FCurrentOptions;
    TDLGCompareMode FMode = dcm_interactive;
    std::unique_ptr<TW_GisViewer> FLeftViewer;
    std::unique_ptr<TW_GisViewer> FRightViewer;
    QWidget* FLeftHalf = nullptr;
    TW_MapCanvas* FLeftCanvas = nullptr;
    TW_MapCanvas* FRightCanvas = nullptr;
    QTreeView* FLeftLegend = nullptr;
    QTreeView* FRightLegend = nullptr;
    TBorlexButton* FBtApply = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    QPoint FDragStart;
    bool FDragging = false;
    bool FInSetup = false;
    bool FInSync = false;
    bool FInteractive = false;
};

// Attaches the display options of the map's active layer to its document as described above;
// true when the command ran (a dialog cancelled counts as run).
bool ShowCompareLayerDisplay(TWClass_VEZO_Map* map, const QPoint& position, QWidget* owner);
