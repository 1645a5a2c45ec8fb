/*
 * Checks the list of already read objects: an object is fetched from the database on first
 * request, and later requests are answered from the list. The key is the start of an id, project
 * plus four-digit number, and whatever follows is ignored. Entries may or may not own their
 * object, which decides what removal does to it.
 */
#include "ObjectDatabaseFixture.h"

#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "objects/TW_BorlexObjectParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectDatabaseTest {

using LoadedBorlexObjects = ObjectDatabase;

TEST_P(LoadedBorlexObjects, AnObjectIsReadOnceAndFoundByItsId)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);

    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObjects>();
    const TTableTypeSet samplesOnly = MakeTableTypeSet({9});
    // PRJ0010007PRB001 splits into project PRJ001, object 0007 and a sample suffix. With table
    // type 9 requested, the sample table is loaded and the layer table is not.
    TWClass_BorlexObject* object =
        loaded->FormelBorlexObjectNeeded(*database, u"PRJ0010007PRB001"_s, samplesOnly);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ObjectID(), 7);
    EXPECT_NE(object->TABLES_FindTable(u"BHSAMPLE"_s), nullptr);
    EXPECT_EQ(object->TABLES_FindTable(u"BHLAYER"_s), nullptr);

    // The second request is answered from the list: the stored object is gone meanwhile.
    DeleteStoredObjects(*database);
    EXPECT_EQ(loaded->FormelBorlexObjectNeeded(*database, u"PRJ0010007BOH000"_s, samplesOnly), object);
    EXPECT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->LoadedBorlexObject(0)->ObjectPrjID(), Project);
    EXPECT_EQ(loaded->LoadedBorlexObject(0)->ObjectDescriptor(), ObjectType);

    // A number of zeros or no number reads nothing.
    for (const QString& id : {u"PRJ0010000PRB001"_s, u"PRJ001ABCDPRB001"_s, u"PRJ"_s})
        EXPECT_EQ(loaded->FormelBorlexObjectNeeded(*database, id, samplesOnly), nullptr) << id.toStdString();
    EXPECT_EQ(loaded->Count(), 1);

    // A failed read adds nothing and says why.
    EXPECT_THROW(loaded->FormelBorlexObjectNeeded(*database, u"PRJ0010008"_s, samplesOnly), EBorlexError);
    EXPECT_EQ(loaded->Count(), 1);
}

TEST(LoadedBorlexObjectList, FindsByProjectAndNumberExactly)
{
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObjects>();
    // Ownership passes to the list, which is why the entry is added with true as the last
    // argument.
    TWClass_BorlexObject* object = TestBorehole().release();
    object->Params()->SetLocationID(12);
    loaded->AddLoadedBorlexObject(object, false, QString(), true);
    EXPECT_EQ(loaded->FindLBorlexObject(u"PRJ0010012BOH000"_s)->LoadedObject(), object);
    EXPECT_EQ(loaded->FindLBorlexObject(u"prj0010012BOH000"_s), nullptr);
    EXPECT_EQ(loaded->FindLBorlexObject(u"PRJ0010013"_s), nullptr);
    EXPECT_EQ(loaded->FindLBorlexObject(u"PRJ0010000"_s), nullptr);

    // An entry that does not hold its object leaves it to its other owner.
    std::unique_ptr<TWClass_BorlexObject> kept = TestBorehole();
    loaded->AddLoadedBorlexObject(kept.get(), false, QString(), false);
    // This entry does not own its object, so kept must still be readable afterwards.
    loaded->RemoveBorlexObject(u"PRJ001"_s, 42);
    EXPECT_EQ(loaded->Count(), 1);
    EXPECT_EQ(kept->ObjectID(), 42);
    loaded->RemoveBorlexObject(u"PRJ001"_s, 12);
    EXPECT_EQ(loaded->Count(), 0);
    // Removing an entry that is no longer there does nothing.
    loaded->RemoveBorlexObject(u"PRJ001"_s, 12);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(LoadedBorlexObjects);

} // namespace ObjectDatabaseTest
