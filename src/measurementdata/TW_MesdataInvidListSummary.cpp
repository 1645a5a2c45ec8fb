// Summary tables: the records of several data types of one INVID joined side by side into rows,
// completed with the data of the object table that carries the INVID.
#include "measurementdata/TW_MesdataInvidList.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TIDO_LinkPart.h"
#include "measurementdata/TIDO_Linker.h"
#include "measurementdata/TIDO_SortedINVIDList.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/model/TComplexDataTypeJoin.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QHash>
#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWMesdataInvidListSummaryDetail {

// Builds one wide result table for a list of INVIDs. First the column layout is fixed and its
// positions are stored in a TIDO_Linker: one block of columns per root data type, then a depth
// column, then the object's own columns. Then the records of one INVID after the other are joined
// into rows by a shared link value (offset, date or name) and completed with object data. The
// column positions in the linker are the contract between the two phases, so the layout has to be
// prepared before linking and must not be reordered afterwards. Selections on depth and text run
// last, on the collected rows.
constexpr char16_t BegOffField[] = u"___:%BEG+OFF";
constexpr char16_t GeolDescField[] = u"%GEOLDESC";
constexpr char16_t GeolDescFromField[] = u"%GEOLDESC_FROM";
constexpr char16_t GeolDescToField[] = u"%GEOLDESC_TO";
constexpr char16_t GroundUnitField[] = u"%GEOLDESC_GROUNDUNIT";
constexpr char16_t SampleTableDescriptor[] = u"W1SAMPLE";
constexpr uint16_t MainTableType = 1;
// This and the next constant are the link columns for parts without an offset field. They count
// within the part's own record, not within the joined row.
constexpr int32_t SampleNameField = 3;
constexpr int32_t SampleDateField = 4;
// Column of an object table record that is compared with the wanted INVID, ignoring case.
constexpr qsizetype ObjectRecordINVIDField = 2;

// The structures of the table type that the object type's check passed, in their order.
std::vector<const TWClass_TableStructure*> CheckedStructures(const TWClass_BorlexObject& object,
                                                             uint16_t tableType)
{
    std::vector<const TWClass_TableStructure*> structures;
    const TWClass_ObjectTypeDefinitions* definitions = object.ReadObjectTypeDefinitions();
    if (!definitions)
        return structures;
    for (const TWClass_TableStructure* structure : definitions->AllStructures()) {
        if (structure && structure->ObjectTypeStructureOK(tableType))
            structures.push_back(structure);
    }
    return structures;
}

// The object type's main tables (type 1).
std::vector<const TWClass_TableStructure*> MainStructures(const TWClass_BorlexObject& object)
{
    return CheckedStructures(object, MainTableType);
}

// A field of the kind of the first "DEPTH" field of the layout, under another name; a
// floating-point field of the name when the layout has none.
void AddDepthLikeField(TWClass_FieldDefs& fields, const QList<int32_t>& depthFields, const QString& name)
{
    if (!depthFields.isEmpty()) {
        // The field passes through a temporary list because source and destination are the same
        // list here; it is never read while it is being extended.
        auto depth = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        depth->AppendFields(fields, depthFields.first(), QString(), {}, depthFields.first());
        fields.AppendFields(*depth, {});
        // Exactly one field was appended, so it is the last one. Callers rely on this too and take
        // Count() - 1 as the position of the new column in both branches.
        TWClass_FieldDef* copy = fields.FieldDef(fields.Count() - 1);
        copy->SetField_Name(name);
        copy->SetField_Long(name);
        return;
    }
    fields.AddDoubleFieldDef(name, name);
}

// The name of a field of a joined complex record without the descriptor in front.
QString OwnFieldName(const QString& name)
{
    // Cuts at the first colon: "ABC:DEPTH" gives "DEPTH", while a name without a colon comes back
    // unchanged.
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

// The records of the table that every applicable selector of the pre-selection accepts (those
// with no selection object or with this descriptor). A selector whose condition cannot be decided
// accepts every record; a cancel passes on.
std::vector<TWClass_Record*> AcceptedRecords(const TWClass_Table& table, const QString& descriptor,
                                             const TWClass_PreSelection* preSelection)
{
    // The list holds plain pointers to records that stay in the table, so it is usable only as
    // long as the table's records are left alone.
    std::vector<TWClass_Record*> records;
    const TWClass_TableData* data = table.TableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i)
        records.push_back(data->Record(i));
    if (!preSelection || !preSelection->HasRelatedSelection(descriptor))
        return records;
    const TWClass_Selectors* selectors = preSelection->Selectors();
    for (qsizetype s = 0; s < selectors->Count(); ++s) {
        const TWClass_Selector* selector = selectors->Item(s);
        if (!selector || !(selector->UndefinedObject() ||
                           selector->SelectionObject().compare(descriptor, Qt::CaseInsensitive) == 0))
            continue;
        try {
            const QString expression = selector->Expression();
            // An empty expression restricts nothing, so the selector is passed over.
            if (expression.isEmpty())
                continue;
            const std::vector<TWClass_Record*> matching =
                data->SelectionRecords(table.ReadTableStructure()->FieldDefs(), expression, u'_', u'%');
            const QSet<const TWClass_Record*> keep(matching.begin(), matching.end());
            // Selectors combine as AND, and the table's order is kept. With records r1, r2, r3, a
            // first selector matching r1 and r3 and a second matching r1 and r2, only r1 remains.
            std::erase_if(records, [&](const TWClass_Record* record) { return !keep.contains(record); });
        } catch (const std::exception& e) {
            // Any failure other than a cancel leaves the list as it was before this selector, and
            // the loop goes on with the next one.
            if (IsUserCancelledError(e))
                throw;
        }
    }
    return records;
}

