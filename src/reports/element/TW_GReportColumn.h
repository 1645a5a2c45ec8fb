#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>

class TWClass_BorlexObject;
class TWClass_GReportCells;
class TWClass_MesdataInvidList;
class TWClass_ReportCol;
class TWClass_Table;

// One column of the column-major content: its cells, one per line.
class TWClass_GReportColumn : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportColumn)

    enum : uint8_t
    {
        PropCells = 1,
    };

    void InitProperties() override;

    TWClass_GReportCells* Cells() const;

    // The cells of the report column computed from the table by the measurement data, each with
    // the design and link its record gives it.
    void CalcFromTable(TWClass_MesdataInvidList& mesdata, TWClass_BorlexObject* object, const TWClass_Table& table,
                       const QStringList* invidList, TWClass_ReportCol& reportCol, int32_t defaultTrc,
                       double angleFactor, bool keepNumericNull = false);
};
