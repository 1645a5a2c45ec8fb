/*
 * Pairs each drawing element of a log column with a plain parameter record and a free reader
 * function. The template TLegacyLogColumn joins the two: its Load reads the base element first and
 * then lets the reader fill DrawParam from the same stream. Records own their nested stream
 * objects through std::unique_ptr, and such a pointer is null until something sets it. Groups, the
 * chart picture and the profile stand outside the template and derive from other graphic element
 * classes. RegisterLegacyLogElementClasses has to run before a stream holding these elements is
 * read.
 */
#pragma once

#include "import/legacy/TLegacyGraphics.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// Both stay incomplete in this header. A record that owns one through std::unique_ptr therefore
// declares its constructor, destructor and moves here and leaves the definitions to a source file
// that knows the full type.
class TIVO_Selections;
class TPJO_PrjID;

// The log column elements of the older generation's graphic documents and the parameter records
// they hold; the same records make up the scenes of sections and site plans. Every versioned
// field tests the loaded minor version of "Borlex20-CADGRF". Read only: their converters belong to
// the graphics and log subsystems.

struct TWLPG_ScaleP
{
    uint16_t BSVerScale = 0;
    uint16_t BSOVerScale = 0;
    double BSDrawVon = 0.0;
    double BSDrawBis = 0.0;
    bool BSDrawAuto = true;
    bool BSAutoScale = true;
    bool BSPageScale = false;
};

// The part of a scale that the stream never holds as a whole.
struct TWLPG_ExtScaleP
{
    QString ScaleVon;
    bool UserBreak = false;
    double UserBreakD = 0.0;
};

// The scale of a column's dialog: never in the stream, always the default.
struct TWLPG_DlgScales
{
    // The two halves go together into SetDefaultScale, which takes the scale and its extension as
    // separate arguments.
    TWLPG_ScaleP DlgScaleP;
    TWLPG_ExtScaleP DlgExtScaleP;
};

// The sign of a layer-query result in the layer column.
struct TQuerySign
{
    QString SignTab;
    int16_t SignNr1 = 0;
    int16_t SignNr2 = 0;
    uint32_t PenCol = 0;
    uint32_t BackCol = 0xFFFFFF;
    bool Transparent = false;
};

// Filled by ReadEDinColDP. A field that the reader leaves alone keeps the initial value given
// here, so changing an initialiser can change what older streams yield.
struct TWLPG_EDinColDP
{
    QString ActTabDesc;
    bool ActTabAuto = false;
    QString ActQBEDesc;
    bool NullBased = false;
    uint8_t ColDrawType = 0;
    TWLPG_DlgScales Dialog;
    uint8_t TrcDrvBS = 0;
    uint8_t TrcDrvBSArt = 0;
    int16_t TrcDrvBSWide = 0;
    bool BSColDraw = false;
    uint8_t TrcDrvTxArt = 0;
    uint8_t TrcDrvTxAlign = 0;
    uint8_t TXWhat = 0;
    QString TXFormel;
    bool TXReducEqual = false;
    bool TXTeufe = false;
    bool TXTeufeNN = false;
    bool TXGeologie = false;
    TLegacyLogFont TXFont;
    uint32_t TXFontC = 0;
    bool TXFontOpaque = false;
    TWLBT_BaseLineParam LNRand;
    TWLBT_BaseLineParam LNGrenze;
    TWLBT_BaseLineParam LNAnstrich;
    uint8_t TabUmrType = 0;
    TWLBT_RasterFillParam TabUmrFill;
    bool KSDraw = false;
    uint32_t KSColor = 0;
    bool BSDrawFilter = false;
    uint8_t SignLineWide = 0;
    uint8_t WhatSignUse = 0;
    bool NoDrawCol = false;
    bool DrawVertLine = false;
    bool BSTransparent = false;
    bool DepthRelSubs = false;
    bool IgnDBBS = false;
    bool SignSVQuery = false;
    uint8_t SVQueryType = 0;
    QString SVQueryField;
    QString SVQueryDef;
    // A nested record with a reader and a default function of its own, ReadQuerySign and
    // SetDefaultQuerySign.
    TQuerySign SVQuerySign;
    QString SVQueryFile;
    int16_t SVQueryID = 0;
};

