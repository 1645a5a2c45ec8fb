// The object transfer of "Add objects": objects of a SQLite source database copied and moved into a
// destination on each backend (a second SQLite file, PostgreSQL, MariaDB), one unit of work per
// object, the rows read back with the backend's own client.
#include "DatabaseClientRows.h"
#include "ObjectLifeCycleSupport.h"

#include "database/schema/TPJO_DatabaseHooks.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/conversion/TW_BorlexObjectTransfer.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>

namespace ObjectTransferTest {

using namespace ObjectLifeCycle;

// A measurement copy that fails at the object of the given id, as a server that goes away does.
class TFailingMeasurementCopy : public IBorlexMeasurementObjectCopy
{
public:
    // Install hands back the copy it displaces, and the constructor keeps that for the destructor.
    // From here until this object dies, the transfer's measurement copies arrive in CopyObject
    // below and no rows are copied for them.
    explicit TFailingMeasurementCopy(int32_t failingSourceID) : FFailingSourceID(failingSourceID)
    {
        FReplaced = Install(this);
    }
    // Puts the displaced copy back, so lifetimes have to nest. If two of these overlapped and the
    // older one died first, the younger one would later reinstall a pointer to a destroyed object.
    ~TFailingMeasurementCopy() override { Install(FReplaced); }
    void CopyObject(TPJO_Database&, TPJO_Database&, const QString&, TCopyObjectOptions, const QStringList*,
                    int32_t, int32_t sourceObjectID, const QString&, const QString&) override
    {
        // Counts before the check, so the call that throws is counted too. With an id that no
        // listed object has, such as -1, nothing throws and the class is a plain call counter.
        ++Calls;
        if (sourceObjectID == FFailingSourceID)
            throw EBorlexError::CreateStr(u"measurement copy failed"_s);
    }
    int Calls = 0;

private:
    int32_t FFailingSourceID;
    // Borrowed, not owned: it is handed back to Install and never deleted here.
    IBorlexMeasurementObjectCopy* FReplaced = nullptr;
};

// The master data carry a GUID.
QStringList WithGUIDs(TWClass_ObjectTypeDefinitions& definitions)
{
    // Adds the GUID field to the BHHEAD structure while a schema is being built. The GUID test
    // passes this function for both databases, because it writes BORLEXGUID on both sides and the
    // comparison needs the field in each.
    definitions.TableStructureByDescriptor(u"BHHEAD"_s)
        ->FieldDefs()
        ->AddTextFieldDef(u"BORLEXGUID"_s, 40, u"GUID"_s);
    return {};
}

// Fixture whose parameter picks the destination's backend, while the source is SQLite in every
// run. A test first cleans the backend and builds the schema on that setup connection, then calls
// OpenBoth, then ListBoth. The order matters: OpenBoth opens a destination that must already have
// its tables, and ListBoth needs both database pointers set.
class ObjectTransfer : public TObjectLifeCycleTest
{
protected:
    // The backend's database "Life" with the project and the type, and the SQLite database
    // "Source" beside it holding the objects 7 and 9 of the same project and type.
    void OpenBoth(uint32_t sourceProjectOptions = 0, const TLifeSchemaExtension& extension = {})
    {
        // The subfolder keeps the two files apart. With SQLite as the backend the destination is
        // test.db directly in FDir, and the source is a file of the same name one level down.
        const QString sourceFolder = FDir.filePath(u"source"_s);
        ASSERT_TRUE(QDir().mkpath(sourceFolder));
        FSourceFile = sourceFolder;
        {
            // The setup connection lives only in this block, so it is gone before Start opens the
            // same file again under the name Source.
            TPJO_Database sourceSetup(FDC_DataBase, u"SourceSetup"_s);
            QString whyNot;
            ASSERT_TRUE(OpenTestConnection(sourceSetup, TTestBackend::SQLite, sourceFolder, whyNot))
                << whyNot.toStdString();
            BuildLifeSchema(sourceSetup, sourceProjectOptions, extension);
        }
        // Both databases are declared in one configuration, because the transfer works on two
        // databases of the same running program. The names listed under SystemDataBases are the
        // section names below and the names passed to OpenDB.
        const QString ini = u"[SystemDataBases]\n1=Life\n2=Source\n\n[Life]\nFireDACConnection="_s +
                            BackendConnection() + u"\n\n[Source]\nFireDACConnection="_s +
                            TestConnectionString(TTestBackend::SQLite, sourceFolder) + u"\n"_s;
        TWClass_Databases& databases = Start(ini);
        FDestination = databases.OpenDB(u"Life"_s, QString(), QString(), true);
        FSource = databases.OpenDB(u"Source"_s, QString(), QString(), true);
        ASSERT_NE(FDestination, nullptr);
        ASSERT_NE(FSource, nullptr);
        // Built on the opened source database, so it can only come after OpenDB has returned one,
        // and TearDown has to drop it before the base class cleans up.
        FSourceAccess = std::make_unique<TObjectDatabaseAccess>(*FSource->WDODatabase(), FSource);
        // Each stored object brings one BHHEAD row and three BHLAYER rows. The row counts in the
        // tests follow from that: two objects give 6 layers, three give 9.
        StoreFullObject(*FSourceAccess, 7);
        StoreFullObject(*FSourceAccess, 9);
    }

