#include "logs/params/TW_DataSeqStatistics.h"

#include "foundation/model/TCollectionOptions.h"
#include "logs/params/TW_DataSeqStatistic.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqStatistics, TW_Borlex)

void TWClass_DataSeqStatistics::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DataSeqStatistic::StaticClass());
}

void TWClass_DataSeqStatistics::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (Count() == 0)
        AddClassToCollection<TWClass_DataSeqStatistic>();
    SetSortIDsByOrder();
}

void TWClass_DataSeqStatistics::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_DataSeqStatistic::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 0;
    options.MinItemCount = 1;
}

TWClass_DataSeqStatistic* TWClass_DataSeqStatistics::Statistic(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_DataSeqStatistic*>(CollectionItemClass(index))
                                         : nullptr;
}
