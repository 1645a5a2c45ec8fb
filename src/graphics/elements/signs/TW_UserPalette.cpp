/*
 * Keeps a palette's five child palettes and three switches as numbered properties, loads and saves
 * them, and hands out the entry to be assigned. Callers address a child by its apply style through
 * Palette(), on which the counting and naming methods build. The Selected methods share one
 * position, PaletteApplyIndex of the editor options, which lives outside the palette. At the end
 * of a load CheckLoadSgnSymTabs asks the registries for the libraries that the entries name.
 */
#include "graphics/elements/signs/TW_UserPalette.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/W3_TC.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/lines/TW_LinePalette.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolPalette.h"
#include "graphics/elements/text/TW_FontPalette.h"
#include "graphics/elements/text/TW_NamedFont.h"

#include <QtCore/QStringLiteral>

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UserPalette, TW_Borlex)

namespace TWUserPaletteDetail {

constexpr int16_t OldStreamClassId = 1616;
constexpr int32_t HelpId = 3231;
constexpr uint16_t TextUntitled = 1042;
constexpr uint32_t White = 0xFFFFFF;

// Looked up at the first call and kept from then on. The lookup result is dereferenced at once, so
// the identifier must be registered before a palette is loaded or asked for its stream identity.
const TSTMIdf& StreamIdentifier()
{
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex-USRPAL"_s)->Idf;
    return idf;
}

// Read anew at each call, so the Selected methods follow a change of the option at once. The same
// index serves all five child palettes.
int32_t ApplyIndex()
{
    return GraphicEditorOptions().PaletteApplyIndex;
}

} // namespace TWUserPaletteDetail

void TWClass_UserPalette::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropPaletteName);
    InitBorlexClass<TWClass_GraphicSignPalette>(PropSignPalette, 1);
    InitBorlexClass<TWClass_ColorPalette>(PropColorPalette, 2);
    InitBorlexClass<TWClass_LinePalette>(PropLinePalette, 3);
    InitBorlexClass<TWClass_FontPalette>(PropFontPalette, 4);
    InitBorlexClass<TWClass_SymbolPalette>(PropSymbolPalette, 5);
    // The three switches are set to true only where InitProperty returns true; where it returns
    // false, the present value stays as it is.
    if (InitProperty<TW_PropertyByte>(PropAssignSignColor))
        SetAssignSignColor(true);
    if (InitProperty<TW_PropertyByte>(PropAssignSymbolOutLine))
        SetAssignSymbolOutLine(true);
    if (InitProperty<TW_PropertyByte>(PropAssignBackColor))
        SetAssignBackColor(true);
}

void TWClass_UserPalette::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(TWUserPaletteDetail::HelpId);
    // Runs over the identifiers 2 to 6, so the five child palettes must keep adjoining numbers,
    // with PropSignPalette first and PropSymbolPalette last.
    for (uint8_t ident = PropSignPalette; ident <= PropSymbolPalette; ++ident)
        if (TW_Borlex* child = ChildAs<TW_Borlex>(ident))
            child->SetHelpClassID(TWUserPaletteDetail::HelpId);
}

QString TWClass_UserPalette::GetUserClassName() const
{
    const QString name = PaletteName();
    return name.isEmpty() ? LocalizedString(TWUserPaletteDetail::TextUntitled) : name;
}

TSTMIdf TWClass_UserPalette::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = TWUserPaletteDetail::OldStreamClassId;
    return TWUserPaletteDetail::StreamIdentifier();
}

void TWClass_UserPalette::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMIdf& idf = TWUserPaletteDetail::StreamIdentifier();
    // The version decides the whole way of reading, so it is taken from the stream before anything
    // else is read.
    const TSTMVersion version = stream.CheckStream(idf);
    if (TW_LegacyHandOver::IsLegacy(idf.STM_ID, version)) {
        // The hand-over fills this palette itself instead of the base class, hence the separate
        // check of the property values after it.
        TW_LegacyHandOver::Load(idf.STM_ID, version, stream, *this);
        CheckPropertyValues();
    } else {
        // The scope object has to live until the base class has read everything: version 2 texts
        // are read as 8-bit, those from version 3 on as Unicode.
        TWStringFormatScope format(version.VHi < 3 ? sfAnsiSystem : sfUnicode);
        TW_Borlex::LoadBorlexClassFromStream(stream);
    }
    // Runs after either way of reading, because the library names are known only once the entries
    // are there.
    CheckLoadSgnSymTabs();
}

