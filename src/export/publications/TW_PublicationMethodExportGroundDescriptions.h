#pragma once

#include "export/publications/TW_PublicationMethod.h"

#include <QString>

#include <cstdint>

class TWClass_Database;
class TWClass_WQQuery;

// Writes, per object of a query, one row per layer of its structured ground description (depths,
// ground unit, unit symbol, description) into the table "EXP_" + the ground-description descriptor
// of the same database, where other programs read them.
class TWClass_PublicationMethodExportGroundDescriptions : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodExportGroundDescriptions)

    // The ground-description structure of the database's object types, until a frame chooses.
    void InitMethod() override;
    void Execute() override;

    // The ground-description descriptor, optionally followed by ":" and a description type.
    QString StructureSelector;
    // The description type chosen in the frame's list (0: the first borehole log).
    int32_t DescriptionTypeIndex = 0;

    // The export of the query's objects; objects of another ground-description structure are
    // left out. A refused table name raises before anything is written.
    static void ExportGroundDescriptions(TWClass_Database& database, const TWClass_WQQuery& query,
                                         const QString& structureSelector);
};
