#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_ReportFooterLine;

// The summary lines of one block, in order.
class TWClass_ReportFooterLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportFooterLines)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Row definition".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_ReportFooterLine* FooterLine(qsizetype index) const;
    TWClass_ReportFooterLine* AddFooterLine();
    // Some line shows a statistic (is not a text line).
    bool HasStatisticLines() const;
};
