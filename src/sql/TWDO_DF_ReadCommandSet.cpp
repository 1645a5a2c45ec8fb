/*
 * Reads one field across the rows that a run left in the commands, and checks its values for
 * duplicates or compares them between two commands. GetStrings gathers the non-empty values, and
 * ValueSet turns them into a sorted set without duplicates. Both checks work on such sets, so they
 * depend on the commands having been run before.
 */
#include "sql/TWDO_DF_ReadCommandSet.h"

#include "foundation/errors/EBorlexError.h"

#include <set>

namespace TWDODFReadCommandSetDetail {

std::set<QString> ValueSet(const TWDO_DF_ReadCommandSet& set, qsizetype readCmdID, int32_t fldID)
{
    QStringList values;
    set.GetStrings(readCmdID, fldID, values);
    return std::set<QString>(values.cbegin(), values.cend());
}

} // namespace TWDODFReadCommandSetDetail

void TWDO_DF_ReadCommandSet::GetStrings(qsizetype readCmdID, int32_t fldID, QStringList& list) const
{
    list.clear();
    for (const TWDO_DF_DataRecord* record : CommandSet.At(readCmdID)->DataRecords) {
        const QString value = record->GetStringValue(fldID);
        if (!value.isEmpty())
            list.append(value);
    }
}

void TWDO_DF_ReadCommandSet::CheckUniqueEntries(qsizetype readCmdID, int32_t fldID, const QString& tblName,
                                                const QString& fldName) const
{
    // The set drops duplicates and GetStrings drops empty values, so either leaves fewer values
    // than rows: A, A, B gives 2 against 3.
    const std::set<QString> values = TWDODFReadCommandSetDetail::ValueSet(*this, readCmdID, fldID);
    if (static_cast<qsizetype>(values.size()) != CommandSet.At(readCmdID)->DataRecords.Count())
        throw EBorlexError::CreateResFmt(1904, {tblName, fldName});
}

int TWDO_DF_ReadCommandSet::TestRelation(qsizetype readCmdID1, int32_t fldID1, qsizetype readCmdID2,
                                         int32_t fldID2, QString& errorEntry) const
{
    const std::set<QString> first = TWDODFReadCommandSetDetail::ValueSet(*this, readCmdID1, fldID1);
    const std::set<QString> second = TWDODFReadCommandSetDetail::ValueSet(*this, readCmdID2, fldID2);
    errorEntry.clear();
    // The first set has priority: {A, C} against {B, C} returns 1 with A, and B goes unreported.
    for (const QString& value : first) {
        if (!second.count(value)) {
            errorEntry = value;
            return 1;
        }
    }
    for (const QString& value : second) {
        if (!first.count(value)) {
            errorEntry = value;
            return 2;
        }
    }
    return 0;
}
