/*
 * Reads charts, cross sections, site plans and their scene lists from a stream. Each Load takes
 * its fields in exactly the stored order, so moving, adding or dropping one read misplaces
 * everything after it. Nested objects come through LegacyGetAs, which may leave a null pointer, or
 * LegacyGetOrNew, which does not; both reject an object of the wrong class. Which optional fields
 * are present depends on family versions kept outside the objects, so a list's header has to be
 * read before its scenes. A program-wide switch decides whether a scene list also lends its
 * version to the graphic family.
 */
#include "import/legacy/TLegacyScenes.h"

#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyRead.h"

using namespace Qt::StringLiterals;

namespace TLegacyScenesDetail {

// Returns a reference so that the scope class below can both read and set the flag. There is one
// flag for the whole program, not one for each reader, so it acts on every scene list loaded while
// it is on.
bool& SceneVersionSwitch()
{
    static bool on = false;
    return on;
}

// The header of a scene list; with the switch on the graphic family takes the scene file's
// version while the scenes are read, and gets its own back afterwards, also after a failure.
template <class Body> void LoadSceneList(TSReader& reader, const QString& identifier, Body body)
{
    // The header is in the stream whether the switch is on or off, so it is read before the switch
    // is looked at.
    const TSTMVersion version = TLegacyFamilies::ReadHeader(reader, identifier);
    // With the switch off, the list is part of a larger document and the graphic family keeps the
    // version it already has.
    if (!SceneVersionSwitch()) {
        body();
        return;
    }
    // Must be created before SetLoaded: it has to remember the old version, and its destructor
    // puts that back when body returns or throws.
    TLegacyFamilyVersionScope keep(u"Borlex20-CADGRF"_s);
    TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, version);
    body();
}

} // namespace TLegacyScenesDetail

using namespace TLegacyScenesDetail;

void TCTO_WDChartBrush::Load(TSReader& reader)
{
    Color = reader.ReadWord32();
    Style = reader.ReadByte();
}

void TCTO_WDChartPen::Load(TSReader& reader)
{
    Color = reader.ReadWord32();
    // Mode and Style are both single bytes. Exchanging these two reads would raise no error and
    // only swap the values.
    Mode = reader.ReadByte();
    Style = reader.ReadByte();
    Width = reader.ReadInt16();
    Visible = LegacyReadBool(reader);
}

void TCTO_WDChartFont::Load(TSReader& reader)
{
    Name = reader.ReadString();
    Height = reader.ReadInt16();
    Color = reader.ReadWord32();
    // The loop only adds bits, so without this reset a second Load on the same object would keep
    // styles from the first.
    Style = 0;
    // Only a byte of exactly 1 sets its style.
    for (uint8_t style : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
        // All four bytes are consumed whatever they hold. The bytes 1, 0, 1, 0 give fsBold |
        // fsUnderline = 5. A byte of 2 sets nothing here, whereas LegacyReadBool would take it as
        // true, so the two are not interchangeable.
        if (reader.ReadByte() == 1)
            Style |= style;
    }
}

void TCTO_WDSeriesPointer::Load(TSReader& reader)
{
    // Pen and Brush stay null when the stream holds no object in their place, so drawing or
    // converting code has to test them.
    Pen = LegacyGetAs<TCTO_WDChartPen>(reader);
    Brush = LegacyGetAs<TCTO_WDChartBrush>(reader);
    Style = reader.ReadByte();
    HorizSize = reader.ReadInt16();
    VertSize = reader.ReadInt16();
    Visible = LegacyReadBool(reader);
    Draw3d = LegacyReadBool(reader);
    InflateMargins = LegacyReadBool(reader);
}

void TCTO_WDChartWall::Load(TSReader& reader)
{
    Brush = LegacyGetAs<TCTO_WDChartBrush>(reader);
    Color = reader.ReadWord32();
    Pen = LegacyGetAs<TCTO_WDChartPen>(reader);
}

void TCTO_WDChartGradient::Load(TSReader& reader)
{
    Direction = reader.ReadByte();
    StartColor = reader.ReadWord32();
    EndColor = reader.ReadWord32();
    Visible = LegacyReadBool(reader);
}