TWClass_GraphicSignPalette* TWClass_UserPalette::SignPalette() const
{
    return ChildAs<TWClass_GraphicSignPalette>(PropSignPalette);
}

TWClass_ColorPalette* TWClass_UserPalette::ColorPalette() const
{
    return ChildAs<TWClass_ColorPalette>(PropColorPalette);
}

TWClass_LinePalette* TWClass_UserPalette::LinePalette() const
{
    return ChildAs<TWClass_LinePalette>(PropLinePalette);
}

TWClass_FontPalette* TWClass_UserPalette::FontPalette() const
{
    return ChildAs<TWClass_FontPalette>(PropFontPalette);
}

TWClass_SymbolPalette* TWClass_UserPalette::SymbolPalette() const
{
    return ChildAs<TWClass_SymbolPalette>(PropSymbolPalette);
}

void TWClass_UserPalette::LoadPaletteFile(const QString& fileName)
{
    // Read into a fresh palette first, so that a broken file leaves this one untouched.
    const auto loaded = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    // Raises on a broken file, before this palette or its file name has been touched.
    loaded->LoadBorlexClassFromFile(fileName, true);
    AssignClass(loaded.get());
    // Taken over last: after a failed load SaveChanges still writes to the file this palette
    // belonged to before.
    FPaletteFileName = fileName;
}

void TWClass_UserPalette::SaveChanges()
{
    // The target is the name that LoadPaletteFile or SetPaletteFileName left here, so one of them
    // must come before the first save.
    SaveBorlexClassToFile(FPaletteFileName);
}

TW_Borlex* TWClass_UserPalette::Palette(int32_t style) const
{
    // The styles are not the property identifiers: fills are style 7 but property 2. The null for
    // other styles is what gives the counting and naming methods their empty results.
    switch (style) {
    case StyleFill:
        return SignPalette();
    case StyleLine:
        return LinePalette();
    case StyleFont:
        return FontPalette();
    case StyleSymbol:
        return SymbolPalette();
    case StyleColor:
        return ColorPalette();
    default:
        return nullptr;
    }
}

int32_t TWClass_UserPalette::PaletteCount(int32_t style) const
{
    const TW_Borlex* palette = Palette(style);
    return palette ? int32_t(palette->Count()) : 0;
}

void TWClass_UserPalette::GetPaletteEntryNames(int32_t style, QStringList& list) const
{
    // Names are added behind what the list already holds; a caller who wants just this palette's
    // names passes an empty list.
    const TW_Borlex* palette = Palette(style);
    // A null palette ends the loop before its first step. The name is read as property 1 whatever
    // the style, so each kind of entry has to keep its name there.
    for (qsizetype i = 0; palette && i < palette->Count(); ++i)
        if (const TW_Borlex* entry = palette->CollectionItemClass(i))
            list.append(entry->GetPVString(1));
}

QString TWClass_UserPalette::GetEntryNameByIdx(int32_t style, int32_t index) const
{
    // The index is checked against the count before the entry is fetched; a negative or too large
    // one gives an empty name, as does an unknown style.
    const TW_Borlex* palette = Palette(style);
    const TW_Borlex* entry =
        palette && index >= 0 && index < palette->Count() ? palette->CollectionItemClass(index) : nullptr;
    return entry ? entry->GetPVString(1) : QString();
}