    void TearDown() override
    {
        // The transfer holds on to both databases and the access object to the source, so both go
        // before the base class takes its turn. Swapping this with the base call would leave them
        // pointing at databases that may be gone.
        FTransfer.reset();
        FSourceAccess.reset();
        TObjectLifeCycleTest::TearDown();
    }

    // A transfer into the destination's project with both source objects listed.
    TWClass_BorlexObjectTransfer& ListBoth(TWClass_Database& destination)
    {
        // The fixture owns the transfer, so the returned reference stays valid until TearDown. A
        // second call in the same test would destroy the first transfer and leave its reference
        // dangling.
        FTransfer = TW_Borlex::CreateRoot<TWClass_BorlexObjectTransfer>();
        FTransfer->SetDestination(&destination, Project, true);
        // Reads the GUIDs as they are now, before any object is listed. A test that wants a match
        // must have written its GUIDs to the destination before calling ListBoth.
        FTransfer->ReadDestinationGUIDs();
        // The order of listing decides the new numbers: in an empty destination project 7 becomes
        // 1 and 9 becomes 2.
        for (const int32_t id : {7, 9})
            EXPECT_EQ(FTransfer->AddObject(*FSource, Project, id, u"Borehole "_s + QString::number(id)),
                      TWClass_BorlexObjectTransfer::TAddResult::Added);
        return *FTransfer;
    }

    // The rows of the destination as its own client prints them.
    QStringList DestinationRows(const QString& sql) const
    {
        // Reading through the backend's client instead of the program's own connection shows what
        // is really stored and visible to others. A row comes back as one string with its values
        // joined by '|', such as "1|P000010001BOH000".
        return DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s), sql);
    }
    QStringList SourceRows(const QString& sql) const
    {
        return DatabaseClientRows(TTestBackend::SQLite, FSourceFile + u"/test.db"_s, sql);
    }

    // Both databases come from OpenDB and are not deleted here. They stay null in a test that does
    // not call OpenBoth, such as the move inside one database.
    TWClass_Database* FSource = nullptr;
    TWClass_Database* FDestination = nullptr;
    // Holds the folder of the source database, not the file itself; SourceRows appends "/test.db".
    QString FSourceFile;
    std::unique_ptr<TObjectDatabaseAccess> FSourceAccess;
    std::unique_ptr<TWClass_BorlexObjectTransfer> FTransfer;
};

