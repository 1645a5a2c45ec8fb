// Object-type definitions: the lists and trees the user picks object types, tables and parameters
// from, and the column order of the data grid.
#include "foundation/model/TWE_CustomListViewHandler.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_TreeNodeDatas.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWObjectTypeDefinitionsListsDetail {

// Image index given to field items and variable nodes in the parameter trees; table nodes take
// theirs from the structure's GetImageIndex().
constexpr int32_t FieldImage = 110;

// Builds the label used for object types and tables alike: name "Sample" with descriptor "ABC"
// becomes "Sample [ABC]". The name comes first, so a sorted list of such labels is ordered by
// name.
QString NameWithDescriptor(const QString& name, const QString& descriptor)
{
    return name + u" ["_s + descriptor + u']';
}

// Tests one option bit of an object type. -1 stands for "no condition" and passes; other numbers
// outside 0 to 31 fail before GetItemOption is asked, so bit 40 admits no object type.
bool HasOptionBit(const TWClass_ObjectType& objectType, int32_t bit)
{
    return bit == -1 ||
           (bit >= 0 && bit < 32 && objectType.GetItemOption(TWClass_ObjectType::PropOptions, bit));
}

// Which object types a selection text admits: all, "$WLQTYPES" the layer standards, else a comma
// list of descriptors.
class TObjectTypeSelection
{
public:
    // Parses the selection text once, so that Admits, which runs per object type, has no text left
    // to split. Exactly one of three states results: the all flag, the layer standards flag, or
    // the descriptor list with both flags off.
    explicit TObjectTypeSelection(const QString& onlyTheseTypes)
    {
        if (onlyTheseTypes.isEmpty()) {
            FAll = true;
        } else if (Ext_SameTextAZ(onlyTheseTypes, u"$WLQTYPES"_s)) {
            FLayerStandards = true;
        } else {
            Ext_SplitByChar(Ext_UpperCaseAZ(onlyTheseTypes), u',', FDescriptors, true, true);
        }
    }

    // Answers for one descriptor in the state the constructor chose. With neither flag set, the
    // descriptor has to match a listed one; an empty list then admits nothing.
    bool Admits(const QString& descriptor) const
    {
        if (FAll)
            return true;
        if (FLayerStandards)
            return IsLayerStandardObjectType(descriptor);
        return std::any_of(FDescriptors.cbegin(), FDescriptors.cend(), [&descriptor](const QString& listed) {
            return Ext_SameTextAZ(listed, descriptor);
        });
    }

private:
    bool FAll = false;
    bool FLayerStandards = false;
    // Filled only when both flags are off; Admits does not look at it otherwise.
    QStringList FDescriptors;
};

// The variable values of the layer values offered for layer queries: thickness, top and bottom
// depths with their elevations, and the layer-query results.
constexpr int32_t LayerQueryVarValues[] = {2, 15, 16, 17, 18, 36, 37, 38};

} // namespace TWObjectTypeDefinitionsListsDetail

namespace OTDLists = TWObjectTypeDefinitionsListsDetail;

// --- Object types ---------------------------------------------------------------------------------

void TWClass_ObjectTypeDefinitions::GetObjectTypeNames(TBorlexStringList& list, int32_t optionBit1,
                                                       const QString& onlyTheseTypes,
                                                       int32_t optionBit2) const
{
    // Built before the loop from the caller's text; both option bits are tested separately, and an
    // object type has to pass the selection and both bits.
    const OTDLists::TObjectTypeSelection selection(onlyTheseTypes);
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    // Lives until the method returns, so it spans the additions of the loop below.
    TBorlexStringListUpdate update(list);
    // Without an object type collection the loop does not start. The list is not cleared, so new
    // lines join whatever the caller already has in it.
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        if (!objectType || !selection.Admits(objectType->Descriptor()) ||
            !OTDLists::HasOptionBit(*objectType, optionBit1) ||
            !OTDLists::HasOptionBit(*objectType, optionBit2))
            continue;
        // The object type itself is attached to its line. GetLayerQueryFields casts the attached
        // object back to TWClass_ObjectType, so the attached type must stay the same.
        list.AddObject(
            OTDLists::NameWithDescriptor(objectType->DisplayNameUILocalized(), objectType->Descriptor()),
            objectType);
    }
}