// The records of the loaded table after the selectors of its data type, in order: those that the
// first failing selector met are kept.
std::unique_ptr<TWClass_Table> SelectedCopy(const TWClass_Table& loaded, const QString& descriptor,
                                            const TWClass_PreSelection& preSelection)
{
    auto copy = TW_Borlex::CreateRoot<TWClass_Table>();
    copy->AssignClass(&loaded);
    const TWClass_Selectors* selectors = preSelection.Selectors();
    for (qsizetype s = 0; s < selectors->Count(); ++s) {
        const TWClass_Selector* selector = selectors->Item(s);
        if (!selector || !(selector->UndefinedObject() ||
                           selector->SelectionObject().compare(descriptor, Qt::CaseInsensitive) == 0))
            continue;
        try {
            // Each selection works on what the previous one left in the copy, so here too the
            // selectors combine as AND. The condition is evaluated on the copy to keep the loaded
            // table complete for later summaries.
            copy->TableData()->MakeSelection(copy->TableStructure()->FieldDefs(), selector->Expression(),
                                             u'_', u'%');
        } catch (const std::exception& e) {
            if (IsUserCancelledError(e))
                throw;
            // Unlike AcceptedRecords, which skips a failing selector and continues, the first
            // failure ends the narrowing; the later selectors are not applied.
            break;
        }
    }
    return copy;
}

// Joins the record at the data type's place of the joined row, then each of its detail records
// in turn behind it (recursively); a row that got no detail at its level is appended.
class TComplexJoiner
{
public:
    TComplexJoiner(TWClass_MesdataData& entry, TWClass_Table& table, bool withExtensions,
                   const TWClass_PreSelection* preSelection)
        : FEntry(entry), FTable(table), FWithExtensions(withExtensions), FPreSelection(preSelection)
    {
    }

    void Join(const TWClass_MeasurementDataType& dataType, const TWClass_Record& record, TWClass_Record& row)
    {
        const TComplexDataTypeJoin& join = *dataType.ComplexDataTypeJoin();
        // Start and end are inclusive columns of the joined row, hence the + 1: a type occupying
        // columns 4 to 9 contributes 6 values, placed from column 4.
        row.AddValues(record, join.DataTypeEnd - join.DataTypeStart + 1, FWithExtensions, join.DataTypeStart);
        bool hadDetail = false;
        // A type without an SMPID column cannot be referred to by details, so its record goes
        // straight to the result as a finished row.
        if (join.DataTypeSMPID >= 0) {
            const TWClass_MeasurementDataTypeGroups* groups = dataType.MeasurementDataTypeGroups();
            for (qsizetype g = 0; g < groups->Count(); ++g) {
                const TWClass_MeasurementDataTypeGroup* group = groups->Group(g);
                const TWClass_MeasurementDataTypes* members = group ? group->MeasurementDataTypes() : nullptr;
                for (qsizetype m = 0; members && m < members->Count(); ++m) {
                    const TWClass_MeasurementDataType* member = members->DataType(m);
                    // A member takes part only if it was selected and has a column that refers to
                    // its master.
                    if (!member || !member->ComplexDataTypeJoin()->Selected ||
                        member->ComplexDataTypeJoin()->DataTypeParentSMPID < 0)
                        continue;
                    bool masterOK = false;
                    // The ID comes from the joined row, where the master's values were just
                    // placed. It is truncated to an integer, as DetailsOf does with the parent
                    // value, so that both sides compare equal.
                    const int32_t masterID =
                        static_cast<int32_t>(row.GetValueReal(join.DataTypeSMPID, masterOK));
                    if (!masterOK)
                        continue;
                    for (const TWClass_Record* detail : DetailsOf(*member, masterID)) {
                        // Wipes what the previous detail and its own details left behind this
                        // type's columns, while the master's values stay. Details of different
                        // members therefore never share a row: two details of one member and one
                        // of another, none with details of its own, give three rows.
                        row.ClearValues(join.DataTypeEnd + 1);
                        Join(*member, *detail, row);
                        // Each nested Join adds at least one row, so the master is already
                        // represented in the result from here on.
                        hadDetail = true;
                    }
                }
            }
        }
        // Only the deepest level reached is written. A master with details appears through their
        // rows and gets no extra row of its own; one without details still appears, with the
        // columns behind it empty.
        if (!hadDetail)
            FTable.AddRecord(&row);
    }

