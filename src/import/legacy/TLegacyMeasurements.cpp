/*
 * Loads the measurement definitions of the older generation: inventory and data types, their
 * options, component lists, methods and selections. Each Load takes its fields in stream order and
 * pulls nested objects from the same reader. Container objects such as TIVO_INV, TDTO_DTOptions
 * and TBWO_CompListObj read a family header first, and the objects nested in them ask for that
 * family's minor version to decide which fields exist. One shared list of descriptors links
 * otherwise separate objects: TIVO_INV fills it, and TIVO_DATTYP and TDTO_DatType consult it to
 * choose their text encoding. The list exists only while a TLegacyRussianDataTypesScope is open,
 * so the scope must span both.
 */
#include "import/legacy/TLegacyMeasurements.h"

#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyRead.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

namespace TLegacyMeasurementsDetail {

// Returns a reference to the pointer itself, so the scope class can replace it as well as read it.
// The pointer is shared by the whole process, so imports that open a scope must not overlap on
// different threads.
std::set<QString>*& RussianList()
{
    static std::set<QString>* list = nullptr;
    return list;
}

// Meaningful only after TIVO_INV::Load has read the family header; the nested objects rely on that
// order.
uint8_t InvDefMinor()
{
    return TLegacyFamilies::LoadedMinor(u"Borlex20-INVDEF"_s);
}

uint8_t OptionsMinor()
{
    return TLegacyFamilies::LoadedMinor(u"Borlex20-DTOPTIONS"_s);
}

uint8_t CompListMinor()
{
    return TLegacyFamilies::LoadedMinor(u"Borlex20-CompListObj"_s);
}

// The rest of a data type is Cyrillic when its descriptor is in the list of Russian data types.
uint8_t DataTypeFormat(const TSReader& reader, const QString& descriptor)
{
    const std::set<QString>* list = RussianList();
    // Without an open scope, or with a descriptor that is not listed, the reader's current format
    // stays. With a list of {"AB"}, "AB" gives sfAnsi1251 and "CD" gives reader.StringFormat().
    return list && list->count(descriptor) ? sfAnsi1251 : reader.StringFormat();
}

} // namespace TLegacyMeasurementsDetail

using namespace TLegacyMeasurementsDetail;

// FPrevious saves the outer list before the body installs the new one, so scopes can nest. The
// shared pointer refers to the member FList, so the scope must stay where it was built and end in
// reverse order of opening.
TLegacyRussianDataTypesScope::TLegacyRussianDataTypesScope() : FPrevious(RussianList())
{
    RussianList() = &FList;
}

TLegacyRussianDataTypesScope::~TLegacyRussianDataTypesScope()
{
    RussianList() = FPrevious;
}

// Null when no scope is open.
std::set<QString>* TLegacyRussianDataTypesScope::Current()
{
    return RussianList();
}

// The common head of several classes, which call it before reading their own fields. TIVO_DATTYP
// is the exception and repeats the reads itself.
void TIVO_GenericDes::Load(TSReader& reader)
{
    IV_Desc = reader.ReadShortDescriptor();
    IV_Name = reader.ReadString();
    IV_Options = reader.ReadInt32();
}

void TIVO_INVTYP::Load(TSReader& reader)
{
    TIVO_GenericDes::Load(reader);
    // These are the descriptors that TIVO_INV::Load copies into the shared list.
    DatTypes = reader.ReadStrColl();
}

void TBAO_ShortCut::Load(TSReader& reader)
{
    Shift = LegacyReadBool(reader);
    Ctrl = LegacyReadBool(reader);
    Alt = LegacyReadBool(reader);
    Letter = reader.ReadString();
}

// Creates the field entry at once, because TIVO_STFGRP::Load assigns into FieldObj of an object
// that was never loaded.
TIVO_ExtField::TIVO_ExtField() : FieldObj(std::make_unique<TLTO_TblFldEntry>()) {}

