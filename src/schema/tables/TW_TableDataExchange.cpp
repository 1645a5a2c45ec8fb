// Exchange of TWClass_TableData with the data records of the database layer.
#include "foundation/text/Ext_Numbers.h"
#include "schema/tables/TW_TableData.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMesValueExtensionItems.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_DataRecords.h"
#include "sql/TWDO_RowSource.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWTableDataExchangeDetail {

// The sample id of a table of one row per measured value.
constexpr int32_t ValueTableSampleColumn = 1;
// Parameter column c of a sample table belongs to field c + 2 of a measurement record, which has
// PARSMPID and BORLEXGUID before its parameters.
constexpr int32_t SampleTableFieldOffset = MesFld_FirstParameter - MesFld_DatabaseReservedCount;

// The index the sorted id index holds for the id; -1 when the id is not in it.
qsizetype IndexOfID(const TBorlexSortedIDIndexCollection& index, int32_t id)
{
    qsizetype position = 0;
    if (!index.Search(TWVariant::FromInt32(id), position) || position >= index.Count())
        return -1;
    const TBorlexIDIndexItem* item = index.At(position);
    return item ? item->Index : -1;
}

// The parameter number of a descriptor: characters 4 to 8 as a decimal integer, which they must be.
int32_t ParameterNumber(const QString& descriptor)
{
    const QString digits = descriptor.mid(3, 5);
    bool ok = false;
    const int32_t number = digits.toInt(&ok, 10);
    if (!ok)
        Ext_RaiseNotAnInteger(digits);
    return number;
}

