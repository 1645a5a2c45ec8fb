// The measured-curve element on a page: its depth range, the boxes of its series, background,
// axis lines, grid, ticks and labels, the series as curves, bars, tables and symbols, peak values
// and captions; an element whose calculation failed marks its place.

#include "logs/elements/TW_DrawDataSequence.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TWPolyLineCurves.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TDataSeqAxisTicks.h"
#include "logs/elements/TDataSeqPagePoints.h"
#include "logs/elements/TLogPageOutput.h"
#include "logs/params/TDataSequenceObjectData.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_Axis.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqGrid.h"
#include "logs/params/TW_DataSeqGridLines.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_TickLine.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>

// One box of a page: the graph area of all series or of one, in device units, with the value
// axis it shows.
struct TDataSeqBox
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    // The top of axes, grid and labels (the series' top moved by the elevation shift).
    int32_t AxisTop = 0;
    // Width of the column for value texts directly left of the graph area. Left does not include
    // it, so the outer left edge is Left - ValueColumn; that is where the depth axis and its ticks
    // stand, while grid lines begin at Left. Zero means there is no column.
    int32_t ValueColumn = 0;
    // Vertical offset of the first page, already contained in Top, AxisTop and Bottom. It is kept
    // separately because DrawBox takes it off again for the value axis ticks and adds it once more
    // for the axes of later series.
    int32_t NullBase = 0;
    // False where tables make axes pointless; DrawBox then leaves out ticks, labels, grid and axis
    // lines, but still draws background, series and caption.
    bool Axes = true;
    bool OneBox = true;
    double PageBegin = 0.0;
    double PageEnd = 0.0;
    // Depth per device unit, so a depth difference is divided by it to get a height: 10 / 0.01
    // gives 1000 units. DrawPage refuses to go on unless it is greater than zero.
    double VerticalScale = 0.01;
    // Depth added on the first page when the frame places objects by elevation.
    double ElevationShift = 0.0;
    int32_t Page = 1;
    // Borrowed from the parameters, not owned. Its calculated values must come from PrepareAxis
    // before the box is drawn, because DrawAxisPass reads them as they stand.
    TWClass_ValueAxisParams* Axis = nullptr;
    // The serie of a box of its own; none: every serie.
    TWClass_DataSeqSerie* Serie = nullptr;
};

namespace TWDrawDataSequenceDrawDetail {

// Stored colour values (blue, green, red from the high byte down).
constexpr uint32_t ColourNoObject = 16711680;
// With red in the lowest byte, 255 is pure red; the highlight colour below has the same value.
constexpr uint32_t ColourFailed = 255;
constexpr uint32_t ColourNoPictures = 16711935;
constexpr uint32_t ColourHighlight = 255;

// Windows text alignments.
constexpr uint32_t AlignRightBottom = TWO_TextAlignRight | TWO_TextAlignBottom;
constexpr uint32_t AlignCentreBottom = TWO_TextAlignCenter | TWO_TextAlignBottom;
constexpr uint32_t AlignLeftBottom = TWO_TextAlignBottom;

// Axis passes.
constexpr uint8_t AxisDepth = 1;
// The first two bits choose the axis and the next two what is drawn for it, so a useful pass
// combines both groups: AxisDepth | AxisTicks draws depth ticks and labels, while AxisDepth alone
// draws no line or text.
constexpr uint8_t AxisValue = 2;
constexpr uint8_t AxisTicks = 4;
constexpr uint8_t AxisGrid = 8;
// Series passes.
constexpr uint8_t PassAll = 15;
// Bit n stands for draw type n, as tested in SerieDrawnInPass. The two partial passes share no bit
// and add up to PassAll (3 + 12 = 15), so splitting the drawing in two repeats no part of a serie.
constexpr uint8_t PassCurvesBars = 3;
constexpr uint8_t PassTablesSymbols = 12;

void DrawLine(const TWClass_Line* line, TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
              uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // A missing line and one of style 0 both mean that no line is wanted. Callers therefore pass
    // optional lines straight from the parameters without testing them first.
    if (line && line->Style() != 0)
        line->DrawWorld(dc, io, world, layer, x1, y1, x2, y2);
}

void Write(TWClass_Font* font, TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
           uint8_t layer, uint32_t align, int32_t x, int32_t y, const QString& text)
{
    // Accepts a null font and an empty text, so callers need not test whether a label was
    // calculated or a font set.
    if (font && !text.isEmpty())
        TLogPageOutput::WriteLine(*font, dc, io, world, layer, align, x, y, text);
}

// The axis parameters calculated for a range.
void PrepareAxis(TWClass_ValueAxisParams& axis, double minimum, double maximum)
{
    // The total range has to be stored before the check and the calculation, which work on the
    // axis itself. The object is changed in place and may be shared by several series, so it must
    // be prepared again whenever another range is to be shown.
    axis.GesamtMin = minimum;
    axis.GesamtMax = maximum;
    axis.CheckGesamtMinMax();
    axis.CalculateDrawing();
    // An automatic logarithmic axis starts at its first decade, so that the decades get ticks.
    if (axis.LogScale() && !axis.UserRange() && axis.LogMulti > 0) {
        const double decade = 1 / axis.LogMulti;
        // The start is only ever lowered. With LogMulti 1 the decade is 1: a start of 3 becomes 1,
        // while a start of 0.5 stays. The negated comparison also replaces a start that is not a
        // number.
        if (!(axis.StartValue < decade))
            axis.StartValue = decade;
    }
}

double AxisOrigin(const TWClass_ValueAxisParams& axis)
{
    // With a user range the series are placed from the entered lower bound; otherwise from the
    // calculated start, which is valid only after PrepareAxis.
    return axis.UserRange() ? axis.UserVon() : axis.StartValue;
}

double AxisScale(const TWClass_ValueAxisParams& axis, int32_t width)
{
    // Depends on the calculated start and end, so PrepareAxis must have run. Ticks and series both
    // pass the width Right - Left of the same box, which keeps their scales alike for the same
    // axis.
    return axis.GetOutHorScale(axis.StartValue, axis.EndValue, width);
}

bool SerieDrawnInPass(const TWClass_DataSeqGraphic& graphic, uint8_t pass)
{
    const uint8_t type = graphic.DrawTypeValue();
    // A curve with symbols belongs to both partial passes: the curve comes with bit 1, the symbols
    // with bit 8. DrawSerie is then entered twice and chooses the part by the pass.
    if (type == uint8_t(TDataSeqDrawType::dsqdt_CurveSymbols))
        return (pass & 1) || (pass & 8);
    // A type numbered 2 needs bit 1 << 2 = 4, so pass 3 skips it and pass 12 draws it. Types from
    // 8 upwards have no bit in the 8-bit pass, and testing them first also keeps the shift within
    // its valid range.
    return type < 8 && (pass & (1u << type));
}

} // namespace TWDrawDataSequenceDrawDetail

