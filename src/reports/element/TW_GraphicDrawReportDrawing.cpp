// Measuring and drawing the line-major content: line heights, the headings and the cells with
// their designs and grid lines, in layout units through the text element and the device context.
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumnDefault.h"
#include "reports/element/TW_GReportColumnDefaults.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GraphicDrawReport.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWGraphicDrawReportDrawingDetail {

// Line breaks as the text element writes them.
QString OutputText(const QString& text)
{
    // The pair is replaced before the single character. The other order would turn "\r\n" into
    // "\r\r" and double the break. "a\r\nb\nc" becomes "a\rb\rc".
    QString output = text;
    output.replace(u"\r\n"_s, u"\r"_s);
    output.replace(u'\n', u'\r');
    return output;
}

// The width left for text between the side margins. It is at least 1, so a column narrower than
// its margins still gives a positive wrap width: 10 wide with margins of 6 and 6 would be -2 and
// becomes 1.
int32_t Inner(int32_t width, const TWClass_ReportLayout& margins)
{
    return std::max<int32_t>(1, width - margins.LeftMargin() - margins.RightMargin());
}

// The height of the text wrapped at the width, with the font.
int32_t WrappedHeight(TWClass_DrawText& text, TWO_DeviceContext& dc, const TWO_System& world,
                      const TWClass_Font& font, const QString& content, int32_t width)
{
    // The text element measures with its own font, so the wanted font is copied into it first and
    // stays there after the call.
    text.Font()->AssignClass(&font);
    int32_t height = 0;
    int32_t widest = 0;
    text.CalcTextExtentionWordBreak(dc, world, width, OutputText(content), height, widest);
    return height;
}

// The height of the text in one line (its own line breaks kept), plain or formatted.
int32_t UnwrappedHeight(TWClass_DrawText& text, TWO_DeviceContext& dc, const TWO_System& world,
                        const TWClass_Font& font, const QString& content, int32_t width, bool asRTF)
{
    // Leaves word break switched off in the text element, while the RTF flag is put back to false
    // before the return.
    text.Font()->AssignClass(&font);
    text.TextParams()->SetWordBreak(false);
    text.TextParams()->SetAsRTF(asRTF);
    int32_t w = width;
    int32_t h = 0;
    // The font is selected into the device context just for this measurement and has to be
    // released again afterwards.
    text.Font()->SelectFont(&world, dc, false, true);
    // Formatted text goes in unchanged, because replacing line breaks would alter the RTF source
    // itself. Only plain text is normalised.
    text.CalcTextExtentionNoWordBreak(dc, world, asRTF ? content : OutputText(content), w, h);
    text.Font()->ReleaseFont(dc);
    text.TextParams()->SetAsRTF(false);
    return h;
}

// A cell beyond the defined columns has no column default and counts as not empty, so it is still
// measured and drawn.
bool ColumnIsEmpty(const TWClass_GraphicDrawReport& report, qsizetype col)
{
    const TWClass_GReportColumnDefault* column = report.GetColumnDefault(col);
    return column && column->ColParams()->IsEmptyColumn;
}

// The alignment flags of the text element for the special alignments of the report.
uint16_t AlignFlags(uint8_t horAlign, uint8_t verAlign)
{
    // Horizontal 1 is centre and 2 is right; any other value adds no flag. Vertical 1 adds none
    // either, since DrawLine centres by shifting the y position itself.
    uint16_t flags = horAlign == 1 ? TWO_TextAlignCenter : horAlign == 2 ? TWO_TextAlignRight : 0;
    if (verAlign == 2)
        flags |= TWO_TextAlignBottom;
    return flags;
}

} // namespace TWGraphicDrawReportDrawingDetail

