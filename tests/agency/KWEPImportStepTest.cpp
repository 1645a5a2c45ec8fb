// The archive update by DVIDNR and the walk of the exchange frame, on a working database of the
// test's backend and a SQLite archive.
#include "AgencyExchangeFixture.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/exchange/TKWEPImportStep.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/util/TW_ProgressHooks.h"

namespace KWEPImportStepTest {

using namespace AgencyExchangeFixture;

using KWEPImportStep = TAgencyExchangeTest;

// This length is fixed and does not follow the message above it: the "nicht gefunden" text has 68
// characters and still gets 50 underscores, while the other underlines expected here are as long
// as their message.
const QString Underline50(50, u'_');

// The lines after the four header lines.
QStringList Body(const TAgencyRunResult& result)
{
    // Must match the header length that AnEmptyWalkWritesTheHeaderOnly pins to 4: title, archive
    // name, underline and an empty line. If a run ends with fewer lines, mid(4) gives an empty
    // list, so the comparison fails without an index error.
    return result.Lines.mid(4);
}

// With no objects to walk, any fifth line would have to come from the end of the run, so the exact
// count also shows that finishing adds nothing here.
TEST_P(KWEPImportStep, AnEmptyWalkWritesTheHeaderOnly)
{
    AGENCY_OPEN_BOTH({u"TK5917"_s}, {u"TK5917"_s});
    TAgencyExchangeRun run(*FWork);
    TKWEPImportStep step(*FArchive, true);
    const TAgencyRunResult result = run.Run({}, step);
    // ASSERT instead of EXPECT, because the checks below index Lines[0] to Lines[3].
    ASSERT_EQ(result.Lines.size(), 4);
    EXPECT_TRUE(result.Lines[0].startsWith(u"Aktualisierung von Stamm- und Schichtdaten am "_s));
    EXPECT_EQ(result.Lines[1], u"Ausgewählte Archivdatenbank: Archiv"_s);
    // The underline follows the line above it: "Ausgewählte Archivdatenbank: Archiv" has 35
    // characters, so 35 underscores are expected.
    EXPECT_EQ(result.Lines[2], QString(result.Lines[1].size(), u'_'));
    EXPECT_EQ(result.Lines[3], QString());
    EXPECT_FALSE(result.Failed);
    EXPECT_EQ(result.Processed, 0);
}

TEST_P(KWEPImportStep, AFoundBoreholeTakesMasterDataAndAgencyTablesAndAnEmptyTableKeepsTheArchives)
{
    // The two databases use different project ids, and the matching objects have different ids too
    // (1 and 3), so the pair can be found by DVIDNR alone.
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"ABDBKWEP"_s,
                {{u"LONGNAME"_s, u"Edited B1"_s}, {u"DVIDNR"_s, u"4711"_s}, {u"SHORTNAME"_s, u"EB1"_s}},
                {{u"KWEPST"_s, {{{u"STAND"_s, u"new state"_s}}}}});
    // The archive starts with two KWEPST rows against one in the working database, and with a
    // KWEPSD row that has no counterpart there. This tells replacing a table from merging it, and
    // an empty source table from a filled one.
    StoreObject(*FArchiveAccess, u"TK5917"_s, 3, u"ABDBKWEP"_s,
                {{u"LONGNAME"_s, u"Archive B1"_s}, {u"DVIDNR"_s, u"4711"_s}, {u"SHORTNAME"_s, u"AB1"_s}},
                {{u"KWEPST"_s, {{{u"STAND"_s, u"old state"_s}}, {{u"STAND"_s, u"older state"_s}}}},
                 {u"KWEPSD"_s, {{{u"DEPTH"_s, u"2.5"_s}, {u"PETRO"_s, u"S"_s}}}}});
    StoreObject(*FArchiveAccess, u"TK5917"_s, 4, u"ABDBKWEP"_s,
                {{u"LONGNAME"_s, u"Other"_s}, {u"DVIDNR"_s, u"4712"_s}});

    TAgencyExchangeRun run(*FWork);
    TKWEPImportStep step(*FArchive, true);
    std::vector<std::pair<QString, int32_t>> saved;
    // Records which object the step reports as saved. It has to be the archive's TK5917/3, not the
    // source W00001/1.
    step.OnObjectSaved = [&saved](TWClass_BorlexObject& object) {
        saved.emplace_back(object.ProjectID(), object.ObjectID());
    };
    const TAgencyRunResult result = run.Run({{u"W00001"_s, 1, u"Edited B1"_s}}, step);
    EXPECT_EQ(Body(result), (QStringList{u"DVIDNR: 4711  (Edited B1)"_s, u"Übernahme erfolgreich."_s,
                                         QString(22, u'_'), QString()}));
    EXPECT_EQ(saved, (std::vector<std::pair<QString, int32_t>>{{u"TK5917"_s, 3}}));

