// The drawing of the layer column on one page: its error frame, the layer fills, consistency marks,
// sub-layer patterns, components, filters, borders and lines, the image log, the rubber band and the
// snap points.
#include "logs/elements/TW_DrawLog.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/layouts/TFlexPages.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogArchivePictures.h"
#include "logs/elements/TLogSignTables.h"
#include "logs/elements/TLogColumnSnap.h"
#include "logs/elements/TLogSubLayerBands.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKUBRAN.h"
#include "logs/params/TW_SubLayersKUBRANLines.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"
#include "logs/params/TW_SubLayersW1.h"
#include "logs/params/TW_SubLayersW1Interbedding.h"
#include "logs/params/TW_SubLayersW1InterbeddingLines.h"
#include "logs/params/TW_SubLayersW1InterbeddingParams.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QImage>

#include <algorithm>
#include <functional>

namespace TWDrawLogDrawDetail {

// Windows colour values of the error frames.
constexpr uint32_t FrameNoObject = 0xFF0000;
constexpr uint32_t FrameNoPictures = 0xFF00FF;
// The low byte is red and the high byte blue, so 0x0000FF shows red, 0xFF0000 blue and 0xFF00FF
// magenta. A value written in the usual web order would come out with red and blue exchanged.
constexpr uint32_t FrameFailed = 0x0000FF;
// No frame at all.
constexpr uint32_t FrameNone = 0xFFFFFFFF;
// Consistency marks: their distance and width, and how far right of the column they start.
constexpr int32_t KonsDistance = 20;
constexpr int32_t KonsWidth = 15;
constexpr int32_t KonsOffset = 20;
constexpr int32_t DefaultSnapDistance = 20;

// The parameter objects the drawing reads; each none when its parent is missing.
struct TDrawParts
{
    const TWClass_LogDataSource* Source = nullptr;
    const TWClass_LogLayers* Layers = nullptr;
    const TWClass_MainLayers* Main = nullptr;
    const TWClass_LayerBorders* Borders = nullptr;
    // Not const like the others, because DrawLayerColumn sets the configuration type on this
    // object before the sub-layer patterns are drawn.
    TWClass_SubLayers* Sub = nullptr;
    const TWClass_LogPlasticity* Plasticity = nullptr;
    const TWClass_LogLines* Lines = nullptr;
    const TWClass_LogFilters* Filters = nullptr;
    const TWClass_LogTable* Table = nullptr;
};

// Walks down the parameter tree and stops at the first missing parent on each branch, so the
// result may be partly filled. The special elements hang on the graphic and not on the borehole:
// Lines, Plasticity and Filters can be there while Layers and Main are null. Each caller must test
// the members it uses.
TDrawParts DrawPartsOf(const TWClass_Log* parameters)
{
    TDrawParts parts;
    if (!parameters)
        return parts;
    parts.Source = parameters->LogDataSource();
    const TWClass_LogGraphic* graphic = parameters->LogGraphic();
    if (!graphic)
        return parts;
    parts.Table = graphic->LogTable();
    const TWClass_LogBorhole* borhole = graphic->LogBorhole();
    parts.Layers = borhole ? borhole->LogLayers() : nullptr;
    parts.Main = parts.Layers ? parts.Layers->MainLayers() : nullptr;
    parts.Borders = parts.Main ? parts.Main->LayerBorders() : nullptr;
    parts.Sub = parts.Layers ? parts.Layers->SubLayers() : nullptr;
    if (const TWClass_LogSpecialElements* special = graphic->LogSpecialElements()) {
        parts.Plasticity = special->LogPlasticity();
        parts.Lines = special->LogLines();
        parts.Filters = special->LogFilters();
    }
    return parts;
}

// A line of style 0 counts as not there, the same as a null pointer.
bool Visible(const TWClass_Line* line)
{
    return line && line->Style() != 0;
}

} // namespace TWDrawLogDrawDetail

namespace DrawLogW = TWDrawLogDrawDetail;

// True only for the master element when neither break mode is set; without scale parameters the
// answer is false. The page is then a range of picture indexes taken from TFlexPages, otherwise it
// is a range of depths. VisibleLayers, SnapPoint and GetRightInfo all branch on this, so they must
// agree on it.
bool TWClass_DrawLog::PagesByPictures() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    return IsMaster && scale && !scale->UserBreak() && !scale->AutoBreak();
}

