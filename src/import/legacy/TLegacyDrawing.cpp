/*
 * Fills the older generation's drawing records from a TSReader, strictly in stream order. The free
 * Read functions handle records embedded in others and call each other for nested parts, while the
 * Load methods handle objects and fetch their child lists through LegacyGetOrNew. The three family
 * roots read their header first, because it stores the loaded version that sign draws test later.
 * Fills and JPEG pictures depend in the same way on the loaded version of the graphic family,
 * which is process-wide state and not a parameter. Skipped bytes count as part of a record, so
 * dropping one would shift all that follows.
 */
#include "import/legacy/TLegacyDrawing.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyRead.h"

using namespace Qt::StringLiterals;

namespace TLegacyDrawingDetail {

// The transparency rule and the JPEG reader look up their version under this identifier, even when
// the record sits in a library or palette.
const QString GraphicFamily = u"Borlex20-CADGRF"_s;

// A sign takes three bytes, a 16-bit index and one byte, with no padding between signs.
void ReadSign(TSReader& reader, T3SSign& sign)
{
    sign.SIdx = reader.ReadInt16();
    sign.SQu = reader.ReadByte();
}

// Graphics before version 0.3 had no transparent fills, whatever the flag holds.
void ApplyTransparencyRule(T3SDSign& sign)
{
    // Version 0.2 clears the flag, 0.3 and 1.0 keep it. While no graphic header has been read, the
    // table's 0.17 applies and the flag stands.
    const TSTMVersion version = TLegacyFamilies::Loaded(GraphicFamily);
    if (version.VHi == 0 && version.VLo < 3)
        sign.Transparent = false;
}

// Language 22 of a library in the translation types switches its texts to code page 1251.
uint8_t LibraryFormat(const TSReader& reader, int32_t language)
{
    // For other languages the reader's own format comes back, so the scope that takes this value
    // changes nothing.
    return language == 22 ? sfAnsi1251 : reader.StringFormat();
}

} // namespace TLegacyDrawingDetail

using namespace TLegacyDrawingDetail;

// Reads the flag just as stored. Callers that hold graphic fills must run ApplyTransparencyRule
// afterwards, as both fill readers below do.
void ReadT3SDSign(TSReader& reader, T3SDSign& sign)
{
    // The count does not steer the reading: with a count of 1, all four main signs still follow in
    // the stream, then NebenSign.
    sign.MainSignC = reader.ReadByte();
    for (T3SSign& main : sign.MainSign)
        ReadSign(reader, main);
    ReadSign(reader, sign.NebenSign);
    sign.BackColor = reader.ReadWord32();
    sign.SignColor = reader.ReadWord32();
    sign.Transparent = LegacyReadBool(reader);
}

// Also serves as the drawing part of a symbol, so a change in its length moves the fields
// ReadSymbolParam reads next.
void ReadRasterFillParam(TSReader& reader, TWLBT_RasterFillParam& param)
{
    ReadT3SDSign(reader, param.FillSign);
    ApplyTransparencyRule(param.FillSign);
    param.PenInd = reader.ReadInt16();
    param.PenColor = reader.ReadWord32();
    param.PenWidth = reader.ReadInt16();
    // These four bytes belong to the record but are not kept; the next record starts after them.
    reader.Skip(4);
}

// Unlike the raster fill, it starts with a library descriptor and a fill type and has SignPenW
// before the pen fields.
void ReadBaseFillParam(TSReader& reader, TWLBT_BaseFillParam& param)
{
    param.SignTab = reader.ReadDescriptor();
    param.FillType = reader.ReadByte();
    ReadT3SDSign(reader, param.FillSign);
    ApplyTransparencyRule(param.FillSign);
    param.SignPenW = reader.ReadInt16();
    param.PenInd = reader.ReadInt16();
    param.PenColor = reader.ReadWord32();
    param.PenWidth = reader.ReadInt16();
    reader.Skip(4);
}

