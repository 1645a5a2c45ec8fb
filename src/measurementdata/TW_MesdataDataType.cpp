/*
 * Holds the measurement records of one data type in a table and keeps that table and the
 * StateLoaded flag in step. A load reads the records for a list of ids, narrows them by
 * selections, fills in depths, converts units, interprets and sorts them, and sets the flag last.
 * A failed load goes through the same unload that callers use, so an empty table and a cleared
 * flag come together. When an info loader has been set up beforehand, the load also writes its
 * times, memory figures and record count into that loader's info object. The remaining methods
 * work on the loaded table in place.
 */
#include "measurementdata/TW_MesdataDataType.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_SystemInfo.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataDataTypeInfoLoader.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeLoadOptions.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QSet>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesdataDataType, TW_Borlex)

namespace TWMesdataDataTypeDetail {

// Makes an independent deep copy through AssignClass, so that source and copy each own their
// table. A null table gives a null copy.
std::unique_ptr<TWClass_Table> CopyOf(const TWClass_Table* table)
{
    if (!table)
        return nullptr;
    auto copy = TW_Borlex::CreateRoot<TWClass_Table>();
    copy->AssignClass(table);
    return copy;
}

} // namespace TWMesdataDataTypeDetail

namespace TWMesdataDataTypeLoadDetail {

// Table type of the samples of a location object.
constexpr uint16_t SampleTableType = 9;

// The depth of the records that measure along a sample: the sample's top depth plus the record's
// offset (hundredths of the depth unit).
void AddOffsetDepths(TWClass_Table& table, const TWClass_MeasurementDataType& dataType,
                     TPJO_Database& database)
{
    // The column positions are looked up once, before the loop. The offset column's name comes
    // from the data type, the other two are fixed. If one of the three is absent, or there are no
    // records, the table stays untouched and no object is read.
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    const qsizetype depthField = fields->FindFieldIndex(u"DEPTH"_s);
    const qsizetype invidField = fields->FindFieldIndex(u"INVID"_s);
    const qsizetype offsetField = fields->FindFieldIndex(dataType.MESPARAM_DATTYPE_GetOffsetFieldName());
    TWClass_TableData* records = table.TableData();
    if (records->RecordCount() == 0 || depthField < 0 || invidField < 0 || offsetField < 0)
        return;
    // The objects are read once for this pass only.
    const auto objects = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObjects>();
    // Restricting the read to sample tables keeps each object small, as nothing else of it is used
    // here.
    const TTableTypeSet samplesOnly = MakeTableTypeSet({SampleTableType});
    // Holds the first ten characters of each INVID whose object could not be read. Records that
    // share this prefix share the object, so one failure spares a read attempt for each of its
    // other records.
    QSet<QString> unreadable;
    for (qsizetype r = 0; r < records->RecordCount(); ++r) {
        TWClass_Record* record = records->Record(r);
        const QString invid = record->GetValue(invidField);
        double offset = 0.0;
        // An offset that is empty or not a number leaves the record's DEPTH as it was loaded.
        if (!Ext_TryStrToFloat(record->GetValue(offsetField), offset))
            continue;
        // An object that cannot be read leaves its records' depth as it is, and is not asked again.
        TWClass_BorlexObject* object = nullptr;
        if (!unreadable.contains(invid.left(10))) {
            try {
                object = objects->FormelBorlexObjectNeeded(database, invid, samplesOnly);
            } catch (const EBorlexError&) {
                unreadable.insert(invid.left(10));
            }
        }
        const TWClass_Table* samples = object ? object->TABLES_FindTableByType(SampleTableType) : nullptr;
        const TWClass_Record* sample = samples ? samples->FindRecordByINVID(invid) : nullptr;
        double top = 0.0;
        // Without a matching sample, or with a top depth that is not numeric, the record also
        // keeps its loaded DEPTH.
        if (!sample || !Ext_TryStrToFloat(sample->GetValue(u"INVZBEG"_s), top))
            continue;
        // With an offset of 250 and a sample top of 12.5 the result is 250 / 100 + 12.5 = 15,
        // written as "15". Up to 12 significant digits are kept.
        record->SetValue(depthField, QString::number(offset / 100.0 + top, 'g', 12));
    }
}

} // namespace TWMesdataDataTypeLoadDetail

TWClass_MesdataDataType::TWClass_MesdataDataType() = default;
TWClass_MesdataDataType::~TWClass_MesdataDataType() = default;

// Creates both tables up front. Other methods use LoadedDataTypeTable without testing it, so this
// has to run before any of them.
void TWClass_MesdataDataType::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    StateLoaded = false;
    LoadedDataTypeTable = TW_Borlex::CreateRoot<TWClass_Table>();
    CalculatedComplexTable = TW_Borlex::CreateRoot<TWClass_Table>();
}

