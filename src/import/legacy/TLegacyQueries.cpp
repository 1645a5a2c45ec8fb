/*
 * Reads two kinds of saved query objects: layer classifications with their clauses, layers,
 * packets and sequences, and location or measurement queries with their conditions and visible
 * fields. The two roots, TSVQ_Classification and TWQ_ObjQuery, read a family header and use its
 * major version to decide which parts the stream holds. Nested layer objects look the same version
 * up through LayerQueryMajor, so they can be read only after the classification's header. Parts
 * that an old stream lacks are mostly replaced by empty collections, which spares later code a
 * test for the version.
 */
#include "import/legacy/TLegacyQueries.h"

#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyRead.h"

using namespace Qt::StringLiterals;

namespace TLegacyQueriesDetail {

// Gives nested objects the version of the classification around them, which
// TSVQ_Classification::Load reads from the header before its first collection.
uint8_t LayerQueryMajor()
{
    return TLegacyFamilies::LoadedMajor(u"Borlex-WLQOBJECT"_s);
}

// Before major 4 the stream held a plain collection where a typed one stands now; its items move
// into a new collection of the current class.
template <class T> std::unique_ptr<T> ReadMovedCollection(TSReader& reader)
{
    // Relies on T creating Objekte in its constructor, as TSVQ_ObjColl does, since the loop
    // inserts into it at once.
    auto result = std::make_unique<T>();
    std::unique_ptr<TColl> plain = LegacyGetAs<TColl>(reader);
    // Takes the front item out and hands its ownership on, so the count falls by one each turn
    // until the loop ends. If the stream held no collection, plain is null and the result stays
    // empty.
    while (plain && plain->Count() > 0)
        result->Objekte->Insert(plain->AtDelete(0));
    return result;
}

} // namespace TLegacyQueriesDetail

using namespace TLegacyQueriesDetail;

void TSVO_IDNameObj::Load(TSReader& reader)
{
    ObjID = reader.ReadWord16();
    ObjName = reader.ReadString();
}

// The inherited id and name lead the record, so the base Load has to run first. The other classes
// built on TSVO_IDNameObj do the same.
void TSVQ_IDSammlung::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    IDList = reader.ReadString();
}

// Starts with an empty collection, so that an object made without a stream can be used at once,
// for instance the packets of a classification below major 3.
TSVQ_ObjColl::TSVQ_ObjColl() : Objekte(std::make_unique<TColl>()) {}

void TSVQ_ObjColl::Load(TSReader& reader)
{
    Objekte = LegacyGetOrNew<TColl>(reader);
}

void TSVQ_SearchDef::Load(TSReader& reader)
{
    SingleDef = reader.ReadString();
    SingleQuant = reader.ReadString();
    SingleFZ = reader.ReadString();
}

// The search definitions are nested objects fetched with LegacyGetAs, which creates no substitute
// here, so any of them can be null. They alternate with single bytes and flags; the order must
// stay as it is.
void TSVQ_Clausel::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    ClauselOpt = reader.ReadInt32();
    ClauselField = reader.ReadString();
    ClauselDef = LegacyGetAs<TSVQ_SearchDef>(reader);
    ClauselTree = reader.ReadByte();
    ClauselMain = reader.ReadByte();
    ClauselMainUeb = LegacyReadBool(reader);
    ClauselMainAuf = LegacyReadBool(reader);
    ClauselMainMust = LegacyGetAs<TSVQ_SearchDef>(reader);
    ClauselMainOE = reader.ReadByte();
    ClauselMainOEDef = LegacyGetAs<TSVQ_SearchDef>(reader);
    ClauselAttr = reader.ReadByte();
    ClauselAttrMust = LegacyGetAs<TSVQ_SearchDef>(reader);
    ClauselAttrOE = reader.ReadByte();
    ClauselAttrOEDef = LegacyGetAs<TSVQ_SearchDef>(reader);
}