struct TWLPG_EProbenDP
{
    uint8_t PrbDrawType = 0;
    TWLPG_DlgScales Dialog;
    uint8_t TrcDrvPB = 0;
    uint8_t TrcDrvPBArt = 0;
    int16_t TrcDrvPBWide = 0;
    int16_t TrcDrvPBHigh = 0;
    bool PBColDraw = false;
    bool PBDrawInt = false;
    QString PBArten;
    uint8_t TrcDrvTxArt = 0;
    uint8_t TrcDrvTxAlign = 0;
    bool TXText = false;
    QString TXFormel;
    bool TXTeufeNN = false;
    bool TXAnstrich = false;
    TLegacyLogFont TXFont;
    uint32_t TXFontC = 0;
    TWLBT_BaseLineParam LNGrenze;
    TWLBT_BaseLineParam LNAnstrich;
    TWLBT_BaseLineParam LNRand;
    bool PBCorrBreite = false;
    bool PBIgnoreLapp = false;
    bool PBArtenAsExcl = false;
};

struct TWLPG_ESondiDP
{
    // These four must be defined where TIVO_Selections is complete, because std::unique_ptr has to
    // be able to delete its object. Defaulting them in this header would not compile in a source
    // file that sees only the forward declaration. Declaring the moves also removes the implicit
    // copy, so the record can be moved but not copied.
    TWLPG_ESondiDP();
    ~TWLPG_ESondiDP();
    TWLPG_ESondiDP(TWLPG_ESondiDP&&) noexcept;
    TWLPG_ESondiDP& operator=(TWLPG_ESondiDP&&) noexcept;

    QString SondiName;
    bool ActTabAuto = false;
    TWLPG_DlgScales Dialog;
    double SOVerStep = 0.0;
    uint8_t SOVerTeil = 0;
    bool SOVerText = false;
    bool SOVerNN = false;
    uint8_t SOVerKomma = 0;
    TWLBT_BaseLineParam SOVerMainLine;
    TWLBT_BaseLineParam SOVerHelpLine;
    double SOHorStep = 0.0;
    uint8_t SOHorTeil = 0;
    bool SOHorLogScale = false;
    bool SOHorSpiegel = false;
    bool SOHorUser = false;
    double SOHorUserVon = 0.0;
    double SOHorUserBis = 0.0;
    int16_t SOHorAbstand = 0;
    bool SOHorText = false;
    uint8_t SOHorKomma = 0;
    TWLBT_BaseLineParam SOHorMainLine;
    TWLBT_BaseLineParam SOHorHelpLine;
    bool SOGittVorder = false;
    TLegacyLogFont SOGittFont;
    uint32_t SOGittFontC = 0;
    bool SOHeaderDraw = false;
    TLegacyLogFont SOWertFont;
    uint32_t SOWertFontC = 0;
    bool SOWertWHor = false;
    bool SOWertOverX = false;
    bool SOWertCenter = false;
    bool SOWertDNull = false;
    bool SOWertINull = false;
    TWLBT_BaseLineParam SOWertLine;
    uint8_t SOTypVerb = 0;
    int16_t SOPointWideX = 0;
    uint32_t SOCaptFontC = 0;
    int16_t SOPointWideY = 0;
    TWLBT_RasterFillParam SOFill;
    bool SOLineToNull = false;
    bool SOGittEndLen = false;
    TWLBT_RasterFillParam GittFill;
    TWLBT_SymbolParam SymbParam;
    TLegacyLogFont SOCaptFont;
    QString PBArten;
    QString SecSondiName;
    QString SecPBArten;
    uint8_t SODiffKomma = 0;
    bool PBArtenAsExcl = false;
    bool SecPBArtenAsExcl = false;
    // Owned, and null until set, so check before use. TIVO_Selections reads a family header of its
    // own, which keeps its version apart from that of the graphics around it.
    std::unique_ptr<TIVO_Selections> MessSelections;
    std::unique_ptr<TIVO_Selections> SecMessSelections;
};

