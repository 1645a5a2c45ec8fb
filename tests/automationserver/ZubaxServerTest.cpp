// The layer-query service of the outside measurement system: the borehole layers of a source
// database are classified object by object and the results written into the destination table.
#include "ZubaxTestSite.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "automationserver/zubax/TSV_WLQServer.h"
#include "foundation/resources/LocalizedString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ZubaxTestSiteDetail;

namespace ZubaxServerTestDetail {

// First line of a successful answer. The failure answers in these tests do not begin with it, so
// startsWith(OK) is enough to tell the two apart.
const QString OK = u"[ResultOK]\r\n"_s;

// The whole text of a successful answer: Answer(5, 5) gives the OK line, "InRecordCount=5" and
// "OutRecordCount=5", each closed by CR LF. The tests compare the full string, so the last line
// end counts too.
QString Answer(int in, int out)
{
    return OK + u"InRecordCount=%1\r\nOutRecordCount=%2\r\n"_s.arg(in).arg(out);
}

// Borehole 5 arrives as LOCID 5, 5, 3 (one object: the number does not grow), borehole 7 after it.
void AddBoreholes(const TZubaxSite& site, const QString& lastName = u"B7"_s)
{
    // The values are LOCID, INTV, TIEFE, PETRO and BOHRNAME. The request reads the rows by rowid,
    // so the order written here is the order in which the service meets them; depth 4.0 stands
    // before 2.5 on purpose, to make sorting necessary. lastName goes between the quotes as it is
    // and must hold no quote itself.
    TZubaxSite::Sql(site.Source(),
                    u"INSERT INTO SCHICHTEN VALUES (5, 1, 4.0, 'S', 'B5'), (5, 1, 2.5, 'G', 'B5'),"
                    u" (3, 1, 6.0, 'G', 'B5x'), (7, 1, 1.0, 'S', 'B7'), (7, 1, 3.0, 'G', '"_s +
                        lastName + u"');"_s);
}

// The temporary folder has another path on each run, so WLQ_NAME is compared with the path put in
// for %1 and shows up as 1. Date and time of the run also change, so only their lengths are read.
// Sorting by rowid shows the rows in the order the service wrote them.
const QString Columns =
    u"SELECT ERG_ID, QUELLE, BEMERKUNG, DEPTHFROM, DEPTHTO, THICKNESS, RES_ID, RES_NAME, RES_ERR, WLQ_NAME = "
    u"'%1',"
    u" OP_TYPE, OP_ID, OP_NAME, OP_COMMENT, OP_OPT, length(OP_DATE), length(OP_TIME), TIEFE_BIS, PETRO_CODE,"
    u" BOHRUNG FROM ERGEBNIS ORDER BY rowid"_s;

} // namespace ZubaxServerTestDetail

using namespace ZubaxServerTestDetail;

// The depths 4.0, 2.5, 6.0 of the first borehole come out as 0.0-2.5, 2.5-4.0 and 4.0-6.0. LOCID 7
// after 3 is a growing number, so a new object starts and its first layer begins at 0.0 again. The
// third row carries B5x while its neighbours carry B5: the name follows the single layer, not the
// object.
TEST(ZubaxServer, EachBoreholeIsClassifiedLayerByLayerIntoTheDestination)
{
    TZubaxSite site;
    AddBoreholes(site);
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteZUBAXMethod(site.Request()), Answer(5, 5))
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0);
    // Each borehole's layers in depth order, each top the bottom of the layer above; gravel is class
    // 1 ("Kies"), sand class 2. The source values come with each layer; the program name DEPTH of
    // TIEFE filled the layer's depth.
    EXPECT_EQ(TZubaxSite::Sql(site.Destination(), Columns.arg(site.LayerQueryFile())).split(u'\n'),
              (QStringList{u"Z-42|Labor||0.0|2.5|2.5|1|Kies|0|1|1|1|Klassen|Lauf 7|0|10|5|2.5|G|B5"_s,
                           u"Z-42|Labor||2.5|4.0|1.5|2|Sand|0|1|1|1|Klassen|Lauf 7|0|10|5|4.0|S|B5"_s,
                           u"Z-42|Labor||4.0|6.0|2.0|1|Kies|0|1|1|1|Klassen|Lauf 7|0|10|5|6.0|G|B5x"_s,
                           u"Z-42|Labor||0.0|1.0|1.0|2|Sand|0|1|1|1|Klassen|Lauf 7|0|10|5|1.0|S|B7"_s,
                           u"Z-42|Labor||1.0|3.0|2.0|1|Kies|0|1|1|1|Klassen|Lauf 7|0|10|5|3.0|G|B7"_s}));
}