    std::vector<TWClass_Record*> Accepted(const TWClass_MeasurementDataType& dataType)
    {
        const TWClass_MesdataDataType* loaded =
            FEntry.MesdataDataTypes()->FindMesdataDataType(dataType.Descriptor());
        // A type for which this INVID holds no entry counts as having no records.
        if (!loaded)
            return {};
        return AcceptedRecords(*loaded->LoadedDataTypeTable, dataType.Descriptor(), FPreSelection);
    }

private:
    // The accepted records of the member whose PARSMPID is the master's SMPID (both as integers).
    const std::vector<TWClass_Record*>& DetailsOf(const TWClass_MeasurementDataType& member, int32_t masterID)
    {
        // The member's records are filtered and grouped by master once, at the first request;
        // later masters need just a lookup. Without this the selectors would be evaluated again
        // for every master record.
        auto found = FDetails.find(&member);
        if (found == FDetails.end()) {
            QHash<int32_t, std::vector<TWClass_Record*>> byMaster;
            const int32_t parentField = member.ComplexDataTypeJoin()->DataTypeParentSMPID;
            for (TWClass_Record* record : Accepted(member)) {
                bool ok = false;
                const double parent = record->GetValueReal(parentField, ok);
                // Details without a readable parent value belong to no master and drop out of the
                // join.
                if (ok)
                    byMaster[static_cast<int32_t>(parent)].push_back(record);
            }
            found = FDetails.insert(&member, byMaster);
        }
        const auto details = found->constFind(masterID);
        // Join iterates over the returned vector while its recursion may add further members to
        // FDetails. That works because the vector belongs to the member's inner hash, whose nodes
        // stay in place when the outer hash grows. A stored grouping must therefore not be changed
        // later.
        return details == found->cend() ? FNone : *details;
    }

    TWClass_MesdataData& FEntry;
    TWClass_Table& FTable;
    bool FWithExtensions;
    const TWClass_PreSelection* FPreSelection;
    // Details per member, grouped by master ID. The record pointers lead into the loaded tables of
    // FEntry, so the joiner must not outlive them or span a change to them.
    QHash<const TWClass_MeasurementDataType*, QHash<int32_t, std::vector<TWClass_Record*>>> FDetails;
    // Gives DetailsOf something lasting to refer to when a master has no details.
    const std::vector<TWClass_Record*> FNone;
};

// The rows of the source appended to the destination (the records move).
void MoveRows(TWClass_Table& source, TWClass_Table& destination)
{
    TWClass_TableData* target = destination.TableData();
    // DeleteAll hands over ownership of the items and leaves the source empty. The parent is
    // changed before the insertion so that each record already belongs to the destination's data
    // when it arrives there.
    for (std::unique_ptr<TW_Object>& item : source.TableData()->DeleteAll()) {
        if (TW_Borlex* record = item->AsBorlex())
            record->SetParentBorlex(target);
        target->Insert(std::move(item));
    }
}

} // namespace TWMesdataInvidListSummaryDetail

// Collects the rows of all INVIDs, then narrows them and interprets the remainder. An empty INVID
// list, or a type for which no layout can be prepared, leaves a result table without columns and
// rows.
void TWClass_MesdataInvidList::MakeSummaryTable(TWClass_BorlexObject* borlexObject, uint16_t invidType,
                                                const QString& datasourceDesc, TWClass_Table& resultTable,
                                                TSVO_InterpretationTypes options,
                                                const QString& tableSelectionString,
                                                const TWClass_PreSelection* preSelection,
                                                const QStringList& datTypesList, const QStringList& invidList)
{
    using namespace TWMesdataInvidListSummaryDetail;
    resultTable.TableData()->ClearRecords();
    resultTable.TableStructure()->FieldDefs()->FreeAll();
    if (invidList.isEmpty())
        return;
    TIDO_Linker linker;
    if (!PrepareSummaryTableStructure(borlexObject, invidType, resultTable, linker, options, datTypesList))
        return;
    for (const QString& invid : invidList) {
        // Every INVID gets a table of its own because the later steps run over all rows of their
        // destination: they fill in the object data, set the depth and sort. Applied to the shared
        // result, they would write this INVID's object data over the rows of earlier ones. The
        // result is thus ordered by the INVID list first and within one INVID by its own order.
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        rows->TableStructure()->AssignClass(resultTable.TableStructure());
        // The return value is not needed here: on false the table has no rows, and the INVID
        // contributes nothing.
        LinkInvidWithObjectData(borlexObject, linker, datasourceDesc, *rows, options, preSelection, invid);
        MoveRows(*rows, resultTable);
    }
    // Order matters: the depth filter and the table selection both run before the interpretation,
    // so that it sees only the rows that remain.
    if (options.testFlag(tsvo_MakeLayerSelection))
        CheckDepthSelection(
            resultTable.TableStructure()->FieldDefs()->SAMPLES_GetBestZEndField(linker.LinkOffsets),
            preSelection, resultTable, borlexObject);
    resultTable.TryMakeSelection(tableSelectionString, u'%', u'_');
    if (options.testFlag(tsvo_DoInterpret))
        resultTable.MakeInterpretation(options);
}

