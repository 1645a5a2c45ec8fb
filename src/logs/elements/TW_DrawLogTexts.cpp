// The texts beside the layer column: the layer texts, the depth texts and their leader lines, the
// table presentation with its rows and frames, and the placing of the texts of a paged log.
#include "logs/elements/TW_DrawLog.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TWFontLineOutput.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogTextPlacer.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextOptions.h"

#include <algorithm>
#include <cmath>

namespace TWDrawLogTextsDetail {

// Lays out and draws the texts of one page. Coordinates are world units of the page.
class TLogTextPainter
{
public:
    // Stores references and the page number. Prepare must return true before Run is called,
    // because Run uses the font, options and scale without testing them again.
    TLogTextPainter(TWClass_DrawLog& element, TWO_DeviceContext& dc, TWClass_GrfExpGroup* parent,
                    const TWO_System& world, int32_t page)
        : E(element), DC(dc), Parent(parent), World(world), Page(page)
    {
    }

    bool Prepare();
    void Run();

private:
    // A depth text waiting to be drawn. The layers queue these while they are laid out, and
    // DrawDepthTexts writes them all in one go.
    struct TDepthText
    {
        double Depth = 0;
        int32_t Y = 0;
        // The text stands with its bottom at Y.
        bool BottomAtY = false;
    };

    // Top and bottom are the layer's y on the page; visibleTop and visibleBottom are the depths
    // that belong to them. These are cut to the page, except when wholePage is set and the layer's
    // full depths are passed.
    void OneLayer(int32_t index, int32_t top, int32_t bottom, double visibleTop, double visibleBottom,
                  bool wholePage);
    void ClosingTexts(int32_t bottom);
    void BreakTextLayout();
    // Component texts of a layer from running y on; the y below the last.
    int32_t ComponentTexts(double visibleTop, double visibleBottom, int32_t running,
                           std::vector<TSVO_UserBreakText>* entries);

    // Drawing primitives.
    int32_t DrawDataText(const QString& text, int32_t top, int32_t height, bool unlimited);
    void DrawFrame();
    void DataTick(int32_t y1, int32_t y2);
    void DepthTick(int32_t y1, int32_t y2);
    void AddDepthText(double depth, int32_t y, bool bottomAtY) { FDepthTexts.push_back({depth, y, bottomAtY}); }
    void DrawDepthTexts();
    void TableTicks(int32_t y1, int32_t y2);
    void RowLine(int32_t y);
    void SideLines(int32_t y1, int32_t y2);
    void GridLayer(int32_t top);
    void CloseGrid();
    // The depth texts of a layer by alignment.
    void LayerDepthTexts(int32_t top, int32_t bottom, double visibleTop, double visibleBottom);

    // The element also carries the layout state. ScreenActTextBegin is the y down to which texts
    // already reach; AlignedTextBlockTop, ScreenTextBlockHigh and RealMLineTextXWide describe the
    // block measured last. The drawing methods read them, so a new measurement must not come
    // between measuring a text and drawing its frame.
    TWClass_DrawLog& E;
    TWO_DeviceContext& DC;
    // Null when nothing is exported.
    TWClass_GrfExpGroup* Parent;
    // Exported, the depth texts and the data texts (with their ticks) go into groups of their own.
    TWClass_GrfExpGroup* DepthGroup = nullptr;
    TWClass_GrfExpGroup* DataGroup = nullptr;
    const TWO_System& World;
    int32_t Page;

    TWClass_Font* Font = nullptr;
    const TWClass_LogTextOptions* Options = nullptr;
    const TWClass_LogTable* Table = nullptr;
    bool TableType = false;
    // Grid and Frames exclude each other: either rows with lines or a box around each text. Both
    // stay false outside the table presentation and when it has no table parameters.
    bool Grid = false;
    bool Frames = false;
    bool DrawData = false;
    bool DrawDepth = false;
    uint8_t Align = logta_top;
    uint8_t LayerNumber = 0;
    double PageBeg = 0;
    double PageEnd = 0;
    double OutScale = 1;
    int32_t LineHigh = 0;
    int32_t XPos = 0;
    int32_t XWide = 0;
    int32_t DataLeft = 0;
    int32_t WideForText = 0;
    int32_t DataTickX = 0;
    int32_t DepthRight = 0;
    int32_t ElementBottom = 0;
    bool Screen = false;
    double Elevation = 0;
    double ElevationOffset = 0;