void TSVQ_Layer::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    LayerOpt = reader.ReadInt32();
    LayerDef = reader.ReadString();
    LayerSearch = reader.ReadByte();
    LayerSub = reader.ReadByte();
    LayerSubMust = reader.ReadString();
    LayerSubOE = reader.ReadByte();
    LayerSubOEDef = reader.ReadString();
    LayerWasser = reader.ReadByte();
    LayerSignIdx = reader.ReadInt16();
    LayerSignCol = reader.ReadWord32();
    LayerSignBCol = reader.ReadWord32();
    // Below major 2 the stream goes straight on to the next object, so nothing more may be read,
    // and both fields keep their initial values.
    if (LayerQueryMajor() >= 2) {
        LayerGUID = reader.ReadWord32();
        LayerExpr = reader.ReadString();
    }
}

// Needs no version test, because the classification reads packets from major 3 on and the layout
// does not vary here. Each limit is stored together with its switch, and both are read even when
// the switch is off.
void TSVQ_Paket::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    LayerList = reader.ReadString();
    // Has no further use in this method, but the byte must be consumed to reach the next field;
    // the same goes for MinGEDummy and MaxGEDummy.
    Dummy1 = reader.ReadByte();
    UseMaechtEinzel = LegacyReadBool(reader);
    MaechtEinzel = reader.ReadReal();
    UseMaechtSumme = LegacyReadBool(reader);
    MaechtSumme = reader.ReadReal();
    UseAnzahlEinzel = LegacyReadBool(reader);
    AnzahlEinzel = reader.ReadInt16();
    LegeMaechtFest = LegacyReadBool(reader);
    MaechtIncZw = LegacyReadBool(reader);
    MinMaecht = reader.ReadReal();
    MaxMaecht = reader.ReadReal();
    MinGEDummy = reader.ReadByte();
    MaxGEDummy = reader.ReadByte();
    PaketSignIdx = reader.ReadInt16();
    PaketSignCol = reader.ReadWord32();
    PaketSignBCol = reader.ReadWord32();
    StockNrList = reader.ReadString();
    // The expression comes before the GUID here, while TSVQ_Layer stores the GUID first.
    PaketExpr = reader.ReadString();
    PaketGUID = reader.ReadWord32();
}

// Sequences are read from major 5 on, so the single test at the end separates major 5 from the
// later ones.
void TSVQ_Folge::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    FolgeDef = reader.ReadString();
    FolgeSignIdx = reader.ReadInt16();
    FolgeSignCol = reader.ReadWord32();
    FolgeSignBCol = reader.ReadWord32();
    FolgeGUID = reader.ReadWord32();
    TiefenCheck = LegacyReadBool(reader);
    TiefeMin = reader.ReadReal();
    TiefeMax = reader.ReadReal();
    TiefenBereich = reader.ReadByte();
    FolgeWasser = reader.ReadByte();
    // In a major 5 stream the record ends before this list, which then stays as it was.
    if (LayerQueryMajor() >= 6)
        StockNrList = reader.ReadString();
}

void TSVQ_Calculation::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    CalcBasis = reader.ReadByte();
    BasisID = reader.ReadWord16();
    Formel = reader.ReadString();
    // Below major 7 the number is not stored, and 0 takes its place.
    GeneralID = LayerQueryMajor() >= 7 ? reader.ReadWord16() : 0;
}