void TCTO_WDChartTitle::Load(TSReader& reader)
{
    AdjustFrame = LegacyReadBool(reader);
    Alignment = reader.ReadByte();
    Brush = LegacyGetAs<TCTO_WDChartBrush>(reader);
    Font = LegacyGetAs<TCTO_WDChartFont>(reader);
    Frame = LegacyGetAs<TCTO_WDChartPen>(reader);
    Text = reader.ReadUSStrColl();
    Visible = LegacyReadBool(reader);
}

void TCTO_WDChartAxisTitle::Load(TSReader& reader)
{
    Angle = reader.ReadInt16();
    Caption = reader.ReadString();
    Font = LegacyGetAs<TCTO_WDChartFont>(reader);
}

void TCTO_WDChartLegend::Load(TSReader& reader)
{
    Alignment = reader.ReadByte();
    Color = reader.ReadWord32();
    ColorWidth = reader.ReadInt16();
    DividingLines = LegacyGetAs<TCTO_WDChartPen>(reader);
    Font = LegacyGetAs<TCTO_WDChartFont>(reader);
    Frame = LegacyGetAs<TCTO_WDChartPen>(reader);
    Inverted = LegacyReadBool(reader);
    LegendStyle = reader.ReadByte();
    ShadowColor = reader.ReadWord32();
    ShadowSize = reader.ReadInt16();
    TextStyle = reader.ReadByte();
    Visible = LegacyReadBool(reader);
    ResizeChart = LegacyReadBool(reader);
    HorizMargin = reader.ReadInt16();
    VertMargin = reader.ReadInt16();
    TopPos = reader.ReadInt16();
    // The only 32-bit signed number in the legend; the sizes and margins before it are 16-bit.
    FirstValue = reader.ReadInt32();
}

void TCTO_WDChartAxis::Load(TSReader& reader)
{
    Automatic = LegacyReadBool(reader);
    AutomaticMaximum = LegacyReadBool(reader);
    AutomaticMinimum = LegacyReadBool(reader);
    // The axis owns five pens: Axis, Grid, MinorTicks, TicksInner and Ticks. They share one class,
    // so the check in LegacyGetAs cannot notice if two of them are read in the wrong order.
    Axis = LegacyGetAs<TCTO_WDChartPen>(reader);
    AxisValuesFormat = reader.ReadString();
    DateTimeFormat = reader.ReadString();
    ExactDateTime = LegacyReadBool(reader);
    Grid = LegacyGetAs<TCTO_WDChartPen>(reader);
    Increment = reader.ReadDouble();
    Inverted = LegacyReadBool(reader);
    Labels = LegacyReadBool(reader);
    LabelsAngle = reader.ReadInt16();
    LabelsFont = LegacyGetAs<TCTO_WDChartFont>(reader);
    LabelsOnAxis = LegacyReadBool(reader);
    LabelsSeparation = reader.ReadInt16();
    LabelsSize = reader.ReadInt16();
    LabelStyle = reader.ReadByte();
    Logarithmic = LegacyReadBool(reader);
    Maximum = reader.ReadDouble();
    Minimum = reader.ReadDouble();
    MinorTickCount = reader.ReadInt16();
    MinorTickLength = reader.ReadInt16();
    MinorTicks = LegacyGetAs<TCTO_WDChartPen>(reader);
    RoundFirstLabel = LegacyReadBool(reader);
    TickInnerLength = reader.ReadInt16();
    TickLength = reader.ReadInt16();
    TickOnLabelsOnly = LegacyReadBool(reader);
    // TicksInner stands before Ticks in the stream, although the matching lengths and the minor
    // ticks are read earlier and apart from them.
    TicksInner = LegacyGetAs<TCTO_WDChartPen>(reader);
    Ticks = LegacyGetAs<TCTO_WDChartPen>(reader);
    Title = LegacyGetAs<TCTO_WDChartAxisTitle>(reader);
    TitleSize = reader.ReadInt16();
    Visible = LegacyReadBool(reader);
}