// Passes -1 as the second bit, which HasOptionBit takes as no condition.
void TWClass_ObjectTypeDefinitions::GetObjectTypeNames(TBorlexStringList& list, int32_t optionBit1,
                                                       const QString& onlyTheseTypes) const
{
    GetObjectTypeNames(list, optionBit1, onlyTheseTypes, -1);
}

// Lists the object types without a condition: an empty selection text admits each descriptor, and
// -1 switches off both bits.
void TWClass_ObjectTypeDefinitions::GetObjectTypeNames(TBorlexStringList& list) const
{
    GetObjectTypeNames(list, -1, QString(), -1);
}

// Refills a list view. The names go through a sorted temporary list, so the view gets them in name
// order rather than in the order of the object type collection.
void TWClass_ObjectTypeDefinitions::ListViewUI_GetObjectTypeNames(TWE_CustomListViewHandler& handler,
                                                                  int32_t optionBit1,
                                                                  const QString& onlyTheseTypes,
                                                                  int32_t optionBit2) const
{
    handler.Clear();
    TBorlexStringList list;
    // Set before the list is filled, so the lines are placed in order as GetObjectTypeNames adds
    // them.
    list.SetSorted(true);
    GetObjectTypeNames(list, optionBit1, onlyTheseTypes, optionBit2);
    handler.AddDescItems(list);
}

// Counts by building the name list and taking its length. That costs more than a bare loop, but
// the count follows exactly the filters of GetObjectTypeNames.
int32_t TWClass_ObjectTypeDefinitions::CountObjectTypes(int32_t optionBit1, int32_t optionBit2) const
{
    TBorlexStringList list;
    GetObjectTypeNames(list, optionBit1, QString(), optionBit2);
    return list.Count();
}

bool TWClass_ObjectTypeDefinitions::HasADCTypes() const
{
    return CountObjectTypes(TWClass_ObjectType::otopt_DocumentDescription) > 0;
}

// Uses the same test as the "$WLQTYPES" selection, but stops at the first hit instead of building
// a list. Option bits play no part.
bool TWClass_ObjectTypeDefinitions::HasWLQTypes() const
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        const TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        if (objectType && IsLayerStandardObjectType(objectType->Descriptor()))
            return true;
    }
    return false;
}

// --- Tables -----------------------------------------------------------------------------------

void TWClass_ObjectTypeDefinitions::AddTableNames(TBorlexStringList& list, const TTableTypeSet& tableTypes,
                                                  const QString& objectTypeDescriptor,
                                                  TLTO_BuildTableListOptions options) const
{
    using O = TLTO_BuildTableListOption;
    // An empty object type descriptor makes TablesOf return the structures of all object types; an
    // unknown one gives no tables, and the list stays as it was.
    for (TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        const TWClass_TableDescription* description = structure->Description();
        if (!description)
            continue;
        const uint16_t type = description->Tab_Type();
        // A table has to be in the caller's set and also pass the structure's own check for that
        // same type.
        if (!TableTypeInSet(tableTypes, type) || !structure->ObjectTypeStructureOK(type))
            continue;
        if (options.testFlag(O::lbtlo_excludeUnvisible) && description->UnVisible())
            continue;
        if (options.testFlag(O::lbtlo_onlyCalculatedTables) && !description->IsCalculated())
            continue;
        // If both localizing options are set, the IP name wins over the UI name; with neither, the
        // default name is used.
        const QString name = options.testFlag(O::lbtlo_localizeIPName) ? description->DisplayNameIPLocalized()
                             : options.testFlag(O::lbtlo_localizeUIName)
                                 ? description->DisplayNameUILocalized()
                                 : description->DisplayNameCLDefault();
        // With lbtlo_addImageIndex the line starts with the image number and a tab: image 5 gives
        // "5", a tab, then "Name [ABC]". Without the option the prefix is empty.
        const QString prefix = options.testFlag(O::lbtlo_addImageIndex)
                                   ? QString::number(structure->GetImageIndex()) + u'\t'
                                   : QString();
        list.AddObject(prefix + OTDLists::NameWithDescriptor(name, description->Tab_Desc()), structure);
        // A ground description table can add further lines after its own, one per description
        // type. They carry the same prefix and the same structure, so several lines may lead to
        // one table.
        if (options.testFlag(O::lbtlo_UGL_AddDescriptionTypes) && description->IsObjectGroundDescription()) {
            QStringList types;
            IBorlexGroundDescriptions::Current().AddItemDescriptionTypes(description->Tab_Desc(), types);
            for (const QString& type : types)
                list.AddObject(prefix + type, structure);
        }
    }
}

