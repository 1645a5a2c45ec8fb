#include "measurements/model/TW_MeasurementParameterGroup.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Strings.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDefs.h"

BORLEX_CLASS_IMPL(TWClass_MeasurementParameterGroup, TW_Borlex)

void TWClass_MeasurementParameterGroup::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    InitProperty<TW_PropertyWord32>(PropMeasurementGroupOptions);
    InitBorlexClass<TWClass_FieldDefs>(PropParamDefs);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

QString TWClass_MeasurementParameterGroup::GetUserClassName() const
{
    return TextOrLocalized(DisplayNameUILocalized(), 6690);
}

void TWClass_MeasurementParameterGroup::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                         TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
    info.ClipboardInfo = TClipInsertOption::tclpo_AddNewElement | TClipInsertOption::tclpo_InsertNewElement |
                         TClipInsertOption::tclpo_DeleteElement;
}

bool TWClass_MeasurementParameterGroup::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(Ext_UpperCaseAZ(Descriptor()));
    return true;
}

void TWClass_MeasurementParameterGroup::TreeViewUI_CreateChildNodes()
{
    if (!Compare_HasCompareInfo())
        return;
    if (TWClass_FieldDefs* fields = ParamDefs())
        fields->TreeViewUI_AddChildNodes();
}

bool TWClass_MeasurementParameterGroup::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (DisplayNameCLDefault().isEmpty())
        return validInfo.Refuse(this, 6933, true);
    if (!Ext_LastBracketContent(DisplayNameCLDefault(), u'[', u']').isEmpty())
        return validInfo.Refuse(this, 5691);
    if (const TW_Borlex* groups = ParentBorlex()) {
        for (qsizetype i = 0; i < groups->Count(); ++i) {
            const auto* other = dynamic_cast<const TWClass_MeasurementParameterGroup*>(groups->At(i));
            if (other && other != this && Ext_SameTextAZ(other->Descriptor(), Descriptor()))
                return validInfo.Refuse(this, 5685);
        }
    }
    return true;
}

TWClass_FieldDefs* TWClass_MeasurementParameterGroup::ParamDefs() const
{
    return ChildAs<TWClass_FieldDefs>(PropParamDefs);
}

TWClass_LocalizeStrings* TWClass_MeasurementParameterGroup::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

TResourceLanguage TWClass_MeasurementParameterGroup::ResourceLanguage() const
{
    const TWClass_MeasurementDataType* dataType = OwningDataType();
    return dataType ? dataType->INFO_Language() : gstr_german;
}

QString TWClass_MeasurementParameterGroup::DisplayNameUILocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    return strings ? strings->BuildUIString(ResourceLanguage(), DisplayNameCLDefault())
                   : DisplayNameCLDefault();
}

QString TWClass_MeasurementParameterGroup::DisplayNameIPLocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    return strings ? strings->BuildIPString(ResourceLanguage(), DisplayNameCLDefault())
                   : DisplayNameCLDefault();
}

TWClass_MeasurementDataType* TWClass_MeasurementParameterGroup::OwningDataType() const
{
    return static_cast<TWClass_MeasurementDataType*>(
        GetParentClass(TWClass_MeasurementDataType::StaticClass()));
}
