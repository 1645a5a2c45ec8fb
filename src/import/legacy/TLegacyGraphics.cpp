/*
 * Rebuilds graphic documents, layout lists and drawing elements from a legacy stream, taking each
 * field in its stored order. TWL_Coll::Load reads the family header first, and the version
 * recorded there is shared state that the coordinate helpers and the version tests in the element
 * loaders consult afterwards. Derived elements run their base loader before reading their own
 * fields, and nested objects come from the same reader into owning pointers. The stream carries no
 * field names, so one read too many or too few shifts everything behind it. The registration
 * function ties the class names and numbers to these types and has to run before such a stream is
 * read.
 */
#include "import/legacy/TLegacyGraphics.h"

#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyRead.h"
#include "import/legacy/TLegacyScenes.h"

using namespace Qt::StringLiterals;

// The answer is the version recorded for the family, not something the calling object holds, so it
// means nothing until a "Borlex20-CADGRF" header has been read.
uint8_t LegacyGraphicMinor()
{
    return TLegacyFamilies::LoadedMinor(u"Borlex20-CADGRF"_s);
}

uint8_t LegacyGraphicMajor()
{
    return TLegacyFamilies::LoadedMajor(u"Borlex20-CADGRF"_s);
}

// The version decides how many bytes are consumed as well as the value. At minor 9 a stored 0xFFF6
// takes two bytes and gives -10; at minor 10 the same -10 takes four. A wrong choice would
// misplace every later field.
int32_t ReadLegacyCoordinate(TSReader& reader)
{
    return LegacyGraphicMinor() >= 10 ? reader.ReadInt32() : reader.IntB16To32Read();
}

// Uses the same threshold as ReadLegacyCoordinate, so a rectangle and the positions around it
// switch width together. Both reads give a TWStreamRect, which spares callers a version test.
TWStreamRect ReadLegacyRect(TSReader& reader)
{
    return LegacyGraphicMinor() >= 10 ? reader.Rect32Read() : reader.Rect16Read();
}

void TWLO_Layer::Load(TSReader& reader)
{
    Number = reader.ReadByte();
    Name = reader.ReadString();
    Options = reader.ReadInt32();
    ObjCount = reader.ReadWord16();
}

QString TWLO_Layers::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TWLO_Layer::Name);
}

void TWLO_Unit::Load(TSReader& reader)
{
    Faktor = reader.ReadReal();
    ProjectionUnitName = reader.ReadString();
}

// The factor is stored as a double and widened to the key type of the sorted base collection,
// which loses nothing.
long double TWLO_Units::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TWLO_Unit::Faktor);
}

// Turning the sign of the base result reverses the order: if 1000 against 1 compares as 1, this
// gives -1 and 1000 comes first. Equal keys stay at 0.
int TWLO_Units::Compare(long double key1, long double key2) const
{
    return -TSortedByRealColl::Compare(key1, key2);
}

// Only the paper and page sizes follow the version's coordinate width; the Wld values are extended
// reals in every version. The two unit lists come last, positions before sizes.
void TWLO_PrjSystem::Load(TSReader& reader)
{
    PrjParams.PapX = ReadLegacyCoordinate(reader);
    PrjParams.PapY = ReadLegacyCoordinate(reader);
    PrjParams.WldX = reader.ReadExtended();
    PrjParams.WldY = reader.ReadExtended();
    PrjParams.WldXS = reader.ReadExtended();
    PrjParams.WldYS = reader.ReadExtended();
    PrjParams.ToRight = LegacyReadBool(reader);
    PrjParams.ToDown = LegacyReadBool(reader);
    PrjParams.IsOn = LegacyReadBool(reader);
    PageParams.PageFormat = reader.ReadByte();
    PageParams.PageOrient = reader.ReadByte();
    PageParams.PageFX = ReadLegacyCoordinate(reader);
    PageParams.PageFY = ReadLegacyCoordinate(reader);
    DefFaktor = reader.ReadReal();
    DefUnit = reader.ReadString();
    PosUnits = LegacyGetOrNew<TWLO_Units>(reader);
    SizeUnits = LegacyGetOrNew<TWLO_Units>(reader);
}