// Returns indexes into FLayerPics, not pictures, and leaves out those marked svoldt_nodraw.
// Without pictures or flex pages the list is empty. In the depth mode the list holds candidates
// only: the callers still ask CalculateLayerY whether a layer really shows on the page.
std::vector<int32_t> TWClass_DrawLog::VisibleLayers(int32_t page) const
{
    std::vector<int32_t> layers;
    if (!FLayerPics)
        return layers;
    int32_t first = 0;
    // With no pictures this is -1 and the loop below never runs. The range from the flex pages is
    // cut to the existing pictures: with 10 pictures, a page from 4 to 12 gives the indexes 4 to
    // 9.
    int32_t last = PictCount() - 1;
    if (PagesByPictures()) {
        const TFlexPages* pages = CALC_GetFlexPages();
        if (!pages)
            return layers;
        first = std::max(pages->BeginPic(page), 0);
        last = std::min(pages->EndPic(page), last);
    } else {
        for (const int32_t i : LayersNearPage(page))
            if (FLayerPics->At(i)->DrawType != svoldt_nodraw)
                layers.push_back(i);
        return layers;
    }
    for (int32_t i = first; i <= last; ++i)
        if (FLayerPics->At(i)->DrawType != svoldt_nodraw)
            layers.push_back(i);
    return layers;
}

// In a break mode only the layers the depth index finds near the page's depth range are returned,
// which spares the callers a test of the whole log. Without a break mode every index is returned,
// whatever the page.
std::vector<int32_t> TWClass_DrawLog::LayersNearPage(int32_t page) const
{
    std::vector<int32_t> layers;
    if (!FLayerPics)
        return layers;
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (scale && (scale->UserBreak() || scale->AutoBreak())) {
        // The index is built on first use and again as soon as it no longer fits the current
        // pictures, so this const method may change FLayerDepthIndex.
        if (!FLayerDepthIndex.ValidFor(FLayerPics.get()))
            FLayerDepthIndex.Build(*FLayerPics);
        return FLayerDepthIndex.Near(GetPageBeg(page), GetPageEnd(page));
    }
    const int32_t count = PictCount();
    // The count is held at zero or above before the cast, because a negative number turned into
    // size_t would ask for a huge reservation.
    layers.reserve(size_t(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i)
        layers.push_back(i);
    return layers;
}

// The tests run from the most basic cause to the most general one: no object at all, then an
// object without pictures, then any other failure. DrawToDevice asks for the colour only when
// CalcOK is false, so the last case needs no further test.
uint32_t TWClass_DrawLog::ErrorFrameColor() const
{
    if (!DATA_GetObject())
        return DrawLogW::FrameNoObject;
    const TWClass_Log* parameters = LogParams();
    const TWClass_LogDataSource* source = parameters ? parameters->LogDataSource() : nullptr;
    // A query that reported an error also leaves no pictures. It is told apart here so that it
    // shows the red failure frame and not the one for an empty log.
    const bool queryFailed =
        source && source->SignSourceType() == TSignSourceType::dlogsst_query && FClassError != wlqce_OK;
    if (!HasPict() && !queryFailed)
        return ElementInSectionObjectLayer() ? DrawLogW::FrameNone : DrawLogW::FrameNoPictures;
    return DrawLogW::FrameFailed;
}

void TWClass_DrawLog::GetSignSymbolTables(QString& signTable, QString& symbolTable) const
{
    LogSignSymbolTables(FSignTRC, signTable, symbolTable);
}

// Takes one of three paths once the calculation has succeeded: an image log draws itself and
// nothing else, a table type draws only its texts, and a layer column draws the column first and
// the texts after it. Without a valid calculation at most the error frame is drawn, and only if
// the draw options ask for it.
void TWClass_DrawLog::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                   const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!drawDC)
        return;
    if (CalcOK) {
        DrawingOnScreen = drawOpt.OutDest == WLDT_Screen;
        const int32_t page = GetGraphActPage();
        // An element that is not on the current page draws nothing at all, not even an error
        // frame, since this branch is left for good.
        if (!DRAW_IsOnPage(page))
            return;
        // An export receives the element as a block of its own.
        auto* block = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, QString()))
                                  : nullptr;
        if (IsImageLog()) {
            DrawImageLog(*drawDC, world, page);
            return;
        }
        if (!IsTableType())
            DrawLayerColumn(*drawDC, block, world, page, drawOpt.OutDest);
        DrawLayerTexts(*drawDC, block, world, page);
        return;
    }
    if (!DrawOptionsNoData(drawOpt))
        return;
    const uint32_t color = ErrorFrameColor();
    // FrameNone is a marker and not a colour, so it must be caught before it reaches
    // DrawErrorFaks.
    if (color != DrawLogW::FrameNone)
        DrawErrorFaks(*drawDC, world, color);
}

