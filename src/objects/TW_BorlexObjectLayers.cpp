// The layer depth model of the location object: top and bottom of a layer from the stored depths,
// layers by depth, main layers and their components, creating and deleting layer records and the
// last-depth check.
#include "objects/TW_BorlexObject.h"

#include "foundation/text/Ext_Strings.h"
#include "objects/BorlexObjectLayers.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace BorlexObjectLayers;

// Derives the top and bottom of layers from stored depths and builds on them the look-up by depth,
// the component queries, record creation and deletion, and the depth selection test. Two table
// shapes run through it. With components, main records and components share a layer ID and the
// counter field tells them apart; in a plain table the neighbouring record supplies the missing
// bound, so row order matters. A selection test passes from LAYERS_CheckDepthSelection through
// LAYERS_IsDepthSelector and LAYERS_GetRecordByDepth to the range calculation. Tables are looked
// up by descriptor on each call, and row indexes change when records are created or deleted.
void TWClass_BorlexObject::LAYERS_GetLayerBegEnd(const TWClass_Table& table,
                                                 const TWClass_Record* layerRecord, double& depthFrom,
                                                 double& depthTo, bool& hgCalculated,
                                                 bool& lgCalculated) const
{
    // The outputs are set before the early return, so a null record or a table without a structure
    // yields 0 to 0 with both flags false.
    depthFrom = 0.0;
    depthTo = 0.0;
    hgCalculated = false;
    lgCalculated = false;
    const TWClass_TableStructure* structure = table.TableStructure();
    if (!layerRecord || !structure)
        return;
    const int32_t toField = structure->GetDepthToFldNr();
    if (HasComponents(table)) {
        const int32_t idField = structure->GetDepthLayerIDFld();
        const int32_t counterField = structure->GetDepthLayerCntFld();
        const int32_t layerID = layerRecord->GetValueInt(idField);
        // A component first inherits the range of its main layer; its own stored bounds then
        // replace it one by one, and a flag marks each bound that stayed inherited. With mains
        // ending at 2.0 and 5.0, a component of the second that stores only a bottom of 3.5 gets
        // 2.0 to 3.5 and hgCalculated is true.
        if (!layerRecord->IsMainLayer(counterField)) {
            int32_t mainIndex = -1;
            if (const TWClass_Record* main = table.FindMainRecord(layerID, idField, mainIndex, counterField))
                depthTo = DepthValue(*main, toField);
            if (const TWClass_Record* previous = table.FindPreviousMainRecord(layerID, idField, counterField))
                depthFrom = DepthValue(*previous, toField);
            const int32_t fromField = structure->GetDepthFromFldNr();
            if (layerRecord->GetValueEmpty(fromField))
                hgCalculated = true;
            else
                depthFrom = DepthValue(*layerRecord, fromField);
            if (layerRecord->GetValueEmpty(toField))
                lgCalculated = true;
            else
                depthTo = DepthValue(*layerRecord, toField);
            return;
        }
        // A main layer stores just its bottom here; the top is the bottom of the previous main
        // layer, or 0 when there is none. The flags stay false although the top comes from another
        // record.
        depthTo = DepthValue(*layerRecord, toField);
        if (const TWClass_Record* previous = table.FindPreviousMainRecord(layerID, idField, counterField))
            depthFrom = DepthValue(*previous, toField);
        return;
    }
    // Without components the position in the table decides which neighbour supplies the other
    // bound, and the sign of the value decides whether that is the record before or after.
    const qsizetype index = layerRecord->RecordIndex();
    const double value = DepthValue(*layerRecord, toField);
    // Stored values -1.5, 2.0 and 5.0 give the ranges -1.5 to 0, 0 to 2.0 and 2.0 to 5.0: the
    // first is a top, the other two are bottoms.
    if (value >= 0.0) {
        depthTo = value;
        const TWClass_Record* previous = index > 0 ? table.FindRecord(int32_t(index - 1)) : nullptr;
        // The first layer below the reference level starts at 0.
        depthFrom = previous ? std::max(0.0, DepthValue(*previous, toField)) : 0.0;
        return;
    }
    // A negative value is the top of a layer above the reference level.
    depthFrom = value;
    const TWClass_Record* next = index >= 0 ? table.FindRecord(int32_t(index + 1)) : nullptr;
    const double nextValue = next ? DepthValue(*next, toField) : 0.0;
    // The next record closes a layer above the reference level only while it is not below that
    // level itself. Values -3.0, -1.0 and 2.0 give -3.0 to -1.0 and then -1.0 to 0.
    depthTo = nextValue <= 0.0 ? nextValue : 0.0;
}

