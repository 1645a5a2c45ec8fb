#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_GReportLine;

// The lines of the line-major content in display order.
class TWClass_GReportLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportLines)

    void InitProperties() override;

    // None outside the list.
    TWClass_GReportLine* Line(qsizetype index) const;
    TWClass_GReportLine* AddLine();
    TWClass_GReportLine* InsertLine(qsizetype index);
    // A line of one rpct_NewPage cell.
    TWClass_GReportLine* AddNewPageCommand();
};
