/*
 * Reads the drawing parameters of log elements such as layer columns, samples, soundings, tables
 * and scales. An element loader first reads its inherited part and then has a Read function fill a
 * parameter structure by reference, as TWLO_Profil::Load does with ReadProfilDP. The functions
 * test the graphic family's loaded version, so the document header must have been read before.
 * Fields that a version does not store are set to defaults explicitly, which keeps earlier
 * contents of the structure from surviving. Most records end in unused bytes that are skipped in
 * every version.
 */
#include "import/legacy/TLegacyLogElements.h"

#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyRead.h"

namespace TLegacyLogElementsDetail {

// A selection list of a log element always holds one data selection at least, so that the column
// draws something: none in the stream gives an empty list, an empty list one empty selection.
void CompleteSelections(std::unique_ptr<TIVO_Selections>& selections)
{
    if (!selections)
        selections = std::make_unique<TIVO_Selections>();
    if (selections->Count() == 0) {
        auto selection = std::make_unique<TIVO_DatSelection>();
        // The placeholder gets an empty collection rather than a null pointer, so code that walks
        // the selectors finds a list with nothing in it.
        selection->Selectors = std::make_unique<TColl>();
        selections->Insert(std::move(selection));
    }
}

// Afterwards the pointer is set and the list has at least one item. With inStream false nothing is
// read and one empty selection results; a stored list of three keeps its three.
void ReadSelections(TSReader& reader, std::unique_ptr<TIVO_Selections>& selections, bool inStream)
{
    selections.reset();
    if (inStream)
        selections = LegacyGetAs<TIVO_Selections>(reader);
    CompleteSelections(selections);
}

} // namespace TLegacyLogElementsDetail

using namespace TLegacyLogElementsDetail;

// These structures own objects through unique_ptr, so they can be moved but not copied. Their
// special members are defined here, where the included headers make the owned types complete.
TWLPG_ESondiDP::TWLPG_ESondiDP() = default;
TWLPG_ESondiDP::~TWLPG_ESondiDP() = default;
TWLPG_ESondiDP::TWLPG_ESondiDP(TWLPG_ESondiDP&&) noexcept = default;
TWLPG_ESondiDP& TWLPG_ESondiDP::operator=(TWLPG_ESondiDP&&) noexcept = default;
TWLPG_LTableParam::TWLPG_LTableParam() = default;
TWLPG_LTableParam::~TWLPG_LTableParam() = default;
TWLPG_LTableParam::TWLPG_LTableParam(TWLPG_LTableParam&&) noexcept = default;
TWLPG_LTableParam& TWLPG_LTableParam::operator=(TWLPG_LTableParam&&) noexcept = default;
TWLPG_ProfilDP::TWLPG_ProfilDP() = default;
TWLPG_ProfilDP::~TWLPG_ProfilDP() = default;
TWLPG_ProfilDP::TWLPG_ProfilDP(TWLPG_ProfilDP&&) noexcept = default;
TWLPG_ProfilDP& TWLPG_ProfilDP::operator=(TWLPG_ProfilDP&&) noexcept = default;

// Stands in for a scale that the record does not contain: the column, sample, sounding and
// construction readers call it without consuming a byte. Both automatic flags are on and the drawn
// range is 0 to 0.
void SetDefaultScale(TWLPG_ScaleP& scale, TWLPG_ExtScaleP& extension)
{
    scale.BSVerScale = 0;
    scale.BSDrawVon = 0.0;
    scale.BSDrawBis = 0.0;
    scale.BSDrawAuto = true;
    scale.BSAutoScale = true;
    scale.BSPageScale = false;
    extension = TWLPG_ExtScaleP();
}

void SetDefaultQuerySign(TQuerySign& sign)
{
    sign = TQuerySign();
}

// The whole structure is reset first, then the fields that differ from their initial values are
// set.
void SetDefaultESonderDP(TWLPG_ESonderDP& param)
{
    param = TWLPG_ESonderDP();
    param.ActTabAuto = true;
    param.SpezCode = 16;
    SetDefaultLogFont(param.TXFont);
    // Must follow SetDefaultLogFont, which fills the same font structure and could replace the
    // weight.
    param.TXFont.lfWeight = 200;
}

