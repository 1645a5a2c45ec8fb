/*
 * Holds the data of a document copy and collects its id changes as text lines, which
 * TWClass_DocumentStructure later reads through ADCIDMap to rename document nodes.
 */
#include "documents/TW_DocumentLinksChangeInfo.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"

BORLEX_CLASS_IMPL(TWClass_DocumentLinksChangeInfo, TW_Borlex)

void TWClass_DocumentLinksChangeInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDstDatabasename);
    InitProperty<TW_PropertyString>(PropSrcProjectID);
    InitProperty<TW_PropertyString>(PropDstProjectID);
    InitProperty<TW_PropertyInt32>(PropSrcObjectID);
    InitProperty<TW_PropertyInt32>(PropDstObjectID);
    InitBorlexClass<TWClass_StringList>(PropADCIDMap);
}

TWClass_StringList* TWClass_DocumentLinksChangeInfo::ADCIDMap() const
{
    return ChildAs<TWClass_StringList>(PropADCIDMap);
}

void TWClass_DocumentLinksChangeInfo::AddIDChange(int32_t oldID, int32_t newID)
{
    // AddIDChange(12, 340) adds "12=340". The map child from InitProperties must exist, and an old
    // id added twice is not filtered here.
    ADCIDMap()->AddString(QString::number(oldID) + u'=' + QString::number(newID));
}
