/*
 * Holds the properties that ground types can link to, each with a GUID as its key, a name with
 * translations and an optional dictionary with delimiters. An empty dictionary name has a meaning
 * of its own: the ground type then builds a plain text field and an edit without validation.
 * Properties are found by GUID, and each reaches its standard through its parents.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_Property, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_Properties, TW_Borlex)

void TWClass_UGL_Conf_Property::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropGUID);
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropDictionary);
    // The default delimiters are comma, hyphen and the two parentheses. They are set only when
    // InitProperty returns true, and after it, since the setter needs the property to exist.
    if (InitProperty<TW_PropertyString>(PropDelimiters))
        SetDelimiters(u",-()"_s);
    InitBorlexClass<TWClass_LocalizeStrings>(PropName_LocalizeStrings);
}

QString TWClass_UGL_Conf_Property::GetUserClassName() const
{
    return UGL_GUIDCaption(GUID()) + u"  "_s + Name();
}

TWClass_LocalizeStrings* TWClass_UGL_Conf_Property::Name_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropName_LocalizeStrings);
}

QString TWClass_UGL_Conf_Property::LocalizedName() const
{
    return UGL_LocalizedName(Name_LocalizeStrings(), Name());
}

TWClass_UGL_Conf_Standard* TWClass_UGL_Conf_Property::Standard() const
{
    // Gives null for a property that is not placed below a standard.
    return UGL_FindParent<TWClass_UGL_Conf_Standard>(this);
}

void TWClass_UGL_Conf_Properties::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Conf_Property::StaticClass());
}

QString TWClass_UGL_Conf_Properties::GetUserClassName() const
{
    return LocalizedString(1342);
}

void TWClass_UGL_Conf_Properties::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Conf_Property::StaticClass());
}

TWClass_UGL_Conf_Property* TWClass_UGL_Conf_Properties::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_Conf_Property*>(CollectionItemClass(index));
}

TWClass_UGL_Conf_Property* TWClass_UGL_Conf_Properties::FindByGUID(uint16_t guid) const
{
    return static_cast<TWClass_UGL_Conf_Property*>(
        CollectionClassItemByValue(TWClass_UGL_Conf_Property::PropGUID, TWVariant::FromWord16(guid)));
}

void TWClass_UGL_Conf_Properties::GetGUIDList(QStringList& list) const
{
    // Appends in collection order without clearing the caller's list; GUID 12 becomes the text
    // "12", with no padding.
    for (qsizetype i = 0; i < Count(); ++i)
        list.append(QString::number(Item(i)->GUID()));
}
