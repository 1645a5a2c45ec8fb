// The parameter trees of a data type: the pickers of parameters and the parameters a formula of
// the data type may use.
#include "measurements/model/TW_MeasurementDataType.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <map>

using namespace Qt::StringLiterals;

namespace TWMeasurementDataTypeTreesDetail {

constexpr int32_t DataTypeImage = 111;

// A registration table of an object type, as the formula tree lists it.
struct TFormulaTable
{
    QString TableDescriptor;
    QString ObjectTypeDescriptor;
};

} // namespace TWMeasurementDataTypeTreesDetail

bool TWClass_MeasurementDataType::BuildParameterTree(TW_Borlex* /*source*/, uint8_t /*propId*/,
                                                     QString& infoHint, TWClass_BorlexTree* tree)
{
    // The hint is cleared even when there is no tree to fill.
    infoHint.clear();
    if (!tree)
        return false;
    TLTO_BuildFieldListOptions options;
    if (ParameterTreeWithCAS())
        options |= TLTO_BuildFieldListOption::lbtvo_AddCASNumber;
    BuildParameters(*tree, nullptr, options, QString());
    return true;
}

void TWClass_MeasurementDataType::BuildParameters(TWClass_BorlexTree& tree,
                                                  TWClass_BorlexTreeNode* parentNode,
                                                  TLTO_BuildFieldListOptions options,
                                                  const QString& prefix) const
{
    using namespace TWMeasurementDataTypeTreesDetail;
    // This node is the parent of all that follows: the parameter groups first, then the data types
    // of the sub groups. AddNameDescriptorNode is given a non-const pointer although this method
    // is const, hence the const_cast.
    TWClass_BorlexTreeNode* node = tree.AddNameDescriptorNode(parentNode, DisplayNameUILocalized(),
                                                              const_cast<TWClass_MeasurementDataType*>(this),
                                                              DataTypeImage, Descriptor());
    // The groups travel as the objects attached to their names, so sorting the names also puts the
    // groups in order. An entry without an object is skipped.
    TBorlexStringList groups;
    PARAMS_GetNames(groups);
    groups.Sort();
    for (int i = 0; i < groups.Count(); ++i) {
        if (const auto* group = static_cast<const TWClass_MeasurementParameterGroup*>(groups.Objects(i)))
            group->BuildParameters(tree, node, options, prefix, Descriptor());
    }
    // Members of the sub groups build themselves through this same method with the node above as
    // parent, so the tree is as deep as the data types are nested. The sub groups get no nodes of
    // their own, and their members follow in stored order, not sorted by name.
    const TWClass_MeasurementDataTypeGroups* subGroups = MeasurementDataTypeGroups();
    for (qsizetype g = 0; g < subGroups->Count(); ++g) {
        const TWClass_MeasurementDataTypeGroup* group = subGroups->Group(g);
        const TWClass_MeasurementDataTypes* members = group ? group->MeasurementDataTypes() : nullptr;
        for (qsizetype i = 0; members && i < members->Count(); ++i) {
            if (const TWClass_MeasurementDataType* member = members->DataType(i))
                member->BuildParameters(tree, node, options, prefix);
        }
    }
}

void TWClass_MeasurementDataType::BuildOwnerFormulaParameters(TWClass_BorlexTree& tree, bool ofRoot)
{
    // The flag selects whose formula parameters are listed, those of this data type or those of
    // its root. Without a root the tree stays as it is.
    if (!ofRoot) {
        BuildFormulaParameters(tree, nullptr);
        return;
    }
    if (const TWClass_MeasurementDataType* root = INFO_GetRootDataType())
        root->BuildFormulaParameters(tree, nullptr);
}

void TWClass_MeasurementDataType::BuildFormulaParameters(TWClass_BorlexTree& tree,
                                                         TWClass_BorlexTreeNode* parentNode) const
{
    using namespace TWMeasurementDataTypeTreesDetail;
    // Works in two stages, both starting from the InvTypes listed for this descriptor: they lead
    // first to data types and their roots, then to tables of the object types. Without a
    // description neither stage can run and nothing is added.
    const TWClass_MeasurementDescription* description = HoldingDescription();
    if (!description)
        return;
    const TWClass_MeasurementInvTypes* invTypes = description->InvTypes();
    TBorlexStringList usedInvTypes;
    invTypes->INVTYPES_GetDescListForDatTyp(Descriptor(), usedInvTypes);
    TBorlexStringList dataTypes;
    dataTypes.SetCaseSensitive(true);
    invTypes->INVTYPES_GetDatTypesForInvTypes(usedInvTypes, dataTypes);

    // Several data types may share a root, and building a root already covers its members. Keyed
    // by descriptor, a root is kept once: if A1 and A2 both lead to root A, its branch is built a
    // single time. The map also puts the branches in descriptor order.
    std::map<QString, const TWClass_MeasurementDataType*> roots;
    for (int i = 0; i < dataTypes.Count(); ++i) {
        if (const TWClass_MeasurementDataType* root = description->DATATYPE_ROOT_FindDataType(dataTypes[i]))
            roots.emplace(root->Descriptor(), root);
    }
    for (const auto& [descriptor, root] : roots)
        root->BuildParameters(tree, nullptr, TLTO_BuildFieldListOption::lbtvo_AppendDatTypeDesc, QString());

    // The data type branches are already in the tree at this point and remain when there are no
    // object types to add.
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const TWClass_ObjectTypes* objectTypes = definitions ? definitions->ObjectTypes() : nullptr;
    if (!objectTypes)
        return;
    // Sorted by the table's display name, then its descriptor; each table once.
    std::map<QString, TFormulaTable> tables;
    for (int i = 0; i < usedInvTypes.Count(); ++i) {
        // The table type depends on the InvType alone, so it is read once, outside the loop over
        // the object types.
        const uint16_t tableType = static_cast<uint16_t>(invTypes->GetRegTabType(usedInvTypes[i]));
        for (qsizetype o = 0; o < objectTypes->Count(); ++o) {
            const TWClass_ObjectType* objectType = objectTypes->ObjectType(o);
            if (!objectType || !definitions->ObjectTypeHasInvType(objectType->Descriptor(), usedInvTypes[i]))
                continue;
            const TWClass_TableStructure* structure =
                definitions->TableStructureByType(tableType, false, -1, objectType->Descriptor());
            const TWClass_TableDescription* table = structure ? structure->Description() : nullptr;
            // emplace keeps the first entry for a key. If two object types lead to the same table,
            // the one found first supplies the ObjectTypeDescriptor used below. Having the table
            // descriptor in the key lets tables with the same display name stand side by side.
            if (table)
                tables.emplace(table->DisplayNameUILocalized() + table->Tab_Desc(),
                               TFormulaTable{table->Tab_Desc(), objectType->Descriptor()});
        }
    }
    using O = TLTO_BuildFieldListOption;
    // Building waits until all tables are gathered, so they are added in key order and not in the
    // order in which the InvTypes and object types were visited.
    for (const auto& [key, table] : tables)
        definitions->BuildObjectTypeParameters(tree, parentNode, QString(),
                                               O::lbtvo_addsingletable | O::lbtvo_AppendTabDesc, 0, 0,
                                               table.TableDescriptor, table.ObjectTypeDescriptor);
}
