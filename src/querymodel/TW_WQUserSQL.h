#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The alternative SQL command of a single query, written by the user.
class TWClass_WQUserSQL : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQUserSQL)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 163; }
    int32_t ClassChangeMsg() const override { return 306; }

    QString SQL() const { return GetPVString(1); }
    void SetSQL(const QString& value) { SetPVString(1, value); }
};
