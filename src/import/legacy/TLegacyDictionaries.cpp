#include "import/legacy/TLegacyDictionaries.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyRead.h"

using namespace Qt::StringLiterals;

namespace TLegacyDictionariesDetail {

const QString DictionaryFamily = u"Borlex20-DICSTM"_s;
const QString RegistryFamily = u"Borlex20-DICREG"_s;

uint8_t DictionaryMinor()
{
    return TLegacyFamilies::LoadedMinor(DictionaryFamily);
}

// The SEP3 lists of a code: tag 0 none, tag 50 a count of string lists of which the first three are kept.
void ReadSep3Lists(TSReader& reader, TWBO_CodeDIN& din)
{
    const int16_t tag = reader.ReadInt16();
    if (tag == 0)
        return;
    if (tag != 50)
        throw EBorlexError::CreateResFmt(3208, {QString::number(tag)});
    // Every list takes its tag and count at least.
    const int32_t count = reader.LegacyCount(6);
    for (int32_t i = 0; i < count; ++i) {
        const QStringList lines = reader.ReadUSStrColl();
        if (i == 0)
            din.S3Types += lines;
        else if (i == 1)
            din.S3Transitions += lines;
        else if (i == 2)
            din.S3Attributes += lines;
    }
}

// The entries of a tree below the parent, into a list by SortID that borrows them.
template <class Entry> void InsertChildEntries(const TColl& entries, uint32_t parentId, TColl& children)
{
    for (int i = 0; i < entries.Count(); ++i) {
        auto* entry = entries.AtAs<Entry>(i);
        if (entry && entry->ParentID == parentId)
            children.Insert(std::unique_ptr<TSObject>(entry));
    }
}

} // namespace TLegacyDictionariesDetail

void TWBO_CItem::Load(TSReader& reader)
{
    Code_Inp = reader.ReadString();
    Code_Db = reader.ReadString();
    Code_Opt = reader.ReadInt32();
    LongIdx = reader.ReadInt16();
}

void TWBO_LItem::Load(TSReader& reader)
{
    Code_Txt = reader.ReadString();
    KurzIdx = reader.ReadInt16();
}

QString TWBO_CodeC::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TWBO_CItem::Code_Inp);
}

QString TWBO_LongC::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TWBO_LItem::Code_Txt);
}

int64_t TWBO_LongIdx::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TWBO_LItem::KurzIdx);
}

TWBO_SignDef::TWBO_SignDef(uint8_t trace, int32_t option1, int32_t option2, int32_t option3,
                           const QString& dinShort, int16_t signNumber1, int16_t signNumber2,
                           uint32_t signColour, uint32_t backColour, uint8_t relativeWidth,
                           double relativeStart)
{
    TheSignDef.TrcDrv = trace;
    TheSignDef.Opt1 = option1;
    TheSignDef.Opt2 = option2;
    TheSignDef.Opt3 = option3;
    TheSignDef.DinKurz = dinShort;
    TheSignDef.SignNr1 = signNumber1;
    TheSignDef.SignNr2 = signNumber2;
    TheSignDef.SignC = signColour;
    TheSignDef.BackC = backColour;
    TheSignDef.LineC = 0;
    TheSignDef.RelWide = relativeWidth;
    TheSignDef.RelStart = relativeStart;
}

void TWBO_SignDef::Load(TSReader& reader)
{
    TWBO_SignDefR& d = TheSignDef;
    d.TrcDrv = reader.ReadByte();
    d.Opt1 = reader.ReadInt32();
    d.Opt2 = reader.ReadInt32();
    d.Opt3 = reader.ReadInt32();
    {
        TWReaderStringFormatScope format(reader, LegacyFormatOfTrace(d.TrcDrv));
        d.DinKurz = reader.ReadString();
    }
    d.SignNr1 = reader.ReadInt16();
    d.SignNr2 = reader.ReadInt16();
    d.SignC = reader.ReadWord32();
    d.BackC = reader.ReadWord32();
    if (TLegacyDictionariesDetail::DictionaryMinor() >= 2) {
        d.LineC = reader.ReadWord32();
        d.RelWide = reader.ReadByte();
        d.RelFormel = reader.ReadString();
    } else {
        d.LineC = 0;
        d.RelWide = 100;
        d.RelFormel.clear();
    }
    d.RelStart = 0;
}

