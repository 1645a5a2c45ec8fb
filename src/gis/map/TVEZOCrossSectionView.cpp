/*
 * Turns the map's selection into a loaded section document and a list of areas to step through.
 * MapSelectionChanged gathers the selected ids and passes a single one to ShowDocument, which
 * loads the document and calls ComputeAreas; that cuts the line of section with the map's extent
 * and zooms the graphic to the first area. A change of extent enters at ComputeAreas and reuses
 * the loaded document. FAreas and FCurrentArea are the shared state: ZoomParams reads them, and
 * each step ends in ApplyZoom.
 */
#include "gis/map/TVEZOCrossSectionView.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisTopology.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"

#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_RootFolder.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace TVEZOCrossSectionViewDetail {

constexpr uint16_t TextNoSection = 8230;
constexpr uint16_t TextLoadDocument = 2860;
const QString SectionLineLayer = u"SectionLine"_s;

} // namespace TVEZOCrossSectionViewDetail

TVEZOCrossSectionView::TVEZOCrossSectionView() : FLineViewer(std::make_unique<TW_GisViewer>())
{
    auto layer = std::make_unique<TW_GisLayerVector>(TVEZOCrossSectionViewDetail::SectionLineLayer);
    // The viewer takes over the layer; FSectionLine is a plain pointer into it and is good only as
    // long as FLineViewer keeps the layer.
    FSectionLine = static_cast<TW_GisLayerVector*>(FLineViewer->Add(std::move(layer)));
}

// Defaulted here and not in the header, because the unique_ptr members need the complete viewer
// and document types, which the header only declares.
TVEZOCrossSectionView::~TVEZOCrossSectionView() = default;

void TVEZOCrossSectionView::SetupEdits(TWClass_VEZO_Map* map)
{
    FMap = map;
}

TWClass_Graphic* TVEZOCrossSectionView::Graphic() const
{
    // Null without a document, when ADC_PRDATA holds another alternative, or when the object held
    // is not a graphic. The result belongs to FDocument, so it must not be kept across a reset of
    // the document.
    auto* content = FDocument ? std::get_if<std::unique_ptr<TW_Borlex>>(&FDocument->ADC_PRDATA) : nullptr;
    return content ? dynamic_cast<TWClass_Graphic*>(content->get()) : nullptr;
}

// Only the flags change. The document and its areas stay loaded, so selecting the same line again
// needs no second read.
void TVEZOCrossSectionView::HideAll()
{
    FGraphicVisible = false;
    FLineVisible = false;
}

void TVEZOCrossSectionView::MapSelectionChanged()
{
    if (!FMap)
        return;
    QStringList ids;
    for (TWClass_VEZO_LayerElementarVector* layer : FMap->VEZO_Layers()->VectorLayers()) {
        if (!layer->IsCrossSectionLayer())
            continue;
        // One document can be selected in several layers. Id 17 picked in two layers counts once
        // and is shown; 17 and 18 make two ids and hide the view.
        for (const QString& id : layer->SelectedObjectIDs())
            if (!ids.contains(id))
                ids.append(id);
    }
    FSectionSelected = !ids.isEmpty();
    if (ids.isEmpty()) {
        FStatusText = LocalizedString(TVEZOCrossSectionViewDetail::TextNoSection);
        HideAll();
        return;
    }
    if (ids.size() > 1) {
        HideAll();
        return;
    }
    ShowDocument(ids.first().toInt());
}

void TVEZOCrossSectionView::ShowDocument(int32_t id)
{
    // The id is stored before the read, so the document is read once per change of id, and a
    // failed read is not repeated while the id stays the same.
    if (id != FDocumentID) {
        FDocumentID = id;
        FDocument.reset();
        TWClass_Database* database = FMap->Database();
        const TProgressActionScope progress(TVEZOCrossSectionViewDetail::TextLoadDocument, 2, true);
        try {
            if (database) {
                FDocument = database->DOCUMENTS_ReadDocumentItem(id);
                // An exception from reading or preparing lands in the handler below. A
                // half-prepared document is dropped there, and Graphic() then returns null.
                if (FDocument && !FDocument->HasPreparedData())
                    database->DOCUMENTS_ADCPrepare(*FDocument, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_RaiseException));
            }
        } catch (const std::exception&) {
            // A document that cannot be read shows nothing.
            FDocument.reset();
        }
    }
    if (!Graphic()) {
        HideAll();
        return;
    }
    FStatusText = FDocument->ADC_NAME();
    // Provisional: ComputeAreas sets the flag again and clears it when no part of the line lies in
    // view.
    FGraphicVisible = true;
    ComputeAreas();
}

void TVEZOCrossSectionView::ExtentFromMasterGIS()
{
    // The document stays loaded after the selection is emptied, so a graphic alone does not prove
    // that there is something to show; the flag is needed as well.
    if (FMap && Graphic() && FSectionSelected)
        ComputeAreas();
}