void TWClass_MesdataInvidList::MakeSummaryTableOfInvid(TWClass_BorlexObject* borlexObject, uint16_t invidType,
                                                       TWClass_Table& resultTable,
                                                       TSVO_InterpretationTypes options,
                                                       const QString& tableSelectionString,
                                                       const TWClass_PreSelection* preSelection,
                                                       const QStringList& datTypesList, const QString& invid)
{
    // Runs the list variant with one INVID and no data source description, so a description type
    // for sample layers cannot be chosen through this call.
    MakeSummaryTable(borlexObject, invidType, QString(), resultTable, options, tableSelectionString,
                     preSelection, datTypesList, QStringList{invid});
}

void TWClass_MesdataInvidList::CheckDepthSelection(qsizetype depthToField,
                                                   const TWClass_PreSelection* preSelection,
                                                   TWClass_Table& resultTable,
                                                   const TWClass_BorlexObject* borlexObject) const
{
    // Without a depth column, an object or a depth condition in the pre-selection, all rows stay.
    if (depthToField < 0 || !borlexObject || !borlexObject->LAYERS_HasDepthSelection(preSelection))
        return;
    TWClass_TableData* rows = resultTable.TableData();
    // Runs backwards because deleting a row shifts those behind it; going forwards, the row after
    // a deleted one would be passed over.
    for (qsizetype i = rows->RecordCount() - 1; i >= 0; --i) {
        if (!borlexObject->LAYERS_CheckDepthSelection(preSelection,
                                                      rows->Record(i)->GetValueReal(depthToField)))
            rows->DeleteRecord(i);
    }
}

// Adds the object's columns behind the fields already in the table. Type 0 stands for all: first
// filters, then samples, then the main tables. Types other than filters and samples get the main
// tables.
void TWClass_MesdataInvidList::AppendObjectFieldDefs(const TWClass_BorlexObject* borlexObject,
                                                     uint16_t invidType, TWClass_Table& table) const
{
    using namespace TWMesdataInvidListSummaryDetail;
    if (!borlexObject)
        return;
    TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    const auto appendType = [&](uint16_t tableType) {
        // A table type the object has no structure for adds no columns.
        if (const TWClass_TableStructure* structure = borlexObject->TABLES_ReadStructure(tableType))
            fields.AppendFields(*structure->FieldDefs(), {});
    };
    const auto appendMainTables = [&] {
        for (const TWClass_TableStructure* structure : MainStructures(*borlexObject))
            fields.AppendFields(*structure->FieldDefs(), {});
    };
    if (invidType == 0) {
        appendType(TIDO_INVIDType::Filters);
        appendType(TIDO_INVIDType::Samples);
        appendMainTables();
    } else if (invidType == TIDO_INVIDType::Filters || invidType == TIDO_INVIDType::Samples) {
        appendType(invidType);
    } else {
        appendMainTables();
    }
}

