/*
 * Checks two in-memory caches without opening a database: the object registry, which finds an item
 * by project id and object number or by INVID, and the object details, which keep track of the
 * INVIDs an object has. An INVID here is six characters of project id, four digits of object
 * number and six more characters, and both caches take the project and the object from it. Row
 * builds the records for the registry tests, while the details tests pass plain INVID texts. The
 * tests share no state, as each fills a cache or item of its own. In both caches a project goes
 * when its last object is deleted.
 */
#include "BorlexTestSupport.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_ObjectDetails.h"
#include "database/model/TW_ObjectRegistry.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace ObjectCachesTest {

// Builds a registry record whose INVID agrees with its project and number, since the tests look
// items up both ways. Coordinates are left as the record has them.
TObjectLOCRegistry Row(const QString& projectID, int32_t objectID, int32_t options = 0)
{
    TObjectLOCRegistry row;
    row.PRJ_ID = projectID;
    row.LOCID = objectID;
    row.LOCTYPE = u"W1BOHR"_s;
    // The number is padded to four digits, so ABC123 and 7 give ABC1230007LOC000, 16 characters. A
    // longer number is not cut and would make the INVID longer.
    row.INVID = projectID + QString::number(objectID).rightJustified(4, u'0') + u"LOC000"_s;
    row.OPT_PARAM = options;
    row.CREADATE = u"01.02.2024"_s;
    return row;
}

TEST(ObjectRegistry, TwoLevelsInOrderFoundByBinarySearch)
{
    auto registry = TW_Borlex::CreateRoot<TWClass_ObjectRegistry>();
    // Added in random order, looked up in any order.
    std::vector<std::pair<QString, int32_t>> keys;
    // 61 is prime, so id * 7 % 61 runs through 1 to 60 without a repeat, as 1 gives 7 and 9 gives
    // 2. That makes 240 different keys, and neither 0 nor 61 is among them.
    for (const QString& project : {u"ZZZ999"_s, u"ABC123"_s, u"abc123"_s, u"M00001"_s})
        for (int32_t id = 1; id <= 60; ++id)
            keys.emplace_back(project, id * 7 % 61);
    // The fixed seed keeps the order the same from run to run, so a failure can be repeated.
    std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
    for (const auto& [project, id] : keys)
        registry->AddObjectLOCRegistryItem(Row(project, id));
    EXPECT_EQ(registry->ProjectCount(), 4);
    for (const auto& [project, id] : keys) {
        const TObjectLOCRegistryItem* item = registry->FindObjectLOCRegistryItem(project, id);
        // An assertion, not an expectation, because the lines after it dereference the item.
        ASSERT_NE(item, nullptr) << project.toStdString() << id;
        EXPECT_EQ(item->ObjectID, id);
        // Works because all four project ids have six characters. It shows that the item came from
        // the right project, which the object number alone would not.
        EXPECT_EQ(item->INVID.left(6), project);
        EXPECT_EQ(item->ObjectType, u"W1BOHR"_s);
        EXPECT_EQ(item->CreaDate, u"01.02.2024"_s);
    }
    // Project ids are compared exactly: ABC123 and abc123 are two projects.
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(u"ABC124"_s, 7), nullptr);
    // 61 and 0 lie just above and just below the cached numbers, the two ends where a binary
    // search can run out of its range.
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(u"ABC123"_s, 61), nullptr);
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(u"ABC123"_s, 0), nullptr);
}