// Paints in layers from back to front: main layer fills and consistency marks, sub-layer patterns,
// components, filters, and last the borders and lines. The order carries meaning, as each later
// fill can cover what was drawn before it. All steps share the same page depths and the same
// visible list.
void TWClass_DrawLog::DrawLayerColumn(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, int32_t page, TWL_DestType outDest)
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    const DrawLogW::TDrawParts parts = DrawLogW::DrawPartsOf(LogParams());
    const TSGN_SgnReg* registry = SignRegistry();
    // The sign registry is not part of this test. Without it the fills and marks are skipped one
    // by one below, while the centre and bottom lines are still drawn.
    if (!scale || !basic || !FLayerPics || !parts.Layers || !parts.Main)
        return;
    QString signTable;
    QString symbolTable;
    GetSignSymbolTables(signTable, symbolTable);
    const bool bmpFill = outDest == WLDT_Screen;
    const double outScale = GetOutScaleFromFrame();
    const double pageBeg = GetPageBeg(page);
    const double pageEnd = GetPageEnd(page);
    const int32_t left = basic->BeginPX();
    // InnerRight is an offset from XPos and not from the column's left edge; SetNewBSWide computes
    // it as BasePX plus the column width.
    const int32_t right = basic->XPos() + InnerRight;
    const uint8_t layer = basic->Layer();
    const TWClass_Line* sides = parts.Borders ? parts.Borders->Sides() : nullptr;
    const TWClass_Line* boundaries = parts.Borders ? parts.Borders->Boundaries() : nullptr;
    const bool drawMain = parts.Layers->DrawLayers() && parts.Main->DrawMainLayers();
    // The line type belongs to the condition because DrawKons below gets it by dereferencing the
    // pointer.
    const bool plasticity =
        parts.Plasticity && parts.Plasticity->DrawPlasticity() && parts.Plasticity->LineType();
    // Exported, the column and its consistency marks are sub-groups based at the column's top left.
    TWClass_GrfExpGroup* plasticityGroup = nullptr;
    if (parentClass) {
        TWClass_GrfExpGroup* column = parentClass->AddGroup();
        column->SetBaseInfo(left, ExtR.Top, right, ExtR.Bottom, layer, QStringLiteral("BoreholeLog"));
        if (plasticity) {
            plasticityGroup = parentClass->AddGroup();
            plasticityGroup->SetBaseInfo(left, ExtR.Top, right, ExtR.Bottom, layer, QStringLiteral("Plasticity"));
        }
        // From here on parentClass means the column group, so the patterns, components, filters
        // and borders all land inside it. The consistency group was added to the outer block
        // before this switch and stays a sibling of the column.
        parentClass = column;
    }

    // Fill pass.
    const std::vector<int32_t> visible = VisibleLayers(page);
    int32_t number = 0;
    for (const int32_t i : visible) {
        const TSVO_LayerPic& picture = *FLayerPics->At(i);
        int32_t t = 0;
        int32_t b = 0;
        // A false result means that no part of the layer shows on this page; t and b must not be
        // used then.
        if (!CalculateLayerY(pageBeg, pageEnd, picture.HG, picture.LG, outScale, t, b, false))
            continue;
        ++number;
        if (drawMain && registry)
            registry->DINFillRect(&dc, parentClass, world, layer, QStringLiteral("MAINLAYER"), bmpFill,
                                  TWRect{left, t, right, b}, signTable, picture.FillSign,
                                  parts.Main->SignPenWidth(), sides, boundaries, parts.Main->DrawColors(),
                                  parts.Main->Transparent(), CanUseAutoScaleSign(outDest), FSignMergeTRC,
                                  FLayerPics->BreakProz);
        // The bottom is passed before the top here, unlike in the rectangle of the fill above. The
        // marks lie outside the column: with a right edge at 500 they start at 520.
        if (plasticity && registry)
            registry->DrawKons(&dc, plasticityGroup, *parts.Plasticity->LineType(), signTable, symbolTable,
                               picture.Konsistenz, DrawLogW::KonsDistance, DrawLogW::KonsWidth, b, t, right + DrawLogW::KonsOffset, bmpFill,
                               QStringLiteral("PLASTICITY"), layer, world);
    }

    // Set to true by DrawSubLayerPatterns or DrawComponents as soon as one of them paints a fill,
    // and never set back. It decides whether the border pass has to draw the layer borders once
    // more.
    bool overdrawn = false;
    if (TWClass_BorlexObject* object = LoadedObject(); object && parts.Sub) {
        // Must come before DrawSubLayerPatterns, which chooses its parameters by ConfigType and
        // would otherwise work with the type left from an earlier object.
        parts.Sub->SetConfigTypeByDesc(object->ObjectDescriptor());
        DrawSubLayerPatterns(dc, parentClass, world, visible, pageBeg, pageEnd, bmpFill, overdrawn);
        DrawComponents(dc, parentClass, world, pageBeg, pageEnd, bmpFill, overdrawn);
    }
    // Drawn after the sub-layers so that the filter lies over them. It needs no loaded object and
    // does not touch the overdrawn flag, as it stays clear of the column's edges.
    DrawFilters(dc, parentClass, world, pageBeg, pageEnd, bmpFill);

    // Border pass.
    const bool drawLines = parts.Lines && parts.Lines->DrawLines();
    // The fill pass already drew the main layer borders, but the sub-layer fills reach to the
    // column edges and can cover them. They are repeated only if something was painted over, the
    // main layers are shown at all and their sign type is not dlogst_firstmainprozent.
    const bool redrawBorders = overdrawn && drawMain && parts.Main->LayerSign() &&
                               parts.Main->LayerSign()->SignType() != dlogst_firstmainprozent;
    const int32_t centre = left + (right - left) / 2;
    for (const int32_t i : visible) {
        const TSVO_LayerPic& picture = *FLayerPics->At(i);
        double shownTop = 0;
        double shownBottom = 0;
        TWRect rect;
        // This overload also returns the depths actually shown, which the bottom line test needs.
        // A last layer from 8 to 12 on a page that ends at 10 is shown down to 10, which differs
        // from its LG of 12, so no bottom line closes it there.
        if (!CalculateLayerY(pageBeg, pageEnd, picture.HG, picture.LG, outScale, shownTop, shownBottom, rect))
            continue;
        if (redrawBorders) {
            if (DrawLogW::Visible(sides)) {
                sides->DrawWorld(&dc, parentClass, world, layer, left, rect.Top, left, rect.Bottom);
                sides->DrawWorld(&dc, parentClass, world, layer, right, rect.Top, right, rect.Bottom);
            }
            if (DrawLogW::Visible(boundaries)) {
                // Each layer draws both its top and its bottom, so a boundary shared by two
                // neighbours is drawn twice at the same place.
                boundaries->DrawWorld(&dc, parentClass, world, layer, left, rect.Top, right, rect.Top);
                boundaries->DrawWorld(&dc, parentClass, world, layer, left, rect.Bottom, right, rect.Bottom);
            }
        }
        if (drawLines && parts.Lines->CenterLine())
            parts.Lines->CenterLine()->DrawWorld(&dc, parentClass, world, layer, centre, rect.Top, centre,
                                                 rect.Bottom);
        // The bottom line closes the log only where it really ends: not on a page that cuts the last
        // layer, and not where the layer table reaches deeper than the pictures.
        if (i == PictCount() - 1 && drawLines && parts.Lines->BottomLine() && shownBottom == picture.LG &&
            !TableDepthDiffers())
            parts.Lines->BottomLine()->DrawWorld(&dc, parentClass, world, layer, left, rect.Bottom, right,
                                                 rect.Bottom);
    }
}

