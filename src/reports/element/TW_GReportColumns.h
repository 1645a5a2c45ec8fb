#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_GReportColumn;

// The columns of the column-major content.
class TWClass_GReportColumns : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportColumns)

    void InitProperties() override;

    // None outside the list.
    TWClass_GReportColumn* Column(qsizetype index) const;
    TWClass_GReportColumn* AddColumn();
    // Frees cell line of every column that has one.
    void DeleteLine(qsizetype line);
};
