#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TWClass_Database;

enum TCopyObjectOption : uint8_t
{
    cpop_Documents,
    cpop_Measurements,
    cpop_AddMissingDataTypes,
    cpop_AddMissingMesParameters,
    cpop_SkipEmptyDataTypes,
};
// A set of options, bit = ordinal.
using TCopyObjectOptions = uint8_t;
constexpr TCopyObjectOptions CopyOptionBit(TCopyObjectOption option)
{
    return static_cast<TCopyObjectOptions>(1u << option);
}
// "Copy measurement values".
inline constexpr TCopyObjectOptions CopyMeasurementOptions = CopyOptionBit(cpop_Measurements) |
                                                             CopyOptionBit(cpop_AddMissingDataTypes) |
                                                             CopyOptionBit(cpop_AddMissingMesParameters);

// What the copy commands hand on for the content of one project (its objects with measurement
// values, documents and layer versions), after the project itself exists in the destination.
struct TProjectCopyContentRequest
{
    TWClass_Database* Source = nullptr;
    QString SourceProjectID;
    TWClass_Database* Destination = nullptr;
    QString DestinationProjectID;
    TCopyObjectOptions Options = 0;
    QStringList RemoveLayerVersions;
    QStringList SourceObjectTypes;
    // The first project of a copy of all projects (the data types are extended once).
    bool FirstProject = true;
};

// Copies the content of a project. The object transfer installs it; until then the copy commands
// copy the project entries and the database-level definitions only (the quiet default does
// nothing). Returns the one it replaces; an empty one restores the default.
using TProjectCopyContentHook = std::function<void(const TProjectCopyContentRequest& request)>;
TProjectCopyContentHook SetProjectCopyContentHook(TProjectCopyContentHook hook);
void ProjectCopyContent(const TProjectCopyContentRequest& request);