// The stored form of the scale, which ReadProfilDP uses. The other readers take SetDefaultScale
// instead.
void ReadScaleP(TSReader& reader, TWLPG_ScaleP& scale)
{
    scale.BSVerScale = reader.ReadWord16();
    scale.BSOVerScale = reader.ReadWord16();
    scale.BSDrawVon = reader.ReadReal();
    scale.BSDrawBis = reader.ReadReal();
    scale.BSDrawAuto = LegacyReadBool(reader);
    scale.BSAutoScale = LegacyReadBool(reader);
    scale.BSPageScale = LegacyReadBool(reader);
}

// Called for layer columns from minor 15 on; for older ones SetDefaultQuerySign takes its place.
void ReadQuerySign(TSReader& reader, TQuerySign& sign)
{
    sign.SignTab = reader.ReadDescriptor();
    sign.SignNr1 = reader.ReadInt16();
    sign.SignNr2 = reader.ReadInt16();
    sign.PenCol = reader.ReadWord32();
    sign.BackCol = reader.ReadWord32();
}

void ReadEDinColDP(TSReader& reader, TWLPG_EDinColDP& param)
{
    param.ActTabDesc = reader.ReadDescriptor();
    param.ActTabAuto = LegacyReadBool(reader);
    param.ActQBEDesc = reader.ReadDescriptor();
    // Not part of the record, so it is fixed here and nothing is read.
    param.NullBased = false;
    param.ColDrawType = reader.ReadByte();
    SetDefaultScale(param.Dialog.DlgScaleP, param.Dialog.DlgExtScaleP);
    param.TrcDrvBS = reader.ReadByte();
    // From 0.9 on the stored kind is kept as it is. In a 0.8 document a 2 stays 2, while a 3
    // becomes 0.
    param.TrcDrvBSArt = reader.ReadByte();
    // Layer columns before 0.9 knew three kinds of trace drivers.
    if (LegacyGraphicMajor() == 0 && LegacyGraphicMinor() < 9 && param.TrcDrvBSArt > 2)
        param.TrcDrvBSArt = 0;
    param.TrcDrvBSWide = reader.ReadInt16();
    param.BSColDraw = LegacyReadBool(reader);
    param.TrcDrvTxArt = reader.ReadByte();
    param.TrcDrvTxAlign = reader.ReadByte();
    param.TXWhat = reader.ReadByte();
    param.TXFormel = reader.ReadString();
    param.TXReducEqual = LegacyReadBool(reader);
    param.TXTeufe = LegacyReadBool(reader);
    param.TXTeufeNN = LegacyReadBool(reader);
    param.TXGeologie = LegacyReadBool(reader);
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    param.TXFontOpaque = LegacyReadBool(reader);
    ReadBaseLineParam(reader, param.LNRand);
    ReadBaseLineParam(reader, param.LNGrenze);
    ReadBaseLineParam(reader, param.LNAnstrich);
    param.TabUmrType = reader.ReadByte();
    ReadRasterFillParam(reader, param.TabUmrFill);
    param.KSDraw = LegacyReadBool(reader);
    param.KSColor = reader.ReadWord32();
    param.BSDrawFilter = LegacyReadBool(reader);
    param.SignLineWide = reader.ReadByte();
    param.WhatSignUse = reader.ReadByte();
    param.NoDrawCol = LegacyReadBool(reader);
    param.DrawVertLine = LegacyReadBool(reader);
    param.BSTransparent = LegacyReadBool(reader);
    param.DepthRelSubs = LegacyReadBool(reader);
    param.IgnDBBS = LegacyReadBool(reader);
    // The seven query fields exist from minor 15 on and stand before the closing unused bytes. A
    // new field for a later version would need the same pair of branches.
    if (LegacyGraphicMinor() >= 15) {
        param.SignSVQuery = LegacyReadBool(reader);
        param.SVQueryType = reader.ReadByte();
        param.SVQueryField = reader.ReadString();
        param.SVQueryDef = reader.ReadString();
        ReadQuerySign(reader, param.SVQuerySign);
        param.SVQueryFile = reader.ReadString();
        param.SVQueryID = reader.ReadInt16();
    } else {
        // Each field is cleared by hand because the structure comes in by reference and may still
        // carry values from before.
        param.SignSVQuery = false;
        param.SVQueryType = 0;
        param.SVQueryField.clear();
        param.SVQueryDef.clear();
        SetDefaultQuerySign(param.SVQuerySign);
        param.SVQueryFile.clear();
        param.SVQueryID = 0;
    }
    // Outside both branches, as the nine bytes follow with or without the query fields.
    reader.Skip(9);
}

