#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "sql/TWDO_DF_ReadCommand.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// Selects run in order by the connection; the set owns them. The helpers look at the rows a run
// left in its commands.
class TWDO_DF_ReadCommandSet
{
public:
    TWDO_DF_ReadCommandSet() = default;
    TWDO_DF_ReadCommandSet(const TWDO_DF_ReadCommandSet&) = delete;
    TWDO_DF_ReadCommandSet& operator=(const TWDO_DF_ReadCommandSet&) = delete;

    // Appends and returns the command.
    TWDO_DF_ReadCommand* Add(std::unique_ptr<TWDO_DF_ReadCommand> command)
    {
        TWDO_DF_ReadCommand* placed = command.release();
        CommandSet.Insert(placed);
        return placed;
    }

    // Clears the list, then adds the non-empty values of field fldID over the rows of command
    // readCmdID, in row order.
    void GetStrings(qsizetype readCmdID, int32_t fldID, QStringList& list) const;
    // Raises 1904 with the table and field name when the values of the field are not unique; a
    // row without a value counts too, so one empty value already is a double entry.
    void CheckUniqueEntries(qsizetype readCmdID, int32_t fldID, const QString& tblName,
                            const QString& fldName) const;
    // Compares the value sets of two fields: 1 with the first value (in sorted order) of the
    // first set that the second lacks, else 2 with the first value of the second set that the
    // first lacks, else 0 with an empty errorEntry.
    int TestRelation(qsizetype readCmdID1, int32_t fldID1, qsizetype readCmdID2, int32_t fldID2,
                     QString& errorEntry) const;

    TBorlexObjectCollection<TWDO_DF_ReadCommand> CommandSet;
};
