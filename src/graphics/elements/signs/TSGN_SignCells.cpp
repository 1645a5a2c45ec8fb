/*
 * Gives lists and previews one common access to the entries of the brush, line, sign, symbol,
 * colour and user palettes. A style selects the source and the cell tables name the table in it;
 * counts, names and lookups are then passed on to the global registry or palette concerned.
 * Nothing is cached, so each call asks the source again, and a missing source is answered with an
 * empty result such as 0, -1 or an empty name. The drawing methods work on the caller's painter
 * and keep exceptions from the pattern and sign drawing to themselves.
 */
#include "graphics/elements/signs/TSGN_SignCells.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"

#include <QPainter>

namespace TSGNSignCellsDetail {

bool IsUserStyle(TSignStyle style)
{
    // The range test relies on the user styles from sbsUsrFill to sbsUsrSymb standing together in
    // the enumeration; the user colour lies outside that run and is tested by itself.
    return (style >= sbsUsrFill && style <= sbsUsrSymb) || style == sbsUsrColor;
}

// Null stands for a missing registry as well as for a style that has no colours, so callers have
// to test the result before using it.
const TWClass_ColorPalette* ColorTable(TSignStyle style, const QString& colorTable)
{
    const TSGN_SgnReg* signs = SignRegistry();
    if (!signs)
        return nullptr;
    if (style == sbsColor)
        return signs->GetColorTable(colorTable);
    if (style == sbsUniqueColor)
        return signs->GetUniqueColorTable(colorTable);
    return nullptr;
}

} // namespace TSGNSignCellsDetail

bool TSGN_SignCells::SourceAvailable(TSignStyle style, const TSignCellTables& tables) const
{
    switch (style) {
    case sbsVector:
        return SignRegistry() && SignRegistry()->FindSignLib(tables.SignTable);
    case sbsSymbol:
        return SymbolRegistry() && SymbolRegistry()->FindSymbolLib(tables.SymbTable);
    case sbsColor:
        // Colours are reported as available without looking for the table; EntryCount can still
        // return 0 for them.
        return true;
    default:
        return TSGNSignCellsDetail::IsUserStyle(style) && ActiveUserPalette();
    }
}

int32_t TSGN_SignCells::EntryCount(TSignStyle style, const TSignCellTables& tables) const
{
    switch (style) {
    case sbsBitMap:
        return BrushStylePalette() ? int32_t(BrushStylePalette()->Count()) : 0;
    case sbsLine:
        return PenStylePalette() ? int32_t(PenStylePalette()->Count()) : 0;
    case sbsVector:
        return SignRegistry() ? SignRegistry()->GetSignCount(tables.SignTable) : 0;
    case sbsSymbol:
        return SymbolRegistry() ? SymbolRegistry()->GetSymbolCount(tables.SymbTable) : 0;
    case sbsColor:
    case sbsUniqueColor: {
        const TWClass_ColorPalette* colors = TSGNSignCellsDetail::ColorTable(style, tables.ColrTable);
        return colors ? int32_t(colors->Count()) : 0;
    }
    default:
        // The user palette is the active one at the time of the call, so the count can change when
        // another palette is made active.
        if (TSGNSignCellsDetail::IsUserStyle(style) && ActiveUserPalette())
            return ActiveUserPalette()->PaletteCount(style);
        return 0;
    }
}

QString TSGN_SignCells::EntryName(TSignStyle style, const TSignCellTables& tables, int32_t index) const
{
    // Negative indexes, such as the -1 of a failed lookup, end here for all styles. The upper
    // limit is not tested here, so callers should stay below EntryCount.
    if (index < 0)
        return QString();
    switch (style) {
    case sbsBitMap:
        return BrushStylePalette() ? BrushStylePalette()->GetBrushStyleName(index) : QString();
    case sbsLine:
        return PenStylePalette() ? PenStylePalette()->GetPenStyleName(index) : QString();
    case sbsVector:
        return SignRegistry() ? SignRegistry()->GetSignName(tables.SignTable, index) : QString();
    case sbsSymbol:
        return SymbolRegistry() ? SymbolRegistry()->GetSymbolName(tables.SymbTable, index) : QString();
    case sbsColor:
    case sbsUniqueColor: {
        const TWClass_ColorPalette* colors = TSGNSignCellsDetail::ColorTable(style, tables.ColrTable);
        return colors ? colors->GetColorName(index) : QString();
    }
    default:
        if (TSGNSignCellsDetail::IsUserStyle(style) && ActiveUserPalette())
            return ActiveUserPalette()->GetEntryNameByIdx(style, index);
        return QString();
    }
}

QStringList TSGN_SignCells::EntryNames(TSignStyle style, const TSignCellTables& tables) const
{
    QStringList names;
    const int32_t count = EntryCount(style, tables);
    // Each name is stored at its own index, empty ones included. EntryIndexByName relies on this
    // when it returns a position in the list as an index.
    for (int32_t i = 0; i < count; ++i)
        names.append(EntryName(style, tables, i));
    return names;
}

