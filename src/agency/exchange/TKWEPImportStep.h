#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"

#include <functional>
#include <memory>

class TWClass_Database;

// "Archivbestand aktualisieren" of the agency's working database: each edited borehole finds its
// archive borehole by DVIDNR (bound as a number) and hands it its master data and the three agency
// tables. With kwep the KWEP tables and LOC_KWEPSTM are used, else the DNMS ones.
class TKWEPImportStep : public TAgencyExchangeStep
{
public:
    TKWEPImportStep(TWClass_Database& destination, bool kwep);
    ~TKWEPImportStep() override;

    uint16_t CaptionText() const override { return 9114; }
    TTableTypeSet SourceTables() const override;
    void WriteHeader(TPTO_Protokoll& protocol) override;
    void Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
             TPTO_Protokoll& protocol) override;

    // Told after an archive object was saved (its name may have changed in the tree).
    std::function<void(TWClass_BorlexObject& saved)> OnObjectSaved;

    QString MasterTable() const;
    QStringList AgencyTables() const;

private:
    TWClass_Database& FDestination;
    std::unique_ptr<TObjectDatabaseAccess> FDestinationAccess;
    bool FKWEP = true;
};