// The image index comes before a tab in each line, so the receiver has to split it off. The empty
// descriptor takes in the tables of all object types, less the invisible ones.
void TWClass_ObjectTypeDefinitions::AddTableNamesImages(TBorlexStringList& list,
                                                        const TTableTypeSet& tableTypes) const
{
    using O = TLTO_BuildTableListOption;
    AddTableNames(list, tableTypes, QString(),
                  O::lbtlo_excludeUnvisible | O::lbtlo_addImageIndex | O::lbtlo_localizeUIName);
}

// Counts the lines AddTableNames would produce, not the structures. With
// lbtlo_UGL_AddDescriptionTypes, a ground description table with three description types counts as
// four.
int32_t TWClass_ObjectTypeDefinitions::CountTables(const TTableTypeSet& tableTypes,
                                                   TLTO_BuildTableListOptions options,
                                                   const QString& objectTypeDescriptor) const
{
    TBorlexStringList list;
    AddTableNames(list, tableTypes, objectTypeDescriptor, options);
    return list.Count();
}

void TWClass_ObjectTypeDefinitions::AddQueryObjectTypeTables(const QString& objectTypeDescriptor,
                                                             TBorlexStringList& list, const QString& prefix,
                                                             const TTableTypeSet& tableTypes) const
{
    // Cleared before the check of the object type, so an unknown type leaves an empty list and not
    // the caller's old lines.
    list.Clear();
    // Without this return an unknown type would still get the LOCREG line, which is added below
    // whether or not there are candidates.
    if (!HasObjectType(objectTypeDescriptor))
        return;
    // Upper limit for the caller's set: a type has to be in both sets, so the caller can narrow
    // this choice but not widen it.
    const TTableTypeSet queryTypes = MakeTableTypeSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19});
    std::vector<TWClass_TableStructure*> candidates;
    for (TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        // A structure without a description gets type 0, which is not among the query types. So
        // the candidates all have a description, and the two loops below rely on that when they
        // use it unchecked.
        const uint16_t type = structure->Description() ? structure->Description()->Tab_Type() : 0;
        if (TableTypeInSet(tableTypes, type) && TableTypeInSet(queryTypes, type))
            candidates.push_back(structure);
    }
    // The candidates are walked twice to fix the order: main tables first, then LOCREG, then the
    // rest. With prefix "X", a table "ABC" is listed as "X_LOC_ABC".
    const QString objectPrefix = prefix + u"_LOC_"_s;
    for (TWClass_TableStructure* structure : candidates) {
        if (structure->Description()->IsMainTab())
            list.AddObject(objectPrefix + structure->Description()->Tab_Desc(), structure);
    }
    // This line has no structure attached, unlike those around it; code that reads the attached
    // objects has to allow for that.
    list.Add(objectPrefix + u"LOCREG"_s);
    for (TWClass_TableStructure* structure : candidates) {
        if (!structure->Description()->IsMainTab())
            list.AddObject(objectPrefix + structure->Description()->Tab_Desc(), structure);
    }
}

// --- Fields -------------------------------------------------------------------------------------

void TWClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& tableDescriptor, TBorlexStringList& list,
                                                     qsizetype endField, qsizetype startField,
                                                     const QString& prefix,
                                                     TLTO_BuildFieldListOptions options) const
{
    // An unknown table, or one without field definitions, leaves the list unchanged.
    const TWClass_TableStructure* structure = TableStructureByDescriptor(tableDescriptor);
    if (const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr)
        fields->GetFieldNamesExt(list, options, endField, startField, prefix);
}

// Takes a start but no end, and hands on -1 for the end. In the full overload the end comes before
// the start, so the two numbers must not be swapped.
void TWClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& tableDescriptor, TBorlexStringList& list,
                                                     qsizetype startField,
                                                     TLTO_BuildFieldListOptions options) const
{
    GetFieldNamesExt(tableDescriptor, list, -1, startField, QString(), options);
}