// Replaces the plain fill of a layer with its components. First the minimum block height and three
// separator lines are taken from the KUBRAN or the W1 parameters, then each visible layer is split
// into upright strips or stacked bands by its DrawType. Any other configuration type draws
// nothing, and overdrawn is then left as it came in.
void TWClass_DrawLog::DrawSubLayerPatterns(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass,
                                           const TWO_System& world,
                                           const std::vector<int32_t>& visible, double pageBeg, double pageEnd,
                                           bool bmpFill, bool& overdrawn)
{
    const DrawLogW::TDrawParts parts = DrawLogW::DrawPartsOf(LogParams());
    const TWClass_GraphicBasic* basic = Basic();
    const TSGN_SgnReg* registry = SignRegistry();
    if (!parts.Sub || !basic || !registry || !FLayerPics)
        return;
    int32_t minBlockHeight = 0;
    const TWClass_Line* interLine = nullptr;
    const TWClass_Line* sequenceLine = nullptr;
    const TWClass_Line* mixedLine = nullptr;
    if (parts.Sub->ConfigType() == TSubLayerConfigType::slcft_kubran) {
        const TWClass_SubLayersKUBRAN* kubran = parts.Sub->SubLayersKUBRAN();
        if (!parts.Sub->DrawSubLayers() || !kubran || !kubran->SubLayersKUBRANParams() ||
            !kubran->SubLayersKUBRANLines())
            return;
        minBlockHeight = kubran->SubLayersKUBRANParams()->MinBlockHeight();
        interLine = kubran->SubLayersKUBRANLines()->Wechselfolge();
        sequenceLine = kubran->SubLayersKUBRANLines()->Abfolge();
        mixedLine = kubran->SubLayersKUBRANLines()->Mischgestein();
    } else if (parts.Sub->ConfigType() == TSubLayerConfigType::slcft_w1) {
        const TWClass_SubLayersW1* w1 = parts.Sub->SubLayersW1();
        const TWClass_SubLayersW1Interbedding* inter = w1 ? w1->SubLayersW1Interbedding() : nullptr;
        if (!inter || !inter->SubLayersW1InterbeddingParams() || !inter->SubLayersW1InterbeddingLines())
            return;
        minBlockHeight = inter->SubLayersW1InterbeddingParams()->MinBlockHeight();
        interLine = inter->SubLayersW1InterbeddingLines()->Wechselfolge();
        // W1 has a single separator line, which serves all three patterns; KUBRAN has one line for
        // each.
        sequenceLine = interLine;
        mixedLine = interLine;
    } else {
        return;
    }
    const double outScale = GetOutScaleFromFrame();
    const int32_t left = basic->BeginPX();
    const int32_t right = basic->XPos() + InnerRight;
    const uint8_t layer = basic->Layer();
    const TWClass_Line* sides = parts.Borders ? parts.Borders->Sides() : nullptr;
    const TWClass_Line* boundaries = parts.Borders ? parts.Borders->Boundaries() : nullptr;
    const bool transparent = parts.Main && parts.Main->Transparent();
    // Without main layer parameters the patterns fall back to coloured, opaque signs with pen
    // width 0, so a missing Main does not suppress them.
    const bool colours = !parts.Main || parts.Main->DrawColors();
    const int32_t penWidth = parts.Main ? parts.Main->SignPenWidth() : 0;
    QString signTable;
    QString symbolTable;
    GetSignSymbolTables(signTable, symbolTable);
    // Turns a band's depth into a page position. The depth is first held within the page, so on a
    // page from 0 to 10 a band edge at 12 lands on the edge for 10. The minimum and maximum are
    // needed because std::clamp is undefined when its lower limit exceeds the upper one, as it
    // would if the page depths ran the other way.
    const auto yOf = [&](double depth) {
        int32_t y = 0;
        CalculateLayerY(pageBeg, pageEnd, std::clamp(depth, std::min(pageBeg, pageEnd), std::max(pageBeg, pageEnd)),
                        outScale, y);
        return y;
    };
    for (const int32_t i : visible) {
        const TSVO_LayerPic& picture = *FLayerPics->At(i);
        // Layers drawn as a main layer only, or without components, keep the fill from the first
        // pass.
        if (picture.DrawType == svoldt_mainlayer || !picture.SubPics() || picture.SubPics()->Count() == 0)
            continue;
        int32_t t = 0;
        int32_t b = 0;
        if (!CalculateLayerY(pageBeg, pageEnd, picture.HG, picture.LG, outScale, t, b, false))
            continue;
        // components and shares are filled in the same order and stay parallel, because the
        // Component number of each strip or band is an index into both. Sorting or filtering one
        // of them alone would pair a sign with the share of another component.
        TSVO_ComponentPicsOrder order;
        order.AddPicsPointer(*picture.SubPics());
        std::vector<const TSVO_ComponentPic*> components(order.begin(), order.end());
        std::vector<int32_t> shares;
        for (const TSVO_ComponentPic* component : components)
            shares.push_back(component->Anteil);
        // Mixed rock is divided across the width: each strip runs over the layer's full height
        // from t to b. The sides are passed as null so that no border appears between strips; the
        // separator is drawn on its own where LineAtLeft asks for it.
        if (picture.DrawType == svoldt_merge) {
            for (const TLogSubLayerStrip& strip : TLogSubLayerBands::MixedStrips(left, right, shares)) {
                const TSVO_ComponentPic& component = *components[size_t(strip.Component)];
                registry->DINFillRect(&dc, parentClass, world, layer, QStringLiteral("SUBLAYER"), bmpFill,
                                      TWRect{strip.Left, t, strip.Right, b}, signTable, component.FillSign,
                                      penWidth, nullptr, boundaries, colours, transparent, false, FSignMergeTRC,
                                      FLayerPics->BreakProz);
                if (strip.LineAtLeft && mixedLine)
                    mixedLine->DrawWorld(&dc, parentClass, world, layer, strip.Left, t, strip.Left, b);
                overdrawn = true;
            }
            continue;
        }
        // Whatever is neither merged nor interbedded is treated as a sequence. Both are worked out
        // as bands in depths over the whole layer, not over the visible part, so the division
        // stays the same when a page break cuts the layer. Only the interbedding uses the scale
        // and the minimum block height.
        const bool interbedded = picture.DrawType == svoldt_interbedding;
        const std::vector<TLogSubLayerBand> bands =
            interbedded ? TLogSubLayerBands::Interbedding(picture.HG, picture.LG, outScale, minBlockHeight, shares)
                        : TLogSubLayerBands::Sequence(picture.HG, picture.LG, shares);
        const TWClass_Line* line = interbedded ? interLine : sequenceLine;
        for (const TLogSubLayerBandRect& band : TLogSubLayerBands::ToPage(bands, t, b, yOf)) {
            // Bands beyond the page edge collapse, since yOf moves both their ends to the same
            // position. On a page from 0 to 10 a band from 10 to 12 has no height left and is
            // skipped together with its separator line.
            if (band.Bottom <= band.Top)
                continue;
            const TSVO_ComponentPic& component = *components[size_t(band.Component)];
            // The opposite of the strips: the bands span the whole width, so they carry the side
            // borders, while the boundaries are null and the line between two bands is drawn
            // separately below.
            registry->DINFillRect(&dc, parentClass, world, layer, QStringLiteral("SUBLAYER"), bmpFill,
                                  TWRect{left, band.Top, right, band.Bottom}, signTable, component.FillSign,
                                  penWidth, sides, nullptr, colours, transparent, false, FSignMergeTRC,
                                  FLayerPics->BreakProz);
            if (band.LineAtTop && line)
                line->DrawWorld(&dc, parentClass, world, layer, left, band.Top, right, band.Top);
            overdrawn = true;
        }
    }
}

