/*
 * Builds a legend from the items of another graphic element, which is found by its name. CalcDraw
 * copies the items into a run-time list, measures their texts, has the list compute the positions
 * and adapts the element's size. DRAW_GetElementList later turns that list into simple elements: a
 * frame, texts, filled rectangles, lines and symbols. It relies on the rectangles and the two
 * alignment offsets left by CalcDraw, so the calculation must come first. The source's own items
 * are only read.
 */
#include "logs/elements/TW_DrawGraphicLegend.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/legends/TW_SymbolText.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawGraphicLegend, TWClass_GraphicElementar)

namespace TWDrawGraphicLegendDetail {

constexpr uint16_t TextLegend = 1335;
constexpr uint16_t TextNoSourceElement = 3868;
constexpr uint16_t TextChooseSourceElement = 3869;
constexpr uint16_t TextNoLegendItems = 3870;
constexpr uint16_t TextSourceHasNoSeries = 3871;

// A legend text as a plain text of the text element: its line breaks as CR, a backslash kept as
// one (the text element reads "\" as a line break and "¶" as a backslash).
QString LegendPlainText(const QString& text)
{
    // The order matters. Real backslashes are replaced first, or they could not be told from the
    // ones that then stand for line breaks. The text A, backslash, B, line feed, C becomes
    // "A¶B\C".
    QString plain = text;
    plain.replace(u'\\', u'¶');
    // The CR LF pair is handled before the single characters; otherwise it would turn into two
    // line breaks.
    plain.replace(u"\r\n"_s, u"\\"_s);
    plain.replace(u'\r', u'\\');
    plain.replace(u'\n', u'\\');
    return plain;
}

// The text as the text element draws it (line breaks as CR).
QString LegendOutputText(const QString& text)
{
    // Used for measuring, where a CR LF pair must count as one break, so the pair is replaced
    // before single line feeds.
    QString output = text;
    output.replace(u"\r\n"_s, u"\r"_s);
    output.replace(u'\n', u'\r');
    return output;
}

// Measures a text with the legend font on the page: the widest line and the height; wrapped at
// wrapWidth when it is above 0.
void MeasureText(TWClass_DrawText& measurer, TWO_DeviceContext& calcDC, const TWO_System& page,
                 const QString& text, int32_t wrapWidth, int32_t& xWide, int32_t& yWide)
{
    // An empty text takes no space at all, not even the height of one line.
    if (text.isEmpty()) {
        xWide = 0;
        yWide = 0;
        return;
    }
    const QString output = LegendOutputText(text);
    if (wrapWidth > 0) {
        // This call takes the height before the width, while the unwrapped call below takes them
        // the other way round.
        measurer.CalcTextExtentionWordBreak(calcDC, page, wrapWidth, output, yWide, xWide);
        return;
    }
    TWClass_Font& font = *measurer.Font();
    // The unwrapped measurement runs between SelectFont and ReleaseFont, so an early return added
    // between them would leave the font selected. The measurer must have a font, as it is
    // dereferenced without a test.
    font.SelectFont(&page, calcDC, false, true);
    xWide = 0;
    measurer.CalcTextExtentionNoWordBreak(calcDC, page, output, xWide, yWide);
    font.ReleaseFont(calcDC);
}

// Inserts a sub-element of the drawing into the list.
template <class T> T* AddElement(TW_Borlex& elementList, uint8_t layer)
{
    std::unique_ptr<T> element = TW_Borlex::CreateRoot<T>();
    // The plain pointer has to be taken before the move, after which the owning pointer is empty.
    T* placed = element.get();
    placed->Basic()->SetLayer(layer);
    placed->SetParentBorlex(&elementList);
    elementList.Insert(std::move(element));
    return placed;
}

} // namespace TWDrawGraphicLegendDetail

using namespace TWDrawGraphicLegendDetail;

TWClass_DrawGraphicLegend::TWClass_DrawGraphicLegend() = default;
TWClass_DrawGraphicLegend::~TWClass_DrawGraphicLegend() = default;

void TWClass_DrawGraphicLegend::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_GraphicLegend>(PropGraphicLegend, 2);
    Basic()->SetIdent(WLOT_DrawGraphicLegend);
}

// Creates the run-time list that CalcDraw fills. The offsets start at 0, which means no shift
// until the first calculation.
void TWClass_DrawGraphicLegend::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    m_RuntimeLegendItems = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    m_Rahmen = TWRect();
    m_XDiff1 = 0;
    m_XDiff2 = 0;
}

// The item list is released before the base class clears its own fields, in reverse order of the
// setup.
void TWClass_DrawGraphicLegend::DoneRuntimeFields()
{
    m_RuntimeLegendItems.reset();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

void TWClass_DrawGraphicLegend::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawGraphicLegend);
}

