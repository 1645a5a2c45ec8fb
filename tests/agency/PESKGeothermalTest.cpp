// The petrographic frequency table of the geothermal portal on the test's backend: codes trimmed,
// empty ones left out, case kept apart, the most frequent first, written as a whole file.
#include "AgencyExchangeFixture.h"
#include "GeothermalBoreholes.h"

#include "agency/geothermal/TPESKGeothermal.h"
#include "measurementdata/evaluation/TMeasurementEvaluationServices.h"

#include <QFile>

namespace PESKGeothermalTest {

using namespace AgencyExchangeFixture;
using namespace GeothermalBoreholes;

using PESKGeothermal = TAgencyExchangeTest;

// The codes of both boreholes are counted together. Trimmed, the first gives GS, gs and ms, the
// second gs, ms and gs, so gs = 1 + 2 = 3, ms = 1 + 1 = 2 and GS = 1; the empty code and the one
// made of two blanks count nowhere.
TEST_P(PESKGeothermal, BlanksAroundACodeCountOnceCaseCountsApartAndTheMostFrequentComeFirst)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    // Turns each code into one layer row that holds PETH1 and no other field.
    const auto layers = [](const QStringList& codes) {
        TRows rows;
        for (const QString& code : codes)
            rows.append(std::map<QString, QString>{{u"PETH1"_s, code}});
        return rows;
    };
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"KRU2"_s, {{u"LONGNAME"_s, u"Well 1"_s}},
                {{u"KRU2SVDA"_s, layers({u"GS"_s, u" gs "_s, u""_s, u"ms"_s})}});
    StoreObject(*FWorkAccess, u"W00001"_s, 2, u"KRU2"_s, {{u"LONGNAME"_s, u"Well 2"_s}},
                {{u"KRU2SVDA"_s, layers({u"gs"_s, u"ms"_s, u"gs"_s, u"  "_s})}});
    const std::vector<TPETHCount> counts = TPESKGeothermal::CountPETH(*FWork->WDODatabase(), nullptr);
    QStringList rows;
    for (const TPETHCount& count : counts)
        rows.append(count.PETH + u'=' + QString::number(count.COUNTP));
    // The lists are compared in order, so this check also covers the sorting by falling count.
    EXPECT_EQ(rows, (QStringList{u"gs=3"_s, u"ms=2"_s, u"GS=1"_s}));

    const QString file = FDir.filePath(u"peth.csv"_s);
    TPESKGeothermal::WritePETHStatistics(counts, file, u";"_s);
    QFile written(file);
    // Opened without QIODevice::Text, because text mode would turn CR LF into LF on reading and
    // hide the line ends compared below. Each line has the separator after its last value too.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("gs;3;\r\nms;2;\r\nGS;1;\r\n"));
}

// The rows of the SQL in the database, fields joined by "|".
QStringList Rows(TWClass_Database& database, const QString& sql)
{
    QStringList rows;
    for (const QStringList& row : database.WDODatabase()->WDO_ReadBoundRows(sql, {}))
        rows.append(row.join(u'|'));
    return rows;
}