// Defined here because the header only forward-declares TWLO_Schnitt and TWLO_Plan, and a
// unique_ptr needs the complete type wherever it may have to destroy its object.
TWL_Coll::TWL_Coll() = default;
TWL_Coll::~TWL_Coll() = default;

void TWL_Coll::Load(TSReader& reader)
{
    // Every element, layer and parameter read after the header sees this document's version.
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-CADGRF"_s);
    Precision = reader.ReadByte();
    LListID = reader.ReadInt16();
    LayoutType = reader.ReadByte();
    // These bytes are not kept, but the count is part of the format: the items start directly
    // behind them.
    reader.Skip(17);
    // The elements stand in the middle of the record, so they are loaded before the layers and the
    // projection system exist. An element loader can't look anything up in those.
    LoadItems(reader);
    LongName = reader.ReadString();
    ActLayer = reader.ReadByte();
    GraphLayer = LegacyGetOrNew<TWLO_Layers>(reader);
    PrjSystem = LegacyGetOrNew<TWLO_PrjSystem>(reader);
    const uint8_t minor = LegacyGraphicMinor();
    // Each part has its own starting version. Minor 3 holds the first but not the second, minor 4
    // holds both, and AttributeDef joins at 14.
    SchnittParams = LegacyGetOrNewIf<TWLO_Schnitt>(reader, minor >= 2);
    PlanParams = LegacyGetOrNewIf<TWLO_Plan>(reader, minor >= 4);
    // Null below minor 14, with no byte consumed. Get can also give null, so users have to test
    // the pointer in every version.
    AttributeDef = minor >= 14 ? reader.Get() : nullptr;
}

// Wraps a bare number as a TSObject, the form in which a collection can hold it.
void TInt16Obj::Load(TSReader& reader)
{
    Wert = reader.ReadInt16();
}

void TWL_LayoutGroup::Load(TSReader& reader)
{
    GroupName = reader.ReadString();
    LayoutIDs = LegacyGetOrNew<TColl>(reader);
}

void TWL_LayoutReport::Load(TSReader& reader)
{
    ReportName = reader.ReadString();
    LayoutIDs = LegacyGetOrNew<TColl>(reader);
}

void TWL_LayoutImage::Load(TSReader& reader)
{
    ImageName = reader.ReadString();
    ReadPictParam(reader, Image);
}

void TWL_LayoutList::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-LAYLST"_s);
    CodeWord1 = reader.ReadByte();
    LayoutList = LegacyGetOrNew<TColl>(reader);
    CodeWord2 = reader.ReadByte();
    // The list's own version: the layouts it holds have read their own headers meanwhile.
    const bool withGroups = TLegacyFamilies::LoadedMinor(u"Borlex20-LAYLST"_s) >= 13;
    // One flag governs all three lists: a minor of 12 reads none of them, 13 reads groups, reports
    // and images in that order.
    LayoutGroups = LegacyGetOrNewIf<TColl>(reader, withGroups);
    LayoutReports = LegacyGetOrNewIf<TColl>(reader, withGroups);
    LayoutImages = LegacyGetOrNewIf<TColl>(reader, withGroups);
}

// The common head of the drawing elements. Positions are stored twice, as integers of the
// version's width and as reals that do not depend on it.
void TWLO_EBasis::Load(TSReader& reader)
{
    Ident = reader.ReadByte();
    XPos = ReadLegacyCoordinate(reader);
    YPos = ReadLegacyCoordinate(reader);
    RXPos = reader.ReadReal();
    RYPos = reader.ReadReal();
    ObjAngle = reader.ReadInt16();
    GroupRect = ReadLegacyRect(reader);
    Selecte = LegacyReadBool(reader);
    Style = reader.ReadWord16();
    Layer = reader.ReadByte();
    // Four unused bytes close the head; the fields of the derived class begin right after them.
    reader.Skip(4);
}