// Two independent parts, both under the DrawSubLayers switch: components of type svocdt_layer are
// filled as areas, those of type svocdt_symbol get a symbol. Only the areas set overdrawn, because
// only they can cover the column's borders.
void TWClass_DrawLog::DrawComponents(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, double pageBeg,
                                     double pageEnd, bool bmpFill, bool& overdrawn)
{
    const DrawLogW::TDrawParts parts = DrawLogW::DrawPartsOf(LogParams());
    const TWClass_GraphicBasic* basic = Basic();
    const TSGN_SgnReg* registry = SignRegistry();
    if (!FComponentPics || !parts.Sub || !parts.Sub->DrawSubLayers() || !basic || !registry)
        return;
    QString signTable;
    QString symbolTable;
    GetSignSymbolTables(signTable, symbolTable);
    const double outScale = GetOutScaleFromFrame();
    const int32_t left = basic->BeginPX();
    const int32_t right = basic->XPos() + InnerRight;
    const TWClass_LayerBorders* areaBorders = parts.Sub->AreaLayerBorders();
    if (parts.Sub->DrawAreaComponents() && areaBorders) {
        // Moves both edges alike, so the area keeps the column's width and is only shifted
        // sideways.
        const int32_t offset = parts.Sub->AreaXOffset();
        for (const TSVO_ComponentPic* component : *FComponentPics) {
            if (component->DrawType != svocdt_layer)
                continue;
            int32_t t = 0;
            int32_t b = 0;
            if (!CalculateLayerY(pageBeg, pageEnd, component->HG, component->LG, outScale, t, b, false))
                continue;
            // Transparency comes from the component itself here, while colours and pen width still
            // follow the main layers.
            registry->DINFillRect(&dc, parentClass, world, basic->Layer(), QStringLiteral("SUBLAYER"), bmpFill,
                                  TWRect{left + offset, t, right + offset, b}, signTable, component->FillSign,
                                  parts.Main ? parts.Main->SignPenWidth() : 0, areaBorders->Sides(),
                                  areaBorders->Boundaries(), !parts.Main || parts.Main->DrawColors(),
                                  component->Transparent, false, FSignMergeTRC,
                                  FLayerPics ? FLayerPics->BreakProz : 0);
            overdrawn = true;
        }
    }
    // The outline is copied into the symbol element below, so without it no symbols can be drawn.
    // The areas above are finished by then and are not affected.
    const TWClass_SignOutLine* outline = parts.Sub->SymbolSignOutLine();
    if (!parts.Sub->DrawSymbolComponents() || !outline)
        return;
    // One symbol element for all components, each with its number at its middle depth.
    auto symbol = CreateRoot<TWClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(symbolTable);
    symbol->SignOutLine()->AssignClass(outline);
    const int32_t x = left + (right - left) / 2 + parts.Sub->SymbolXOffset();
    const int32_t xWide = parts.Sub->SymbolXWide();
    const int32_t yWide = parts.Sub->SymbolYWide();
    for (const TSVO_ComponentPic* component : *FComponentPics) {
        // The start of the page is excluded and its end included, so a component on a page break
        // is drawn once. If one page runs from 0 to 10 and the next from 10 to 20, a component at
        // 10 belongs to the first. Written as a negated comparison, the test also drops a middle
        // depth that is not a number.
        if (component->DrawType != svocdt_symbol || !(component->Mitte > pageBeg) || component->Mitte > pageEnd)
            continue;
        int32_t y = 0;
        if (!CalculateLayerY(pageBeg, pageEnd, component->Mitte, outScale, y))
            continue;
        // Held within 16 bits before the cast, which would otherwise wrap around: 70000 becomes
        // 65535 and not 4464, and a negative number becomes 0.
        symbol->SymbolDefs()->SetIndex(static_cast<uint16_t>(std::clamp(component->SymbolNr, 0, 65535)));
        // In an export the device is null, so the symbol goes into the group alone. Subtracting
        // half the width and height puts its middle on the component's depth.
        symbol->DrawSymbolToWorld(parentClass ? nullptr : &dc, parentClass, world, basic->Layer(), x - xWide / 2,
                                  y - yWide / 2, xWide, yWide);
    }
}