// Works out the height and width of one line and which special kind it is. DrawLine relies on the
// stored height, so this has to run before the line is drawn and again after its texts, fonts or
// column widths change.
void TWClass_GraphicDrawReport::CalculateSizeOfLine(qsizetype lineIndex, TWClass_DrawText& text,
                                                    const TWClass_ReportLayout& margins, TWO_DeviceContext& dc,
                                                    const TWO_System& world)
{
    using namespace TWGraphicDrawReportDrawingDetail;
    TWClass_GReportLine* line = Line(lineIndex);
    if (!line)
        return;
    // Everything is reset first, so the early returns below leave a line of no size and no results
    // of an earlier run survive.
    line->GraphicLineHeight = 0;
    line->GraphicLineWidth = 0;
    line->IsNewPageLine = false;
    line->IsDynCaption = false;
    line->IsRepeatDynCaption = false;
    const TWClass_GReportCells* cells = line->Cells();
    // The first cell decides the kind of the whole line; a line without one keeps size zero.
    const TWClass_GReportCell* first = cells ? cells->Cell(0) : nullptr;
    if (!first)
        return;
    // For a spacer line the cell text is not content but the height: "40" gives 40, and a negative
    // number gives 0.
    if (first->CellType() == TGReportCellType::rpct_EmptyLine) {
        line->GraphicLineHeight = std::max(0, Ext_StrToIntOrZero(first->CellText()));
        return;
    }
    // A page break line takes up no room; only the flag is set.
    if (first->CellType() == TGReportCellType::rpct_NewPage) {
        line->IsNewPageLine = true;
        return;
    }
    line->IsDynCaption = first->IsDynCaption();
    line->IsRepeatDynCaption = first->IsRepeatDynCaption();
    // Summed in 64 bits so that many wide columns can't overflow; the total is clamped to the
    // 32-bit range when it is stored.
    int64_t width = 0;
    int32_t textHeight = 0;
    for (qsizetype c = 0; c < cells->Count(); ++c) {
        const TWClass_GReportCell* cell = cells->Cell(c);
        // Cells belong to columns by position, so c serves both as cell index and as column index.
        // DrawLine skips by the same test, which keeps the drawn width equal to the one stored
        // here.
        if (!cell || ColumnIsEmpty(*this, c))
            continue;
        const int32_t w = GetCellWide(c, *cell);
        width += w;
        // The width is already added at this point, so a blank cell keeps its place in the line
        // but has no say in the height.
        if (cell->CellText().isEmpty())
            continue;
        // The font of the cell's design comes first, then that of the column, and last the one the
        // text element holds at the moment.
        const TWClass_Font* font = cell->CellDesign() ? cell->CellDesign()->Font() : nullptr;
        if (!font && GetColumnDefault(c))
            font = GetColumnDefault(c)->Font();
        if (!font)
            font = text.Font();
        textHeight = std::max(textHeight, WrappedHeight(text, dc, world, *font, cell->CellText(), Inner(w, margins)));
    }
    line->GraphicLineWidth = int32_t(std::clamp<int64_t>(width, 0, INT32_MAX));
    // The tallest cell sets the height. With a text of 40 and margins of 5 above and below the
    // line is 50 high; a line of blank cells is as high as its two margins.
    line->GraphicLineHeight = textHeight + margins.TopMargin() + margins.BottomMargin();
}

// Finds the height of the heading row from the tallest column title. Titles are not wrapped here,
// so only line breaks inside a title make the row higher. DrawHeader uses the result and needs
// this call before it.
void TWClass_GraphicDrawReport::CalculateHeaderHeight(TWClass_DrawText& text, const TWO_System& world,
                                                      const TWClass_ReportLayout& margins, TWO_DeviceContext& dc)
{
    using namespace TWGraphicDrawReportDrawingDetail;
    // Cleared first, so a report without a heading reserves no height for one.
    HeaderHeight1 = 0;
    HeaderHeight2 = 0;
    const TWClass_GReportHeader* header = Header();
    if (!header || !header->DrawHeader() || !header->Font())
        return;
    int32_t height = 0;
    bool anyTitle = false;
    for (qsizetype c = 0; ColumnDefaults() && c < ColumnDefaults()->Count(); ++c) {
        const TWClass_GReportColumnDefault* column = GetColumnDefault(c);
        if (!column || column->ColParams()->IsEmptyColumn)
            continue;
        const TWClass_ReportColParams* params = column->ColParams();
        const QString title = params->FinalTitle();
        if (title.isEmpty())
            continue;
        anyTitle = true;
        height = std::max(height, UnwrappedHeight(text, dc, world, *header->Font(), title,
                                                  Inner(params->ColWideDynamic, margins), params->UseRTFColumnTitle()));
    }
    // With no title at all, a sample letter gives the height of one text line, so that the heading
    // row doesn't shrink to its margins.
    if (!anyTitle)
        height = UnwrappedHeight(text, dc, world, *header->Font(), u"T"_s, 1000, false);
    HeaderHeight1 = height + margins.TopMargin() + margins.BottomMargin();
    // The second height stays 0 for a heading that does not repeat.
    if (header->RepeatHeader())
        HeaderHeight2 = HeaderHeight1;
}