// Used alone for palette lines and inside ReadTextParam for RandLine. Its four skipped bytes are
// there in both cases.
void ReadBaseLineParam(TSReader& reader, TWLBT_BaseLineParam& param)
{
    param.PenInd = reader.ReadInt16();
    param.PenColor = reader.ReadWord32();
    param.PenWidth = reader.ReadInt16();
    reader.Skip(4);
}

// Five 32-bit values come first, then eight single bytes, then the name as a string rather than a
// fixed field.
void ReadLogFont(TSReader& reader, TLegacyLogFont& font)
{
    font.lfHeight = reader.ReadInt32();
    font.lfWidth = reader.ReadInt32();
    font.lfEscapement = reader.ReadInt32();
    font.lfOrientation = reader.ReadInt32();
    font.lfWeight = reader.ReadInt32();
    font.lfItalic = reader.ReadByte();
    font.lfUnderline = reader.ReadByte();
    font.lfStrikeOut = reader.ReadByte();
    font.lfCharSet = reader.ReadByte();
    font.lfOutPrecision = reader.ReadByte();
    font.lfClipPrecision = reader.ReadByte();
    font.lfQuality = reader.ReadByte();
    font.lfPitchAndFamily = reader.ReadByte();
    // The face name field held 31 characters and its end.
    font.lfFaceName = reader.ReadString().left(31);
}

// RandLine brings its own skipped tail, so the three flags start only after ReadBaseLineParam has
// finished. The last single byte closes the text record.
void ReadTextParam(TSReader& reader, TWLBT_TextParam& param)
{
    param.TheText = reader.ReadString();
    ReadLogFont(reader, param.TheFont);
    param.TextCol = reader.ReadWord32();
    param.TheAlign = reader.ReadWord16();
    param.BackMode = reader.ReadByte();
    param.BackColor = reader.ReadWord32();
    param.TrcNumb = reader.ReadByte();
    ReadBaseLineParam(reader, param.RandLine);
    param.IgnDBBS = LegacyReadBool(reader);
    param.ReplBS = LegacyReadBool(reader);
    param.WordBreak = LegacyReadBool(reader);
    reader.Skip(1);
}

// Two tails of four bytes occur here: one inside ReadRasterFillParam, one after BackMode.
void ReadSymbolParam(TSReader& reader, TWLBT_SymbolParam& param)
{
    param.SymbTab = reader.ReadDescriptor();
    param.SymbNr = reader.ReadInt16();
    ReadRasterFillParam(reader, param.SymbDraw);
    param.BackMode = reader.ReadByte();
    reader.Skip(4);
}

void TSBitmap::Load(TSReader& reader)
{
    // The length is signed. Zero gives an empty image, and a negative one is refused before it can
    // reach ReadBytes.
    const int32_t size = reader.ReadInt32();
    if (size < 0)
        TSReader::BadBlock();
    FImage = reader.ReadBytes(size);
}

// Defined here, where the metafile and JPEG headers are included, because the header only
// forward-declares the picture classes and unique_ptr needs the complete type to delete one.
TWLBT_PictParam::TWLBT_PictParam() = default;
TWLBT_PictParam::~TWLBT_PictParam() = default;
TWLBT_PictParam::TWLBT_PictParam(TWLBT_PictParam&&) noexcept = default;
TWLBT_PictParam& TWLBT_PictParam::operator=(TWLBT_PictParam&&) noexcept = default;

// Leaves the name, the colour and the two flags alone; ReadPictParam overwrites the colour and
// flags at its end.
void TWLBT_PictParam::Free()
{
    AnBitmap.reset();
    AnMetafile.reset();
    AnBorlex.reset();
    AnJPG.reset();
    BildType = 0;
}

