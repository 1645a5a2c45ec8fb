#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_DataSeqImportSerie;

// The value series of a data-sequence import filter, in column order.
class TWClass_DataSeqImportSeries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqImportSeries)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DataSeqImportSerie* Serie(qsizetype index) const;
    TWClass_DataSeqImportSerie* AddSerie();
};
