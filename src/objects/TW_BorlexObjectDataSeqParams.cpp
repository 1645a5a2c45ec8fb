// The parameters a data-sequence graphic offers for one object: its data sequences, the fields of
// its samples table and of its layer tables, each table as a node of a parameter tree.
#include "objects/TW_BorlexObject.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_TreeNodeData.h"
#include "schema/fields/TW_TreeNodeDatas.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectDataSeqParamsDetail {

// Builds the parameter tree in which a graphic offers its choices: a node for each table, with the
// fields or sequences below it. Sequences come from the registry records, samples and layers from
// their table structures, and the field lists all pass through the TABLES_AddFieldNames overload
// that takes a structure. Each entry carries a key besides its display text, and the prefixes in
// the keys tell the sources apart. The lookups of types and units fall back to a plain name or an
// empty unit, so a sequence without a known type is still offered.
constexpr int32_t ParameterImage = 110;

} // namespace TWBorlexObjectDataSeqParamsDetail

using namespace TWBorlexObjectDataSeqParamsDetail;

// Goes from the descriptor to the registry record, its TYPEGUID, the value field of that type and
// the symbol of its unit. If a type has no value field, the result is empty.
QString TWClass_BorlexObject::DATASEQ_GetSystemValueFieldUnit(const QString& descriptor,
                                                              const QString& unitSystem) const
{
    const TWClass_FieldDef* value = DATASEQ_FindSystemValueFieldDef(DATASEQ_GetTypeGUIDByDesc(descriptor));
    return value ? value->GetShortUnitSymbol(unitSystem, gstr_automatic) : QString();
}

// Null means that there are no definitions or that this object type has no sequence types. The
// holder belongs to the definitions, so callers must not delete it.
const TWClass_DataSequenceTypesHolder* TWClass_BorlexObject::DATASEQ_GetDataSequenceTypes() const
{
    // The types are loaded with the program's object-type definitions.
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    // Definitions already present are preferred; reading them is the fallback.
    const TWClass_ObjectTypeDefinitions* definitions = system ? system : ReadObjectTypeDefinitions();
    if (!definitions || !definitions->HasObjectTypeDataSequenceTypes(ObjectDescriptor()))
        return nullptr;
    return definitions->GetDataSequenceTypesHolder(ObjectDescriptor());
}

// Falls back to the given name when there are no types or no display name is found, so callers can
// show the result without testing it.
QString TWClass_BorlexObject::DATASEQ_FindDataSequenceTypeDisplayName(int32_t listKind,
                                                                      const QString& name) const
{
    const TWClass_DataSequenceTypesHolder* holder = DATASEQ_GetDataSequenceTypes();
    const QString display =
        holder ? IBorlexDataSequenceTypes::Current().FindDisplayName(*holder, name, listKind) : QString();
    return display.isEmpty() ? name : display;
}

// This overload and the one for a table type only look up the structure. One that is not found is
// passed on as null and handled in the last overload.
TWClass_BorlexTreeNode* TWClass_BorlexObject::TABLES_AddFieldNames(const QString& descriptor,
                                                                   TWClass_BorlexTree& tree,
                                                                   const QString& prefix,
                                                                   TLTO_BuildFieldListOptions options,
                                                                   TWClass_BorlexTreeNode* parentNode) const
{
    return TABLES_AddFieldNames(TABLES_FindStructure(descriptor), tree, prefix, options, parentNode);
}

TWClass_BorlexTreeNode* TWClass_BorlexObject::TABLES_AddFieldNames(uint16_t tableType,
                                                                   TWClass_BorlexTree& tree,
                                                                   const QString& prefix,
                                                                   TLTO_BuildFieldListOptions options,
                                                                   TWClass_BorlexTreeNode* parentNode) const
{
    return TABLES_AddFieldNames(TABLES_FindStructure(tableType), tree, prefix, options, parentNode);
}

// Returns the new table node so that the caller can add to it. Without a structure or description
// the result is null and the tree stays unchanged.
TWClass_BorlexTreeNode* TWClass_BorlexObject::TABLES_AddFieldNames(TWClass_TableStructure* structure,
                                                                   TWClass_BorlexTree& tree,
                                                                   const QString& prefix,
                                                                   TLTO_BuildFieldListOptions options,
                                                                   TWClass_BorlexTreeNode* parentNode) const
{
    if (!structure || !structure->Description())
        return nullptr;
    const TWClass_TableDescription& description = *structure->Description();
    // The node has to exist before the fields, which are added below it.
    TWClass_BorlexTreeNode* node =
        tree.AddNameDescriptorNode(parentNode, description.DisplayNameUILocalized(), structure,
                                   structure->GetImageIndex(), description.Tab_Desc());
    structure->FieldDefs()->AddFieldNamesToTree(&tree, node, prefix, options, ParameterImage);
    return node;
}