void TWClass_GraphicDrawReport::DrawHeader(const TGReportDrawContext& context, int32_t page, int32_t left,
                                           int32_t right, int32_t top)
{
    // A heading that does not repeat is drawn on page 1 only.
    const TWClass_GReportHeader* header = Header();
    if (!header || !header->DrawHeader() || (!header->RepeatHeader() && page != 1) || !context.World ||
        !context.Text || !context.Layout)
        return;
    const TWO_System& world = *context.World;
    const TWClass_ReportLayout& margins = *context.Layout;
    TWClass_DrawText& text = *context.Text;
    const int32_t bottom = top + HeaderHeight1;
    // The frame is drawn before the titles and dividers, so its fill lies beneath them. It spans
    // left to right as given by the caller, independent of the sum of the column widths.
    auto frame = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    frame->SimpleRectangleOut(this, context.Layer, context.DC, context.ExportGroup, world, header->Design(),
                              context.DrawOptions, TWRect{left, top, right, bottom});
    const qsizetype columns = ColumnDefaults() ? ColumnDefaults()->Count() : 0;
    int32_t x = left;
    for (qsizetype c = 0; c < columns; ++c) {
        const TWClass_GReportColumnDefault* column = GetColumnDefault(c);
        if (!column || column->ColParams()->IsEmptyColumn)
            continue;
        const TWClass_ReportColParams* params = column->ColParams();
        const int32_t w = params->ColWideDynamic;
        text.Font()->AssignClass(header->Font());
        text.TextParams()->SetAsRTF(params->UseRTFColumnTitle());
        const QString title = params->FinalTitle();
        text.RectangleTextOutFontAlign(
            context.DC, context.ExportGroup,
            params->UseRTFColumnTitle() ? title : TWGraphicDrawReportDrawingDetail::OutputText(title),
            TWRect{x + margins.LeftMargin(), top + margins.TopMargin(), x + w - margins.RightMargin(),
                   bottom - margins.BottomMargin()},
            false, context.DrawOptions, world);
        text.TextParams()->SetAsRTF(false);
        // Moved on before the divider is drawn, so the divider stands on the right edge of this
        // column. The column with the last index gets none.
        x += w;
        if (c != columns - 1 && header->Lines())
            header->Lines()->DrawWorld(context.DC, context.ExportGroup, world, context.Layer, x, top, x, bottom);
    }
}