bool TWBO_SignDef::IsEmpty() const
{
    const TWBO_SignDefR& d = TheSignDef;
    return d.DinKurz.isEmpty() && d.SignNr1 == 0 && d.SignNr2 == 0 && d.SignC == 0 && d.BackC == 0xFFFFFF &&
           (d.RelWide == 100 || d.RelWide == 0) && d.RelFormel.isEmpty() && d.Opt1 == 0 && d.Opt2 == 0 &&
           d.Opt3 == 0;
}

TWBO_CodeDIN::TWBO_CodeDIN() = default;

TWBO_CodeDIN::TWBO_CodeDIN(const QString& signCode, std::unique_ptr<TColl> signDefs)
    : SignCode(signCode), SignDefs(std::move(signDefs))
{
    if (!SignDefs)
        SignDefs = std::make_unique<TColl>();
}

void TWBO_CodeDIN::Load(TSReader& reader)
{
    SignCode = reader.ReadString();
    SignDefs = LegacyGetOrNew<TColl>(reader);
    if (TLegacyDictionariesDetail::DictionaryMinor() >= 1)
        TLegacyDictionariesDetail::ReadSep3Lists(reader, *this);
}

TWBO_SignDef* TWBO_CodeDIN::ReturnSignDef(int trace) const
{
    for (int i = 0; SignDefs && i < SignDefs->Count(); ++i) {
        auto* definition = SignDefs->AtAs<TWBO_SignDef>(i);
        if (definition && definition->TheSignDef.TrcDrv == trace)
            return definition;
    }
    return nullptr;
}

void TWBO_DicPar::Load(TSReader& reader)
{
    ParamName = reader.ReadString();
    ParamTrc = reader.ReadByte();
    {
        TWReaderStringFormatScope format(reader, LegacyFormatOfTrace(ParamTrc));
        ParamTxt = reader.ReadString();
    }
    if (TLegacyDictionariesDetail::DictionaryMinor() >= 1)
        ParamDIN = LegacyGetAs<TWBO_CodeDIN>(reader);
    else
        ParamDIN = std::make_unique<TWBO_CodeDIN>(ParamName, nullptr);
}

bool TWBO_DicPar::IsTYP() const
{
    return ParamName.left(4).compare(u"$TYP"_s, Qt::CaseInsensitive) == 0 && ParamName.size() >= 4;
}

int TWBO_DicPar::GetTypeNumber() const
{
    if (!IsTYP())
        return 0;
    bool ok = false;
    const int number = ParamName.mid(4).toInt(&ok);
    return ok ? number : 0;
}

QString TWBO_DINTAB::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TWBO_CodeDIN::SignCode);
}

bool TWBO_DINTAB::SearchCode(const QString& code, int& index, int number) const
{
    if (code.isEmpty())
        return false;
    if (number != 0 && Search(code + QString::number(number), index))
        return true;
    return Search(code, index);
}

void TWBO_TreeClassEntry::Load(TSReader& reader)
{
    TreeClassName = reader.ReadString();
    TreeClassOpt = reader.ReadWord16();
    TreeClassData = reader.ReadString();
}

TWBO_TreeClassEntries::TWBO_TreeClassEntries() : TreeClassEntries(std::make_unique<TColl>()) {}

void TWBO_TreeClassEntries::Load(TSReader& reader)
{
    TreeClassEntries = LegacyGetOrNew<TColl>(reader);
}

void TWBO_TreeEntry::Load(TSReader& reader)
{
    EntryID = reader.ReadWord32();
    ParentID = reader.ReadWord32();
    SortID = reader.ReadWord32();
    EntryType = reader.ReadByte();
    EntryIdx = reader.ReadWord16();
    AbsoluteIdx = reader.ReadWord32();
}

int64_t TWBO_SortedTreeEntries::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TWBO_TreeEntry::EntryID);
}

TWBO_SortIDTreeEntries::~TWBO_SortIDTreeEntries()
{
    for (auto& item : FItems)
        (void)item.release();
}

int64_t TWBO_SortIDTreeEntries::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TWBO_TreeEntry::SortID);
}

TWBO_TreeEntries::TWBO_TreeEntries() : TreeEntries(std::make_unique<TWBO_SortedTreeEntries>()) {}

void TWBO_TreeEntries::Load(TSReader& reader)
{
    TreeEntries = LegacyGetOrNew<TWBO_SortedTreeEntries>(reader);
}

TWBO_TreeEntry* TWBO_TreeEntries::GetByEntryID(uint32_t id) const
{
    int index = 0;
    if (!TreeEntries || !TreeEntries->Search(id, index))
        return nullptr;
    return TreeEntries->AtAs<TWBO_TreeEntry>(index);
}