// The kind byte selects which picture form follows; the closing fields after it are the same for
// every kind. Earlier pictures are freed first, so a reused record never holds pictures of two
// kinds.
void ReadPictParam(TSReader& reader, TWLBT_PictParam& param)
{
    param.Free();
    param.BildType = reader.ReadByte();
    try {
        switch (param.BildType) {
        case 1:
            param.AnBitmap = LegacyGetAs<TSBitmap>(reader);
            break;
        case 2:
            // Kinds 2 and 4 have two bytes before the picture data. Kinds 1 and 3 go through
            // LegacyGetAs from the first byte.
            reader.Skip(2);
            param.AnMetafile = std::make_unique<TSMetafile>();
            param.AnMetafile->LoadFromReader(reader);
            break;
        case 3:
            param.AnBorlex = LegacyGetAs<TWL_Coll>(reader);
            // The object may be absent, in which case the kind stays 3 with a null AnBorlex, so
            // users must test the pointer too.
            if (param.AnBorlex)
                param.AnBorlex->IsInserted = true;
            break;
        case 4:
            reader.Skip(2);
            param.AnJPG = std::make_unique<TSJPGImage>();
            // The JPEG layout is chosen by the minor version, 17 when the graphic family is at its
            // newest.
            param.AnJPG->LoadFromReader(reader, TLegacyFamilies::LoadedMinor(GraphicFamily));
            break;
        case 5:
        case 6:
            param.AnName = reader.ReadString();
            break;
        // Kind 0 and unknown kinds carry no picture here; reading goes straight on with the
        // closing fields.
        default:
            break;
        }
    } catch (...) {
        // After a failed read the record must not announce a picture that was not fully loaded.
        // Kinds 5 and 6 hold just a name and keep their number. The error goes on to the caller,
        // and the closing fields stay unread.
        if (param.BildType <= 4)
            param.BildType = 0;
        throw;
    }
    param.Transparent = LegacyReadBool(reader);
    param.MonoColor = reader.ReadWord32();
    param.OriXYLen = LegacyReadBool(reader);
    reader.Skip(3);
}

// Assigning a fresh record first clears whatever the font held, so italic, underline and the other
// fields not set below end as 0.
void SetDefaultLogFont(TLegacyLogFont& font)
{
    font = TLegacyLogFont();
    font.lfHeight = -13;
    font.lfWeight = 400;
    font.lfCharSet = 1;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 2;
    font.lfFaceName = u"Arial"_s;
}

// Sets only the fields named here. Main signs 1 to 3, the SQu of NebenSign and Transparent keep
// what the caller's record holds, so pass a fresh one for a full default.
void SetDefaultRasterFillParam(TWLBT_RasterFillParam& param)
{
    param.FillSign.MainSignC = 1;
    param.FillSign.MainSign[0] = {0, 1};
    param.FillSign.NebenSign.SIdx = 0;
    param.FillSign.BackColor = 0xFFFFFF;
    param.FillSign.SignColor = 0;
    param.PenInd = 1;
    param.PenColor = 0;
    param.PenWidth = 0;
}

void SetDefaultSymbolParam(TWLBT_SymbolParam& param)
{
    param.SymbTab = u"BRLXDEF"_s;
    param.SymbNr = 1;
    SetDefaultRasterFillParam(param.SymbDraw);
    // Must follow the raster default, which writes index 0: the first main sign goes from {0, 1}
    // to {1, 1}.
    param.SymbDraw.FillSign.MainSign[0].SIdx = 1;
    param.BackMode = 0;
}

// Subclasses call this before reading their own fields, since the type byte comes first in each
// shape.
void TSymBase::Load(TSReader& reader)
{
    DrawType = reader.ReadByte();
}

void TSymCiRect::Load(TSReader& reader)
{
    TSymBase::Load(reader);
    X1 = reader.ReadInt16();
    Y1 = reader.ReadInt16();
    X2 = reader.ReadInt16();
    Y2 = reader.ReadInt16();
}

void TSymArc::Load(TSReader& reader)
{
    TSymBase::Load(reader);
    // The order of this list is the stream order: eight 16-bit values, taken as four x and y
    // pairs.
    for (int16_t* value : {&X1, &Y1, &X2, &Y2, &X3, &Y3, &X4, &Y4})
        *value = reader.ReadInt16();
}