// Fixes the columns of the result and records in the linker where each block starts. Returns false
// when the type cannot be linked or when neither measurement fields nor an object structure
// provide columns.
bool TWClass_MesdataInvidList::PrepareSummaryTableStructure(TWClass_BorlexObject* borlexObject,
                                                            uint16_t invidType, TWClass_Table& resultTable,
                                                            TIDO_Linker& linker,
                                                            TSVO_InterpretationTypes options,
                                                            const QStringList& datTypesList)
{
    using namespace TWMesdataInvidListSummaryDetail;
    TWClass_TableStructure& structure = *resultTable.TableStructure();
    structure.Description()->SetTab_Type(invidType);
    TWClass_FieldDefs& layout = *structure.FieldDefs();
    layout.FreeAll();
    // Without offsets, locations and filters are joined by sampling date and samples by name.
    // Other types have no link rule and end here with an empty layout.
    if (invidType == TIDO_INVIDType::Location || invidType == TIDO_INVIDType::Filters)
        linker.LinkType = tidolt_smpdate;
    else if (invidType == TIDO_INVIDType::Samples)
        linker.LinkType = tidolt_smpname;
    else
        return false;
    linker.INVIDType = invidType;
    TBorlexStringList requested;
    for (const QString& descriptor : datTypesList)
        requested.Add(descriptor);
    // Turns the requested descriptors into the list of root types in DTListMain; selected types
    // below a root show up later through its HasSelectedSubs flag.
    FMesDescription->COMPLEX_PrepareJoin(requested, linker.DTListMain);

    int32_t fieldSum = 0;
    for (int i = 0; i < linker.DTListMain.Count(); ++i) {
        TWClass_MeasurementDataType* root = FMesDescription->DATATYPE_ROOT_FindDataType(linker.DTListMain[i]);
        if (!root)
            continue;
        auto part = std::make_unique<TIDO_LinkPart>();
        part->DatTypeDesc = root->Descriptor();
        part->RootDatType = root;
        const bool complex = root->ComplexDataTypeJoin()->HasSelectedSubs;
        auto ownFields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        // A root with selected subtypes uses the joined structure, whose rows
        // BuildCalculatedComplexTable produces; any other root uses its complete field list. The
        // number of fields must fit the part's table, since PartFieldCnt values are copied from
        // each record.
        if (complex)
            ownFields->AssignClass(root->ComplexDataTypeJoin()->ComplexStructure()->FieldDefs());
        else
            root->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*ownFields, dtfltp_CompleteTable);
        for (qsizetype k = 0; k < ownFields->Count(); ++k) {
            const TWClass_FieldDef* own = ownFields->FieldDef(k);
            // Fields are appended one at a time so that the copy just made is the last field and
            // can be renamed and noted by its position.
            layout.AppendFields(*ownFields, k, QString(), {}, k);
            TWClass_FieldDef* copy = layout.FieldDef(layout.Count() - 1);
            const QString ownName = complex ? OwnFieldName(own->Field_Name()) : own->Field_Name();
            // DepthFields holds columns of the whole layout, in contrast to OffsetField and
            // LinkField, which count within the part's record.
            if (ownName.compare(u"DEPTH"_s, Qt::CaseInsensitive) == 0)
                linker.DepthFields.append(int32_t(layout.Count() - 1));
            // The descriptor in front keeps equally named fields of different types apart. The
            // comparison with DEPTH above therefore has to use the name without it.
            if (!complex)
                copy->SetField_Name(root->Descriptor() + u':' + own->Field_Name());
            // The first offset field of a part wins. A single part with an offset switches the
            // whole linker to offsets, after which LinkInvidParts leaves parts without one out of
            // the matching.
            if (part->OffsetField < 0 && copy->IsMesParamOffset()) {
                part->OffsetField = int32_t(k);
                linker.LinkOffsets = true;
            }
        }
        part->StateIndex = root->Option_DescribeStateOrDefaults() ? TIDO_LinkPart::StatePartIndex : i;
        // Start of the part's block in the row. Parts with 6 and 4 fields start at 0 and 6, and
        // the sum reaches 10, the layout's field count at that point. Unknown types were skipped
        // before, so they leave no gap.
        part->SumStrStart = fieldSum;
        part->PartFieldCnt = int32_t(ownFields->Count());
        fieldSum += part->PartFieldCnt;
        part->LinkField = part->OffsetField >= 0
                              ? part->OffsetField
                              : (linker.LinkType == tidolt_smpdate ? SampleDateField : SampleNameField);
        // The linker takes over the part.
        linker.Insert(part.release());
    }

    bool hasLayout = false;
    if (layout.Count() > 0) {
        hasLayout = true;
        // Placed behind all measurement blocks so that their start columns stay valid, and after
        // the loop because it copies the first depth field found there.
        AddDepthLikeField(layout, linker.DepthFields, QString::fromUtf16(BegOffField));
        linker.MESCBEGPOFF = int32_t(layout.Count() - 1);
    }
    const TWClass_TableStructure* objectStructure =
        borlexObject ? borlexObject->TABLES_ReadStructure(invidType) : nullptr;
    // Without an object structure the summary consists of measurement columns alone, and
    // GenDataStart is not set.
    if (!objectStructure)
        return hasLayout;
    // With 10 measurement fields the depth column is 10 and the object data starts at 11.
    linker.GenDataStart = int32_t(layout.Count());
    if (invidType == TIDO_INVIDType::Location) {
        // LinkInvidWithObjectData walks the same structures in the same order to place the values,
        // so both loops must be changed together.
        for (const TWClass_TableStructure* main : MainStructures(*borlexObject))
            layout.AppendFields(*main->FieldDefs(), {});
    } else {
        layout.AppendFields(*objectStructure->FieldDefs(), {});
    }
    const QString begName = invidType == TIDO_INVIDType::Location ? u"ZCOORDB"_s : u"INVZBEG"_s;
    // Searching from GenDataStart keeps a measurement field of the same name from being taken for
    // the object's beginning.
    for (qsizetype f = linker.GenDataStart; f < layout.Count(); ++f) {
        if (layout.GetFieldName(f).compare(begName, Qt::CaseInsensitive) == 0) {
            linker.ZBegField = int32_t(f);
            break;
        }
    }
    if (invidType == TIDO_INVIDType::Samples &&
        objectStructure->Description()->Tab_Desc().compare(QString::fromUtf16(SampleTableDescriptor),
                                                           Qt::CaseInsensitive) == 0) {
        // These columns come after the object data and are filled by AddSampleDescriptions, which
        // finds them through the positions stored here.
        layout.AddMemoFieldDef(QString::fromUtf16(GeolDescField), QString());
        linker.MESCGEOLDESC = int32_t(layout.Count() - 1);
        AddDepthLikeField(layout, linker.DepthFields, QString::fromUtf16(GeolDescFromField));
        linker.SMPGEOLDESC_FROM = int32_t(layout.Count() - 1);
        AddDepthLikeField(layout, linker.DepthFields, QString::fromUtf16(GeolDescToField));
        linker.SMPGEOLDESC_TO = int32_t(layout.Count() - 1);
        layout.AddTextFieldDef(QString::fromUtf16(GroundUnitField), 50, QString());
        linker.SMPGROUNDUNIT = int32_t(layout.Count() - 1);
        if (options.testFlag(tsvo_TranslateSpecialStyleSheets)) {
            for (const TWClass_TableStructure* candidate : CheckedStructures(*borlexObject, 2)) {
                if (!candidate->Description()->IsObjectGroundDescription())
                    continue;
                QStringList targets;
                IBorlexGroundDescriptions::Current().AddSpecialTranslationStyleFieldNames(
                    candidate->Description()->Tab_Desc(), targets);
                // The extra columns get no stored position; AddSampleDescriptions looks them up by
                // name. Only the first ground description structure supplies them.
                for (const QString& target : targets)
                    layout.AddMemoFieldDef(target, QString());
                break;
            }
        }
    }
    return true;
}