// An empty source is a success with zero counts, not an error, and leaves the destination without
// rows.
TEST(ZubaxServer, ASourceWithoutRecordsAnswersZeroCounts)
{
    TZubaxSite site;
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteZUBAXMethod(site.Request()), Answer(0, 0))
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(TZubaxSite::Sql(site.Destination(), u"SELECT COUNT(*) FROM ERGEBNIS"_s), u"0"_s);
}

// Each case changes one line of a request that is otherwise valid, so the answer can only come
// from that line. All cases share one site, which lets the checks after the loop speak for all of
// them.
TEST(ZubaxServer, ABadRequestIsAnsweredWithItsGermanTextBeforeAnythingRuns)
{
    TZubaxSite site;
    AddBoreholes(site);
    // Key is "section/key" in the form that Request() takes, and an empty Value removes the line.
    // Answer is the expected text without its closing CR LF.
    struct TCase
    {
        QString Key;
        QString Value;
        QString Answer;
    };
    // The two LocTypeDesc cases have different answers: a wrongly spelled name is invalid, a known
    // one may still not be installed. For PETRO the value "K:x"; --" is cut at the semicolon and
    // put in capitals, so the message names the field X". The last text comes from the string
    // resources, because it has to contain the path of this run.
    const std::vector<TCase> cases = {
        {u"ZUBAXMethod/ID"_s, u"2"_s, u"ZuBaX-MethodID: 2 ungültig."_s},
        {u"ZUBAXExecute/OperationType"_s, u"5"_s, u"OperationType ungültig."_s},
        {u"ZUBAXExecute/OperationName"_s, u"Nichts"_s, u"OperationName ungültig."_s},
        {u"ZUBAXExecute/LocTypeDesc"_s, u"abdbsep3"_s, u"LocTypeDesc \"abdbsep3\" ungültig."_s},
        {u"ZUBAXExecute/LocTypeDesc"_s, u"KABLOKAT"_s, u"Objektart \"KABLOKAT\" nicht installiert."_s},
        {u"ZUBAXDataDestination/IDField"_s, QString(), u"IDField nicht definiert."_s},
        {u"ZUBAXDataSourceFields/PETRO"_s, u"X:PETRO_CODE"_s,
         u"Die Feldbedeutung muss mit I,K oder S beginnen"_s},
        {u"ZUBAXDataSource/SQL"_s, u"SELECT 1; DROP TABLE SCHICHTEN"_s, u"SQL ungültig."_s},
        {u"ZUBAXDataSource/SQL"_s, u"DELETE FROM SCHICHTEN"_s, u"SQL ungültig."_s},
        {u"ZUBAXDataSourceFields/PETRO"_s, u"K:x\"; --"_s, u"Ergebnisfeld \"X\"\" nicht gefunden."_s},
        {u"ZUBAXDataDestination/Table"_s, u"ERGEBNIS; DROP TABLE T"_s,
         u"Ergebnisfeld \"ERGEBNIS; DROP TABLE T\" nicht gefunden."_s},
        {u"ZUBAXDataSource/SQL"_s, u"SELECT INTV, TIEFE FROM SCHICHTEN"_s, u"LOCID - Feld nicht gefunden!"_s},
        {u"ZUBAXDataSource/SQL"_s, u"SELECT LOCID, TIEFE FROM SCHICHTEN"_s, u"INTV - Feld nicht gefunden!"_s},
        {u"ZUBAXDataSourceFields/PETRO"_s, u"K:KEINE_SPALTE"_s,
         u"Ergebnisfeld \"KEINE_SPALTE\" nicht gefunden."_s},
        // A database file that is not there is not made.
        {u"ZUBAXDataDestination/ADOConnection"_s,
         u"Provider=OleSQLite.SQLiteSource;Data Source="_s + site.Path(u"none.db"_s),
         LocalizedStringFmt(1686, {site.Path(u"none.db"_s)})},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Borlex_COM_Bridge::ExecuteZUBAXMethod(site.Request({{c.Key, c.Value}})),
                  c.Answer + u"\r\n"_s)
            << c.Key.toStdString() << "=" << c.Value.toStdString();
        EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
    }
    // SQLite by default creates a missing file when it opens it, so connecting without looking
    // first would leave a none.db here.
    EXPECT_FALSE(QFileInfo::exists(site.Path(u"none.db"_s)));
    // Nothing ran: the tables are there and the destination is empty.
    EXPECT_EQ(TZubaxSite::Sql(site.Source(), u"SELECT COUNT(*) FROM SCHICHTEN"_s), u"5"_s);
    // T is the table that one of the cases tries to drop. If it were gone, sqlite3 would report an
    // error and print no "0".
    EXPECT_EQ(TZubaxSite::Sql(site.Destination(), u"SELECT COUNT(*) FROM T"_s), u"0"_s);
    EXPECT_EQ(TZubaxSite::Sql(site.Destination(), u"SELECT COUNT(*) FROM ERGEBNIS"_s), u"0"_s);
}

