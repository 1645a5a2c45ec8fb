/*
 * Loads the palette files of a folder, keeps one palette active and paints single preview cells.
 * InitUserPalettes builds the one global registry from the stored settings, and DoneUserPalettes
 * destroys it; while there is none, UserPaletteRegistry and ActiveUserPalette return null. The
 * registry owns its palettes and hands out bare pointers, which must not be kept across a reload
 * or the shutdown. DrawCell takes the user styles from the active palette and the other styles
 * from the shared sign, symbol, colour, brush and pen tables.
 */
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TDrawSign.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_LinePalette.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolPalette.h"
#include "graphics/elements/text/TW_FontPalette.h"
#include "graphics/elements/text/TW_NamedFont.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace TGRFUserPalettesREGDetail {

const QString SettingsKey = u"ChildWindows\\GRFMAIN"_s;
const QString SettingsSection = u"UserPalOpt"_s;
const QString NewPaletteFile = u"USER.PAL"_s;

// Holder of the single registry, created empty on first use. It returns a reference to the owning
// pointer so that InitUserPalettes can replace the registry and DoneUserPalettes can drop it.
std::unique_ptr<TGRF_UserPalettesREG>& Global()
{
    static std::unique_ptr<TGRF_UserPalettesREG> registry;
    return registry;
}

QColor CellColor(uint32_t color)
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    Ext_ColorToRGB(color, red, green, blue);
    return QColor(red, green, blue);
}

// The world of a sign cell by the sign's type: the extent a sign of that type is drawn in.
void SignExtent(const TWClass_BasicSign* sign, TSgnDrawType type, int32_t& width, int32_t& height)
{
    switch (type) {
    case Sgn4:
    case Sgn1A:
    case Sgn1B:
    case SgnAddA:
    case SgnAddB:
        width = 200;
        height = 100;
        break;
    // These types bring their own size. Each side is raised to at least 1 so that the cell's world
    // never has a zero extent: a sign 0 wide and 40 high gives 1 by 40. Without a sign the extent
    // is 100 by 100.
    case SgnWA:
    case SgnWB:
        width = sign ? std::max<int32_t>(sign->SignHWide(), 1) : 100;
        height = sign ? std::max<int32_t>(sign->SignVWide(), 1) : 100;
        break;
    default:
        width = 92;
        height = 52;
        break;
    }
}

// A colour cell: the rectangle in a thin black pen, filled with the colour.
void DrawColorCell(QPainter& cnvs, const QRect& r, uint32_t color)
{
    // Pen width 0 is Qt's cosmetic pen, one pixel wide under any painter scaling.
    cnvs.setPen(QPen(Qt::black, 0));
    cnvs.setBrush(CellColor(color));
    // QPainter draws an outlined rectangle one pixel larger than its size, so one pixel is taken
    // off: a cell 20 by 10 is passed as 19 by 9 and covers exactly 20 by 10 pixels.
    cnvs.drawRect(r.adjusted(0, 0, -1, -1));
}

void DrawSymbolCell(TWO_DeviceContext& dc, const QRect& r, const TWClass_GraphicSymbol& symbol)
{
    // The 3 pixels left free on each side keep the symbol off the cell's border.
    const TWO_System world(0, 0, 100, 100, r.left() + 3, r.top() + 3, r.right() - 3, r.bottom() - 3, true,
                           Center);
    symbol.DrawSymbolToWorld(&dc, nullptr, world, 0, 0, 0, 100, 100);
}

void DrawLineCell(TWO_DeviceContext& dc, const QRect& r, const TWClass_Line& line)
{
    // The sample runs from 10 to 90 in a world 100 wide, at 25 of 50 in height: centred, with a
    // tenth of the width free at both ends.
    const TWO_System world(0, 0, 100, 50, r.left(), r.top(), r.right(), r.bottom(), false, UnFit);
    line.DrawDCWorld(dc, world, 10, 25, 90, 25);
}

} // namespace TGRFUserPalettesREGDetail

TGRF_UserPalettesREG::~TGRF_UserPalettesREG() = default;