using namespace TWDrawDataSequenceDrawDetail;

// The tests go from the most basic cause to the most special one, and the first that applies
// decides the colour. Zero means that no mark is drawn, so black cannot serve as a mark colour.
uint32_t TWClass_DrawDataSequence::ErrorFrameColour() const
{
    if (!DATA_GetObject())
        return ColourNoObject;
    // Pictures exist but the calculation failed. If it only found no serie to draw, the case is
    // treated like missing pictures below.
    if (HasPict() && CalcError != CalcErrorNoSerieDrawn)
        return ColourFailed;
    // An element in the object layer of a section stays unmarked when it has no pictures.
    return ElementInSectionObjectLayer() ? 0 : ColourNoPictures;
}

void TWClass_DrawDataSequence::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                            const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (CalcOK) {
        EMFDrawToDevice(drawDC, parentClass, world, drawOpt);
        return;
    }
    // The mark needs a real device: an export with only a group gets none. The draw options can
    // switch the mark off as well.
    if (!drawDC || !DrawOptionsNoData(drawOpt))
        return;
    if (const uint32_t colour = ErrorFrameColour())
        DrawErrorFaks(*drawDC, world, colour);
}

// Finds the depth range of the current page and hands it to DrawPage. The range comes from the
// element's own paging or from its master, is limited at the final depth, and drawing ends here if
// no depth is left on the page.
void TWClass_DrawDataSequence::IntDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                               const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_DataSeq* parameters = SOParams();
    // DrawBox, DrawAxisLines and DrawAxisPass use the layout and its grid without testing them
    // again, so this check has to stay ahead of every path that leads to them.
    if (!scale || !basic || !parameters || !parameters->Layout() || !parameters->Layout()->Gitter())
        return;
    // Either target may be missing, but not both: a null device means export only, and a null
    // group means drawing only.
    if (!drawDC && !parentClass)
        return;
    auto* block = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, basic->ElementName()))
                              : nullptr;
    const int32_t page = GetGraphActPage();
    double pageBegin = 0;
    double pageEnd = 0;
    double finalDepth = 0;
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    // An element drawn without data has no page division of its own and follows its master, unless
    // the scale uses page breaks set by the user. Without a master it falls back to its own pages.
    if (CheckDrawWithOutData() && master) {
        pageBegin = scale->UserBreak() ? GetDrawVonUserBreak(page) : master->GetPageBeg(page);
        pageEnd = scale->UserBreak() ? GetDrawBisUserBreak(page) : master->GetPageEnd(page);
        finalDepth = master->GetMaxTiefe();
    } else {
        pageBegin = GetPageBeg(page);
        pageEnd = GetPageEnd(page);
        finalDepth = GetMaxTiefe();
    }
    // DrawPage recognises the start of the profile by comparing the page begin with exactly 0, so
    // a begin above the surface has to be brought to 0 first.
    pageBegin = std::max(pageBegin, 0.0);
    if (pageEnd > finalDepth) {
        // With the flag the range may run on past the final depth, but not beyond what the
        // element's height can hold. Page begin 10, height 1000 units and scale 0.01 allow up to
        // 20: a page end of 25 with final depth 17 becomes 20 with the flag and 17 without it.
        if (parameters->Layout()->Gitter()->BisEndtiefe())
            pageEnd = std::min(pageEnd, pageBegin + (basic->YWide() - basic->BasePY()) * GetOutScaleFromFrame());
        else
            pageEnd = finalDepth;
    }
    // Taken once per drawing, before any serie is drawn, because DrawSerie compares each object
    // with it to find the one to highlight.
    SelectedMFrameObjectID = DATA_GetSelectedObjectINVID();
    // After the limit above, a page that starts below the final depth has its end before its begin
    // and is dropped here. DrawPage can thus rely on a positive depth range.
    if (!DRAW_IsOnPage(page) || !(pageEnd > pageBegin))
        return;
    DrawPage(drawDC, block, world, drawOpt, pageBegin, pageEnd, page);
}