void ReadEProbenDP(TSReader& reader, TWLPG_EProbenDP& param)
{
    param.PrbDrawType = reader.ReadByte();
    SetDefaultScale(param.Dialog.DlgScaleP, param.Dialog.DlgExtScaleP);
    param.TrcDrvPB = reader.ReadByte();
    param.TrcDrvPBArt = reader.ReadByte();
    param.TrcDrvPBWide = reader.ReadInt16();
    // A width of 0 would leave nothing to draw, so it becomes 20. Other values stay as stored, and
    // the height below has no such replacement.
    if (param.TrcDrvPBWide == 0)
        param.TrcDrvPBWide = 20;
    param.TrcDrvPBHigh = reader.ReadInt16();
    param.PBColDraw = LegacyReadBool(reader);
    param.PBDrawInt = LegacyReadBool(reader);
    param.PBArten = reader.ReadString();
    param.TrcDrvTxArt = reader.ReadByte();
    param.TrcDrvTxAlign = reader.ReadByte();
    // An alignment of 0 counts as not set and becomes 3; 1 or 2 would pass unchanged.
    if (param.TrcDrvTxAlign == 0)
        param.TrcDrvTxAlign = 3;
    param.TXText = LegacyReadBool(reader);
    param.TXFormel = reader.ReadString();
    param.TXTeufeNN = LegacyReadBool(reader);
    param.TXAnstrich = LegacyReadBool(reader);
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    ReadBaseLineParam(reader, param.LNGrenze);
    ReadBaseLineParam(reader, param.LNAnstrich);
    // The border line comes last of the three here, whereas ReadEDinColDP reads it first. The
    // order is the format's and can't be made uniform.
    ReadBaseLineParam(reader, param.LNRand);
    param.PBCorrBreite = LegacyReadBool(reader);
    param.PBIgnoreLapp = LegacyReadBool(reader);
    param.PBArtenAsExcl = LegacyReadBool(reader);
    reader.Skip(13);
}

