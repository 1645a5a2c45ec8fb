/*
 * Registers the stored properties of a table description and derives answers from them on request:
 * localized names, a three-character investigation type, and yes/no or number answers looked up by
 * table type. The property ids from the header tie it together, since the init step and the
 * getters must use the same id and value type. The run-time flag lies outside that storage, so it
 * has its own reset and copy steps.
 */
#include "schema/tables/TW_TableDescription.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_TranslationType.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableDescription, TW_Borlex)

namespace TWTableDescriptionDetail {

constexpr qsizetype InvestigationTypeLength = 3;

} // namespace TWTableDescriptionDetail

void TWClass_TableDescription::InitProperties()
{
    // The base class registers its properties first, then this class adds its own ids 1 to 7.
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropTab_Desc);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    InitProperty<TW_PropertyWord32>(PropTab_Opt);
    InitProperty<TW_PropertyWord16>(PropTab_Type);
    InitProperty<TW_PropertyWord16>(PropTab_Language);
    InitProperty<TW_PropertyString>(PropTab_InvestigationType);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

void TWClass_TableDescription::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    AllwaysShowContentDecimals = false;
}

void TWClass_TableDescription::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class, or a null one, fails the cast and leaves the flag as it is.
    if (const auto* description = dynamic_cast<const TWClass_TableDescription*>(source))
        AllwaysShowContentDecimals = description->AllwaysShowContentDecimals;
}

int32_t TWClass_TableDescription::HiddenResourceLanguage() const
{
    return TranslationTypeResourceLanguage(GetLanguageID());
}

TWClass_LocalizeStrings* TWClass_TableDescription::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

bool TWClass_TableDescription::CanHaveUnits() const
{
    switch (Tab_Type()) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 15:
    case 16:
    case 22:
    case 23:
    case 33:
        return true;
    default:
        return false;
    }
}

QString TWClass_TableDescription::DisplayNameIPLocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    const auto language = static_cast<TResourceLanguage>(HiddenResourceLanguage());
    // Without a strings object the default name is returned as it is; with one, the same default
    // is handed over as the fallback text.
    return strings ? strings->BuildIPString(language, DisplayNameCLDefault()) : DisplayNameCLDefault();
}

QString TWClass_TableDescription::DisplayNameUILocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    const auto language = static_cast<TResourceLanguage>(HiddenResourceLanguage());
    return strings ? strings->BuildUIString(language, DisplayNameCLDefault()) : DisplayNameCLDefault();
}

QString TWClass_TableDescription::DisplayNameDesc() const
{
    return DisplayNameCLDefault() + u" ["_s + Tab_Desc() + u']';
}

QString TWClass_TableDescription::GetInvTypeDesc() const
{
    const QString type = Tab_InvestigationType();
    if (type.size() < TWTableDescriptionDetail::InvestigationTypeLength)
        return u"???"_s;
    return type.left(TWTableDescriptionDetail::InvestigationTypeLength);
}

void TWClass_TableDescription::CorrectInvType()
{
    const QString type = Tab_InvestigationType();
    if (type.size() < TWTableDescriptionDetail::InvestigationTypeLength)
        SetTab_InvestigationType(type.leftJustified(TWTableDescriptionDetail::InvestigationTypeLength, u'?'));
}

int32_t TWClass_TableDescription::GetInvTypeRegType() const
{
    switch (Tab_Type()) {
    case 1:
        return 1;
    case 8:
        return 2;
    case 9:
        return 3;
    default:
        return 0;
    }
}
