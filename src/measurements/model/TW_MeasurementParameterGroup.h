#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include "schema/fields/TLTO_BuildFieldListOptions.h"

#include <QString>

#include <cstdint>

class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_FieldDefs;
class TWClass_LocalizeStrings;
class TWClass_MeasurementDataType;

// One named group of parameters of a measurement data type. The order of the groups and of the
// parameters in them is the order of the parameter fields in every record of the data type.
class TWClass_MeasurementParameterGroup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementParameterGroup)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayNameCLDefault = 2,
        PropMeasurementGroupOptions = 3,
        PropParamDefs = 5,
        PropDisplayName_LocalizeStrings = 6,
    };

    void InitProperties() override;
    // DisplayNameUILocalized, text 6690 "Group" when that is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 381; }
    int32_t HiddenResourceLanguage() const override { return ResourceLanguage(); }
    QString ObjectPathCollectionItemIdentifier() const override { return Descriptor(); }
    // Adding, inserting and deleting groups; no copy or paste.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The descriptor in upper case.
    bool CollectionCompareItemID(TWVariant& id) const override;
    // The parameters, only while the group is compared.
    void TreeViewUI_CreateChildNodes() override;
    // 6933 without a name, 5691 for a name ending in a bracket pair with text inside, 5685 for a
    // descriptor another group of the collection has (ignoring case).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& name) { SetPVString(PropDisplayNameCLDefault, name); }
    uint32_t MeasurementGroupOptions() const { return GetPVWord32(PropMeasurementGroupOptions); }
    void SetMeasurementGroupOptions(uint32_t options) { SetPVWord32(PropMeasurementGroupOptions, options); }
    bool IsVisible() const { return GetItemOption(PropMeasurementGroupOptions, 0); }
    void SetIsVisible(bool value) { SetItemOption(PropMeasurementGroupOptions, 0, value); }
    TWClass_FieldDefs* ParamDefs() const;
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;

    // The data type's resource language; German outside a data type.
    TResourceLanguage ResourceLanguage() const;
    QString DisplayNameUILocalized() const;
    QString DisplayNameIPLocalized() const;
    // The data type the group belongs to; none.
    TWClass_MeasurementDataType* OwningDataType() const;

    // A node of the group under parentNode with its parameters (and, with lbtvo_AddMesswerteHeader,
    // the sample name, date and time) sorted by long name below it. Each parameter's text is the
    // prefix, with lbtvo_AppendDatTypeDesc the data type's descriptor and ":", then the field name.
    void BuildParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                         TLTO_BuildFieldListOptions options, const QString& prefix,
                         const QString& dataTypeDescriptor) const;
};
