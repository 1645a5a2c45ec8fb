#pragma once

#include "gis/window/TEGIS_WebMapData.h"
#include "gui/TBorlexMethodForm.h"

#include <QImage>
#include <QPointF>

#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class TBorlexVEZOScaleBar;
class TEGISWorldLocator;
class TW_GisViewer;
class TW_MapCanvas;
class TWClass_Table;
class TWClass_VEZO_LayerQuery;
class TWClass_VEZO_Map;
class TWQ_CommandNode;

// One candidate system's preview in the options panel: the objects drawn in that system, with
// its name, and its place on the world.
struct TMapPreviewItem
{
    QFrame* Panel = nullptr;
    QLabel* MapImage = nullptr;
    QLabel* LocatorImage = nullptr;
    QLabel* Caption = nullptr;
    int32_t EPSG = 0;
};

// "Web portal": the objects of an object query, or one object, on a tile map in Web Mercator.
// Objects without EPSG codes are offered the systems plausible for their type and area, each
// with a preview beside a world locator; the user picks one, or the coordinate-system dialog asks.
class TMethWebMap : public TBorlexMethodForm
{
public:
    explicit TMethWebMap(QWidget* parent = nullptr);
    ~TMethWebMap() override;

    bool AcceptWOMClass() override;
    void LoadWOMClass() override;
    void InitMethod() override;
    void DoneMethod() override;
    void CreateHintsAndTags() override;

    // Rebuilds the window for the node (an object query or an object; other nodes do nothing).
    void BuildMap(TWOM_Elementar* node);

    TWClass_VEZO_Map* Map() const { return FMap.get(); }
    TW_GisViewer& Viewer() const { return *FViewer; }
    TW_MapCanvas* Canvas() const { return FCanvas; }
    QWidget* OptionsPanel() const { return FOptionsPanel; }
    const std::vector<TMapPreviewItem>& Previews() const { return FPreviews; }
    const std::vector<int32_t>& Candidates() const { return FCandidates; }
    int32_t CodeInView() const { return FCodeInView; }
    TEGISWorldLocator* Locator() const { return FLocator; }
    QWidget* LocatorPanel() const { return FLocatorPanel; }
    QToolButton* CoordinateSystemButton() const { return FCSButton; }
    QToolButton* LabelsButton() const { return FLabelsButton; }
    const TGISRelevantData& ShortInfo() const { return FShortInfo; }
    // The layer of the objects, none while nothing is shown.
    TWClass_VEZO_LayerQuery* ObjectLayer() const { return FObjectLayer; }
    bool LabelsShown() const { return FShowLabels; }
    // The status bar: the pointer's longitude and latitude (0, 1) and, while the objects are
    // shown, its position in their system (2, 3).
    QLabel* StatusPanel(int index) const { return FStatus[index]; }
    TBorlexVEZOScaleBar* ScaleBar() const { return FScaleBar; }
    // Clicking a preview highlights it and shows its system; double-clicking also closes the
    // options.
    void PreviewClicked(qsizetype index, bool doubleClick);
    // The pop-up menu a press on an object opens: its data management and measurement data.
    QMenu* ObjectMenu() const { return FObjectMenu; }
    // The id of the object under the last press that found one.
    const QString& ClickedObjectID() const { return FClickedObjectID; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddBaseMap();
    void ClearPreviews();
    void ChooseCandidate();
    void ShowObjects(int32_t epsg);
    void RemoveObjectLayer();
    void ShowCandidate(int32_t epsg);
    void MakePreview(int32_t epsg);
    void HighlightPreview(qsizetype index);
    void ApplyLabels();
    void SetOptionsHeight(int height);
    void ShowPointer(double px, double py);
    void MouseDown(const QMouseEvent& event);
    void MouseUp(const QMouseEvent& event);
    void OpenObjectEditor(int tag);

    std::unique_ptr<TWClass_VEZO_Map> FMap;
    std::unique_ptr<TW_GisViewer> FViewer;
    std::unique_ptr<TWClass_Table> FObjects;
    std::unique_ptr<TWQ_CommandNode> FNode;
    TW_MapCanvas* FCanvas = nullptr;
    QWidget* FMapPanel = nullptr;
    QWidget* FOptionsPanel = nullptr;
    QScrollArea* FScrollBox = nullptr;
    QWidget* FScrollContent = nullptr;
    QWidget* FLocatorPanel = nullptr;
    TEGISWorldLocator* FLocator = nullptr;
    QToolButton* FCSButton = nullptr;
    QToolButton* FLabelsButton = nullptr;
    QLabel* FStatus[4] = {};
    TBorlexVEZOScaleBar* FScaleBar = nullptr;
    TWClass_VEZO_LayerQuery* FObjectLayer = nullptr;
    std::vector<int32_t> FCandidates;
    std::vector<TMapPreviewItem> FPreviews;
    int32_t FCodeInView = -1;
    TGISRelevantData FShortInfo;
    bool FShowLabels = true;
    QString FLabelMacro;
    QMenu* FObjectMenu = nullptr;
    QString FClickedObjectID;
    // A press beside the objects drags the map; the picture follows the mouse until the release.
    bool FPanning = false;
    QPointF FPanStart;
};
