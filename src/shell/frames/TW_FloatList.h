#pragma once

#include "foundation/model/TW_Borlex.h"

// A list of real numbers, kept as bare Real values in list order.
class TWClass_FloatList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FloatList)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    void AddFloatValue(double value);
    // An index outside 0..Count-1 raises the list-index error.
    double GetFloatValue(qsizetype index) const;
    void SetFloatValue(qsizetype index, double value);
};