// PCount keeps the stored number, while the loop runs on the checked count. Old points are cleared
// first, so loading twice does not append.
void TSymPoly::Load(TSReader& reader)
{
    TSymBase::Load(reader);
    PCount = reader.ReadInt16();
    PPolP.clear();
    // Each point takes four bytes.
    const int32_t count = reader.CheckedCount(PCount, 4);
    PPolP.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        // x needs its own statement: C++ does not fix the order in which call arguments are
        // evaluated, so two reads inside one call could swap x and y.
        const int16_t x = reader.ReadInt16();
        PPolP.emplace_back(x, reader.ReadInt16());
    }
}

void TSymDraw::Load(TSReader& reader)
{
    SymNumb = reader.ReadInt16();
    SymName = reader.ReadString();
    // A nameless symbol gets its number as name, so number 12 becomes "12".
    if (SymName.isEmpty())
        SymName = QString::number(SymNumb);
    EmptyDraw = LegacyGetOrNew<TColl>(reader);
    FullDraw = LegacyGetOrNew<TColl>(reader);
}

// The descriptor has to be read before the text format can be chosen, because the language is
// looked up by it.
void TAllSym::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-SYMLIB"_s);
    Descriptor = reader.ReadDescriptor();
    // The scope lives to the end of Load, so it covers the display name and also the symbol names
    // read inside Symbole.
    TWReaderStringFormatScope format(
        reader, LibraryFormat(reader, TranslationTypes().TryFindSymbolLibLanguage(Descriptor)));
    DisplayName = reader.ReadString();
    SymOptions = reader.ReadInt32();
    Symbole = LegacyGetOrNew<TColl>(reader);
}

// The end of the record depends on the sign library version and on the sign type, so both must be
// known before the last fields are read.
void TSgnDraw::Load(TSReader& reader)
{
    SgnNumb = reader.ReadInt16();
    SgnName = reader.ReadString();
    if (SgnName.isEmpty())
        SgnName = QString::number(SgnNumb);
    SgnType = reader.ReadByte();
    SgnBkCol = reader.ReadWord32();
    // Each round reads one variant completely, with its empty drawing, full drawing and extent, so
    // the three arrays share an index.
    for (int i = 0; i < 3; ++i) {
        EmptyDraw[i] = LegacyGetOrNew<TColl>(reader);
        FullDraw[i] = LegacyGetOrNew<TColl>(reader);
        DrawExt[i] = reader.Rect16Read();
    }
    // Set before the version test, so that older files and other sign types end with 100 for both.
    SgnHWide = 100;
    SgnVWide = 100;
    // Minor 0 stops before this colour. Minor 1 and 2 read it, and the two widths follow for types
    // SgnWA and SgnWB alone.
    if (TLegacyFamilies::LoadedMinor(u"Borlex20-SGNLIB"_s) >= 1) {
        SgnVwCol = reader.ReadWord32();
        if (SgnType == SgnWA || SgnType == SgnWB) {
            SgnHWide = reader.ReadInt16();
            SgnVWide = reader.ReadInt16();
        }
    }
}

// Reading the header first is essential: TSgnDraw::Load tests the version it stores while
// Signaturen is being loaded.
void TAllSgn::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-SGNLIB"_s);
    Descriptor = reader.ReadDescriptor();
    TWReaderStringFormatScope format(
        reader, LibraryFormat(reader, TranslationTypes().TryFindSignLibLanguage(Descriptor)));
    DisplayName = reader.ReadString();
    SgnOptions = reader.ReadInt32();
    Signaturen = LegacyGetOrNew<TColl>(reader);
}

void TPALO_UsrFillEntry::Load(TSReader& reader)
{
    FillName = reader.ReadString();
    ReadBaseFillParam(reader, FillParam);
}

void TPALO_UsrLineEntry::Load(TSReader& reader)
{
    LineName = reader.ReadString();
    ReadBaseLineParam(reader, LineParam);
}