// Both tables are duplicated, so later changes to the source's records do not reach the copy.
// DataTypeInfoLoader is not carried over: the target keeps whatever it had. A source of another
// class contributes only its base part.
void TWClass_MesdataDataType::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    const auto* loaded = dynamic_cast<const TWClass_MesdataDataType*>(source);
    if (!loaded)
        return;
    // A copy holds the same records of the same data type in the same state.
    FDataTypeDesc = loaded->FDataTypeDesc;
    StateLoaded = loaded->StateLoaded;
    SearchConditions = loaded->SearchConditions;
    LoadedIDs = loaded->LoadedIDs;
    LoadedDataTypeTable = TWMesdataDataTypeDetail::CopyOf(loaded->LoadedDataTypeTable.get());
    CalculatedComplexTable = TWMesdataDataTypeDetail::CopyOf(loaded->CalculatedComplexTable.get());
}

// The descriptor set here is what the owning collection searches by, so a new object must pass
// through this before it can be found.
void TWClass_MesdataDataType::InitializeDataType(const TWClass_MeasurementDataType& dataType,
                                                 bool assignTableStructures)
{
    FDataTypeDesc = dataType.Descriptor();
    if (assignTableStructures)
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*LoadedDataTypeTable->TableStructure()->FieldDefs(),
                                                        dtfltp_CompleteTable);
}

void TWClass_MesdataDataType::LoadDataType(TWClass_Database& database,
                                           const TWClass_MeasurementDataType& dataType,
                                           const QStringList& ids, TMESLoadOptions options,
                                           const std::vector<TMesdataSelection>* selectors,
                                           const QString& unitSystem)
{
    using namespace TWMesdataDataTypeLoadDetail;
    // The info object belongs to DataTypeInfoLoader, and without a loader no figures are
    // collected. An unload that drops the loader ends the life of this pointer too, which is why
    // both failure paths leave the method straight after it.
    TWClass_MesdataDataTypeInfo* info = DataTypeInfoLoader ? DataTypeInfoLoader->DataTypeInfo() : nullptr;
    if (info) {
        info->StartLoadTime = Ext_NowDateTime();
        info->StartFreeMem = FreeMemoryEstimate();
        info->StartUsedMem = GetAllocatedMemory();
    }
    TPJO_Database* physical = database.WDODatabase();
    bool loaded = false;
    try {
        // A missing connection counts as not loaded. Beyond the check below, physical is therefore
        // known to be non-null.
        loaded = physical && physical->MEASUREMENTS_LoadDataType(ids, dataType, info, 6573, options,
                                                                 *LoadedDataTypeTable);
    } catch (...) {
        // With mlopt_IntervalChanged the info loader survives the failure, so the ruler's counted
        // intervals are not lost just because another range could not be read.
        UnLoadMesdataDataType(!options.testFlag(mlopt_IntervalChanged));
        throw;
    }
    if (!loaded) {
        UnLoadMesdataDataType(!options.testFlag(mlopt_IntervalChanged));
        return;
    }
    // The selectors run one after the other on what the previous one left, so a record must match
    // all that apply. Names are compared without regard to case. They run before the depths are
    // computed, so a condition on DEPTH sees the value as loaded.
    if (selectors) {
        for (const TMesdataSelection& selector : *selectors) {
            if (selector.SelectionObject.isEmpty() ||
                selector.SelectionObject.compare(dataType.Descriptor(), Qt::CaseInsensitive) == 0)
                LoadedDataTypeTable->MakeSelection(selector.Expression, physical->MultiJoker(),
                                                   physical->SingleJoker());
        }
    }
    // Depths are computed before the unit conversion, because offset and sample top are added as
    // they come from the database. Converting first would mix two units in one sum.
    if (dataType.MESPARAM_DATTYPE_HasOffsetField())
        AddOffsetDepths(*LoadedDataTypeTable, dataType, *physical);
    if (!unitSystem.isEmpty())
        LoadedDataTypeTable->UNITSYSTEM_ConvertValues(unitSystem, {});
    LoadedDataTypeTable->MakeMesLoadInterpretation(options);
    const qsizetype depthField =
        LoadedDataTypeTable->TableStructure()->FieldDefs()->FindFieldIndex(u"DEPTH"_s);
    // Sorting needs the final depths and so comes after the steps that change them. It is limited
    // to data types with an offset field.
    if (options.testFlag(mlopt_SortByDepth) && dataType.MESPARAM_DATTYPE_HasOffsetField() && depthField >= 0)
        LoadedDataTypeTable->SortByField(depthField, -1, false);
    if (info) {
        info->EndLoadTime = Ext_NowDateTime();
        info->EndUsedMem = GetAllocatedMemory();
        info->CalculateRecordStatistic(static_cast<int32_t>(LoadedDataTypeTable->TableData()->RecordCount()));
    }
    // Set last, so an exception in one of the steps above does not mark a half-processed table as
    // loaded.
    StateLoaded = true;
}

