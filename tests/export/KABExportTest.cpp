// The soil-profile exchange export on every backend, read back with sqlite3.
#include "../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"
#include "MessageDialogRecorder.h"
#include "TW_OutsideTools.h"

#include "export/formats/TW_PublicationMethodExportKAB.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace KABExportTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// The columns of the exchange format's profile table, in their order.
const QStringList ProfileColumns = {
    u"PRONUM"_s,   u"FREMD_PRONUM"_s, u"RECID"_s,    u"RECHTS"_s,   u"HOCH"_s,     u"HOEHE"_s,
    u"PROFILKENNZEICHNUNG"_s,         u"INSTITUTION"_s, u"PROJEKT"_s, u"TK25"_s,   u"TK5"_s,
    u"AUFDAT"_s,   u"ERFDAT"_s,       u"KARTIR"_s,   u"AUFART"_s,   u"INTENS"_s,   u"WITTKLAS"_s,
    u"WITT"_s,     u"RELTYP"_s,       u"RELMET"_s,   u"WOELB"_s,    u"BORPOS"_s,   u"MIKREL"_s,
    u"NEIGKLAS"_s, u"NEIGPROZ"_s,     u"ORICHT"_s,   u"KULTUR"_s,   u"VEGET"_s,    u"MELIOR"_s,
    u"ABAUF"_s,    u"ABAUF_ZU"_s,     u"KLASSENZ"_s, u"BESOND"_s,   u"BODENZ"_s,   u"ACKERZ"_s,
    u"BOTYP"_s,    u"HUFORM"_s,       u"WALOCH"_s,   u"WAGUT"_s,    u"VERNAS"_s,   u"EROSION"_s,
    u"BOSUBS"_s,   u"MHGW"_s,         u"MNGW"_s,     u"RMHGW"_s,    u"SFEUCH"_s,   u"ANMERK"_s,
    u"TSONST"_s,   u"USONST"_s};

// The source columns of the profile table (besides PRJ_ID and LOCID).
const QStringList ProfileSources = [] {
    QStringList sources = {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"LONGNAME"_s, u"INSTITUT"_s};
    sources.append(ProfileColumns.mid(8));
    return sources;
}();

const QStringList HorizonSources = {
    u"HOGRFO"_s,  u"HORIZ"_s,    u"HNBOD"_s,    u"SKEL"_s,  u"BODSON"_s, u"HERKUNFT"_s, u"ZER"_s,
    u"STRAT"_s,   u"GEOGE"_s,    u"SUBSTR"_s,   u"FARBE_MUNS"_s, u"FARBE_VERB"_s, u"HUMUS"_s,
    u"HYDROOX"_s, u"HYDRORED"_s, u"KALK"_s,     u"LD"_s,    u"FEUCH"_s,  u"WURZLN"_s,   u"BMENG"_s,
    u"GEFORM"_s,  u"VERFEST"_s,  u"GAENGE"_s,   u"HSONST"_s, u"LABOR"_s};

QString TextColumns(const QStringList& names)
{
    QStringList columns;
    for (const QString& name : names)
        columns.append(name + u" VARCHAR(40)"_s);
    return columns.join(u", "_s);
}

QStringList Sqlite(const QString& file, const QString& sql)
{
    const TOutsideToolRun run = RunOutsideTool(u"sqlite3"_s, {file, sql});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return run.Output.split(u'\n', Qt::SkipEmptyParts);
}