void TIVO_ExtField::Load(TSReader& reader)
{
    OrgName = reader.ReadString();
    OrgUnit = reader.ReadString();
    // Below minor 2 these four keep their initial values and the field entry follows the unit
    // directly.
    if (InvDefMinor() >= 2) {
        ExtTabName = reader.ReadString();
        ExtTabUnit = reader.ReadString();
        Properties = reader.ReadUSStrColl();
        Param_ID = reader.ReadInt32();
    }
    FieldObj = LegacyGetOrNew<TLTO_TblFldEntry>(reader);
}

void TIVO_STFGRP::Load(TSReader& reader)
{
    TIVO_GenericDes::Load(reader);
    STF_Tab = reader.ReadDescriptor();
    STF_CNT = reader.ReadInt16();
    // Read before the version test because a collection stands here in both layouts; only the
    // class of its items differs.
    std::unique_ptr<TColl> fields = LegacyGetOrNew<TColl>(reader);
    if (InvDefMinor() >= 1) {
        STF_Fields = std::move(fields);
        return;
    }
    // The first layout held plain field entries; each becomes an extended field around a copy.
    STF_Fields = std::make_unique<TColl>();
    for (int i = 0; i < fields->Count(); ++i) {
        auto extended = std::make_unique<TIVO_ExtField>();
        // A null item still yields an extended field, with its entry left as constructed. Three
        // items with the second null give three extended fields, so positions are kept.
        if (const TSObject* entry = fields->At(i))
            extended->FieldObj->Assign(*entry);
        STF_Fields->Insert(std::move(extended));
    }
}

void TIVO_DATTYP::Load(TSReader& reader)
{
    // Reads the same three fields as TIVO_GenericDes::Load, but not through it: the format depends
    // on the descriptor and must be switched before the name is read.
    IV_Desc = reader.ReadShortDescriptor();
    // Lives to the end of the function, so the nested groups and the shortcut are read under the
    // same format.
    TWReaderStringFormatScope format(reader, DataTypeFormat(reader, IV_Desc));
    IV_Name = reader.ReadString();
    IV_Options = reader.ReadInt32();
    STF_GRPS = LegacyGetOrNew<TColl>(reader);
    // Streams of minor 0 to 2 hold no shortcut; an empty one is made without touching the reader.
    if (InvDefMinor() >= 3)
        ShortCut = LegacyGetAs<TBAO_ShortCut>(reader);
    else
        ShortCut = std::make_unique<TBAO_ShortCut>();
}

void TIVO_INV::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-INVDEF"_s);
    {
        // The block confines automatic detection to the inventory types. The data types further
        // down choose their own format.
        TWReaderStringFormatScope format(reader, sfAnsiDetect);
        INV_InvTypes = LegacyGetOrNew<TColl>(reader);
    }
    std::set<QString>* russian = RussianList();
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // If either is missing, nothing is collected and the data types keep the reader's format.
    if (russian && definitions) {
        for (int i = 0; i < INV_InvTypes->Count(); ++i) {
            const auto* type = INV_InvTypes->AtAs<TIVO_INVTYP>(i);
            // An item of another class comes back null and is skipped. The target is a set, so a
            // descriptor shared by several matching types is stored once.
            if (type && definitions->FindInvTypeTranslationID(type->IV_Desc) == 22)
                russian->insert(type->DatTypes.cbegin(), type->DatTypes.cend());
        }
    }
    // Must follow the loop: each TIVO_DATTYP looks up its descriptor in the list while it loads.
    INV_DatTypes = LegacyGetOrNew<TColl>(reader);
}

void TIVO_Selector::Load(TSReader& reader)
{
    TIVO_GenericDes::Load(reader);
    Filter = reader.ReadUSStrColl();
    Fields = reader.ReadUSStrColl();
    StartDate = reader.ReadString();
    EndDate = reader.ReadString();
    StartTime = reader.ReadString();
    EndTime = reader.ReadString();
    SmpName = reader.ReadString();
}

void TIVO_DatSelection::Load(TSReader& reader)
{
    TIVO_GenericDes::Load(reader);
    Selectors = LegacyGetOrNew<TColl>(reader);
}

void TIVO_Selections::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex30-Selection"_s);
    // The object is itself the collection, so its items follow the header directly.
    TColl::Load(reader);
}