// Calculates one box for all series together or one box per serie, prepares the value axis that
// each box shows and passes the box to DrawBox. The vertical values are worked out once and hold
// for every box of the page; only the horizontal ones change.
void TWClass_DrawDataSequence::DrawPage(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                        const TWL_DrawOptions& drawOpt, double pageBegin, double pageEnd,
                                        int32_t page)
{
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    TWClass_DataSeq* parameters = SOParams();
    TWClass_DataSeqSeries* series = Series();
    const TWClass_DataSeqSeriesOptions* options = SeriesOptions();
    const TWClass_ValueAxis* valueAxis = parameters->ParameterAchse();
    if (!series || !options || !valueAxis || !valueAxis->Skala())
        return;
    TDataSeqBox box;
    box.Page = page;
    box.PageBegin = pageBegin;
    box.PageEnd = pageEnd;
    box.VerticalScale = GetOutScaleFromFrame();
    // The scale is a divisor for every height below. The negated form also rejects a value that is
    // not a number.
    if (!(box.VerticalScale > 0))
        return;
    double highest = 0;
    // The first serie starts lower by the difference between the highest elevation in the frame
    // and its own: 105 - 102.5 gives a shift of 2.5, which is 250 units at scale 0.01.
    if (DATA_MFrameUseElevation(highest))
        box.ElevationShift = highest - series->FirstSeriesElevation();
    int32_t y0 = basic->BeginPY();
    // Only the page that starts at depth 0 is moved down; later pages keep the offset 0.
    if (pageBegin == 0 && scale && scale->MoveNullBase())
        box.NullBase = CALC_GetMaxYBaseOffset();
    y0 += box.NullBase;
    box.Top = y0;
    // Measured from the top that already contains NullBase, so the whole box moves down and keeps
    // its height.
    box.Bottom = y0 + int32_t(std::lround((pageEnd - pageBegin) / box.VerticalScale));
    // On page 1 the elevation shift is a distance on paper. On later pages the axes start at the
    // top of the box and DrawAxisPass takes the shift off the depth range instead.
    box.AxisTop = page == 1 ? y0 + int32_t(std::lround(box.ElevationShift / box.VerticalScale)) : y0;
    TWClass_ValueAxisParams* skala = valueAxis->Skala();

    if (!options->ArangeHorizontal()) {
        box.OneBox = true;
        // The value column is reserved here whether or not the single series use it, since they
        // all share this one area.
        box.Left = basic->BeginPX() + WertWide;
        box.Right = basic->XPos() + InnerRight;
        box.ValueColumn = WertWide;
        box.Axes = !series->AllSeriesAsTabelle();
        TWClass_DataSeqSerie* first = series->Count() > 0 ? series->Serie(0) : nullptr;
        // With an axis for each serie, the box shows the axis of the first one, fitted to that
        // serie's own range. The axes of the others are added by DrawBox at their own heights. A
        // master scale takes precedence over this.
        if (options->ParameterAxisEachSerie() && !valueAxis->UseMasterSkala() && first && first->ParamAxisSerie()) {
            box.Axis = first->ParamAxisSerie();
            PrepareAxis(*box.Axis, first->SeriesData().MinValue, first->SeriesData().MaxValue);
        } else {
            box.Axis = skala;
            // The common axis has to span the lowest and highest value of all series, not those of
            // one.
            PrepareAxis(*box.Axis, series->MinSonValue, series->MaxSonValue);
        }
        DrawBox(dc, io, world, drawOpt, box);
        return;
    }

    box.OneBox = false;
    const int32_t count = UsedArangedSeriesCount;
    // The automatic width is a whole-number share: 1000 units for 3 series give 333 each. The
    // lower limit of 1 prevents a division by zero when no serie was counted.
    const int32_t w = options->AutoHorizontalWide() ? basic->XWide() / std::max(count, 1)
                                                    : options->UserHorizontalWide();
    int32_t x = basic->XPos();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_DataSeqSerie* serie = series->Serie(i);
        // A skipped serie does not move x on, so the next one takes its place and no gap is left.
        if (!serie || !serie->Graphic() || (!options->DrawEmptySeries() && serie->IsEmptySerie()))
            continue;
        TWClass_ValueAxisParams* axis = valueAxis->UseMasterSkala() ? skala : serie->ParamAxisSerie();
        if (!axis)
            continue;
        // The master scale is one object for all boxes and gets the common range; an axis of its
        // own gets only the range of its serie. This must be done before the box is passed on,
        // because its axis is read there without further calculation.
        if (valueAxis->UseMasterSkala())
            PrepareAxis(*axis, series->MinSonValue, series->MaxSonValue);
        else
            PrepareAxis(*axis, serie->SeriesData().MinValue, serie->SeriesData().MaxValue);
        const bool miniTable = serie->Graphic()->DrawMiniTable();
        box.Serie = serie;
        box.Axis = axis;
        box.Left = x + basic->BasePX() + (miniTable ? WertWide : 0);
        // A width of -1 means that none is fixed: the box then fills its share except for the
        // margin at the right. A fixed width counts from Left, so Left has to be set first.
        box.Right = axis->ActGraphicWide == -1 ? x + w - MinRightPlace : box.Left + axis->ActGraphicWide;
        box.ValueColumn = miniTable ? WertWide : 0;
        box.Axes = !serie->Graphic()->DrawsType(TDataSeqDrawType::dsqdt_table);
        DrawBox(dc, io, world, drawOpt, box);
        // A user distance is the gap between the right edge of this box and the start of the next
        // place, so the used width is added to it. With BasePX 0, x 100, Left 100, Right 400 and
        // distance 20, the next serie starts at 420.
        x += options->AutoHorizontalDistance() ? w
                                               : options->UserHorizontalDistance() + (box.Right - (x + basic->BasePX()));
    }
}