// Hands on -1 for both start and end, with an empty prefix.
void TWClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& tableDescriptor, TBorlexStringList& list,
                                                     TLTO_BuildFieldListOptions options) const
{
    GetFieldNamesExt(tableDescriptor, list, -1, -1, QString(), options);
}

// Merges the fields of several tables into one sorted list. The tables are found through
// AddTableNames, the fields are gathered in a local list that drops repeats, and the result is
// then appended to the caller's list.
void TWClass_ObjectTypeDefinitions::GetFieldNamesExt(TBorlexStringList& list, const TTableTypeSet& tableTypes,
                                                     const QString& objectTypeDescriptor,
                                                     qsizetype /*startField*/,
                                                     TLTO_BuildFieldListOptions options) const
{
    TBorlexStringList tables;
    // Empty options mean that invisible tables are included and that no extra description type
    // lines appear, so each structure is visited through one line.
    AddTableNames(tables, tableTypes, objectTypeDescriptor, {});
    TBorlexStringList fieldLines;
    fieldLines.SetSorted(true);
    // Tables often share fields. Together with the sorting, this keeps a line once even when
    // several tables supply it.
    fieldLines.SetDuplicates(dupIgnore);
    for (int i = 0; i < tables.Count(); ++i) {
        // Relies on AddTableNames attaching the table structure to its lines.
        const auto* structure = static_cast<const TWClass_TableStructure*>(tables.Objects(i));
        if (const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr)
            fields->GetFieldNamesExt(fieldLines, options, -1, -1, QString());
    }
    // Copied line by line with the attached objects, so the sorting and the dropping of repeats
    // stay with the local list and the caller's list keeps its own settings.
    for (int i = 0; i < fieldLines.Count(); ++i)
        list.AddObject(fieldLines[i], fieldLines.Objects(i));
}

// The local list needs no sorting of its own, because GetFieldNamesExt already delivers the lines
// in order.
void TWClass_ObjectTypeDefinitions::ListViewUI_GetFieldNamesExt(TWE_CustomListViewHandler& handler,
                                                                const TTableTypeSet& tableTypes,
                                                                const QString& objectTypeDescriptor,
                                                                qsizetype startField,
                                                                TLTO_BuildFieldListOptions options) const
{
    handler.Clear();
    TBorlexStringList list;
    GetFieldNamesExt(list, tableTypes, objectTypeDescriptor, startField, options);
    handler.AddDescItems(list);
}

void TWClass_ObjectTypeDefinitions::GetLayerQueryFields(TBorlexStringList& list) const
{
    TBorlexStringList objectTypes;
    // "$WLQTYPES" limits the list to the layer standards; -1 switches off both option bits. The
    // attached objects are the object types, none of them null.
    GetObjectTypeNames(objectTypes, -1, u"$WLQTYPES"_s, -1);
    for (int i = 0; i < objectTypes.Count(); ++i) {
        const auto* objectType = static_cast<const TWClass_ObjectType*>(objectTypes.Objects(i));
        const TWClass_TableStructure* structure = GetLayerQueryTableStructure(objectType->Descriptor());
        // A layer standard without a layer query table contributes nothing, and the loop goes on
        // with the next.
        if (!structure)
            continue;
        const TWClass_TableDescription* description = structure->Description();
        // For a ground description table the names come from the ground description service and
        // are added without an attached object. Other layer tables supply their dictionary fields
        // from index 2 on, with the object type's descriptor as the prefix.
        if (description && description->IsObjectGroundDescription()) {
            QStringList names;
            IBorlexGroundDescriptions::Current().GetWLQVarNames(description->Tab_Desc(), names);
            for (const QString& name : names)
                list.Add(name);
        } else if (const TWClass_FieldDefs* fields = structure->FieldDefs()) {
            fields->GetFieldNamesExt(list, TLTO_BuildFieldListOption::lbtvo_DictionaryFieldsOnly, -1, 2,
                                     objectType->Descriptor());
        }
    }
}

