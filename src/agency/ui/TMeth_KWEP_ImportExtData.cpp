/*
 * Supplies the exchange frame with an import step for the chosen destination, set up from the
 * configuration.
 */
#include "agency/ui/TMeth_KWEP_ImportExtData.h"

#include "agency/exchange/TKWEPImportStep.h"
#include "database/model/TW_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"

using namespace Qt::StringLiterals;

TMeth_KWEP_ImportExtData::TMeth_KWEP_ImportExtData(QWidget* parent) : TAgencyExchangeFrame(parent)
{
}

std::unique_ptr<TAgencyExchangeStep> TMeth_KWEP_ImportExtData::CreateStep(TWClass_Database& destination)
{
    // Without NetworkKWEP the command runs for the DANOMS network and its tables.
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    // A missing configuration or missing special functions count as false too.
    const bool kwep = special && special->NetworkKWEP();
    auto step = std::make_unique<TKWEPImportStep>(destination, kwep);
    // The database name is copied into the callback, but the window is held by pointer and must
    // outlive the step's calls.
    step->OnObjectSaved = [this, name = destination.DatabaseName()](TWClass_BorlexObject& saved) {
        if (FNode.ObjectSaved)
            FNode.ObjectSaved(name, saved);
    };
    return step;
}
