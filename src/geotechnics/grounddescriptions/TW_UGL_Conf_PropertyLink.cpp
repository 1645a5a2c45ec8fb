/*
 * Connects a ground type to properties that are defined once on the enclosing standard. A link
 * stores only the property's GUID and four flags; the name is looked up through the parent chain
 * whenever it is needed, so a renamed property shows up without touching its links. The collection
 * finds links by that same GUID and lists the GUIDs as text.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_PropertyLink, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_PropertyLinks, TW_Borlex)

void TWClass_UGL_Conf_PropertyLink::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropGUID);
    // Each flag gets its default only when InitProperty returns true: not required, but visible,
    // in main layers and sub-layers alike.
    if (InitProperty<TW_PropertyByte>(PropMainRequired))
        SetMainRequired(false);
    if (InitProperty<TW_PropertyByte>(PropSubRequired))
        SetSubRequired(false);
    if (InitProperty<TW_PropertyByte>(PropMainVisible))
        SetMainVisible(true);
    if (InitProperty<TW_PropertyByte>(PropSubVisible))
        SetSubVisible(true);
}

QString TWClass_UGL_Conf_PropertyLink::GetUserClassName() const
{
    // A link whose property cannot be found still gets a caption, made of the GUID part and a
    // trailing space.
    const TWClass_UGL_Conf_Property* property = UGL_Conf_Property();
    return UGL_GUIDCaption(GUID()) + u' ' + (property ? property->Name() : QString());
}

TWClass_UGL_Conf_Property* TWClass_UGL_Conf_PropertyLink::UGL_Conf_Property() const
{
    // Null comes back both when no standard encloses the link and when the standard has no
    // property with this GUID, so callers must test the result.
    const TWClass_UGL_Conf_Standard* standard = UGL_FindParent<TWClass_UGL_Conf_Standard>(this);
    return standard ? standard->UGL_Conf_Properties()->FindByGUID(GUID()) : nullptr;
}

void TWClass_UGL_Conf_PropertyLinks::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Conf_PropertyLink::StaticClass());
}

QString TWClass_UGL_Conf_PropertyLinks::GetUserClassName() const
{
    return LocalizedString(1342);
}

void TWClass_UGL_Conf_PropertyLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Conf_PropertyLink::StaticClass());
}

TWClass_UGL_Conf_PropertyLink* TWClass_UGL_Conf_PropertyLinks::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_Conf_PropertyLink*>(CollectionItemClass(index));
}

TWClass_UGL_Conf_PropertyLink* TWClass_UGL_Conf_PropertyLinks::FindByGUID(uint16_t guid) const
{
    return static_cast<TWClass_UGL_Conf_PropertyLink*>(
        CollectionClassItemByValue(TWClass_UGL_Conf_PropertyLink::PropGUID, TWVariant::FromWord16(guid)));
}

void TWClass_UGL_Conf_PropertyLinks::GetGUIDList(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        list.append(QString::number(Item(i)->GUID()));
}