// Finds the column order in three stages: the built-in order for sample tables, which an object
// type variable can replace, and the natural field order if the list is still empty afterwards.
// The indexes are zero-based positions in the structure's field definitions.
void TWClass_ObjectTypeDefinitions::PrepareGridFldIndexes(const QString& objectTypeDescriptor,
                                                          const TWClass_TableStructure& structure,
                                                          QList<int32_t>& indexes) const
{
    // Cleared first, so a structure without fields or description yields an empty order.
    indexes.clear();
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    const TWClass_TableDescription* description = structure.Description();
    if (!fields || !description)
        return;
    const qsizetype fieldCount = fields->Count();
    const QString table = description->Tab_Desc();

    if (IsW12SampleTableStructure(objectTypeDescriptor, table)) {
        // The built-in order depends on this field. If INVLENGTH is missing, the whole block is
        // skipped and not just this one column.
        const qsizetype length = fields->FindFieldIndex(u"INVLENGTH"_s);
        if (length >= 0) {
            for (const qsizetype index : {qsizetype(3), qsizetype(4), length}) {
                // Positions 3 and 4 are fixed numbers, so a short table has to be guarded against:
                // with four fields, 4 is left out.
                if (index < fieldCount)
                    indexes.append(static_cast<int32_t>(index));
            }
            for (const QString& name :
                 {u"PENETR"_s, u"INVPEN"_s, u"BLOWCOUNT"_s, u"RETFLUSH"_s, u"TESTTYPE"_s, u"SAMPCOND"_s,
                  u"SAMPDIAM"_s, u"SAMPROBE"_s, u"INVNAME"_s, u"SMPDATE"_s, u"COMMENTS"_s}) {
                const qsizetype index = fields->FindFieldIndex(name);
                // Fields the table lacks are passed over; those present keep the sequence of the
                // name list, not of the table.
                if (index >= 0)
                    indexes.append(static_cast<int32_t>(index));
            }
        }
    }

    if (const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor)) {
        for (qsizetype v = 0; v < vars->Count(); ++v) {
            const TWClass_ObjectTypeVar* var = vars->Var(v);
            // The column order is held in a variable of type 16 whose default display name is the
            // table's descriptor. Variables with an empty value are passed over, so they do not
            // replace the built-in order.
            if (!var || var->VarType() != 16 || var->VarValue().isEmpty() ||
                !Ext_SameTextAZ(var->DisplayNameCLDefault(), table))
                continue;
            // The variable replaces the built-in order even if none of its numbers is usable; the
            // list is then empty and the natural order below applies.
            indexes.clear();
            QStringList parts;
            Ext_SplitByChar(var->VarValue(), u',', parts, true, true);
            for (const QString& part : parts) {
                bool ok = false;
                const int number = part.toInt(&ok);
                // Numbers in the variable count from 1, and the first two fields cannot be chosen.
                // With ten fields, "2,5,x,3,11" gives the indexes 4 and 2: 2 is too low, x is no
                // number and 11 is beyond the last field.
                if (ok && number > 2 && number <= fieldCount)
                    indexes.append(number - 1);
            }
            // The first matching variable decides; later ones for the same table are not read.
            break;
        }
    }

    if (!indexes.isEmpty())
        return;
    // First column of the natural order, which depends on the table type. A type 6 table with
    // seven fields gives 4, 5, 6; a type 1 table of that size gives 2 to 6, in both cases less
    // BORLEXGUID.
    qsizetype start = 2;
    switch (description->Tab_Type()) {
    case 6:
    case 12:
    case 13:
    case 14:
        start = 4;
        break;
    case 9:
    case 11:
    case 23:
        start = 3;
        break;
    default:
        break;
    }
    for (qsizetype i = start; i < fieldCount; ++i) {
        // BORLEXGUID is left out of the natural order wherever it stands. The two earlier stages
        // do not filter it.
        if (!Ext_SameTextAZ(fields->GetFieldName(i), u"BORLEXGUID"_s))
            indexes.append(static_cast<int32_t>(i));
    }
}

// --- Parameter trees ------------------------------------------------------------------------------