// The longest of the parameter records: vertical grid, horizontal grid, fonts, curve and points
// come first, then the parts that depend on the version. Two selection lists close it, and both
// are usable whatever the version.
void ReadESondiDP(TSReader& reader, TWLPG_ESondiDP& param)
{
    param.SondiName = reader.ReadString();
    param.ActTabAuto = LegacyReadBool(reader);
    SetDefaultScale(param.Dialog.DlgScaleP, param.Dialog.DlgExtScaleP);
    param.SOVerStep = reader.ReadReal();
    param.SOVerTeil = reader.ReadByte();
    param.SOVerText = LegacyReadBool(reader);
    param.SOVerNN = LegacyReadBool(reader);
    param.SOVerKomma = reader.ReadByte();
    ReadBaseLineParam(reader, param.SOVerMainLine);
    ReadBaseLineParam(reader, param.SOVerHelpLine);
    param.SOHorStep = reader.ReadReal();
    param.SOHorTeil = reader.ReadByte();
    param.SOHorLogScale = LegacyReadBool(reader);
    param.SOHorSpiegel = LegacyReadBool(reader);
    param.SOHorUser = LegacyReadBool(reader);
    param.SOHorUserVon = reader.ReadReal();
    param.SOHorUserBis = reader.ReadReal();
    param.SOHorAbstand = reader.ReadInt16();
    param.SOHorText = LegacyReadBool(reader);
    param.SOHorKomma = reader.ReadByte();
    ReadBaseLineParam(reader, param.SOHorMainLine);
    ReadBaseLineParam(reader, param.SOHorHelpLine);
    param.SOGittVorder = LegacyReadBool(reader);
    ReadLogFont(reader, param.SOGittFont);
    param.SOGittFontC = reader.ReadWord32();
    param.SOHeaderDraw = LegacyReadBool(reader);
    ReadLogFont(reader, param.SOWertFont);
    param.SOWertFontC = reader.ReadWord32();
    param.SOWertWHor = LegacyReadBool(reader);
    param.SOWertOverX = LegacyReadBool(reader);
    param.SOWertCenter = LegacyReadBool(reader);
    param.SOWertDNull = LegacyReadBool(reader);
    param.SOWertINull = LegacyReadBool(reader);
    ReadBaseLineParam(reader, param.SOWertLine);
    param.SOTypVerb = reader.ReadByte();
    param.SOPointWideX = reader.ReadInt16();
    // Zero and negative widths both become 10: a stored -5 gives 10, a stored 4 stays 4.
    // SOPointWideY is taken as stored.
    if (param.SOPointWideX <= 0)
        param.SOPointWideX = 10;
    param.SOCaptFontC = reader.ReadWord32();
    param.SOPointWideY = reader.ReadInt16();
    ReadRasterFillParam(reader, param.SOFill);
    param.SOLineToNull = LegacyReadBool(reader);
    param.SOGittEndLen = LegacyReadBool(reader);
    // What later versions added starts from the defaults; the caption takes the grid's font.
    param.GittFill = TWLBT_RasterFillParam();
    SetDefaultRasterFillParam(param.GittFill);
    // Has to come after the default call, which works on the same structure and could set the pen
    // again.
    param.GittFill.PenInd = 0;
    param.SymbParam = TWLBT_SymbolParam();
    SetDefaultSymbolParam(param.SymbParam);
    // The grid's font has been read by now, and the copy has to be made before the version block,
    // which replaces it with the caption's own font from minor 11 on.
    param.SOCaptFont = param.SOGittFont;
    param.SOCaptFontC = param.SOGittFontC;
    param.PBArten.clear();
    param.SecSondiName.clear();
    param.SecPBArten.clear();
    param.SODiffKomma = 0;
    // These seven values stand together in the stream. At minor 10 none is read and the defaults
    // set above remain; at 11 each of them is overwritten.
    if (LegacyGraphicMinor() >= 11) {
        ReadRasterFillParam(reader, param.GittFill);
        ReadSymbolParam(reader, param.SymbParam);
        ReadLogFont(reader, param.SOCaptFont);
        param.PBArten = reader.ReadString();
        param.SecSondiName = reader.ReadString();
        param.SecPBArten = reader.ReadString();
        param.SODiffKomma = reader.ReadByte();
    }
    // Both flags are stored in every version, although the lists of kinds they belong to are read
    // only from minor 11 on.
    param.PBArtenAsExcl = LegacyReadBool(reader);
    param.SecPBArtenAsExcl = LegacyReadBool(reader);
    // One test serves both lists, so they are either both read, the first before the second, or
    // both replaced by a single empty selection. Minor 13 gives the replacement, 14 the stored
    // lists.
    const bool selectionsInStream = LegacyGraphicMinor() >= 14;
    ReadSelections(reader, param.MessSelections, selectionsInStream);
    ReadSelections(reader, param.SecMessSelections, selectionsInStream);
    reader.Skip(13);
}

// A streamed object with its own class number, unlike the parameter structures around it, so it
// can stand in a collection.
void TWBO_DSTransOpt::Load(TSReader& reader)
{
    TabType = reader.ReadByte();
    UseText = LegacyReadBool(reader);
    TransKey = reader.ReadString();
    TxAlign = reader.ReadByte();
}