    TPJO_Database& archive = *FArchive->WDODatabase();
    EXPECT_EQ(Column(archive, u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, 3), QStringList{u"Edited B1"_s});
    EXPECT_EQ(Column(archive, u"LOC_KWEPSTM"_s, u"SHORTNAME"_s, u"TK5917"_s, 3), QStringList{u"EB1"_s});
    // Two rows became one: the agency table is replaced as a whole, so neither "old state" nor
    // "older state" may remain.
    EXPECT_EQ(Column(archive, u"LOC_KWEPST"_s, u"STAND"_s, u"TK5917"_s, 3), QStringList{u"new state"_s});
    EXPECT_EQ(Column(archive, u"LOC_KWEPSD"_s, u"PETRO"_s, u"TK5917"_s, 3), QStringList{u"S"_s});
    // The neighbour with DVIDNR 4712 shares the project, so an update that is too wide would show
    // here.
    EXPECT_EQ(Column(archive, u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, 4), QStringList{u"Other"_s});
}

TEST_P(KWEPImportStep, EmptyMissingAndAmbiguousKeysAreProtocolLinesAndChangeNothing)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"ABDBKWEP"_s, {{u"LONGNAME"_s, u"No key"_s}});
    StoreObject(*FWorkAccess, u"W00001"_s, 2, u"ABDBKWEP"_s,
                {{u"LONGNAME"_s, u"Unknown"_s}, {u"DVIDNR"_s, u"99"_s}});
    StoreObject(*FWorkAccess, u"W00001"_s, 3, u"ABDBKWEP"_s,
                {{u"LONGNAME"_s, u"Twice"_s}, {u"DVIDNR"_s, u"5"_s}});
    // Both archive boreholes carry DVIDNR 5, which makes the key of "Twice" ambiguous. Their names
    // differ by id so that a change to either one can be seen below.
    for (const int32_t id : {1, 2})
        StoreObject(*FArchiveAccess, u"TK5917"_s, id, u"ABDBKWEP"_s,
                    {{u"LONGNAME"_s, u"Archive "_s + QString::number(id)}, {u"DVIDNR"_s, u"5"_s}});

    TAgencyExchangeRun run(*FWork);
    TKWEPImportStep step(*FArchive, true);
    const TAgencyRunResult result =
        run.Run({{u"W00001"_s, 1, u"No key"_s}, {u"W00001"_s, 2, u"Unknown"_s}, {u"W00001"_s, 3, u"Twice"_s}},
                step);
    const QString notFound = u"Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"_s;
    const QString notDone = u"Die Aktualisierung wird daher nicht durchgeführt!"_s;
    // A refused object gives its key line, the message, an underline and an empty line. An empty
    // key leaves three spaces after the colon, one before the key and two before the bracket. The
    // ambiguous case has two message lines, and its underline takes the length of the second.
    EXPECT_EQ(Body(result),
              (QStringList{u"DVIDNR:   (No key)"_s, u"Die DVIDNR ist leer!"_s, QString(20, u'_'), QString(),
                           u"DVIDNR: 99  (Unknown)"_s, notFound, Underline50, QString(),
                           u"DVIDNR: 5  (Twice)"_s, u"Es wurden 2 Bohrungen mit der angegebenen DVIDNR gefunden!"_s,
                           notDone, QString(notDone.size(), u'_'), QString()}));
    // Refused objects count as processed too.
    EXPECT_EQ(result.Processed, 3);
    for (const int32_t id : {1, 2})
        EXPECT_EQ(Column(*FArchive->WDODatabase(), u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, id),
                  QStringList{u"Archive "_s + QString::number(id)});
}