void TWClass_ObjectTypeDefinitions::AddTableNode(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                                                 const TWClass_TableStructure& structure,
                                                 const QString& specialPrefix,
                                                 TLTO_BuildFieldListOptions options,
                                                 const QString& objectTypeDescriptor, int32_t varType1,
                                                 int32_t varType2, bool summaryFields) const
{
    using O = TLTO_BuildFieldListOption;
    const TWClass_TableDescription* description = structure.Description();
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    // Checked before anything is added, so a structure without fields leaves no empty node in the
    // tree.
    if (!description || !fields)
        return;
    const QString table = description->Tab_Desc();
    // With summaryFields no table node is made and the fields go straight under the parent. That
    // is how the fields of several head tables come together under one node.
    TWClass_BorlexTreeNode* node = parentNode;
    if (!summaryFields)
        node = tree.AddNameDescriptorNode(parentNode, description->DisplayNameUILocalized(),
                                          const_cast<TWClass_TableStructure*>(&structure),
                                          structure.GetImageIndex(), table);

    // The caller's prefix may be extended by the table: "X_" and table "ABC" give "X_ABC". In a
    // summary the common name LOCREGHD takes the table's place, because the fields of several
    // tables stand side by side.
    QString prefix = specialPrefix;
    if (options.testFlag(O::lbtvo_AppendTabDesc))
        prefix += summaryFields ? u"LOCREGHD"_s : table;
    // Collects fields, variables and extra items before any of them reaches the tree, so they can
    // be sorted together. The collection is released when the method returns.
    std::unique_ptr<TWClass_TreeNodeDatas> items = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    fields->GetFieldNamesExt(*items, options, OTDLists::FieldImage, -1, 2, prefix);

    if (options.testFlag(O::lbtvo_AddTableLocvars)) {
        QStringList lines;
        if (!objectTypeDescriptor.isEmpty()) {
            // With an object type given, only its variables are asked for; otherwise those of all
            // object types are gathered into the same list.
            GetSpecialObjectTypeVarList(objectTypeDescriptor, varType1, lines, varType2);
        } else if (const TWClass_ObjectTypes* objectTypes = ObjectTypes()) {
            for (qsizetype i = 0; i < objectTypes->Count(); ++i) {
                if (const TWClass_ObjectType* objectType = objectTypes->ObjectType(i))
                    GetSpecialObjectTypeVarList(objectType->Descriptor(), varType1, lines, varType2);
            }
        }
        // Object types can have the same variable, so the gathered lines may repeat; each is kept
        // once.
        lines.removeDuplicates();
        items->AddNameDescList(lines, OTDLists::FieldImage);
    }

    // Items that no field definition backs: they are added with a null definition and can be told
    // apart by their descriptor.
    if (options.testFlag(O::lbtvo_AddBegOffsetField)) {
        const QString marker = u"-}   "_s;
        items->AddFieldItem(marker + LocalizedString(5986), u"___:%BEG+OFF"_s, nullptr, OTDLists::FieldImage,
                            QString());
        // Only the W1SAMPLE table gets the ground description items: the description itself, three
        // variants of it with an added text, and the names the ground description service
        // supplies.
        if (Ext_SameTextAZ(table, u"W1SAMPLE"_s)) {
            const QString ground = marker + LocalizedString(5985);
            items->AddFieldItem(ground, u"%GEOLDESC"_s, nullptr, OTDLists::FieldImage, QString());
            items->AddFieldItem(ground + u' ' + LocalizedString(1149), u"%GEOLDESC_FROM"_s, nullptr,
                                OTDLists::FieldImage, QString());
            items->AddFieldItem(ground + u' ' + LocalizedString(1150), u"%GEOLDESC_TO"_s, nullptr,
                                OTDLists::FieldImage, QString());
            items->AddFieldItem(ground + u' ' + LocalizedString(5984), u"%GEOLDESC_GROUNDUNIT"_s, nullptr,
                                OTDLists::FieldImage, QString());
            QStringList names;
            // With an empty object type descriptor the search covers all tables, and the first
            // ground description found supplies the names.
            IBorlexGroundDescriptions::Current().AddSpecialTranslationStyleFieldNames(
                GetObjectGroundDescriptionStructureDescriptor(objectTypeDescriptor), names);
            for (const QString& name : names)
                items->AddFieldItem(name, name, nullptr, OTDLists::FieldImage, QString());
        }
    }
    // Sorting has to come after the last addition and before AddToTree, so that variables and
    // extra items take their place among the fields.
    items->SortUp(true);
    items->AddToTree(&tree, node);
}

