/*
 * Holds a layer name and a child with condition links as properties and, beside them, a table
 * structure that is no property and lives only at run time. AssignRuntime passes that structure on
 * between links, and the layer names are fetched from an ancestor on request.
 */
#include "gis/query/TW_VEZO_MapObjectLink.h"

#include "automation/links/TW_WLConditionLinks.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/tables/TW_TableStructure.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapObjectLink, TW_Borlex)

TWClass_VEZO_MapObjectLink::TWClass_VEZO_MapObjectLink() = default;
TWClass_VEZO_MapObjectLink::~TWClass_VEZO_MapObjectLink() = default;

void TWClass_VEZO_MapObjectLink::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropConnectionLayer);
    InitBorlexClass<TWClass_WLConditionLinks>(PropWLConditionLinks, 1);
}

void TWClass_VEZO_MapObjectLink::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class leaves the present structure alone; a link without a structure
    // clears it.
    if (source && source->InheritsFrom(StaticClass()))
        SetSourceLayerTabStruct(static_cast<const TWClass_VEZO_MapObjectLink*>(source)->SourceLayerTabStruct());
}

QString TWClass_VEZO_MapObjectLink::GetUserClassName() const
{
    return LocalizedString(8877);
}

TWClass_WLConditionLinks* TWClass_VEZO_MapObjectLink::WLConditionLinks() const
{
    return ChildAs<TWClass_WLConditionLinks>(PropWLConditionLinks);
}

void TWClass_VEZO_MapObjectLink::SetSourceLayerTabStruct(const TWClass_TableStructure* structure)
{
    if (!structure) {
        FSourceLayerTabStruct.reset();
        return;
    }
    // The copy is complete before reset destroys the old structure, so even the structure held
    // here may be passed in.
    std::unique_ptr<TW_Borlex> copy = structure->CreateCopy();
    FSourceLayerTabStruct.reset(static_cast<TWClass_TableStructure*>(copy.release()));
}

void TWClass_VEZO_MapObjectLink::GetMapLayerNames(QStringList& list) const
{
    list.clear();
    // The nearest ancestor that implements the interface ends the walk, even if its list is empty.
    for (const TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (const auto* element = dynamic_cast<const IVEZOMapLayerNames*>(parent)) {
            list = element->MapLayerNames();
            return;
        }
    }
}