class KABExport : public TObjectLifeCycleTest
{
protected:
    // The profile and horizon tables of the project database: profiles 1 and 2 of the project and
    // 7 of another; horizons of 1 (0.3, 0.8, 1.5, stored out of their order) and of 7.
    void FillSource(TPJO_Database& db)
    {
        const QString profiles = db.WDO_GetPrefixTabName(u"LOC_KABPROFI"_s);
        const QString horizons = db.WDO_GetPrefixTabName(u"LOC_KABHORIZ"_s);
        db.ExecuteSQL(u"CREATE TABLE "_s + profiles + u" (PRJ_ID VARCHAR(10), LOCID INTEGER, "_s +
                      TextColumns(ProfileSources) + u")"_s);
        db.ExecuteSQL(u"CREATE TABLE "_s + horizons + u" (PRJ_ID VARCHAR(10), LOCID INTEGER, RECID INTEGER, "
                      "DEPTH DOUBLE PRECISION, "_s + TextColumns(HorizonSources) + u")"_s);
        for (const auto& [project, id, name] : {std::tuple{Project, 1, u"Profile 1"_s}, {Project, 2, u"Profile 2"_s},
                                                {u"P00002"_s, 7, u"Other"_s}})
            db.ExecuteSQL(u"INSERT INTO "_s + profiles + u" (PRJ_ID, LOCID, LONGNAME, XCOORD, BOTYP) VALUES ('"_s +
                          project + u"', "_s + QString::number(id) + u", '"_s + name + u"', '3500000', 'BB')"_s);
        for (const auto& [id, recid, depth, horizon] :
             {std::tuple{1, 3, u"1.5"_s, u"C"_s}, {1, 1, u"0.3"_s, u"Ah"_s}, {1, 2, u"0.8"_s, u"Bv"_s},
              {7, 1, u"2"_s, u"Ap"_s}})
            db.ExecuteSQL(u"INSERT INTO "_s + horizons + u" (PRJ_ID, LOCID, RECID, DEPTH, HORIZ) VALUES ('"_s +
                          (id == 7 ? u"P00002"_s : Project) + u"', "_s + QString::number(id) + u", "_s +
                          QString::number(recid) + u", "_s + depth + u", '"_s + horizon + u"')"_s);
    }

    TWClass_PublicationMethodExportKAB& Method(TWClass_Database& database)
    {
        FQuery->QueryResult()->Objects()->AddLocationObject(Project, 1, u"Profile 1"_s);
        FQuery->QueryResult()->Objects()->AddLocationObject(u"P00002"_s, 7, u"Other"_s);
        FNode.KAB = true;
        FNode.InvID = Project + u"0001"_s;
        FNode.NodeDatabase = &database;
        FNode.NodeQuery = FQuery.get();
        FMethods->SetupMethods(&database, FNode);
        auto* method = dynamic_cast<TWClass_PublicationMethodExportKAB*>(FMethods->FindMethod(1244));
        if (!method)
            throw EBorlexError::CreateStr(u"no KAB export method"_s);
        method->SetDBName(FFolder.filePath(u"exchange.sqlite"_s));
        return *method;
    }

    // The method after a first export of both tables; the source then loses profile 2.
    TWClass_PublicationMethodExportKAB& ExportedOnceThenProfileRemoved(TWClass_Database& database)
    {
        FillSource(*database.WDODatabase());
        TWClass_PublicationMethodExportKAB& method = Method(database);
        method.SetTableName(u"Export"_s);
        method.Run();
        database.WDODatabase()->ExecuteSQL(u"DELETE FROM "_s +
                                           database.WDODatabase()->WDO_GetPrefixTabName(u"LOC_KABPROFI"_s) +
                                           u" WHERE LOCID = 2"_s);
        return method;
    }

    QTemporaryDir FFolder;
    std::unique_ptr<TWClass_WQQuery> FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TFakePublicationNode FNode;
    std::unique_ptr<TWClass_PublicationMethods> FMethods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
};

