/*
 * Declares the collection type for digitise fields; callers reach an item by index through Field,
 * which may return null, and add new ones through AddField.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_DigitizeField;

// The field mappings of digitising.
class TWClass_VEZO_DigitizeFields : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_DigitizeFields)

    void InitProperties() override;
    void AfterComplete() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 211; }

    TWClass_VEZO_DigitizeField* Field(qsizetype index) const;
    TWClass_VEZO_DigitizeField* AddField();
};