// The CHECK on BOHRUNG in the destination table turns down the value REFUSED, so the fifth and
// last row fails after four good ones. What is left then shows how far each transaction reached.
TEST(ZubaxServer, AFailureInTheSecondObjectKeepsTheFirstUnlessOneTransactionIsAsked)
{
    TZubaxSite site;
    // The destination refuses the second borehole's last layer.
    AddBoreholes(site, u"REFUSED"_s);
    const QString failed = Borlex_COM_Bridge::ExecuteZUBAXMethod(site.Request());
    EXPECT_FALSE(failed.startsWith(OK)) << failed.toStdString();
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
    EXPECT_EQ(failed, Borlex_COM_Bridge::ExceptionMsg());
    // The layer B7 was acceptable by itself but is missing too: without UseTransaction an object
    // is kept or dropped as a whole, and only the finished first one stays.
    EXPECT_EQ(TZubaxSite::Sql(site.Destination(), u"SELECT group_concat(BOHRUNG) FROM ERGEBNIS"_s),
              u"B5,B5,B5x"_s);

    // Emptied first, so that the count below speaks for the second run alone.
    TZubaxSite::Sql(site.Destination(), u"DELETE FROM ERGEBNIS"_s);
    // With UseTransaction the run is one unit: the failure in borehole 7 also takes back the three
    // rows of borehole 5, which the run before had kept.
    EXPECT_FALSE(Borlex_COM_Bridge::ExecuteZUBAXMethod(
                     site.Request({{u"ZUBAXDataDestination/UseTransaction"_s, u"true"_s}}))
                     .startsWith(OK));
    EXPECT_EQ(TZubaxSite::Sql(site.Destination(), u"SELECT COUNT(*) FROM ERGEBNIS"_s), u"0"_s);
}

// The request and the source rows are the ones that succeed elsewhere; only the INI entry is
// missing, so the refusal comes from the switch alone.
TEST(ZubaxServer, TheServiceIsRefusedUnlessTheIniFileOffersIt)
{
    TZubaxSite site(false);
    AddBoreholes(site);
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteZUBAXMethod(site.Request()),
              u"ZuBaX-Schnittstelle ist nicht freigegeben.\r\n"_s);
    EXPECT_EQ(TZubaxSite::Sql(site.Destination(), u"SELECT COUNT(*) FROM ERGEBNIS"_s), u"0"_s);
}

TEST(ZubaxServer, SingleStatementsAndPlainNames)
{
    // A semicolon counts only outside quotes, which is why ';' and "a;b" pass, while even a single
    // closing semicolon is refused. A quote that stays open is refused as well. The first word
    // must be exactly SELECT or WITH in any letter case, so SELECTED fails; blanks or a bracket
    // may come before it.
    for (const auto& [sql, single] : std::vector<std::pair<QString, bool>>{
             {u"SELECT * FROM T"_s, true},
             {u"  with a as (select 1) select * from a"_s, true},
             {u"(SELECT 1)"_s, true},
             {u"SELECT ';' FROM T"_s, true},
             {u"SELECT \"a;b\" FROM T"_s, true},
             {u"SELECT 1; DROP TABLE T"_s, false},
             {u"SELECT 1;"_s, false},
             {u"SELECT 'open"_s, false},
             {u"UPDATE T SET A = 1"_s, false},
             {u"SELECTED"_s, false},
         })
        EXPECT_EQ(TSV_WLQServer::IsSingleQuery(sql), single) << sql.toStdString();
    // A plain name begins with a letter or underscore and goes on with letters, digits or
    // underscores, ASCII only: "9x" and "Ä" fail. The dot is refused too, so a name qualified by
    // its table does not pass, and neither does the empty name.
    for (const auto& [name, plain] : std::vector<std::pair<QString, bool>>{{u"ERGEBNIS"_s, true},
                                                                           {u"_x9"_s, true},
                                                                           {u"9x"_s, false},
                                                                           {u"x\"; --"_s, false},
                                                                           {u""_s, false},
                                                                           {u"a.b"_s, false},
                                                                           {u"Ä"_s, false}})
        EXPECT_EQ(TSV_WLQServer::IsPlainName(name), plain) << name.toStdString();
}
