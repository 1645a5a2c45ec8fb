#pragma once

#include "querymodel/TW_WQTypes.h"

#include <QString>

#include <cstdint>

class TWClass_Database;
class TWClass_ProjectParams;
class TWClass_WQQuery;

// How a registered database runs an object query: the object queries stand above the database
// layer and install the runner at start-up. The quiet default runs nothing, so the query stays
// not executed.
class IBorlexQueryExecution
{
public:
    IBorlexQueryExecution() = default;
    virtual ~IBorlexQueryExecution() = default;
    IBorlexQueryExecution(const IBorlexQueryExecution&) = delete;
    IBorlexQueryExecution& operator=(const IBorlexQueryExecution&) = delete;

    // Runs the query against the database, restricted to the project when one is given, its
    // values converted into the unit system when one is named.
    virtual void ExecuteWOMQuery(TWClass_Database& /*database*/, TWClass_WQQuery& /*query*/,
                                 const TWClass_ProjectParams* /*projectParams*/,
                                 TWQ_ParamsSourceOptions /*sources*/, const QString& /*unitSystem*/,
                                 uint32_t /*convertValuesOptions*/) const
    {
    }

    static IBorlexQueryExecution& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static IBorlexQueryExecution* Install(IBorlexQueryExecution* hook);
};
