/*
 * Keeps an object type's identity together with copies of the structures of its line table and its
 * polyline table. SetFromObjectType fills the three children from a given object type, and
 * SetNewLTPDescriptor first looks the type up by descriptor and then takes the same path. The
 * children are set up in InitProperties under their property indexes, and the accessors and
 * Defined read them back by those indexes.
 */
#include "graphics/documents/document/TW_GraphicAttributes.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_StringList.h"
#include "objects/TW_ObjectTypeDescription.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

BORLEX_CLASS_IMPL(TWClass_GraphicAttributes, TW_Borlex)

namespace TWGraphicAttributesDetail {
// Tables of this type hold no attributes of drawn elements.
constexpr uint16_t SkippedTableType = 65510;
// Compared with a table's Tab_Opt, while SkippedTableType above is compared with its Tab_Type.
constexpr uint32_t LineTable = 2;
constexpr uint32_t PolylineTable = 1;
} // namespace TWGraphicAttributesDetail

void TWClass_GraphicAttributes::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ObjectTypeDescription>(PropObjectTypeDescription);
    InitBorlexClass<TWClass_TableStructure>(PropLineAttributes);
    InitBorlexClass<TWClass_TableStructure>(PropPolylineAttributes);
}

void TWClass_GraphicAttributes::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                 TTW_ClipboardInfo& info) const
{
    // The requested class plays no part: whatever the caller had in info is replaced by a default
    // one.
    info = TTW_ClipboardInfo();
}

TWClass_ObjectTypeDescription* TWClass_GraphicAttributes::ObjectTypeDescription() const
{
    return ChildAs<TWClass_ObjectTypeDescription>(PropObjectTypeDescription);
}

TWClass_TableStructure* TWClass_GraphicAttributes::LineAttributes() const
{
    return ChildAs<TWClass_TableStructure>(PropLineAttributes);
}

TWClass_TableStructure* TWClass_GraphicAttributes::PolylineAttributes() const
{
    return ChildAs<TWClass_TableStructure>(PropPolylineAttributes);
}

bool TWClass_GraphicAttributes::Defined() const
{
    const TWClass_ObjectTypeDescription* description = ObjectTypeDescription();
    // A description child with an empty descriptor still counts as undefined.
    return description && !description->Descriptor().isEmpty();
}

void TWClass_GraphicAttributes::SetFromObjectType(const TWClass_ObjectType& objectType)
{
    using namespace TWGraphicAttributesDetail;
    TWClass_TableStructure* lines = LineAttributes();
    TWClass_TableStructure* polylines = PolylineAttributes();
    // Emptied before the early return below, so a type without table names leaves no structure of
    // the former type behind.
    lines->ResetProperties();
    polylines->ResetProperties();
    TWClass_ObjectTypeDescription* description = ObjectTypeDescription();
    description->SetDescriptor(objectType.Descriptor());
    description->SetDisplayName(objectType.DisplayNameCLDefault());
    description->SetOptions(objectType.Options());
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const TWClass_StringList* tables = objectType.TableNames();
    if (!definitions || !tables)
        return;
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TWClass_TableStructure* structure =
            definitions->TableStructureByDescriptor(tables->GetString(i));
        // A table name unknown to the definitions is passed over; the null test has to come before
        // Description() is used.
        if (!structure || structure->Description()->Tab_Type() == SkippedTableType)
            continue;
        const uint32_t option = structure->Description()->Tab_Opt();
        if (option == LineTable)
            lines->AssignClass(structure);
        else if (option == PolylineTable)
            polylines->AssignClass(structure);
    }
}

void TWClass_GraphicAttributes::SetNewLTPDescriptor(const QString& descriptor)
{
    // With no definitions or an unknown descriptor the former attributes stay, because the reset
    // happens inside SetFromObjectType.
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const TWClass_ObjectType* objectType = definitions ? definitions->FindObjectType(descriptor) : nullptr;
    if (objectType)
        SetFromObjectType(*objectType);
}
