/*
 * Keeps copied lines of section as a typed list, whose item class is itself a collection of
 * points. AddLine fills it and Line reads it back by index.
 */
#include "gis/map/TW_VEZO_BufferedSectionPoints.h"

#include "sections/section/TW_SectionPoints.h"

#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_BufferedSectionPoints, TW_Borlex)

void TWClass_VEZO_BufferedSectionPoints::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SectionPoints::StaticClass());
}

void TWClass_VEZO_BufferedSectionPoints::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SectionPoints::StaticClass();
    options.MinItemCount = 0;
}

TWClass_SectionPoints* TWClass_VEZO_BufferedSectionPoints::Line(qsizetype index) const
{
    // The range is tested before the item is fetched and the class before the cast, so callers
    // have to expect null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_SectionPoints::StaticClass()) ? static_cast<TWClass_SectionPoints*>(item)
                                                                             : nullptr;
}

TWClass_SectionPoints* TWClass_VEZO_BufferedSectionPoints::AddLine(const TWClass_SectionPoints& points)
{
    auto* line = AddClassToCollection<TWClass_SectionPoints>();
    // The new line is already in the collection when it is filled from the argument, so an
    // exception here would leave the appended item behind.
    line->AssignClass(&points);
    return line;
}