int32_t TSGN_SignCells::EntryIndexByName(TSignStyle style, const TSignCellTables& tables,
                                         const QString& name) const
{
    switch (style) {
    case sbsVector:
        return SignRegistry() ? SignRegistry()->GetSignIndexByName(tables.SignTable, name) : -1;
    case sbsColor:
    case sbsUniqueColor: {
        const TWClass_ColorPalette* colors = TSGNSignCellsDetail::ColorTable(style, tables.ColrTable);
        return colors ? int32_t(colors->GetColorIndexByName(name)) : -1;
    }
    default:
        if (TSGNSignCellsDetail::IsUserStyle(style))
            return ActiveUserPalette() ? ActiveUserPalette()->GetEntryIndexByName(style, name) : -1;
        // Brush styles, line types and symbols by their exact name.
        const QStringList names = EntryNames(style, tables);
        // The comparison is case-sensitive. The first of several equal names wins, and an unknown
        // name gives -1.
        return int32_t(names.indexOf(name));
    }
}

uint32_t TSGN_SignCells::ColorAt(TSignStyle style, const QString& colorTable, int32_t index) const
{
    const TWClass_ColorPalette* colors = TSGNSignCellsDetail::ColorTable(style, colorTable);
    // The 0 for a missing table is also a valid colour value, so it cannot serve as proof that the
    // table was found.
    return colors ? uint32_t(colors->GetColor(index)) : 0;
}

int32_t TSGN_SignCells::ColorIndex(TSignStyle style, const QString& colorTable, uint32_t color) const
{
    const TWClass_ColorPalette* colors = TSGNSignCellsDetail::ColorTable(style, colorTable);
    return colors ? int32_t(colors->GetColorIndexByColor(int32_t(color))) : -1;
}

int32_t TSGN_SignCells::SignNumberAt(const QString& signTable, int32_t index) const
{
    return SignRegistry() ? SignRegistry()->GetSignNumberByIndex(signTable, index) : -1;
}

int32_t TSGN_SignCells::SignIndexOf(const QString& signTable, int32_t number) const
{
    // Without a registry the answer is index 0, not -1 as in SignNumberAt.
    return SignRegistry() ? SignRegistry()->GetSignIndexByNumber(signTable, number) : 0;
}

void TSGN_SignCells::DrawCell(QPainter& painter, TSignStyle style, const QRect& rect,
                              bool useDefaultVectorColor, int32_t index, const TSignCellTables& tables) const
{
    // An empty registry, created on first use and shared from then on, stands in when there is no
    // global one, so the call below needs no second path.
    static const TGRF_UserPalettesREG noPalettes;
    const TGRF_UserPalettesREG* registry = UserPaletteRegistry() ? UserPaletteRegistry() : &noPalettes;
    registry->DrawCell(painter, style, rect, useDefaultVectorColor, index, tables.ColrTable, tables.SymbTable,
                       tables.SignTable);
}

void TSGN_SignCells::DrawCodeSign(QPainter& painter, const QRect& rect, const TCodeEditSign& sign,
                                  int32_t wide) const
{
    // The white ground comes first, so the cell is cleared even when there is no registry or the
    // sign cannot be drawn.
    painter.fillRect(rect, Qt::white);
    const TSGN_SgnReg* signs = SignRegistry();
    if (!signs)
        return;
    try {
        painter.save();
        TWO_DeviceContext dc(&painter);
        // QRect's right and bottom are the last pixels inside: a cell at 0 that is 100 wide gives
        // 99, not 100.
        const TWRect dest{rect.left(), rect.top(), rect.right(), rect.bottom()};
        signs->ShowCodeEditSign(dc, dest, sign, sign.SignTab, wide);
        painter.restore();
    } catch (...) {
        // The restore pairs with the save above, so a failed sign cannot leave its pen, clip or
        // transform to the next cell. The exception ends here and the cell keeps what was painted
        // so far.
        painter.restore();
    }
}

void TSGN_SignCells::DrawFillPattern(QPainter& painter, const QRect& rect, int32_t pattern,
                                     uint32_t patternColor, uint32_t backColor) const
{
    painter.fillRect(rect, Qt::white);
    const TWClass_BrushStylePalette* brushes = BrushStylePalette();
    if (!brushes)
        return;
    try {
        painter.save();
        TWO_DeviceContext dc(&painter);
        uint32_t oldBack = 0;
        uint32_t oldText = 0;
        dc.SetPen(TWO_Pen());
        // The call also hands back the former back and text colours, which have to be kept for the
        // release below.
        dc.SetBrush(brushes->CreateStyleBrush(dc, pattern, backColor, patternColor, oldBack, oldText));
        // The pattern keeps 8 units away from each side: a cell from 0 to 99 is filled from 8 to
        // 91, with the white ground as its margin.
        dc.Rectangle(rect.left() + 8, rect.top() + 8, rect.right() - 8, rect.bottom() - 8);
        // This follows the rectangle, because the brush and its colours are needed until the
        // rectangle has been drawn.
        TWClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
        painter.restore();
    } catch (...) {
        painter.restore();
    }
}