void TWClass_DrawGraphicLegend::AfterComplete()
{
    TWClass_GraphicElementar::AfterComplete();
    SetHelpClassID(2698);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(2700);
}

QString TWClass_DrawGraphicLegend::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawGraphicLegend::GetObjName() const
{
    return LocalizedString(TextLegend);
}

void TWClass_DrawGraphicLegend::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                 TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawGraphicLegend::TreeViewUI_DefaultClass()
{
    TWClass_GraphicLegend* legend = GraphicLegend();
    return legend && legend->LegendOptions() ? static_cast<TW_Borlex*>(legend->LegendOptions()) : this;
}

TWClass_GraphicLegend* TWClass_DrawGraphicLegend::GraphicLegend() const
{
    return ChildAs<TWClass_GraphicLegend>(PropGraphicLegend);
}

TWClass_LegendItems* TWClass_DrawGraphicLegend::RuntimeLegendItems() const
{
    return m_RuntimeLegendItems.get();
}

// An empty name means that no source is chosen, also when the legend or its options are missing.
// GetProblemInfo depends on this.
QString TWClass_DrawGraphicLegend::Link_LinkToName() const
{
    const TWClass_GraphicLegend* legend = GraphicLegend();
    return legend && legend->LegendOptions() ? legend->LegendOptions()->SourceElementName() : QString();
}

// Case is ignored, so "Profile" matches "PROFILE". An empty name never matches, which keeps a
// legend without a source from being linked to an unnamed element.
bool TWClass_DrawGraphicLegend::Link_IsLinkedTo(const QString& linkToName) const
{
    return !linkToName.isEmpty() && linkToName.compare(Link_LinkToName(), Qt::CaseInsensitive) == 0;
}

// Returns the producer's own list, which is not copied here. The result is null if there is no
// source, if the source is this legend, or if it does not produce legend items.
TWClass_LegendItems* TWClass_DrawGraphicLegend::FindLegendItems() const
{
    TW_Borlex* source = Link_GetLinkTo();
    // A legend never shows itself.
    if (!source || source == this)
        return nullptr;
    auto* producer = dynamic_cast<IBorlexLegendItemProducer*>(source);
    return producer ? producer->LEGEND_GetItems() : nullptr;
}