// Reads the collections in stored order, with gaps for older versions. In a major 3 stream the
// classes and generals are plain collections whose items get moved, the dictionary descriptor,
// time stamp and packets are read directly, and the last three collections are created empty.
void TSVQ_Classification::Load(TSReader& reader)
{
    const uint8_t major = TLegacyFamilies::ReadHeader(reader, u"Borlex-WLQOBJECT"_s).VHi;
    Descriptor = reader.ReadDescriptor();
    SignDesc = reader.ReadDescriptor();
    CLClausels = LegacyGetOrNew<TSVQ_Clausels>(reader);
    CLLayers = LegacyGetOrNew<TSVQ_Layers>(reader);
    // Both branches read one object from the stream; they differ in the collection class it was
    // stored as.
    CLKlassen = major >= 4 ? LegacyGetOrNew<TSVQ_Klassen>(reader) : ReadMovedCollection<TSVQ_Klassen>(reader);
    // Below major 2 the descriptor and the time stamp are not stored and keep their initial
    // values.
    if (major >= 2) {
        GUDicDesc = reader.ReadDescriptor();
        ModiTimeStamp = reader.ReadDouble();
    }
    if (major >= 3) {
        CLPakete = LegacyGetOrNew<TSVQ_Pakete>(reader);
        // Generals exist from major 3 on but are stored in their own class from major 4 on, so the
        // moving branch serves major 3 alone.
        CLGenerals =
            major >= 4 ? LegacyGetOrNew<TSVQ_Generals>(reader) : ReadMovedCollection<TSVQ_Generals>(reader);
    } else {
        // Created empty without touching the stream, so that both members can be used whatever the
        // version.
        CLPakete = std::make_unique<TSVQ_Pakete>();
        CLGenerals = std::make_unique<TSVQ_Generals>();
    }
    // The condition tells the helper whether the stream holds the object. Below major 5 the
    // classification ends before these three, and reading on would run into foreign data.
    CLFolgen = LegacyGetOrNewIf<TSVQ_Folgen>(reader, major >= 5);
    CLAbfolgen = LegacyGetOrNewIf<TSVQ_Abfolgen>(reader, major >= 5);
    CLCalculations = LegacyGetOrNewIf<TSVQ_Calculations>(reader, major >= 5);
}

void TWQ_Location::Load(TSReader& reader)
{
    QuIdx = reader.ReadInt16();
    FPrjIdx = reader.ReadInt16();
    FPrjID = reader.ReadString6();
    FLocID = reader.ReadInt16();
    LocName = reader.ReadString();
}

// Constructor and destructor are defaulted here, where TSVO_InvID is a complete type, as owning
// InvIDObj requires. TWQ_Object follows the same pattern.
TWQ_InvID::TWQ_InvID() = default;
TWQ_InvID::~TWQ_InvID() = default;

void TWQ_InvID::Load(TSReader& reader)
{
    QuIdx = reader.ReadInt16();
    FPrjIdx = reader.ReadInt16();
    // The stream holds the id as plain text and not as a nested object, so it is wrapped by hand
    // and TSVO_InvID::Load is not involved.
    InvIDObj = std::make_unique<TSVO_InvID>(reader.ReadString16());
    MesName = reader.ReadString();
}

TWQ_Object::TWQ_Object() = default;
TWQ_Object::~TWQ_Object() = default;

void TWQ_Object::Load(TSReader& reader)
{
    ObjType = reader.ReadByte();
    FPrjIdx = reader.ReadInt16();
    InvIDObj = std::make_unique<TSVO_InvID>(reader.ReadString16());
    VisName = reader.ReadString();
}

void TWQ_AndClausel::Load(TSReader& reader)
{
    TabField = reader.ReadString();
    Clausel = reader.ReadString();
}

void TWQ_OrClausel::Load(TSReader& reader)
{
    AndClausels = LegacyGetOrNew<TColl>(reader);
}

// A sort order beyond the known ones is mapped to 2: a stored 7 becomes 2, while 0 to 2 pass
// unchanged.
void TWQ_VisualField::Load(TSReader& reader)
{
    VisField = reader.ReadString();
    ExtText = reader.ReadString();
    SortOrder = reader.ReadByte();
    // Only ascending, descending and none exist.
    if (SortOrder > 2)
        SortOrder = 2;
}

// The conditions and the alternative SQL text are both stored, whatever UseAlternateSQL says. Both
// must be read, and the flag leaves the choice to the user of the query.
void TWQ_Abfrage::Load(TSReader& reader)
{
    QName = reader.ReadString();
    QType = reader.ReadString();
    Where = LegacyGetOrNew<TColl>(reader);
    VisFields = LegacyGetOrNew<TColl>(reader);
    UseAlternateSQL = LegacyReadBool(reader);
    AlternateSQL = reader.ReadString();
}

TWQ_ObjQuery::TWQ_ObjQuery() = default;
TWQ_ObjQuery::~TWQ_ObjQuery() = default;