// Draws one line cell by cell from left to right: background first, then text, then grid lines, so
// that the later parts lie on top of the fill.
void TWClass_GraphicDrawReport::DrawLine(const TGReportDrawContext& context, qsizetype lineIndex, int32_t left,
                                         int32_t top, bool pageLastLine)
{
    using namespace TWGraphicDrawReportDrawingDetail;
    const TWClass_GReportLine* line = Line(lineIndex);
    const TWClass_GReportCells* cells = line ? line->Cells() : nullptr;
    if (!cells || !context.World || !context.Text || !context.Layout)
        return;
    const TWO_System& world = *context.World;
    const TWClass_ReportLayout& margins = *context.Layout;
    TWClass_DrawText& text = *context.Text;
    // Measuring text needs a device context even when the drawing context brings none, so this one
    // stands in for it.
    TWO_DeviceContext information(nullptr);
    TWO_DeviceContext& measuring = context.DC ? *context.DC : information;
    const int32_t height = line->GraphicLineHeight;
    int32_t x = left;
    for (qsizetype c = 0; c < cells->Count(); ++c) {
        const TWClass_GReportCell* cell = cells->Cell(c);
        if (!cell || ColumnIsEmpty(*this, c))
            continue;
        const TGReportCellType kind = cell->CellType();
        const int32_t w = GetCellWide(c, *cell);
        const TWClass_GraphicCellDesign* design = cell->CellDesign();
        if (design && design->BackGround()) {
            TWRect rect{x, top, x + w, top + height};
            // A cell of the wide bottom kind fills its exact rectangle. For the others the
            // rectangle is adjusted by 1 on two sides, and by -1 on the other two when the
            // background has an outline style, or 0 when it has none.
            if (kind != TGReportCellType::rpct_SimpleBottomWide) {
                const int32_t inner = design->BackGround()->OutLine()->Style() != 0 ? -1 : 0;
                world.InflateRect(rect, 1, inner, inner, 1);
            }
            auto background = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
            background->SimpleRectangleOut(this, context.Layer, context.DC, context.ExportGroup, world,
                                           design->BackGround(), context.DrawOptions, rect);
        }
        // The text of a spacer cell is its height, as CalculateSizeOfLine reads it, and must not
        // appear as content.
        if (kind != TGReportCellType::rpct_EmptyLine && !cell->CellText().isEmpty()) {
            const TWClass_GReportColumnDefault* column = GetColumnDefault(c);
            const TWClass_Font* font = design ? design->Font() : column ? column->Font() : nullptr;
            uint8_t horAlign = 0;
            uint8_t verAlign = 0;
            // A cell with its own design takes the alignment from the design's font; otherwise the
            // column's parameters decide.
            if (design && font) {
                horAlign = font->SpecialHorAlign();
                verAlign = font->SpecialVerAlign();
            } else if (column) {
                horAlign = column->ColParams()->HorAlign();
                verAlign = column->ColParams()->VerAlign();
            }
            if (font)
                text.Font()->AssignClass(font);
            // The link colour is set after the font is assigned, because the assignment would
            // replace it. It goes to the text element's font, so the design or column font stays
            // unchanged.
            if (cell->HasTrueLink)
                text.Font()->SetFontColor(cell->TrueLinkColor);
            const int32_t inner = Inner(w, margins);
            const QString output = OutputText(cell->CellText());
            int32_t y = top + margins.TopMargin();
            // Centring uses the full line height without the margins: with top 200, height 100 and
            // a text of 40, y is 230. For bottom alignment y is the lower margin edge and the flag
            // makes the text end there.
            if (verAlign == 1) {
                int32_t textHeight = 0;
                int32_t widest = 0;
                text.CalcTextExtentionWordBreak(measuring, world, inner, output, textHeight, widest);
                y = top + (height - textHeight) / 2;
            } else if (verAlign == 2) {
                y = top + height - margins.BottomMargin();
            }
            // The anchor is the left edge, the middle or the right edge of the text area. With x
            // 100, w 300 and margins of 10, these are 110, 250 and 390.
            int32_t anchorX = x + margins.LeftMargin();
            if (horAlign == 1)
                anchorX = x + margins.LeftMargin() + inner / 2;
            else if (horAlign == 2)
                anchorX = x + w - margins.RightMargin();
            // This is the same inner width CalculateSizeOfLine wraps at, so the text breaks into
            // the lines the height was reckoned for.
            text.Basic()->SetXWide(inner);
            text.AlignedTextOut(context.DC, context.ExportGroup, false, output, y, anchorX, true,
                                AlignFlags(horAlign, verAlign == 2 ? 2 : 0), context.DrawOptions, world);
        }
        const bool last = c == cells->Count() - 1;
        // The cell kind selects the grid lines: Simple has right and bottom, SimpleLeft only the
        // right one, the two bottom kinds only the bottom one, and other kinds none. The last cell
        // gets no right line.
        if ((kind == TGReportCellType::rpct_Simple || kind == TGReportCellType::rpct_SimpleLeft) && !last &&
            margins.VerLines())
            margins.VerLines()->DrawWorld(context.DC, context.ExportGroup, world, context.Layer, x + w, top, x + w,
                                          top + height);
        // The bottom line is left out on the last line of a page, as the caller states with
        // pageLastLine.
        if ((kind == TGReportCellType::rpct_Simple || kind == TGReportCellType::rpct_SimpleBottom ||
             kind == TGReportCellType::rpct_SimpleBottomWide) &&
            !pageLastLine && margins.HorLines())
            margins.HorLines()->DrawWorld(context.DC, context.ExportGroup, world, context.Layer, x, top + height,
                                          x + w, top + height);
        x += w;
    }
}