// For callers that do not need to know whether a bound was inherited; the two flags are dropped.
void TWClass_BorlexObject::LAYERS_GetLayerBegEnd(const TWClass_Table& table,
                                                 const TWClass_Record* layerRecord, double& depthFrom,
                                                 double& depthTo) const
{
    bool hgCalculated = false;
    bool lgCalculated = false;
    LAYERS_GetLayerBegEnd(table, layerRecord, depthFrom, depthTo, hgCalculated, lgCalculated);
}

void TWClass_BorlexObject::LAYERS_GetLayerBegEnd(const QString& tableDescriptor,
                                                 const TWClass_Record* layerRecord, double& depthFrom,
                                                 double& depthTo) const
{
    // Cleared here as well, because a missing table never reaches the overload that clears them.
    depthFrom = 0.0;
    depthTo = 0.0;
    if (const TWClass_Table* table = TABLES_FindTable(tableDescriptor))
        LAYERS_GetLayerBegEnd(*table, layerRecord, depthFrom, depthTo);
}

// Fills the range of the main layer with this ID and returns the content of its field extFld. The
// depths are filled even when extFld is empty, so a caller can ask for the range alone. An empty
// result does not mean that no layer was found.
QString TWClass_BorlexObject::LAYERS_GetMainFromTo(const TWClass_Table& table, int32_t actLayerId,
                                                   const QString& extFld, double& depthFrom,
                                                   double& depthTo) const
{
    depthFrom = 0.0;
    depthTo = 0.0;
    const TWClass_TableStructure* structure = table.TableStructure();
    if (!structure)
        return QString();
    const int32_t idField = structure->GetDepthLayerIDFld();
    const int32_t counterField = structure->GetDepthLayerCntFld();
    const int32_t toField = structure->GetDepthToFldNr();
    // Needed just as an output argument of the search; the index is not used afterwards.
    int32_t mainIndex = -1;
    const TWClass_Record* main = table.FindMainRecord(actLayerId, idField, mainIndex, counterField);
    if (!main)
        return QString();
    depthTo = DepthValue(*main, toField);
    // Without a previous main layer the top keeps the 0 set at the start.
    if (const TWClass_Record* previous = table.FindPreviousMainRecord(actLayerId, idField, counterField))
        depthFrom = DepthValue(*previous, toField);
    if (extFld.isEmpty() || !structure->FieldDefs())
        return QString();
    return main->GetValue(structure->FieldDefs()->FindFieldIndex(extFld));
}

QString TWClass_BorlexObject::LAYERS_GetMainFromTo(const QString& tabDesc, int32_t actLayerId,
                                                   const QString& extFld, double& depthFrom,
                                                   double& depthTo) const
{
    depthFrom = 0.0;
    depthTo = 0.0;
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    return table ? LAYERS_GetMainFromTo(*table, actLayerId, extFld, depthFrom, depthTo) : QString();
}