void TCTO_WDBaseSeries::Load(TSReader& reader)
{
    DatTypDesc = reader.ReadShortDescriptor();
    FField = reader.ReadString();
    Name = reader.ReadString();
    FieldNr = reader.ReadInt16();
    IdIndex = reader.ReadInt16();
    ShowZero = LegacyReadBool(reader);
    Aggregation = reader.ReadInt16();
    Typ = reader.ReadInt16();
    // ReadReal and the ReadDouble used for the axis both fill a double, but they are separate
    // reader calls for separately stored forms. Keep the call that belongs to each field.
    Faktor = reader.ReadReal();
    UnderLimit = reader.ReadReal();
    ShowInLegend = LegacyReadBool(reader);
    XValueDateTime = LegacyReadBool(reader);
    YValueDateTime = LegacyReadBool(reader);
    HorAxis = reader.ReadInt16();
    VertAxis = reader.ReadInt16();
    Comment = reader.ReadString();
    Invert = LegacyReadBool(reader);
    // Read with ReadString16, unlike the other texts of the series, which use ReadString or
    // ReadShortDescriptor.
    InvId = reader.ReadString16();
}

void TCTO_WDPointSeries::Load(TSReader& reader)
{
    // The base fields come first in the stream, so the base Load has to run before any field of
    // the derived class is read. The line, bar and area series follow the same rule.
    TCTO_WDBaseSeries::Load(reader);
    Pointer = LegacyGetAs<TCTO_WDSeriesPointer>(reader);
}

void TCTO_WDLineSeries::Load(TSReader& reader)
{
    TCTO_WDBaseSeries::Load(reader);
    LinePen = LegacyGetAs<TCTO_WDChartPen>(reader);
    // Only a byte, not a brush object like BarBrush or AreaBrush, so there is no nested object to
    // fetch here.
    LineBrush = reader.ReadByte();
    Pointer = LegacyGetAs<TCTO_WDSeriesPointer>(reader);
    Stairs = LegacyReadBool(reader);
    InvertedStairs = LegacyReadBool(reader);
}

void TCTO_WDBarSeries::Load(TSReader& reader)
{
    TCTO_WDBaseSeries::Load(reader);
    BarBrush = LegacyGetAs<TCTO_WDChartBrush>(reader);
    BarPen = LegacyGetAs<TCTO_WDChartPen>(reader);
    BarStyle = reader.ReadByte();
    MultiBar = reader.ReadByte();
}

void TCTO_WDAreaSeries::Load(TSReader& reader)
{
    TCTO_WDBaseSeries::Load(reader);
    AreaBrush = LegacyGetAs<TCTO_WDChartBrush>(reader);
    AreaPen = LegacyGetAs<TCTO_WDChartPen>(reader);
}

void TCTO_WDChart::Load(TSReader& reader)
{
    // Each chart carries its own family header, even when it is nested in another document. The
    // returned version is not used: the fields below are read the same way for every version.
    TLegacyFamilies::ReadHeader(reader, u"Borlex30-Chart"_s);
    Color = reader.ReadWord32();
    Brush = LegacyGetAs<TCTO_WDChartBrush>(reader);
    BevelInner = reader.ReadByte();
    BevelOuter = reader.ReadByte();
    BevelWidth = reader.ReadInt16();
    BorderWidth = reader.ReadInt16();
    BorderStyle = reader.ReadByte();
    AxisVisible = LegacyReadBool(reader);
    BackColor = reader.ReadWord32();
    BottomAxis = LegacyGetAs<TCTO_WDChartAxis>(reader);
    BottomWall = LegacyGetAs<TCTO_WDChartWall>(reader);
    Chart3dPercent = reader.ReadInt16();
    ClipPoints = LegacyReadBool(reader);
    Foot = LegacyGetAs<TCTO_WDChartTitle>(reader);
    Frame = LegacyGetAs<TCTO_WDChartPen>(reader);
    Gradient = LegacyGetAs<TCTO_WDChartGradient>(reader);
    LeftAxis = LegacyGetAs<TCTO_WDChartAxis>(reader);
    LeftWall = LegacyGetAs<TCTO_WDChartWall>(reader);
    Legend = LegacyGetAs<TCTO_WDChartLegend>(reader);
    MarginBottom = reader.ReadInt16();
    MarginLeft = reader.ReadInt16();
    MarginRight = reader.ReadInt16();
    MarginTop = reader.ReadInt16();
    RightAxis = LegacyGetAs<TCTO_WDChartAxis>(reader);
    Title = LegacyGetAs<TCTO_WDChartTitle>(reader);
    TopAxis = LegacyGetAs<TCTO_WDChartAxis>(reader);
    View3D = LegacyReadBool(reader);
    View3DWalls = LegacyReadBool(reader);
    // Unlike the parts above, this is not null after loading: a chart stored without series gets
    // an empty collection. The class of the single series is not checked here.
    SeriesList = LegacyGetOrNew<TColl>(reader);
    Comment = reader.ReadString();
    MetaResolutionX = reader.ReadInt16();
    MetaResolutionY = reader.ReadInt16();
}

