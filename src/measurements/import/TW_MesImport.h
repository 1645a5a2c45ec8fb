#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_MesImportInvids;
class TWClass_MesImportOptions;
class TWClass_MesImportParams;

// The import parameter record of the older measurement import: field assignments with factors,
// measuring-point assignments and a few options. It is read from class-XML command files and
// converted into an import job; it writes no stream header.
class TWClass_MesImport : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesImport)

    enum : uint8_t
    {
        PropMesImportOptions = 1,
        PropMesImportParams = 2,
        PropMesImportInvids = 3,
        PropMesImportParamExt = 4,
    };

    void InitProperties() override;

    TWClass_MesImportOptions* MesImportOptions() const;
    TWClass_MesImportParams* MesImportParams() const;
    TWClass_MesImportInvids* MesImportInvids() const;
    // Further assignments, which the conversion into a job does not take over.
    TWClass_MesImportParams* MesImportParamExt() const;
};