// Unlike the parameter records this is a stream object with its own Load, so it can be an item of
// a TColl.
class TWBO_DSTransOpt : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint8_t TabType = 0;
    bool UseText = false;
    QString TransKey;
    uint8_t TxAlign = 0;
};

// Has no declared destructor or moves, unlike the records that own a forward-declared type. That
// works only as long as the included graphics header supplies the complete TColl.
struct TWLPG_EAusbauDP
{
    TWLPG_DlgScales Dialog;
    uint16_t ASBHorScale = 0;
    uint8_t ASBHorScaleKorr = 0;
    bool ASBHorAutoScale = false;
    uint8_t TrcDrvASB = 0;
    uint8_t TrcDrvASArt = 0;
    bool ASBColDraw = false;
    bool ASBDrawWand = false;
    uint32_t ASBWandColor = 0;
    int16_t ASBLineWide = 0;
    uint8_t TrcDrvTxArt = 0;
    bool TXTeufe = false;
    bool TXTeufeNN = false;
    bool TXDummy = false;
    std::unique_ptr<TColl> TXTransOpt;
    TLegacyLogFont TXFont;
    uint32_t TXFontC = 0;
    uint8_t ASBHorConst = 0;
    uint8_t SignLineWide = 0;
    bool ASBAutoDist = true;
    // Nine slots, index 0 to 8. The empty braces zero them; without the braces the numbers would
    // be indeterminate in a fresh record.
    std::array<int16_t, 9> ASBDistanzen{};
    bool HideBohrl = false;
    bool HideSEinb = false;
    // Nine slots as well, all false at the start. Code that fills either array must stop at index
    // 8.
    std::array<bool, 9> HideRT{};
    QString DrawVersion;
};

struct TWLPG_EGrundwDP
{
    QString ActTabDesc;
    bool ActTabAuto = false;
    uint8_t GWTrc = 0;
    TLegacyLogFont TXFont;
    uint32_t TXFontC = 0;
    bool GWTiefe = false;
    bool GWNN = false;
    bool GWText = false;
    uint8_t TXKomma = 0;
    bool GWAnstriche = false;
    uint32_t GWASColor = 0;
    uint32_t GWDRColor = 0;
    bool GWCorrBreite = false;
    bool TXFontOpaque = false;
    bool GWText2 = false;
};

struct TWLPG_EMSkalaDP
{
    uint8_t MSTyp = 0;
    uint8_t MSOrient = 0;
    uint32_t MSColSk = 0;
    uint32_t MSColAn = 0;
    bool MSMess = false;
    double MSStep = 0.0;
    bool MSUseO = false;
    double MSBeg = 0.0;
    double MSEnd = 0.0;
    uint8_t MSTeil = 0;
    TLegacyLogFont TXFont;
    uint32_t TXFontC = 0;
    uint8_t TXKomma = 0;
    // Starts at 1.0, while the other doubles of this record start at 0.0. A reader that does not
    // set it leaves 1.0 in place.
    double MSFact = 1.0;
};

// A stream object rather than a plain record, so it reads itself through Load and can be held in a
// TColl.
class TWLPG_LTableCol : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString TextMakro;
    uint8_t TrcNumb = 0;
    TLegacyLogFont TXFont;
    uint32_t TXFontC = 0;
    uint8_t HorAlign = 0;
    uint8_t VerAlign = 0;
    int16_t ColWide = 0;
    bool IgnDBBS = false;
    bool RemoveDups = false;
    bool ReplBS = false;
};

struct TWLPG_LTableParam
{
    // Defined out of line for the same reason as in TWLPG_ESondiDP: MessSelections points to a
    // type that is incomplete here.
    TWLPG_LTableParam();
    ~TWLPG_LTableParam();
    TWLPG_LTableParam(TWLPG_LTableParam&&) noexcept;
    TWLPG_LTableParam& operator=(TWLPG_LTableParam&&) noexcept;