TEST(ObjectRegistry, FindByINVID)
{
    auto registry = TW_Borlex::CreateRoot<TWClass_ObjectRegistry>();
    registry->AddObjectLOCRegistryItem(Row(u"ABC123"_s, 7));
    // Only the first ten characters decide. The tail may be absent or name another type, as in
    // ABC1230007BRG001, but nine characters are too few, 00A7 is not a number, and an empty INVID
    // finds nothing.
    const struct
    {
        QString INVID;
        bool Found;
    } cases[] = {
        {u"ABC1230007LOC000"_s, true},
        {u"ABC1230007"_s, true},
        {u"ABC1230007BRG001"_s, true},
        {u"ABC123000"_s, false},
        {u"ABC12300A7LOC000"_s, false},
        {u"ABC1240007LOC000"_s, false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registry->FindObjectLOCRegistryItem(c.INVID) != nullptr, c.Found) << c.INVID.toStdString();
}

TEST(ObjectRegistry, TheLastObjectTakesItsProjectAlong)
{
    auto registry = TW_Borlex::CreateRoot<TWClass_ObjectRegistry>();
    registry->AddObjectLOCRegistryItem(Row(u"ABC123"_s, 1));
    registry->AddObjectLOCRegistryItem(Row(u"ABC123"_s, 2));
    registry->AddObjectLOCRegistryItem(Row(u"XYZ000"_s, 1));
    registry->DeleteLOCRegistryItem(u"ABC123"_s, 1);
    EXPECT_TRUE(registry->HasProject(u"ABC123"_s));
    registry->DeleteLOCRegistryItem(u"ABC123"_s, 3); // not cached: nothing happens
    // Object 2 is the last one of ABC123, so this delete removes the project too, while XYZ000
    // with its own object 1 has to stay.
    registry->DeleteLOCRegistryItem(u"ABC123"_s, 2);
    EXPECT_FALSE(registry->HasProject(u"ABC123"_s));
    EXPECT_TRUE(registry->HasProject(u"XYZ000"_s));
    registry->DeleteProject(u"XYZ000"_s);
    EXPECT_EQ(registry->ProjectCount(), 0);
}

TEST(ObjectRegistry, AProjectReadAtOnceKeepsCachedItemsAndTheFirstRowOfANumber)
{
    auto registry = TW_Borlex::CreateRoot<TWClass_ObjectRegistry>();
    // Sets only the number and the type. The type then tells which of several rows with the same
    // number was kept.
    const auto item = [](int32_t id, const QString& type) {
        auto made = std::make_unique<TObjectLOCRegistryItem>();
        made->ObjectID = id;
        made->ObjectType = type;
        return made;
    };
    // Rows without a valid number leave no project behind.
    registry->AddProjectLOCRegistryItems(u"ABC123"_s, {});
    EXPECT_FALSE(registry->HasProject(u"ABC123"_s));
    registry->AddObjectLOCRegistryItem(Row(u"ABC123"_s, 5));
    registry->AddObjectLOCRegistryItem(Row(u"ABC123"_s, 9));
    std::vector<std::unique_ptr<TObjectLOCRegistryItem>> rows;
    // The rows come unsorted, with 12 twice and with 5, which is cached already. 9 is cached but
    // missing here, so the merge must also keep items that the rows do not mention.
    for (const auto& [id, type] : std::initializer_list<std::pair<int32_t, QString>>{
             {12, u"A"_s}, {5, u"B"_s}, {3, u"C"_s}, {12, u"D"_s}, {7, u"E"_s}, {1, u"F"_s}})
        rows.push_back(item(id, type));
    // The move hands the items over to the registry, so rows must not be used for them afterwards.
    registry->AddProjectLOCRegistryItems(u"ABC123"_s, std::move(rows));
    // 5 and 9 keep W1BOHR from the cached items instead of taking B or disappearing, and 12 has A
    // from its first row, not D from its second.
    const std::pair<int32_t, QString> expected[] = {{1, u"F"_s}, {3, u"C"_s},      {5, u"W1BOHR"_s},
                                                    {7, u"E"_s}, {9, u"W1BOHR"_s}, {12, u"A"_s}};
    for (const auto& [id, type] : expected) {
        const TObjectLOCRegistryItem* found = registry->FindObjectLOCRegistryItem(u"ABC123"_s, id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->ObjectType, type) << id;
    }
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(u"ABC123"_s, 2), nullptr);
    // A project not cached yet takes the rows as they are, in order.
    std::vector<std::unique_ptr<TObjectLOCRegistryItem>> other;
    // 4 goes in before 2, so the lookups below also cover rows that arrive in descending order.
    other.push_back(item(4, u"X"_s));
    other.push_back(item(2, u"Y"_s));
    registry->AddProjectLOCRegistryItems(u"XYZ000"_s, std::move(other));
    EXPECT_EQ(registry->ProjectCount(), 2);
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(u"XYZ000"_s, 2)->ObjectType, u"Y"_s);
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(u"XYZ000"_s, 4)->ObjectType, u"X"_s);
    registry->DeleteLOCRegistryItem(u"XYZ000"_s, 2);
    registry->DeleteLOCRegistryItem(u"XYZ000"_s, 4);
    EXPECT_FALSE(registry->HasProject(u"XYZ000"_s));
}