void TWClass_MesdataDataType::InitDataTypeInfoLoader(const TWClass_MeasurementDataType& dataType,
                                                     TWClass_Database& database, const QStringList& ids)
{
    // An existing loader is kept as it is, even if the ids differ. To start with other ids, unload
    // with removeInfoLoader first.
    if (DataTypeInfoLoader)
        return;
    DataTypeInfoLoader = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfoLoader>();
    // The loader keeps plain pointers to the data type and the connection, so both must outlive
    // it.
    DataTypeInfoLoader->DataType = &dataType;
    DataTypeInfoLoader->Database = database.WDODatabase();
    TWClass_MesdataDataTypeInfo* info = DataTypeInfoLoader->DataTypeInfo();
    info->UseTimeStamp = dataType.INFO_UseTimeStamp();
    info->FIDs.append(ids);
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    // The record limit and the frequency switch come from the system's description of the data
    // type, not from the one passed in. If the system does not know the descriptor, the info
    // object keeps its own defaults.
    if (const TWClass_MeasurementDataType* known =
            system ? system->DATATYPE_COMPLEX_FindDataType(dataType.Descriptor()) : nullptr) {
        info->SetRecordLoadMax(known->LoadOptions()->InitiallyRecordCount());
        info->BuildMesFrequency = known->LoadOptions()->BuildMesFrequency();
    }
}

// With no records, or an empty field in the first one, borlexClass is left exactly as the caller
// passed it.
void TWClass_MesdataDataType::BorlexClassNeeded(TW_Borlex& borlexClass, qsizetype fieldIndex) const
{
    const TWClass_TableData* records = LoadedDataTypeTable->TableData();
    if (records->RecordCount() == 0)
        return;
    const QString text = records->Record(0)->GetValue(fieldIndex);
    if (!text.isEmpty())
        borlexClass.LoadFromClassXMLString(text);
}

void TWClass_MesdataDataType::LoadDataType(TWClass_Database& database,
                                           const TWClass_MeasurementDataType& dataType, const QString& invid,
                                           TMESLoadOptions options,
                                           const std::vector<TMesdataSelection>* selections,
                                           const QString& unitSystem)
{
    LoadDataType(database, dataType, QStringList{invid}, options, selections, unitSystem);
}

void TWClass_MesdataDataType::RefreshSMPIds(TWClass_Database& database,
                                            const TWClass_MeasurementDataType& dataType,
                                            const QStringList& smpIDs, TMESLoadOptions options)
{
    TWClass_TableData* data = LoadedDataTypeTable->TableData();
    for (const QString& smpID : smpIDs) {
        // Runs backwards because a deletion moves the later records down by one, and a forward
        // loop would skip the record after each deleted one. Column 2 is compared with the sample
        // number.
        for (qsizetype i = data->RecordCount() - 1; i >= 0; --i) {
            if (data->Record(i)->GetValue(2) == smpID)
                data->DeleteRecord(i);
        }
    }
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        return;
    // The fresh records go into a table of their own first, so a load that reports failure adds
    // nothing. The ids are sample numbers here, which mlopt_LoadSMPIds tells the database.
    // Replaced records end up at the end of the table, not in their old places.
    auto refreshed = TW_Borlex::CreateRoot<TWClass_Table>();
    if (physical->MEASUREMENTS_LoadDataType(smpIDs, dataType, nullptr, 6573, options | mlopt_LoadSMPIds,
                                            *refreshed))
        data->AppendRecords(refreshed->TableData());
}

// Only the records go: the table object and its field definitions stay, so the same object can be
// loaded again.
void TWClass_MesdataDataType::UnLoadMesdataDataType(bool removeInfoLoader)
{
    if (LoadedDataTypeTable)
        LoadedDataTypeTable->TableData()->ClearRecords();
    if (removeInfoLoader)
        DataTypeInfoLoader.reset();
    StateLoaded = false;
}

void TWClass_MesdataDataType::GetLoadedInvidList(QStringList& invids) const
{
    TBorlexStringList list;
    LoadedDataTypeTable->GetFieldContentList(u"INVID"_s, list, -1, -1, tfclo_distinct);
    for (int i = 0; i < list.Count(); ++i) {
        // The list may already hold INVIDs from earlier calls. They stay in front, and only new
        // ones are added, so several data types can be collected into one list.
        if (!invids.contains(list[i]))
            invids.append(list[i]);
    }
}

void TWClass_MesdataDataType::ReduceToRange(double rangeStart, double rangeEnd)
{
    TWClass_TableData* data = LoadedDataTypeTable->TableData();
    for (qsizetype i = data->RecordCount() - 1; i >= 0; --i) {
        // Columns 4 and 5 together form the time stamp. The range is half open: for 10 to 20 a
        // stamp of 10 stays and one of 20 is deleted, so adjoining ranges do not share a record.
        const double stamp = data->Record(i)->GetValueTimeStamp(4, 5);
        if (stamp < rangeStart || stamp >= rangeEnd)
            data->DeleteRecord(i);
    }
}