    QString ActTabDesc;
    bool ActTabAuto = false;
    int16_t TopMargin = 0;
    int16_t BottomMargin = 0;
    int16_t LeftMargin = 0;
    int16_t RightMargin = 0;
    TWLBT_BaseLineParam LNRand;
    TWLBT_BaseLineParam LNHorLines;
    TWLBT_BaseLineParam LNVerLines;
    std::unique_ptr<TColl> ColDefs;
    QString PBArten;
    // Held through the base class, so the pointer alone does not tell the concrete type; a user
    // has to cast and test the result.
    std::unique_ptr<TSObject> ReportDefs;
    bool PBArtenAsExcl = false;
    bool CheckEmptyLines = false;
    uint8_t CheckColBeg = 0;
    std::unique_ptr<TIVO_Selections> MessSelections;
};

struct TWLPG_ESonderDP
{
    QString ActTabDesc;
    bool ActTabAuto = false;
    int16_t SpezCode = 0;
    uint32_t DrawColor = 0;
    bool DrawText = false;
    TLegacyLogFont TXFont;
    uint32_t TXFontC = 0;
};

struct TWLPG_ProfilDP
{
    // Out of line because ThePrjID owns a TPJO_PrjID, which is only forward declared here. The
    // record is move only.
    TWLPG_ProfilDP();
    ~TWLPG_ProfilDP();
    TWLPG_ProfilDP(TWLPG_ProfilDP&&) noexcept;
    TWLPG_ProfilDP& operator=(TWLPG_ProfilDP&&) noexcept;

    uint8_t JoinTyp = 0;
    std::unique_ptr<TPJO_PrjID> ThePrjID;
    int16_t ActLocID = 0;
    QString ActINVID;
    TWLPG_ScaleP ScaleP;
    // ScaleVon, UserBreak and UserBreakD have the names and types of the fields in TWLPG_ExtScaleP
    // but are separate members here. A function that expects the extension record, such as
    // SetDefaultScale, cannot be given them directly.
    QString ScaleVon;
    bool VertAlign = true;
    bool UserBreak = false;
    double UserBreakD = 0.0;
    std::unique_ptr<TSObject> FrameDefs;
};

// The record readers (each fills the record it is given) and the defaults.
void ReadScaleP(TSReader& reader, TWLPG_ScaleP& scale);
void ReadQuerySign(TSReader& reader, TQuerySign& sign);
// From this reader to ReadESonderDP each function is also a template argument of a column class
// below. The signature must stay void (TSReader&, record&); another parameter or return type
// breaks the matching class.
void ReadEDinColDP(TSReader& reader, TWLPG_EDinColDP& param);
void ReadEProbenDP(TSReader& reader, TWLPG_EProbenDP& param);
void ReadESondiDP(TSReader& reader, TWLPG_ESondiDP& param);
void ReadEAusbauDP(TSReader& reader, TWLPG_EAusbauDP& param);
void ReadEGrundwDP(TSReader& reader, TWLPG_EGrundwDP& param);
void ReadEMSkalaDP(TSReader& reader, TWLPG_EMSkalaDP& param);
void ReadLTableParam(TSReader& reader, TWLPG_LTableParam& param);
void ReadESonderDP(TSReader& reader, TWLPG_ESonderDP& param);
// Not used as a template argument: TWLO_Profil is a group and declares its own Load.
void ReadProfilDP(TSReader& reader, TWLPG_ProfilDP& param);
void SetDefaultScale(TWLPG_ScaleP& scale, TWLPG_ExtScaleP& extension);
void SetDefaultQuerySign(TQuerySign& sign);
// The special column of scenes that predate it.
void SetDefaultESonderDP(TWLPG_ESonderDP& param);

// Base of the column elements. Its Load runs ahead of the record readers, so a change in how much
// it consumes shifts the start of the parameter record in every column.
class TWLO_PGElement : public TWLO_EBaseRectangle
{
public:
    void Load(TSReader& reader) override;
    bool FirstPSet = false;
    TWStreamRect InnRect;
    int32_t GOKBeg = 0;
};