void TWLO_EBaseRectangle::Load(TSReader& reader)
{
    TWLO_EBasis::Load(reader);
    XWide = ReadLegacyCoordinate(reader);
    YWide = ReadLegacyCoordinate(reader);
    RXWide = reader.ReadReal();
    RYWide = reader.ReadReal();
    // Read as 16-bit values on purpose, whatever the version. From minor 10 on the sizes above
    // take four bytes each while these stay at two.
    MinXWide = reader.ReadInt16();
    MinYWide = reader.ReadInt16();
}

void TWLO_EBaseEllipse::Load(TSReader& reader)
{
    TWLO_EBasis::Load(reader);
    XWide = ReadLegacyCoordinate(reader);
    YWide = ReadLegacyCoordinate(reader);
    RXWide = reader.ReadReal();
    RYWide = reader.ReadReal();
    // Here the minimum sizes do follow the version, unlike in TWLO_EBaseRectangle. From minor 10
    // on the pair takes eight bytes instead of four, so the two loaders can't be merged.
    MinXWide = ReadLegacyCoordinate(reader);
    MinYWide = ReadLegacyCoordinate(reader);
}

void TWLO_ERectangle::Load(TSReader& reader)
{
    TWLO_EBaseRectangle::Load(reader);
    ReadBaseFillParam(reader, DrawParam);
}

void TWLO_EEllipse::Load(TSReader& reader)
{
    TWLO_EBaseEllipse::Load(reader);
    ReadBaseFillParam(reader, DrawParam);
}

// Builds on the common head directly, as one radius replaces the width and height pairs of the
// ellipse.
void TWLO_ECircle::Load(TSReader& reader)
{
    TWLO_EBasis::Load(reader);
    Radius = ReadLegacyCoordinate(reader);
    RRadius = reader.ReadReal();
    MinRadius = ReadLegacyCoordinate(reader);
    ReadBaseFillParam(reader, DrawParam);
}

void TWLO_ELine::Load(TSReader& reader)
{
    TWLO_EBaseRectangle::Load(reader);
    ReadBaseLineParam(reader, DrawParam);
    // Last in the record and present from minor 14 on; for older lines it is null and nothing is
    // read.
    AttrDS = LegacyGraphicMinor() >= 14 ? reader.Get() : nullptr;
}

// A point is no drawing element: without a common head, its record is just an integer pair of the
// version's width and a real pair.
void TWLO_EPolyPoint::Load(TSReader& reader)
{
    X = ReadLegacyCoordinate(reader);
    Y = ReadLegacyCoordinate(reader);
    RX = reader.ReadReal();
    RY = reader.ReadReal();
}

void TWLO_EPolyline::Load(TSReader& reader)
{
    TWLO_EBaseRectangle::Load(reader);
    ReadBaseFillParam(reader, DrawParam);
    PP = LegacyGetOrNew<TColl>(reader);
    AttrDS = LegacyGraphicMinor() >= 14 ? reader.Get() : nullptr;
}

void TWLO_EText::Load(TSReader& reader)
{
    TWLO_EBaseRectangle::Load(reader);
    ReadTextParam(reader, TextParam);
}

void TWLO_EPicture::Load(TSReader& reader)
{
    TWLO_EBaseRectangle::Load(reader);
    ReadPictParam(reader, PictParam);
}

void TWLO_EVarPict::Load(TSReader& reader)
{
    TWLO_EPicture::Load(reader);
    VarPictParam.TheVar = reader.ReadString();
    VarPictParam.TrcNumb = reader.ReadByte();
    VarPictParam.TXWhat = reader.ReadByte();
    VarPictParam.ImageSource = reader.ReadByte();
    VarPictParam.ImageLayer = reader.ReadByte();
    VarPictParam.PrintIcon = LegacyReadBool(reader);
    // One unused byte ends the record and has to be passed over before the next object.
    reader.Skip(1);
}

// Takes the ellipse base rather than the rectangle base of text and pictures, so its minimum sizes
// are 32-bit from minor 10 on.
void TWLO_ESymbol::Load(TSReader& reader)
{
    TWLO_EBaseEllipse::Load(reader);
    ReadSymbolParam(reader, DrawParam);
}