void ReadEAusbauDP(TSReader& reader, TWLPG_EAusbauDP& param)
{
    SetDefaultScale(param.Dialog.DlgScaleP, param.Dialog.DlgExtScaleP);
    param.ASBHorScale = reader.ReadWord16();
    param.ASBHorScaleKorr = reader.ReadByte();
    param.ASBHorAutoScale = LegacyReadBool(reader);
    param.TrcDrvASB = reader.ReadByte();
    param.TrcDrvASArt = reader.ReadByte();
    param.ASBColDraw = LegacyReadBool(reader);
    param.ASBDrawWand = LegacyReadBool(reader);
    param.ASBWandColor = reader.ReadWord32();
    param.ASBLineWide = reader.ReadInt16();
    param.TrcDrvTxArt = reader.ReadByte();
    param.TXTeufe = LegacyReadBool(reader);
    param.TXTeufeNN = LegacyReadBool(reader);
    // A flag the old program no longer used.
    reader.Skip(1);
    param.TXDummy = false;
    param.TXTransOpt = LegacyGetOrNew<TColl>(reader);
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    param.ASBHorConst = reader.ReadByte();
    param.SignLineWide = reader.ReadByte();
    if (LegacyGraphicMinor() >= 8) {
        param.ASBAutoDist = LegacyReadBool(reader);
        // The number of distances is the size of the array, so changing that size would also
        // change how many bytes are consumed.
        for (int16_t& distance : param.ASBDistanzen)
            distance = reader.ReadInt16();
    } else {
        // Before minor 8 no distances were stored: the automatic flag is switched on and all
        // distances are set to 0, with nothing read.
        param.ASBAutoDist = true;
        param.ASBDistanzen.fill(0);
    }
    param.HideBohrl = LegacyReadBool(reader);
    param.HideSEinb = LegacyReadBool(reader);
    // Reads one flag per array element, so the array's size is part of the stream format here too.
    for (bool& hide : param.HideRT)
        hide = LegacyReadBool(reader);
    reader.Skip(3);
    // Has no place in the record; clearing it removes whatever the structure held before.
    param.DrawVersion.clear();
}

// Makes no version test of its own and replaces no values, so what the caller gets is what was
// stored.
void ReadEGrundwDP(TSReader& reader, TWLPG_EGrundwDP& param)
{
    param.ActTabDesc = reader.ReadDescriptor();
    param.ActTabAuto = LegacyReadBool(reader);
    param.GWTrc = reader.ReadByte();
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    param.GWTiefe = LegacyReadBool(reader);
    param.GWNN = LegacyReadBool(reader);
    param.GWText = LegacyReadBool(reader);
    param.TXKomma = reader.ReadByte();
    param.GWAnstriche = LegacyReadBool(reader);
    param.GWASColor = reader.ReadWord32();
    param.GWDRColor = reader.ReadWord32();
    param.GWCorrBreite = LegacyReadBool(reader);
    param.TXFontOpaque = LegacyReadBool(reader);
    param.GWText2 = LegacyReadBool(reader);
    reader.Skip(13);
}

void ReadEMSkalaDP(TSReader& reader, TWLPG_EMSkalaDP& param)
{
    param.MSTyp = reader.ReadByte();
    param.MSOrient = reader.ReadByte();
    param.MSColSk = reader.ReadWord32();
    param.MSColAn = reader.ReadWord32();
    param.MSMess = LegacyReadBool(reader);
    param.MSStep = reader.ReadReal();
    param.MSUseO = LegacyReadBool(reader);
    param.MSBeg = reader.ReadReal();
    param.MSEnd = reader.ReadReal();
    param.MSTeil = reader.ReadByte();
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    param.TXKomma = reader.ReadByte();
    param.MSFact = reader.ReadReal();
    // The factor must be positive: 0 and -2 both become 1.0, which leaves values unscaled, while
    // 0.5 is kept.
    if (param.MSFact <= 0.0)
        param.MSFact = 1.0;
    reader.Skip(10);
}

