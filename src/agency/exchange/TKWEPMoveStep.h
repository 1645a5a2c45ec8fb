#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TWClass_Database;

// "In Archivbestand verschieben": each borehole of the working database moves into the archive
// project of its TK25 sheet ("TK" + sheet number), unless its archive number is missing or the
// target project holds it already, its project names no sheet, or its position lies on another
// sheet. A moved borehole is deleted from the working database through DeleteSource, after the
// archive object was saved; without it (no tree node for the object) the copy stays in the source.
class TKWEPMoveStep : public TAgencyExchangeStep
{
public:
    TKWEPMoveStep(TWClass_Database& source, TWClass_Database& destination);
    ~TKWEPMoveStep() override;

    uint16_t CaptionText() const override { return 9119; }
    TTableTypeSet SourceTables() const override { return {}; }
    void WriteHeader(TPTO_Protokoll& protocol) override;
    void Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
             TPTO_Protokoll& protocol) override;

    // Deletes the moved object from the working database; true when it is gone.
    std::function<bool(const TAgencyExchangeObject& item)> DeleteSource;
    // The projects the moves touched (sources and targets) as (database name, project id), sorted,
    // each once: their open queries are refreshed after the walk. The same id may name a project
    // of either database.
    const std::vector<std::pair<QString, QString>>& ChangedProjects() const { return FChangedProjects; }

private:
    void Move(TWClass_BorlexObject& source, const QString& targetProject);
    void NoteProject(const QString& databaseName, const QString& projectID);

    TWClass_Database& FSource;
    TWClass_Database& FDestination;
    std::unique_ptr<TObjectDatabaseAccess> FSourceAccess;
    std::unique_ptr<TObjectDatabaseAccess> FDestinationAccess;
    std::vector<std::pair<QString, QString>> FChangedProjects;
};