int32_t TWClass_UserPalette::GetEntryIndexByName(int32_t style, const QString& name) const
{
    const TW_Borlex* palette = Palette(style);
    // Goes upwards and stops at the first match, so of two entries named "Clay" and "CLAY" the one
    // with the lower index is found for either spelling.
    for (qsizetype i = 0; palette && i < palette->Count(); ++i) {
        const TW_Borlex* entry = palette->CollectionItemClass(i);
        if (entry && entry->GetPVString(1).compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    }
    return -1;
}

void TWClass_UserPalette::CheckLoadSgnSymTabs() const
{
    TSGN_SgnReg* registry = SignRegistry();
    const TWClass_GraphicSignPalette* signs = SignPalette();
    // A registry that has not been set up is null, and the loop then does nothing; the symbol loop
    // below works the same way.
    for (qsizetype i = 0; registry && signs && i < signs->Count(); ++i) {
        const TWClass_NamedGraphicSign* entry = signs->Sign(i);
        const TWClass_GraphicSign* sign = entry ? entry->GraphicSign() : nullptr;
        if (sign && sign->SignDefs() && !sign->SignDefs()->SignTab().isEmpty())
            registry->LoadSignLib(sign->SignDefs()->SignTab(), true);
    }
    // Several entries may name the same library: LoadSymbolLib returns at once when it is already
    // loaded. The true makes it pass over a library that fails to load, so one bad entry does not
    // stop the rest.
    TSGN_SymReg* symbols = SymbolRegistry();
    const TWClass_SymbolPalette* symbolEntries = SymbolPalette();
    for (qsizetype i = 0; symbols && symbolEntries && i < symbolEntries->Count(); ++i) {
        const TWClass_NamedSymbol* entry = symbolEntries->NamedSymbol(i);
        const TWClass_GraphicSymbol* symbol = entry ? entry->Symbol() : nullptr;
        if (symbol && symbol->SymbolDefs() && !symbol->SymbolDefs()->SymbTab().isEmpty())
            symbols->LoadSymbolLib(symbol->SymbolDefs()->SymbTab(), true);
    }
}

TWClass_GraphicSign* TWClass_UserPalette::SelectedGraphicSign() const
{
    const TWClass_GraphicSignPalette* palette = SignPalette();
    const TWClass_NamedGraphicSign* entry =
        palette ? palette->Sign(TWUserPaletteDetail::ApplyIndex()) : nullptr;
    return entry ? entry->GraphicSign() : nullptr;
}

int32_t TWClass_UserPalette::SelectedColor() const
{
    const TWClass_ColorPalette* palette = ColorPalette();
    const qsizetype index = TWUserPaletteDetail::ApplyIndex();
    // A colour has no null to stand for "none", so the range is checked here and white steps in.
    // With four colours, index 3 gives the last one and index 4 gives white, which a caller cannot
    // tell from a white entry.
    return palette && index >= 0 && index < palette->Count() ? palette->GetColor(index)
                                                             : int32_t(TWUserPaletteDetail::White);
}

TWClass_Line* TWClass_UserPalette::SelectedLine() const
{
    const TWClass_LinePalette* palette = LinePalette();
    const TWClass_NamedLine* entry =
        palette ? palette->NamedLine(TWUserPaletteDetail::ApplyIndex()) : nullptr;
    return entry ? entry->Line() : nullptr;
}

TWClass_Font* TWClass_UserPalette::SelectedFont() const
{
    const TWClass_FontPalette* palette = FontPalette();
    const TWClass_NamedFont* entry =
        palette ? palette->NamedFont(TWUserPaletteDetail::ApplyIndex()) : nullptr;
    return entry ? entry->Font() : nullptr;
}

TWClass_GraphicSymbol* TWClass_UserPalette::SelectedSymbol() const
{
    const TWClass_SymbolPalette* palette = SymbolPalette();
    const TWClass_NamedSymbol* entry =
        palette ? palette->NamedSymbol(TWUserPaletteDetail::ApplyIndex()) : nullptr;
    return entry ? entry->Symbol() : nullptr;
}

// Works in two steps, first the signs and then the colours, and the result tells whether either
// step changed destSign. For a symbol element, a selected fill that is no brush and just
// AssignBackColor on, the signs stay, back colour and transparency change, and the result is true.
bool TWClass_UserPalette::SelectedGraphicSignToSign(TWClass_GraphicSign& destSign, int32_t objType) const
{
    const TWClass_GraphicSign* source = SelectedGraphicSign();
    // All parts of both sides are checked before the first change, so a false from here leaves
    // destSign as it was.
    if (!source || !source->SignDefs() || !source->Colors() || !destSign.SignDefs() || !destSign.Colors())
        return false;
    bool result = false;
    // The signs are held back in one case only: the element is a symbol and the selected fill is
    // not a brush. The pen width goes along with the signs, not with the colour switches.
    if (objType != WLOT_DrawSymbol || source->SignDefs()->SignType() == FTWL_Brush) {
        destSign.SignDefs()->AssignClass(source->SignDefs());
        destSign.Colors()->SetPenWidth(source->Colors()->PenWidth());
        result = true;
    }
    // With both switches off, the signs alone decide the result, and the user-defined mark of the
    // colours is not touched.
    if (!AssignBackColor() && !AssignSignColor())
        return result;
    TWClass_SignColors& colors = *destSign.Colors();
    colors.SetUserDefined(true);
    // Transparency has no switch of its own; it follows the back colour.
    if (AssignBackColor()) {
        colors.SetBackColor(source->Colors()->BackColor());
        colors.SetTransparent(source->Colors()->Transparent());
    }
    if (AssignSignColor())
        colors.SetSignColor(source->Colors()->SignColor());
    return true;
}
