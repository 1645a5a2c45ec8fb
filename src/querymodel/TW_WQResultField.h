/*
 * Wraps a single string property as an export field; the accessors keep no copy, so property 1 is
 * the only place the name lives.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

// One export field of a single query.
class TWClass_WQResultField : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQResultField)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    // The list class reports the same number.
    int32_t ClassChangeMsg() const override { return 306; }

    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& value) { SetPVString(1, value); }
};
