/*
 * Declares the in-memory form of object types, masks with their validators, location objects and
 * project parameters. A root's Load reads its header and then its nested objects, which it owns
 * through unique_ptr members and TColl collections. Collections carry no element type, so code
 * fetches items with AtAs and checks for null. Some members are not stored values but results of
 * loading, such as LoadedINVID, DBIdent and the scaled state of a mask.
 */
#pragma once

#include "import/legacy/TColl.h"
#include "schema/fields/TVAL_Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// The object-type definitions ("Borlex20-LTPDEF", root TLTO_LTP), the input-mask registry
// ("Borlex20-MSKREG", root TLTO_MaskReg), the input masks ("Borlex20-MASK", root TMasken) with their
// validators, the location objects ("Borlex20-LOCOBJ", root TSVO_LOCOBJ) and the project parameters
// that old layouts carry.

class TLTO_TblFldEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    // Copies the twelve fields of another field entry; other sources copy nothing.
    void Assign(const TSObject& source);

    QString FldName;
    char FldType = 0;
    uint8_t FldUnits1 = 0;
    uint8_t FldUnits2 = 0;
    uint8_t FldCnt = 0;
    int32_t FldOpt = 0;
    QString FldLong;
    QString FldDict;
    QString FldGroup;
    QString FldUnit;
    QString FldFormat;
    QString FldDefault;
};

// Adds nothing to TColl but an identity: it is registered under its own name and number, and
// LocStrDes can ask for exactly this type.
class TLTO_StrEntrys : public TColl
{
};

class TLTO_GenericDes : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    int32_t LT_Options = 0;
};

class TLTO_LocTypeVar : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    int32_t VarOptions = 0;
    QString VarValue;
};

class TLTO_LocType : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    int32_t LTypeOptions = 0;
    QStringList LocTables;
    std::unique_ptr<TColl> LocVars;
};

// Describes one table of an object type. LocStrTyp is the kind that LTPTableStructureByType
// searches for.
class TLTO_LocStrs : public TSObject
{
public:
    void Load(TSReader& reader) override;
    // Bit 0 of the options; it gives a table precedence when several have the same kind.
    bool IsMainTab() const { return (LocStrOptions & 1) != 0; }

    QString Descriptor;
    QString DisplayName;
    int32_t LocStrOptions = 0;
    int32_t LocStrTyp = 0;
    // Decides the code page of this table's display name and entries. Taken from the master table,
    // it also decides the format of a location object's tables.
    uint8_t LocStrTrc = 0;
    // The master table's value becomes the investigation type inside TSVO_LOCOBJ::LoadedINVID.
    QString LocStrInv;
    std::unique_ptr<TLTO_StrEntrys> LocStrDes;
};

class TLTO_LTP : public TSObject
{
public:
    void Load(TSReader& reader) override;
    // The structure of a table kind: the first of that kind, unless a later one of that kind is a
    // main table and the first is not.
    TLTO_LocStrs* LTPTableStructureByType(int32_t kind) const;

    // Items are fetched as TLTO_LocType; the first one supplies the display name of a location
    // object's GenLTP.
    std::unique_ptr<TColl> LTP_LocTypes;
    // Items are fetched as TLTO_LocStrs. Their order matters to the search by kind.
    std::unique_ptr<TColl> LTP_LocTabTy;
};

class TLTO_MaskList : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Gen_Desc;
    QStringList Masken;
};

class TLTO_MaskReg : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> LTP_MaskTypes;
    std::unique_ptr<TColl> LTP_MaskList;
};

class TVAL_PictureValid : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Picture;
};

class TVAL_RealValid : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint8_t VorMin = 0;
    uint8_t VorMax = 0;
    uint8_t NachMin = 0;
    uint8_t NachMax = 0;
    bool Signed = false;
};

class TVAL_RangeValid : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int32_t Min = 0;
    int32_t Max = 0;
};

class TVAL_LookUpValid : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QStringList LookUpStr;
};

class TVAL_DictValid : public TSObject
{
public:
    void Load(TSReader& reader) override;
    // The input type 0 to 8 that the option bits stand for.
    int GetDictionaryInputType() const;
    // -1 is a special value and not a set of bits to read one by one. TMEntry::Load sets bit 1
    // when the validator is shown as a combo box, so the value can differ from the stored one.
    int32_t Options = 0;
};

