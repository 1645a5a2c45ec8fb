#pragma once

#include "documents/TADC_Types.h"
#include "import/legacy/TColl.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// The code lists of the older generation ("Borlex20-DICSTM", root TWBO_DIC) and their registry
// ("Borlex20-DICREG", root TWBO_DicReg). Field names are those of the old classes, which the
// converters use.

class TWBO_CItem : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Code_Inp;
    QString Code_Db;
    int32_t Code_Opt = 0;
    int16_t LongIdx = 0;
};

class TWBO_LItem : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Code_Txt;
    int16_t KurzIdx = 0;
};

class TWBO_CodeC : public TSortedByStringColl
{
public:
    QString KeyOf(const TSObject* item) const override;
};

class TWBO_LongC : public TSortedByStringColl
{
public:
    QString KeyOf(const TSObject* item) const override;
};

class TWBO_LongIdx : public TSortedColl
{
public:
    int64_t KeyOf(const TSObject* item) const override;
};

struct TWBO_SignDefR
{
    uint8_t TrcDrv = 0;
    int32_t Opt1 = 0;
    int32_t Opt2 = 0;
    int32_t Opt3 = 0;
    QString DinKurz;
    int16_t SignNr1 = 0;
    int16_t SignNr2 = 0;
    uint32_t SignC = 0;
    uint32_t BackC = 0;
    uint32_t LineC = 0;
    uint8_t RelWide = 100;
    QString RelFormel;
    double Quanti = 0.0;
    double RelStart = 0.0;
};

class TWBO_SignDef : public TSObject
{
public:
    TWBO_SignDef() = default;
    TWBO_SignDef(uint8_t trace, int32_t option1, int32_t option2, int32_t option3, const QString& dinShort,
                 int16_t signNumber1, int16_t signNumber2, uint32_t signColour, uint32_t backColour,
                 uint8_t relativeWidth, double relativeStart);
    void Load(TSReader& reader) override;
    bool IsEmpty() const;
    TWBO_SignDefR TheSignDef;
};

class TWBO_CodeDIN : public TSObject
{
public:
    TWBO_CodeDIN();
    TWBO_CodeDIN(const QString& signCode, std::unique_ptr<TColl> signDefs);
    void Load(TSReader& reader) override;
    // The first sign definition of the trace, none when there is none.
    TWBO_SignDef* ReturnSignDef(int trace) const;

    QString SignCode;
    std::unique_ptr<TColl> SignDefs;
    QStringList S3Types;
    QStringList S3Transitions;
    QStringList S3Attributes;
};

class TWBO_DicPar : public TSObject
{
public:
    void Load(TSReader& reader) override;
    bool IsTYP() const;
    int GetTypeNumber() const;

    QString ParamName;
    uint8_t ParamTrc = 0;
    QString ParamTxt;
    std::unique_ptr<TWBO_CodeDIN> ParamDIN;
};

class TWBO_DINTAB : public TSortedByStringColl
{
public:
    QString KeyOf(const TSObject* item) const override;
    // The code followed by the number (when not 0) first, else the code itself; false for an empty code.
    bool SearchCode(const QString& code, int& index, int number) const;
};

class TWBO_TreeClassEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString TreeClassName;
    uint16_t TreeClassOpt = 0;
    QString TreeClassData;
};

class TWBO_TreeClassEntries : public TSObject
{
public:
    TWBO_TreeClassEntries();
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> TreeClassEntries;
};

enum TWBO_TreeEntryType : uint8_t
{
    DicTet_Unknown = 0,
    DicTet_Class = 1,
    DicTet_Code = 2,
};

class TWBO_TreeEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint32_t EntryID = 0;
    uint32_t ParentID = 0;
    uint32_t SortID = 0;
    uint8_t EntryType = DicTet_Unknown;
    uint16_t EntryIdx = 0;
    uint32_t AbsoluteIdx = 0;
};

class TWBO_SortedTreeEntries : public TSortedColl
{
public:
    int64_t KeyOf(const TSObject* item) const override;
};