    // The table grid: the previous layer's top, bottom and row line.
    bool GridStarted = false;
    int32_t PrevTop = 0;
    int32_t PrevBottom = 0;
    int32_t PrevRow = 0;
    // Tells whether PrevTop, PrevBottom and PrevRow describe a real layer. Without it an empty
    // page would get a closing row at zero.
    bool AnyDrawn = false;
    std::vector<TDepthText> FDepthTexts;
};

// Collects everything the drawing needs and returns false when a required part is missing or
// neither data nor depth texts are wanted. The export groups are created after the last failing
// test, so a refused page leaves no empty groups behind.
bool TLogTextPainter::Prepare()
{
    const TWClass_Log* parameters = E.LogParams();
    const TWClass_LogText* text = parameters ? parameters->LogText() : nullptr;
    const TWClass_GraphicBasic* basic = E.Basic();
    const TWClass_ScaleParams* scale = E.INFO_GetScaleParams();
    Font = text ? text->Schriftart() : nullptr;
    Options = text ? text->LogTextOptions() : nullptr;
    if (!Font || !Options || !basic || !scale || !E.FLayerPics || !E.DATA_GetObject())
        return false;
    DrawData = Options->DrawData();
    DrawDepth = Options->DrawDepth();
    if (!DrawData && !DrawDepth)
        return false;
    TableType = E.IsTableType();
    const TWClass_LogGraphic* graphic = parameters->LogGraphic();
    Table = graphic ? graphic->LogTable() : nullptr;
    if (TableType && Table) {
        Grid = Table->TableType() == TLogTableType::dlogtt_table;
        Frames = !Grid;
    }
    // An alignment outside the known range falls back to top, so the later switches deal with top,
    // centre and bottom alone.
    Align = E.FTextAlignTC >= logta_top && E.FTextAlignTC <= logta_bottom ? E.FTextAlignTC : uint8_t(logta_top);
    LayerNumber = basic->Layer();
    PageBeg = E.GetPageBeg(Page);
    PageEnd = E.GetPageEnd(Page);
    OutScale = E.GetOutScaleFromFrame();
    LineHigh = Font->GetLineHighWorld(&World);
    XPos = basic->XPos();
    XWide = basic->XWide();
    // Beside the layer column the text begins 70 units right of the inner edge. DataTick ends at
    // 65, which leaves a gap of 5 units between tick and text.
    DataLeft = TableType ? XPos + 20 : XPos + E.InnerRight + 70;
    WideForText = E.WideForText();
    DataTickX = XPos + E.InnerRight;
    // The depth texts end 50 units left of BeginPX, which is exactly where the ticks from
    // DepthTick stop.
    DepthRight = basic->BeginPX() - 50;
    ElementBottom = basic->YPos() + basic->YWide();
    Elevation = E.DATA_GetElevation();
    double maxElevation = 0;
    // The call fills maxElevation, so it has to come before the subtraction. With a greatest
    // elevation of 120 and an own elevation of 100 the offset is 20; when the frame does not use
    // elevations it is 0.
    ElevationOffset = E.DATA_MFrameUseElevation(maxElevation) ? maxElevation - Elevation : 0;
    Screen = E.DrawingOnScreen;
    DepthGroup = Parent;
    DataGroup = Parent;
    // Tables keep everything in Parent. Otherwise each kind of text that is drawn gets its own
    // group.
    if (Parent && !TableType) {
        const TWRect& extent = E.ExtR;
        if (DrawDepth) {
            DepthGroup = Parent->AddGroup();
            DepthGroup->SetBaseInfo(extent.Left, extent.Top, extent.Right, extent.Bottom, LayerNumber,
                                    QStringLiteral("DepthText"));
        }
        if (DrawData) {
            DataGroup = Parent->AddGroup();
            DataGroup->SetBaseInfo(extent.Left, extent.Top, extent.Right, extent.Bottom, LayerNumber,
                                   QStringLiteral("DataText"));
        }
    }
    // At the start of a page no text has been placed, so the occupied range begins at the top of
    // the element.
    E.ScreenActTextBegin = basic->YPos();
    return true;
}

// Chooses between three ways. Paged logs with unturned data texts collect all texts first and
// resolve overlaps; other paged logs and elements that are not the master take the layers one by
// one, cut to the page; an unpaged master uses the full depths of its visible layers.
void TLogTextPainter::Run()
{
    const TWClass_ScaleParams* scale = E.INFO_GetScaleParams();
    const bool paged = scale->UserBreak() || scale->AutoBreak();
    const int32_t last = E.PictCount() - 1;
    if (!E.IsMaster || paged) {
        if (paged && DrawData && Font->FontAngle() == 0 && E.LayerTexts) {
            BreakTextLayout();
            return;
        }
        for (int32_t i = 0; i <= last; ++i) {
            const TSVO_LayerPic& picture = *E.FLayerPics->At(i);
            if (picture.DrawType == svoldt_nodraw)
                continue;
            double visibleTop = 0;
            double visibleBottom = 0;
            TWRect rect;
            if (!E.CalculateLayerY(PageBeg, PageEnd, picture.HG, picture.LG, OutScale, visibleTop, visibleBottom,
                                   rect))
                continue;
            OneLayer(i, rect.Top, rect.Bottom, visibleTop, visibleBottom, false);
            // The exact comparison holds when the page does not cut the last layer. The closing
            // texts thus appear on the page where the log ends and not on the earlier pages that
            // show part of that layer.
            if (i == last && visibleBottom == picture.LG)
                ClosingTexts(rect.Bottom);
        }
    } else {
        const std::vector<int32_t> visible = E.VisibleLayers(Page);
        for (const int32_t i : visible) {
            const TSVO_LayerPic& picture = *E.FLayerPics->At(i);
            int32_t top = 0;
            int32_t bottom = 0;
            if (!E.CalculateLayerY(PageBeg, PageEnd, picture.HG, picture.LG, OutScale, top, bottom, false))
                continue;
            OneLayer(i, top, bottom, picture.HG, picture.LG, true);
            if (i == last)
                ClosingTexts(bottom);
        }
    }
    // GridLayer draws each row when the next layer arrives, so the last row is still open here.
    if (AnyDrawn && Grid)
        CloseGrid();
    DrawDepthTexts();
}

// Places one layer and draws its text, ticks, row and depths. The order matters: the placing
// yields the block that all later steps read, and the component texts come last because they start
// below that block.
void TLogTextPainter::OneLayer(int32_t index, int32_t top, int32_t bottom, double visibleTop,
                               double visibleBottom, bool wholePage)
{
    const TSVO_LayerPic& picture = *E.FLayerPics->At(index);
    // The layer's extent is handed over through the element before the text is placed.
    E.ScreenRealPictureBegin = top;
    E.ScreenActTextEnd = bottom;
    QString text;
    TWO_DeviceContext& dc = DC;
    E.CalculatePlace(dc, World, index, visibleBottom - visibleTop, text);
    const bool wanted = TLogTextPlacer::WantedOnPage(Options->TextOnLayerBottomOnly(), Align, picture.HG,
                                                     picture.LG, PageBeg, PageEnd, wholePage);
    // A text that would start below the element is not drawn on the screen.
    if (Screen && ElementBottom < E.ScreenActTextBegin)
        return;
    AnyDrawn = true;
    // An empty or unwanted text draws no frame and no writing, but the layer still takes part in
    // the grid.
    const bool dataText = DrawData && wanted && !text.isEmpty();
    // The frame goes first; drawn afterwards, a filled box would lie over the text.
    if (Frames && dataText)
        DrawFrame();
    if (dataText) {
        // Unturned text uses the measured block. Turned text gets the full height of the layer,
        // because it is centred in the box it is given.
        if (Font->FontAngle() == 0)
            DrawDataText(text, E.AlignedTextBlockTop, E.ScreenTextBlockHigh, false);
        else
            DrawDataText(text, top, bottom - top, false);
    }
    // A snapshot of the placed block. It is taken before the component texts move
    // ScreenActTextBegin further down.
    TLogTextCursor cursor;
    cursor.LayerTop = top;
    cursor.LayerBottom = bottom;
    cursor.Used = E.ScreenActTextBegin;
    cursor.BlockHigh = E.ScreenTextBlockHigh;
    cursor.BlockTop = E.AlignedTextBlockTop;
    if (!TableType && DrawData && wanted)
        for (const TLogTextTick& tick : TLogTextPlacer::DataTicks(cursor, Align, visibleTop == PageBeg))
            DataTick(tick.Y1, tick.Y2);
    // Must run before the Prev fields are overwritten, since it closes the previous row from them.
    if (Grid)
        GridLayer(top);
    PrevTop = top;
    PrevBottom = bottom;
    // When the text reaches below its layer, the row line moves down to the end of the text block.
    // With a layer bottom of 500 and text down to 560 the line stands at 560, and the table ticks
    // bend from 500 to it.
    PrevRow = bottom < E.ScreenActTextBegin ? cursor.BlockBottom() : bottom;
    if (!TableType && DrawDepth && wanted)
        LayerDepthTexts(top, bottom, visibleTop, visibleBottom);
    if (Options->DepthRelatedComponents() && wanted && E.FSubLayerTexts) {
        const int32_t running = ComponentTexts(visibleTop, visibleBottom, cursor.BlockBottom(), nullptr);
        // Taking the maximum keeps the occupied range from shrinking when a layer has no component
        // texts or short ones.
        E.ScreenActTextBegin = std::max(E.ScreenActTextBegin, running);
    }
}

// Writes the depth that suits the alignment: the top depth for top-aligned logs, the bottom depth
// for the others. Each tick leads from the true y of the depth to the y of its text.
void TLogTextPainter::LayerDepthTexts(int32_t top, int32_t bottom, double visibleTop, double visibleBottom)
{
    const int32_t blockTop = E.AlignedTextBlockTop;
    const int32_t blockBottom = blockTop + E.ScreenTextBlockHigh;
    switch (Align) {
    case logta_centre:
        // Centred layers write their bottom depths, so the depth at the start of the page would be
        // missing. For layers 0 to 2 and 2 to 5 on a page from 0, the first layer writes 0 and 2,
        // the second writes 5.
        if (visibleTop == PageBeg) {
            AddDepthText(visibleTop, top, false);
            DepthTick(top, top);
        }
        // If the texts reach below the layer, the depth moves to the end of the block and the tick
        // bends; otherwise it stays at the boundary with a straight tick.
        if (bottom < E.ScreenActTextBegin) {
            AddDepthText(visibleBottom, blockBottom, false);
            DepthTick(bottom, blockBottom);
        } else {
            AddDepthText(visibleBottom, bottom, false);
            DepthTick(bottom, bottom);
        }
        break;
    case logta_bottom:
        AddDepthText(visibleBottom, blockBottom, true);
        DepthTick(bottom, blockBottom);
        break;
    default:
        // Top alignment leaves the bottom of the log unwritten. ClosingTexts or BreakTextLayout
        // adds it.
        AddDepthText(visibleTop, blockTop, false);
        DepthTick(top, blockTop);
        break;
    }
}

// Called after the last layer, when ScreenActTextBegin already lies below all of its texts,
// component texts included.
void TLogTextPainter::ClosingTexts(int32_t bottom)
{
    const int32_t y = E.ScreenActTextBegin;
    if (DrawData && E.FNullBased) {
        // Null-based logs have one text more than layers; its index is the layer count, one past
        // the last layer.
        const QString closing = E.GetLayerText(E.PictCount());
        if (!closing.isEmpty()) {
            DrawDataText(closing, y, E.ScreenTextBlockHigh, true);
            if (!TableType)
                DataTick(bottom, y);
        }
    }
    // Bottom-aligned and centred logs write every bottom depth with their layers already.
    if (!TableType && DrawDepth && Align == logta_top) {
        AddDepthText(E.GetMaxTiefe(), y, false);
        DepthTick(bottom, y);
    }
}

// Handles the component texts between two depths, either drawing them at once or, when entries is
// given, measuring and recording them for the later layout. FSubLayerTexts must be set; both
// callers test it. Texts never start above running, so they cannot overlap each other.
int32_t TLogTextPainter::ComponentTexts(double visibleTop, double visibleBottom, int32_t running,
                                        std::vector<TSVO_UserBreakText>* entries)
{
    const double logBottom = E.GetMaxTiefe();
    for (const TSVO_SubLayerText* component : *E.FSubLayerTexts) {
        if (component->TheText.isEmpty())
            continue;
        const double depth = component->BeiTiefe;
        // The range includes its top but not its bottom, so a component on a boundary belongs to
        // the lower layer. With layers 0 to 2 and 2 to 5, a component at 2 goes to the second; one
        // at 5 is accepted only because the log ends there.
        const bool inside = (depth >= visibleTop && depth < visibleBottom) ||
                            (depth == visibleBottom && visibleBottom == logBottom);
        if (!inside)
            continue;
        int32_t y = 0;
        if (!E.CalculateLayerY(PageBeg, PageEnd, depth, OutScale, y))
            continue;
        // Centres the first line on the depth unless earlier text is in the way. For y 300 and a
        // line height of 40 the text starts at 280, or at 310 when the text above ends there.
        y = std::max(y - LineHigh / 2, running);
        if (entries) {
            E.MeasureAndAlign(DC, World, component->TheText);
            TSVO_UserBreakText entry;
            entry.TheText = component->TheText;
            // Marks the entry as belonging to the layer before it: when written it gets no tick,
            // row or depth of its own.
            entry.IsMain = false;
            entry.MainTop = y;
            // Reserves at least one line, so that the next text moves on even if the measured
            // height is smaller.
            entry.MainBottom = y + std::max(E.ScreenTextBlockHigh, LineHigh);
            entry.MainRight = E.RealMLineTextXWide;
            entries->push_back(entry);
            running = entry.MainBottom;
        } else {
            // The height passed is 0 because an unlimited text ignores it; the written height that
            // comes back moves the running position.
            running = y + DrawDataText(component->TheText, y, 0, true);
        }
    }
    return running;
}

// Lays out a page in two passes. The first measures every text and records it with its layer's
// extent, ResolveOverflow then settles the positions, and the second pass draws from the entries.
// Nothing may be drawn in the first pass, because its positions are not final.
void TLogTextPainter::BreakTextLayout()
{
    const int32_t count = E.PictCount();
    const int32_t total = E.FNullBased ? count + 1 : count;
    std::vector<TSVO_UserBreakText> entries;
    int32_t logBottom = 0;
    int32_t minTop = 0;
    bool anyLayer = false;
    bool lastOnPage = false;
    int32_t lastBottomY = 0;
    // Only the layers that may reach onto the page are asked; the closing entry comes last.
    std::vector<int32_t> candidates;
    // The closing entry has the index count and is added separately below, so that index is
    // filtered out here to keep it from appearing twice.
    for (const int32_t k : E.LayersNearPage(Page))
        if (k < count)
            candidates.push_back(k);
    if (total > count)
        candidates.push_back(count);
    for (const int32_t k : candidates) {
        // Without layers a null-based log would still offer the closing entry, and the lookup
        // below would ask for picture -1.
        if (count <= 0)
            break;
        const bool closing = k == count;
        // The closing entry has no picture of its own and takes its position from the last layer.
        const TSVO_LayerPic& picture = *E.FLayerPics->At(closing ? count - 1 : k);
        if (!closing && picture.DrawType == svoldt_nodraw)
            continue;
        double visibleTop = 0;
        double visibleBottom = 0;
        TWRect rect;
        if (!E.CalculateLayerY(PageBeg, PageEnd, picture.HG, picture.LG, OutScale, visibleTop, visibleBottom,
                               rect))
            continue;
        if (closing) {
            // The closing text of a null-based table stands below the last layer where it ends.
            if (visibleBottom != picture.LG)
                continue;
            // The top must be moved before the bottom, as the new bottom is counted from it. A
            // last layer from 400 to 500 with a line height of 40 gives a closing entry from 500
            // to 540.
            rect.Top = rect.Bottom;
            rect.Bottom = rect.Top + LineHigh;
            // Equal top and bottom depths are what the second pass recognises the closing entry
            // by.
            visibleTop = picture.LG;
            visibleBottom = picture.LG;
        } else {
            logBottom = rect.Bottom;
            // The first layer sets the value directly; comparing with the initial 0 would keep 0
            // for any layer further down.
            minTop = anyLayer ? std::min(minTop, rect.Top) : rect.Top;
            anyLayer = true;
            lastOnPage = k == count - 1 && visibleBottom == picture.LG;
            lastBottomY = rect.Bottom;
        }
        const bool wanted = TLogTextPlacer::WantedOnPage(Options->TextOnLayerBottomOnly(), Align, picture.HG,
                                                         picture.LG, PageBeg, PageEnd, false);
        // An unwanted text becomes an empty entry instead of none, so the layer keeps its tick,
        // row and side lines.
        const QString text = wanted ? E.GetLayerText(k) : QString();
        E.ScreenRealPictureBegin = rect.Top;
        E.ScreenActTextEnd = rect.Bottom;
        E.MeasureAndAlign(DC, World, text);
        TSVO_UserBreakText entry;
        entry.TheText = text;
        entry.IsMain = true;
        entry.MainTop = E.AlignedTextBlockTop;
        entry.MainBottom = E.AlignedTextBlockTop + E.ScreenTextBlockHigh;
        entry.MainRight = E.RealMLineTextXWide;
        entry.RealTop = rect.Top;
        entry.RealBottom = rect.Bottom;
        entry.RHG = visibleTop;
        entry.RLG = visibleBottom;
        entry.PicHG = picture.HG;
        entry.PicLG = picture.LG;
        entries.push_back(entry);
        // The closing entry has no thickness and therefore no components.
        if (Options->DepthRelatedComponents() && wanted && E.FSubLayerTexts && !closing) {
            const int32_t running = ComponentTexts(visibleTop, visibleBottom, entry.MainBottom, &entries);
            E.ScreenActTextBegin = std::max(E.ScreenActTextBegin, running);
        }
    }
    // Entries come from visible layers or follow them, so without a layer there is nothing to
    // place and no grid to close.
    if (!anyLayer)
        return;
    TLogTextPlacer::ResolveOverflow(entries, logBottom, minTop);

    // Holds the end of the entry before, component texts included, and lets TickTextY take into
    // account the text above.
    int32_t previousBottom = minTop;
    bool firstMain = true;
    int32_t sideEnd = minTop;
    // The texts were measured above; written on a device that paints nothing and into no export
    // they would only be laid out again.
    const bool textsShow = DataGroup || DC.Painter() || DC.Recording();
    for (const TSVO_UserBreakText& entry : entries) {
        // Loads the settled position back into the element, because DrawFrame and LayerDepthTexts
        // read it there and not from the entry.
        E.AlignedTextBlockTop = entry.MainTop;
        E.ScreenActTextBegin = entry.MainBottom;
        E.ScreenTextBlockHigh = entry.MainBottom - entry.MainTop;
        E.RealMLineTextXWide = entry.MainRight;
        if (!entry.TheText.isEmpty()) {
            if (Frames)
                DrawFrame();
            if (textsShow)
                DrawDataText(entry.TheText, entry.MainTop, entry.MainBottom - entry.MainTop, !entry.IsMain);
        }
        if (entry.IsMain) {
            const int32_t tickY = TLogTextPlacer::TickTextY(entry, previousBottom);
            if (!TableType) {
                // The first tick on the page marks its upper end and is straight. Bottom-aligned
                // logs skip this and lead every tick from the layer to its text.
                if (firstMain && Align != logta_bottom)
                    DataTick(minTop, minTop);
                else
                    DataTick(entry.RealTop, tickY);
            }
            if (Grid) {
                if (firstMain) {
                    RowLine(minTop);
                    TableTicks(minTop, minTop);
                } else {
                    RowLine(tickY);
                    TableTicks(entry.RealTop, tickY);
                }
                SideLines(entry.RealTop, entry.RealBottom);
                // Remembers how far down the sides are drawn, so that they can be continued if the
                // texts reach below the last layer.
                sideEnd = entry.RealBottom;
            }
            // The closing entry repeats the final depth. Centred and bottom-aligned layers have
            // already written it as their bottom depth, so it is suppressed for them; with top
            // alignment this entry is what writes it.
            const bool emptyClosing = E.FNullBased && entry.RHG == entry.RLG && entry.RHG == E.GetMaxTiefe();
            if (!TableType && DrawDepth && !(emptyClosing && Align != logta_top)) {
                // LayerDepthTexts compares the layer bottom with this value when the texts are
                // centred, so it must hold the end of this entry.
                E.ScreenActTextBegin = entry.MainBottom;
                LayerDepthTexts(entry.RealTop, entry.RealBottom, entry.RHG, entry.RLG);
            }
            firstMain = false;
        }
        previousBottom = entry.MainBottom;
    }
    const int32_t lastBlockEnd = entries.empty() ? logBottom : entries.back().MainBottom;
    if (Grid) {
        // The table ends at the lower of the last layer and the last text. With layers down to 900
        // and text down to 960 the sides are extended from 900 to 960 and the final row line
        // stands at 960.
        const int32_t bottomY = std::max(logBottom, lastBlockEnd);
        if (bottomY != sideEnd)
            SideLines(sideEnd, bottomY);
        RowLine(bottomY);
        TableTicks(bottomY, bottomY);
    }
    if (!TableType && DrawData && Align != logta_top)
        DataTick(logBottom, logBottom);
    // The depth of the log's bottom below the last text, on the page where the log ends.
    if (!TableType && DrawDepth && Align == logta_top && lastOnPage && !E.FNullBased) {
        // Null-based logs are excluded here because their closing entry has queued the same depth.
        // The text keeps below both the last block and the layer bottom, and the tick bends down
        // to it.
        const int32_t y = std::max(lastBlockEnd, lastBottomY);
        AddDepthText(E.GetMaxTiefe(), y, false);
        DepthTick(lastBottomY, y);
    }
    DrawDepthTexts();
}

// --- Drawing primitives ------------------------------------------------------------------------------

int32_t TLogTextPainter::DrawDataText(const QString& text, int32_t top, int32_t height, bool unlimited)
{
    // Draws a data text in a box of world units and returns the height written, also in world
    // units. With unlimited set, the height passed is ignored and the box runs on far below the
    // element, so long texts are not cut at their layer.
    const bool turned = Font->FontAngle() != 0;
    Font->SelectFont(&World, DC, turned, true);
    // A column placed at the ends of the range (a damaged layout) keeps its boxes within it.
    const int32_t bottom =
        unlimited ? Ext_AddSaturated32(ElementBottom, 100000) : Ext_AddSaturated32(top, height);
    TWRect area{World.ConWX(DataLeft), World.ConWY(top),
                World.ConWX(Ext_AddSaturated32(DataLeft, WideForText)), World.ConWY(bottom)};
    // Keeps the box as it was computed; the call below receives it beside the changeable area.
    const TWRect box = area;
    // A turned text turns about the centre of its box.
    int32_t start = 0;
    const int32_t written = ::DrawMultiLineText(
        *Font, DC, World, start, nullptr, Ext_SubSaturated32(box.Bottom, box.Top),
        Ext_SubSaturated32(box.Right, box.Left), Ext_Saturate32((int64_t(box.Top) + box.Bottom) / 2),
        Ext_Saturate32((int64_t(box.Left) + box.Right) / 2), TWClass_Font::NoMaxLines, false, area, box, text,
        LayerNumber, DataGroup);
    Font->ReleaseFont(DC);
    // The result comes back in device units. Taking the absolute value gives a positive height
    // even where the y axis of the page runs the other way.
    return static_cast<int32_t>(std::lround(std::fabs(World.ConToW(written))));
}

// Frames the text measured last, using its width and block from the element. Both must therefore
// belong to the text that is about to be drawn.
void TLogTextPainter::DrawFrame()
{
    const TWClass_SignOutLine* outline = Table ? Table->SignOutLine() : nullptr;
    if (!outline)
        return;
    const int32_t width = E.RealMLineTextXWide;
    int32_t left = DataLeft;
    // The box follows the alignment of the font. With DataLeft 100, a text width of 400 available
    // and 120 used, it starts at 240 when centred and at 380 when right-aligned, before the margin
    // of 4 units.
    if (Font->GetTextAlignCenter())
        left = DataLeft + WideForText / 2 - width / 2;
    else if (Font->GetTextAlignRight())
        left = DataLeft + WideForText - width;
    const TWRect box{left - 4, E.AlignedTextBlockTop - 4, left + width + 4,
                     E.AlignedTextBlockTop + E.ScreenTextBlockHigh + 4};
    switch (Table->TableType()) {
    case TLogTableType::dlogtt_rectangle:
        outline->DrawRectangle(&DC, Parent, World, LayerNumber, box, false);
        break;
    case TLogTableType::dlogtt_roundrectangle:
        outline->SelectPenAndBrush(DC, World);
        World.RoundRectangle(DC, box.Left, box.Top, box.Right, box.Bottom, 20, 20);
        outline->ReleasePenAndBrush(DC);
        break;
    case TLogTableType::dlogtt_circle: {
        const double w = box.Right - box.Left;
        const double h = box.Bottom - box.Top;
        // Half the diagonal, so that the circle passes through the corners of the box and encloses
        // it: a box of 60 by 80 gives a radius of 50.
        const int32_t radius = static_cast<int32_t>(std::lround(std::sqrt(w * w + h * h) / 2));
        outline->DrawCircle(&DC, Parent, World, LayerNumber, (box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2,
                            radius, false);
        break;
    }
    default:
        break;
    }
}

// Draws a line from the layer boundary at y1 to the text at y2: level, then slanted between 45 and
// 55 units, then level again. With equal values it is straight. Without a tick line in the options
// nothing is drawn.
void TLogTextPainter::DataTick(int32_t y1, int32_t y2)
{
    if (const TWClass_Line* ticks = Options->TextTicks())
        ticks->DrawWorldAnstrich(&DC, DataGroup, World, LayerNumber, 4, DataTickX + 10, y1, DataTickX + 45, y1,
                                 DataTickX + 55, y2, DataTickX + 65, y2);
}

// The mirror image of DataTick, running left from the layer column. The sum gives back BeginPX,
// from which DepthRight was derived.
void TLogTextPainter::DepthTick(int32_t y1, int32_t y2)
{
    const int32_t x = DepthRight + 50;
    if (const TWClass_Line* ticks = Options->TextTicks())
        ticks->DrawWorldAnstrich(&DC, DepthGroup, World, LayerNumber, 4, x - 10, y1, x - 30, y1, x - 40, y2, x - 50,
                                 y2);
}

// Writes the queued depth texts right-aligned at DepthRight. It must run after all layers and
// closing texts, as anything queued later would not be drawn.
void TLogTextPainter::DrawDepthTexts()
{
    for (const TDepthText& depth : FDepthTexts) {
        const QString text = E.GetAngleTiefenText(depth.Depth, Elevation, ElevationOffset, E.FDepthDecimals);
        int32_t high = 0;
        int32_t wide = 0;
        Font->GetTextExtend(&World, text, high, wide);
        // A bottom-aligned depth ends at its Y instead of starting there, which needs the height
        // measured just above.
        const int32_t top = depth.BottomAtY ? depth.Y - high : depth.Y;
        // Depth texts stay level even when the font of the data texts is turned.
        Font->SelectFont(&World, DC, false, true);
        DC.SetTextAlign(0);
        TWRect area{World.ConWX(DepthRight - wide), World.ConWY(top), World.ConWX(DepthRight) + 1,
                    World.ConWY(top + high)};
        const TWRect box = area;
        int32_t start = 0;
        ::DrawMultiLineText(*Font, DC, World, start, nullptr, 0, 0, 0, 0, TWClass_Font::NoMaxLines, false, area, box,
                            text, LayerNumber, DepthGroup);
        Font->ReleaseFont(DC);
    }
    FDepthTexts.clear();
}

// Draws short ticks inward from both edges of the table, bent when the row line at y2 differs from
// the layer boundary at y1. They end 20 units inside, where RowLine begins. The two zeros at the
// end of each call are unused, as the count is 3.
void TLogTextPainter::TableTicks(int32_t y1, int32_t y2)
{
    const TWClass_Line* ticks = Table ? Table->Ticks() : nullptr;
    if (!ticks)
        return;
    const int32_t right = XPos + XWide;
    ticks->DrawWorldAnstrich(&DC, Parent, World, LayerNumber, 3, XPos, y1, XPos + 10, y1, XPos + 20, y2, 0, 0);
    ticks->DrawWorldAnstrich(&DC, Parent, World, LayerNumber, 3, right, y1, right - 10, y1, right - 20, y2, 0, 0);
}

void TLogTextPainter::RowLine(int32_t y)
{
    if (const TWClass_Line* boundaries = Table ? Table->Boundaries() : nullptr)
        boundaries->DrawWorld(&DC, Parent, World, LayerNumber, XPos + 20, y, XPos + XWide - 20, y);
}

void TLogTextPainter::SideLines(int32_t y1, int32_t y2)
{
    if (const TWClass_Line* sides = Table ? Table->Sides() : nullptr) {
        sides->DrawWorld(&DC, Parent, World, LayerNumber, XPos, y1, XPos, y2);
        sides->DrawWorld(&DC, Parent, World, LayerNumber, XPos + XWide, y1, XPos + XWide, y2);
    }
}

// Draws the rows one layer behind, because the end of a row is known once its text has been
// placed. For three layers the first call draws the top line, the next two close the first and
// second row, and Run closes the third.
void TLogTextPainter::GridLayer(int32_t top)
{
    if (!GridStarted) {
        RowLine(top);
        TableTicks(top, top);
        GridStarted = true;
        return;
    }
    CloseGrid();
}

// Works on the Prev fields, so at least one layer must have been recorded before it is called.
void TLogTextPainter::CloseGrid()
{
    RowLine(PrevRow);
    TableTicks(PrevBottom, PrevRow);
    SideLines(PrevTop, PrevBottom);
}

} // namespace TWDrawLogTextsDetail

// Draws the layer, depth and table texts of one page. A new painter is made for each call, so the
// grid state and the queued depths never carry over from one page to the next; if Prepare refuses,
// nothing is drawn.
void TWClass_DrawLog::DrawLayerTexts(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, int32_t page)
{
    TWDrawLogTextsDetail::TLogTextPainter painter(*this, dc, parentClass, world, page);
    if (painter.Prepare())
        painter.Run();
}