// Draws the parts of one box in the order the settings ask for; whatever comes later covers what
// came before. The steps are lambdas so that the three orders at the end can arrange the same
// parts differently. The box is not const because separateAxes exchanges its axis for a while.
void TWClass_DrawDataSequence::DrawBox(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                       const TWL_DrawOptions& drawOpt, TDataSeqBox& box)
{
    TWClass_DataSeq* parameters = SOParams();
    const TWClass_DataSeqLayout* layout = parameters->Layout();
    const TWClass_DataSeqGrid* grid = layout->Gitter();
    const TWClass_DataSeqSeriesExtOptions* extOptions = SeriesExtOptions();
    const uint8_t layer = Basic()->Layer();
    // Comes first in all three orders, as it would otherwise cover the rest. It fills only the
    // graph area and leaves the value column at the left unfilled.
    if (const TWClass_SignOutLine* back = layout->BackFill())
        back->DrawRectangle(dc, io, world, layer, box.Left, box.Top, box.Right, box.Bottom, false);

    const auto ticksAndLabels = [&]() {
        if (!box.Axes)
            return;
        // When the zero line was moved down, the depth ticks go with it but the value ticks and
        // labels stay at the old height. With AxisTop 300 and NullBase 80, depth starts at 300 and
        // the value labels stand above 220. One call cannot do this, as it takes a single top.
        if (box.NullBase != 0) {
            DrawAxisPass(dc, io, world, box, AxisDepth | AxisTicks, box.AxisTop);
            DrawAxisPass(dc, io, world, box, AxisValue | AxisTicks, box.AxisTop - box.NullBase);
        } else {
            DrawAxisPass(dc, io, world, box, AxisDepth | AxisValue | AxisTicks, box.AxisTop);
        }
    };
    const auto gridLines = [&]() {
        if (box.Axes)
            DrawAxisPass(dc, io, world, box, AxisDepth | AxisValue | AxisGrid, box.AxisTop);
    };
    const auto bottomRight = [&]() {
        if (box.Axes)
            DrawAxisLines(dc, io, world, box, true, box.AxisTop);
    };
    const auto topLeft = [&]() {
        if (box.Axes)
            DrawAxisLines(dc, io, world, box, false, box.AxisTop);
    };
    const auto captions = [&]() {
        TWClass_DataSeqSeries* series = Series();
        // A box shared by all series gets only the caption of the first one here; separateAxes
        // writes those of the later series next to their axes.
        if (box.Serie)
            DrawCaption(dc, io, world, box, *box.Serie, 0);
        else if (series && series->Count() > 0 && series->Serie(0))
            DrawCaption(dc, io, world, box, *series->Serie(0), 0);
    };
    // The value axes of the later series of the one-box layout, each at its own height.
    const auto separateAxes = [&]() {
        const TWClass_DataSeqSeriesOptions* options = SeriesOptions();
        TWClass_DataSeqSeries* series = Series();
        if (!box.OneBox || !options || !options->ParameterAxisEachSerie() || !series)
            return;
        TWClass_ValueAxisParams* boxAxis = box.Axis;
        const int32_t top = box.AxisTop;
        // Starts at 1 because the axis of the first serie is the axis of the box and is drawn with
        // the normal ticks.
        for (qsizetype i = 1; i < series->Count(); ++i) {
            TWClass_DataSeqSerie* serie = series->Serie(i);
            TWClass_ValueAxisParams* own = serie ? serie->ParamAxisSerie() : nullptr;
            if (!own || !serie->Graphic() || serie->Graphic()->DrawsType(TDataSeqDrawType::dsqdt_table) ||
                !own->DrawAxis())
                continue;
            // The axis must hold the range of its serie before DrawAxisPass reads it through the
            // box.
            PrepareAxis(*own, serie->SeriesData().MinValue, serie->SeriesData().MaxValue);
            box.Axis = own;
            // The position counts from the axis top of the box, moved by the offset set for this
            // axis. With top 300, offset -120 and NullBase 0 the axis lies at 180.
            const int32_t shifted = top + own->YDrawOffset() + box.NullBase;
            DrawAxisPass(dc, io, world, box, AxisValue | AxisTicks, shifted);
            const TWClass_ValueAxis* valueAxis = parameters->ParameterAchse();
            const TWClass_AxisGraphic* graphic = valueAxis ? valueAxis->Darstellung() : nullptr;
            if (graphic && graphic->TopLeft())
                DrawLine(graphic->TopLeft()->AxisLine(), dc, io, world, layer, box.Left - box.ValueColumn, shifted,
                         box.Right, shifted);
            // The same offset moves the caption, so that it stays with the axis it names.
            DrawCaption(dc, io, world, box, *serie, own->YDrawOffset());
        }
        // The axis of the box must be put back: in the foreground order the normal ticks and grid
        // are drawn after this step and would otherwise show the values of the last serie.
        box.Axis = boxAxis;
    };

    // The grid lies in the foreground here, so all series are drawn first and the ticks, lines and
    // grid cover them.
    if (grid->Vordergrund()) {
        DrawSeriesPass(dc, io, world, drawOpt, box, PassAll);
        captions();
        separateAxes();
        ticksAndLabels();
        bottomRight();
        gridLines();
        topLeft();
    } else if (extOptions && extOptions->OriginalDrawOrder()) {
        // All axis parts come first and the series are then drawn in one go, so curves also cover
        // the top and left axis lines.
        ticksAndLabels();
        bottomRight();
        gridLines();
        topLeft();
        DrawSeriesPass(dc, io, world, drawOpt, box, PassAll);
        captions();
        separateAxes();
    } else {
        // The default order draws the series in two passes: curves and bars go under the top and
        // left axis lines, tables and symbols over them so that texts and marks stay readable.
        gridLines();
        ticksAndLabels();
        bottomRight();
        DrawSeriesPass(dc, io, world, drawOpt, box, PassCurvesBars);
        topLeft();
        DrawSeriesPass(dc, io, world, drawOpt, box, PassTablesSymbols);
        captions();
        separateAxes();
    }
}

// Draws either the right and bottom lines or the left and top ones, since DrawBox puts the series
// between the two groups. Lines that are not set up are left out one by one.
void TWClass_DrawDataSequence::DrawAxisLines(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                             const TDataSeqBox& box, bool bottomRight, int32_t top)
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_DepthAxis* depthAxis = parameters->TiefenAchse();
    const TWClass_ValueAxis* valueAxis = parameters->ParameterAchse();
    const TWClass_AxisGraphic* depthLines = depthAxis ? depthAxis->Darstellung() : nullptr;
    const TWClass_AxisGraphic* valueLines = valueAxis ? valueAxis->Darstellung() : nullptr;
    const uint8_t layer = Basic()->Layer();
    // The frame lines enclose the value column as well, so the left, top and bottom lines begin at
    // its outer edge.
    const int32_t columnLeft = box.Left - box.ValueColumn;
    if (bottomRight) {
        if (depthLines && depthLines->BottomRight())
            DrawLine(depthLines->BottomRight()->AxisLine(), dc, io, world, layer, box.Right, top, box.Right,
                     box.Bottom);
        if (valueLines && valueLines->BottomRight())
            DrawLine(valueLines->BottomRight()->AxisLine(), dc, io, world, layer, columnLeft, box.Bottom,
                     box.Right, box.Bottom);
        return;
    }
    if (valueLines && valueLines->TopLeft())
        DrawLine(valueLines->TopLeft()->AxisLine(), dc, io, world, layer, columnLeft, top, box.Right, top);
    if (depthLines && depthLines->TopLeft())
        DrawLine(depthLines->TopLeft()->AxisLine(), dc, io, world, layer, columnLeft, top, columnLeft, box.Bottom);
    const TWClass_DataSeqGrid* grid = parameters->Layout()->Gitter();
    // The line between value column and graph area is needed only if there is a column; without
    // one it would fall on the left axis line.
    if (box.ValueColumn >= 1)
        DrawLine(grid->Begrenzungslinie(), dc, io, world, layer, box.Left, top, box.Left, box.Bottom);
}

