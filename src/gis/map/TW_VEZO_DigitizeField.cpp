/*
 * Describes how one layer attribute fills one object field and produces the value for it.
 * FieldValue puts the attribute into the macro, GetLayerNames climbs to the owning map to list the
 * layers on offer, and ClassIsValid compares the mapping with its siblings. The last two depend on
 * the parent chain; FieldValue works on a mapping that stands alone.
 */
#include "gis/map/TW_VEZO_DigitizeField.h"

#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/map/TW_VEZO_Layers.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_DigitizeField, TW_Borlex)

namespace TWVEZODigitizeFieldDetail {

// The map document and its layer list.
constexpr uint16_t MapClassNumber = 684;
constexpr uint16_t LayersClassNumber = 683;

} // namespace TWVEZODigitizeFieldDetail

void TWClass_VEZO_DigitizeField::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropGISLayerName);
    InitProperty<TW_PropertyString>(PropGISFieldName);
    InitProperty<TW_PropertyString>(PropBorlexFieldName);
    // The default is written only when InitProperty returns true; the same holds for the two
    // properties below.
    if (InitProperty<TW_PropertyString>(PropBorlexFieldMacro))
        SetBorlexFieldMacro(u"$%FieldValue$"_s);
    if (InitProperty<TW_PropertyByte>(PropBorlexFieldType))
        SetBorlexFieldType(fld_char);
    if (InitProperty<TW_PropertyByte>(PropPrjIDGenerator))
        SetPrjIDGenerator(false);
}

QString TWClass_VEZO_DigitizeField::GetUserClassName() const
{
    if (!GISLayerName().isEmpty() && !GISFieldName().isEmpty() && !BorlexFieldName().isEmpty())
        return GISLayerName() + u'.' + GISFieldName() + u" --> "_s + BorlexFieldName();
    return LocalizedString(6513);
}

void TWClass_VEZO_DigitizeField::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // Switches the flag off for an item just added, so that it does not become a second mapping
    // that decides the project.
    SetPrjIDGenerator(false);
}

bool TWClass_VEZO_DigitizeField::ClassIsValid(TTW_ValidInfo& validInfo)
{
    const TW_Borlex* collection = ParentBorlex();
    // A mapping without a collection, or with its own flag off, is valid at once; a clash is
    // reported by the flagged mappings themselves.
    if (!collection || !PrjIDGenerator())
        return true;
    int count = 0;
    for (qsizetype i = 0; i < collection->Count(); ++i) {
        const TW_Borlex* item = collection->CollectionItemClass(i);
        if (item && item->InheritsFrom(StaticClass()) &&
            static_cast<const TWClass_VEZO_DigitizeField*>(item)->PrjIDGenerator())
            ++count;
    }
    // The count includes this mapping, so 1 is the normal case and 2 the first clash.
    if (count > 1)
        return validInfo.Refuse(this, 5054);
    return true;
}

QString TWClass_VEZO_DigitizeField::FieldValue(const QString& attributeValue) const
{
    QString value = BorlexFieldMacro();
    value.replace(u"$%FieldValue$"_s, attributeValue, Qt::CaseInsensitive);
    // Runs after the substitution and on the whole text, the macro's own characters included:
    // "12,5" in the default macro gives "12.5" for a numeric field and stays "12,5" for a text
    // field.
    if (BorlexFieldType() == fld_num)
        value.replace(u',', u'.');
    return value;
}

void TWClass_VEZO_DigitizeField::GetLayerNames(QStringList& list) const
{
    using namespace TWVEZODigitizeFieldDetail;
    // Cleared first, so earlier entries are gone even when no map is found.
    list.clear();
    const TW_MetaClass* mapClass = TW_ClassRegistry::Current().GetBorlexClass(MapClassNumber);
    const TW_MetaClass* layersClass = TW_ClassRegistry::Current().GetBorlexClass(LayersClassNumber);
    // Climbs from the direct parent upwards. If either class is not registered the loop does not
    // run and the list stays empty.
    for (const TW_Borlex* parent = ParentBorlex(); parent && mapClass && layersClass; parent = parent->ParentBorlex()) {
        if (!parent->InheritsFrom(*mapClass))
            continue;
        for (qsizetype i = 0; i < parent->Count(); ++i) {
            const TW_Borlex* child = parent->CollectionItemClass(i);
            if (!child || !child->InheritsFrom(*layersClass))
                continue;
            // The cast relies on class number 683 standing for TWClass_VEZO_Layers; the test above
            // compares with the registered class only.
            for (const TWClass_VEZO_LayerElementar* layer : static_cast<const TWClass_VEZO_Layers*>(child)->AllLayers())
                list.append(layer->GetUserClassName());
        }
        // The nearest map ends the climb, even if it gave no layer names.
        return;
    }
}
