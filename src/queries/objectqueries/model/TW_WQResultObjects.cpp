/*
 * Keeps result objects as a typed collection and finds or creates locations by their ident.
 * Searching and adding build the ident's start in the same way, so a location added here is found
 * again with the same arguments.
 */
#include "queries/objectqueries/model/TW_WQResultObjects.h"

#include "foundation/model/TCollectionOptions.h"
#include "queries/objectqueries/model/TW_WQResultObject.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQResultObjects, TW_Borlex)

void TWClass_WQResultObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQResultObject::StaticClass());
}

void TWClass_WQResultObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQResultObject::StaticClass();
}

TWClass_WQResultObject* TWClass_WQResultObjects::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_WQResultObject*>(At(index));
}

TWClass_WQResultObject* TWClass_WQResultObjects::FindLocationObject(const QString& projectID,
                                                                    int32_t locationID) const
{
    // Project "ABC123" and number 42 give "ABC1230042". Padding does not shorten: 12345 makes a
    // key of eleven characters, which never equals the ten of SVObjectID.
    const QString key = projectID + QString::number(locationID).rightJustified(4, u'0');
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WQResultObject* object = Item(i);
        // Measuring points are passed over even when their first ten characters match.
        if (object && object->ObjectType() == tmofot_location && object->SVObjectID() == key)
            return object;
    }
    return nullptr;
}

TWClass_WQResultObject* TWClass_WQResultObjects::AddLocationObject(const QString& projectID,
                                                                   int32_t locationID, const QString& name)
{
    auto* object = AddClassToCollection<TWClass_WQResultObject>();
    object->SetObjectType(tmofot_location);
    object->SetObjectIdent(projectID + QString::number(locationID).rightJustified(4, u'0') + u"???000"_s);
    object->SetVisName(name);
    return object;
}

bool TWClass_WQResultObjects::UseThisProject(const QString& projectID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQResultObject* object = Item(i); object && object->PRJID() == projectID)
            return true;
    }
    return false;
}