// Has the tick positions of one or both axes calculated and draws either ticks with labels or grid
// lines from the same positions. DrawBox calls it several times with different bits, so each part
// can lie at its own level. The top is a parameter because an axis may stand at another height
// than the box.
void TWClass_DrawDataSequence::DrawAxisPass(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                            const TDataSeqBox& box, uint8_t pass, int32_t top)
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_DataSeqGrid* grid = parameters->Layout()->Gitter();
    const uint8_t layer = Basic()->Layer();
    const bool ticks = pass & AxisTicks;
    const bool gridLines = pass & AxisGrid;
    const int32_t columnLeft = box.Left - box.ValueColumn;
    const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());

    const TWClass_DepthAxis* depthAxis = parameters->TiefenAchse();
    // Without a positive step there is no distance between ticks, so the depth axis is left out.
    if ((pass & AxisDepth) && depthAxis && depthAxis->Skala() && depthAxis->Skala()->Step() > 0) {
        const TWClass_DepthAxisParams& skala = *depthAxis->Skala();
        TWClass_DepthAxisText* text = depthAxis->Beschriftung();
        const TWClass_AxisGraphic* lines = depthAxis->Darstellung();
        TDataSeqDepthAxisInput input;
        input.PageBegin = box.PageBegin;
        input.PageEnd = box.PageEnd;
        // Page 1 spent the elevation shift as empty space above the axis, so later pages show
        // depths smaller by the same amount: with a shift of 2.5, a page from 10 to 20 is labelled
        // as 7.5 to 17.5.
        if (box.Page > 1) {
            input.PageBegin -= box.ElevationShift;
            input.PageEnd -= box.ElevationShift;
        }
        input.VerticalScale = box.VerticalScale;
        input.Top = top;
        input.Bottom = box.Bottom;
        input.Step = skala.Step();
        input.AnzahlTeil = skala.AnzahlTeil();
        input.UseAnzahlHaupt = skala.UseAnzahlHaupt();
        input.AnzahlHaupt = skala.AnzahlHaupt();
        // The angle factor is passed on only if the graphic does not already take the angle into
        // account, as it would otherwise count twice.
        if (!UseAngleInGraphic() && text && text->UseObjectAngle())
            input.AngleFactor = GetAngleFactorFromFrame();
        input.AbsTiefe = text && text->AbsTiefe();
        if (input.AbsTiefe) {
            double highest = 0;
            // Both branches give the elevation of the first serie, because DrawPage set the shift
            // to the highest elevation minus that one: 105 - 2.5 is 102.5 again.
            input.ReferenceElevation = INFO_IsPartOfMFrame() && DATA_MFrameUseElevation(highest)
                                           ? highest - box.ElevationShift
                                           : Series()->FirstSeriesElevation();
        }
        // Labels belong to the tick pass only; the grid pass does not ask for them, which keeps
        // them from being written twice.
        input.DrawLabels = ticks && text && text->DrawText();
        input.Decimals = text ? text->AnzKomma() : 1;
        TWClass_Font* font = text ? text->Schriftart() : nullptr;
        // The height of one digit stands for the height of a label, as labels consist of a single
        // line of numbers.
        input.LabelHeight = TextHigh(font, page, QStringLiteral("8"));
        TDataSeqAxisTicks layout;
        layout.ComputeDepth(input);
        const TWClass_Axis* topLeft = lines ? lines->TopLeft() : nullptr;
        const TWClass_Axis* bottomRight = lines ? lines->BottomRight() : nullptr;
        const int32_t t = TickLength(lines, true);
        const auto tick = [&](const TWClass_Axis* axis, bool main, int32_t y, int32_t x, int32_t direction) {
            const TWClass_TickLine* line = axis ? (main ? axis->MainTick() : axis->HelpTick()) : nullptr;
            // The direction is -1 to the left and 1 to the right, so ticks point away from the box
            // on either side. A length of zero or less draws no tick, even if a line is set.
            if (line && line->TickLength() > 0)
                DrawLine(line->Line(), dc, io, world, layer, x, y, x + direction * line->TickLength(), y);
        };
        const TWClass_DataSeqGridLines* horizontal = grid->GridHor();
        for (const TDataSeqMainTick& main : layout.Main) {
            if (ticks) {
                tick(topLeft, true, main.Pos, columnLeft, -1);
                tick(bottomRight, true, main.Pos, box.Right, 1);
                // Right-aligned, so that labels of different length end at the same distance: the
                // tick length plus 10 units left of the outer edge.
                Write(font, dc, io, world, layer, AlignRightBottom, columnLeft - t - 10, main.Pos, main.Label);
            }
            // The layout marks separately which ticks get a grid line, so a tick can exist without
            // one. The line starts at box.Left and leaves the value column free.
            if (gridLines && main.Grid && horizontal)
                DrawLine(horizontal->MainLine(), dc, io, world, layer, box.Left, main.Pos, box.Right, main.Pos);
        }
        for (const TDataSeqHelpTick& help : layout.Help) {
            if (ticks) {
                tick(topLeft, false, help.Pos, columnLeft, -1);
                tick(bottomRight, false, help.Pos, box.Right, 1);
            }
            if (gridLines && help.Grid && horizontal)
                DrawLine(horizontal->HelpLine(), dc, io, world, layer, box.Left, help.Pos, box.Right, help.Pos);
        }
    }

    const TWClass_ValueAxis* valueAxis = parameters->ParameterAchse();
    if ((pass & AxisValue) && valueAxis && box.Axis) {
        // Read as it stands, without calculating it again; the caller must have run PrepareAxis on
        // it with the range to be shown.
        const TWClass_ValueAxisParams& axis = *box.Axis;
        TWClass_ValueAxisText* text = valueAxis->Beschriftung();
        const TWClass_AxisGraphic* lines = valueAxis->Darstellung();
        TDataSeqValueAxisInput input;
        input.Start = axis.StartValue;
        input.End = axis.EndValue;
        input.Step = axis.StepValue;
        input.StartCounter = axis.StartCounter;
        input.EndCounter = axis.EndCounter;
        input.UseAnzahlHaupt = axis.UseAnzahlHaupt();
        input.RoundToRange = axis.RoundToRange;
        input.LogScale = axis.LogScale();
        input.LogMulti = axis.LogMulti;
        input.Mirror = axis.Spiegel();
        input.AnzahlTeil = axis.AnzahlTeil();
        input.ValueScale = AxisScale(axis, box.Right - box.Left);
        input.Left = box.Left;
        input.Right = box.Right;
        input.DrawLabels = ticks && text && text->DrawText();
        // Number format for the labels: taken from the axis shown if the series have separate
        // axes, otherwise from the common text settings. Without text settings the defaults of the
        // input remain.
        if (text && text->SeparateAxisOnSeries()) {
            input.Decimals = axis.Decimals();
            input.CutDec = axis.CutDec();
            input.UseExponent = axis.UseExponent();
        } else if (text) {
            input.Decimals = text->AnzKomma();
            input.CutDec = text->CutDec();
            input.UseExponent = text->UseExponent();
        }
        TDataSeqAxisTicks layout;
        layout.ComputeValue(input);
        TWClass_Font* font = text ? text->Schriftart() : nullptr;
        const TWClass_Axis* topLeft = lines ? lines->TopLeft() : nullptr;
        const TWClass_Axis* bottomRight = lines ? lines->BottomRight() : nullptr;
        const int32_t t = TickLength(lines, true);
        const auto tick = [&](const TWClass_Axis* side, bool main, int32_t x, int32_t y, int32_t direction) {
            const TWClass_TickLine* line = side ? (main ? side->MainTick() : side->HelpTick()) : nullptr;
            // Here -1 points up and 1 points down, again away from the box.
            if (line && line->TickLength() > 0)
                DrawLine(line->Line(), dc, io, world, layer, x, y, x, y + direction * line->TickLength());
        };
        const TWClass_DataSeqGridLines* vertical = grid->GridVer();
        for (const TDataSeqMainTick& main : layout.Main) {
            if (ticks) {
                tick(topLeft, true, main.Pos, top, -1);
                tick(bottomRight, true, main.Pos, box.Bottom, 1);
                // The label is centred on its tick and its lower edge stands 10 units above the
                // end of the tick, so the text grows upwards and away from the graph.
                Write(font, dc, io, world, layer, AlignCentreBottom, main.Pos, top - t - 10, main.Label);
            }
            if (gridLines && main.Grid && vertical)
                DrawLine(vertical->MainLine(), dc, io, world, layer, main.Pos, box.Bottom, main.Pos, top);
        }
        for (const TDataSeqHelpTick& help : layout.Help) {
            if (ticks) {
                tick(topLeft, false, help.Pos, top, -1);
                tick(bottomRight, false, help.Pos, box.Bottom, 1);
            }
            if (gridLines && help.Grid && vertical)
                DrawLine(vertical->HelpLine(), dc, io, world, layer, help.Pos, box.Bottom, help.Pos, top);
        }
    }
}