void TWLO_EGroup::Load(TSReader& reader)
{
    TWLO_EBaseRectangle::Load(reader);
    WantSel = LegacyReadBool(reader);
    OriMinXWide = ReadLegacyCoordinate(reader);
    OriMinYWide = ReadLegacyCoordinate(reader);
    // The members are loaded from the same stream inside this call and may be groups themselves,
    // so loading can recurse.
    TheObjects = LegacyGetOrNew<TWLO_GroupElements>(reader);
}

// The numbers belong to the stored format and must not be reassigned. Base classes and collections
// are entered as well as the concrete elements.
void RegisterLegacyGraphicClasses()
{
    RegisterLegacyClass<TInt16Obj>("TInt16Obj", 71);
    RegisterLegacyClass<TWL_Coll>("TWL_Coll", 3000);
    RegisterLegacyClass<TWLO_Layer>("TWLO_Layer", 3001);
    RegisterLegacyClass<TWLO_Layers>("TWLO_Layers", 3002);
    RegisterLegacyClass<TWLO_PrjSystem>("TWLO_PrjSystem", 3003);
    RegisterLegacyClass<TWLO_Unit>("TWLO_Unit", 3004);
    RegisterLegacyClass<TWLO_Units>("TWLO_Units", 3005);
    RegisterLegacyClass<TWL_LayoutList>("TWL_LayoutList", 3006);
    RegisterLegacyClass<TWL_LayoutGroup>("TWL_LayoutGroup", 3007);
    RegisterLegacyClass<TWL_LayoutReport>("TWL_LayoutReport", 3008);
    RegisterLegacyClass<TWL_LayoutImage>("TWL_LayoutImage", 3009);
    RegisterLegacyClass<TWLO_EBasis>("TWLO_EBasis", 3010);
    RegisterLegacyClass<TWLO_EBaseRectangle>("TWLO_EBaseRectangle", 3011);
    RegisterLegacyClass<TWLO_ERectangle>("TWLO_ERectangle", 3012);
    RegisterLegacyClass<TWLO_EEllipse>("TWLO_EEllipse", 3013);
    RegisterLegacyClass<TWLO_ECircle>("TWLO_ECircle", 3014);
    RegisterLegacyClass<TWLO_ELine>("TWLO_ELine", 3015);
    RegisterLegacyClass<TWLO_EPolyPoint>("TWLO_EPolyPoint", 3016);
    RegisterLegacyClass<TWLO_EPolyline>("TWLO_EPolyline", 3017);
    RegisterLegacyClass<TWLO_EText>("TWLO_EText", 3018);
    RegisterLegacyClass<TWLO_EPicture>("TWLO_EPicture", 3019);
    RegisterLegacyClass<TWLO_ESymbol>("TWLO_ESymbol", 3020);
    RegisterLegacyClass<TWLO_GroupElements>("TWLO_GroupElements", 3030);
    RegisterLegacyClass<TWLO_EGroup>("TWLO_EGroup", 3031);
    // The group kinds from here on add no loader; each number creates its own type, which then
    // reads through TWLO_EGroup::Load.
    RegisterLegacyClass<TWLO_Rectangle>("TWLO_Rectangle", 3032);
    RegisterLegacyClass<TWLO_Ellipse>("TWLO_Ellipse", 3033);
    RegisterLegacyClass<TWLO_Circle>("TWLO_Circle", 3034);
    RegisterLegacyClass<TWLO_Line>("TWLO_Line", 3035);
    RegisterLegacyClass<TWLO_PolyLine>("TWLO_PolyLine", 3036);
    RegisterLegacyClass<TWLO_Text>("TWLO_Text", 3037);
    RegisterLegacyClass<TWLO_Picture>("TWLO_Picture", 3038);
    RegisterLegacyClass<TWLO_Symbol>("TWLO_Symbol", 3039);
    RegisterLegacyClass<TWLO_ESCText>("TWLO_ESCText", 3058);
    RegisterLegacyClass<TWLO_SCText>("TWLO_SCText", 3059);
    RegisterLegacyClass<TWLO_EVarPict>("TWLO_EVarPict", 3068);
    RegisterLegacyClass<TWLO_VarPict>("TWLO_VarPict", 3069);
}