TWClass_Record* TWClass_BorlexObject::LAYERS_GetRecordByDepth(const QString& tabDesc, double depth) const
{
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    // Without a bottom field no range can be formed, so such a table is treated like an empty one.
    if (!table || table->RecordCount() == 0 || table->TableStructure()->GetDepthToFldNr() < 0)
        return nullptr;
    // The first matching record in the order of MainRecords wins, even if ranges overlap.
    for (TWClass_Record* record : MainRecords(*table)) {
        double hg = 0.0;
        double lg = 0.0;
        LAYERS_GetLayerBegEnd(*table, record, hg, lg);
        // The top is excluded and the bottom included, so a depth on a boundary belongs to the
        // layer above it: with 0 to 2.0 and 2.0 to 5.0, depth 2.0 finds the first. Depth 0 would
        // then miss a layer that starts there, so it is matched by a top of exactly 0 instead.
        if (depth == 0.0 ? hg == 0.0 : (hg < depth && depth <= lg))
            return record;
    }
    return nullptr;
}

// Here hg is both input and output: it is overwritten only by a negative top, otherwise the
// caller's value stays, so it must hold the bottom reached so far. The result is false only for
// the last record of a null-based table without isDepthNumb.
bool TWClass_BorlexObject::LAYERS_CheckRecordRange(const TWClass_Table& table,
                                                   const TWClass_Record& layerRecord, int32_t i,
                                                   bool isNullBased, bool isDepthNumb, int32_t depthFromFld,
                                                   int32_t depthToFld, double& hg, double& lg) const
{
    if (isNullBased && !isDepthNumb) {
        // The stored value is the top of the layer; the last record closes the column.
        if (i < table.RecordCount() - 1) {
            const TWClass_Record* next = table.FindRecord(i + 1);
            // The top of the following record is the bottom of this one; hg is left to the caller.
            lg = next ? DepthValue(*next, depthToFld) : 0.0;
            return true;
        }
        lg = DepthValue(layerRecord, depthToFld);
        return false;
    }
    lg = DepthValue(layerRecord, depthToFld);
    if (isDepthNumb || depthFromFld >= 0) {
        // Only a negative top is taken from the record; a positive one starts at the bottom above.
        if (depthFromFld >= 0 && !layerRecord.GetValueEmpty(depthFromFld)) {
            const double from = DepthValue(layerRecord, depthFromFld);
            if (from < 0.0)
                hg = from;
        }
        return true;
    }
    // Same rule as in LAYERS_GetLayerBegEnd: a stored -2.0 followed by 3.0 becomes hg -2.0 and lg
    // 0.
    if (lg < 0.0) {
        hg = lg;
        const TWClass_Record* next = i < table.RecordCount() - 1 ? table.FindRecord(i + 1) : nullptr;
        const double nextValue = next ? DepthValue(*next, depthToFld) : 0.0;
        lg = nextValue <= 0.0 ? nextValue : 0.0;
    }
    return true;
}

// Appends to resultRecords without clearing it, unlike LAYERS_GetLayerComponents, and returns the
// size of the whole list. A caller that wants the number of layers must pass an empty list.
int32_t TWClass_BorlexObject::LAYERS_GetLayerRecordPointers(const QString& tabDesc, bool withSubs,
                                                            QList<TWClass_Record*>& resultRecords) const
{
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    if (!table)
        return 0;
    if (!HasComponents(*table)) {
        for (int32_t i = 0; i < table->RecordCount(); ++i)
            resultRecords.append(table->GetRecord(i));
        return static_cast<int32_t>(resultRecords.size());
    }
    const TWClass_TableStructure* structure = table->TableStructure();
    const int32_t idField = structure->GetDepthLayerIDFld();
    for (TWClass_Record* main : MainRecords(*table)) {
        resultRecords.append(main);
        // Components follow directly behind their main layer. A main record with an empty ID gets
        // none, since there is no ID to match them by.
        if (withSubs && !main->GetValueEmpty(idField))
            resultRecords.append(ComponentRecords(*table, main->GetValueInt(idField)));
    }
    return static_cast<int32_t>(resultRecords.size());
}