void TWClass_DrawDataSequence::DrawSeriesPass(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io,
                                              const TWO_System& world, const TWL_DrawOptions& drawOpt,
                                              const TDataSeqBox& box, uint8_t pass)
{
    // A box of its own shows just its serie; in a shared box all series follow in list order, so a
    // later one covers an earlier one.
    if (box.Serie) {
        DrawSerie(dc, io, world, drawOpt, box, *box.Serie, pass);
        return;
    }
    TWClass_DataSeqSeries* series = Series();
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        if (TWClass_DataSeqSerie* serie = series->Serie(i))
            DrawSerie(dc, io, world, drawOpt, box, *serie, pass);
    }
}

// Draws the part of one serie that belongs to the pass. It prepares the axis, fills one input for
// the point calculation, chooses the objects to draw and then, for each of them, calculates the
// points again for every kind of output it needs.
void TWClass_DrawDataSequence::DrawSerie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                         const TWL_DrawOptions& drawOpt, const TDataSeqBox& box,
                                         TWClass_DataSeqSerie& serie, uint8_t pass)
{
    TWClass_DataSeqGraphic* graphic = serie.Graphic();
    if (!graphic || !SerieDrawnInPass(*graphic, pass))
        return;
    TWClass_DataSeq* parameters = SOParams();
    const TWClass_ValueAxis* valueAxis = parameters->ParameterAchse();
    TWClass_DataSeqSeries* series = Series();
    const bool master = valueAxis && valueAxis->UseMasterSkala();
    // The same choice as for the boxes with a master scale: the common scale, or else the axis of
    // the serie itself.
    TWClass_ValueAxisParams* axis = master ? valueAxis->Skala() : serie.ParamAxisSerie();
    if (!axis)
        return;
    // With the master scale this repeats the range used for the box, so the shared object, which
    // the box also reads, still holds the same values afterwards.
    if (master)
        PrepareAxis(*axis, series->MinSonValue, series->MaxSonValue);
    else
        PrepareAxis(*axis, serie.SeriesData().MinValue, serie.SeriesData().MaxValue);
    auto* group = io ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(io, serie.GetUserClassName())) : nullptr;
    // The serie gets a block of its own in an export; if none is returned, its parts go into the
    // group of the element.
    TWClass_GrfExpGroup* out = group ? group : io;
    const uint8_t layer = Basic()->Layer();
    const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
    TWClass_DataSeqTable* table = graphic->Tabelle();
    TWClass_DataSeqPeakValues* peaks = graphic->Ausreisser();
    TWClass_Font* tableFont = table ? table->Schriftart() : nullptr;
    TWClass_Font* peakFont = peaks ? peaks->Schriftart() : nullptr;
    const int32_t tableHigh = TextHigh(tableFont, page, QStringLiteral("8"));
    const int32_t peakHigh = TextHigh(peakFont, page, QStringLiteral("8"));
    const TWClass_DepthAxis* depthAxis = parameters->TiefenAchse();
    const int32_t peakOffset = TickLength(depthAxis ? depthAxis->Darstellung() : nullptr, false) + 10;

    TDataSeqPointsInput input;
    input.PageBegin = box.PageBegin;
    input.PageEnd = box.PageEnd;
    input.VerticalScale = box.VerticalScale;
    // Only page 1 moves the start of the serie down, in step with the axis top that DrawPage
    // calculated.
    input.StartShift = box.Page == 1 ? box.ElevationShift : 0.0;
    input.Left = box.Left;
    input.Top = box.Top;
    input.Right = box.Right;
    input.Bottom = box.Bottom;
    input.ValueColumn = box.ValueColumn;
    // Positions start from this value and use the scale of the box width, so both have to come
    // from the axis prepared above.
    input.Start = AxisOrigin(*axis);
    input.LogScale = axis->LogScale();
    input.LogMulti = axis->LogMulti;
    input.ValueScale = AxisScale(*axis, box.Right - box.Left);
    input.Table = table;
    input.TextHeight = tableHigh;
    input.Interline = table && table->Zwischenlinie() && table->Zwischenlinie()->Style() != 0;
    input.DrawPeaks = peaks && peaks->DrawValues();
    input.PeakTextHeight = peakHigh;
    input.ElementBottom = Basic()->YPos() + Basic()->YWide();
    const bool mirror = axis->Spiegel();
    const TWRect clip{box.Left, box.Top, box.Right, box.Bottom};

    // The records drawn: every object, the selected one of a multi-object frame last.
    const auto& objects = serie.SeriesData().ObjectData();
    // Plain pointers into the serie's list, each with a flag for highlighting. The list keeps
    // ownership and must not change while they are in use.
    std::vector<std::pair<TDataSequenceObjectData*, bool>> drawn;
    TDataSequenceObjectData* highlighted = nullptr;
    if (serie.ShowAllMFrameObjects()) {
        for (const auto& object : objects) {
            // Only the first 10 characters count, without regard to case. The first match is held
            // back and added at the end so that its highlighted drawing lies over the others; a
            // further match is drawn normally.
            if (!highlighted && !SelectedMFrameObjectID.isEmpty() &&
                object->INVID.left(10).compare(SelectedMFrameObjectID.left(10), Qt::CaseInsensitive) == 0)
                highlighted = object.get();
            else
                drawn.emplace_back(object.get(), false);
        }
        if (highlighted)
            drawn.emplace_back(highlighted, true);
    } else if (!objects.empty()) {
        // If the serie does not show all objects, only the first is drawn, and it is not
        // highlighted even if it is the selected one.
        drawn.emplace_back(objects.front().get(), false);
    }

    const uint8_t type = graphic->DrawTypeValue();
    const bool curveWithSymbols = type == uint8_t(TDataSeqDrawType::dsqdt_CurveSymbols);
    for (const auto& [object, highlight] : drawn) {
        const TSVO_DataSeqPics& pictures = object->SONPics();
        // Curves and bars.
        if ((pass & PassCurvesBars) && (type == uint8_t(TDataSeqDrawType::dsqdt_Curve) ||
                                        type == uint8_t(TDataSeqDrawType::dsqdt_bar) || curveWithSymbols)) {
            const bool bars = type == uint8_t(TDataSeqDrawType::dsqdt_bar);
            // The input is reused for all objects and kinds, so the kind and the symbol flag must
            // be set again before each calculation.
            input.Kind = bars ? TDataSeqPointsKind::Bar : TDataSeqPointsKind::Curve;
            input.SymbolsOfCurve = false;
            TDataSeqPagePoints points;
            points.Compute(pictures, input);
            // Refers to the table inside points and is valid only as long as that object lives.
            const TWClass_Table& table0 = points.Points();
            TWClass_DataSeqCurve* curve = graphic->Curve();
            TWClass_SignOutLine* outline = curve ? curve->SignOutLine() : nullptr;
            // A line needs at least two points. Peaks and value texts below do not depend on this
            // and are still drawn with fewer.
            if (outline && table0.RecordCount() >= 2) {
                // The colour bands and the link filling come before the curve, so that its outline
                // stays visible on top.
                if (serie.HasColorLegend())
                    DrawColouredCurveBands(world, dc, out, drawOpt, &table0, clip, layer, bars, false, mirror);
                TWClass_Line* line = outline->OutLine();
                // The line belongs to the parameters and is shared by all objects of the serie.
                // The colour is changed only for this drawing and must be put back, otherwise
                // later objects would be red too.
                const int32_t oldColour = line ? line->Color() : 0;
                if (highlight && line)
                    line->SetColor(int32_t(ColourHighlight));
                const TWClass_DataSeqLink* link = graphic->Link();
                const bool band = link && link->UseLink();
                if (band)
                    FillRecordsPolygon(world, dc, out, drawOpt, *outline, &table0, clip, layer, false, false, mirror);
                DrawCurveFromTable(world, dc, out, drawOpt, layer, clip, &table0, *outline,
                                   CurveDrawFlags(mirror, false, curve->CloseToAxis(), band, serie.HasColorLegend(),
                                                  false, false));
                if (highlight && line)
                    line->SetColor(oldColour);
            }
            for (const TDataSeqPeakMark& mark : points.Peaks) {
                // A bent line of four points leads from the curve's height to the text, which may
                // stand at another height. With Right 500 and peakOffset 30 the points lie at x
                // 500, 530, 550 and 560, and the text starts at 570.
                if (peaks && peaks->Anstrich() && peaks->Anstrich()->Style() != 0)
                    peaks->Anstrich()->DrawWorldAnstrich(dc, out, world, layer, 4, box.Right, mark.Y,
                                                         box.Right + peakOffset, mark.Y, box.Right + peakOffset + 20,
                                                         mark.MarkY, box.Right + peakOffset + 30, mark.MarkY);
                Write(peakFont, dc, out, world, layer, AlignLeftBottom, box.Right + peakOffset + 40, mark.MarkY,
                      mark.Text);
            }
            // A curve with symbols gets its values beside the symbols in the other pass, so they
            // are not written into the value column as well.
            if (!curveWithSymbols) {
                for (const TDataSeqValueText& text : points.Texts) {
                    if (text.HasLine && table && table->Zwischenlinie())
                        DrawLine(table->Zwischenlinie(), dc, out, world, layer, box.Left - box.ValueColumn, text.LineY,
                                 box.Left, text.LineY);
                    Write(tableFont, dc, out, world, layer, text.Align, text.X, text.Y, text.Text);
                }
            }
        }
        // Tables.
        if ((pass & 4) && type == uint8_t(TDataSeqDrawType::dsqdt_table)) {
            input.Kind = TDataSeqPointsKind::Table;
            input.SymbolsOfCurve = false;
            TDataSeqPagePoints points;
            points.Compute(pictures, input);
            const TWClass_Table& records = points.Points();
            if (table && table->Zwischenlinie() && table->Zwischenlinie()->Style() != 0) {
                // One line per record across the full width of the graph area, drawn before the
                // texts so that these stay on top.
                for (int32_t r = 0; r < records.RecordCount(); ++r) {
                    const int32_t y = records.GetRecord(r)->GetValueInt(dspf_Y);
                    DrawLine(table->Zwischenlinie(), dc, out, world, layer, box.Left, y, box.Right, y);
                }
            }
            for (const TDataSeqValueText& text : points.Texts)
                Write(tableFont, dc, out, world, layer, text.Align, text.X, text.Y, text.Text);
        }
        // Symbols.
        if ((pass & 8) && (type == uint8_t(TDataSeqDrawType::dsqdt_symbols) || curveWithSymbols)) {
            input.Kind = TDataSeqPointsKind::Symbols;
            // Tells the calculation whether the symbols accompany a curve or stand alone.
            input.SymbolsOfCurve = curveWithSymbols;
            TDataSeqPagePoints points;
            points.Compute(pictures, input);
            const TWClass_Table& records = points.Points();
            TWClass_DataSeqSymbol* symbol = graphic->Symbol();
            TWClass_GraphicSymbol* graphicSymbol = symbol ? symbol->Symbol() : nullptr;
            TWClass_SingleSymbol* definition = graphicSymbol ? graphicSymbol->SymbolDefs() : nullptr;
            TWClass_SignOutLine* symbolOutline = graphicSymbol ? graphicSymbol->SignOutLine() : nullptr;
            TWClass_Line* symbolLine = symbolOutline ? symbolOutline->OutLine() : nullptr;
            const TWClass_DataSeqLink* link = graphic->Link();
            TWClass_Font* linkFont = link ? link->Schriftart() : nullptr;
            const TWClass_AngleParam* angleParam = graphic->AngleParam();
            for (int32_t r = 0; r < records.RecordCount(); ++r) {
                const TWClass_Record* record = records.GetRecord(r);
                int32_t x = record->GetValueInt(dspf_X);
                const int32_t y = record->GetValueInt(dspf_Y);
                // Symbols outside the box are left out together with their link and texts. The
                // test comes before mirroring, but gives the same result for both, since mirroring
                // maps the box onto itself.
                if (x < box.Left || x > box.Right)
                    continue;
                if (mirror)
                    x = box.Right + box.Left - x;
                const bool linked = record->GetValueInt(dspf_Linked) == 1;
                int32_t x2 = 0;
                if (linked) {
                    // The far end of a link is not dropped when outside but drawn up to the edge:
                    // with the same box, 700 is limited to 500 and then mirrored to 100. Limiting
                    // has to come first, as it works on positions that are not yet mirrored.
                    x2 = std::clamp(record->GetValueInt(dspf_X2), box.Left, box.Right);
                    if (mirror)
                        x2 = box.Right + box.Left - x2;
                    if (link)
                        DrawLine(link->Line(), dc, out, world, layer, x, y, x2, y);
                }
                if (graphicSymbol && symbol) {
                    // The symbol line is shared in the same way as the curve line, so its colour
                    // is kept here and put back after the symbol.
                    const int32_t oldColour = symbolLine ? symbolLine->Color() : 0;
                    if (highlight && symbolLine)
                        symbolLine->SetColor(int32_t(ColourHighlight));
                    if (definition) {
                        definition->SetScaleRotatedSymbol(false);
                        if (angleParam && !angleParam->Formula().isEmpty()) {
                            int32_t tenths =
                                int32_t(std::lround(angleParam->Angle(record->GetValueReal(dspf_Angle)) * 10)) % 3600;
                            // The remainder keeps the sign of a negative angle, and the unsigned
                            // 16-bit parameter cannot take one. An angle of -45 gives -450 tenths
                            // and becomes 3150.
                            if (tenths < 0)
                                tenths += 3600;
                            if (tenths != 0)
                                definition->SetSymbolAngle(uint16_t(tenths));
                        }
                    }
                    // The position passed on is the upper left corner, so half the size is taken
                    // off to centre the symbol on its point.
                    graphicSymbol->DrawSymbolToWorld(dc, out, world, layer, x - symbol->XWide() / 2,
                                                     y - symbol->YWide() / 2, symbol->XWide(), symbol->YWide());
                    if (highlight && symbolLine)
                        symbolLine->SetColor(oldColour);
                }
                if (table && table->DrawValues()) {
                    QString label = record->GetValue(dspf_Text);
                    if (table->UseDecimals()) {
                        bool ok = false;
                        const double v = label.toDouble(&ok);
                        // Only a text that is a number gets the fixed decimals; any other label is
                        // written unchanged. The conversion expects a decimal point, so a text
                        // with a decimal comma also stays as it is.
                        if (ok)
                            label = Ext_FloatToStrFixed(v, table->Decimals());
                    }
                    // The lower edge of the text lies half a text height below the point, which
                    // centres the label on the point vertically before the offsets are applied.
                    Write(tableFont, dc, out, world, layer, AlignCentreBottom, x + table->TextOffsetX(),
                          y + table->TextOffsetY() + tableHigh / 2, label);
                }
                // The difference stands above the middle of the link: ends at 100 and 300 put it
                // at 200. Since x2 is limited to the box, the text also stays over the visible
                // part.
                if (linked && link && link->ShowDifferenzValues())
                    Write(linkFont, dc, out, world, layer, AlignCentreBottom, (x + x2) / 2, y,
                          Ext_FloatToStrFixed(record->GetValueReal(dspf_Difference), link->AnzahlKomma()));
            }
        }
    }
}