void TCTO_WDZeitreihe::Load(TSReader& reader)
{
    // A time series has two headers. The first is consumed inside the chart's Load, the second
    // follows the last chart field, so this call has to stay ahead of the next ReadHeader.
    TCTO_WDChart::Load(reader);
    TLegacyFamilies::ReadHeader(reader, u"Borlex30-Z-Layout"_s);
    ChartType = reader.ReadByte();
    FirstDate = reader.ReadDouble();
    LastDate = reader.ReadDouble();
    // The dates were day numbers from the first day of year 1.
    constexpr double DaysToDateTime = 693594.0;
    // The offset moves day 0 to 30 December 1899. A stored 730120 becomes 36526, which is 1
    // January 2000. Values up to and including 693594 are left as they are, so a 0 stays 0 and a
    // stored 36526 is not shifted again.
    if (FirstDate > DaysToDateTime)
        FirstDate -= DaysToDateTime;
    // Tested apart from FirstDate, so one date can be shifted while the other is left alone.
    if (LastDate > DaysToDateTime)
        LastDate -= DaysToDateTime;
    DateAutomatic = LegacyReadBool(reader);
}

// The frame is a plain struct without a class of its own in the stream, so it is filled in place
// and not fetched with reader.Get.
void ReadLPRahmDef(TSReader& reader, TWLP_LPRahmDef& frame)
{
    ReadBaseLineParam(reader, frame.RahmLineP);
    // The array size in the struct sets how many bytes are read: four here, two for GittDraw and
    // two for TextDraw. Resizing one of these arrays changes the stored layout that is expected.
    for (bool& side : frame.RahmDraw)
        side = LegacyReadBool(reader);
    ReadBaseLineParam(reader, frame.GittLineP);
    for (bool& direction : frame.GittDraw)
        direction = LegacyReadBool(reader);
    frame.GittStep = reader.ReadReal();
    ReadLogFont(reader, frame.TextFontP);
    frame.TextFontC = reader.ReadWord32();
    for (bool& text : frame.TextDraw)
        text = LegacyReadBool(reader);
    frame.TextKomma = reader.ReadByte();
}

void ReadLPSymDef(TSReader& reader, TWLP_LPSymDef& symbol)
{
    ReadSymbolParam(reader, symbol.SymbolP);
    // The flag does not decide whether the field name follows: SymFld is read in either case, and
    // so are ColFld and WidFld.
    symbol.SymType = LegacyReadBool(reader);
    symbol.SymFld = reader.ReadString();
    symbol.ColType = LegacyReadBool(reader);
    symbol.ColFld = reader.ReadString();
    symbol.WidType = LegacyReadBool(reader);
    symbol.WidFld = reader.ReadString();
    symbol.SWide = reader.ReadInt16();
    // The pen has a flag but no field name after it, unlike symbol, colour and width.
    symbol.PenType = LegacyReadBool(reader);
}

