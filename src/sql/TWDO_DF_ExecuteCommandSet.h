#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "sql/TWDO_DF_ExecuteCommand.h"

#include <memory>

// Insert, update and delete commands run in order by the connection, all in one transaction
// where the database has them; the set owns them.
class TWDO_DF_ExecuteCommandSet
{
public:
    TWDO_DF_ExecuteCommandSet() = default;
    TWDO_DF_ExecuteCommandSet(const TWDO_DF_ExecuteCommandSet&) = delete;
    TWDO_DF_ExecuteCommandSet& operator=(const TWDO_DF_ExecuteCommandSet&) = delete;

    // Appends and returns the command.
    TWDO_DF_ExecuteCommand* Add(std::unique_ptr<TWDO_DF_ExecuteCommand> command)
    {
        TWDO_DF_ExecuteCommand* placed = command.release();
        CommandSet.Insert(placed);
        return placed;
    }

    TBorlexObjectCollection<TWDO_DF_ExecuteCommand> CommandSet;
};
