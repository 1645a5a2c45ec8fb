#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"

#include <functional>
#include <memory>

class TWClass_Database;

// What the archive update of edited objects takes over; the window's check boxes.
struct TQKArchiveOptions
{
    bool Coordinates = true;
    bool GeneralData = true;
    // Layers and well design apply to SEP3 boreholes only.
    bool Layers = true;
    bool Casing = true;
    bool Measurements = true;
    TGMesImportRecordUpdateType MeasurementUpdate = gmirup_Extend;
    bool UpdateDocuments = true;
    bool CopyNewDocuments = true;
};

// The target project the user picks for an object the archive lacks: false when cancelled, else
// the project id and whether it holds for the following objects of the run.
using TQKChooseProject = std::function<bool(const QString& text, QString& projectID, bool& keep)>;

// "Archivbestand aktualisieren" by BORLEXGUID: an edited object found in the archive (the key bound
// as text) gets the chosen parts of its data, one the archive lacks is added into a project the
// user picks. Only SEP3 boreholes and the two measuring-point types are taken.
class TQKArchiveStep : public TAgencyExchangeStep
{
public:
    TQKArchiveStep(TWClass_Database& source, TWClass_Database& destination);
    ~TQKArchiveStep() override;

    uint16_t CaptionText() const override { return 9114; }
    TTableTypeSet SourceTables() const override;
    void WriteHeader(TPTO_Protokoll& protocol) override;
    void Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
             TPTO_Protokoll& protocol) override;

    TQKArchiveOptions Options;
    // Without one, an object the archive lacks is skipped.
    TQKChooseProject ChooseProject;
    // Told after an archive object was saved (its name may have changed in the tree).
    std::function<void(TWClass_BorlexObject& saved)> OnObjectSaved;

    // The object types the archive takes.
    static bool TakesObjectType(const QString& objectType);
    // The document copy options of the two document check boxes.
    static int32_t DocumentCopyOptions(bool updateDocuments, bool copyNewDocuments);

private:
    void Update(TWClass_BorlexObject& source, const TAgencyKeyMatch& match, TPTO_Protokoll& protocol);
    bool Add(TWClass_BorlexObject& source, const TAgencyExchangeObject& item, const QString& key);
    void CopyMeasurementsAndDocuments(TWClass_BorlexObject& source, TWClass_BorlexObject& archive);

    TWClass_Database& FSource;
    TWClass_Database& FDestination;
    std::unique_ptr<TObjectDatabaseAccess> FDestinationAccess;
    // The project chosen for objects the archive lacks, for this run only.
    QString FTargetProject;
    bool FKeepTarget = false;
};
