/*
 * Holds the measured records of one data type in a table, loads them from the database and trims
 * or refreshes them in place. InitRuntimeFields creates the tables, which the other methods then
 * use without creating them again. A load that succeeds sets StateLoaded, and one that fails
 * empties the records through UnLoadMesdataDataType. RefreshSMPIds and ReduceToRange change the
 * records only and leave StateLoaded as it is.
 */
#include "measurements/data/TW_MesdataDataType.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesdataDataType, TW_Borlex)

namespace TWMesdataDataTypeDetail {

// Gives the caller a table of its own, or null for null.
std::unique_ptr<TWClass_Table> CopyOf(const TWClass_Table* table)
{
    if (!table)
        return nullptr;
    auto copy = TW_Borlex::CreateRoot<TWClass_Table>();
    copy->AssignClass(table);
    return copy;
}

} // namespace TWMesdataDataTypeDetail

TWClass_MesdataDataType::TWClass_MesdataDataType() = default;
// Defined here, where the table class is complete, so that the owned tables can be deleted.
TWClass_MesdataDataType::~TWClass_MesdataDataType() = default;

void TWClass_MesdataDataType::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    StateLoaded = false;
    LoadedDataTypeTable = TW_Borlex::CreateRoot<TWClass_Table>();
    CalculatedComplexTable = TW_Borlex::CreateRoot<TWClass_Table>();
}

void TWClass_MesdataDataType::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class or a null one has no such tables, and those of this object then
    // stay as they are.
    const auto* loaded = dynamic_cast<const TWClass_MesdataDataType*>(source);
    if (!loaded)
        return;
    // Each object gets its own copies, so clearing the records of one does not empty the other.
    LoadedDataTypeTable = TWMesdataDataTypeDetail::CopyOf(loaded->LoadedDataTypeTable.get());
    CalculatedComplexTable = TWMesdataDataTypeDetail::CopyOf(loaded->CalculatedComplexTable.get());
}

void TWClass_MesdataDataType::InitializeDataType(const TWClass_MeasurementDataType& dataType,
                                                 bool assignTableStructures)
{
    FDataTypeDesc = dataType.Descriptor();
    // Gives the table the full field definitions of the data type without asking the database, so
    // that its structure is known before a load.
    if (assignTableStructures)
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*LoadedDataTypeTable->TableStructure()->FieldDefs(),
                                                        dtfltp_CompleteTable);
}

void TWClass_MesdataDataType::LoadDataType(TWClass_Database& database,
                                           const TWClass_MeasurementDataType& dataType,
                                           const QStringList& ids, TMESLoadOptions options)
{
    TPJO_Database* physical = database.WDODatabase();
    bool loaded = false;
    try {
        // A missing physical database counts as not loaded, just like a false result: the records
        // are cleared and the method returns without an error.
        loaded = physical && physical->MEASUREMENTS_LoadDataType(ids, dataType, nullptr, 6573, options,
                                                                 *LoadedDataTypeTable);
    } catch (...) {
        // A load that raised may have filled part of the table, so the records are cleared before
        // the error goes on to the caller.
        UnLoadMesdataDataType(!options.testFlag(mlopt_IntervalChanged));
        throw;
    }
    if (!loaded) {
        UnLoadMesdataDataType(!options.testFlag(mlopt_IntervalChanged));
        return;
    }
    // Runs before the sort, so that the records are ordered as they stand after the
    // interpretation.
    LoadedDataTypeTable->MakeMesLoadInterpretation(options);
    const qsizetype depthField =
        LoadedDataTypeTable->TableStructure()->FieldDefs()->FindFieldIndex(u"DEPTH"_s);
    // Sorting needs the option, a data type with an offset field and a DEPTH field in the table. A
    // negative index means there is no such field, and the records then keep the order in which
    // they were loaded.
    if (options.testFlag(mlopt_SortByDepth) && dataType.MESPARAM_DATTYPE_HasOffsetField() && depthField >= 0)
        LoadedDataTypeTable->SortByField(depthField, -1, false);
    StateLoaded = true;
}

void TWClass_MesdataDataType::LoadDataType(TWClass_Database& database,
                                           const TWClass_MeasurementDataType& dataType, const QString& invid,
                                           TMESLoadOptions options)
{
    LoadDataType(database, dataType, QStringList{invid}, options);
}

void TWClass_MesdataDataType::RefreshSMPIds(TWClass_Database& database,
                                            const TWClass_MeasurementDataType& dataType,
                                            const QStringList& smpIDs, TMESLoadOptions options)
{
    TWClass_TableData* data = LoadedDataTypeTable->TableData();
    for (const QString& smpID : smpIDs) {
        // Deleting a record moves the later ones down, so the loop runs from the end. All records
        // whose field 2 holds the id go, not just the first.
        for (qsizetype i = data->RecordCount() - 1; i >= 0; --i) {
            if (data->Record(i)->GetValue(2) == smpID)
                data->DeleteRecord(i);
        }
    }
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        return;
    // The new records are read into a table of their own and then appended, so the records of
    // other ids stay in place. An id for which the database returns nothing simply stays removed.
    auto refreshed = TW_Borlex::CreateRoot<TWClass_Table>();
    if (physical->MEASUREMENTS_LoadDataType(smpIDs, dataType, nullptr, 6573, options | mlopt_LoadSMPIds,
                                            *refreshed))
        data->AppendRecords(refreshed->TableData());
}

void TWClass_MesdataDataType::UnLoadMesdataDataType(bool /*removeInfoLoader*/)
{
    // Only the records go; the table and its field definitions stay for the next load.
    if (LoadedDataTypeTable)
        LoadedDataTypeTable->TableData()->ClearRecords();
    StateLoaded = false;
}

void TWClass_MesdataDataType::GetLoadedInvidList(QStringList& invids) const
{
    TBorlexStringList list;
    LoadedDataTypeTable->GetFieldContentList(u"INVID"_s, list, -1, -1, tfclo_distinct);
    for (int i = 0; i < list.Count(); ++i) {
        // Adds to what the caller's list holds and keeps its order: with "A" in the list and "A"
        // and "B" loaded, it becomes "A", "B".
        if (!invids.contains(list[i]))
            invids.append(list[i]);
    }
}

void TWClass_MesdataDataType::ReduceToRange(double rangeStart, double rangeEnd)
{
    TWClass_TableData* data = LoadedDataTypeTable->TableData();
    for (qsizetype i = data->RecordCount() - 1; i >= 0; --i) {
        // Fields 4 and 5 together give the time stamp, which must be in the same unit as the range
        // limits.
        const double stamp = data->Record(i)->GetValueTimeStamp(4, 5);
        // The start belongs to the range and the end does not: for 10.0 to 20.0 a record at 10.0
        // stays and one at 20.0 goes. Adjoining ranges therefore never share a record.
        if (stamp < rangeStart || stamp >= rangeEnd)
            data->DeleteRecord(i);
    }
}