// A log column element: the element, then its parameter record, which Read fills.
template <class Param, void (*Read)(TSReader&, Param&)> class TLegacyLogColumn : public TWLO_PGElement
{
public:
    void Load(TSReader& reader) override
    {
        // Must come first, since the reader only moves forward. With the calls swapped, the record
        // would be filled from the element's data.
        TWLO_PGElement::Load(reader);
        // Read is fixed at compile time, so the object stores no function pointer. For
        // TWLO_EGrundW this line calls ReadEGrundwDP with a TWLPG_EGrundwDP.
        Read(reader, DrawParam);
    }
    Param DrawParam;
};

// The log column elements.
class TWLO_EDinCol : public TLegacyLogColumn<TWLPG_EDinColDP, ReadEDinColDP>
{
};
// A further column needs three things: a record, a reader with the common signature, and an empty
// class like this one that names both.
class TWLO_EProben : public TLegacyLogColumn<TWLPG_EProbenDP, ReadEProbenDP>
{
};
// Its DrawParam is move only, so this element cannot be copied by its copy constructor either. The
// same holds for TWLO_EAusbau and TWLO_ELTable.
class TWLO_ESondi : public TLegacyLogColumn<TWLPG_ESondiDP, ReadESondiDP>
{
};
class TWLO_EAusbau : public TLegacyLogColumn<TWLPG_EAusbauDP, ReadEAusbauDP>
{
};
class TWLO_EGrundW : public TLegacyLogColumn<TWLPG_EGrundwDP, ReadEGrundwDP>
{
};
class TWLO_EMSkala : public TLegacyLogColumn<TWLPG_EMSkalaDP, ReadEMSkalaDP>
{
};
class TWLO_ELTable : public TLegacyLogColumn<TWLPG_LTableParam, ReadLTableParam>
{
};
class TWLO_ESonder : public TLegacyLogColumn<TWLPG_ESonderDP, ReadESonderDP>
{
};

// Unscoped on purpose of use: the enumerators convert implicitly to the uint8_t field in
// TWLO_EWGL, where an enum class would need a cast.
enum TGRFChartType : uint8_t
{
    grf_EmptyChart = 0,
    grf_WGLChart = 1,
    grf_DurovChart = 2,
};

class TWLO_EWGL : public TWLO_EPicture
{
public:
    void Load(TSReader& reader) override;
    // Starts as grf_WGLChart (1), not as the empty chart (0). Being a plain byte it can hold
    // values without an enumerator, so a switch over it needs a default branch.
    uint8_t GRFChartType = grf_WGLChart;
    std::unique_ptr<TSObject> GRFChart;
};

// A group, not a column: it has no DrawParam and keeps its record in PGParams, with one more owned
// object in TheSV.
class TWLO_Profil : public TWLO_EGroup
{
public:
    void Load(TSReader& reader) override;
    TWLPG_ProfilDP PGParams;
    std::unique_ptr<TSObject> TheSV;
};

// The groups of the log elements: the group's stream, nothing of their own.
class TWLO_DinCol : public TWLO_EGroup
{
};
// One letter separates group and column: TWLO_Ausbau is a group, TWLO_EAusbau the column with the
// parameter record. The same holds for the other pairs.
class TWLO_Ausbau : public TWLO_EGroup
{
};
class TWLO_Proben : public TWLO_EGroup
{
};
class TWLO_MSkala : public TWLO_EGroup
{
};
class TWLO_Grundw : public TWLO_EGroup
{
};
class TWLO_Sondi : public TWLO_EGroup
{
};
class TWLO_Sonder : public TWLO_EGroup
{
};
// Its partner TWLO_EWGL derives from TWLO_EPicture, not from the column template.
class TWLO_WGL : public TWLO_EGroup
{
};
class TWLO_LTable : public TWLO_EGroup
{
};

void RegisterLegacyLogElementClasses();