TEST_P(ObjectTransfer, ACopyIntoAnotherDatabaseStoresEachObjectWithItsRowsAndKeepsTheSource)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    OpenBoth();
    TWClass_BorlexObjectTransfer& transfer = ListBoth(*FDestination);
    ASSERT_TRUE(transfer.CanStartTransfer());
    ASSERT_TRUE(transfer.PrepareTransfer());
    EXPECT_EQ(transfer.ConversionType(), tcvNoConversion);
    transfer.TransferObjects();
    // The objects are numbered afresh instead of keeping 7 and 9. The INVID is rebuilt to match:
    // project P00001, the four-digit number 0001, then BOH000.
    EXPECT_EQ(DestinationRows(u"SELECT LOCID, INVID FROM BORLEX_LOC_LOCREG ORDER BY LOCID"_s),
              (QStringList{u"1|P000010001BOH000"_s, u"2|P000010002BOH000"_s}));
    EXPECT_EQ(
        DestinationRows(u"SELECT LOCID, DEPTH, PETRO FROM BORLEX_LOC_BHLAYER ORDER BY LOCID, DEPTH"_s).size(),
        6);
    // The source keeps its objects.
    EXPECT_EQ(SourceRows(u"SELECT LOCID FROM BORLEX_LOC_LOCREG ORDER BY LOCID"_s),
              (QStringList{u"7"_s, u"9"_s}));
    // An empty protocol is the sign of a run without incident. A locked project or a failed object
    // would each leave lines in it.
    EXPECT_TRUE(transfer.Protokoll().Lines().isEmpty());
}

// From the second object of a run on the destinations share the destination's version of the type;
// every object lands with the rows of its source, under its new number.
TEST_P(ObjectTransfer, CopiedObjectsShareTheDestinationsTypeAndHoldTheRowsOfTheirSources)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    OpenBoth();
    // Listed after 7 and 9, so this object is the third of the run and gets the number 3.
    StoreFullObject(*FSourceAccess, 11);
    TWClass_BorlexObjectTransfer& transfer = ListBoth(*FDestination);
    EXPECT_EQ(transfer.AddObject(*FSource, Project, 11, u"Borehole 11"_s),
              TWClass_BorlexObjectTransfer::TAddResult::Added);
    // The callback below writes to this local by reference, so the transfer has to run within this
    // test body.
    std::vector<bool> shares;
    transfer.OnObjectStored = [&](const TWClass_BorlexObject& stored) {
        shares.push_back(stored.SharesObjectTypeDefinitions());
    };
    ASSERT_TRUE(transfer.PrepareTransfer());
    transfer.TransferObjects();
    // The first object arrives with type definitions of its own, and only the second and third use
    // the destination's shared ones.
    EXPECT_EQ(shares, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(transfer.Protokoll().Lines().isEmpty());

    // The rows hold the project id, the object number and then the values. The clients print a
    // missing value ("NULL" or nothing) and a number ("9", "9.0") each their way.
    const auto same = [](const QStringList& rows, const QHash<QString, QString>& numbers) {
        QStringList result;
        for (const QString& row : rows) {
            QStringList values = row.split(u'|');
            for (QString& value : values) {
                bool isNumber = false;
                const double number = value.toDouble(&isNumber);
                // Brings the clients' outputs to one form: "NULL" becomes the empty text that
                // other clients print, and "9.0" becomes "9". An empty value is not a number and
                // stays empty.
                if (value == u"NULL"_s)
                    value.clear();
                else if (isNumber)
                    value = QString::number(number, 'g', 15);
            }
            // Runs after the values are normalised, so a number printed as "7.0" is already "7"
            // when it is looked up. A number not in the map stays as it is, which is why the
            // destination's rows are passed with an empty map.
            if (values.size() > 2)
                values[1] = numbers.value(values[1], values[1]);
            result.append(values.join(u'|'));
        }
        return result;
    };
    const QHash<QString, QString> newNumber{{u"7"_s, u"1"_s}, {u"9"_s, u"2"_s}, {u"11"_s, u"3"_s}};
    // Selecting all columns makes the comparison cover every field. Rows can be compared by
    // position because the new numbers 1, 2, 3 rise in the same order as 7, 9, 11.
    for (const QString& order : {u"BHHEAD ORDER BY LOCID"_s, u"BHLAYER ORDER BY LOCID, DEPTH"_s}) {
        const QString sql = u"SELECT * FROM BORLEX_LOC_"_s + order;
        const QStringList source = SourceRows(sql);
        // Without this count two empty results would compare equal and the test would pass on
        // nothing.
        ASSERT_EQ(source.size(), order.startsWith(u"BHHEAD"_s) ? 3 : 9) << order.toStdString();
        // Confirms that the second column really is the object number. If the column order
        // changed, the mapping would quietly find nothing to replace.
        for (const QString& row : source)
            ASSERT_TRUE(newNumber.contains(row.section(u'|', 1, 1))) << row.toStdString();
        EXPECT_EQ(same(DestinationRows(sql), {}), same(source, newNumber)) << order.toStdString();
    }
}