TWClass_Table* TWClass_MesdataInvidList::BuildCalculatedComplexTable(
    const TWClass_MeasurementDataType& rootDataType, TWClass_MesdataData& entry,
    TSVO_InterpretationTypes options, const TWClass_PreSelection* preSelection)
{
    using namespace TWMesdataInvidListSummaryDetail;
    TWClass_MesdataDataType* loaded =
        entry.MesdataDataTypes()->FindMesdataDataType(rootDataType.Descriptor());
    if (!loaded)
        return nullptr;
    // The joined table is kept with the INVID's data type entry, not with the caller. Each call
    // clears and refills it, so rows from an earlier call are gone afterwards.
    TWClass_Table& table = *loaded->CalculatedComplexTable;
    table.TableData()->ClearRecords();
    table.TableStructure()->AssignClass(rootDataType.ComplexDataTypeJoin()->ComplexStructure());
    auto scratch = TW_Borlex::CreateRoot<TWClass_Table>();
    scratch->TableStructure()->AssignClass(table.TableStructure());
    // The working row lives in a separate table of the same structure; in the result table it
    // would itself appear as a row.
    TWClass_Record& row = *scratch->AppendRecord();
    TComplexJoiner joiner(entry, table, options.testFlag(tsvo_AppendExtMesData), preSelection);
    for (const TWClass_Record* master : joiner.Accepted(rootDataType)) {
        // Join clears just the columns behind a type, and only before a detail, so the values of
        // the previous master have to be removed here.
        row.Clear();
        joiner.Join(rootDataType, *master, row);
    }
    return &table;
}

// Merges the records of all parts into rows. With A holding 1 and 3 March and B holding 3 and 5
// March, both ordinary parts linked by date, three rows result: A alone, A with B, B alone.
// Returns false without parts or data for the INVID, but true when there are simply no records.
bool TWClass_MesdataInvidList::LinkInvidParts(TIDO_Linker& linker, const QString& invid,
                                              TWClass_Table& destination, TSVO_InterpretationTypes options,
                                              const TWClass_PreSelection* preSelection)
{
    using namespace TWMesdataInvidListSummaryDetail;
    TWClass_MesdataData* entry = GetInvidMesdataData(invid);
    if (linker.Count() == 0 || !entry)
        return false;
    for (TIDO_LinkPart* part : linker) {
        // The linker serves one INVID after the other; data of the previous one must not remain in
        // a part that has nothing loaded this time.
        part->ClearPartData();
        const TWClass_MesdataDataType* loaded =
            entry->MesdataDataTypes()->FindLoadedMesdataDataType(part->DatTypeDesc);
        if (!loaded)
            continue;
        // The complex case comes first because its joiner applies the pre-selection itself. A
        // filtered copy is owned by the part, whereas the other two tables stay with the INVID's
        // data.
        if (part->RootDatType && part->RootDatType->ComplexDataTypeJoin()->HasSelectedSubs)
            part->SetPartData(BuildCalculatedComplexTable(*part->RootDatType, *entry, options, preSelection));
        else if (preSelection && preSelection->HasRelatedSelection(part->DatTypeDesc))
            part->SetOwnedPartData(
                SelectedCopy(*loaded->LoadedDataTypeTable, part->DatTypeDesc, *preSelection));
        else
            // The records are only read and marked while they are placed: no copy is needed.
            part->SetPartData(loaded->LoadedDataTypeTable.get());
    }

    const bool withExtensions = options.testFlag(tsvo_AppendExtMesData);
    // Each pass takes one record from the leading part and appends one row, so the loop ends once
    // the ordinary parts are used up.
    while (true) {
        TIDO_LinkPart* lead = nullptr;
        for (TIDO_LinkPart* part : linker) {
            // State parts never lead: their records complete rows but do not create any. An INVID
            // with records in state parts alone yields no rows.
            if (!part->IsStatePart() && part->HasRecords()) {
                lead = part;
                break;
            }
        }
        if (!lead)
            break;
        TWClass_Record& row = *destination.AppendRecord();
        const TWClass_Record& first = *lead->TakeFirstRecord();
        row.AddValues(first, lead->PartFieldCnt, withExtensions, lead->SumStrStart);
        const QString linkValue = first.GetValue(lead->LinkField);
        // Preliminary depth from the offset; a filled depth field replaces it further down.
        if (lead->HasOffset() && linker.MESCBEGPOFF >= 0)
            row.SetValue(linker.MESCBEGPOFF, linkValue);
        // A record without a link value stays alone in its row, so blank values are not matched
        // with each other.
        if (linker.Count() == 1 || linkValue.isEmpty())
            continue;
        for (TIDO_LinkPart* part : linker) {
            if (part == lead || (linker.LinkOffsets && !part->HasOffset()))
                continue;
            const TWClass_Record* match = nullptr;
            // State records are looked up, not taken, and can complete several rows. By date, a
            // state recorded before the sampling still applies.
            if (part->IsStatePart())
                match = linker.LinkType == tidolt_smpdate
                            ? part->FindRecordByOrBeforeDate(Ext_StrToDateDMY(linkValue))
                            : part->FindRecordByLinkValue(linkValue);
            else
                match = part->TakeRecordByLinkValue(linkValue);
            if (match)
                row.AddValues(*match, part->PartFieldCnt, withExtensions, part->SumStrStart);
        }
    }
    // Drops the references to the loaded and calculated tables, and the filtered copies, as soon
    // as the rows are built.
    for (TIDO_LinkPart* part : linker)
        part->ClearPartData();

    // The first filled depth field, in layout order, becomes the row's depth. If all are empty,
    // the value set from the offset remains.
    if (linker.MESCBEGPOFF >= 0 && !linker.DepthFields.isEmpty()) {
        TWClass_TableData* rows = destination.TableData();
        for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
            TWClass_Record* row = rows->Record(r);
            for (const int32_t depthField : linker.DepthFields) {
                const QString depth = row->GetValue(depthField);
                if (!depth.isEmpty()) {
                    row->SetValue(linker.MESCBEGPOFF, depth);
                    break;
                }
            }
        }
    }
    return true;
}

