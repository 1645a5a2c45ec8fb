/*
 * Stores what a data download link needs: a layout name, an output format and three child objects
 * for object ids, queries and quick-layout settings. InitProperties sets these up, and the child
 * getters then look them up by property number.
 */
#include "automation/links/TW_WLGetPortalData.h"

#include "automation/links/TW_WLObjectIDs.h"
#include "automation/links/TW_WLQLSettings.h"
#include "automation/links/TW_WLQueries.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLGetPortalData, TW_Borlex)

void TWClass_WLGetPortalData::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLayoutName);
    // CSV is written as the default only when InitProperty returns true.
    if (InitProperty<TW_PropertyByte>(PropPortalDataFormat))
        SetPortalDataFormat(TPortalDataFormat::gpdftm_csv);
    InitBorlexClass<TWClass_WLObjectIDs>(PropObjectIDs, 1);
    InitBorlexClass<TWClass_WLQueries>(PropQueries, 2);
    InitBorlexClass<TWClass_WLQLSettings>(PropQLSettings, 3);
}

QString TWClass_WLGetPortalData::GetUserClassName() const
{
    return LocalizedString(4613);
}

TWClass_WLObjectIDs* TWClass_WLGetPortalData::ObjectIDs() const
{
    return ChildAs<TWClass_WLObjectIDs>(PropObjectIDs);
}

TWClass_WLQueries* TWClass_WLGetPortalData::Queries() const
{
    return ChildAs<TWClass_WLQueries>(PropQueries);
}

TWClass_WLQLSettings* TWClass_WLGetPortalData::QLSettings() const
{
    return ChildAs<TWClass_WLQLSettings>(PropQLSettings);
}

void TWClass_WLGetPortalData::SetObjectIDsFromList(const QStringList& list)
{
    // The ids child does the replacing; when it is absent the list is dropped without a report.
    if (TWClass_WLObjectIDs* ids = ObjectIDs())
        ids->SetFromList(list);
}