// Scans the whole table, so the components need not stand next to their main layer; they come out
// in table order.
int32_t TWClass_BorlexObject::LAYERS_GetLayerComponents(const TWClass_Table& layerTab, int32_t layerIDFld,
                                                        int32_t layerID, int32_t layerCntFld,
                                                        QList<TWClass_Record*>& comps) const
{
    comps.clear();
    for (int32_t i = 0; i < layerTab.RecordCount(); ++i) {
        TWClass_Record* record = layerTab.GetRecord(i);
        // The empty test comes before the number comparison so that a record without an ID cannot
        // match through whatever number an empty field reads as.
        if (!record->GetValueEmpty(layerIDFld) && record->GetValueInt(layerIDFld) == layerID &&
            !record->IsMainLayer(layerCntFld))
            comps.append(record);
    }
    return static_cast<int32_t>(comps.size());
}

// Finds the span covered by the stored depths of a layer's components; inherited bounds do not
// count. When the result is false the outputs still hold the start values and must not be used as
// depths.
bool TWClass_BorlexObject::LAYERS_GetSubMinMax(const QString& tabDesc, int32_t actLayerId, double& minDepth,
                                               double& maxDepth) const
{
    // The limits start the wrong way round so that the first depth found replaces both.
    minDepth = 1.7E38;
    maxDepth = -1.7E38;
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    if (!table)
        return false;
    const TWClass_TableStructure* structure = table->TableStructure();
    bool found = false;
    for (const TWClass_Record* component : ComponentRecords(*table, actLayerId)) {
        // Each stored bound counts by itself. Components with 2.0 to 3.5 and with just a bottom of
        // 4.0 give 2.0 and 4.0.
        for (const int32_t field : {structure->GetDepthFromFldNr(), structure->GetDepthToFldNr()}) {
            if (field < 0 || component->GetValueEmpty(field))
                continue;
            const double value = DepthValue(*component, field);
            minDepth = std::min(minDepth, value);
            maxDepth = std::max(maxDepth, value);
            found = true;
        }
    }
    return found;
}

// Makes sure that the layer has a record at recordIndex, which counts within the records of
// layerID and not within the table. In a table with components the result is true when records
// were created, and false when the record already existed and no insertion was asked for.
bool TWClass_BorlexObject::LAYERS_RecordNeeded(const QString& tabDesc, int32_t recordIndex, int32_t layerID,
                                               bool doInsert, bool useDefs)
{
    TWClass_Table* table = TABLES_TableNeeded(tabDesc);
    if (!table)
        return false;
    if (!HasComponents(*table))
        return table->ObjectRecordNeeded(recordIndex, doInsert, useDefs);

    // A new record takes the internal group of the layer version the table belongs to.
    QString group;
    const TWClass_TableStructure* structure = table->TableStructure();
    const qsizetype groupField = structure->FieldDefs()->FindFieldIndex(u"INTGRUPPE"_s);
    if (groupField >= 0) {
        QString titleDescriptor;
        QString detailDescriptor;
        qsizetype versionField = -1;
        const TWClass_TableStructure* titleStructure =
            TTABS_GetTITDesc(vttps_Layer, titleDescriptor, versionField, detailDescriptor)
                ? TABLES_ReadStructure(titleDescriptor)
                : nullptr;
        // The title record is read only if its structure has the group field too. If any step
        // fails the group stays empty and new records are left without one.
        if (titleStructure && titleStructure->FieldDefs()->FindFieldIndex(u"INTGRUPPE"_s) >= 0) {
            qsizetype titleGroupField = -1;
            if (const TWClass_Record* title =
                    TTABS_GetGenRecordByVersion(vttps_Layer, TTABS_GetTempTabID(tabDesc), titleGroupField))
                group = title->GetValue(titleGroupField);
        }
    }
    // Both creating paths go through here, so filled-up and inserted records get the same layer ID
    // and group.
    const auto create = [&](int32_t position) {
        TWClass_Record* record = table->CreateLayerRecord(position, useDefs, layerID);
        if (groupField >= 0 && !group.isEmpty())
            record->SetValue(groupField, group);
    };

    const int32_t count = table->GetTypeDependedRecordCount(layerID);
    // Fills the gap up to and including the wanted index, whatever doInsert says: with 2 records
    // and index 4, three are created.
    if (recordIndex >= count) {
        for (int32_t i = count; i <= recordIndex; ++i)
            create(-1);
        return true;
    }
    // From here on the index lies within the existing records or is negative, and a negative index
    // creates nothing.
    if (!doInsert || recordIndex < 0)
        return false;
    const TWClass_Record* at = table->FindRecord(recordIndex, layerID, structure->GetDepthLayerIDFld(),
                                                 structure->GetDepthLayerCntFld());
    // CreateLayerRecord is given a row of the table, so the index within the layer is translated
    // through the record found there.
    create(at ? static_cast<int32_t>(at->RecordIndex()) : -1);
    return true;
}

