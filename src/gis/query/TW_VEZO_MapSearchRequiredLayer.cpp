/*
 * Registers a required layer's name, type and field-list child, and hands the field names out as a
 * plain Qt string list.
 */
#include "gis/query/TW_VEZO_MapSearchRequiredLayer.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapSearchRequiredLayer, TW_Borlex)

void TWClass_VEZO_MapSearchRequiredLayer::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyByte>(PropLayerType);
    InitBorlexClass<TWClass_StringList>(PropFieldList);
}

TWClass_StringList* TWClass_VEZO_MapSearchRequiredLayer::FieldList() const
{
    return ChildAs<TWClass_StringList>(PropFieldList);
}

QStringList TWClass_VEZO_MapSearchRequiredLayer::FieldNames() const
{
    QStringList names;
    const TWClass_StringList* list = FieldList();
    // The pointer is tested in the loop condition, so a missing field list yields an empty result.
    for (qsizetype i = 0; list && i < list->Count(); ++i)
        names.append(list->GetString(i));
    return names;
}