TEST(ObjectRegistry, OptionBitsAndUnitConversion)
{
    TObjectLOCRegistryItem item;
    // Read-only (1) and no-delete (2) each rule out deletion on their own. Value 16 stands for an
    // unrelated option that must not block it.
    item.ObjectOpt = 1;
    EXPECT_TRUE(item.ObjectReadOnly());
    EXPECT_FALSE(item.ObjectNoDelete());
    EXPECT_FALSE(item.CanDeleteObject());
    item.ObjectOpt = 2;
    EXPECT_FALSE(item.CanDeleteObject());
    item.ObjectOpt = 16;
    EXPECT_TRUE(item.CanDeleteObject());
    item.SetOldFlag_ShowImperialUnit(true);
    // The imperial flag is worth 8 and is added to what is there: 16 becomes 24. Clearing it has
    // to bring back exactly 16, with the other option untouched.
    EXPECT_EQ(item.ObjectOpt, 24);
    item.SetOldFlag_ShowImperialUnit(false);
    EXPECT_EQ(item.ObjectOpt, 16);

    using R = TWClass_ObjectRegistry;
    // A unit type that is named outright is returned as it is. Only tuc_locreg asks the item,
    // whose flag of value 8 then chooses between metric and imperial.
    for (TUnitType type : {tuc_original, tuc_metric, tuc_imperial})
        EXPECT_EQ(R::OldFlag_GetDstUnitType(item, type), type);
    EXPECT_EQ(R::OldFlag_GetDstUnitType(item, tuc_locreg), tuc_metric);
    item.SetOldFlag_ShowImperialUnit(true);
    EXPECT_EQ(R::OldFlag_GetDstUnitType(item, tuc_locreg), tuc_imperial);

    // stored imperial (bit 2), shown imperial (bit 3), wanted -> conversion
    const struct
    {
        int32_t Options;
        TUnitType Wanted;
        TUnitConversionType Expected;
    } cases[] = {
        {0, tuc_metric, uvc_NoConversion},      {4, tuc_metric, ucv_Imperial2Metric},
        {0, tuc_imperial, ucv_Metric2Imperial}, {4, tuc_imperial, uvc_NoConversion},
        {8, tuc_locreg, ucv_Metric2Imperial},   {4, tuc_locreg, ucv_Imperial2Metric},
        {12, tuc_locreg, uvc_NoConversion},     {4, tuc_original, uvc_NoConversion},
    };
    // The stored unit (value 4) is compared with the wanted one, and tuc_locreg takes the wanted
    // one from value 8. So 8 is stored metric but shown imperial and needs a conversion, while 12
    // is imperial on both sides and needs none.
    for (const auto& c : cases) {
        item.ObjectOpt = c.Options;
        EXPECT_EQ(R::OldFlag_GetConversionType(item, c.Wanted), c.Expected) << c.Options << ' ' << c.Wanted;
    }

    TObjectLOCRegistry record = Row(u"ABC123"_s, 7);
    // One coordinate is enough for the record to count as having coordinates.
    record.XCOORD = 1.5;
    EXPECT_TRUE(record.HasCoordinates());
    ClearObjectRegistryRecord(record);
    EXPECT_TRUE(record.PRJ_ID.isEmpty());
    EXPECT_EQ(record.LOCID, 0);
    EXPECT_FALSE(record.HasCoordinates());
}

