/*
 * Finds the vector layer above these settings and runs the quick search on it: listing its fields,
 * fetching values with their shapes, and showing the shape that was picked. The layer is looked up
 * anew in each call through OwningLayer, so nothing is cached here. DoQuickSearch takes its
 * preferences from the map's user settings, or from a temporary object with default values when
 * there are none.
 */
#include "gis/map/TW_VEZO_QuickSearchParams.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_QuickSearchParams, TW_Borlex)

void TWClass_VEZO_QuickSearchParams::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropSearchField))
        SetSearchField(u"SHORTNAME"_s);
    if (InitProperty<TW_PropertyByte>(PropUseQuickSearch))
        SetUseQuickSearch(false);
}

QString TWClass_VEZO_QuickSearchParams::GetUserClassName() const
{
    return LocalizedString(8164);
}

TWClass_VEZO_LayerElementarVector* TWClass_VEZO_QuickSearchParams::OwningLayer() const
{
    // Starts at the direct parent and climbs, so the nearest vector layer wins; InheritsFrom also
    // accepts derived classes and makes the cast below valid.
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_VEZO_LayerElementarVector::StaticClass()))
            return static_cast<TWClass_VEZO_LayerElementarVector*>(parent);
    }
    return nullptr;
}

void TWClass_VEZO_QuickSearchParams::GetFieldNames(QStringList& list) const
{
    // Cleared before the lookup, so names from an earlier call do not survive when there is no
    // layer.
    list.clear();
    if (const TWClass_VEZO_LayerElementarVector* layer = OwningLayer())
        layer->GetFieldNames(list);
}

bool TWClass_VEZO_QuickSearchParams::CanQuickSearch() const
{
    const TWClass_VEZO_LayerElementarVector* layer = OwningLayer();
    // The field name is free text with a default, so the layer may not have it; then the search is
    // off even if switched on.
    return layer && UseQuickSearch() && layer->HasField(SearchField());
}

void TWClass_VEZO_QuickSearchParams::UpdatePrefetchedFieldValues(QStringList& values,
                                                                  std::vector<TW_GisShape*>& shapes) const
{
    values.clear();
    shapes.clear();
    if (const TWClass_VEZO_LayerElementarVector* layer = OwningLayer())
        layer->GetFieldValues(SearchField(), QString(), true, -1, false, values, &shapes);
}

void TWClass_VEZO_QuickSearchParams::DoQuickSearch(TW_GisShape* shape) const
{
    const TWClass_VEZO_LayerElementarVector* layer = OwningLayer();
    TWClass_VEZO_Map* map = layer ? layer->ParentMap() : nullptr;
    if (!map || !shape)
        return;
    // Must live until the end of the method, because behaviour may point to it.
    auto defaults = TW_Borlex::CreateRoot<TWClass_VEZO_BehaviorQuickSearch>();
    const TWClass_VEZO_BehaviorQuickSearch* behaviour =
        map->GISUserSettings() ? map->GISUserSettings()->VEZO_BehaviorQuickSearch() : defaults.get();
    if (behaviour->UseSelect()) {
        // If the active layer is not a vector layer, only the selection is skipped; zoom and flash
        // still follow.
        if (auto* active = dynamic_cast<TWClass_VEZO_LayerElementarVector*>(map->ActiveBorlexLayer())) {
            active->DeselectAll();
            active->SelectShape(*shape, true);
            // Sent after both changes, so listeners see the final selection and not the cleared
            // one in between.
            map->FireMapSelectionChanged();
        }
    }
    TW_GisViewer* viewer = map->GISView();
    // Tested only now, so a map without a viewer still gets its selection.
    if (!viewer)
        return;
    if (behaviour->UseZoom()) {
        const TGisPoint3D centre = shape->Centroid();
        viewer->SetCenter(centre.X, centre.Y);
        // The preference is a percentage and the viewer takes a factor: 150 becomes 1.5.
        viewer->SetZoom(behaviour->ZoomPercent() / 100.0);
    }
    // Flashing uses the owning layer, not the active one used for selecting.
    if (behaviour->UseFlash() && layer->TatukVectorLayer())
        viewer->FlashShape(*layer->TatukVectorLayer(), *shape);
    viewer->NotifyChanged();
}
