#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataReportInterfaces.h"

#include <QString>

#include <cstdint>

class TWClass_GReportCell;

// The cells of a column or of a line of a rendered report. The measurement data fill a column's
// cells through it (IMesdataReportCells).
class TWClass_GReportCells : public TW_Borlex, public IMesdataReportCells
{
    BORLEX_CLASS(TWClass_GReportCells)

    void InitProperties() override;

    // None outside the list.
    TWClass_GReportCell* Cell(qsizetype index) const;
    // A new cell of kind rpct_Simple.
    TWClass_GReportCell* AddCell();
    // A cell with the text and a design of that width whose font has the alignments
    // (0 left/top, 1 centre, 2 right/bottom).
    TWClass_GReportCell* AddDesignCell(int32_t width, const QString& text, uint8_t verAlign, uint8_t horAlign);
    TWClass_GReportCell* AddDesignCell(int32_t width, const QString& text);
    TWClass_GReportCell* AddDesignCell(int32_t width);

    // --- IMesdataReportCells ---
    qsizetype AddCell(const QString& text) override;
};