// The entry has no name of its own in the stream; it consists of the text record alone.
void TPALO_UsrFontEntry::Load(TSReader& reader)
{
    ReadTextParam(reader, TextParam);
}

void TPALO_UsrSymbEntry::Load(TSReader& reader)
{
    SymbName = reader.ReadString();
    ReadSymbolParam(reader, SymbParam);
}

// Shared by all four palette classes, which differ in the class of their entries, not in layout.
void TPALO_UsrPal::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    Options = reader.ReadInt32();
    Items = LegacyGetOrNew<TColl>(reader);
}

// The lists are told apart by position alone: fills, lines, texts, symbols.
void TPALO_UserPals::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex-USRPAL"_s);
    FillPals = LegacyGetOrNew<TColl>(reader);
    LinePals = LegacyGetOrNew<TColl>(reader);
    TextPals = LegacyGetOrNew<TColl>(reader);
    SymbPals = LegacyGetOrNew<TColl>(reader);
}

namespace TLegacyDrawingDetail {

// Turns a missing list or an index outside 0 to Count - 1 into null. With two palettes, 0 and 1
// find one, while -1 and 2 give null.
template <class T> T* PaletteAt(const TColl* palettes, int index)
{
    if (!palettes || index < 0 || index >= palettes->Count())
        return nullptr;
    return palettes->AtAs<T>(index);
}

} // namespace TLegacyDrawingDetail

TPALO_UsrFillPal* TPALO_UserPals::GetFillPal(int index) const
{
    return PaletteAt<TPALO_UsrFillPal>(FillPals.get(), index);
}

TPALO_UsrLinePal* TPALO_UserPals::GetLinePal(int index) const
{
    return PaletteAt<TPALO_UsrLinePal>(LinePals.get(), index);
}

TPALO_UsrFontPal* TPALO_UserPals::GetFontPal(int index) const
{
    return PaletteAt<TPALO_UsrFontPal>(TextPals.get(), index);
}

TPALO_UsrSymbPal* TPALO_UserPals::GetSymbPal(int index) const
{
    return PaletteAt<TPALO_UsrSymbPal>(SymbPals.get(), index);
}

// Ties each class to its stream name and number. TPALO_UsrPal is left out, as the stream holds its
// four subclasses.
void RegisterLegacyDrawingClasses()
{
    RegisterLegacyClass<TSBitmap>("TSBitmap", 1559);
    RegisterLegacyClass<TSymBase>("TSymBase", 1600);
    RegisterLegacyClass<TSymCiRect>("TSymCiRect", 1601);
    RegisterLegacyClass<TSymArc>("TSymArc", 1602);
    RegisterLegacyClass<TSymPoly>("TSymPoly", 1603);
    RegisterLegacyClass<TSymDraw>("TSymDraw", 1604);
    RegisterLegacyClass<TAllSym>("TAllSym", 1605);
    RegisterLegacyClass<TSgnDraw>("TSgnDraw", 1606);
    RegisterLegacyClass<TAllSgn>("TAllSgn", 1607);
    RegisterLegacyClass<TPALO_UsrFillEntry>("TPALO_UsrFillEntry", 1608);
    RegisterLegacyClass<TPALO_UsrFillPal>("TPALO_UsrFillPal", 1609);
    RegisterLegacyClass<TPALO_UsrLineEntry>("TPALO_UsrLineEntry", 1610);
    RegisterLegacyClass<TPALO_UsrLinePal>("TPALO_UsrLinePal", 1611);
    RegisterLegacyClass<TPALO_UsrFontEntry>("TPALO_UsrFontEntry", 1612);
    RegisterLegacyClass<TPALO_UsrFontPal>("TPALO_UsrFontPal", 1613);
    RegisterLegacyClass<TPALO_UsrSymbEntry>("TPALO_UsrSymbEntry", 1614);
    RegisterLegacyClass<TPALO_UsrSymbPal>("TPALO_UsrSymbPal", 1615);
    RegisterLegacyClass<TPALO_UserPals>("TPALO_UserPals", 1616);
}
