/*
 * Sets up a group's four properties and connects the data types it holds to the clipboard, the
 * tree view and the collection lookup. InitProperties creates the child collection under
 * PropMeasurementDataTypes, and MeasurementDataTypes() fetches it from that same slot, so the
 * property has to be initialised before the members are read. NamedCollectionItems and the
 * building of tree nodes both go through that accessor.
 */
#include "measurements/model/TW_MeasurementDataTypeGroup.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"

BORLEX_CLASS_IMPL(TWClass_MeasurementDataTypeGroup, TW_Borlex)

void TWClass_MeasurementDataTypeGroup::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropNotUsedDescriptor);
    InitBorlexClass<TWClass_MeasurementDataTypes>(PropMeasurementDataTypes);
}

void TWClass_MeasurementDataTypeGroup::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8892;
}

QString TWClass_MeasurementDataTypeGroup::GetUserClassName() const
{
    return TextOrLocalized(Name(), 8317);
}

void TWClass_MeasurementDataTypeGroup::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                                        TTW_ClipboardInfo& info) const
{
    TWClass_MeasurementDataType::GroupClipboardInfo(*this, clipboardClass, info);
}

TW_Object* TWClass_MeasurementDataTypeGroup::NamedCollectionItems() const
{
    return MeasurementDataTypes();
}

void TWClass_MeasurementDataTypeGroup::TreeViewUI_CreateChildNodes()
{
    // The collection may be null and so may a single entry; either is skipped and simply adds no
    // child node.
    if (TWClass_MeasurementDataTypes* dataTypes = MeasurementDataTypes()) {
        for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
            if (TW_Borlex* dataType = dataTypes->CollectionItemClass(i))
                TreeViewUI_AddChildClass(dataType);
        }
    }
}

TWClass_MeasurementDataTypes* TWClass_MeasurementDataTypeGroup::MeasurementDataTypes() const
{
    return ChildAs<TWClass_MeasurementDataTypes>(PropMeasurementDataTypes);
}

TWClass_MeasurementDataType* TWClass_MeasurementDataTypeGroup::OwningDataType() const
{
    // The cast is unchecked and relies on GetParentClass returning an object of the requested
    // class; a null pointer passes through as null.
    return static_cast<TWClass_MeasurementDataType*>(
        GetParentClass(TWClass_MeasurementDataType::StaticClass()));
}
