/*
 * Groups the series and two sets of options under one node. InitProperties creates the three
 * children under their Prop ids and the getters look them up again by the same ids, so the class
 * holds no pointers of its own.
 */
#include "logs/params/TW_DataSeqDrawSeries.h"

#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqDrawSeries, TW_Borlex)

void TWClass_DataSeqDrawSeries::InitProperties()
{
    TW_Borlex::InitProperties();
    // The second argument does not follow the property ids: ids 1, 2 and 3 go with 1, 0 and 2.
    // Keep each pair together when moving a line.
    InitBorlexClass<TWClass_DataSeqSeries>(PropSeries, 1);
    InitBorlexClass<TWClass_DataSeqSeriesOptions>(PropSeriesOptions, 0);
    InitBorlexClass<TWClass_DataSeqSeriesExtOptions>(PropSeriesExtOptions, 2);
}

void TWClass_DataSeqDrawSeries::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // Set after the base call, so this id is the one that stands.
    FHelpClassID = 1654;
}

QString TWClass_DataSeqDrawSeries::GetUserClassName() const
{
    return LocalizedString(3051);
}

TWClass_DataSeqSeries* TWClass_DataSeqDrawSeries::Series() const
{
    return ChildAs<TWClass_DataSeqSeries>(PropSeries);
}

TWClass_DataSeqSeriesOptions* TWClass_DataSeqDrawSeries::SeriesOptions() const
{
    return ChildAs<TWClass_DataSeqSeriesOptions>(PropSeriesOptions);
}

TWClass_DataSeqSeriesExtOptions* TWClass_DataSeqDrawSeries::SeriesExtOptions() const
{
    return ChildAs<TWClass_DataSeqSeriesExtOptions>(PropSeriesExtOptions);
}