// Kept apart from ReadLogRecords because a site-plan scene has its own records between the two,
// while a section scene reads them back to back.
void TWLO_SceneBase::ReadHead(TSReader& reader)
{
    ScName = reader.ReadString();
    ScType = reader.ReadByte();
    UsrWide = reader.ReadInt16();
    OffX = reader.ReadInt16();
    OffY = reader.ReadInt16();
}

// Six records in a fixed order, shared by both kinds of scene. Their layout goes by the version of
// the graphic family, which is why LoadSceneList may have to set it before any scene is read.
void TWLO_SceneBase::ReadLogRecords(TSReader& reader)
{
    ReadEDinColDP(reader, DinColP);
    ReadEAusbauDP(reader, AusbauP);
    ReadESondiDP(reader, SondiP);
    ReadEProbenDP(reader, ProbenP);
    ReadEGrundwDP(reader, GrundwP);
    ReadEMSkalaDP(reader, MSkalaP);
}

void TWLO_SScene::Load(TSReader& reader)
{
    ReadHead(reader);
    ReadLogRecords(reader);
    ReadTextParam(reader, VTextP);
    // These 16 bytes are passed over without being kept. They lie before the optional record, so
    // they have to be skipped for every version.
    reader.Skip(16);
    // Only the minor version is asked. At minor 4 no bytes are taken and SonderP gets its
    // defaults; at minor 5 the record is read. Reading it for an older file would eat into the
    // next object.
    if (TLegacyFamilies::LoadedMinor(u"Borlex20-SSCENE"_s) >= 5)
        ReadESonderDP(reader, SonderP);
    else
        SetDefaultESonderDP(SonderP);
}

void TWLO_SScenen::Load(TSReader& reader)
{
    // Both reads stand inside the body so that they run while the version set by LoadSceneList is
    // in force. Capturing by reference is fine because the body is called before LoadSceneList
    // returns.
    LoadSceneList(reader, u"Borlex20-SSCENE"_s, [&] {
        ReadScaleP(reader, SaveScaleP);
        SceneList = LegacyGetOrNew<TColl>(reader);
    });
}

// Reads only what both kinds of placed object store first. ShortName and LongName belong to the
// base class too, but each Load reads them itself because a section object has three more fields
// in front of them.
void TWLO_BrgBase::ReadPlace(TSReader& reader)
{
    PrjID = reader.ReadString6();
    LocID = reader.ReadInt16();
    XCoord = reader.ReadExtended();
    YCoord = reader.ReadExtended();
    XCoordKorr = reader.ReadExtended();
    YCoordKorr = reader.ReadExtended();
}

long double TWLO_BrgByX::KeyOf(const TSObject* item) const
{
    // Sorts by XCoord, not by the corrected XCoordKorr. An item that is not a TWLO_BrgBase gets
    // the key 0.
    return LegacyKeyOf(item, &TWLO_BrgBase::XCoord);
}

int TWLO_BrgByX::Compare(long double key1, long double key2) const
{
    // Turning the sign round reverses the order of the base class: with keys 10 and 20, the item
    // with 20 comes first. Equal keys still compare as 0.
    return -TSortedByRealColl::Compare(key1, key2);
}

void TWLO_PSBrg::Load(TSReader& reader)
{
    ReadPlace(reader);
    VIXCoord = reader.ReadReal();
    VIYCoord = reader.ReadReal();
    Abschnitt = reader.ReadInt16();
    ShortName = reader.ReadString();
    LongName = reader.ReadString();
    ZBeg = reader.ReadReal();
    ZEnd = reader.ReadReal();
    PosArt = reader.ReadByte();
    // All 50 flags are always stored, however many scenes the section has.
    for (bool& used : ScUse)
        used = LegacyReadBool(reader);
}

void TWLO_SLinePoint::Load(TSReader& reader)
{
    // The coordinates come before project and object here, the reverse of ReadPlace, so that
    // helper cannot be used.
    RX = reader.ReadExtended();
    RY = reader.ReadExtended();
    PrjID = reader.ReadString6();
    LocID = reader.ReadInt16();
}

