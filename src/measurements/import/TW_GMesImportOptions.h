#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_GMesImportOptionsRecords;
class TWClass_GMesImportOptionsValidation;

// The options of a measurement import: how values are validated and how records are found, added
// and updated.
class TWClass_GMesImportOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportOptions)

    enum : uint8_t
    {
        PropValidation = 1,
        PropRecords = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 374; }

    TWClass_GMesImportOptionsValidation* Validation() const;
    TWClass_GMesImportOptionsRecords* Records() const;
};