// Adds up to four independent parts to the tree, one per option: a single table, the head tables,
// their summary and the variables. In this signature varType2 comes before varType1, while
// AddTableNode takes varType1 first; a call ending its numbers with -1, 12 therefore sets varType1
// to 12.
void TWClass_ObjectTypeDefinitions::BuildObjectTypeParameters(
    TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode, const QString& specialPrefix,
    TLTO_BuildFieldListOptions options, int32_t varType2, int32_t varType1, const QString& tableDescriptor,
    const QString& objectTypeDescriptor) const
{
    using O = TLTO_BuildFieldListOption;
    if (options.testFlag(O::lbtvo_addsingletable) && !tableDescriptor.isEmpty()) {
        if (const TWClass_TableStructure* structure =
                TableStructureByDescriptorExt(tableDescriptor, objectTypeDescriptor))
            AddTableNode(tree, parentNode, *structure, specialPrefix, options, objectTypeDescriptor, varType1,
                         varType2, false);
    }
    // Head tables are those that pass the structure check for type 1. The lambda serves both
    // forms: a node per table, or all fields under the given node.
    const auto addHeadTables = [&](TWClass_BorlexTreeNode* node, bool summary) {
        for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
            if (structure->ObjectTypeStructureOK(1))
                AddTableNode(tree, node, *structure, specialPrefix, options, objectTypeDescriptor, varType1,
                             varType2, summary);
        }
    };
    if (options.testFlag(O::lbtvo_addallheadtables))
        addHeadTables(parentNode, false);
    // The summary node is made first, as the parent for the merged fields, and it is there even if
    // no head table follows. The uint16_t cast selects the overload that takes a number in place
    // of a text.
    if (options.testFlag(O::lbtvo_addsummaryheadtable))
        addHeadTables(tree.AddNameDescriptorNode(parentNode, uint16_t(3318), nullptr, 34, u"LOCREGHD"_s),
                      true);
    if (options.testFlag(O::lbtvo_locvars)) {
        TWClass_BorlexTreeNode* calculated =
            tree.AddNameDescriptorNode(parentNode, uint16_t(3308), nullptr, 46, u"CALCPARS"_s);
        // Variables belong to one object type. Without a descriptor there are none to list, and
        // the CALCPARS node stays empty.
        const TWClass_ObjectTypeVars* vars =
            objectTypeDescriptor.isEmpty() ? nullptr : FindObjectTypeVars(objectTypeDescriptor);
        // Ordered by ParameterListName. Two variables with the same such name end up as one node.
        TBorlexStringList chosen;
        chosen.SetSorted(true);
        chosen.SetDuplicates(dupIgnore);
        const bool layerValues = options.testFlag(O::lbtvo_wlqlocvars);
        for (qsizetype i = 0; vars && i < vars->Count(); ++i) {
            TWClass_ObjectTypeVar* var = vars->Var(i);
            if (!var)
                continue;
            // With lbtvo_wlqlocvars the variable's value decides and both types are ignored.
            // Otherwise one of the two types has to match, and -1 switches a type off; with both
            // at -1 no variable is chosen.
            const bool wanted =
                layerValues ? std::find(std::begin(OTDLists::LayerQueryVarValues),
                                        std::end(OTDLists::LayerQueryVarValues),
                                        var->VarValueAsInteger()) != std::end(OTDLists::LayerQueryVarValues)
                            : (varType1 != -1 && var->VarType() == varType1) ||
                                  (varType2 != -1 && var->VarType() == varType2);
            if (wanted)
                chosen.AddObject(var->ParameterListName(), var);
        }
        for (int i = 0; i < chosen.Count(); ++i) {
            const auto* var = static_cast<const TWClass_ObjectTypeVar*>(chosen.Objects(i));
            // The order comes from ParameterListName, but the node shows the UI name. The percent
            // sign marks the descriptor as a variable: "DEPTH" becomes "%DEPTH".
            tree.AddNameDescriptorNode(calculated, var->DisplayNameUILocalized(), nullptr,
                                       OTDLists::FieldImage, u'%' + var->Descriptor());
        }
    }
}