void TIVO_Methode::Load(TSReader& reader)
{
    MethodId = reader.ReadInt32();
    Name = reader.ReadString();
    Comment = reader.ReadString();
    DIN = reader.ReadString();
    EU_Norm = reader.ReadString();
    ISO_Norm = reader.ReadString();
}

void TIVO_DatTypMethoden::Load(TSReader& reader)
{
    DatTypDesc = reader.ReadShortDescriptor();
    DTMethoden = LegacyGetOrNew<TColl>(reader);
}

void TIVO_Methoden::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-Methoden"_s);
    Methoden = LegacyGetOrNew<TColl>(reader);
}

void TDTO_FieldList::Load(TSReader& reader)
{
    FD_Name = reader.ReadString();
    FD_Fields = reader.ReadUSStrColl();
    FD_Options = reader.ReadInt32();
    // Below minor 3 the flag takes nothing from the stream and is false.
    FD_Standard = OptionsMinor() >= 3 ? LegacyReadBool(reader) : false;
}

void TDTO_Plausibility::Load(TSReader& reader)
{
    PL_Name = reader.ReadString();
    PL_Expression = reader.ReadString();
    PL_Message = reader.ReadString();
    PL_Options = reader.ReadInt32();
}

void TDTO_CalcFormula::Load(TSReader& reader)
{
    CF_Name = reader.ReadString();
    CF_Formula = reader.ReadString();
    CF_Options = reader.ReadInt32();
}

void TDTO_Filter::Load(TSReader& reader)
{
    FL_Name = reader.ReadString();
    FL_Expressions = reader.ReadUSStrColl();
    FL_Options = reader.ReadInt32();
}

void TDTO_ColorSheme::Load(TSReader& reader)
{
    CS_Name = reader.ReadString();
    CS_Colors = reader.ReadUSStrColl();
    CS_Options = reader.ReadInt32();
}

void TDTO_DatType::Load(TSReader& reader)
{
    IV_Desc = reader.ReadShortDescriptor();
    // Finds its descriptor only if a TIVO_INV was loaded earlier within the same open scope. The
    // format then covers all collections below.
    TWReaderStringFormatScope format(reader, DataTypeFormat(reader, IV_Desc));
    const uint8_t minor = OptionsMinor();
    // The newer collections sit at both ends. Minor 0 holds Filters, Colors and Formeln; minor 1
    // puts Fields in front; minor 2 adds Plausibs at the end.
    Fields = LegacyGetOrNewIf<TColl>(reader, minor >= 1);
    Filters = LegacyGetOrNew<TColl>(reader);
    Colors = LegacyGetOrNew<TColl>(reader);
    Formeln = LegacyGetOrNew<TColl>(reader);
    Plausibs = minor >= 2 ? LegacyGetOrNew<TColl>(reader) : std::make_unique<TColl>();
}

void TDTO_SetOfOptions::Load(TSReader& reader)
{
    SO_Name = reader.ReadString();
    SO_DTOptions = LegacyGetOrNew<TColl>(reader);
    SO_Options = reader.ReadInt32();
}

void TDTO_DTOptions::Load(TSReader& reader)
{
    // Has to precede the sets, as TDTO_DatType and TDTO_FieldList test this version.
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-DTOPTIONS"_s);
    SetsOfOptions = LegacyGetOrNew<TColl>(reader);
}

void TBWO_CompListEntry::Load(TSReader& reader)
{
    Field = LegacyGetAs<TLTO_TblFldEntry>(reader);
    Value = reader.ReadReal();
    // The versions add up: minor 0 holds two fields, minor 1 four and minor 2 five, with Formula
    // last.
    if (CompListMinor() >= 1) {
        Faktoren = reader.ReadUSStrColl();
        Options = reader.ReadInt32();
    }
    if (CompListMinor() >= 2)
        Formula = reader.ReadString();
}

void TBWO_CompList::Load(TSReader& reader)
{
    ListName = reader.ReadString();
    // Minor 1 added fields in two places, here and after the entries, so the two tests cannot be
    // merged without breaking the stream order.
    if (CompListMinor() >= 1)
        Short = reader.ReadString();
    Stand = reader.ReadString();
    CompListEntry = LegacyGetOrNew<TColl>(reader);
    if (CompListMinor() >= 1) {
        Formeln = reader.ReadUSStrColl();
        Options = reader.ReadInt32();
    }
}