// The palette stays owned by the registry. An index outside 0 to Count() - 1 gives null, which
// SetActive relies on.
TWClass_UserPalette* TGRF_UserPalettesREG::Palette(qsizetype index) const
{
    return index >= 0 && index < Count() ? FPalettes[size_t(index)].get() : nullptr;
}

// An index out of range keeps the present active palette instead of clearing it.
void TGRF_UserPalettesREG::SetActive(qsizetype index)
{
    if (TWClass_UserPalette* palette = Palette(index))
        FActive = palette;
}

// Compares addresses, not names, so two palettes of the same name are told apart. The result is -1
// when no palette is active.
qsizetype TGRF_UserPalettesREG::ActiveIndex() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (FPalettes[size_t(i)].get() == FActive)
            return i;
    return -1;
}

// Replaces all palettes, so pointers handed out earlier become invalid. searchPath must end with a
// separator, because the fallback file name is appended to it directly. Afterwards there is at
// least one palette and FActive is set.
void TGRF_UserPalettesREG::LoadPalettes(const QString& searchPath, const QString& activePal)
{
    FPalettes.clear();
    // FActive points into the list just cleared and would dangle if loading ended early.
    FActive = nullptr;
    size_t active = 0;
    if (!searchPath.isEmpty()) {
        const QDir folder(searchPath);
        // Sorting by name without regard to case fixes the palette order, and with it the indexes
        // and which palette is the default.
        const QFileInfoList files =
            folder.entryInfoList({u"*.PAL"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
            try {
                palette->LoadPaletteFile(file.filePath());
            } catch (const std::exception&) {
                continue; // an unreadable palette is left out
            }
            // The size before the push is the index this palette is about to get. Counting loaded
            // palettes rather than files keeps it right when one is skipped: of A, B and C with B
            // unreadable, C gets index 1. If several names match, the last wins; if none does,
            // index 0 stays.
            if (palette->PaletteName().compare(activePal, Qt::CaseInsensitive) == 0)
                active = FPalettes.size();
            FPalettes.push_back(std::move(palette));
        }
    }
    // With no folder or no readable file, one new palette stands in. Only its file name is set
    // here; nothing is written to disk. It sits at index 0, the value active still has.
    if (FPalettes.empty()) {
        auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
        palette->SetPaletteFileName(searchPath + TGRFUserPalettesREGDetail::NewPaletteFile);
        FPalettes.push_back(std::move(palette));
    }
    FActive = FPalettes[active].get();
}

// Paints entry sgnIdx of the given style into aRect. The cell is whitened first, so a negative
// index, a missing table or an unknown style leaves it blank. Sample objects are built for the
// call and dropped at the end of their case, so shared tables and palette entries are not altered.
void TGRF_UserPalettesREG::DrawCell(QPainter& cnvs, TSignStyle sgnStyle, const QRect& aRect,
                                    bool useDefaultVectorColor, int32_t sgnIdx, const QString& theColTable,
                                    const QString& theSymTable, const QString& theSgnTable) const
{
    using namespace TGRFUserPalettesREGDetail;
    // Paired with the restore at the end. The catch-all between them lets no exception skip that
    // restore, so the caller's pen, brush and font come back in every case.
    cnvs.save();
    try {
        cnvs.fillRect(aRect, Qt::white);
        // A one-pixel white margin remains around the drawing. An aRect 2 pixels wide leaves r
        // with width 0, and the check below then skips the drawing.
        const QRect r = aRect.adjusted(1, 1, -1, -1);
        const TWClass_UserPalette* user = Active();
        const TSGN_SgnReg* signs = SignRegistry();
        if (sgnIdx >= 0 && r.width() > 0 && r.height() > 0) {
            TWO_DeviceContext dc(&cnvs);
            switch (sgnStyle) {
            case sbsBitMap:
                if (BrushStylePalette() && sgnIdx < BrushStylePalette()->Count()) {
                    auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
                    outline->SetBrushSign(sgnIdx, 0);
                    outline->OutLine()->SetStyle(0);
                    const TWO_System world(0, 0, 100, 100, r.left(), r.top(), r.right(), r.bottom(), false,
                                           UnFit);
                    outline->DrawRectangle(&dc, nullptr, world, 0, 0, 0, 100, 100, false);
                }
                break;
            case sbsVector: {
                const TWClass_SignLib* library = signs ? signs->FindSignLib(theSgnTable) : nullptr;
                if (!library || sgnIdx >= library->SignCount())
                    break;
                const TWClass_BasicSign* sign = library->Signs() ? library->Signs()->Sign(sgnIdx) : nullptr;
                if (!sign)
                    break;
                const int32_t number = sign->SignNumber();
                const TSgnDrawType type = sign->SignType();
                int32_t width = 0;
                int32_t height = 0;
                SignExtent(sign, type, width, height);
                TDrawSign drawSign;
                drawSign.Reset();
                // Additional signs go into their own list in TDrawSign, the other types into the
                // main sign list; the matching counter must be set to 1 along with the entry.
                if (type == SgnAddA || type == SgnAddB) {
                    drawSign.AddSign[0] = number;
                    drawSign.AddSignC = 1;
                } else {
                    drawSign.MainSign[0] = TSignQ{number, 1};
                    drawSign.MainSignC = 1;
                }
                // The background is filled over the whole of r, as the hatch below is confined to
                // a world 2 pixels further in and would leave a white rim.
                if (useDefaultVectorColor) {
                    drawSign.BackColor = sign->BKColor();
                    drawSign.SignColor = sign->SYColor();
                    cnvs.fillRect(r, CellColor(drawSign.BackColor));
                }
                const TWO_System world(0, 0, width, height, r.left() + 2, r.top() + 2, r.right() - 2,
                                       r.bottom() - 2, true, Center);
                library->FillWithHatch(&dc, world, QRegion(0, 0, width, height), drawSign, false, true, 0, 1,
                                       100, nullptr);
                break;
            }
            case sbsSymbol: {
                const TSGN_SymReg* symbols = SymbolRegistry();
                if (!symbols || !symbols->FindSymbolLib(theSymTable) ||
                    sgnIdx >= symbols->GetSymbolCount(theSymTable))
                    break;
                auto symbol = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
                symbol->SymbolDefs()->SetSymbTab(theSymTable);
                // The cell index is a position in the library, while the symbol is addressed by
                // its number, so it is translated first.
                symbol->SymbolDefs()->SetIndex(
                    uint16_t(symbols->GetSymbolNumberByIndex(theSymTable, sgnIdx)));
                symbol->SignOutLine()->SetSolidSingleColor(0);
                DrawSymbolCell(dc, r, *symbol);
                break;
            }
            case sbsColor:
            case sbsUniqueColor: {
                // Both colour styles share the drawing and differ only in the table asked. Without
                // a sign registry there is no table, and the cell stays white.
                const TWClass_ColorPalette* colors = !signs ? nullptr
                                                     : sgnStyle == sbsColor
                                                         ? signs->GetColorTable(theColTable)
                                                         : signs->GetUniqueColorTable(theColTable);
                if (colors && sgnIdx < colors->Count())
                    DrawColorCell(cnvs, r, uint32_t(colors->GetColor(sgnIdx)));
                break;
            }
            case sbsLine:
                if (PenStylePalette() && sgnIdx < PenStylePalette()->Count()) {
                    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
                    line->SetStyle(uint8_t(sgnIdx));
                    line->SetColor(0);
                    DrawLineCell(dc, r, *line);
                }
                break;
            case sbsUsrFill: {
                const TWClass_NamedGraphicSign* entry =
                    user && user->SignPalette() ? user->SignPalette()->Sign(sgnIdx) : nullptr;
                if (!entry || !entry->GraphicSign())
                    break;
                const TWClass_GraphicSign* sign = entry->GraphicSign();
                auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
                // The entry's sign is assigned to a temporary outline, because the rectangle is
                // drawn by a sign outline and the palette entry holds just the sign.
                outline->Sign()->AssignClass(sign);
                // The world reaches one unit past the rectangle's far edges at 100, so the right
                // and bottom outline falls within the cell.
                const TWO_System world(0, 0, 101, 101, r.left(), r.top(), r.right(), r.bottom(), false,
                                       UnFit);
                outline->DrawRectangle(&dc, nullptr, world, 0, 0, 0, 100, 100, false);
                // The hatch comes after the rectangle so that it lies on top of the fill. It needs
                // the sign registry to find the library by the sign's table name; without it the
                // rectangle alone is shown.
                if (sign->HasVectorSign() && signs)
                    signs->FillWithHatch(&dc, world, QRegion(0, 0, 100, 100), sign->DrawSign(), false, true,
                                         0, 1, 100, nullptr, sign->SignDefs()->SignTab());
                break;
            }
            case sbsUsrLine: {
                const TWClass_NamedLine* entry =
                    user && user->LinePalette() ? user->LinePalette()->NamedLine(sgnIdx) : nullptr;
                if (entry && entry->Line())
                    DrawLineCell(dc, r, *entry->Line());
                break;
            }
            case sbsUsrFont: {
                const TWClass_NamedFont* entry =
                    user && user->FontPalette() ? user->FontPalette()->NamedFont(sgnIdx) : nullptr;
                if (!entry || !entry->Font())
                    break;
                const TWClass_Font* font = entry->Font();
                // Starts from the painter's font and changes family, weight and slant, so the
                // sample keeps the painter's text size whatever size the entry has. The text shown
                // is the entry's own name.
                QFont qfont = cnvs.font();
                qfont.setFamily(font->FontName());
                qfont.setBold(font->FontStyle() & TWClass_Font::fsBold);
                qfont.setItalic(font->FontStyle() & TWClass_Font::fsItalic);
                cnvs.setFont(qfont);
                cnvs.setPen(CellColor(uint32_t(font->FontColor())));
                cnvs.drawText(r.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry->EntryName());
                break;
            }
            case sbsUsrSymb: {
                const TWClass_NamedSymbol* entry =
                    user && user->SymbolPalette() ? user->SymbolPalette()->NamedSymbol(sgnIdx) : nullptr;
                if (entry && entry->Symbol())
                    DrawSymbolCell(dc, r, *entry->Symbol());
                break;
            }
            case sbsUsrColor:
                if (user && user->ColorPalette() && sgnIdx < user->ColorPalette()->Count())
                    DrawColorCell(cnvs, r, uint32_t(user->ColorPalette()->GetColor(sgnIdx)));
                break;
            default:
                break;
            }
        }
    } catch (...) {
        // A cell that cannot be drawn stays as far as it got.
    }
    cnvs.restore();
}

TGRF_UserPalettesREG* UserPaletteRegistry()
{
    return TGRFUserPalettesREGDetail::Global().get();
}

// The result is null before InitUserPalettes and after DoneUserPalettes, so callers have to test
// it.
TWClass_UserPalette* ActiveUserPalette()
{
    const TGRF_UserPalettesREG* registry = UserPaletteRegistry();
    return registry ? registry->Active() : nullptr;
}

void InitUserPalettes(const QString& defaultFolder)
{
    using namespace TGRFUserPalettesREGDetail;
    QString folder = ExtReg_ReadString(SettingsKey, SettingsSection, u"Directory"_s, QString());
    // A stored folder that no longer exists is treated like one never set: the default folder
    // takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = defaultFolder;
    // LoadPalettes joins folder and file name without a separator: "pal" becomes "pal/", and a new
    // palette is then named "pal/USER.PAL".
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const QString active = ExtReg_ReadString(SettingsKey, SettingsSection, u"Active"_s, QString());
    auto registry = std::make_unique<TGRF_UserPalettesREG>();
    registry->LoadPalettes(folder, active);
    // The registry is published only once it is loaded, so an exception during loading leaves the
    // former one in place. The move destroys that former registry together with its palettes.
    Global() = std::move(registry);
}

// Frees the registry and every palette in it. A second call does nothing, as resetting an empty
// pointer has no effect.
void DoneUserPalettes()
{
    TGRFUserPalettesREGDetail::Global().reset();
}
