/*
 * Manages a collection whose items are added and read as TWClass_EmbeddedLayout. Layout() is the
 * checked way in: both searches walk from 0 to Count() - 1 through it and pass over a null result.
 * HasActiveLayouts() asks the items about themselves, while HasLayoutName() first compares the
 * host document's file and then lets the items look through their own children.
 */
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"

BORLEX_CLASS_IMPL(TWClass_EmbeddedLayouts, TW_Borlex)

namespace TWEmbeddedLayoutsDetail {

constexpr uint16_t GraphicDocumentClass = 135;

} // namespace TWEmbeddedLayoutsDetail

void TWClass_EmbeddedLayouts::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_EmbeddedLayout::StaticClass());
}

void TWClass_EmbeddedLayouts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_EmbeddedLayout::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_EmbeddedLayouts::GetUserClassName() const
{
    return LocalizedString(1992);
}

TWClass_EmbeddedLayout* TWClass_EmbeddedLayouts::Layout(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class check must precede the static_cast, since using an object as the wrong type is
    // undefined behaviour; a mismatch reads as null, like a missing item.
    return item && item->InheritsFrom(TWClass_EmbeddedLayout::StaticClass())
               ? static_cast<TWClass_EmbeddedLayout*>(item)
               : nullptr;
}

TWClass_EmbeddedLayout* TWClass_EmbeddedLayouts::AddLayout()
{
    return AddClassToCollection<TWClass_EmbeddedLayout>();
}

bool TWClass_EmbeddedLayouts::HasActiveLayouts() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_EmbeddedLayout* layout = Layout(i); layout && layout->IsActive())
            return true;
    return false;
}

bool TWClass_EmbeddedLayouts::HasLayoutName(const QString& absoluteName) const
{
    // Without a parent of this class the host comparison is skipped and the items alone decide.
    const TW_Borlex* graphic = GetParentClass(TWEmbeddedLayoutsDetail::GraphicDocumentClass);
    if (graphic && graphic->ClassFileName().compare(absoluteName, Qt::CaseInsensitive) == 0)
        return true;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_EmbeddedLayout* layout = Layout(i);
            layout && layout->HasChildLayoutName(absoluteName))
            return true;
    return false;
}
