/*
 * Reads object types, mask registries, masks, location objects and project parameters from the old
 * streams. Fields follow one another without names or lengths, so the Load methods must read in
 * exactly the stored order, and a root reads its family header before anything else. Two things
 * steer the nested reads: the major version of the mask family, and the reader's string format,
 * which scope objects switch for a stretch of the stream. Masks are brought to the current form
 * while loading: old texts become static texts and unscaled geometry is shrunk. A location object
 * combines its nested object type with its own fields to build its investigation id.
 */
#include "import/legacy/TLegacyObjectTypes.h"

#include "foundation/text/Ext_CodePages.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyRead.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TLegacyObjectTypesDetail {

// Pages and entries carry no version of their own. They ask for the major of the mask family,
// whose header TMasken::Load reads before the first page.
uint8_t MaskMajor()
{
    return TLegacyFamilies::LoadedMajor(u"Borlex20-MASK"_s);
}

// Old masks were drawn for a smaller font: their geometry shrinks by 0.8, rounded half to even.
int16_t Scaled(int16_t value)
{
    // Each value is rounded by itself: 12 gives 9.6 and so 10, 13 gives 10.4 and so 10. An edge
    // can therefore move by one against its neighbour: left 3 with width 3 becomes 2 and 2, ending
    // at 4, while 6 alone would become 5.
    return static_cast<int16_t>(std::nearbyint(value * 0.8));
}

// Shrinks one entry in place. Applying it twice would shrink twice, which is why TMasken::Load
// guards it with IsScaled.
void ScaleEntry(TMEntry& entry)
{
    switch (entry.Params.EType) {
    case MEFrame:
        entry.Height = Scaled(entry.Height);
        // A frame needs all four values scaled because it surrounds other entries; the types below
        // keep their stored height and change position and width.
        [[fallthrough]];
    case METext:
    case MEStatic:
    case MEEdit:
    case MEVarText:
    case MERadio:
        entry.Left = Scaled(entry.Left);
        entry.Top = Scaled(entry.Top);
        entry.Width = Scaled(entry.Width);
        break;
    // Buttons and unknown types keep their stored geometry.
    default:
        break;
    }
}

// A text in the code page the reader detects from its bytes.
QString ReadDetectedText(TSReader& reader)
{
    // The format holds for this one string. The scope ends on return, so the caller's next read
    // uses the format that was set before.
    TWReaderStringFormatScope format(reader, sfAnsiDetect);
    return reader.ReadString();
}

} // namespace TLegacyObjectTypesDetail

// There is no version test here, so each read must keep its type and place; one changed width
// would shift what follows. The texts come in whatever string format the caller has set, such as
// the one TLTO_LocStrs::Load chooses for its entries.
void TLTO_TblFldEntry::Load(TSReader& reader)
{
    FldName = reader.ReadString();
    FldType = reader.ReadAnsiChar();
    FldUnits1 = reader.ReadByte();
    FldUnits2 = reader.ReadByte();
    FldCnt = reader.ReadByte();
    FldOpt = reader.ReadInt32();
    FldLong = reader.ReadString();
    FldDict = reader.ReadString();
    FldGroup = reader.ReadString();
    FldUnit = reader.ReadString();
    FldFormat = reader.ReadString();
    FldDefault = reader.ReadString();
}

void TLTO_TblFldEntry::Assign(const TSObject& source)
{
    // For a source of another class the cast yields null and this entry stays as it was. The
    // whole-object assignment also picks up fields added to the class later.
    if (const auto* entry = dynamic_cast<const TLTO_TblFldEntry*>(&source))
        *this = *entry;
}

void TLTO_GenericDes::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    LT_Options = reader.ReadInt32();
}

void TLTO_LocTypeVar::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = TLegacyObjectTypesDetail::ReadDetectedText(reader);
    VarOptions = reader.ReadInt32();
    VarValue = reader.ReadString();
}

// Just the display name is read with detection. The descriptor, the table names and the variables
// use the reader's current format, though each variable detects its own display name again.
void TLTO_LocType::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = TLegacyObjectTypesDetail::ReadDetectedText(reader);
    LTypeOptions = reader.ReadInt32();
    LocTables = reader.ReadStrColl();
    LocVars = LegacyGetOrNew<TColl>(reader);
}