void TWLO_Schnitt::Load(TSReader& reader)
{
    // Brought in with LegacyGetOrNew, like the next three members, so none of the four is null
    // after loading.
    BrgList = LegacyGetOrNew<TWLO_SchnittBrg>(reader);
    PrjList = LegacyGetOrNew<TColl>(reader);
    SchnittL = LegacyGetOrNew<TColl>(reader);
    Scenen = LegacyGetOrNew<TWLO_SScenen>(reader);
    Meridian = reader.ReadExtended();
    ReadScaleP(reader, ScaleP);
    HorScale = reader.ReadReal();
    PosX = ReadLegacyCoordinate(reader);
    PosY = ReadLegacyCoordinate(reader);
    KonfPage = reader.ReadByte();
    KonfPrj = reader.ReadByte();
    KonfLay = reader.ReadByte();
    // These four are reset before the version is looked at, because the early return below and the
    // older minors leave them unread. Without the reset, loading into a used object would keep its
    // old values.
    CutNN = false;
    CutNNValue = 0.0;
    Sueden = false;
    CalcNNVar.clear();
    // Documents of major 1 and later keep these elsewhere.
    if (LegacyGraphicMajor() != 0)
        return;
    // For major 0, minor 8 reads none of the optional fields, minors 9 and 10 read the first
    // three, and minor 11 and later read CalcNNVar as well.
    const uint8_t minor = LegacyGraphicMinor();
    if (minor >= 9) {
        CutNN = LegacyReadBool(reader);
        CutNNValue = reader.ReadReal();
        Sueden = LegacyReadBool(reader);
    }
    if (minor >= 11)
        CalcNNVar = reader.ReadString();
}

void TWLO_LPBrg::Load(TSReader& reader)
{
    ReadPlace(reader);
    ShortName = reader.ReadString();
    LongName = reader.ReadString();
}

void TWLO_PScene::Load(TSReader& reader)
{
    ReadHead(reader);
    ReadLPRahmDef(reader, LPRahmP);
    ReadLPSymDef(reader, LPSymP);
    ReadBaseLineParam(reader, AnstrichP);
    // In a site-plan scene the text parameters come before the log records, in a section scene
    // after them.
    ReadTextParam(reader, VTextP);
    ReadLogRecords(reader);
    // The last 16 bytes of the scene. Nothing is kept from them, but they must be consumed or the
    // next object would start in the wrong place.
    reader.Skip(16);
}

void TWLO_PScenen::Load(TSReader& reader)
{
    // Works like the section list, but with the header of the site-plan family.
    LoadSceneList(reader, u"Borlex20-PSCENE"_s, [&] {
        ReadScaleP(reader, SaveScaleP);
        SceneList = LegacyGetOrNew<TColl>(reader);
    });
}

void TWLO_Plan::Load(TSReader& reader)
{
    BrgList = LegacyGetOrNew<TWLO_LPBrgL>(reader);
    PrjList = LegacyGetOrNew<TColl>(reader);
    Scenen = LegacyGetOrNew<TWLO_PScenen>(reader);
    Meridian = reader.ReadExtended();
    ReadScaleP(reader, ScaleP);
    RoundEcken = LegacyReadBool(reader);
    StepWide = reader.ReadReal();
    MapScale = reader.ReadReal();
    PosX = ReadLegacyCoordinate(reader);
    PosY = ReadLegacyCoordinate(reader);
    KonfPage = reader.ReadByte();
    KonfPrj = reader.ReadByte();
    DPBZAnWide = reader.ReadInt16();
    DPBZIgnLimit = LegacyReadBool(reader);
    DPBZOver = LegacyReadBool(reader);
    DPBZCenter = LegacyReadBool(reader);
    Sueden = false;
    // The byte exists only from 0.9 up to the end of major 0. For 0.8, or any major from 1 on,
    // nothing is read and the false set above stands.
    if (LegacyGraphicMajor() == 0 && LegacyGraphicMinor() >= 9)
        Sueden = LegacyReadBool(reader);
}

// Hands out a copy of the flag, so other files can ask for it but change it only through the scope
// class.
bool LegacySceneVersionSwitch()
{
    return SceneVersionSwitch();
}

