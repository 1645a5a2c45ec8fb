#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_DataSeqStatistic;

// The statistic functions in their order; never empty.
class TWClass_DataSeqStatistics : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqStatistics)

    void InitProperties() override;
    // An empty collection gets one statistic; the sort ids follow the order.
    void CheckPropertyValues() override;
    int32_t ClassImageIndex() const override { return 319; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DataSeqStatistic* Statistic(qsizetype index) const;
};