void TLTO_LocStrs::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    // Kept as raw bytes for now: the trace that decides the code page is stored three fields
    // further on, so the text can't be converted yet.
    const QByteArray displayName = reader.ReadAnsiString();
    LocStrOptions = reader.ReadInt32();
    LocStrTyp = reader.ReadInt32();
    LocStrTrc = reader.ReadByte();
    LocStrInv = reader.ReadShortDescriptor();
    // The trace is known now, so the bytes kept above can become text.
    DisplayName = Ext_AnsiToText(displayName, LocStrTrc == 22);
    // Must stand before the entries are read, as their texts depend on the trace of this table.
    // The scope lasts to the end of the method and so covers the whole collection.
    TWReaderStringFormatScope format(reader, LegacyFormatOfTrace(LocStrTrc));
    LocStrDes = LegacyGetOrNew<TLTO_StrEntrys>(reader);
}

void TLTO_LTP::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-LTPDEF"_s);
    LTP_LocTypes = LegacyGetOrNew<TColl>(reader);
    LTP_LocTabTy = LegacyGetOrNew<TColl>(reader);
}

// Returns a pointer into LTP_LocTabTy, which keeps the ownership, or null if the collection is
// absent or holds no table of that kind.
TLTO_LocStrs* TLTO_LTP::LTPTableStructureByType(int32_t kind) const
{
    TLTO_LocStrs* result = nullptr;
    for (int i = 0; LTP_LocTabTy && i < LTP_LocTabTy->Count(); ++i) {
        auto* structure = LTP_LocTabTy->AtAs<TLTO_LocStrs>(i);
        if (!structure || structure->LocStrTyp != kind)
            continue;
        if (!result) {
            result = structure;
            // A main table found first ends the search. If the first match is a plain one, the
            // loop runs on and each later main table replaces the result: plain, main A, main B
            // gives B, but main A, main B gives A.
            if (result->IsMainTab())
                break;
        } else if (structure->IsMainTab()) {
            result = structure;
        }
    }
    return result;
}

void TLTO_MaskList::Load(TSReader& reader)
{
    Gen_Desc = reader.ReadDescriptor();
    Masken = reader.ReadStrColl();
}

void TLTO_MaskReg::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-MSKREG"_s);
    {
        // The block confines detection to the mask types. LTP_MaskList below is read in the format
        // that was set before.
        TWReaderStringFormatScope format(reader, sfAnsiDetect);
        LTP_MaskTypes = LegacyGetOrNew<TColl>(reader);
    }
    LTP_MaskList = LegacyGetOrNew<TColl>(reader);
}

void TVAL_PictureValid::Load(TSReader& reader)
{
    Picture = reader.ReadString();
}

void TVAL_RealValid::Load(TSReader& reader)
{
    VorMin = reader.ReadByte();
    VorMax = reader.ReadByte();
    NachMin = reader.ReadByte();
    NachMax = reader.ReadByte();
    Signed = LegacyReadBool(reader);
}

void TVAL_RangeValid::Load(TSReader& reader)
{
    Min = reader.ReadInt32();
    Max = reader.ReadInt32();
}

void TVAL_LookUpValid::Load(TSReader& reader)
{
    LookUpStr = reader.ReadStrColl();
}

void TVAL_DictValid::Load(TSReader& reader)
{
    Options = reader.ReadInt32();
}

// Turns the option bits into one number. Bit 1 is tested first and leads to 6, 7 or 8; without it,
// bit 3 separates 1 and 2 from 3, 4 and 5. The order matters, since several bits can be set:
// Options 10 has bits 1 and 3 and gives 7, while 8 gives 3 and 24 gives 4.
int TVAL_DictValid::GetDictionaryInputType() const
{
    // -1 has every bit set and would otherwise come out as 6, so it has to be caught before the
    // bit tests.
    if (Options == -1)
        return 0;
    auto bit = [this](int n) { return (Options & (1 << n)) != 0; };
    if (bit(1))
        return bit(2) ? 6 : (bit(0) ? 8 : 7);
    if (!bit(3))
        return bit(0) ? 2 : 1;
    return bit(0) ? 5 : (bit(4) ? 4 : 3);
}

