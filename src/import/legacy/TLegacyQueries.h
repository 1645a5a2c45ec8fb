/*
 * Declares the in-memory form of two stored query trees, whose classes fill themselves from a
 * TSReader through overridden Load methods. A layer query hangs from TSVQ_Classification, which
 * owns one typed collection for each kind of entry; an object query hangs from TWQ_ObjQuery, which
 * keeps its parts in plain TColl collections. Nested objects are held by unique_ptr, so they go
 * away with the object that holds them. Several classes add no members and differ from their
 * siblings by type alone.
 */
#pragma once

#include "import/legacy/TColl.h"

#include <QString>

#include <cstdint>
#include <memory>

// These two are known here by name only, which is enough for a unique_ptr member. A class that
// owns one must have its destructor defined where the full type is visible.
class TIVO_Selections;
class TSVO_InvID;

// The layer queries ("Borlex-WLQOBJECT", root TSVQ_Classification) and object queries
// ("Borlex30-LOCMESQUERY", root TWQ_ObjQuery) of the older generation. The object queries are
// converted by convert/TLegacyQueryConverter.

// Every named entry of a layer query starts with its id and name.
class TSVO_IDNameObj : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint16_t ObjID = 0;
    QString ObjName;
};

// The ids are kept as one text, not as a collection of numbers, so code that wants single ids has
// to split IDList itself.
class TSVQ_IDSammlung : public TSVO_IDNameObj
{
public:
    void Load(TSReader& reader) override;
    QString IDList;
};

// One collection of entries (Objekte, a TColl).
class TSVQ_ObjColl : public TSObject
{
public:
    TSVQ_ObjColl();
    void Load(TSReader& reader) override;
    // The declaration does not say which class the items have. Code that walks the collection has
    // to check each item, for example with dynamic_cast as LegacyKeyOf does.
    std::unique_ptr<TColl> Objekte;
};

class TSVQ_SearchDef : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString SingleDef;
    QString SingleQuant;
    QString SingleFZ;
};

class TSVQ_Clausel : public TSVO_IDNameObj
{
public:
    void Load(TSReader& reader) override;
    int32_t ClauselOpt = 0;
    QString ClauselField;
    // A clause can own five search definitions, this one and the four Must and OEDef members
    // below. They are separate objects and all start out null, so test each one before use.
    std::unique_ptr<TSVQ_SearchDef> ClauselDef;
    uint8_t ClauselTree = 0;
    uint8_t ClauselMain = 0;
    bool ClauselMainUeb = false;
    bool ClauselMainAuf = false;
    std::unique_ptr<TSVQ_SearchDef> ClauselMainMust;
    uint8_t ClauselMainOE = 0;
    std::unique_ptr<TSVQ_SearchDef> ClauselMainOEDef;
    uint8_t ClauselAttr = 0;
    std::unique_ptr<TSVQ_SearchDef> ClauselAttrMust;
    uint8_t ClauselAttrOE = 0;
    std::unique_ptr<TSVQ_SearchDef> ClauselAttrOEDef;
};

class TSVQ_Layer : public TSVO_IDNameObj
{
public:
    void Load(TSReader& reader) override;
    int32_t LayerOpt = 0;
    QString LayerDef;
    uint8_t LayerSearch = 0;
    uint8_t LayerSub = 0;
    QString LayerSubMust;
    uint8_t LayerSubOE = 0;
    QString LayerSubOEDef;
    uint8_t LayerWasser = 0;
    int16_t LayerSignIdx = 0;
    uint32_t LayerSignCol = 0;
    uint32_t LayerSignBCol = 0;
    uint32_t LayerGUID = 0;
    QString LayerExpr;
};

// Has the same fields and Load as TSVQ_General and TSVQ_Abfolge. The type of its own is what lets
// a class check such as the one in LegacyGetAs tell the three apart.
class TSVQ_Klass : public TSVQ_IDSammlung
{
};

class TSVQ_General : public TSVQ_IDSammlung
{
};

class TSVQ_Abfolge : public TSVQ_IDSammlung
{
};

class TSVQ_Paket : public TSVO_IDNameObj
{
public:
    void Load(TSReader& reader) override;
    QString LayerList;
    uint8_t Dummy1 = 0;
    // A default of 0 cannot be told from a real 0 in the number that follows, so read the number
    // together with its flag.
    bool UseMaechtEinzel = false;
    double MaechtEinzel = 0;
    bool UseMaechtSumme = false;
    double MaechtSumme = 0;
    bool UseAnzahlEinzel = false;
    int16_t AnzahlEinzel = 0;
    bool LegeMaechtFest = false;
    bool MaechtIncZw = false;
    double MinMaecht = 0;
    double MaxMaecht = 0;
    uint8_t MinGEDummy = 0;
    uint8_t MaxGEDummy = 0;
    int16_t PaketSignIdx = 0;
    uint32_t PaketSignCol = 0;
    uint32_t PaketSignBCol = 0;
    QString StockNrList;
    QString PaketExpr;
    uint32_t PaketGUID = 0;
};