TEST_P(ObjectTransfer, AMoveForcesDocumentsAndMeasurementsHidesTheGroupsAndDeletesEachSource)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    OpenBoth();
    TWClass_BorlexObjectTransfer& transfer = ListBoth(*FDestination);
    // The options are first set to what a move must not accept, and the mode is switched last. The
    // getters below then show that the mode overrides the stored settings: an object whose source
    // is deleted has to take its documents and measurements along.
    transfer.SetCopyMeasurements(false);
    transfer.SetCopyDocuments(false);
    transfer.SetSettingConversionType(tcvSep1_Sep3);
    transfer.SetConversionChecked(true);
    transfer.SetObjectTransferMode(ObjectTransferMode_Move);
    EXPECT_TRUE(transfer.CopyMeasurements());
    EXPECT_TRUE(transfer.CopyDocuments());
    EXPECT_TRUE(transfer.NeedCopyMeasurements());
    EXPECT_FALSE(transfer.LayerVersionsVisible());
    EXPECT_FALSE(transfer.ConversionVisible());
    // No source object has the id -1, so this copy never fails and only counts.
    TFailingMeasurementCopy copies(-1);
    ASSERT_TRUE(transfer.PrepareTransfer());
    // The chosen and checked conversion tcvSep1_Sep3 has no effect, since a move transfers without
    // conversion.
    EXPECT_EQ(transfer.ConversionType(), tcvNoConversion);
    transfer.TransferObjects();
    // One call for each of the two objects.
    EXPECT_EQ(copies.Calls, 2);
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"2"_s});
    EXPECT_EQ(SourceRows(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"0"_s});
    EXPECT_EQ(SourceRows(u"SELECT COUNT(*) FROM BORLEX_LOC_BHLAYER"_s), QStringList{u"0"_s});
}

TEST_P(ObjectTransfer, AFailedMeasurementCopyLeavesNoSecondObjectKeepsItsSourceAndNamesIt)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    OpenBoth();
    TWClass_BorlexObjectTransfer& transfer = ListBoth(*FDestination);
    transfer.SetObjectTransferMode(ObjectTransferMode_Move);
    // Object 9 is the second in the list, so the failure comes when object 7 is already complete.
    // The original copy is reinstalled when this local dies, before TearDown runs.
    TFailingMeasurementCopy copies(9);
    ASSERT_TRUE(transfer.PrepareTransfer());
    // The exception reaches the caller, and the protocol can still be read from the transfer
    // afterwards.
    EXPECT_THROW(transfer.TransferObjects(), EBorlexError);
    // The first object is stored and its source gone; nothing of the second is in the destination.
    EXPECT_EQ(DestinationRows(u"SELECT LOCID FROM BORLEX_LOC_LOCREG"_s), QStringList{u"1"_s});
    // Three layers are those of the first object alone. Any more would mean that rows of the
    // second had survived the rollback of its unit of work.
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_BHLAYER"_s), QStringList{u"3"_s});
    EXPECT_EQ(SourceRows(u"SELECT LOCID FROM BORLEX_LOC_LOCREG"_s), QStringList{u"9"_s});
    const QStringList& lines = transfer.Protokoll().Lines();
    // The protocol gets two entries for the failure: a message naming the object by the title
    // given to AddObject, and the text of the exception itself.
    EXPECT_TRUE(lines.contains(LocalizedStringFmt(6096, {u"Borehole 9"_s})));
    EXPECT_TRUE(lines.contains(u"measurement copy failed"_s));
}