void TWBO_TreeEntries::GetSortedChildEntries(uint32_t parentId, TWBO_SortIDTreeEntries& children) const
{
    if (TreeEntries)
        TLegacyDictionariesDetail::InsertChildEntries<TWBO_TreeEntry>(*TreeEntries, parentId, children);
}

void TWBO_DIC::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, TLegacyDictionariesDetail::DictionaryFamily);
    Descriptor = reader.ReadDescriptor();
    const QByteArray displayName = reader.ReadAnsiString();
    DicOptions = reader.ReadInt32();
    Dic_DefTrc = reader.ReadInt16();
    Dic_Char = reader.ReadString16();
    DisplayName = Ext_AnsiToText(displayName, Dic_DefTrc == 22);
    {
        TWReaderStringFormatScope format(reader, LegacyFormatOfTrace(Dic_DefTrc));
        CodeTab = LegacyGetAs<TWBO_CodeC>(reader);
        LongTab = LegacyGetAs<TWBO_LongC>(reader);
    }
    for (int trace = 1; trace <= 32; ++trace) {
        TWReaderStringFormatScope format(reader, LegacyFormatOfTrace(trace));
        LngTabs[trace - 1] = LegacyGetAs<TColl>(reader);
    }
    {
        TWReaderStringFormatScope format(reader, LegacyFormatOfTrace(Dic_DefTrc));
        Dic_Params = LegacyGetAs<TColl>(reader);
        Dic_DinTab = LegacyGetAs<TWBO_DINTAB>(reader);
        Din_Params = LegacyGetAs<TColl>(reader);
        ExtIntCode = reader.ReadStrColl();
        if (TLegacyDictionariesDetail::DictionaryMinor() >= 2) {
            Dic_Tree = LegacyGetAs<TWBO_TreeEntries>(reader);
            Dic_TCE = LegacyGetAs<TWBO_TreeClassEntries>(reader);
        }
    }
    if (!Dic_Tree)
        Dic_Tree = std::make_unique<TWBO_TreeEntries>();
    if (!Dic_TCE)
        Dic_TCE = std::make_unique<TWBO_TreeClassEntries>();
}

TWBO_CodeDIN* TWBO_DIC::CODE_GetSignDefs(const QString& code) const
{
    int index = 0;
    if (!Dic_DinTab || code.isEmpty() || !Dic_DinTab->Search(code, index))
        return nullptr;
    return Dic_DinTab->AtAs<TWBO_CodeDIN>(index);
}

TWBO_DicPar* TWBO_DIC::FindSysVarOfTrace(TWBO_VarTab table, const QString& name, int trace) const
{
    const TColl* params = table == DicVarTab ? Dic_Params.get() : Din_Params.get();
    for (int i = 0; params && i < params->Count(); ++i) {
        auto* param = params->AtAs<TWBO_DicPar>(i);
        if (param && param->ParamTrc == trace && param->ParamName.compare(name, Qt::CaseInsensitive) == 0)
            return param;
    }
    return nullptr;
}

TWBO_DicPar* TWBO_DIC::FindSysVar(TWBO_VarTab table, const QString& name, int trace) const
{
    if (trace != 0)
        return FindSysVarOfTrace(table, name, trace);
    if (TWBO_DicPar* param = FindSysVarOfTrace(table, name, Dic_DefTrc))
        return param;
    return FindSysVarOfTrace(table, name, 0);
}

QString TWBO_DIC::FindSysVarText(TWBO_VarTab table, const QString& name, int trace) const
{
    const TWBO_DicPar* param = FindSysVar(table, name, trace);
    return param ? param->ParamTxt : QString();
}

int TWBO_DIC::GetNormTypeOfType(const QString& typeText) const
{
    if (typeText.isEmpty())
        return 0;
    bool ok = false;
    const int type = FindSysVarText(DinVarTab, u"$TYP"_s + typeText, Dic_DefTrc).toInt(&ok);
    return ok ? type : 0;
}

TColl* TWBO_DIC::LngTab(int trace) const
{
    if (trace < 1 || trace > 32)
        return nullptr;
    return LngTabs[trace - 1].get();
}

