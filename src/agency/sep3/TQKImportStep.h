#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
class TWDOBASDatabase;

// The import of a SEP3 exchange database (S3STAMM master data, S3SCHDAT layers, S3PROBEN samples,
// each row keyed by its borehole's LOCID) into a project: a borehole whose short name the project
// holds is updated, any other is created as a TRMALTL2 borehole. Every LOCID is bound as a number
// (one that is no number matches no row); each borehole is stored on its own.
class TQKImportStep : public TAgencyExchangeStep
{
public:
    // How a present borehole's master data are taken.
    enum class TMasterMode : uint8_t
    {
        // A new borehole: every column.
        New,
        // Every column except SHORTNAME, LONGNAME, BART and STATUS.
        Overwrite,
        // Only into empty fields.
        Complement,
    };

    // The target database and project; TRMALTL2 is prepared there.
    TQKImportStep(TWClass_Database& target, const QString& projectID);
    ~TQKImportStep() override;

    // The exchange file (see Agency_OpenExchangeFile); false, and nothing open, when it has no table
    // S3STAMM.
    bool OpenExchange(const QString& fileName, const QString& odbcConnection = QString());
    // The boreholes of S3STAMM in the file's order, each with the object of the same short name in
    // the target project (the first registry row), or none.
    std::vector<TAgencyExchangeObject> ReadBoreholes();

    bool Overwrite = true;
    // A present borehole with layers gets them from S3SCHDAT.
    bool ReplaceLayers = false;

    uint16_t CaptionText() const override { return 7776; }
    TTableTypeSet SourceTables() const override { return {}; }
    void WriteHeader(TPTO_Protokoll& /*protocol*/) override {}
    void Run(TWClass_BorlexObject& object, const TAgencyExchangeObject& item,
             TPTO_Protokoll& protocol) override;

    // The stored form of a delivered layer description.
    static QString NormalisePetro(const QString& petro);
    // The sample's investigation id in the project before the import gives it its object.
    static QString SampleINVID(const QString& projectID, const QString& delivered);

    static const QString ObjectType;
    static const QString SampleTable;

private:
    std::unique_ptr<TWClass_Table> ReadRows(const QString& table, const QString& locid);
    void ReadMasterData(TWClass_BorlexObject& object, const QString& locid, TMasterMode mode);
    void ReadLayers(TWClass_BorlexObject& object, const QString& locid);
    void ReadSamples(TWClass_BorlexObject& object, const QString& locid);

    TWClass_Database& FTarget;
    QString FProjectID;
    std::unique_ptr<TObjectDatabaseAccess> FTargetAccess;
    std::unique_ptr<TWDOBASDatabase> FExchange;
};
