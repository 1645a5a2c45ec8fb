/*
 * Keeps an ordered list of table structures and answers questions about them by linear search,
 * where the first match wins. Entries are reached through Structure(), which yields null for an
 * item of another class; a structure may also lack its description or its field definitions, so
 * the loops test each of these before use. Methods that change the list build on the descriptor
 * look-up, while the unit-system methods pass the request on to the field definitions of each
 * structure. Copies taken from another list are adapted only after they have been added here, so
 * the source stays as it was.
 */
#include "schema/tables/TW_TableStructures.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TWFrame_TableStructuresCollection.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_TabDef.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableStructures, TW_Borlex)

namespace TWTableStructuresDetail {

// The class number of the ancestor that TreeViewUI_CreateChildNodes() looks for to decide between
// the standard nodes and its own.
constexpr uint16_t ObjectTypeDefinitionsHolderClassNumber = 1256;

// A null structure or one without a description matches no descriptor, so callers can pass the
// result of Structure() unchecked.
bool HasDescriptor(const TWClass_TableStructure* structure, const QString& descriptor)
{
    return structure && structure->Description() &&
           Ext_SameTextAZ(structure->Description()->Tab_Desc(), descriptor);
}

} // namespace TWTableStructuresDetail

void TWClass_TableStructures::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TableStructure::StaticClass());
}

QString TWClass_TableStructures::GetUserClassName() const
{
    return LocalizedString(1946);
}

void TWClass_TableStructures::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                               TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_TableStructures::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Set after the base call, so that the item class named here is the one that stands in the
    // options.
    options.CollectionClass = &TWClass_TableStructure::StaticClass();
}

bool TWClass_TableStructures::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    // The object types of the owning definitions must not go on listing a table that is gone;
    // while another structure of the same descriptor remains, the table is still there.
    const auto* structure = dynamic_cast<const TWClass_TableStructure*>(item);
    // The cast relies on GetParentClass() searching for exactly this class; a list that is not
    // inside object-type definitions gets null here.
    auto* definitions = static_cast<TWClass_ObjectTypeDefinitions*>(
        GetParentClass(TWClass_ObjectTypeDefinitions::StaticClass()));
    // Without definitions, object types or a descriptor there is nothing to tidy up, and the
    // deletion goes ahead.
    if (!structure || !structure->Description() || !definitions || !definitions->ObjectTypes())
        return true;
    const QString descriptor = structure->Description()->Tab_Desc();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TableStructure* other = Structure(i);
        // The item is still in the list at this point, so it is excluded by its address. With two
        // structures of one descriptor, deleting the first returns here; deleting the second finds
        // no other and reaches DeleteTable().
        if (other != structure && TWTableStructuresDetail::HasDescriptor(other, descriptor))
            return true;
    }
    definitions->ObjectTypes()->DeleteTable(descriptor);
    return true;
}

void TWClass_TableStructures::TreeViewUI_CreateChildNodes()
{
    // Has to be asked before HasParent(): a list below the holder has a parent too and would
    // otherwise end up without child nodes.
    if (HasAsParent(TWTableStructuresDetail::ObjectTypeDefinitionsHolderClassNumber)) {
        TW_Borlex::TreeViewUI_CreateChildNodes();
        return;
    }
    // Below some other parent the list adds no nodes of its own.
    if (HasParent())
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_TableStructure* structure = Structure(i);
        const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        if (!fields || !fields->HasFieldUnitConvert())
            continue;
        // The structure's node comes first because its field nodes are attached to it in the loop
        // below.
        TreeViewUI_AddChildNode(structure);
        for (qsizetype f = 0; f < fields->Count(); ++f) {
            TWClass_FieldDef* field = fields->FieldDef(f);
            if (field && field->HasUnit())
                TreeViewUI_AddChildNode(field, structure);
        }
    }
}

const TW_MetaClass& TWClass_TableStructures::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The reference type matters only to a list without a parent, where the base class makes the
    // choice.
    if (HasParent())
        return TWFrame_TableStructuresCollection::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

TWClass_TableStructure* TWClass_TableStructures::Structure(qsizetype index) const
{
    // The class is tested before the static cast, so an item of another type comes back as null
    // and not as a wrong pointer.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_TableStructure::StaticClass())
               ? static_cast<TWClass_TableStructure*>(item)
               : nullptr;
}

TWClass_TableStructure* TWClass_TableStructures::TableStructureByDescriptor(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_TableStructure* structure = Structure(i);
        if (TWTableStructuresDetail::HasDescriptor(structure, descriptor))
            return structure;
    }
    return nullptr;
}

TWClass_TableStructure* TWClass_TableStructures::TableStructureByName(const QString& displayName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_TableStructure* structure = Structure(i);
        if (structure && structure->Description() &&
            Ext_SameTextAZ(structure->Description()->DisplayNameCLDefault(), displayName))
            return structure;
    }
    return nullptr;
}

bool TWClass_TableStructures::StructureChecked(const QString& descriptor) const
{
    // An unknown descriptor gives false just like an unchecked table; a caller that must tell them
    // apart needs TableStructureByDescriptor().
    const TWClass_TableStructure* structure = TableStructureByDescriptor(descriptor);
    return structure && structure->StructurePhysicalChecked;
}

bool TWClass_TableStructures::SetStructureFlag(const QString& descriptor)
{
    TWClass_TableStructure* structure = TableStructureByDescriptor(descriptor);
    if (!structure)
        return false;
    structure->StructurePhysicalChecked = true;
    return true;
}

