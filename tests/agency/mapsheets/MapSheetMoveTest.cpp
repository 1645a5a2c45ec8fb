// The move of an outside project's boreholes into the agency's map-sheet projects, on the agency
// database of each backend, from an outside SQLite database; the rows are read back with the
// backends' own clients.
#include "DatabaseClientRows.h"
#include "MapSheetFixture.h"
#include "ObjectTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "agency/mapsheets/TMapSheetMove.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"

#include <QDir>

namespace MapSheetMoveTest {

using namespace Qt::StringLiterals;
using namespace MapSheetFixture;

// The heading for PRJ001; the test of the empty project spells out its own, as the heading carries
// the id and name of the source project.
const QString Header = u"Import von \"[PRJ001] Site PRJ001\":"_s;
const QString Underline(60, u'_');

// Gives each test an agency database on the backend under test and an outside database that is
// SQLite whatever the backend. A test calls OpenBoth first, then works through FAgency and
// FOutside, and checks the result with AgencyRows and OutsideRows, which read past the program's
// own classes.
class MapSheetMove : public RegisteredDatabaseTest
{
protected:
    // "Agency" on the backend with the sheet project MB0345, "Outside" a SQLite file with PRJ001
    // and the empty PRJ002.
    void OpenBoth(TPJO_Database& setup)
    {
        setup.TABLES_CheckSystemTables(true);
        AddAgencyTypes(setup);
        AddTestProject(setup, u"MB0345"_s);
        FOutsideFolder = FDir.filePath(u"outside"_s);
        ASSERT_TRUE(QDir().mkpath(FOutsideFolder));
        {
            // The block limits the life of this setup connection: it is gone before the same
            // SQLite file is opened again as the registered database "Outside".
            TPJO_Database outside(FDC_DataBase, u"OutsideSetup"_s);
            QString whyNot;
            ASSERT_TRUE(OpenTestConnection(outside, TTestBackend::SQLite, FOutsideFolder, whyNot));
            outside.TABLES_CheckSystemTables(true);
            AddAgencyTypes(outside);
            AddTestProject(outside, u"PRJ001"_s);
            AddTestProject(outside, u"PRJ002"_s);
        }
        // Only the Agency section carries LocCreateProc=KRUV; apart from that and the connection
        // the two sections are alike.
        const QString ini = u"[SystemDataBases]\n1=Agency\n2=Outside\n\n[Agency]\nFireDACConnection="_s +
                            BackendConnection() + u"\nLocCreateProc=KRUV\n\n[Outside]\nFireDACConnection="_s +
                            TestConnectionString(TTestBackend::SQLite, FOutsideFolder) + u"\n"_s;
        TWClass_Databases& databases = Start(ini);
        FDatabases = &databases;
        FAgency = databases.OpenDB(u"Agency"_s, QString(), QString(), true);
        FOutside = databases.OpenDB(u"Outside"_s, QString(), QString(), true);
        // OpenBoth can stop early at any of its assertions, in which case these pointers may still
        // be null when the test goes on.
        ASSERT_NE(FAgency, nullptr);
        ASSERT_NE(FOutside, nullptr);
    }

    QStringList AgencyRows(const QString& sql) const
    {
        return DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s), sql);
    }
    QStringList OutsideRows(const QString& sql) const
    {
        return DatabaseClientRows(TTestBackend::SQLite, FOutsideFolder + u"/test.db"_s, sql);
    }

    QString FOutsideFolder;
    // The three pointers are null until OpenBoth has run; the fixture does not delete them.
    TWClass_Databases* FDatabases = nullptr;
    TWClass_Database* FAgency = nullptr;
    TWClass_Database* FOutside = nullptr;
};

