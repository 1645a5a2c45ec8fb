#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"

#include <memory>

class TLayerStatistic;
class TWClass_BorlexObjectConverter;
class TWClass_ObjectConversion;
class TWClass_ObjectConvertConfig;

// "SEP conversion": the SEP1 layer description of each borehole of a query is converted into SEP3
// layers by the system's conversion "KLENHA" and the borehole is saved to its own database.
class TBEXOLConvertStep : public TAgencyExchangeStep
{
public:
    // The conversion named "KLENHA" of the configuration; 6097 when it has none.
    static TWClass_ObjectConversion& KLENHAConversion(const TWClass_ObjectConvertConfig& config);

    TBEXOLConvertStep(TWClass_Database& database, const TWClass_ObjectConversion& conversion);
    ~TBEXOLConvertStep() override;

    uint16_t CaptionText() const override { return 9114; }
    TTableTypeSet SourceTables() const override;
    void WriteHeader(TPTO_Protokoll& protocol) override;
    void Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
             TPTO_Protokoll& protocol) override;

    // Clear the SEP3 layer table before converting, so that the conversion writes into an empty one.
    bool Overwrite = false;

private:
    // Once before the first conversion: the code lists of both types, adjusted for the conversion.
    void PrepareDictionaries();

    TWClass_Database& FDatabase;
    std::unique_ptr<TObjectDatabaseAccess> FAccess;
    const TWClass_ObjectConversion& FConversion;
    std::unique_ptr<TLayerStatistic> FStatistic;
    bool FDictionariesPrepared = false;
};