void TVEZOCrossSectionView::ComputeAreas()
{
    FSectionLine->Clear();
    FAreas.clear();
    // Back to "no area" before the early return below, so that Prev, Next and ZoomParams cannot
    // use an index into the emptied list.
    FCurrentArea = -1;
    const TWClass_Graphic* graphic = Graphic();
    const auto* cross = graphic ? dynamic_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
    const TWClass_SectionPoints* points = cross ? cross->SectionPoints() : nullptr;
    const TW_GisViewer* master = FMap ? FMap->GISView() : nullptr;
    if (!points || !master) {
        FGraphicVisible = false;
        return;
    }
    TW_GisShape* line = FSectionLine->CreateShape(TGisShapeType::Arc);
    for (qsizetype i = 0; i < points->Count(); ++i) {
        if (const TWClass_SectionPoint* point = points->Point(i))
            line->AddPoint(point->XCoord(), point->YCoord());
    }
    const TGisExtent view = master->VisibleExtent();
    // The visible extent is added as a polygon to the same layer as the line. It serves both as
    // the cutting shape and as the frame seen in the small viewer.
    TW_GisShape* frame = FSectionLine->CreateShape(TGisShapeType::Polygon);
    frame->AddPoint(view.XMin, view.YMin);
    frame->AddPoint(view.XMin, view.YMax);
    frame->AddPoint(view.XMax, view.YMax);
    frame->AddPoint(view.XMax, view.YMin);
    // A line that leaves the view and comes back yields two parts and so two areas. No
    // intersection, or a result that is not an arc, leaves the list empty.
    if (const auto cut = TW_GisTopology::Intersection(*line, *frame); cut && cut->ShapeType() == TGisShapeType::Arc) {
        for (const auto& part : cut->Parts()) {
            if (part.size() < 2)
                continue;
            // An area keeps just the end points of its part; bends in between survive only in the
            // arc drawn below.
            FAreas.push_back(TArea{part.front(), part.back()});
            TW_GisShape* shown = FSectionLine->CreateShape(TGisShapeType::Arc);
            shown->SetParts({part});
        }
    }
    FSectionLine->ShapesChanged();
    FLineViewer->FullExtentView();
    FLineViewer->SetZoom(FLineViewer->Zoom() * 1.05);
    // The small viewer is shown even without areas: line and frame are then still drawn, while the
    // graphic is hidden.
    FLineVisible = true;
    if (!FAreas.empty()) {
        // Set before ApplyZoom, which does nothing while there is no current area.
        FCurrentArea = 0;
        ApplyZoom();
    }
    FGraphicVisible = !FAreas.empty();
    FLineViewer->NotifyChanged();
}

void TVEZOCrossSectionView::Prev()
{
    if (!CanPrev())
        return;
    --FCurrentArea;
    ApplyZoom();
}

void TVEZOCrossSectionView::Next()
{
    // With two areas the step from 0 to 1 is allowed (0 < 1) and the next is not (1 < 1), so the
    // index stays inside the list.
    if (!CanNext())
        return;
    ++FCurrentArea;
    ApplyZoom();
}

QString TVEZOCrossSectionView::ZoomParams() const
{
    if (FCurrentArea < 0 || FCurrentArea >= static_cast<int>(FAreas.size()))
        return QString();
    const TArea& area = FAreas[static_cast<size_t>(FCurrentArea)];
    QString file = FDocument ? FDocument->ADC_FILE() : QString();
    const QString root = QDir::fromNativeSeparators(ProgramDataFolder());
    // The macro is replaced together with its separator, and the root brings exactly one "/": with
    // root "D:/data", "$%DBROOT$\a.wgf" becomes "D:/data/a.wgf".
    for (const QString& macro : {u"$%DBROOT$\\"_s, u"$%DBROOT$/"_s})
        file.replace(macro, root.endsWith(u'/') ? root : root + u'/', Qt::CaseInsensitive);
    TExtMemIniFile ini;
    ini.WriteString(u"Params"_s, u"FileName"_s, file);
    ini.WriteString(u"Method"_s, u"Name"_s, u"ZoomCrossSection"_s);
    ini.WriteString(u"Method"_s, u"X1"_s, Ext_FloatToStrDot(area.First.X));
    ini.WriteString(u"Method"_s, u"Y1"_s, Ext_FloatToStrDot(area.First.Y));
    ini.WriteString(u"Method"_s, u"X2"_s, Ext_FloatToStrDot(area.Last.X));
    ini.WriteString(u"Method"_s, u"Y2"_s, Ext_FloatToStrDot(area.Last.Y));
    ini.WriteString(u"Method"_s, u"Resolution"_s, u"1500"_s);
    return ini.GetText();
}

void TVEZOCrossSectionView::ApplyZoom()
{
    TWClass_Graphic* graphic = Graphic();
    const QString params = ZoomParams();
    if (!graphic || params.isEmpty())
        return;
    TExtMemIniFile ini;
    // The text of ZoomParams is parsed back, so the preview zooms by the same parameters that
    // ZoomParams gives its callers.
    ini.SetStringsFromString(params);
    try {
        graphic->COM_OpenGraphicFile(ini);
    } catch (const EBorlexError&) {
        // The preview keeps its last zoom; opening the graphic reports the reason.
    }
}
