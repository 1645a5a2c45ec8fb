/*
 * Turns the generic item collection of a map into lists of layers. Layer is the one place where an
 * item is checked and cast; AllLayers skips what it rejects, and the filtered lists, the name
 * search and the renaming all rest on AllLayers. An index into a returned vector is therefore not
 * always an index into the collection. The vectors are built anew on each call and hold plain
 * pointers, so they are out of date once an item goes.
 */
#include "gis/map/TW_VEZO_Layers.h"

#include "gis/map/TW_VEZO_LayerElementarVector.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

#include <QSet>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_Layers, TW_Borlex)

void TWClass_VEZO_Layers::InitProperties()
{
    TW_Borlex::InitProperties();
    // The item class is the common base and not the layer class, which is why Layer has to check
    // an item before it casts.
    LoadClassCollection(TW_Borlex::StaticClass());
}

void TWClass_VEZO_Layers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.MinItemCount = 0;
}

QString TWClass_VEZO_Layers::GetUserClassName() const
{
    return LocalizedString(3836);
}

TWClass_VEZO_LayerElementar* TWClass_VEZO_Layers::Layer(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_VEZO_LayerElementar::StaticClass())
               ? static_cast<TWClass_VEZO_LayerElementar*>(item)
               : nullptr;
}

std::vector<TWClass_VEZO_LayerElementar*> TWClass_VEZO_Layers::AllLayers() const
{
    std::vector<TWClass_VEZO_LayerElementar*> layers;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_VEZO_LayerElementar* layer = Layer(i))
            layers.push_back(layer);
    }
    return layers;
}

std::vector<TWClass_VEZO_LayerElementarVector*> TWClass_VEZO_Layers::VectorLayers() const
{
    std::vector<TWClass_VEZO_LayerElementarVector*> layers;
    for (TWClass_VEZO_LayerElementar* layer : AllLayers()) {
        // The layer type alone does not prove the class; the static_cast relies on the
        // InheritsFrom test.
        if (layer->IsVectorLayer() && layer->InheritsFrom(TWClass_VEZO_LayerElementarVector::StaticClass()))
            layers.push_back(static_cast<TWClass_VEZO_LayerElementarVector*>(layer));
    }
    return layers;
}

std::vector<TWClass_VEZO_LayerElementar*> TWClass_VEZO_Layers::CrossSectionLayers() const
{
    std::vector<TWClass_VEZO_LayerElementar*> layers;
    for (TWClass_VEZO_LayerElementar* layer : AllLayers()) {
        if (layer->IsCrossSectionLayer())
            layers.push_back(layer);
    }
    return layers;
}

std::vector<TWClass_VEZO_LayerElementar*> TWClass_VEZO_Layers::BorlexQueryLayers() const
{
    std::vector<TWClass_VEZO_LayerElementar*> layers;
    for (TWClass_VEZO_LayerElementar* layer : AllLayers()) {
        if (layer->IsBorlexQueryLayer())
            layers.push_back(layer);
    }
    return layers;
}

TWClass_VEZO_LayerElementarVector* TWClass_VEZO_Layers::TopVectorLayer() const
{
    const auto layers = VectorLayers();
    return layers.empty() ? nullptr : layers.back();
}

TWClass_VEZO_LayerElementar* TWClass_VEZO_Layers::FindLayer(const QString& displayName) const
{
    // The first match in list order wins; a later layer of the same name is not found.
    for (TWClass_VEZO_LayerElementar* layer : AllLayers()) {
        if (layer->DisplayName().compare(displayName, Qt::CaseInsensitive) == 0)
            return layer;
    }
    return nullptr;
}

void TWClass_VEZO_Layers::MakeDisplayNamesUnique()
{
    // Holds upper-case names, so names that differ only in case collide. "A", "a", "A (1)" become
    // "A", "a (1)", "A (1) (1)": the third name was taken by the second layer's new one.
    QSet<QString> taken;
    for (TWClass_VEZO_LayerElementar* layer : AllLayers()) {
        const QString name = layer->DisplayName();
        QString unique = name;
        for (int n = 1; taken.contains(unique.toUpper()); ++n)
            unique = name + u" ("_s + QString::number(n) + u')';
        if (unique != name)
            layer->SetDisplayName(unique);
        taken.insert(unique.toUpper());
    }
}
