#pragma once

#include "foundation/model/TW_Borlex.h"

// The tree node through which the heading of its parent column parameters is edited; it holds
// nothing itself.
class TWClass_ReportColHeaderText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportColHeaderText)

    void AfterComplete() override;
    // "Column heading".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 188; }
};