// The initialiser stores the old state before the body overwrites it. Restoring that state, not
// simply false, lets scopes nest: the end of an inner one leaves the switch on for the outer one.
TLegacySceneVersionSwitchScope::TLegacySceneVersionSwitchScope() : FPrevious(SceneVersionSwitch())
{
    SceneVersionSwitch() = true;
}

TLegacySceneVersionSwitchScope::~TLegacySceneVersionSwitchScope()
{
    SceneVersionSwitch() = FPrevious;
}

std::unique_ptr<TSObject> ReadLegacySceneFile(TSReader& reader)
{
    // The scope has to be a named object that lives until Get has finished, since the lists are
    // loaded within that call. Its destructor also runs if Get throws. The root is returned as a
    // plain TSObject, so the caller must check its class and test for null.
    TLegacySceneVersionSwitchScope on;
    return reader.Get();
}

// Pairs each loadable class with its stored name and number; both belong to the file format and
// must not change. TWLO_SceneBase and TWLO_BrgBase are absent because they serve only as bases
// without a Load of their own, while TCTO_WDBaseSeries can be loaded itself and is listed.
void RegisterLegacySceneClasses()
{
    RegisterLegacyClass<TWLO_SScene>("TWLO_SScene", 3100);
    RegisterLegacyClass<TWLO_SScenen>("TWLO_SScenen", 3101);
    RegisterLegacyClass<TWLO_PSBrg>("TWLO_PSBrg", 3102);
    RegisterLegacyClass<TWLO_SchnittBrg>("TWLO_SchnittBrg", 3103);
    RegisterLegacyClass<TWLO_SLinePoint>("TWLO_SLinePoint", 3104);
    RegisterLegacyClass<TWLO_Schnitt>("TWLO_Schnitt", 3105);
    RegisterLegacyClass<TWLO_LPBrg>("TWLO_LPBrg", 3106);
    RegisterLegacyClass<TWLO_LPBrgL>("TWLO_LPBrgL", 3107);
    RegisterLegacyClass<TWLO_PScene>("TWLO_PScene", 3108);
    RegisterLegacyClass<TWLO_PScenen>("TWLO_PScenen", 3109);
    RegisterLegacyClass<TWLO_Plan>("TWLO_Plan", 3110);
    RegisterLegacyClass<TCTO_WDChartBrush>("TCTO_WDChartBrush", 3500);
    RegisterLegacyClass<TCTO_WDChartPen>("TCTO_WDChartPen", 3501);
    RegisterLegacyClass<TCTO_WDChartFont>("TCTO_WDChartFont", 3502);
    RegisterLegacyClass<TCTO_WDSeriesPointer>("TCTO_WDSeriesPointer", 3503);
    RegisterLegacyClass<TCTO_WDChartWall>("TCTO_WDChartWall", 3504);
    RegisterLegacyClass<TCTO_WDChartGradient>("TCTO_WDChartGradient", 3505);
    RegisterLegacyClass<TCTO_WDChartTitle>("TCTO_WDChartTitle", 3506);
    RegisterLegacyClass<TCTO_WDChartAxisTitle>("TCTO_WDChartAxisTitle", 3507);
    RegisterLegacyClass<TCTO_WDChartLegend>("TCTO_WDChartLegend", 3508);
    RegisterLegacyClass<TCTO_WDChartAxis>("TCTO_WDChartAxis", 3509);
    RegisterLegacyClass<TCTO_WDBaseSeries>("TCTO_WDBaseSeries", 3550);
    RegisterLegacyClass<TCTO_WDPointSeries>("TCTO_WDPointSeries", 3551);
    RegisterLegacyClass<TCTO_WDLineSeries>("TCTO_WDLineSeries", 3552);
    RegisterLegacyClass<TCTO_WDBarSeries>("TCTO_WDBarSeries", 3553);
    RegisterLegacyClass<TCTO_WDAreaSeries>("TCTO_WDAreaSeries", 3554);
    RegisterLegacyClass<TCTO_WDChart>("TCTO_WDChart", 3555);
    RegisterLegacyClass<TCTO_WDZeitreihe>("TCTO_WDZeitreihe", 3556);
}
