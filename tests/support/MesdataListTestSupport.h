#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>

class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;
class TWClass_MesdataInvidList;
class TWClass_Record;
class TWClass_Table;

// Measurement descriptions and loaded data for the tests of the object-list builders.
namespace MesdataListTestSupport {

// Option bit of a data type that describes a state or targets.
inline constexpr uint32_t OptState = 1u << 15;

// The investigation types "PRB" (samples), "FIL" (well filters) and "BOH" (locations), without
// data types.
std::unique_ptr<TWClass_MeasurementDescription> NewDescription();
// A root data type listed by every investigation type, with one group of the parameters: "NAME"
// numbers, "NAME:C" texts, "NAME:O" the offset parameter (a number).
TWClass_MeasurementDataType* AddDataType(TWClass_MeasurementDescription& description,
                                         const QString& descriptor, const QStringList& parameters,
                                         uint32_t options = 0);
TWClass_MeasurementDataType* AddSubDataType(TWClass_MeasurementDataType& master, const QString& descriptor,
                                            const QStringList& parameters);

// A loaded record of the data type for the INVID (the data type counts as loaded): sample name,
// date ("dd.mm.yyyy") and parameter values by name.
TWClass_Record* AddLoaded(TWClass_MesdataInvidList& list, const TWClass_MeasurementDataType& dataType,
                          const QString& invid, const QString& name, const QString& date,
                          const QList<std::pair<QString, QString>>& values);
// The data type counts as loaded for the INVID, without records.
void MarkLoaded(TWClass_MesdataInvidList& list, const TWClass_MeasurementDataType& dataType,
                const QString& invid);

// The values of the named fields of each row joined by "|".
QStringList Rows(const TWClass_Table& table, const QStringList& fields);
// The values of the columns of each row joined by "|".
QStringList Columns(const TWClass_Table& table, const QList<int>& columns);
// A table of text fields F0, F1, ... (as the charts and logs hand in their point tables).
std::unique_ptr<TWClass_Table> PointTable(int fieldCount);

} // namespace MesdataListTestSupport