void TWBO_DicType::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    const QByteArray displayName = reader.ReadAnsiString();
    DicOptions = reader.ReadInt32();
    Dic_DefLng = reader.ReadByte();
    Dic_Char = reader.ReadString16();
    DisplayName = Ext_AnsiToText(displayName, Dic_DefLng == 22);
    const uint8_t minor = TLegacyFamilies::LoadedMinor(TLegacyDictionariesDetail::RegistryFamily);
    if (minor >= 1) {
        Dic_ExtWB = LegacyReadBool(reader);
        Dic_ExtTab = reader.ReadString();
        Dic_ExtTabCode = reader.ReadString();
        Dic_ExtTabLong = reader.ReadString();
    }
    if (minor >= 2)
        Dic_ExtTabNorm = reader.ReadString();
}

void TWBO_DicReg::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, TLegacyDictionariesDetail::RegistryFamily);
    WBO_DicTypes = LegacyGetOrNew<TColl>(reader);
}

void TADCTreeEntry::Load(TSReader& reader)
{
    EntryID = reader.ReadWord32();
    ParentID = reader.ReadWord32();
    SortID = reader.ReadWord32();
    EntryType = reader.ReadByte();
    EntryName = reader.ReadString();
}

int64_t TADCSortedTreeEntries::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TADCTreeEntry::EntryID);
}

uint32_t TADCSortedTreeEntries::GetNextID() const
{
    if (Count() == 0)
        return 1;
    return static_cast<uint32_t>(KeyOf(At(Count() - 1))) + 1;
}

TADCSortIDTreeEntries::~TADCSortIDTreeEntries()
{
    for (auto& item : FItems)
        (void)item.release();
}

int64_t TADCSortIDTreeEntries::KeyOf(const TSObject* item) const
{
    return LegacyKeyOf(item, &TADCTreeEntry::SortID);
}

TADCDocumentTree::TADCDocumentTree() : TreeEntries(std::make_unique<TADCSortedTreeEntries>()) {}

void TADCDocumentTree::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex-ADCSTRUC"_s);
    TreeEntries = LegacyGetOrNew<TADCSortedTreeEntries>(reader);
}

TADCTreeEntry* TADCDocumentTree::GetRootEntry() const
{
    int index = 0;
    if (!TreeEntries->Search(1, index))
        return nullptr;
    return TreeEntries->AtAs<TADCTreeEntry>(index);
}

void TADCDocumentTree::GetSortedChildEntries(uint32_t parentId, TADCSortIDTreeEntries& children) const
{
    TLegacyDictionariesDetail::InsertChildEntries<TADCTreeEntry>(*TreeEntries, parentId, children);
}

void RegisterLegacyDictionaryClasses()
{
    RegisterLegacyClass<TADCTreeEntry>("TADCTreeEntry", 2092);
    RegisterLegacyClass<TADCSortedTreeEntries>("TADCSortedTreeEntries", 2093);
    RegisterLegacyClass<TADCDocumentTree>("TADCDocumentTree", 2094);
    RegisterLegacyClass<TWBO_CItem>("TWBO_CItem", 2040);
    RegisterLegacyClass<TWBO_LItem>("TWBO_LItem", 2041);
    RegisterLegacyClass<TWBO_CodeC>("TWBO_CodeC", 2042);
    RegisterLegacyClass<TWBO_LongC>("TWBO_LongC", 2043);
    RegisterLegacyClass<TWBO_LongIdx>("TWBO_LongIdx", 2044);
    RegisterLegacyClass<TWBO_DicPar>("TWBO_DicPar", 2045);
    RegisterLegacyClass<TWBO_SignDef>("TWBO_SignDef", 2046);
    RegisterLegacyClass<TWBO_CodeDIN>("TWBO_CodeDIN", 2047);
    RegisterLegacyClass<TWBO_DINTAB>("TWBO_DINTAB", 2048);
    RegisterLegacyClass<TWBO_DIC>("TWBO_DIC", 2049);
    RegisterLegacyClass<TWBO_DicType>("TWBO_DicType", 2050);
    RegisterLegacyClass<TWBO_DicReg>("TWBO_DicReg", 2051);
    RegisterLegacyClass<TWBO_TreeClassEntry>("TWBO_TreeClassEntry", 2053);
    RegisterLegacyClass<TWBO_TreeClassEntries>("TWBO_TreeClassEntries", 2054);
    RegisterLegacyClass<TWBO_TreeEntry>("TWBO_TreeEntry", 2055);
    RegisterLegacyClass<TWBO_SortedTreeEntries>("TWBO_SortedTreeEntries", 2056);
    RegisterLegacyClass<TWBO_TreeEntries>("TWBO_TreeEntries", 2057);
}