TEST_P(MapSheetMove, EachBoreholeIsCheckedAndOnlyTheOnesOnTheirSheetMove)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup);
    // Each row is meant to reach a different outcome. B1 and B11 are in order. B2 has the sheet as
    // "345" instead of "0345", B3 already has a GA_IDENT, B7 has no sheet and B8 is of a foreign
    // type. B9 is consistent in itself, but the agency has no project MB4608. B10 names sheet 0345
    // with coordinates on 4608. The members follow TBorehole, so H stands before R.
    const TBorehole boreholes[] = {
        {1, u"KRUVSTV1"_s, u"B1"_s, u"0345"_s, Sheet345H, Sheet345R, QString(), {u"S"_s, u"G"_s}},
        {2, u"KRUVSTV2"_s, u"B2"_s, u"345"_s, Sheet345H, Sheet345R, QString(), {}},
        {3, u"KRUVSTV2"_s, u"B3"_s, u"0345"_s, Sheet345H, Sheet345R, u"GA 4711"_s, {}},
        {7, u"KRUVSTV2"_s, u"B7"_s, QString(), Sheet345H, Sheet345R, QString(), {}},
        {8, u"ANDERS01"_s, u"B8"_s, u"0345"_s, Sheet345H, Sheet345R, QString(), {}},
        {9, u"KRUVSTV2"_s, u"B9"_s, u"4608"_s, Sheet4608H, Sheet4608R, QString(), {}},
        {10, u"KRUVSTV2"_s, u"B10"_s, u"0345"_s, Sheet4608H, Sheet4608R, QString(), {}},
        {11, u"KRUVSTV2"_s, u"B11"_s, u"0345"_s, Sheet345H, Sheet345R, QString(), {}},
    };
    for (const TBorehole& borehole : boreholes)
        StoreBorehole(*FOutside, u"PRJ001"_s, borehole);
    TWClass_DatabaseProject* source = FOutside->PROJECT_Needed(u"PRJ001"_s);
    ASSERT_NE(source, nullptr);

    const QStringList lines =
        TMapSheetMove::Move(*source, *FAgency, TMapSheetMove::ProjectListFinder(*FAgency));
    // The protocol lists the boreholes by number, so B9 comes before B10, and pads the number to
    // four digits: 7 becomes [0007]. The source type is the one named, hence KRUVSTV1 for B1
    // although it arrives as KRUVSTV2.
    const QStringList expected = {
        Header,
        Underline,
        QString(),
        u"Das Projekt enthält 8 Lokation(en)."_s,
        QString(),
        u"Einzelaufstellung:"_s,
        Underline,
        QString(),
        u"B1 [0001][KRUVSTV1]: wurde importiert nach: MB0345"_s,
        u"B2 [0002][KRUVSTV2]: Koordinaten liegen nicht auf der eingegebenen TK25."_s,
        u"B3 [0003][KRUVSTV2]: Bohrung hat bereits GA_IDENT: GA 4711"_s,
        u"B7 [0007][KRUVSTV2]: TK25 ist nicht ausgefüllt."_s,
        u"B8 [0008][ANDERS01]: Aufschlusstyp ist nicht KRUV2 oder KRUV1"_s,
        u"B9 [0009][KRUVSTV2]: Koordinaten eventuell fehlerhaft, berechnete PRJID=MB4608"_s,
        u"B10 [0010][KRUVSTV2]: Koordinaten liegen nicht auf der eingegebenen TK25."_s,
        u"B11 [0011][KRUVSTV2]: wurde importiert nach: MB0345"_s,
    };
    EXPECT_EQ(lines, expected);

    // The KRUVSTV1 borehole arrives as KRUVSTV2 with its master data; both moved ones left the source.
    EXPECT_EQ(AgencyRows(u"SELECT PRJ_ID, LONGNAME, LOCTYPE FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"MB0345|B1|KRUVSTV2"_s, u"MB0345|B11|KRUVSTV2"_s}));
    // R went into XCOORD and H into YCOORD, so XCOORD is the smaller 4578792.4 here. The names
    // sort as text, which puts B1 directly before B11.
    EXPECT_EQ(AgencyRows(u"SELECT LONGNAME, XCOORD, YCOORD FROM BORLEX_LOC_KRU2STAM ORDER BY LONGNAME"_s),
              (QStringList{u"B1|4578792.4|6169862.0"_s, u"B11|4578792.4|6169862.0"_s}));
    // As every new object of an agency database, each takes the sheet of its project and the archive
    // identity of sheet and object number (345 * 100000 + the new number).
    EXPECT_EQ(AgencyRows(u"SELECT S.LONGNAME, R.LOCID, S.TK25, S.GA_IDENT FROM BORLEX_LOC_KRU2STAM S JOIN "
                         "BORLEX_LOC_LOCREG R ON R.PRJ_ID = S.PRJ_ID AND R.LOCID = S.LOCID ORDER BY S.LONGNAME"_s),
              (QStringList{u"B1|1|345|34500001"_s, u"B11|2|345|34500002"_s}));
    // Eight boreholes less the moved 1 and 11 leave six, still under their old numbers.
    EXPECT_EQ(OutsideRows(u"SELECT LOCID FROM BORLEX_LOC_LOCREG ORDER BY LOCID"_s),
              (QStringList{u"2"_s, u"3"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}));
    // B1 was the one borehole stored as KRUVSTV1, so its master table must be empty once it has
    // moved; a row left here would belong to no registered object.
    EXPECT_EQ(OutsideRows(u"SELECT COUNT(*) FROM BORLEX_LOC_KRUVSTAM"_s), QStringList{u"0"_s});
}

TEST_P(MapSheetMove, AnEmptyProjectGivesTheHeaderAndACountOfNought)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup);
    TWClass_DatabaseProject* source = FOutside->PROJECT_Needed(u"PRJ002"_s);
    const QStringList lines =
        TMapSheetMove::Move(*source, *FAgency, TMapSheetMove::ProjectListFinder(*FAgency));
    // The heading, the count and the title of the single list appear even without boreholes; the
    // list ends after its underline and one empty line.
    EXPECT_EQ(lines, (QStringList{u"Import von \"[PRJ002] Site PRJ002\":"_s, Underline, QString(),
                                  u"Das Projekt enthält 0 Lokation(en)."_s, QString(),
                                  u"Einzelaufstellung:"_s, Underline, QString()}));
}

TEST_P(MapSheetMove, OnlyTheOpenProjectsOfTheOtherDatabasesAreOffered)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup);
    // Asking for a project opens it, and only open ones are candidates. PRJ002 is asked for before
    // PRJ001 and expected in that order, which shows that the offer is not sorted by id. MB0345 is
    // open as well, but belongs to the database passed as the destination and so must not turn up.
    FAgency->PROJECT_Needed(u"MB0345"_s);
    FOutside->PROJECT_Needed(u"PRJ002"_s);
    FOutside->PROJECT_Needed(u"PRJ001"_s);
    QStringList entries;
    for (const TWClass_DatabaseProject* project : TMapSheetMove::OfferedProjects(*FDatabases, FAgency))
        entries.append(TMapSheetMove::EntryText(*project));
    EXPECT_EQ(entries, (QStringList{u"PRJ002  Site PRJ002"_s, u"PRJ001  Site PRJ001"_s}));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MapSheetMove);

} // namespace MapSheetMoveTest
