#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TPJO_Database;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDataTypes;
class TWClass_MeasurementDescription;

// One row of the data type list of a database.
struct TDataTypeManagerRow
{
    TWClass_MeasurementDataType* DataType = nullptr;
    QString DisplayName;
    QString Descriptor;
    // The system library knows a data type of this descriptor.
    bool InSystemLibrary = false;
    int32_t Parameters = 0;
    // -1 while not counted.
    int32_t Records = -1;
    QString Model;
};

// The rules of a database's data type manager, without widgets: the rows of its list, the button
// states, record counts, the removal question, removing a data type, the take-over into the system
// library and the removal of parameters that hold no values. Every database write is one unit of
// work of the database layer; its errors reach the caller with nothing changed here.
//
// A value count decides a deletion only when it is exactly 0: -1 (not counted) and -2 (the count
// failed) count as holding values.
class TDataTypeManager
{
public:
    // The database's collection of data types; the database it lives in (none: nothing counts).
    TDataTypeManager(TWClass_MeasurementDataTypes& dataTypes, TPJO_Database* database);

    TWClass_MeasurementDataTypes& DataTypes() const { return FDataTypes; }
    TPJO_Database* Database() const { return FDatabase; }
    TWClass_MeasurementDescription* Description() const { return FDescription; }

    static bool InSystemLibrary(const TWClass_MeasurementDataType& dataType);
    // The data types whose display name or descriptor contain the search text (trimmed, ignoring
    // case), in collection order.
    std::vector<TDataTypeManagerRow> Rows(const QString& search) const;

    static bool CanRemove(const TWClass_MeasurementDataType* selected) { return selected != nullptr; }
    static bool CanTakeOver(const TWClass_MeasurementDataType* selected);

    // Counts the records of every data type not counted yet (only `only` when given) under the
    // progress window; false when the user cancelled (the counts made until then stay).
    bool CountRecords(const TWClass_MeasurementDataType* only = nullptr);
    // The question before a removal; `warning` tells that records would be lost with it.
    static QString RemoveQuestion(const TWClass_MeasurementDataType& dataType, bool& warning);
    // Removes the data type with its tables, register rows and definition rows.
    void Remove(const TWClass_MeasurementDataType& dataType);

    // The user may change the system configuration.
    static bool SystemEditAllowed();
    // Adds the database's data type to the system library and saves it there.
    void TakeOver(const TWClass_MeasurementDataType& dataType);

    // Copies of the data types with records, each keeping only the parameters whose stored values
    // counted exactly 0; a failed count stores -2 and keeps the parameter out. Stops after the data
    // type during which the user cancelled (the copies made until then stay).
    std::unique_ptr<TWClass_MeasurementDataTypes> DeleteCandidates();
    // Drops the parameters of each candidate from the database's data type of its descriptor. A
    // data type left without parameters stays; the display names of those are returned.
    QStringList DropParameters(const TWClass_MeasurementDataTypes& candidates);

private:
    TWClass_MeasurementDataTypes& FDataTypes;
    TPJO_Database* FDatabase;
    TWClass_MeasurementDescription* FDescription = nullptr;
};
