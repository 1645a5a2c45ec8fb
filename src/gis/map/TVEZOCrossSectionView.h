#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <QString>

#include <memory>
#include <vector>

class TW_GisLayerVector;
class TW_GisViewer;
class TWClass_DocumentItem;
class TWClass_Graphic;
class TWClass_VEZO_Map;

// The cross-section view without its window: for the one cross-section line selected in the map,
// the graphic of its document, the parts of its line of section inside the map's visible extent
// (the areas) in a small viewer of its own (layer "SectionLine"), and the current area the user
// steps through. Opening asks the graphics window to zoom to the area ("ZoomCrossSection").
class TVEZOCrossSectionView
{
public:
    // One part of the line of section inside the view: its first and its last point.
    struct TArea
    {
        TGisPoint3D First;
        TGisPoint3D Last;
    };

    TVEZOCrossSectionView();
    ~TVEZOCrossSectionView();
    TVEZOCrossSectionView(const TVEZOCrossSectionView&) = delete;
    TVEZOCrossSectionView& operator=(const TVEZOCrossSectionView&) = delete;

    void SetupEdits(TWClass_VEZO_Map* map);
    TWClass_VEZO_Map* Map() const { return FMap; }
    // The map's selection changed: the selected cross-section lines decide what is shown.
    void MapSelectionChanged();
    // The map's visible extent changed: the areas are computed again for the shown graphic.
    void ExtentFromMasterGIS();
    void Prev();
    void Next();

    // The status text (the document's name, or why nothing is shown).
    const QString& StatusText() const { return FStatusText; }
    bool SectionSelected() const { return FSectionSelected; }
    bool GraphicVisible() const { return FGraphicVisible; }
    bool LineVisible() const { return FLineVisible; }
    bool CanPrev() const { return FCurrentArea > 0; }
    bool CanNext() const { return FCurrentArea >= 0 && FCurrentArea < static_cast<int>(FAreas.size()) - 1; }
    const std::vector<TArea>& Areas() const { return FAreas; }
    int CurrentArea() const { return FCurrentArea; }
    int32_t CurrentDocumentID() const { return FDocumentID; }
    TWClass_DocumentItem* CurrentDocument() const { return FDocument.get(); }
    // The shown graphic; none.
    TWClass_Graphic* Graphic() const;
    TW_GisViewer& LineViewer() const { return *FLineViewer; }
    TW_GisLayerVector* SectionLineLayer() const { return FSectionLine; }

    // The method text that zooms a graphic to the current area: section "Params" "FileName" (the
    // document's linked file with "$%DBROOT$" replaced by the program-data folder), section
    // "Method" "Name" "ZoomCrossSection", "X1", "Y1", "X2", "Y2" (numbers with "."), "Resolution"
    // "1500". Empty without a current area.
    QString ZoomParams() const;

private:
    void ShowDocument(int32_t id);
    void ComputeAreas();
    void ApplyZoom();
    void HideAll();

    TWClass_VEZO_Map* FMap = nullptr;
    std::unique_ptr<TW_GisViewer> FLineViewer;
    TW_GisLayerVector* FSectionLine = nullptr;
    std::unique_ptr<TWClass_DocumentItem> FDocument;
    int32_t FDocumentID = -1;
    std::vector<TArea> FAreas;
    int FCurrentArea = -1;
    QString FStatusText;
    bool FSectionSelected = false;
    bool FGraphicVisible = false;
    bool FLineVisible = false;
};