TEST(ObjectDetails, OnlyINVIDsOfSixteenCharactersCount)
{
    auto details = TW_Borlex::CreateRoot<TWClass_ObjectDetails>();
    EXPECT_FALSE(details->Initialized);
    // The three texts have 15, 17 and 16 characters. Only the last one is taken, so object 8
    // exists and object 7 does not, although two texts name it.
    details->Initialize({u"ABC1230007BRG00"_s, u"ABC1230007BRG0001"_s, u"ABC1230008BRG001"_s});
    EXPECT_TRUE(details->Initialized);
    EXPECT_FALSE(details->HasObject(u"ABC123"_s, 7));
    EXPECT_TRUE(details->HasObject(u"ABC123"_s, 8));
    EXPECT_EQ(details->ProjectCount(), 1);
}

TEST(ObjectDetails, TheObjectINVIDFollowsTheZeroNumber)
{
    auto details = TW_Borlex::CreateRoot<TWClass_ObjectDetails>();
    details->AddINVID(u"ABC1230007BRG001"_s);
    EXPECT_TRUE(details->HasObject(u"ABC123"_s, 7));
    // BRG001 makes object 7 known but is one of its points. The object's own INVID is the one
    // whose last three digits are 000.
    EXPECT_FALSE(details->HasObjectINVID(u"ABC123"_s, 7));
    details->AddINVID(u"ABC1230007LOC000"_s);
    EXPECT_TRUE(details->HasObjectINVID(u"ABC123"_s, 7));
    EXPECT_TRUE(details->HasINVID(u"ABC1230007LOC000"_s));
    EXPECT_FALSE(details->HasINVID(u"ABC1230007LOC001"_s));

    // Deleting the object's own INVID clears the mark but keeps the object with its other points.
    details->DeleteINVID(u"ABC1230007LOC000"_s);
    EXPECT_FALSE(details->HasObjectINVID(u"ABC123"_s, 7));
    EXPECT_TRUE(details->HasObject(u"ABC123"_s, 7));
    // The last point of the last object takes the project along.
    details->DeleteINVID(u"ABC1230007BRG001"_s);
    EXPECT_FALSE(details->HasObject(u"ABC123"_s, 7));
    EXPECT_EQ(details->ProjectCount(), 0);
}

TEST(ObjectDetails, CheckAddDeleteObjectAndProject)
{
    auto details = TW_Borlex::CreateRoot<TWClass_ObjectDetails>();
    details->CheckAddINVID(u"ABC1230007BRG001"_s);
    // The repeated INVID must do no harm: object 7 still goes with a single DeleteObject below.
    details->CheckAddINVID(u"ABC1230007BRG001"_s);
    details->CheckAddINVID(u"ABC1230009BRG001"_s);
    details->CheckAddINVID(u"XYZ0000001LOC000"_s);
    EXPECT_EQ(details->ProjectCount(), 2);
    // Object 9 still holds the project, so ABC123 survives this delete and goes only with the next
    // one, which brings the count from 2 to 1.
    details->DeleteObject(u"ABC123"_s, 7);
    EXPECT_FALSE(details->HasObject(u"ABC123"_s, 7));
    EXPECT_TRUE(details->HasObject(u"ABC123"_s, 9));
    details->DeleteObject(u"ABC123"_s, 9);
    EXPECT_EQ(details->ProjectCount(), 1);
    details->DeleteProject(u"XYZ000"_s);
    EXPECT_EQ(details->ProjectCount(), 0);

    // A location part that is no number leaves an empty project entry and nothing else.
    details->AddINVID(u"ABC123000ABRG001"_s);
    // The location part is 000A. The count was 0 before, so the one project counted here comes
    // from this INVID alone.
    EXPECT_EQ(details->ProjectCount(), 1);
    EXPECT_FALSE(details->HasINVID(u"ABC123000ABRG001"_s));
}

} // namespace ObjectCachesTest
