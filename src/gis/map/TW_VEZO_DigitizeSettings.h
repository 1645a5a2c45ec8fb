#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_DigitizeFields;

// Digitising points on the map: the field mappings of the new objects.
class TWClass_VEZO_DigitizeSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_DigitizeSettings)

    enum : uint8_t
    {
        PropDigitizeFields = 1,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 350; }

    TWClass_VEZO_DigitizeFields* VEZO_DigitizeFields() const;
};
