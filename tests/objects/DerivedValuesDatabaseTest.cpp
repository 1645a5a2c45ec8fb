// The archive number a location object of a DELMO database derives from its map sheet and subject,
// on a SQLite file and on PostgreSQL.
#include "ObjectLifeCycleSupport.h"

#include "foundation/model/TW_IDList.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"

namespace DerivedValuesDatabaseTest {

using namespace ObjectLifeCycle;

class DerivedValuesDatabase : public TObjectLifeCycleTest
{
};

// A changed pair of sheet and subject gets one more than the highest number stored for it, or 1 if
// there is none: 5678 with HY holds 4 and gives 5, though 1 to 3 are unused. Location 7, the one
// edited, is not written to the database here, so the row of location 8 is the only one that
// counts.
TEST_P(DerivedValuesDatabase, ArchiveNumberFollowsMapSheetAndSubject)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    setup->ExecuteSQL(u"CREATE TABLE BORLEX_LOC_DLHEAD (PRJ_ID VARCHAR(6), LOCID INTEGER, TK25 VARCHAR(4), "
                      "ARFACH VARCHAR(4), ARNUM INTEGER)"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_DLHEAD VALUES ('"_s + Project + u"', 8, '5678', 'HY', 4)"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME, SHORTNAME) "
                      "VALUES ('"_s +
                      Project + u"', 8, 'ABDBSEP3', '"_s + Project + u"0008BOH000', 'Eight', 'B8')"_s);
    Start(IniOf(u"Life"_s, BackendConnection(), u"LocEditProc=DELMO\n"_s))
        .OpenDB(u"Life"_s, QString(), QString(), true);

    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
    AddObjectTestTable(*definitions, u"ABDBSEP3"_s, u"DLHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"TK25"_s, u"ARFACH"_s, u"ARNUM"_s});
    definitions->CheckObjectTypeStructures();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 7, *definitions, u"ABDBSEP3"_s);
    ASSERT_TRUE(object->RUNTIME_LocEditDELMO());
    object->GENDATA_SetFieldContent(u"TK25"_s, u"1234"_s, true);
    object->GENDATA_SetFieldContent(u"ARFACH"_s, u"HY"_s, true);
    object->GENDATA_SetFieldContent(u"ARNUM"_s, u"17"_s, true);
    // Sheet, subject and number have to be set before this call, as a load would leave them,
    // because the last expectation wants exactly this 17 back.
    object->RUNTIME_SpecialInitsAfterLoad();

    TWClass_Record& head = *object->GENDATA_FindRecord(u"DLHEAD"_s);
    // Follows the order of an edit: the value goes into the record first, then the change is
    // reported by field index, and the derivation writes ARNUM into the same record. Changes add
    // up from call to call, so the expectations depend on their order.
    const auto change = [&](const QString& field, const QString& value) {
        head.SetValue(field, value);
        auto calculated = TW_Borlex::CreateRoot<TWClass_IDList>();
        auto refresh = TW_Borlex::CreateRoot<TWClass_IDList>();
        QString message;
        object->Edit_FieldContentChanged(head, static_cast<int32_t>(head.FindFieldIndex(field)), *calculated,
                                         *refresh, message);
        return head.GetValue(u"ARNUM"_s);
    };
    // The next free number of the other sheet, then the loaded number again.
    EXPECT_EQ(change(u"TK25"_s, u"5678"_s), u"5"_s);
    EXPECT_EQ(change(u"ARFACH"_s, u"GE"_s), u"1"_s);
    EXPECT_EQ(change(u"TK25"_s, u"1234"_s), u"1"_s);
    // No stored row has sheet 1234, so counting would give 1 as in the line before; 17 shows that
    // the loaded pair gets its own number back.
    EXPECT_EQ(change(u"ARFACH"_s, u"HY"_s), u"17"_s);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(DerivedValuesDatabase);

} // namespace DerivedValuesDatabaseTest