// The numbers are compared with a byte read from the stream, so existing values must not be
// renumbered. METext does not survive the load of a mask below major 2, where it becomes MEStatic.
enum TMaskEType : uint8_t
{
    METext = 0,
    MEStatic = 1,
    MEFrame = 2,
    MEEdit = 3,
    MEVarText = 4,
    MERadio = 5,
    MEButton = 6,
};

struct TMEntryParams
{
    uint8_t EType = METext;
    QString EText;
    QString DataFld;
    uint8_t VType = VNoV;
    // Filled for validator types from VPxPV to VDictComboV and null for the others. As a
    // unique_ptr it makes this struct, and with it TMEntry, impossible to copy.
    std::unique_ptr<TSObject> VObj;
    QString ShortHlp;
    QString LongHlp;
    bool Pflicht = false;
    bool Disabled = false;
    // Stays 0 for masks below major 2, which do not store it.
    uint8_t CharCase = 0;
    bool AsMemo = false;
    bool JoinFields = false;
};

class TMEntry : public TSObject
{
public:
    TMEntry() = default;
    // Sets Align to 1, Color to 0 and a border for static texts and frames. The remaining
    // parameters, such as help texts and flags, keep their defaults.
    TMEntry(uint8_t entryType, const QString& text, int16_t left, int16_t top, int16_t width, int16_t height,
            const QString& dataField, uint8_t validatorType);
    void Load(TSReader& reader) override;

    int16_t Left = 0;
    int16_t Top = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    TMEntryParams Params;
    uint8_t Align = 1;
    uint8_t Border = 0;
    uint32_t Color = 0;
};

class TMaske : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int CountEntryType(uint8_t entryType) const;

    QString Name;
    int16_t DummyIntB16 = 0;
    std::unique_ptr<TColl> MaskItems;
};

class TMasken : public TSObject
{
public:
    void Load(TSReader& reader) override;

    QString Descriptor;
    QString DisplayName;
    int32_t MaskOptions = 0;
    // This size also stands in for masks below major 3, whose streams carry none; keep it equal to
    // the values in Load.
    int32_t Width = 506;
    int32_t Height = 281;
    // False in a new object and true after Load, whether the stream was already scaled or Load
    // shrank the entries.
    bool IsScaled = false;
    QString Caption;
    std::unique_ptr<TColl> MaskPages;
    // Whether the texts were read in code page 1251 (a mask of the Russian translation).
    bool CodePage1251 = false;
};

class TSVO_ListEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int16_t Idx = 0;
    QString HDat;
};

class TSVO_Liste : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> Data;
};

// Starts with the same six fields as TLTO_LocStrs, but reads its display name in the reader's
// current format and not by its own LocStrTrc.
class TSVO_ListData : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    int32_t LocStrOptions = 0;
    int32_t LocStrTyp = 0;
    uint8_t LocStrTrc = 0;
    QString LocStrInv;
    std::unique_ptr<TColl> TabData;
};

class TSVO_LOCOBJ : public TSObject
{
public:
    void Load(TSReader& reader) override;

    uint16_t LocOptions = 0;
    QString PrjIDCreate;
    int16_t LOCID = 0;
    // This and SVLTP stay null if the stream holds no such object, so test them before use.
    std::unique_ptr<TLTO_GenericDes> GenLTP;
    std::unique_ptr<TLTO_LTP> SVLTP;
    std::unique_ptr<TColl> AllTables;
    QString LoadedINVID;
    // Mirrors bit 0 of LocOptions, and is set as the last step of Load.
    bool ImperialUnits = false;
};

class TPJO_BasicPrjParam : public TSObject
{
public:
    void Load(TSReader& reader) override;

    // Chosen by Load from two stored strings, so it need not equal the first one in the stream.
    QString DBIdent;
    QString PrjId;
    QString PrjName;
    QString PrjAlias;
    char PrjType = 0;
    int32_t PrjOpt = 0;
    QString PrjAutor;
    double PrjDate = 0.0;
};

// Has no Load of its own: loading one reads the base fields and leaves ExtPrjInfo empty.
class TPJO_PrjID : public TPJO_BasicPrjParam
{
public:
    void FillFromV2PrjParams(const TPJO_BasicPrjParam& source);
    QStringList ExtPrjInfo;
};

void RegisterLegacyObjectTypeClasses();