TMEntry::TMEntry(uint8_t entryType, const QString& text, int16_t left, int16_t top, int16_t width,
                 int16_t height, const QString& dataField, uint8_t validatorType)
    : Left(left), Top(top), Width(width), Height(height)
{
    Params.EType = entryType;
    Params.EText = text;
    Params.DataFld = dataField;
    Params.VType = validatorType;
    Align = 1;
    // Static texts and frames start with a border. A caller that wants none, such as TMaske::Load,
    // must clear it afterwards.
    Border = entryType == MEStatic || entryType == MEFrame ? 1 : 0;
    Color = 0;
}

// Reads one mask entry whose layout depends on the mask family's major. Fields that a stream is
// too old to hold must not be read, or the rest of the mask would be out of step.
void TMEntry::Load(TSReader& reader)
{
    const uint8_t major = TLegacyObjectTypesDetail::MaskMajor();
    Left = reader.ReadInt16();
    Top = reader.ReadInt16();
    Width = reader.ReadInt16();
    Height = reader.ReadInt16();
    TMEntryParams& p = Params;
    p.EType = reader.ReadByte();
    p.EText = reader.ReadString();
    p.DataFld = reader.ReadString();
    p.VType = reader.ReadByte();
    // The stream holds a validator object for just this range of types, so the test also decides
    // whether there is anything to read. It relies on the enum order from VPxPV to VDictComboV.
    if (p.VType >= VPxPV && p.VType <= VDictComboV) {
        p.VObj = reader.Get();
        // A dictionary validator shown as a combo box.
        if (p.VType == VDictComboV) {
            if (auto* dict = dynamic_cast<TVAL_DictValid*>(p.VObj.get()))
                dict->Options |= 2;
        }
    }
    p.ShortHlp = reader.ReadString();
    p.LongHlp = reader.ReadString();
    p.Pflicht = LegacyReadBool(reader);
    p.Disabled = LegacyReadBool(reader);
    p.CharCase = major >= 2 ? reader.ReadByte() : 0;
    // These two stand in the stream between CharCase and Align, so the two tests for major 2 can't
    // be merged into one block. Below major 4 both keep their default, false.
    if (major >= 4) {
        p.AsMemo = LegacyReadBool(reader);
        p.JoinFields = LegacyReadBool(reader);
    }
    if (major >= 2) {
        Align = reader.ReadByte();
        Border = reader.ReadByte();
        Color = reader.ReadWord32();
    } else {
        // Streams below major 2 hold none of these three, so they get the values the constructor
        // would choose for the same entry type.
        Align = 1;
        Border = p.EType == MEStatic || p.EType == MEFrame ? 1 : 0;
        Color = 0;
    }
}

void TMaske::Load(TSReader& reader)
{
    Name = reader.ReadString();
    DummyIntB16 = reader.ReadInt16();
    MaskItems = LegacyGetOrNew<TColl>(reader);
    // Reached after all entries are read, so this return skips the conversion and no stream data.
    if (TLegacyObjectTypesDetail::MaskMajor() >= 2)
        return;
    // The oldest masks had plain texts; they are static texts without a border.
    for (int i = 0; i < MaskItems->Count(); ++i) {
        const auto* old = MaskItems->AtAs<TMEntry>(i);
        if (!old || old->Params.EType != METext)
            continue;
        // Built while the old entry still exists, since its text and geometry are copied from it.
        // The geometry stays unscaled here; TMasken::Load shrinks it later together with the other
        // entries.
        auto entry = std::make_unique<TMEntry>(MEStatic, old->Params.EText, old->Left, old->Top, old->Width,
                                               old->Height, QString(), VNoV);
        entry->Align = 1;
        // Overrides the border of 1 that the constructor gives a static text.
        entry->Border = 0;
        // Removing and inserting at the same index keeps the order and the count, so the running
        // loop stays valid.
        MaskItems->AtFree(i);
        MaskItems->AtInsert(i, std::move(entry));
    }
}

// Counts matching entries on this page; a page that was never loaded has no collection and gives
// 0.
int TMaske::CountEntryType(uint8_t entryType) const
{
    int count = 0;
    for (int i = 0; MaskItems && i < MaskItems->Count(); ++i) {
        const auto* entry = MaskItems->AtAs<TMEntry>(i);
        if (entry && entry->Params.EType == entryType)
            ++count;
    }
    return count;
}