// Adds one node for the data table with two groups below it: the fixed choices picked by the
// options, in the order automatic, none, depth, and then the sequences of this object. Without the
// structure of type 11 the tree is not touched.
void TWClass_BorlexObject::DATASEQ_BuildParameters(TWClass_BorlexTree& tree,
                                                   TWClass_BorlexTreeNode* parentNode,
                                                   const QString& unitSystem,
                                                   TLTO_BuildFieldListOptions options) const
{
    using O = TLTO_BuildFieldListOption;
    TWClass_TableStructure* structure = TABLES_FindStructure(uint16_t(11));
    if (!structure)
        return;
    const TWClass_TableDescription& description = *structure->Description();
    TWClass_BorlexTreeNode* node =
        tree.AddNameDescriptorNode(parentNode, description.DisplayNameUILocalized(), structure,
                                   structure->GetImageIndex(), description.Tab_Desc());

    // The choices in front keep their order.
    const auto first = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    // Shows which sequence the automatic choice starts from: the bracketed text is followed by the
    // first name in the registry, or by nothing if there are no sequences.
    if (options.testFlag(O::lbtvo_AddAuto))
        first->AddFieldItem(u'(' + LocalizedString(1038) + u") "_s + DATASEQ_GetFirstName(), QString(),
                            nullptr, ParameterImage, QString());
    if (options.testFlag(O::lbtvo_AddKein))
        first->AddFieldItem(LocalizedString(1810), QString(), nullptr, ParameterImage, QString());
    // Depth is field 3, so at least four fields are needed. Its key has the same ">DS:" prefix
    // that DATASEQ_CreateSummaryTable gives to the depth column.
    if (options.testFlag(O::lbtvo_SndAddDepth) && structure->FieldDefs()->Count() > 3) {
        TWClass_FieldDef* depth = structure->FieldDefs()->FieldDef(3);
        first->AddFieldItem(depth->Field_Long(), u">DS:"_s + depth->Field_Name(), depth, ParameterImage,
                            depth->Field_Unit());
    }
    first->AddToTree(&tree, node);

    // Kept in a list of its own, so that sorting the sequences cannot move the fixed choices.
    const auto sequences = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    if (const TWClass_Table* registry = TABLES_FindTableByType(10)) {
        for (int32_t i = 0; i < registry->RecordCount(); ++i) {
            const TWClass_Record& record = *registry->GetRecord(i);
            const QString name = record.GetValue(3);
            const QString descriptor = TTABS_GetTempTabDesc(u"SOND"_s, record.GetValueInt(2));
            const QString typeGUID = record.GetValue(u"TYPEGUID"_s);
            // For XY graphics the key is built from the name, "qc" giving ">DS:qc", the form that
            // a formula also accepts between "$" signs. Otherwise the descriptor is the key, which
            // stays the same when a sequence is renamed. The cast is needed because the item takes
            // a pointer that is not const, while the lookup returns a const one.
            sequences->AddFieldItem(name, options.testFlag(O::lbtvo_SndForXY) ? u">DS:"_s + name : descriptor,
                                    const_cast<TWClass_FieldDef*>(DATASEQ_FindSystemValueFieldDef(typeGUID)),
                                    ParameterImage, DATASEQ_GetSystemValueFieldUnit(descriptor, unitSystem));
        }
    }
    // Must run before the entries are handed to the tree, which takes them in the order of the
    // list.
    sequences->SortUp(true);
    sequences->AddToTree(&tree, node);
}

// The investigation type is set in every case, to an empty string if the object has no samples
// table; the returned node is then null.
TWClass_BorlexTreeNode* TWClass_BorlexObject::DATASEQ_BuildSampleParameters(
    TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode, QString& investigationType) const
{
    TWClass_TableStructure* samples = TABLES_FindStructure(uint16_t(9));
    investigationType = samples ? samples->Description()->Tab_InvestigationType() : QString();
    return TABLES_AddFieldNames(samples, tree, u"-> "_s, TLTO_BuildFieldListOption::lbtvo_PrefixDelCharNone,
                                parentNode);
}

// Adds one node per layer table, in the order in which LAYERS_AddTableNames lists them.
void TWClass_BorlexObject::DATASEQ_BuildLayerParameters(TWClass_BorlexTree& tree,
                                                        TWClass_BorlexTreeNode* parentNode) const
{
    TBorlexStringList tables;
    LAYERS_AddTableNames(tables, false);
    for (int i = 0; i < tables.Count(); ++i) {
        // The layer versions list their working tables, which carry the structure with them.
        auto* structure = static_cast<TWClass_TableStructure*>(tables.Objects(i));
        // The descriptor stands in the last square brackets of the line: "Layers [ABC]" gives
        // "ABC". It serves as the fallback for finding the structure and as part of the field
        // keys.
        const QString descriptor = Ext_LastBracketContent(tables[i], u'[', u']');
        // Entries that carry no structure of their own get the one the object knows under this
        // descriptor.
        if (!structure)
            structure = TABLES_FindStructure(descriptor);
        if (!structure)
            return;
        // The descriptor goes into the prefix because different layer tables can have fields of
        // the same name, whose keys would otherwise be equal.
        TABLES_AddFieldNames(structure, tree, u"-|  "_s + descriptor,
                             TLTO_BuildFieldListOption::lbtvo_PrefixDelCharDD, parentNode);
    }
}