// Takes over the source's items and computes sizes, positions and alignment. It has to run again
// when the source's items change, because the legend works on copies.
void TWClass_DrawGraphicLegend::CalcDraw(TWO_DeviceContext& calcDC)
{
    CalcOK = false;
    const TWClass_LegendItems* sourceItems = FindLegendItems();
    TWClass_GraphicLegend* legend = GraphicLegend();
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_LegendOptions* options = legend ? legend->LegendOptions() : nullptr;
    const TWClass_LegendItemStructure* structure = legend ? legend->LegendItemStructure() : nullptr;
    if (!sourceItems || sourceItems->Count() == 0 || !basic || !options || !structure || !structure->Font() ||
        !m_RuntimeLegendItems) {
        // Copies from an earlier calculation are dropped, so the list does not keep entries of a
        // source that is gone or has become empty.
        if (m_RuntimeLegendItems)
            m_RuntimeLegendItems->FreeAll();
        TWClass_GraphicElementar::CalcDraw(calcDC);
        return;
    }
    AddRectToUpdOld(ScreenRefreshRectangle);
    // Measured sizes and positions are written into these copies, never into the source's items.
    // Clearing the list first prevents duplicates when the calculation is repeated.
    TWClass_LegendItems& items = *m_RuntimeLegendItems;
    items.FreeAll();
    for (qsizetype i = 0; i < sourceItems->Count(); ++i)
        if (const TWClass_LegendItem* item = sourceItems->Item(i))
            items.AddClassCopyToCollection(item);

    const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
    // A temporary text element does the measuring with the font of the legend items. The guard
    // above has made sure that this font exists.
    auto measurer = TW_Borlex::CreateRoot<TWClass_DrawText>();
    measurer->PrepareSimpleText(this, basic->Layer(), structure->Font());
    const bool fixedWidth = options->UseFixedWidth();
    // MeasureText reads 0 as "do not wrap", so a fixed width is raised to at least 1. A fixed
    // width of 0 still wraps this way.
    const int32_t wrapWidth = fixedWidth ? std::max<int32_t>(1, options->FixedWidth()) : 0;
    int32_t maxX = 0;
    int32_t maxY = 0;
    // The list object survives from one calculation to the next, so the maxima must start from 0
    // again or they could never get smaller.
    items.TextSymbolX = 0;
    items.TextSymbolY = 0;
    for (qsizetype i = 0; i < items.Count(); ++i) {
        TWClass_LegendItem* item = items.Item(i);
        if (!item)
            continue;
        MeasureText(*measurer, calcDC, page, item->Text(), wrapWidth, item->TextSizeX, item->TextSizeY);
        // With a fixed width each text counts as that wide, even if it is shorter: with a setting
        // of 120, a text measuring 45 is entered as 120. Only the height comes from the
        // measurement.
        if (fixedWidth)
            item->TextSizeX = options->FixedWidth();
        if (item->HasTextSymbol()) {
            // The cast is unchecked. It relies on HasTextSymbol being true only for an item whose
            // first symbol is a text.
            const auto* symbolText =
                static_cast<const TWClass_SymbolText*>(item->LegendSymbols()->CollectionItemClass(0));
            MeasureText(*measurer, calcDC, page, symbolText->Text(), wrapWidth, item->SymbolTextSizeX,
                        item->SymbolTextSizeY);
            if (fixedWidth)
                item->SymbolTextSizeX = options->FixedWidth();
            items.TextSymbolX = std::max(items.TextSymbolX, item->SymbolTextSizeX);
            items.TextSymbolY = std::max(items.TextSymbolY, item->SymbolTextSizeY);
        }
        maxX = std::max(maxX, item->TextSizeX);
        maxY = std::max(maxY, item->TextSizeY);
    }
    measurer.reset();

    // The current width goes in as the starting value, and CalculatePositions may replace it by
    // the width it needs.
    int32_t neededX = basic->XWide();
    int32_t neededY = 0;
    items.CalculatePositions(*legend, neededX, neededY, maxX, maxY);
    // The width only grows here, so a width the user has made larger is kept. The height always
    // follows the content.
    if (neededX > basic->XWide())
        basic->SetXWide(neededX);
    basic->SetYWide(neededY);
    m_Rahmen = TWRect{basic->XPos(), basic->YPos(), basic->XPos() + neededX, basic->YPos() + neededY};
    // Cannot be negative, because the element was widened just before: a width of 300 with 340
    // needed becomes 340 and leaves 0.
    const int32_t spare = basic->XWide() - neededX;
    // The first offset moves the left edge, the second the right edge. With a width of 300 and 200
    // needed, 100 is spare: case 1 gives 50 and -50, case 2 gives 100 and 0, and the default 0 and
    // -100. The frame is 200 wide in all three. For an odd spare of 101 the halves are 50, and the
    // frame gets 1 more.
    switch (options->Align()) {
    case 1:
        m_XDiff1 = spare / 2;
        m_XDiff2 = -m_XDiff1;
        break;
    case 2:
        m_XDiff1 = spare;
        m_XDiff2 = 0;
        break;
    default:
        m_XDiff1 = 0;
        m_XDiff2 = -spare;
        break;
    }
    // The copied list is tested, not the source, because empty entries of the source were not
    // copied.
    CalcOK = items.Count() > 0;
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

// Translates the calculated items into drawable elements on the given layer. Nothing is measured
// again for the items, so their rectangles must be those of the last CalcDraw.
void TWClass_DrawGraphicLegend::DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& /*world*/,
                                                    uint8_t layer)
{
    const TWClass_GraphicLegend* legend = GraphicLegend();
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_LegendOptions* options = legend ? legend->LegendOptions() : nullptr;
    const TWClass_LegendItemStructure* structure = legend ? legend->LegendItemStructure() : nullptr;
    if (!elementList || !basic || !options || !structure || !m_RuntimeLegendItems)
        return;
    // The item rectangles are relative to the legend, so this shifted corner is added to each of
    // them.
    const int32_t x0 = basic->XPos() + m_XDiff1;
    const int32_t y0 = basic->YPos();
    const bool fixedWidth = options->UseFixedWidth();

    auto* frame = AddElement<TWClass_DrawRectangle>(*elementList, layer);
    if (legend->SignOutline() && frame->SignOutLine())
        frame->SignOutLine()->AssignClass(legend->SignOutline());
    // The width between the two shifted edges: 300 with offsets of 50 and -50 gives 300 - 50 - 50
    // = 200.
    frame->SetElementPosition(x0, y0, basic->XWide() + m_XDiff2 - m_XDiff1, basic->YWide());
    frame->SetExtention();

    // Shared by item texts and text symbols, so both get the same font, frame and wrapping. The
    // text is converted first, because the text element gives backslashes a special meaning.
    const auto addText = [&](const QString& text, int32_t left, int32_t top, int32_t width) {
        auto* element = AddElement<TWClass_DrawText>(*elementList, layer);
        if (structure->Font())
            element->Font()->AssignClass(structure->Font());
        if (structure->TextFrame() && element->TextFrame())
            element->TextFrame()->AssignClass(structure->TextFrame());
        element->TextParams()->SetText(LegendPlainText(text));
        element->TextParams()->SetWordBreak(fixedWidth);
        // Without a fixed width the element starts at 1 by 1. CalcDrawDC therefore runs last, when
        // font, frame, text and wrapping are all set.
        element->SetElementPosition(left, top, fixedWidth ? std::max(1, width) : 1, 1);
        element->CalcDrawDC();
    };

    const TWClass_LegendItems& items = *m_RuntimeLegendItems;
    for (qsizetype i = 0; i < items.Count(); ++i) {
        const TWClass_LegendItem* item = items.Item(i);
        if (!item)
            continue;
        if (!item->Text().isEmpty())
            addText(item->Text(), x0 + item->TextRect.Left, y0 + item->TextRect.Top,
                    item->TextRect.Right - item->TextRect.Left);
        const TWRect r{x0 + item->SymbolRect.Left, y0 + item->SymbolRect.Top, x0 + item->SymbolRect.Right,
                       y0 + item->SymbolRect.Bottom};
        const int32_t w = r.Right - r.Left;
        const int32_t h = r.Bottom - r.Top;
        const TWClass_LegendSymbols* symbols = item->LegendSymbols();
        // An item may have several symbols. They all refer to the same rectangle, so a fill and a
        // line can share one place. Symbols of a class not handled below are passed over.
        for (qsizetype s = 0; symbols && s < symbols->Count(); ++s) {
            const TW_Borlex* symbol = symbols->CollectionItemClass(s);
            if (!symbol)
                continue;
            if (symbol->InheritsFrom(TWClass_SignOutLine::StaticClass())) {
                auto* fill = AddElement<TWClass_DrawRectangle>(*elementList, layer);
                if (fill->SignOutLine())
                    fill->SignOutLine()->AssignClass(symbol);
                fill->SetElementPosition(r.Left, r.Top, w, h);
                fill->SetExtention();
            } else if (symbol->InheritsFrom(TWClass_Line::StaticClass())) {
                auto* line = AddElement<TWClass_DrawLine>(*elementList, layer);
                if (line->GetOutLine())
                    line->GetOutLine()->AssignClass(symbol);
                // The line runs across the middle of the rectangle with no height of its own: a
                // rectangle of height 40 places it 20 below the top.
                line->SetElementPosition(r.Left, r.Top + h / 2, w, 0);
                line->SetExtention();
            } else if (symbol->InheritsFrom(TWClass_DataSeqSymbol::StaticClass())) {
                const auto* dataSymbol = static_cast<const TWClass_DataSeqSymbol*>(symbol);
                auto* placed = AddElement<TWClass_DrawSymbol>(*elementList, layer);
                if (placed->GetSymbol() && dataSymbol->Symbol()) {
                    placed->GetSymbol()->AssignClass(dataSymbol->Symbol());
                    // This is set after AssignClass, since the copy could otherwise bring back the
                    // source symbol's setting.
                    if (TWClass_SingleSymbol* defs = placed->GetSymbol()->SymbolDefs())
                        defs->SetScaleRotatedSymbol(false);
                }
                // A size of -1 means that the symbol has none of its own and takes that of the
                // rectangle. Width and height are decided separately.
                const int32_t symbolWide = dataSymbol->XWide() == -1 ? w : dataSymbol->XWide();
                const int32_t symbolHigh = dataSymbol->YWide() == -1 ? h : dataSymbol->YWide();
                // The position is half the structure's symbol size away from the rectangle's
                // corner, whatever size the symbol itself has: settings of 60 by 40 give an offset
                // of 30 and 20.
                placed->SetElementPosition(r.Left + structure->SymbolWidth() / 2,
                                           r.Top + structure->SymbolHeight() / 2, symbolWide, symbolHigh);
                placed->SetExtention();
            } else if (symbol->InheritsFrom(TWClass_SymbolText::StaticClass())) {
                addText(static_cast<const TWClass_SymbolText*>(symbol)->Text(), r.Left, r.Top, w);
            }
        }
    }
}

void TWClass_DrawGraphicLegend::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    GetProblemInfoFrameObjects(problemInfo);
    // A missing source name is reported first, because the second test would also fail then and
    // hide the real cause.
    if (Link_LinkToName().isEmpty()) {
        problemInfo.TheProblem = TextNoSourceElement;
        problemInfo.TheLoesung = TextChooseSourceElement;
        return;
    }
    // Reached only with a source name set. A name that leads to this legend itself, to an element
    // without legend items or to an empty list ends in the same message.
    const TWClass_LegendItems* items = FindLegendItems();
    if (!items || items->Count() == 0) {
        problemInfo.TheProblem = TextNoLegendItems;
        problemInfo.TheLoesung = TextSourceHasNoSeries;
    }
}