namespace TWMesdataInvidListSampleDetail {

// The rows of a sample receive the sample layers that start at their depths and the ground unit of
// the main layer there.
void AddSampleDescriptions(const TWClass_BorlexObject& borlexObject, const TIDO_Linker& linker,
                           const QString& datasourceDesc, TWClass_Table& destination,
                           TSVO_InterpretationTypes options, const QString& invid)
{
    // Both columns exist only in a sample layout that PrepareSummaryTableStructure extended, so
    // other summaries end here.
    if (linker.MESCBEGPOFF < 0 || linker.MESCGEOLDESC < 0)
        return;
    const TWClass_ObjectTypeDefinitions* definitions = borlexObject.ReadObjectTypeDefinitions();
    const QString descriptor = definitions ? definitions->GetObjectGroundDescriptionStructureDescriptor(
                                                 borlexObject.ObjectDescriptor())
                                           : QString();
    TWClass_Table* table = descriptor.isEmpty() ? nullptr : borlexObject.TABLES_FindTable(descriptor);
    TW_Borlex* classData = table ? table->TableClassData() : nullptr;
    if (!classData)
        return;
    // "->SMPREP:" names the description type whose sample descriptions the rows receive.
    const QString reportPrefix = u"->SMPREP:"_s;
    // "->SMPREP:ABC" gives "ABC"; a description with another beginning gives an empty type.
    const QString macro = datasourceDesc.startsWith(reportPrefix, Qt::CaseInsensitive)
                              ? datasourceDesc.mid(datasourceDesc.indexOf(u':') + 1)
                              : QString();
    const IBorlexGroundDescriptions& descriptions = IBorlexGroundDescriptions::Current();
    const TWClass_FieldDefs* fields = destination.TableStructure()->FieldDefs();
    TWClass_TableData* rows = destination.TableData();
    for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
        TWClass_Record* row = rows->Record(r);
        const QString depthText = row->GetValue(linker.MESCBEGPOFF);
        if (depthText.isEmpty())
            continue;
        const double depth = row->GetValueReal(linker.MESCBEGPOFF);
        if (linker.ZBegField >= 0 && linker.SMPGROUNDUNIT >= 0) {
            // At the sample's beginning the unit is looked up slightly further on: 2.5 becomes
            // 2.51, past a boundary lying exactly at 2.5. The comparison is between texts, so 2.5
            // and 2.50 do not count as equal.
            const bool atBegin = row->GetValue(linker.ZBegField) == depthText;
            QString groundUnit;
            if (descriptions.GroundUnitAtDepth(*classData, macro, atBegin ? depth + 0.01 : depth, groundUnit))
                row->SetValue(linker.SMPGROUNDUNIT, groundUnit);
        }
        TUGLSampleLayerText layer;
        // Without a layer at this depth the description columns stay as they are; a ground unit
        // already set above is kept.
        if (!descriptions.SampleLayerAtDepth(*classData, macro, invid, depth,
                                             options.testFlag(tsvo_SampleGroundDescriptionAtTop),
                                             options.testFlag(tsvo_TranslateSpecialStyleSheets), layer))
            continue;
        row->SetValue(linker.MESCGEOLDESC, layer.Description);
        // Written with two decimals, so 1.5 becomes "1.50".
        if (linker.SMPGEOLDESC_FROM >= 0)
            row->SetValue(linker.SMPGEOLDESC_FROM, Ext_FloatToStrFixedDot(layer.Top, 2));
        if (linker.SMPGEOLDESC_TO >= 0)
            row->SetValue(linker.SMPGEOLDESC_TO, Ext_FloatToStrFixedDot(layer.Bottom, 2));
        for (const QString& special : layer.SpecialStyleTexts) {
            // Each entry has the form name=text and is split at the first equals sign: "A=b=c"
            // puts "b=c" into field A. Texts for which the layout has no field are dropped.
            const qsizetype equals = special.indexOf(u'=');
            const qsizetype index = fields->FindFieldIndex(special.left(equals));
            if (index >= 0)
                row->SetValue(index, special.mid(equals + 1));
        }
    }
}

} // namespace TWMesdataInvidListSampleDetail