// Loads a whole mask and leaves it scaled. The header must come first, because pages and entries
// look up the version it carries.
void TMasken::Load(TSReader& reader)
{
    const TSTMVersion version = TLegacyFamilies::ReadHeader(reader, u"Borlex20-MASK"_s);
    // Notes the reader's format as it stands right after the header, before the mask's own texts
    // are read.
    CodePage1251 = reader.StringFormat() == sfAnsi1251;
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    MaskOptions = reader.ReadInt32();
    if (version.VHi >= 3) {
        Width = reader.ReadInt32();
        Height = reader.ReadInt32();
        IsScaled = LegacyReadBool(reader);
    } else {
        // Below major 3 the stream has no page size and no scaled mark. The size falls back to the
        // member defaults, and false sends the entries through the scaling below.
        Width = 506;
        Height = 281;
        IsScaled = false;
    }
    Caption = reader.ReadString();
    MaskPages = LegacyGetOrNew<TColl>(reader);
    // Entries stored as scaled must not shrink again.
    if (IsScaled)
        return;
    // Only entries shrink; the mask's Width and Height keep their values. An item of another class
    // is passed over.
    for (int p = 0; p < MaskPages->Count(); ++p) {
        const auto* page = MaskPages->AtAs<TMaske>(p);
        for (int i = 0; page && page->MaskItems && i < page->MaskItems->Count(); ++i) {
            if (auto* entry = page->MaskItems->AtAs<TMEntry>(i))
                TLegacyObjectTypesDetail::ScaleEntry(*entry);
        }
    }
    // Records that the geometry is now in the current measure, so after Load the mark is true on
    // either path.
    IsScaled = true;
}

void TSVO_ListEntry::Load(TSReader& reader)
{
    Idx = reader.ReadInt16();
    HDat = reader.ReadString();
}

void TSVO_Liste::Load(TSReader& reader)
{
    Data = LegacyGetOrNew<TColl>(reader);
}

void TSVO_ListData::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    LocStrOptions = reader.ReadInt32();
    LocStrTyp = reader.ReadInt32();
    LocStrTrc = reader.ReadByte();
    LocStrInv = reader.ReadShortDescriptor();
    TabData = LegacyGetOrNew<TColl>(reader);
}

// Reads the object type before the tables, because the type's trace decides how the table texts
// are decoded. GenLTP and SVLTP can be null, and the load still goes on to the tables.
void TSVO_LOCOBJ::Load(TSReader& reader)
{
    ImperialUnits = false;
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-LOCOBJ"_s);
    LocOptions = reader.ReadWord16();
    PrjIDCreate = reader.ReadString6();
    LOCID = reader.ReadInt16();
    GenLTP = LegacyGetAs<TLTO_GenericDes>(reader);
    SVLTP = LegacyGetAs<TLTO_LTP>(reader);
    QString investigationType = u"???"_s;
    int trace = 0;
    if (SVLTP) {
        if (SVLTP->LTP_LocTypes && SVLTP->LTP_LocTypes->Count() > 0 && GenLTP) {
            // The name stored with the first location type, read with code page detection,
            // replaces the one GenLTP brought along. Without such a type GenLTP keeps its own.
            if (const auto* type = SVLTP->LTP_LocTypes->AtAs<TLTO_LocType>(0))
                GenLTP->DisplayName = type->DisplayName;
        }
        if (const TLTO_LocStrs* master = SVLTP->LTPTableStructureByType(1)) {
            trace = master->LocStrTrc;
            investigationType = master->LocStrInv;
        }
    }
    {
        TWReaderStringFormatScope format(reader, LegacyFormatOfTrace(trace));
        AllTables = LegacyGetOrNew<TColl>(reader);
    }
    // Project id, location number padded to four digits, investigation type and "000": project
    // "ABC123", location 7 and type "XY1" give "ABC1230007XY1000". The arg call applies to the
    // "%1" text alone, so a percent sign in the project id is left untouched. A location number
    // above 9999 makes the id one digit longer.
    LoadedINVID = PrjIDCreate + u"%1"_s.arg(LOCID, 4, 10, QChar(u'0')) + investigationType + u"000"_s;
    ImperialUnits = (LocOptions & 1) != 0;
}

