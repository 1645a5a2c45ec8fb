#include "schema/tables/TW_StructureDefinition.h"

#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TW_FieldDefs.h"

#include <array>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_StructureDefinition, TW_Borlex)

namespace TWStructureDefinitionDetail {

struct TStructureEntry
{
    const char16_t* FldName;
    const char16_t* FldType;
    int32_t FldUnits1; // length
    uint8_t FldUnits2; // decimals
    uint16_t FldCnt;
    uint32_t FldOpt;
    uint16_t FldDisplayNameResID;
};

constexpr std::array<TStructureEntry, 13> StructureEntries{{
    {u"TAB_DESC", u"C", 8, 0, 0, 1, 3669},
    {u"FIELD_NAME", u"C", 10, 0, 0, 0, 3470},
    {u"FIELD_TYPE", u"C", 1, 0, 0, 0, 7785},
    {u"FIELD_LEN", u"N", 4, 0, 0, 0, 7087},
    {u"FIELD_DEC", u"N", 1, 0, 0, 0, 7086},
    {u"FIELD_CNT", u"N", 4, 0, 0, 0, 3674},
    {u"FIELD_OPT", u"N", 10, 0, 0, 0, 3675},
    {u"FIELD_LONG", u"C", 140, 0, 0, 0, 2051},
    {u"FIELD_DIC", u"C", 8, 0, 0, 0, 7787},
    {u"FIELD_GRP", u"C", 3, 0, 0, 0, 1816},
    {u"FIELD_UNIT", u"C", 40, 0, 0, 0, 6317},
    {u"FIELD_FMT", u"C", 40, 0, 0, 0, 3676},
    {u"FIELD_DEF", u"C", 120, 0, 0, 0, 7786},
}};

} // namespace TWStructureDefinitionDetail

void TWClass_StructureDefinition::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_FieldDefs>(PropFieldDefs);
}

void TWClass_StructureDefinition::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TWClass_FieldDefs* fields = FieldDefs();
    if (!fields)
        return;
    // Copies and loads run this step again on the copied columns; rebuilding keeps exactly one set.
    fields->FreeAll();
    for (const auto& entry : TWStructureDefinitionDetail::StructureEntries)
        fields->AddField(QString::fromUtf16(entry.FldName), QString::fromUtf16(entry.FldType),
                         LocalizedString(entry.FldDisplayNameResID), entry.FldOpt, entry.FldCnt,
                         entry.FldUnits2, entry.FldUnits1);
}

TWClass_FieldDefs* TWClass_StructureDefinition::FieldDefs() const
{
    return ChildAs<TWClass_FieldDefs>(PropFieldDefs);
}
