#include "measurements/model/TW_MeasurementParameterGroup.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Strings.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_TreeNodeData.h"
#include "schema/fields/TW_TreeNodeDatas.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MeasurementParameterGroup, TW_Borlex)

namespace TWMeasurementParameterGroupDetail {

constexpr int32_t GroupImage = 109;
constexpr int32_t ParameterImage = 110;

} // namespace TWMeasurementParameterGroupDetail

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

void TWClass_MeasurementParameterGroup::BuildParameters(TWClass_BorlexTree& tree,
                                                        TWClass_BorlexTreeNode* parentNode,
                                                        TLTO_BuildFieldListOptions options,
                                                        const QString& prefix,
                                                        const QString& dataTypeDescriptor) const
{
    using namespace TWMeasurementParameterGroupDetail;
    using O = TLTO_BuildFieldListOption;
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* systemDataType =
        system ? system->DATATYPE_COMPLEX_FindDataType(dataTypeDescriptor) : nullptr;
    TWClass_BorlexTreeNode* node = tree.AddNameDescriptorNode(
        parentNode, DisplayNameUILocalized(), const_cast<TWClass_MeasurementParameterGroup*>(this),
        GroupImage, Descriptor());

    const auto items = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    const TWClass_FieldDefs* fields = ParamDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        if (TWClass_FieldDef* field = fields->FieldDef(i))
            items->AddFieldItem(field->Field_Long(), field->Field_Name(), field, ParameterImage,
                                field->Field_Unit());
    }
    if (options.testFlag(O::lbtvo_AddMesswerteHeader)) {
        const TWClass_TableStructure* sampleFields = SystemStructures().GetSystemStructure(u"DATTABS"_s);
        const TWClass_FieldDefs* header = sampleFields ? sampleFields->FieldDefs() : nullptr;
        for (const QString& name : {u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s}) {
            if (TWClass_FieldDef* field = header ? header->FindFieldDef(name) : nullptr)
                items->AddFieldItem(field->Field_Long(), field->Field_Name(), field, ParameterImage,
                                    field->Field_Unit());
        }
    }
    // Users look parameters up by their names, whatever their case.
    items->SortUp(true);

    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_TreeNodeData* item = items->Item(i);
        const auto* field = item ? dynamic_cast<const TWClass_FieldDef*>(item->FieldDef()) : nullptr;
        if (!field)
            continue;
        if (options.testFlag(O::lbtvo_NumberFieldsOnly) && !field->IsNumeric())
            continue;
        if (options.testFlag(O::lbtvo_WithoutReadOnlyField) && field->IsReadOnly())
            continue;
        QString text = prefix;
        if (options.testFlag(O::lbtvo_AppendDatTypeDesc))
            text += dataTypeDescriptor + u':';
        item->SetDescriptor(text + field->Field_Name());
        QString cas;
        if (options.testFlag(O::lbtvo_AddCASNumber) && systemDataType) {
            if (const TWClass_FieldDef* systemField =
                    systemDataType->MESPARAM_DATTYPE_FindFieldDef(field->Field_Name()))
                cas = systemField->GetProperty(u"CAS"_s);
        }
        item->SetSymbolCAS(cas);
        item->AddToTree(&tree, node);
    }
}
