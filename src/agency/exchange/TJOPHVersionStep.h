#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"

#include <memory>
#include <vector>

class TWClass_Database;

enum TLayerVersionAction : uint8_t
{
    lvaction_none,
    lvaction_update,
    lvaction_append,
};

// One version group (INTGRUPPE) of the layer descriptions, pooled over all boreholes of the node.
struct TLayerVersion
{
    QString VersionCode;
    QString VersionLong;
    TLayerVersionAction VersionAction = lvaction_none;
    TLayerVersionAction SelectedAction = lvaction_none;
};

enum TArchiveSearchResult : uint8_t
{
    FoundNot,
    FoundUnique,
    FoundMultiple,
};

struct TSourceObject
{
    QString SourceProjectID;
    int32_t SourceObjectID = 0;
    QString SourceName;
    QString SourceIdent;
    TArchiveSearchResult SearchResult = FoundNot;
    QString ArchiveProjectID;
    int32_t ArchiveObjectID = 0;
};

// The archive update of layer-description versions: each borehole finds its archive borehole by
// BORLEXGUID (bound as text); the version groups of both sides are pooled with a proposed action
// each, and the run copies the chosen versions from the source into the archive borehole,
// replacing the archive's version of the same group or adding it. The archive object is saved
// after each version, so that a failure later keeps the versions saved before.
class TJOPHVersionStep : public TAgencyExchangeStep
{
public:
    TJOPHVersionStep(TWClass_Database& source, TWClass_Database& archive);
    ~TJOPHVersionStep() override;

    // Collects the source objects with their version groups and searches them in the archive;
    // the number of objects found once there (ArchiveObjectsFounded). Stops before the next object
    // on a cancel.
    int32_t Prepare(const std::vector<TAgencyExchangeObject>& objects);
    // The versions in list order: the source's groups (sorted; update when the archive has them,
    // else append), then the archive's other groups (none). Long texts from S3INTGRP, else the code.
    void BuildVersions();

    std::vector<TLayerVersion>& LayerVersions() { return FLayerVersions; }
    const std::vector<TSourceObject>& ArchiveSearchResults() const { return FArchiveSearchResults; }
    int32_t ArchiveObjectsFounded() const { return FArchiveObjectsFounded; }
    // The source objects in the run's form.
    std::vector<TAgencyExchangeObject> RunObjects() const;
    // True when some version is selected for the run.
    bool HasSelectedAction() const;

    uint16_t CaptionText() const override { return 9114; }
    TTableTypeSet SourceTables() const override { return MakeTableTypeSet({1, 18, 19}); }
    void WriteHeader(TPTO_Protokoll& protocol) override;
    void Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
             TPTO_Protokoll& protocol) override;

private:
    TWClass_Database& FArchive;
    std::unique_ptr<TObjectDatabaseAccess> FSourceAccess;
    std::unique_ptr<TObjectDatabaseAccess> FArchiveAccess;
    QStringList FSourceVersionCodes;
    QStringList FDestVersionCodes;
    std::vector<TLayerVersion> FLayerVersions;
    std::vector<TSourceObject> FArchiveSearchResults;
    int32_t FArchiveObjectsFounded = 0;
};