// Draws each filter section of the well as a narrow filled rectangle over the column, at the
// depths from its HG to its LG. Sections outside the page are passed over.
void TWClass_DrawLog::DrawFilters(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass,
                                  const TWO_System& world, double pageBeg, double pageEnd,
                                  bool bmpFill)
{
    const DrawLogW::TDrawParts parts = DrawLogW::DrawPartsOf(LogParams());
    const TWClass_GraphicBasic* basic = Basic();
    const TSGN_SgnReg* registry = SignRegistry();
    if (!FWellPics || !parts.Filters || !parts.Filters->DrawFilters() || !basic || !registry)
        return;
    QString signTable;
    QString symbolTable;
    GetSignSymbolTables(signTable, symbolTable);
    const double outScale = GetOutScaleFromFrame();
    const int32_t left = basic->BeginPX();
    const int32_t right = basic->XPos() + InnerRight;
    const int32_t width = right - left;
    // The filter takes the middle fifth of the column.
    const int32_t margin = (width - width / 5) / 2;
    // One line object serves all filters, for their sides and their boundaries alike. Its style
    // must therefore be set anew for each filter before the fill is drawn.
    auto line = CreateRoot<TWClass_Line>();
    int32_t number = 0;
    for (const TSVO_WellPic* filter : *FWellPics) {
        int32_t t = 0;
        int32_t b = 0;
        if (!CalculateLayerY(pageBeg, pageEnd, filter->HG, filter->LG, outScale, t, b, false))
            continue;
        // Counts only the filters that show on this page, so the name passed on is not a fixed
        // identity: if the first filter lies on another page, the second one is FILTER1 here.
        ++number;
        TLayerSign sign;
        sign.CreateFromDrawSign(filter->FillSign);
        line->SetStyle(static_cast<uint8_t>(std::clamp(filter->LineType, 0, 255)));
        registry->DINFillRect(&dc, parentClass, world, basic->Layer(), QStringLiteral("FILTER") + QString::number(number),
                              bmpFill, TWRect{left + margin, t, right - margin, b}, signTable, sign,
                              parts.Main ? parts.Main->SignPenWidth() : 0, line.get(), line.get(),
                              !parts.Main || parts.Main->DrawColors(), false, false, dlogst_merge, 0);
    }
}