void TBWO_CompListGroup::Load(TSReader& reader)
{
    GroupName = reader.ReadString();
    if (CompListMinor() >= 1)
        Short = reader.ReadString();
    Group = LegacyGetOrNew<TColl>(reader);
    if (CompListMinor() >= 1) {
        Formeln = reader.ReadUSStrColl();
        Options = reader.ReadInt32();
    }
}

void TBWO_DatTypListen::Load(TSReader& reader)
{
    DatTyp = reader.ReadShortDescriptor();
    Listen = LegacyGetOrNew<TColl>(reader);
    if (CompListMinor() >= 1)
        Options = reader.ReadInt32();
}

void TBWO_CompListObj::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-CompListObj"_s);
    CompObj = LegacyGetOrNew<TColl>(reader);
}

void TSVO_InvID::Load(TSReader& reader)
{
    // Uses ReadString16, where the other classes here read their text with ReadString.
    FInvID = reader.ReadString16();
}

// Ties each class to the name and number it is registered under; the numbers do not follow the
// order of the lines, so check the whole list for duplicates before adding one. TColl and
// TLTO_TblFldEntry, which these classes also read, are not registered here.
void RegisterLegacyMeasurementClasses()
{
    RegisterLegacyClass<TIVO_GenericDes>("TIVO_GenericDes", 2100);
    RegisterLegacyClass<TIVO_STFGRP>("TIVO_STFGRP", 2101);
    RegisterLegacyClass<TIVO_DATTYP>("TIVO_DATTYP", 2102);
    RegisterLegacyClass<TIVO_INVTYP>("TIVO_INVTYP", 2103);
    RegisterLegacyClass<TIVO_INV>("TIVO_INV", 2104);
    RegisterLegacyClass<TIVO_ExtField>("TIVO_ExtField", 2118);
    RegisterLegacyClass<TBWO_CompListEntry>("TBWO_CompListEntry", 2105);
    RegisterLegacyClass<TBWO_CompList>("TBWO_CompList", 2106);
    RegisterLegacyClass<TBWO_CompListGroup>("TBWO_CompListGroup", 2107);
    RegisterLegacyClass<TBWO_DatTypListen>("TBWO_DatTypListen", 2108);
    RegisterLegacyClass<TBWO_CompListObj>("TBWO_CompListObj", 2109);
    RegisterLegacyClass<TIVO_Methode>("TIVO_Methode", 2127);
    RegisterLegacyClass<TIVO_DatTypMethoden>("TIVO_DatTypMethoden", 2128);
    RegisterLegacyClass<TIVO_Methoden>("TIVO_Methoden", 2129);
    RegisterLegacyClass<TIVO_Selector>("TIVO_Selector", 2130);
    RegisterLegacyClass<TIVO_DatSelection>("TIVO_DatSelection", 2131);
    RegisterLegacyClass<TIVO_Selections>("TIVO_Selections", 2132);
    RegisterLegacyClass<TSVO_InvID>("TSVO_InvID", 2133);
    RegisterLegacyClass<TDTO_Filter>("TDTO_Filter", 2120);
    RegisterLegacyClass<TDTO_ColorSheme>("TDTO_ColorSheme", 2121);
    RegisterLegacyClass<TDTO_CalcFormula>("TDTO_CalcFormula", 2122);
    RegisterLegacyClass<TDTO_DatType>("TDTO_DatType", 2123);
    RegisterLegacyClass<TDTO_SetOfOptions>("TDTO_SetOfOptions", 2124);
    RegisterLegacyClass<TDTO_DTOptions>("TDTO_DTOptions", 2125);
    RegisterLegacyClass<TDTO_FieldList>("TDTO_FieldList", 2126);
    RegisterLegacyClass<TDTO_Plausibility>("TDTO_Plausibility", 2134);
    RegisterLegacyClass<TBAO_ShortCut>("TBAO_ShortCut", 2150);
}