// One column of a table, loaded as an object of its own.
void TWLPG_LTableCol::Load(TSReader& reader)
{
    TextMakro = reader.ReadString();
    // An unused byte in the middle of the record, between the text and the track number. Dropping
    // this skip would shift every field after it.
    reader.Skip(1);
    TrcNumb = reader.ReadByte();
    ReadLogFont(reader, TXFont);
    TXFontC = reader.ReadWord32();
    HorAlign = reader.ReadByte();
    VerAlign = reader.ReadByte();
    ColWide = reader.ReadInt16();
    IgnDBBS = LegacyReadBool(reader);
    RemoveDups = LegacyReadBool(reader);
    ReplBS = LegacyReadBool(reader);
    reader.Skip(5);
}

void ReadLTableParam(TSReader& reader, TWLPG_LTableParam& param)
{
    param.ActTabDesc = reader.ReadDescriptor();
    param.ActTabAuto = LegacyReadBool(reader);
    param.TopMargin = reader.ReadInt16();
    // Kept in a variable because the fields added with minor 13 stand in two places, the margins
    // here and the report data behind the column definitions.
    const bool withReports = LegacyGraphicMinor() >= 13;
    if (withReports) {
        param.BottomMargin = reader.ReadInt16();
        param.LeftMargin = reader.ReadInt16();
        param.RightMargin = reader.ReadInt16();
    } else {
        // Older tables had one margin all round.
        param.BottomMargin = param.TopMargin;
        param.LeftMargin = param.TopMargin;
        param.RightMargin = param.TopMargin;
    }
    ReadBaseLineParam(reader, param.LNRand);
    ReadBaseLineParam(reader, param.LNHorLines);
    ReadBaseLineParam(reader, param.LNVerLines);
    param.ColDefs = LegacyGetOrNew<TColl>(reader);
    // Emptied before the test, so that tables older than minor 13 end with no kinds and no report
    // definitions.
    param.PBArten.clear();
    param.ReportDefs.reset();
    if (withReports) {
        param.PBArten = reader.ReadString();
        param.ReportDefs = reader.Get();
    }
    param.PBArtenAsExcl = LegacyReadBool(reader);
    param.CheckEmptyLines = LegacyReadBool(reader);
    param.CheckColBeg = reader.ReadByte();
    // Selections came one version later than the reports. A table of minor 13 therefore has its
    // own margins and report data but gets the single empty selection.
    ReadSelections(reader, param.MessSelections, LegacyGraphicMinor() >= 14);
    reader.Skip(13);
}

// Overwrites the fields that SetDefaultESonderDP presets, so defaults set before this call do not
// survive it.
void ReadESonderDP(TSReader& reader, TWLPG_ESonderDP& param)
{
    param.ActTabDesc = reader.ReadDescriptor();
    param.ActTabAuto = LegacyReadBool(reader);
    param.SpezCode = reader.ReadInt16();
    param.DrawColor = reader.ReadWord32();
    param.DrawText = LegacyReadBool(reader);
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    reader.Skip(15);
}

void ReadProfilDP(TSReader& reader, TWLPG_ProfilDP& param)
{
    param.JoinTyp = reader.ReadByte();
    // The project parameters stand in place, without a class number.
    param.ThePrjID = std::make_unique<TPJO_PrjID>();
    // Loads the object directly because Get would expect a class number in front of it.
    param.ThePrjID->Load(reader);
    param.ActLocID = reader.ReadInt16();
    const uint8_t minor = LegacyGraphicMinor();
    // The string is read only from minor 13 on; older profiles get an empty one and the reader
    // does not move.
    param.ActINVID = minor >= 13 ? reader.ReadString16() : QString();
    ReadScaleP(reader, param.ScaleP);
    param.ScaleVon.clear();
    param.VertAlign = true;
    param.UserBreak = false;
    param.UserBreakD = 0.0;
    // The steps build on each other. Minor 9 keeps all four defaults, minor 10 reads ScaleVon and
    // VertAlign but leaves the user break off, and minor 11 reads all four.
    if (minor >= 10) {
        param.ScaleVon = reader.ReadString();
        param.VertAlign = LegacyReadBool(reader);
        if (minor >= 11) {
            param.UserBreak = LegacyReadBool(reader);
            param.UserBreakD = reader.ReadReal();
        }
    }
    // Tested apart from the nested block, since it starts with minor 13. It is null for older
    // profiles and may be null in newer ones.
    param.FrameDefs = minor >= 13 ? reader.Get() : nullptr;
}

