#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "sql/TWDO_DF_DDLCommand.h"

#include <memory>

// DDL commands run in order by the connection; the set owns them.
class TWDO_DF_DDLCommandSet
{
public:
    TWDO_DF_DDLCommandSet() = default;
    TWDO_DF_DDLCommandSet(const TWDO_DF_DDLCommandSet&) = delete;
    TWDO_DF_DDLCommandSet& operator=(const TWDO_DF_DDLCommandSet&) = delete;

    // Appends and returns the command.
    TWDO_DF_DDLCommand* Add(std::unique_ptr<TWDO_DF_DDLCommand> command)
    {
        TWDO_DF_DDLCommand* placed = command.release();
        CommandSet.Insert(placed);
        return placed;
    }

    TBorlexObjectCollection<TWDO_DF_DDLCommand> CommandSet;
};
