/*
 * Holds a layer's object methods as a collection and fills it from the shared method table. Which
 * rows are taken depends on the layers above the collection in the parent chain, so it must have
 * its place there before PrepareMethodes runs.
 */
#include "gis/query/TW_VEZO_SingleObjectMethods.h"

#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_SingleObjectMethods, TW_Borlex)

void TWClass_VEZO_SingleObjectMethods::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_ObjectMethod::StaticClass());
}

void TWClass_VEZO_SingleObjectMethods::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_ObjectMethod::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_VEZO_SingleObjectMethods::GetUserClassName() const
{
    return LocalizedString(2472);
}

TWClass_VEZO_ObjectMethod* TWClass_VEZO_SingleObjectMethods::Method(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_VEZO_ObjectMethod::StaticClass())
               ? static_cast<TWClass_VEZO_ObjectMethod*>(item)
               : nullptr;
}

// Adds to what the collection already holds, so a second call adds the same methods again. Table
// order is kept: outside special layers the ids are 18, 1, 2, 3, 8.
void TWClass_VEZO_SingleObjectMethods::PrepareMethodes()
{
    bool belowQuery = false;
    bool belowCrossSection = false;
    // The walk goes up to the root instead of stopping at the first layer, so a flag set by any
    // enclosing layer counts.
    for (const TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_VEZO_LayerElementar::StaticClass())) {
            const auto* layer = static_cast<const TWClass_VEZO_LayerElementar*>(parent);
            belowQuery = belowQuery || layer->IsBorlexQueryLayer();
            belowCrossSection = belowCrossSection || layer->IsCrossSectionLayer();
        }
    }
    qsizetype count = 0;
    const TVEZOObjectMethodInfo* table = VEZOObjectMethodTable(count);
    for (qsizetype i = 0; i < count; ++i) {
        // Each restriction applies only below its kind of layer, and both must hold when both
        // apply. Below a cross-section layer only id 2 passes.
        if ((!belowQuery || table[i].OnQueryLayers) && (!belowCrossSection || table[i].OnCrossSectionLayers))
            AddClassToCollection<TWClass_VEZO_ObjectMethod>()->SetMethodID(table[i].MethodID);
    }
}