TEST_P(ObjectTransfer, AnObjectWhoseGUIDIsInTheDestinationBlocksTheStart)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup, 0, WithGUIDs);
    OpenBoth(0, WithGUIDs);
    // Object 3 of the destination carries the GUID of source object 7.
    TObjectDatabaseAccess destinationAccess(*FDestination->WDODatabase(), FDestination);
    StoreFullObject(destinationAccess, 3);
    // Gives object 7 the GUID {G7} and object 9 {G9}. This has to happen before ListBoth, which
    // reads the destination's GUIDs and lists the source objects.
    for (const int32_t id : {7, 9})
        FSource->WDODatabase()->ExecuteSQL(u"UPDATE BORLEX_LOC_BHHEAD SET BORLEXGUID = '{G"_s +
                                           QString::number(id) + u"}' WHERE LOCID = "_s +
                                           QString::number(id));
    // Needs no WHERE clause, because object 3 is the only one in the destination at this point.
    FDestination->WDODatabase()->ExecuteSQL(u"UPDATE BORLEX_LOC_BHHEAD SET BORLEXGUID = '{G7}'"_s);
    TWClass_BorlexObjectTransfer& transfer = ListBoth(*FDestination);
    ASSERT_EQ(transfer.Objects().size(), 2u);
    // An object already present is still listed, as ListBoth expects Added for it, but it is
    // marked. One marked entry is enough to hold back the whole start.
    EXPECT_TRUE(transfer.Objects()[0].AlreadyPresent);
    EXPECT_EQ(transfer.Objects()[0].ImageIndex, 420);
    EXPECT_FALSE(transfer.Objects()[1].AlreadyPresent);
    EXPECT_FALSE(transfer.CanStartTransfer());
    // Without it the transfer may start; removing both frees the source database for another one.
    transfer.RemoveObjects({0});
    EXPECT_TRUE(transfer.CanStartTransfer());
    // Index 0 again: with the first entry gone, object 9 has moved up into its place.
    transfer.RemoveObjects({0});
    EXPECT_EQ(transfer.SourceDatabase(), nullptr);
    EXPECT_FALSE(transfer.CanStartTransfer());
}

TEST_P(ObjectTransfer, ACopyLockedSourceProjectIsCountedOnTopOfTheProtocol)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    // The lock is an option of the source project, written when its schema is built. Listing and
    // preparing still succeed; the objects are held back only while the transfer runs.
    OpenBoth(TWClass_ProjectParams::poNoObjectExport);
    TWClass_BorlexObjectTransfer& transfer = ListBoth(*FDestination);
    ASSERT_TRUE(transfer.PrepareTransfer());
    transfer.TransferObjects();
    ASSERT_FALSE(transfer.Protokoll().Lines().isEmpty());
    // The summary is one entry placed first: the message with the count 2 for both objects, a line
    // break, a rule of 40 underscores and another line break.
    EXPECT_EQ(transfer.Protokoll().Lines().first(),
              LocalizedStringFmt(2622, {2}) + u"\r\n"_s + QString(40, u'_') + u"\r\n"_s);
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"0"_s});
}