TEST_P(KWEPImportStep, AKeyIsBoundAsANumberAndTextThatIsNoNumberMatchesNothing)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreObject(*FArchiveAccess, u"TK5917"_s, 1, u"ABDBKWEP"_s, {{u"DVIDNR"_s, u"1"_s}});
    StoreObject(*FArchiveAccess, u"TK5917"_s, 2, u"ABDBKWEP"_s, {{u"DVIDNR"_s, u"2"_s}});
    TPJO_Database& archive = *FArchive->WDODatabase();
    struct TCase
    {
        QString Key;
        int32_t Count;
        // Expected to be 0 when nothing matches.
        int32_t ObjectID;
    };
    // "2.0" finds the row stored with 2, which a comparison as text could miss. "1 OR 1=1" would
    // match both rows if it were pasted into the SQL; as it is no number, it has to match none.
    // "3" is a proper number without a row.
    for (const TCase& c : {TCase{u"1"_s, 1, 1}, TCase{u"2.0"_s, 1, 2}, TCase{u"1 OR 1=1"_s, 0, 0},
                           TCase{u"1' OR '1'='1"_s, 0, 0}, TCase{u"3"_s, 0, 0}}) {
        const TAgencyKeyMatch match =
            TAgencyExchangeRun::FindByKey(archive, u"LOC_KWEPSTM"_s, u"DVIDNR"_s, c.Key, true);
        EXPECT_EQ(match.Count, c.Count) << c.Key.toStdString();
        EXPECT_EQ(match.ObjectID, c.ObjectID) << c.Key.toStdString();
    }
    // As text the key is a value too.
    EXPECT_EQ(TAgencyExchangeRun::FindByKey(archive, u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"x' OR 1=1 --"_s, false)
                  .Count,
              0);
}

// A step that fails on its second object.
class TFailingStep : public TAgencyExchangeStep
{
public:
    uint16_t CaptionText() const override { return 9114; }
    TTableTypeSet SourceTables() const override { return MakeTableTypeSet({1}); }
    void WriteHeader(TPTO_Protokoll& protocol) override { protocol.Add(u"header"_s); }
    // Object 2 throws before the last line is reached, so its name B2 must be missing from the
    // protocol.
    void Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
             TPTO_Protokoll& protocol) override
    {
        if (item.ObjectID == 2) {
            try {
                // Thrown and caught at once so that RaiseChainedError has an inner error to
                // extend; the outer text "second line" is then expected ahead of "first line".
                throw EBorlexError::CreateStr(u"first line"_s);
            } catch (const std::exception& e) {
                RaiseChainedError(e, 1, u"second line"_s);
            }
        }
        protocol.Add(source.GENDATA_GetLongName());
    }
    void Finish(TPTO_Protokoll& protocol) override { protocol.Add(u"finished"_s); }
};

TEST_P(KWEPImportStep, AnExceptionEndsTheWalkWithItsLinesLastFirstAndACancelStopsBeforeTheNextObject)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    for (const int32_t id : {1, 2, 3})
        StoreObject(*FWorkAccess, u"W00001"_s, id, u"ABDBKWEP"_s, {{u"LONGNAME"_s, u"B"_s + QString::number(id)}});
    TAgencyExchangeRun run(*FWork);
    TFailingStep step;
    const std::vector<TAgencyExchangeObject> objects{
        {u"W00001"_s, 1, u"B1"_s}, {u"W00001"_s, 2, u"B2"_s}, {u"W00001"_s, 3, u"B3"_s}};
    const TAgencyRunResult failed = run.Run(objects, step);
    EXPECT_TRUE(failed.Failed);
    // B3 is missing because the walk ends at the failure, yet "finished" still follows: Finish
    // runs after a failed walk as well.
    EXPECT_EQ(failed.Lines,
              (QStringList{u"header"_s, u"B1"_s, u"second line"_s, u"first line"_s, u"finished"_s}));

    int asked = 0;
    // The first question is answered with no and the second with yes. Object 1 therefore runs and
    // the walk stops before object 2, whose exception is never thrown, which is why Failed stays
    // false below.
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([&asked] { return ++asked > 1; });
    const TAgencyRunResult cancelled = run.Run(objects, step);
    // The hook holds a reference to the local counter, so it must be gone before this test
    // returns. Left in place, it would also cancel later runs.
    SetUserAbortRequestedHook(previous);
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_FALSE(cancelled.Failed);
    EXPECT_EQ(cancelled.Lines, (QStringList{u"header"_s, u"B1"_s, u"finished"_s}));
}

// TEST_P cases run only for the parameters of an instantiation; without this line none of the
// tests above would be executed.
BORLEX_INSTANTIATE_BACKEND_TESTS(KWEPImportStep);

} // namespace KWEPImportStepTest