void TWClass_BorlexObject::LAYERS_DeleteRecord(const QString& descriptor, int32_t recordIndex,
                                               int32_t layerID)
{
    TWClass_Table* table = TABLES_FindTable(descriptor);
    if (!table)
        return;
    if (!HasComponents(*table)) {
        if (table->FindRecord(recordIndex))
            table->DeleteRecord(recordIndex);
        return;
    }
    // The index counts within layerID, while DeleteRecord takes the row of the table; the record
    // supplies the translation.
    const TWClass_Record* record = TABLES_GetRecord(descriptor, recordIndex, layerID);
    if (!record)
        return;
    const qsizetype layerIDField = table->TableStructure()->GetDepthLayerIDFld();
    // The ID has to be copied before the deletion, as the record must not be used after it.
    const QString deletedLayer = record->GetValue(layerIDField);
    table->DeleteRecord(static_cast<int32_t>(record->RecordIndex()));
    // A main layer takes its components along.
    if (layerID == -1 && !deletedLayer.isEmpty()) {
        // Runs backwards because a deletion moves the later rows up; a forward loop would skip the
        // row after each deleted one.
        for (int32_t i = table->RecordCount() - 1; i >= 0; --i) {
            if (table->GetRecord(i)->GetValue(layerIDField) == deletedLayer)
                table->DeleteRecord(i);
        }
    }
}

bool TWClass_BorlexObject::LAYERS_CheckLastDepth(const QString& tabDesc)
{
    // Once this flag is set the depths are not compared again; the method reads the flag but does
    // not set it.
    if (LastLayerDepthChecked)
        return true;
    const double maximum = TABLES_GetMaxTableDepth(tabDesc);
    // A maximum of 0 passes, so a table without depths raises no objection. With an end depth of
    // 10, layers down to 8 fail and layers down to 10 or 12 pass.
    return maximum == 0.0 || maximum >= GENDATA_GetEndDepth();
}

// --- Depth selection --------------------------------------------------------------------------

namespace TWBorlexObjectLayersDepthDetail {

// The sign-class table that stands for a ground description without borehole layers.
constexpr char16_t SignClassTable[] = u"W1SRCLAS";

// The empty result makes LAYERS_IsDepthSelector refuse the selector, so an unusable parameter does
// not exclude a location.
QString SelectorExpression(const TWClass_Selector& selector)
{
    try {
        return selector.Expression();
    } catch (const std::exception&) {
        // A parameter that is no value of its kind: the selector takes no part, as in lists.
        return QString();
    }
}

} // namespace TWBorlexObjectLayersDepthDetail