// Links the measurement rows of one INVID and completes them with the object's data. The object
// record is checked first: if the object does not know the INVID, no rows are made even when
// measurements exist.
bool TWClass_MesdataInvidList::LinkInvidWithObjectData(TWClass_BorlexObject* borlexObject,
                                                       TIDO_Linker& linker, const QString& datasourceDesc,
                                                       TWClass_Table& destination,
                                                       TSVO_InterpretationTypes options,
                                                       const TWClass_PreSelection* preSelection,
                                                       const QString& invid)
{
    using namespace TWMesdataInvidListSummaryDetail;
    // Without an object the rows carry measurement data only, in the order of linking.
    if (!borlexObject)
        return LinkInvidParts(linker, invid, destination, options, preSelection);
    const TWClass_TableStructure* structure = borlexObject->TABLES_ReadStructure(linker.INVIDType);
    const TWClass_Table* objectTable = borlexObject->TABLES_FindTableByType(linker.INVIDType);
    if (!structure || !objectTable || objectTable->RecordCount() == 0)
        return false;
    const TWClass_Record* objectRecord = nullptr;
    if (linker.INVIDType == TIDO_INVIDType::Location) {
        // For locations this only establishes that a record exists. The INVID is not compared, and
        // the values are read from each main table below.
        objectRecord = objectTable->GetRecord(0);
    } else {
        for (int32_t r = 0; r < objectTable->RecordCount() && !objectRecord; ++r) {
            const TWClass_Record* record = objectTable->GetRecord(r);
            if (record->GetValue(ObjectRecordINVIDField).compare(invid, Qt::CaseInsensitive) == 0)
                objectRecord = record;
        }
    }
    if (!objectRecord)
        return false;
    if (!LinkInvidParts(linker, invid, destination, options, preSelection))
        return false;
    TWClass_TableData* rows = destination.TableData();
    // No measurements is still a success; a row with object data alone appears only on request.
    if (rows->RecordCount() == 0 && !options.testFlag(tsvo_AddEmptyMesDS))
        return true;
    TWClass_Record* emptyRow = nullptr;
    if (rows->RecordCount() == 0)
        emptyRow = destination.AppendRecord();

    if (linker.GenDataStart >= 0) {
        for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
            TWClass_Record* row = rows->Record(r);
            if (linker.INVIDType == TIDO_INVIDType::Location) {
                qsizetype position = linker.GenDataStart;
                for (const TWClass_TableStructure* main : MainStructures(*borlexObject)) {
                    const TWClass_Table* table =
                        borlexObject->TABLES_FindTable(main->Description()->Tab_Desc());
                    // The main tables contribute their first record.
                    if (table && table->RecordCount() > 0)
                        row->AddValues(*table->GetRecord(0), main->FieldDefs()->Count(), false, position);
                    // The position advances even if the table is absent or empty. With the object
                    // data starting at 11 and 20 fields in the first main table, the second always
                    // begins at 31; otherwise its values would slip into the wrong columns.
                    position += main->FieldDefs()->Count();
                }
            } else {
                row->AddValues(*objectRecord, structure->FieldDefs()->Count(), false, linker.GenDataStart);
            }
        }
    }
    // A row without measurements has no depth of its own and takes the object's beginning. This
    // must follow the filling above, which supplies that value.
    if (emptyRow && linker.MESCBEGPOFF >= 0 && linker.ZBegField >= 0)
        emptyRow->SetValue(linker.MESCBEGPOFF, emptyRow->GetValue(linker.ZBegField));
    // Needs the depth column and the object's beginning, so it comes after both have been set.
    if (linker.INVIDType == TIDO_INVIDType::Samples)
        TWMesdataInvidListSampleDetail::AddSampleDescriptions(*borlexObject, linker, datasourceDesc, destination, options, invid);
    // Offset-linked rows were appended part by part, so they are brought into depth order here,
    // within this INVID.
    if (linker.LinkOffsets && linker.MESCBEGPOFF >= 0)
        destination.SortByField(linker.MESCBEGPOFF, u'N');
    return true;
}