TEST_P(ObjectTransfer, ListingRefusesASecondDatabaseTheDestinationProjectAndRepeats)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    OpenBoth();
    TObjectDatabaseAccess destinationAccess(*FDestination->WDODatabase(), FDestination);
    StoreFullObject(destinationAccess, 3);
    TWClass_BorlexObjectTransfer& transfer = ListBoth(*FDestination);
    using TAddResult = TWClass_BorlexObjectTransfer::TAddResult;
    // Repeats are recognised by the object, not by the title, so a new title does not get object 7
    // in twice.
    EXPECT_EQ(transfer.AddObject(*FSource, Project, 7, u"again"_s), TAddResult::Refused);
    // The first object added fixes the source database, and an object from any other one gets its
    // own result instead of Refused.
    EXPECT_EQ(transfer.AddObject(*FDestination, Project, 3, u"other"_s), TAddResult::OtherDatabase);
    EXPECT_EQ(transfer.Objects().size(), 2u);
    EXPECT_EQ(transfer.SourceObjectTypes(), QStringList{ObjectType});
    // Inside the destination database its own project's objects are never listed.
    auto inside = TW_Borlex::CreateRoot<TWClass_BorlexObjectTransfer>();
    inside->SetDestination(FDestination, Project, true);
    EXPECT_EQ(inside->AddObject(*FDestination, Project, 3, u"own"_s), TAddResult::Refused);
    // The source database is set even though the object was refused, yet with an empty list the
    // transfer cannot start.
    EXPECT_EQ(inside->SourceDatabase(), FDestination);
    EXPECT_FALSE(inside->CanStartTransfer());
}

TEST_P(ObjectTransfer, AMoveInsideOneDatabaseStoresTheCopyAndDeletesTheSource)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    // The second project is added through the setup connection, so it exists before the database
    // is opened and can be named as destination.
    AddProject(*setup, u"P00002"_s);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    StoreFullObject(access, 7);
    auto transfer = TW_Borlex::CreateRoot<TWClass_BorlexObjectTransfer>();
    transfer->SetDestination(&database, u"P00002"_s, true);
    transfer->SetObjectTransferMode(ObjectTransferMode_Move);
    ASSERT_EQ(transfer->AddObject(database, Project, 7, u"Borehole 7"_s),
              TWClass_BorlexObjectTransfer::TAddResult::Added);
    ASSERT_TRUE(transfer->PrepareTransfer());
    transfer->TransferObjects();
    // The query has no filter, so a single row proves both halves of the move: the copy is there
    // and the source is gone. The number restarts at 1 in the new project, hence P00002 followed
    // by 0001.
    EXPECT_EQ(DestinationRows(u"SELECT PRJ_ID, INVID FROM BORLEX_LOC_LOCREG"_s),
              QStringList{u"P00002|P000020001BOH000"_s});
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_BHLAYER WHERE PRJ_ID = 'P00002'"_s),
              QStringList{u"3"_s});
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_BHLAYER WHERE PRJ_ID = 'P00001'"_s),
              QStringList{u"0"_s});
}

TEST_P(ObjectTransfer, ACancelFinishesTheCurrentObjectAndTransfersNoMore)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    OpenBoth();
    TWClass_BorlexObjectTransfer& transfer = ListBoth(*FDestination);
    // Counted by the callback and read by the abort hook, so the request to stop comes up only
    // once the first object is stored.
    int stored = 0;
    transfer.OnObjectStored = [&](const TWClass_BorlexObject&) { ++stored; };
    ASSERT_TRUE(transfer.PrepareTransfer());
    // The user cancels while the first object is stored.
    const TUserAbortRequestedHook replaced = SetUserAbortRequestedHook([&] { return stored > 0; });
    transfer.TransferObjects();
    // The hook refers to a local of this test and is put back at once, before the checks, so that
    // nothing later can call it.
    SetUserAbortRequestedHook(replaced);
    EXPECT_EQ(stored, 1);
    // The cancel works between objects, not within one: Borehole 7 is there with all three layers
    // and Borehole 9 has left no row.
    EXPECT_EQ(DestinationRows(u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG"_s), QStringList{u"Borehole 7"_s});
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_BHLAYER"_s), QStringList{u"3"_s});
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectTransfer);

} // namespace ObjectTransferTest