// Shows the borehole pictures of the page's depth range instead of a drawn column. The picture
// comes first, then the outline, and the error frame last. A problem is kept both in
// ImageLogProblem and in the graphic's ActProblem.
void TWClass_DrawLog::DrawImageLog(TWO_DeviceContext& dc, const TWO_System& world, int32_t page)
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    if (!scale || !basic || !FGraphicADCs)
        return;
    const double pageBeg = GetPageBeg(page);
    const double pageEnd = GetPageEnd(page);
    const double outScale = GetOutScaleFromFrame();
    int32_t top = 0;
    int32_t bottom = 0;
    CalculateLayerY(pageBeg, pageEnd, pageBeg, outScale, top);
    CalculateLayerY(pageBeg, pageEnd, pageEnd, outScale, bottom);
    // The frame takes the element's full width, not only the inner column, and its height runs
    // between the positions of the page's first and last depth.
    const TWRect frame{basic->XPos(), top, basic->XPos() + basic->XWide(), bottom};
    // Null when the parameters are missing or the object is of another class; then neither
    // pictures nor an outline are drawn.
    auto* documents =
        LogParams() ? dynamic_cast<TWClass_LogBoreholeDocuments*>(LogParams()->LogBoreholeDocuments()) : nullptr;
    // The page image of [pageBeg, pageEnd] (composed once per page) and its header band, drawn into
    // the frame; a page that cannot be composed names why and shows the red frame.
    ImageLogProblem.clear();
    if (documents && FArchivePictures) {
        const TLogArchivePage placed =
            FArchivePictures->DrawPage(dc, world, *documents, page, pageBeg, pageEnd, frame);
        ImageLogProblem = placed.Problems.join(u'\n');
        if (!ImageLogProblem.isEmpty())
            FGraphicADCs->ActProblem = ImageLogProblem;
    }
    if (const TWClass_SignOutLine* outline = documents ? documents->SignOutLine() : nullptr) {
        // Its line only: the frame never covers the pictures inside it.
        outline->SelectPenAndBrush(dc, world);
        // Must follow SelectPenAndBrush, which brings the outline's own brush, and come before the
        // rectangle; in any other order the frame would be filled.
        dc.SetBrush(TWClass_BrushStylePalette::CreateHollowBrush());
        world.Rectangle(dc, frame);
        outline->ReleasePenAndBrush(dc);
    }
    // Over the frame line, so that it shows.
    if (!ImageLogProblem.isEmpty())
        DrawErrorFaks(dc, world, DrawLogW::FrameFailed);
}