void TWClass_TableStructures::DeleteTableStructure(const QString& descriptor)
{
    // Runs from the end because AtFree() moves the later entries down. With matches at 1 and 2, a
    // forward loop would free 1, go on to 2 and miss the entry that had moved to 1.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        if (TWTableStructuresDetail::HasDescriptor(Structure(i), descriptor))
            AtFree(i);
    }
}

void TWClass_TableStructures::InsertStructures(const TWClass_TableStructures* other)
{
    // Copying a list onto itself would assign each field to itself, so it is left out along with
    // null.
    if (!other || other == this)
        return;
    for (qsizetype i = 0; i < other->Count(); ++i) {
        const TWClass_TableStructure* source = other->Structure(i);
        if (!source || !source->Description() || !source->FieldDefs())
            continue;
        // If this list holds a descriptor twice, only its first structure receives the fields.
        const TWClass_TableStructure* target = TableStructureByDescriptor(source->Description()->Tab_Desc());
        if (!target || !target->FieldDefs())
            continue;
        const TWClass_FieldDefs* sourceFields = source->FieldDefs();
        for (qsizetype f = 0; f < sourceFields->Count(); ++f) {
            const TWClass_FieldDef* field = sourceFields->FieldDef(f);
            if (!field)
                continue;
            // Fields are paired by name, so the two structures may order their fields differently.
            if (TWClass_FieldDef* targetField = target->FieldDefs()->FindFieldDef(field->Field_Name()))
                targetField->AssignClass(field);
        }
    }
}

TWClass_TableStructure* TWClass_TableStructures::AddDatabaseStructure(const TWClass_TableStructure& structure,
                                                                      const TWDO_DF_TabDef& tabDef,
                                                                      bool removeProjectID)
{
    const TWClass_TableDescription* description = structure.Description();
    // Null is also the answer for a structure without a description, since there is no descriptor
    // to test for duplicates.
    if (!description || TableStructureByDescriptor(description->Tab_Desc()))
        return nullptr;
    auto* copy = static_cast<TWClass_TableStructure*>(AddClassCopyToCollection(&structure));
    if (TWClass_FieldDefs* fields = copy ? copy->FieldDefs() : nullptr) {
        // The steps work on the copy, and their order counts: the copied fields take their
        // physical types first, then the extra columns are appended, and the project id is removed
        // last from the complete list.
        fields->GetPhysDataTypesFromDFTabDef(tabDef);
        fields->AppendFieldsFromDFTabDef(tabDef);
        if (removeProjectID)
            fields->RemoveFieldPrjID();
    }
    return copy;
}

// --- Unit systems -------------------------------------------------------------------------------

void TWClass_TableStructures::CopyUnitSystem(const QString& sourceGUID, const QString& destinationGUID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TableStructure* structure = Structure(i);
        // A structure without field definitions has no units to copy and is passed over.
        if (TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr)
            fields->CopyUnitSystem(sourceGUID, destinationGUID);
    }
}

bool TWClass_TableStructures::HasUnitSystem(const QString& guid) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TableStructure* structure = Structure(i);
        const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        if (fields && fields->HasUnitSystem(guid))
            return true;
    }
    return false;
}

void TWClass_TableStructures::RemoveUnitSystem(const QString& guid)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TableStructure* structure = Structure(i);
        if (TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr)
            fields->RemoveUnitSystem(guid);
    }
}

bool TWClass_TableStructures::HasFieldsConvertUnits(const QStringList& descriptors) const
{
    for (const QString& descriptor : descriptors) {
        const TWClass_TableStructure* structure = TableStructureByDescriptor(descriptor);
        const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        if (fields && fields->HasFieldUnitConvert())
            return true;
    }
    return false;
}

bool TWClass_TableStructures::CanHaveUnits(const QStringList& descriptors,
                                           const TWClass_TableStructures& globalStructures)
{
    // Only globalStructures is consulted, so the question can be asked before any list for the
    // units exists. One suitable descriptor is enough; unknown ones are skipped.
    for (const QString& descriptor : descriptors) {
        const TWClass_TableStructure* structure = globalStructures.TableStructureByDescriptor(descriptor);
        if (structure && structure->Description() && structure->Description()->CanHaveUnits())
            return true;
    }
    return false;
}

void TWClass_TableStructures::AddTableStructuresForUnits(const QStringList& descriptors,
                                                         const TWClass_TableStructures& globalStructures)
{
    for (const QString& descriptor : descriptors) {
        const TWClass_TableStructure* source = globalStructures.TableStructureByDescriptor(descriptor);
        if (!source || !source->Description() || !source->Description()->CanHaveUnits())
            continue;
        // Fields are removed from this copy, so the structure in globalStructures keeps all of its
        // own.
        auto* copy = static_cast<TWClass_TableStructure*>(AddClassCopyToCollection(source));
        TWClass_FieldDefs* fields = copy ? copy->FieldDefs() : nullptr;
        // Counts down so that freeing a field does not shift those still to be visited: four
        // fields are visited as 3, 2, 1, 0. A start of -1 skips the loop when there is no copy or
        // it has no field definitions.
        for (qsizetype f = fields ? fields->Count() - 1 : -1; f >= 0; --f) {
            const TWClass_FieldDef* field = fields->FieldDef(f);
            if (!field || !field->IsDouble())
                fields->AtFree(f);
        }
    }
}