TEST_P(KABExport, ProfilesOfTheProjectAndHorizonsWithTheirDepthRanges)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    FillSource(*database.WDODatabase());
    TWClass_PublicationMethodExportKAB& method = Method(database);
    EXPECT_EQ(method.MethodVUID(), 66);
    EXPECT_FALSE(method.GetExecuteEnabled()) << "without a table name";
    method.SetTableName(u"Export"_s);
    EXPECT_TRUE(method.GetExecuteEnabled());
    EXPECT_EQ(method.TableName_Profil(), u"Export_KABPROFIL"_s);
    EXPECT_EQ(method.TableName_Horiz(), u"Export_KABHORIZ"_s);
    TMessageDialogRecorder dialogs(mrNo);
    method.Run();
    EXPECT_TRUE(dialogs.Requests.empty());

    const QString file = method.DBName();
    QStringList columns;
    for (const QString& line : Sqlite(file, u"PRAGMA table_info(Export_KABPROFIL)"_s))
        columns.append(line.section(u'|', 1, 1).toUpper());
    EXPECT_EQ(columns, ProfileColumns);
    EXPECT_EQ(Sqlite(file, u"SELECT PRONUM, FREMD_PRONUM, RECHTS, PROFILKENNZEICHNUNG, BOTYP FROM Export_KABPROFIL "
                            "ORDER BY PRONUM"_s),
              (QStringList{u"1|1|3500000|Profile 1|BB"_s, u"2|2|3500000|Profile 2|BB"_s}))
        << "the node's project only";
    EXPECT_EQ(Sqlite(file, u"SELECT PRONUM, HOR_NR, HORIZ, OTIEF, UTIEF FROM Export_KABHORIZ ORDER BY PRONUM, HOR_NR"_s),
              (QStringList{u"1|1|Ah|0.0|0.3"_s, u"1|2|Bv|0.3|0.8"_s, u"1|3|C|0.8|1.5"_s, u"7|1|Ap|0.0|2.0"_s}));

    // The depth range columns are numbers like the depth they come from, in type and in value.
    int rangeColumns = 0;
    for (const QString& line : Sqlite(file, u"PRAGMA table_info(Export_KABHORIZ)"_s)) {
        const QString name = line.section(u'|', 1, 1).toUpper();
        const QString type = line.section(u'|', 2, 2).toUpper();
        if (name == u"OTIEF"_s || name == u"UTIEF"_s) {
            ++rangeColumns;
            EXPECT_FALSE(type.contains(u"CHAR"_s) || type.contains(u"TEXT"_s) || type.contains(u"CLOB"_s) ||
                         type.isEmpty())
                << name.toStdString() << " is typed " << type.toStdString();
            EXPECT_TRUE(type.contains(u"REAL"_s) || type.contains(u"FLOA"_s) || type.contains(u"DOUB"_s) ||
                        type.contains(u"INT"_s) || type.contains(u"NUM"_s) || type.contains(u"DEC"_s))
                << name.toStdString() << " is typed " << type.toStdString();
        }
    }
    EXPECT_EQ(rangeColumns, 2);
    const QStringList kinds =
        Sqlite(file, u"SELECT DISTINCT typeof(OTIEF) || ',' || typeof(UTIEF) FROM Export_KABHORIZ"_s);
    EXPECT_FALSE(kinds.isEmpty());
    for (const QString& kind : kinds)
        for (const QString& one : kind.split(u','))
            EXPECT_TRUE(one == u"real"_s || one == u"integer"_s) << kind.toStdString();
}

TEST_P(KABExport, RefusingTheSecondTableDropsNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportKAB& method = ExportedOnceThenProfileRemoved(database);
    const QString file = method.DBName();
    {
        TMessageDialogRecorder dialogs;
        dialogs.Answers = {mrYes, mrNo};
        method.Run();
        EXPECT_EQ(dialogs.Texts(), (QStringList{LocalizedStringFmt(7650, {u"Export_KABPROFIL"_s}),
                                                LocalizedStringFmt(7650, {u"Export_KABHORIZ"_s})}));
        EXPECT_EQ(dialogs.Captions().value(0), LocalizedString(1732));
    }
    EXPECT_EQ(Sqlite(file, u"SELECT COUNT(*) FROM Export_KABPROFIL"_s), QStringList{u"2"_s});
    EXPECT_EQ(Sqlite(file, u"SELECT COUNT(*) FROM Export_KABHORIZ"_s), QStringList{u"4"_s});
    {
        TMessageDialogRecorder dialogs(mrYes);
        method.Run();
        EXPECT_EQ(dialogs.Requests.size(), 2u);
    }
    EXPECT_EQ(Sqlite(file, u"SELECT COUNT(*) FROM Export_KABPROFIL"_s), QStringList{u"1"_s});
    EXPECT_EQ(Sqlite(file, u"SELECT COUNT(*) FROM Export_KABHORIZ"_s), QStringList{u"4"_s});
}

TEST_P(KABExport, AFailureWritingTheHorizonsKeepsThePreviousTables)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportKAB& method = ExportedOnceThenProfileRemoved(database);
    const QString file = method.DBName();
    // The horizon table's name is taken by an index of another table: it cannot be created anew.
    Sqlite(file, u"DROP TABLE Export_KABHORIZ; CREATE TABLE OTHER (A INTEGER); "
                 "CREATE INDEX Export_KABHORIZ ON OTHER (A)"_s);
    {
        TMessageDialogRecorder dialogs(mrYes);
        EXPECT_THROW(method.Run(), std::exception);
    }
    EXPECT_EQ(Sqlite(file, u"SELECT PRONUM FROM Export_KABPROFIL ORDER BY PRONUM"_s),
              (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(Sqlite(file, u"SELECT name FROM sqlite_master WHERE name LIKE 'Export%' ORDER BY name"_s),
              (QStringList{u"Export_KABHORIZ"_s, u"Export_KABPROFIL"_s}));
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(KABExport);

} // namespace KABExportTest