// The base class draws the rubber band of the whole element in every mode. The rectangle of the
// column is added only for a layer column, only for corner 0 and not while erasing.
void TWClass_DrawLog::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                               int32_t actCorner, int32_t byX, int32_t byY)
{
    TWClass_GraphicElementar::DrawFaks(faksDC, faxMode, world, actCorner, byX, byY);
    const TWClass_GraphicBasic* basic = Basic();
    if (faxMode == fm_erase || IsTableType() || IsImageLog() || actCorner != 0 || !basic)
        return;
    // The column over the full height, kept inside the extent.
    const int32_t columnLeft = std::min(ExtR.Right - 50, basic->BeginPX()) + byX;
    // With an extent ending at 500 and a column from 490 that is 40 wide, the left edge is held at
    // 450 and the right one at 480, so a visible strip remains.
    const int32_t columnRight = std::min(ExtR.Right - 20, basic->BeginPX() + TRCBSWide) + byX;
    world.Rectangle(faksDC, TWRect{columnLeft, ExtR.Top + byY, columnRight, ExtR.Bottom + byY});
}

// Collects the positions the user can see, the layer boundaries and the centre line, and leaves
// the choice among them to TLogColumnSnap. What is switched off in the drawing is no snap target
// either; if nothing is left, the result is false and sPoint stays untouched.
bool TWClass_DrawLog::SnapPoint(TWClass_GraphicPage* /*thePage*/, const QPoint& mousePnt, QPoint& sPoint) const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    const DrawLogW::TDrawParts parts = DrawLogW::DrawPartsOf(LogParams());
    if (!scale || !CalcOK || !FLayerPics || !basic)
        return false;
    TLogColumnSnap snap;
    if (IsTableType()) {
        snap.Boundaries = parts.Table && parts.Table->TableType() == TLogTableType::dlogtt_table;
        snap.Left = basic->XPos();
        snap.Right = basic->XPos() + basic->XWide();
    } else {
        snap.Boundaries =
            parts.Layers && parts.Main && parts.Layers->DrawLayers() && parts.Main->DrawMainLayers();
        snap.CentreLine = parts.Lines && parts.Lines->DrawLines();
        snap.Left = basic->BeginPX();
        snap.Right = basic->BeginPX() + TRCBSWide;
    }
    if (!snap.Boundaries && !snap.CentreLine)
        return false;
    const int32_t page = GetGraphActPage();
    const double outScale = GetOutScaleFromFrame();
    // From the second page on all positions are moved down by BasePY. Both branches below must add
    // it.
    const int32_t shift = page > 1 ? basic->BasePY() : 0;
    const std::vector<int32_t> visible = VisibleLayers(page);
    if (PagesByPictures()) {
        if (visible.empty())
            return false;
        const double first = FLayerPics->At(visible.front())->HG;
        // Positions count from the top of the first visible picture, which lies at YPos. With YPos
        // 100, an outScale of 0.01 and layers from 0 to 2 and 2 to 5, the snap positions are 100,
        // 300 and 600.
        const auto yOf = [&](double depth) {
            return basic->YPos() + static_cast<int32_t>(std::nearbyint((depth - first) / outScale)) + shift;
        };
        for (const int32_t i : visible)
            snap.Ys.push_back(yOf(FLayerPics->At(i)->HG));
        // Only the last layer adds its foot; for the others the top of the following layer stands
        // for it.
        snap.Ys.push_back(yOf(FLayerPics->At(visible.back())->LG));
    } else {
        const double pageBeg = GetPageBeg(page);
        const double pageEnd = GetPageEnd(page);
        for (const int32_t i : visible) {
            int32_t t = 0;
            int32_t b = 0;
            // The cast is needed because CalculateLayerY is not const while snapping is.
            // Neighbouring layers enter their common boundary twice.
            if (!const_cast<TWClass_DrawLog*>(this)->CalculateLayerY(pageBeg, pageEnd, FLayerPics->At(i)->HG,
                                                                     FLayerPics->At(i)->LG, outScale, t, b, false))
                continue;
            snap.Ys.push_back(t + shift);
            snap.Ys.push_back(b + shift);
        }
    }
    return snap.Snap(mousePnt, DrawLogW::DefaultSnapDistance, sPoint);
}