// In memory only: entries of a tree ordered by SortID; the entries stay owned by the tree, so the
// owner of this list releases them before it ends.
class TWBO_SortIDTreeEntries : public TSortedColl
{
public:
    TWBO_SortIDTreeEntries() : TSortedColl(true) {}
    ~TWBO_SortIDTreeEntries() override;
    int64_t KeyOf(const TSObject* item) const override;
};

class TWBO_TreeEntries : public TSObject
{
public:
    TWBO_TreeEntries();
    void Load(TSReader& reader) override;
    TWBO_TreeEntry* GetByEntryID(uint32_t id) const;
    void GetSortedChildEntries(uint32_t parentId, TWBO_SortIDTreeEntries& children) const;
    std::unique_ptr<TWBO_SortedTreeEntries> TreeEntries;
};

enum TWBO_VarTab : uint8_t
{
    DicVarTab = 0,
    DinVarTab = 1,
};

class TWBO_DIC : public TSObject
{
public:
    void Load(TSReader& reader) override;
    TWBO_CodeDIN* CODE_GetSignDefs(const QString& code) const;
    TWBO_DicPar* FindSysVar(TWBO_VarTab table, const QString& name, int trace) const;
    QString FindSysVarText(TWBO_VarTab table, const QString& name, int trace) const;
    int GetNormTypeOfType(const QString& typeText) const;
    // The long-text table of a trace 1 to 32, none for others.
    TColl* LngTab(int trace) const;

    QString Descriptor;
    QString DisplayName;
    int32_t DicOptions = 0;
    int16_t Dic_DefTrc = 0;
    QString Dic_Char;
    std::unique_ptr<TWBO_CodeC> CodeTab;
    std::unique_ptr<TWBO_LongC> LongTab;
    std::unique_ptr<TColl> LngTabs[32];
    std::unique_ptr<TColl> Dic_Params;
    std::unique_ptr<TWBO_DINTAB> Dic_DinTab;
    std::unique_ptr<TColl> Din_Params;
    QStringList ExtIntCode;
    std::unique_ptr<TWBO_TreeEntries> Dic_Tree;
    std::unique_ptr<TWBO_TreeClassEntries> Dic_TCE;

private:
    TWBO_DicPar* FindSysVarOfTrace(TWBO_VarTab table, const QString& name, int trace) const;
};

class TWBO_DicType : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    int32_t DicOptions = 0;
    uint8_t Dic_DefLng = 0;
    QString Dic_Char;
    bool Dic_ExtWB = false;
    QString Dic_ExtTab;
    QString Dic_ExtTabCode;
    QString Dic_ExtTabLong;
    QString Dic_ExtTabNorm;
};

class TWBO_DicReg : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> WBO_DicTypes;
};

// The folder trees of the document archive ("Borlex-ADCSTRUC", root TADCDocumentTree), converted by
// convert/TLegacyQueryConverter. The entry types are the archive's own (TADC_TreeEntryType).

class TADCTreeEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint32_t EntryID = 0;
    uint32_t ParentID = 0;
    uint32_t SortID = 0;
    uint8_t EntryType = AdcTet_Unknown;
    QString EntryName;
};

class TADCSortedTreeEntries : public TSortedColl
{
public:
    int64_t KeyOf(const TSObject* item) const override;
    // 1 for an empty tree, else the id of the last entry plus 1.
    uint32_t GetNextID() const;
};

// In memory only: entries ordered by SortID; they stay owned by the tree.
class TADCSortIDTreeEntries : public TSortedColl
{
public:
    TADCSortIDTreeEntries() : TSortedColl(true) {}
    ~TADCSortIDTreeEntries() override;
    int64_t KeyOf(const TSObject* item) const override;
};

class TADCDocumentTree : public TSObject
{
public:
    TADCDocumentTree();
    void Load(TSReader& reader) override;
    TADCTreeEntry* GetRootEntry() const;
    void GetSortedChildEntries(uint32_t parentId, TADCSortIDTreeEntries& children) const;
    std::unique_ptr<TADCSortedTreeEntries> TreeEntries;
};

void RegisterLegacyDictionaryClasses();
