/*
 * Holds the sources as a collection typed to one class and hands them out by position, with null
 * in place of an error when there is no such source.
 */
#include "gis/query/TW_VEZO_TSQSources.h"

#include "gis/query/TW_VEZO_TSQSource.h"

#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_TSQSources, TW_Borlex)

void TWClass_VEZO_TSQSources::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_TSQSource::StaticClass());
}

void TWClass_VEZO_TSQSources::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_TSQSource::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.MinItemCount = 1;
}

TWClass_VEZO_TSQSource* TWClass_VEZO_TSQSources::Source(qsizetype index) const
{
    // The range is tested first, so CollectionItemClass gets valid positions only. With a single
    // source, Source(1) gives null, and callers have to expect that.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_VEZO_TSQSource::StaticClass()) ? static_cast<TWClass_VEZO_TSQSource*>(item)
                                                                              : nullptr;
}

TWClass_VEZO_TSQSource* TWClass_VEZO_TSQSources::AddSource()
{
    return AddClassToCollection<TWClass_VEZO_TSQSource>();
}