class TSVQ_Folge : public TSVO_IDNameObj
{
public:
    void Load(TSReader& reader) override;
    QString FolgeDef;
    int16_t FolgeSignIdx = 0;
    uint32_t FolgeSignCol = 0;
    uint32_t FolgeSignBCol = 0;
    uint32_t FolgeGUID = 0;
    bool TiefenCheck = false;
    double TiefeMin = 0;
    double TiefeMax = 0;
    uint8_t TiefenBereich = 0;
    uint8_t FolgeWasser = 0;
    QString StockNrList;
};

class TSVQ_Calculation : public TSVO_IDNameObj
{
public:
    void Load(TSReader& reader) override;
    uint8_t CalcBasis = 0;
    // Has the same 16-bit unsigned type as TSVO_IDNameObj::ObjID, so any entry id fits without
    // loss; GeneralID below does too.
    uint16_t BasisID = 0;
    QString Formel;
    uint16_t GeneralID = 0;
};

// This and the seven collection classes after it inherit everything from TSVQ_ObjColl. Only the
// type separates a collection of one kind from another, so a check by class works although the
// contents have the same shape.
class TSVQ_Clausels : public TSVQ_ObjColl
{
};
class TSVQ_Layers : public TSVQ_ObjColl
{
};
class TSVQ_Pakete : public TSVQ_ObjColl
{
};
class TSVQ_Folgen : public TSVQ_ObjColl
{
};
class TSVQ_Klassen : public TSVQ_ObjColl
{
};
class TSVQ_Generals : public TSVQ_ObjColl
{
};
class TSVQ_Abfolgen : public TSVQ_ObjColl
{
};
class TSVQ_Calculations : public TSVQ_ObjColl
{
};

class TSVQ_Classification : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString SignDesc;
    // Null in a new classification, like the other seven collections.
    std::unique_ptr<TSVQ_Clausels> CLClausels;
    std::unique_ptr<TSVQ_Layers> CLLayers;
    std::unique_ptr<TSVQ_Klassen> CLKlassen;
    QString GUDicDesc;
    double ModiTimeStamp = 0;
    std::unique_ptr<TSVQ_Pakete> CLPakete;
    std::unique_ptr<TSVQ_Generals> CLGenerals;
    std::unique_ptr<TSVQ_Folgen> CLFolgen;
    std::unique_ptr<TSVQ_Abfolgen> CLAbfolgen;
    std::unique_ptr<TSVQ_Calculations> CLCalculations;
};

// Adds nothing to TSObject; it gives the three classes below a common type.
class TWQ_BasicObj : public TSObject
{
};

class TWQ_Location : public TWQ_BasicObj
{
public:
    void Load(TSReader& reader) override;
    int16_t QuIdx = 0;
    int16_t FPrjIdx = 0;
    QString FPrjID;
    int16_t FLocID = 0;
    QString LocName;
};

class TWQ_InvID : public TWQ_BasicObj
{
public:
    // The constructor and destructor are declared here and defined elsewhere because InvIDObj
    // points to a class that is incomplete in this header. An implicit destructor would be
    // generated wherever this header is used and could not delete it.
    TWQ_InvID();
    ~TWQ_InvID() override;
    void Load(TSReader& reader) override;
    int16_t QuIdx = 0;
    int16_t FPrjIdx = 0;
    std::unique_ptr<TSVO_InvID> InvIDObj;
    QString MesName;
};

class TWQ_Object : public TWQ_BasicObj
{
public:
    TWQ_Object();
    ~TWQ_Object() override;
    void Load(TSReader& reader) override;
    uint8_t ObjType = 0;
    int16_t FPrjIdx = 0;
    std::unique_ptr<TSVO_InvID> InvIDObj;
    QString VisName;
};

class TWQ_AndClausel : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString TabField;
    QString Clausel;
};

class TWQ_OrClausel : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> AndClausels;
};

class TWQ_VisualField : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString VisField;
    QString ExtText;
    // Starts at 2, unlike the other numbers in this header, which start at 0. A field made in code
    // and not loaded therefore carries 2.
    uint8_t SortOrder = 2;
};

class TWQ_Abfrage : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString QName;
    QString QType;
    std::unique_ptr<TColl> Where;
    std::unique_ptr<TColl> VisFields;
    bool UseAlternateSQL = false;
    QString AlternateSQL;
};

// The enumerators convert to plain integers, so they compare directly with a uint8_t member. Such
// a member can also hold a byte beyond 2, so a switch over it needs a branch for other values.
enum TWQ_ObjQueryType : uint8_t
{
    lqt_SinglePrjSQL = 0,
    lqt_MultiPrjSQL = 1,
    lqt_Group = 2,
};

class TWQ_ObjQuery : public TSObject
{
public:
    // Defined out of line for the same reason as in TWQ_InvID, here because of Selections.
    TWQ_ObjQuery();
    ~TWQ_ObjQuery() override;
    void Load(TSReader& reader) override;
    QString LocQueryName;
    uint8_t ObjQuerySubType = 0;
    uint8_t ObjQueryType = 0;
    uint8_t ObjQueryArt = 0;
    bool ShowValues = false;
    std::unique_ptr<TColl> TeilAbfragen;
    std::unique_ptr<TColl> QueryPrjList;
    std::unique_ptr<TColl> QueryObjList;
    uint8_t TeilQuerySortO = 0;
    std::unique_ptr<TIVO_Selections> Selections;
};

void RegisterLegacyQueryClasses();
