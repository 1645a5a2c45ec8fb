#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_GReportColumnDefault;

// One column default per report column, in column order.
class TWClass_GReportColumnDefaults : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportColumnDefaults)

    void InitProperties() override;

    // None outside the list.
    TWClass_GReportColumnDefault* ColumnDefault(qsizetype index) const;
    TWClass_GReportColumnDefault* AddColumnDefault();
};