// Returns the structure of the layer table that the selector tests, or null if it is no depth
// selector. usedTable may already have been changed when null is returned, so it counts only
// together with a structure.
TWClass_TableStructure* TWClass_BorlexObject::LAYERS_IsDepthSelector(const TWClass_Selector& selector,
                                                                     QString& usedTable) const
{
    using namespace TWBorlexObjectLayersDepthDetail;
    if (SelectorExpression(selector).isEmpty() || selector.IsDataTypeSelection() || selector.ContainsHasAny())
        return nullptr;
    usedTable = selector.SelectionObject();
    const TWClass_ObjectTypeDefinitions* definitions = ReadObjectTypeDefinitions();
    const QString groundDescription =
        definitions ? definitions->GetObjectGroundDescriptionStructureDescriptor(ObjectDescriptor())
                    : QString();
    bool endedAsGroundDescription = false;
    if (Ext_SameTextAZ(usedTable, QString::fromUtf16(SignClassTable))) {
        // Sign classes without records give way to the ground description, if the object type has
        // one.
        if (TABLES_GetRecordCount(usedTable) < 1 && !groundDescription.isEmpty()) {
            usedTable = groundDescription;
            endedAsGroundDescription = true;
        }
    } else if (!groundDescription.isEmpty() && usedTable.startsWith(groundDescription, Qt::CaseInsensitive)) {
        // Borehole layers of the ground description, else its sign classes.
        if (TABLES_FindLayerDataClass(groundDescription)) {
            usedTable = groundDescription;
            endedAsGroundDescription = true;
        } else {
            usedTable = QString::fromUtf16(SignClassTable);
        }
    }
    TWClass_TableStructure* structure = TABLES_FindStructure(usedTable);
    // The type is tested after the redirection, so it is the replacement table that must be a
    // layer table.
    if (!structure || !IsLayerTableType(structure->Description()->Tab_Type()))
        return nullptr;
    // After a switch to the ground description the caller gets the selector's own table name back,
    // while the returned structure remains that of the ground description. The two can therefore
    // name different tables.
    if (endedAsGroundDescription)
        usedTable = selector.SelectionObject();
    return structure;
}

// A missing preselection or selector list counts as having no depth selection.
bool TWClass_BorlexObject::LAYERS_HasDepthSelection(const TWClass_PreSelection* preSelection) const
{
    const TWClass_Selectors* selectors = preSelection ? preSelection->Selectors() : nullptr;
    for (qsizetype i = 0; selectors && i < selectors->Count(); ++i) {
        QString usedTable;
        if (const TWClass_Selector* selector = selectors->Item(i);
            selector && LAYERS_IsDepthSelector(*selector, usedTable))
            return true;
    }
    return false;
}

// The depth selectors are joined by "and": the first one that fails decides. Other selectors are
// passed over, so a preselection without depth selectors is fulfilled.
bool TWClass_BorlexObject::LAYERS_CheckDepthSelection(const TWClass_PreSelection* preSelection,
                                                      double bottomDepth) const
{
    using namespace TWBorlexObjectLayersDepthDetail;
    const TWClass_Selectors* selectors = preSelection ? preSelection->Selectors() : nullptr;
    for (qsizetype i = 0; selectors && i < selectors->Count(); ++i) {
        const TWClass_Selector* selector = selectors->Item(i);
        QString usedTable;
        const TWClass_TableStructure* structure =
            selector ? LAYERS_IsDepthSelector(*selector, usedTable) : nullptr;
        if (!structure)
            continue;
        if (structure->Description()->IsClassData()) {
            // Borehole layers of a ground description are tested by the ground description itself;
            // a class-data table without them passes.
            continue;
        }
        // The tested record is the layer that holds bottomDepth; on a boundary that is the upper
        // layer. If no layer reaches this depth the selection fails.
        const TWClass_Record* record = LAYERS_GetRecordByDepth(usedTable, bottomDepth);
        if (!record || !RecordMatchesSelection(SelectorExpression(*selector), record, structure->FieldDefs()))
            return false;
    }
    return true;
}