// Column numbers and offsets beyond 32 bits address no field anyway.
int32_t ClampToInt32(qsizetype value)
{
    return static_cast<int32_t>(std::clamp<qsizetype>(value, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

// Every merge polls the user's cancel request once a data row.
void CheckUserAbort()
{
    AppProcessMessages();
    if (UserAbortRequested())
        RaiseUserCancelled();
}

struct PendingValue
{
    TWClass_Record* Record = nullptr;
    qsizetype FieldIndex = -1;
    QString Value;
    bool WithExtension = false;
    std::vector<std::pair<int32_t, QString>> Extension;
};

} // namespace TWTableDataExchangeDetail

void TWClass_TableData::AssignDataToWDO(TWDO_DF_DataRecords& dataRecords) const
{
    dataRecords.FreeAll();
    WorkAllRecords([&dataRecords](TWClass_Record* record) {
        auto dataRecord = std::make_unique<TWDO_DF_DataRecord>(0);
        record->AssignToDFRecord(*dataRecord);
        dataRecords.Insert(std::move(dataRecord));
    });
}

void TWClass_TableData::AssignDataFromWDO(const TWDO_DF_DataRecords& dataRecords, bool appendData)
{
    AssignDataFromWDOOffset(dataRecords, 0, appendData, 0);
}

void TWClass_TableData::AssignDataFromWDOOffset(const TWDO_DF_DataRecords& dataRecords, qsizetype sourceStart,
                                                bool appendData, qsizetype destinationOffset)
{
    if (!appendData)
        ClearRecords();
    const int32_t start = TWTableDataExchangeDetail::ClampToInt32(sourceStart);
    const int32_t offset = TWTableDataExchangeDetail::ClampToInt32(destinationOffset);
    for (const TWDO_DF_DataRecord* dataRecord : dataRecords) {
        if (dataRecord)
            AppendRecord()->AssignFromDFRecordOffset(*dataRecord, start, offset);
    }
}

TWClass_Record* TWClass_TableData::AppendRecordFromWDOOffset(int32_t recID, const QList<QString>& values,
                                                             qsizetype sourceStart,
                                                             qsizetype destinationOffset)
{
    // A data record holds column numbers 0 to 32767 only.
    constexpr qsizetype columnLimit = std::numeric_limits<int16_t>::max() + qsizetype(1);
    const int32_t start = TWTableDataExchangeDetail::ClampToInt32(sourceStart);
    const int32_t offset = TWTableDataExchangeDetail::ClampToInt32(destinationOffset);
    TWClass_Record* record = AppendRecord();
    record->RecordID = recID;
    const qsizetype count = std::min(values.size(), columnLimit);
    record->SetValues(values, std::max<qsizetype>(start, 0), count, offset);
    return record;
}

TWClass_Record* TWClass_TableData::AppendRecordFromReadValues(int32_t recID, const TWDO_ReadValue* values,
                                                              qsizetype count, qsizetype sourceStart,
                                                              qsizetype destinationOffset)
{
    // A data record holds column numbers 0 to 32767 only.
    constexpr qsizetype columnLimit = std::numeric_limits<int16_t>::max() + qsizetype(1);
    const int32_t start = TWTableDataExchangeDetail::ClampToInt32(sourceStart);
    const int32_t offset = TWTableDataExchangeDetail::ClampToInt32(destinationOffset);
    TWClass_Record* record = AppendRecord();
    record->RecordID = recID;
    record->SetReadValues(values, std::max<qsizetype>(start, 0), std::min(count, columnLimit), offset);
    return record;
}

// Both merges first gather what they would write and write it only when every data row was read,
// so that a cancel or a bad row leaves the rows as they were.
void TWClass_TableData::AssignDataFromWDOSDMDataTable(const TWDO_DF_DataRecords& dataRecords,
                                                      const TBorlexSortedIDIndexCollection& sampleIndex)
{
    using namespace TWTableDataExchangeDetail;
    std::vector<PendingValue> pending;
    for (const TWDO_DF_DataRecord* dataRecord : dataRecords) {
        CheckUserAbort();
        if (!dataRecord)
            continue;
        TWClass_Record* record = Record(IndexOfID(sampleIndex, dataRecord->GetIntValue(MesFld_SMPID)));
        if (!record)
            continue;
        for (const TWDO_DF_ColEntry* entry : dataRecord->Data) {
            if (entry->Idx >= MesFld_DatabaseReservedCount && !entry->HDat.isEmpty())
                pending.push_back({record, entry->Idx + SampleTableFieldOffset, entry->HDat, false, {}});
        }
    }
    for (const PendingValue& value : pending)
        value.Record->AddValue(value.FieldIndex, value.Value);
}

void TWClass_TableData::AssignDataFromWDOLDMDataTable(const TWDO_DF_DataRecords& dataRecords,
                                                      const TBorlexSortedIDIndexCollection& sampleIndex,
                                                      int32_t& foundedSMPIds, bool loadExtMesVal,
                                                      const TMesValueExtensionItems& mesValueExtensionItems,
                                                      const TBorlexSortedIDIndexCollection& paramIDMap)
{
    using namespace TWTableDataExchangeDetail;
    foundedSMPIds = 0;
    const bool withExtension = loadExtMesVal && mesValueExtensionItems.Count() > 0;
    int32_t samplesFound = 0;
    std::optional<int32_t> previousSample;
    TWClass_Record* sampleRecord = nullptr;
    std::vector<PendingValue> pending;
    for (const TWDO_DF_DataRecord* dataRecord : dataRecords) {
        CheckUserAbort();
        if (!dataRecord)
            continue;
        const int32_t parameter =
            ParameterNumber(dataRecord->GetStringValue(mesValueExtensionItems.PARAMDESCIndex));
        if (parameter <= 0)
            continue;
        const qsizetype fieldIndex = IndexOfID(paramIDMap, parameter);
        if (fieldIndex < 0)
            continue;

        const int32_t sample = dataRecord->GetIntValue(ValueTableSampleColumn);
        if (previousSample != sample) {
            previousSample = sample;
            sampleRecord = Record(IndexOfID(sampleIndex, sample));
            if (sampleRecord)
                ++samplesFound;
        }
        if (!sampleRecord)
            continue;

        PendingValue value{sampleRecord,
                           fieldIndex,
                           dataRecord->GetStringValue(mesValueExtensionItems.VALUEIndex),
                           withExtension,
                           {}};
        if (withExtension) {
            for (const TMesValueExtensionItem* item : mesValueExtensionItems) {
                if (!item)
                    continue;
                const QString text = dataRecord->GetStringValue(item->MVExt_Index);
                if (text.isEmpty() || (item->MVExt_Read == mvert_integer && text == u"0"_s))
                    continue;
                value.Extension.emplace_back(item->MVExt_Value, text);
            }
        }
        pending.push_back(std::move(value));
    }

    for (const PendingValue& value : pending) {
        TWClass_Record& record = *value.Record;
        // The first row of a parameter wins.
        if (record.GetValueEmpty(value.FieldIndex))
            record.SetValue(value.FieldIndex, value.Value);
        if (!value.WithExtension)
            continue;
        const bool existed = record.GetValueExtRead(value.FieldIndex) != nullptr;
        TMEMClass_MesValueExtension* extension = record.GetValueExtWrite(value.FieldIndex);
        if (!extension)
            continue;
        for (const auto& [key, text] : value.Extension)
            extension->SetExtensionValue(key, text);
        // An extension the value had already is kept even when this row brings nothing for it.
        if (value.Extension.empty() && !existed)
            record.ValueExtClear(value.FieldIndex);
    }
    foundedSMPIds = samplesFound;
}