// Reads a saved query. ObjQueryType has to be known before the lists, because it decides whether
// two of them are in the stream.
void TWQ_ObjQuery::Load(TSReader& reader)
{
    const uint8_t major = TLegacyFamilies::ReadHeader(reader, u"Borlex30-LOCMESQUERY"_s).VHi;
    LocQueryName = reader.ReadString();
    ObjQuerySubType = reader.ReadByte();
    ObjQueryType = reader.ReadByte();
    ObjQueryArt = reader.ReadByte();
    ShowValues = LegacyReadBool(reader);
    TeilAbfragen = LegacyGetOrNew<TColl>(reader);
    // The project and object lists are stored for group queries alone. For other types the
    // condition is false and nothing may be read here, since the next bytes already belong to the
    // sort order or to the end of the query.
    QueryPrjList = LegacyGetOrNewIf<TColl>(reader, ObjQueryType == lqt_Group);
    QueryObjList = LegacyGetOrNewIf<TColl>(reader, ObjQueryType == lqt_Group);
    if (major >= 2) {
        TeilQuerySortO = reader.ReadByte();
        Selections = LegacyGetOrNew<TIVO_Selections>(reader);
    } else {
        // Queries below major 2 get sort order 0 and an empty set of selections, so Selections is
        // present for either version.
        TeilQuerySortO = 0;
        Selections = std::make_unique<TIVO_Selections>();
    }
}

// Pairs the query classes with their stream names and numbers. The list is grouped by kind and not
// by number (3614 stands before 3607), and 3624 and 3625 do not occur in it. The selections inside
// a query belong to TLegacyMeasurements.h and are not registered here.
void RegisterLegacyQueryClasses()
{
    RegisterLegacyClass<TWQ_Location>("TWQ_Location", 3600);
    RegisterLegacyClass<TWQ_InvID>("TWQ_InvID", 3601);
    RegisterLegacyClass<TWQ_AndClausel>("TWQ_AndClausel", 3602);
    RegisterLegacyClass<TWQ_OrClausel>("TWQ_OrClausel", 3603);
    RegisterLegacyClass<TWQ_VisualField>("TWQ_VisualField", 3604);
    RegisterLegacyClass<TWQ_Abfrage>("TWQ_Abfrage", 3605);
    RegisterLegacyClass<TWQ_ObjQuery>("TWQ_ObjQuery", 3606);
    RegisterLegacyClass<TWQ_Object>("TWQ_Object", 3614);
    RegisterLegacyClass<TSVQ_SearchDef>("TSVQ_SearchDef", 3607);
    RegisterLegacyClass<TSVQ_Clausel>("TSVQ_Clausel", 3608);
    RegisterLegacyClass<TSVQ_Clausels>("TSVQ_Clausels", 3609);
    RegisterLegacyClass<TSVQ_Layer>("TSVQ_Layer", 3610);
    RegisterLegacyClass<TSVQ_Layers>("TSVQ_Layers", 3611);
    RegisterLegacyClass<TSVQ_Klass>("TSVQ_Klass", 3612);
    RegisterLegacyClass<TSVQ_Classification>("TSVQ_Classification", 3613);
    RegisterLegacyClass<TSVQ_Paket>("TSVQ_Paket", 3615);
    RegisterLegacyClass<TSVQ_Pakete>("TSVQ_Pakete", 3616);
    RegisterLegacyClass<TSVQ_General>("TSVQ_General", 3617);
    RegisterLegacyClass<TSVQ_Folge>("TSVQ_Folge", 3618);
    RegisterLegacyClass<TSVQ_Folgen>("TSVQ_Folgen", 3619);
    RegisterLegacyClass<TSVQ_Klassen>("TSVQ_Klassen", 3620);
    RegisterLegacyClass<TSVQ_Generals>("TSVQ_Generals", 3621);
    RegisterLegacyClass<TSVQ_Abfolgen>("TSVQ_Abfolgen", 3622);
    RegisterLegacyClass<TSVQ_Abfolge>("TSVQ_Abfolge", 3623);
    RegisterLegacyClass<TSVQ_Calculation>("TSVQ_Calculation", 3626);
    RegisterLegacyClass<TSVQ_Calculations>("TSVQ_Calculations", 3627);
}