// Returns the investigation type of the object type's table of the given type and, if asked, fills
// the tree for it. An unknown object type or a missing table gives an empty string and an
// unchanged tree.
QString TWClass_ObjectTypeDefinitions::BuildInvTypeParameters(TWClass_BorlexTree& tree,
                                                              const QString& objectTypeDescriptor,
                                                              TLTO_BuildFieldListOptions options,
                                                              uint16_t tableType) const
{
    using O = TLTO_BuildFieldListOption;
    if (!HasObjectType(objectTypeDescriptor))
        return QString();
    const TWClass_TableStructure* structure =
        TableStructureByType(tableType, false, -1, objectTypeDescriptor);
    if (!structure || !structure->Description())
        return QString();
    const QString investigationType = structure->Description()->Tab_InvestigationType();
    // Without lbtvo_AddInvTables the call is a plain look-up and the tree stays untouched.
    if (!options.testFlag(O::lbtvo_AddInvTables))
        return investigationType;
    // Adds the head tables twice over: first a node per table with no prefix, then the merged
    // summary, whose fields get LOCREGHD as their prefix through lbtvo_AppendTabDesc.
    const auto addHeadTables = [&]() {
        BuildObjectTypeParameters(tree, nullptr, QString(), O::lbtvo_addallheadtables, -1, -1, QString(),
                                  objectTypeDescriptor);
        BuildObjectTypeParameters(tree, nullptr, QString(),
                                  O::lbtvo_addsummaryheadtable | O::lbtvo_AppendTabDesc, -1, -1, QString(),
                                  objectTypeDescriptor);
    };
    // The one option of the caller that is handed on to the single table; the others are only
    // tested here.
    const TLTO_BuildFieldListOptions tableLocvars = options & O::lbtvo_AddTableLocvars;
    const QString table = structure->Description()->Tab_Desc();
    switch (tableType) {
    case 1:
        addHeadTables();
        break;
    case 8:
        // -1 and 12 are varType2 and varType1 in that order, so the table's variables are those of
        // type 12. The case for table type 9 uses 4 in the same place and also asks for the begin
        // and offset item.
        BuildObjectTypeParameters(tree, nullptr, QString(), O::lbtvo_addsingletable | tableLocvars, -1, 12,
                                  table, objectTypeDescriptor);
        if (options.testFlag(O::lbtvo_AddHeadTablesForPRBAndFil))
            addHeadTables();
        break;
    case 9:
        BuildObjectTypeParameters(tree, nullptr, QString(),
                                  O::lbtvo_addsingletable | O::lbtvo_AddBegOffsetField | tableLocvars, -1, 4,
                                  table, objectTypeDescriptor);
        if (options.testFlag(O::lbtvo_AddHeadTablesForPRBAndFil))
            addHeadTables();
        break;
    // Other table types add nothing to the tree, yet their investigation type is still returned.
    default:
        break;
    }
    return investigationType;
}

void TWClass_ObjectTypeDefinitions::BuildDataSequenceParameters(TWClass_BorlexTree& tree,
                                                                const QString& dataSequenceName,
                                                                const TWClass_TableStructure& structure,
                                                                const QString& unitSystemGUID,
                                                                const QString& objectTypeDescriptor) const
{
    // The unit is set on a private copy, so the shared table definitions keep theirs.
    std::unique_ptr<TWClass_TableStructure> copy = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    copy->AssignClass(&structure);
    const TWClass_DataSequenceTypesHolder* holder = GetDataSequenceTypesHolder(objectTypeDescriptor);
    // Has to happen before the node is made, because the node takes its own copy of the structure
    // and would otherwise show the old unit. Without a holder for the object type the unit is
    // empty.
    copy->SNDDATA_SetUnit(
        holder ? IBorlexDataSequenceTypes::Current().GetUnitSymbol(*holder, dataSequenceName, unitSystemGUID)
               : QString());
    const TWClass_TableDescription* description = copy->Description();
    // The node keeps its own copy of the structure, so that the field items it shows stay valid
    // as long as the tree.
    TWClass_BorlexTreeNode* node = tree.AddNameDescriptorNodeExt(
        nullptr, description ? description->DisplayNameUILocalized() : QString(), copy.get(), nullptr,
        copy->GetImageIndex(), description ? description->Tab_Desc() : QString());
    // The fields are read from the node's copy and not from the local one, which is gone when the
    // method returns. If the node or its structure is missing, no field items are added.
    const auto* kept = node ? dynamic_cast<const TWClass_TableStructure*>(node->ExtData()) : nullptr;
    const TWClass_FieldDefs* fields = kept ? kept->FieldDefs() : nullptr;
    if (!fields)
        return;
    std::unique_ptr<TWClass_TreeNodeDatas> items = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    // Starts at field 2 like the other parameter trees, but with no options and no prefix.
    fields->GetFieldNamesExt(*items, {}, OTDLists::FieldImage, -1, 2, QString());
    items->SortUp(true);
    items->AddToTree(&tree, node);
}