// Adds three fields to the rectangle base. The inner rectangle and GOKBeg change width at minor 10
// like the positions in the base.
void TWLO_PGElement::Load(TSReader& reader)
{
    TWLO_EBaseRectangle::Load(reader);
    FirstPSet = LegacyReadBool(reader);
    InnRect = ReadLegacyRect(reader);
    GOKBeg = ReadLegacyCoordinate(reader);
}

void TWLO_EWGL::Load(TSReader& reader)
{
    TWLO_EPicture::Load(reader);
    // The chart type is not stored; the element's class alone decides it.
    GRFChartType = grf_WGLChart;
    // The chart is a complete object in the stream, and the four unused bytes follow only after
    // it.
    GRFChart = reader.Get();
    reader.Skip(4);
}

// The group part brings in all child elements before the profile's parameters are read, so a child
// loader can't rely on PGParams. TheSV closes the record.
void TWLO_Profil::Load(TSReader& reader)
{
    TWLO_EGroup::Load(reader);
    ReadProfilDP(reader, PGParams);
    TheSV = reader.Get();
}

// Numbers 3058, 3059, 3068 and 3069 are left out because RegisterLegacyGraphicClasses uses them. A
// new class needs a number that is free in both lists.
void RegisterLegacyLogElementClasses()
{
    RegisterLegacyClass<TWBO_DSTransOpt>("TWBO_DSTransOpt", 2052);
    RegisterLegacyClass<TWLO_PGElement>("TWLO_PGElement", 3050);
    RegisterLegacyClass<TWLO_EDinCol>("TWLO_EDinCol", 3051);
    RegisterLegacyClass<TWLO_DinCol>("TWLO_DinCol", 3052);
    RegisterLegacyClass<TWLO_Profil>("TWLO_Profil", 3053);
    RegisterLegacyClass<TWLO_EAusbau>("TWLO_EAusbau", 3054);
    RegisterLegacyClass<TWLO_Ausbau>("TWLO_Ausbau", 3055);
    RegisterLegacyClass<TWLO_EProben>("TWLO_EProben", 3056);
    RegisterLegacyClass<TWLO_Proben>("TWLO_Proben", 3057);
    RegisterLegacyClass<TWLO_EMSkala>("TWLO_EMSkala", 3060);
    RegisterLegacyClass<TWLO_MSkala>("TWLO_MSkala", 3061);
    RegisterLegacyClass<TWLO_EGrundW>("TWLO_EGrundW", 3062);
    RegisterLegacyClass<TWLO_Grundw>("TWLO_Grundw", 3063);
    RegisterLegacyClass<TWLO_ESondi>("TWLO_ESondi", 3064);
    RegisterLegacyClass<TWLO_Sondi>("TWLO_Sondi", 3065);
    RegisterLegacyClass<TWLO_ESonder>("TWLO_ESonder", 3066);
    RegisterLegacyClass<TWLO_Sonder>("TWLO_Sonder", 3067);
    RegisterLegacyClass<TWLO_EWGL>("TWLO_EWGL", 3070);
    RegisterLegacyClass<TWLO_WGL>("TWLO_WGL", 3071);
    RegisterLegacyClass<TWLPG_LTableCol>("TWLPG_LTableCol", 3072);
    RegisterLegacyClass<TWLO_ELTable>("TWLO_ELTable", 3073);
    RegisterLegacyClass<TWLO_LTable>("TWLO_LTable", 3074);
}