void TPJO_BasicPrjParam::Load(TSReader& reader)
{
    // The skipped bytes and the unnamed second string have no member, but must be consumed to
    // reach the fields after them.
    reader.Skip(1);
    const QString first = reader.ReadString();
    reader.ReadString();
    const QString third = reader.ReadString();
    reader.Skip(2);
    PrjId = reader.ReadString6();
    PrjName = reader.ReadString40();
    PrjAlias = reader.ReadString40();
    PrjType = reader.ReadAnsiChar();
    PrjOpt = reader.ReadInt32();
    PrjAutor = reader.ReadString20();
    PrjDate = reader.ReadDouble();
    // Chooses between the two stored identifiers. If one is empty, the other counts. If both are
    // set, the first wins, unless the third contains a backslash and the first contains
    // LocDataBase or _PDB_: "LocDataBase" with "D:\data" gives "D:\data", whereas "Main" with
    // "D:\data" gives "Main".
    if (third.isEmpty())
        DBIdent = first;
    else if (first.isEmpty())
        DBIdent = third;
    else if (!third.contains(u'\\'))
        DBIdent = first;
    else if (first.contains(u"LocDataBase"_s) || first.contains(u"_PDB_"_s))
        DBIdent = third;
    else
        DBIdent = first;
}

// Copies the eight inherited fields one by one and leaves ExtPrjInfo as it is. A field added to
// the base class has to be added here too.
void TPJO_PrjID::FillFromV2PrjParams(const TPJO_BasicPrjParam& source)
{
    PrjId = source.PrjId;
    PrjName = source.PrjName;
    PrjAlias = source.PrjAlias;
    PrjType = source.PrjType;
    PrjOpt = source.PrjOpt;
    PrjAutor = source.PrjAutor;
    PrjDate = source.PrjDate;
    DBIdent = source.DBIdent;
}

// Pairs each class with its stream name and number. The numbers are not in list order (2073
// follows 2084), so look through the whole list before choosing a new one.
void RegisterLegacyObjectTypeClasses()
{
    // Input validators, object-type entries, generic descriptor and mask registry, masks, location
    // objects and project parameters.
    RegisterLegacyClass<TVAL_PictureValid>("TVAL_PictureValid", 1554);
    RegisterLegacyClass<TVAL_RealValid>("TVAL_RealValid", 1555);
    RegisterLegacyClass<TVAL_RangeValid>("TVAL_RangeValid", 1556);
    RegisterLegacyClass<TVAL_LookUpValid>("TVAL_LookUpValid", 1557);
    RegisterLegacyClass<TVAL_DictValid>("TVAL_DictValid", 1558);
    RegisterLegacyClass<TLTO_TblFldEntry>("TLTO_TblFldEntry", 2070);
    RegisterLegacyClass<TLTO_StrEntrys>("TLTO_StrEntrys", 2071);
    RegisterLegacyClass<TLTO_LocType>("TLTO_LocType", 2076);
    RegisterLegacyClass<TLTO_LocStrs>("TLTO_LocStrs", 2080);
    RegisterLegacyClass<TLTO_LTP>("TLTO_LTP", 2081);
    RegisterLegacyClass<TLTO_LocTypeVar>("TLTO_LocTypeVar", 2084);
    RegisterLegacyClass<TLTO_GenericDes>("TLTO_GenericDes", 2073);
    RegisterLegacyClass<TLTO_MaskList>("TLTO_MaskList", 2082);
    RegisterLegacyClass<TLTO_MaskReg>("TLTO_MaskReg", 2083);
    RegisterLegacyClass<TPJO_BasicPrjParam>("TPJO_BasicPrjParam", 2085);
    RegisterLegacyClass<TPJO_PrjID>("TPJO_PrjID", 2086);
    RegisterLegacyClass<TMEntry>("TMEntry", 2020);
    RegisterLegacyClass<TMaske>("TMaske", 2021);
    RegisterLegacyClass<TMasken>("TMasken", 2022);
    RegisterLegacyClass<TSVO_LOCOBJ>("TSVO_LOCOBJ", 2000);
    RegisterLegacyClass<TSVO_ListEntry>("TSVO_ListEntry", 2001);
    RegisterLegacyClass<TSVO_Liste>("TSVO_Liste", 2002);
    RegisterLegacyClass<TSVO_ListData>("TSVO_ListData", 2003);
}