// The message of what the work raises; empty when it raises nothing.
template <typename TWork>
QString RaisedText(TWork work)
{
    // Only what derives from std::exception becomes a text; anything else passes on to the test
    // framework and fails the test.
    try {
        work();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// The order of the steps matters: the refused calls come first and must leave FEmpty without
// tables, because the export that succeeds needs an empty target and fills it.
TEST_P(PESKGeothermal, TheExportTakesTheMatchingBoreholesWithVersionOneIntoAnEmptyDatabaseOnly)
{
    // Set before the databases are opened, so that FEmpty is there for the export.
    FWithEmptyDatabase = true;
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    BuildGeothermalBoreholes(*FWork->WDODatabase());
    // An ASSERT inside a helper leaves only that helper, so the test has to ask for the failure
    // and stop here itself.
    ASSERT_FALSE(HasFatalFailure());
    const QStringList archive = Rows(*FArchive, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s);
    EXPECT_TRUE(RaisedText([&] { TPESKGeothermal::ExportUsable(*FWork, *FArchive, QString()); })
                    .contains(u"Die gewählte Datenbank ist nicht leer!"_s));
    EXPECT_EQ(Rows(*FArchive, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), archive);
    // A second statement and a condition the database cannot read: refused, nothing written.
    const auto tables = [&] {
        QStringList names;
        FEmpty->WDODatabase()->WDO_GetTableNamesList(names);
        return names;
    };
    EXPECT_FALSE(RaisedText([&] {
                     TPESKGeothermal::ExportUsable(*FWork, *FEmpty, u"GA_IDENT > 0; DELETE FROM BORLEX_LOC_LOCREG"_s);
                 }).isEmpty());
    // The message has to name the unknown field. Its case is ignored, since databases differ in
    // the case they report names in.
    EXPECT_TRUE(RaisedText([&] { TPESKGeothermal::ExportUsable(*FWork, *FEmpty, u"NOSUCHFIELD > 0"_s); })
                    .contains(u"NOSUCHFIELD"_s, Qt::CaseInsensitive));
    // Not even an empty table may be left behind, or the target would no longer be the empty one
    // the export below needs.
    EXPECT_EQ(tables(), QStringList());
    // The source still has both boreholes. Its table name is asked of the database, while the
    // other two databases are read by their fixed BORLEX_ names.
    EXPECT_EQ(Rows(*FWork, u"SELECT COUNT(*) FROM "_s +
                               FWork->WDODatabase()->WDO_SQLTableName(
                                   FWork->WDODatabase()->WDO_GetPrefixTabName(u"LOC_KRU2STAM"_s))),
              QStringList{u"2"_s});

    // The result is the number of boreholes exported, here one of the two in the source.
    EXPECT_EQ(TPESKGeothermal::ExportUsable(*FWork, *FEmpty, u"GA_IDENT > 0"_s), 1);
    EXPECT_TRUE(FEmpty->WDODatabase()->UniqueLocationID());
    // The join gives a row for each pairing, so a further layer or version carried along would
    // show as a further row. G1 has two LOC_KRU2SVVE rows in the source, with INTV 1 and 3, and
    // one of them arrives.
    EXPECT_EQ(Rows(*FEmpty, u"SELECT S.LONGNAME, T.INTV, T.SVNAME, V.PETRO FROM BORLEX_LOC_KRU2STAM S "
                            "JOIN BORLEX_LOC_KRU2SVTI T ON T.PRJ_ID = S.PRJ_ID AND T.LOCID = S.LOCID "
                            "JOIN BORLEX_LOC_KRU2SVVE V ON V.PRJ_ID = S.PRJ_ID AND V.LOCID = S.LOCID"_s),
              QStringList{u"G1|1|first|G"_s});
    // Now it holds an object register.
    EXPECT_FALSE(TPESKGeothermal::TargetEmpty(*FEmpty));
}

TEST_P(PESKGeothermal, TheRecalculationWritesTheCalculatedFieldOfEveryLayer)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    BuildGeothermalBoreholes(*FWork->WDODatabase());
    ASSERT_FALSE(HasFatalFailure());
    // The formulas are the installation's, never stored in the database: the installed type's
    // parameters join the database's definitions as when it opens.
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> installed = GeothermalDefinitions();
    FWork->WDODatabase()->DatabaseOTD()->AddSystemObjectTypeParameters(*installed);
    // The formulas' evaluator, as the program's start installs it.
    InstallMeasurementEvaluationServices();
    TPJO_Database& physical = *FWork->WDODatabase();
    const auto table = [&physical](const QString& name) {
        return physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(name));
    };
    // The same query runs before and after the recalculation; its ORDER BY fixes the row order
    // that the list comparison relies on.
    const QString temperatures = u"SELECT S.LONGNAME, V.INTV, V.TEMP FROM "_s + table(u"LOC_KRU2STAM"_s) +
                                 u" S JOIN "_s + table(u"LOC_KRU2SVVE"_s) +
                                 u" V ON V.PRJ_ID = S.PRJ_ID AND V.LOCID = S.LOCID ORDER BY S.LONGNAME, V.INTV"_s;
    // Nothing follows the last bar: TEMP is empty in all three rows, so the values read later can
    // only come from RecalculateAll.
    EXPECT_EQ(Rows(*FWork, temperatures), (QStringList{u"G1|1|"_s, u"G1|3|"_s, u"G2|1|"_s}));
    TPESKGeothermal::RecalculateAll(*FWork);
    // python3: 10 + 5 * 0.03 = 10.15 and 10 + 37.4 * 0.03 = 11.122.
    EXPECT_EQ(Rows(*FWork, temperatures), (QStringList{u"G1|1|10.15"_s, u"G1|3|10.15"_s, u"G2|1|11.122"_s}))
        << Rows(*FWork, temperatures).join(u", "_s).toStdString();
}

TEST(PESKGeothermalCondition, OnlyASemicolonOutsideQuotesRefusesTheCondition)
{
    struct TCase
    {
        QString Condition;
        bool Refused;
    };
    // In 'a''b' the doubled quote keeps the literal going or closes and reopens it, and either way
    // the semicolon after it lies outside. Quotes of both kinds shield a semicolon, and an empty
    // condition passes.
    for (const TCase& c : {TCase{QString(), false}, TCase{u"(GISGW>0) AND (GISGW<500)"_s, false},
                           TCase{u"LONGNAME = 'a;b'"_s, false}, TCase{u"\"A;B\" > 0"_s, false},
                           TCase{u"GISGW>0; DELETE FROM BORLEX_LOC_LOCREG"_s, true},
                           TCase{u"LONGNAME = 'a''b'; DROP TABLE X"_s, true}, TCase{u";"_s, true}}) {
        bool refused = false;
        try {
            TPESKGeothermal::CheckCondition(c.Condition);
        } catch (const EBorlexError&) {
            // Only an EBorlexError counts as a refusal; another exception would fail the test.
            refused = true;
        }
        EXPECT_EQ(refused, c.Refused) << c.Condition.toStdString();
    }
}

// The TEST_P cases above run once for each backend named here; the plain TEST of the condition
// needs no database and is not part of it.
BORLEX_INSTANTIATE_BACKEND_TESTS(PESKGeothermal);

} // namespace PESKGeothermalTest