void TWClass_DrawDataSequence::DrawCaption(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                           const TDataSeqBox& box, const TWClass_DataSeqSerie& serie, int32_t offset)
{
    const TWClass_DataSeqLayout* layout = SOParams()->Layout();
    const TWClass_DataSeqCaption* caption = layout ? layout->SeqCaption() : nullptr;
    if (!caption || !caption->DrawCaption() || !caption->Schriftart())
        return;
    // The index in the serie counts from 1, while the object is requested from 0: index 3 asks for
    // object 2. Zero or less stands for the first object.
    const int32_t index = serie.MFrameObjIndex() > 0 ? serie.MFrameObjIndex() - 1 : 0;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject(index);
    // If there is no object at that index, the default object supplies the name; if that is
    // missing too, the caption text is asked for with a null object.
    if (!loaded)
        loaded = DATA_GetObject();
    const QString text = serie.GetCaptionParamName(loaded ? loaded->LoadedObject() : nullptr);
    if (text.isEmpty())
        return;
    const bool miniTable = serie.Graphic() && serie.Graphic()->DrawMiniTable();
    // With a mini table the caption spans the value column as well, so that a centred text stands
    // over the whole width of the serie.
    const int32_t left = box.Left - (miniTable ? WertWide : 0) + caption->XOffset();
    const int32_t right = box.Right + caption->XOffset();
    // Measured from the top of the element and not from the box, so NullBase does not move the
    // caption. The elevation shift is added on every page, and the offset is that of a separate
    // axis or 0.
    const int32_t top = Basic()->YPos() + int32_t(std::lround(box.ElevationShift / box.VerticalScale)) + offset +
                        caption->YOffset();
    TWClass_Font* font = caption->Schriftart();
    const uint32_t align = font->TextAlign();
    const int32_t x = font->GetTextAlignCenter() ? (left + right) / 2 : font->GetTextAlignRight() ? right : left;
    // A bottom-aligned font takes the position as the lower edge of the text, so it is moved down
    // by the caption height to keep the text inside the same strip.
    const int32_t y = font->GetTextAlignBottom() ? top + CaptionPlaceHigh : top;
    TLogPageOutput::WriteLine(*font, dc, io, world, Basic()->Layer(), align, x, y, text);
}
