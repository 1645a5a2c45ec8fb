#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The FROM text of a template single query: its tables and joins.
class TWClass_WQTemplateJoin : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQTemplateJoin)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 125; }
    int32_t ClassChangeMsg() const override { return 306; }

    QString From() const { return GetPVString(1); }
    void SetFrom(const QString& value) { SetPVString(1, value); }
};
