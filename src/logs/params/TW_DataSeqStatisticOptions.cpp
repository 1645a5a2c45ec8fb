#include "logs/params/TW_DataSeqStatisticOptions.h"

#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_DataSeqStatistics.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqStatisticOptions, TW_Borlex)

void TWClass_DataSeqStatisticOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DataSeqStatistics>(PropDataSeqStatistics, 1);
}

QString TWClass_DataSeqStatisticOptions::GetUserClassName() const
{
    return LocalizedString(1469);
}

TWClass_DataSeqStatistics* TWClass_DataSeqStatisticOptions::DataSeqStatistics() const
{
    return ChildAs<TWClass_DataSeqStatistics>(PropDataSeqStatistics);
}
