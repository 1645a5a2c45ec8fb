// The archive update by BORLEXGUID, on a working database of the test's backend and a SQLite
// archive: what a found object takes over by the options, and the target project asked for the
// objects the archive lacks.
#include "AgencyExchangeFixture.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/exchange/TQKArchiveStep.h"

namespace QKArchiveStepTest {

using namespace AgencyExchangeFixture;

using QKArchiveStep = TAgencyExchangeTest;

// The lines after the four header lines.
QStringList Body(const TAgencyRunResult& result)
{
    // With fewer than four lines mid() gives an empty list, so a result that is too short shows up
    // as a failed comparison and not as a crash.
    return result.Lines.mid(4);
}

// The underline the protocol puts below a message: as long as the text, but at most 50 characters.
// "Übernahme erfolgreich." has 22 characters and gets 22 underscores; the longer refusal of a type
// gets 50.
QString Line(const QString& text)
{
    return QString(std::min<qsizetype>(text.size(), 50), u'_');
}

// The two objects belong together by BORLEXGUID "G-1" alone: project, object number and names all
// differ. The options stay at their defaults.
TEST_P(QKArchiveStep, AFoundMeasuringPointTakesMasterDataAndCoordinatesButKeepsItsLayers)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"MPBORLEX"_s,
                {{u"LONGNAME"_s, u"Edited point"_s}, {u"SHORTNAME"_s, u"MP1"_s}, {u"BORLEXGUID"_s, u"G-1"_s},
                 {u"XCOORD"_s, u"3500100"_s}, {u"YCOORD"_s, u"5800200"_s}},
                {{u"MPSCHDAT"_s, {{{u"DEPTH"_s, u"3"_s}, {u"PETRO"_s, u"G"_s}}}}});
    StoreObject(*FArchiveAccess, u"TK5917"_s, 6, u"MPBORLEX"_s,
                {{u"LONGNAME"_s, u"Archive point"_s}, {u"SHORTNAME"_s, u"AMP"_s}, {u"BORLEXGUID"_s, u"G-1"_s},
                 {u"XCOORD"_s, u"3500000"_s}, {u"YCOORD"_s, u"5800000"_s}},
                {{u"MPSCHDAT"_s, {{{u"DEPTH"_s, u"1"_s}, {u"PETRO"_s, u"U"_s}}, {{u"DEPTH"_s, u"2"_s}, {u"PETRO"_s, u"T"_s}}}}});

    TAgencyExchangeRun run(*FWork);
    TQKArchiveStep step(*FWork, *FArchive);
    int asked = 0;
    // Counts the questions and answers each with false, which stands for Cancel, because the
    // counter is never below zero. The object is found, so the count has to stay at 0.
    step.ChooseProject = [&asked](const QString&, QString&, bool&) { return ++asked < 0; };
    const TAgencyRunResult result = run.Run({{u"W00001"_s, 1, u"Edited point"_s}}, step);
    ASSERT_FALSE(result.Failed) << result.Lines.join(u" | "_s).toStdString();
    EXPECT_TRUE(result.Lines[0].startsWith(u"Aktualisierung von Stamm- und Schichtdaten am "_s));
    EXPECT_EQ(result.Lines[1], u"Ausgewählte Datenbank: Archiv"_s);
    // One object's block in the protocol: a heading with key and name, the message, its underline
    // and an empty line.
    EXPECT_EQ(Body(result), (QStringList{u"BORLEXGUID: G-1  (Edited point)"_s, u"Übernahme erfolgreich."_s,
                                         Line(u"Übernahme erfolgreich."_s), QString()}));
    EXPECT_EQ(asked, 0);
    TPJO_Database& archive = *FArchive->WDODatabase();
    EXPECT_EQ(Column(archive, u"LOC_MPSTAMM"_s, u"LONGNAME"_s, u"TK5917"_s, 6), QStringList{u"Edited point"_s});
    EXPECT_EQ(Column(archive, u"LOC_MPSTAMM"_s, u"SHORTNAME"_s, u"TK5917"_s, 6), QStringList{u"MP1"_s});
    // Compared as numbers, so that the text form in which the database returns a double does not
    // matter.
    EXPECT_EQ(Column(archive, u"LOC_MPSTAMM"_s, u"XCOORD"_s, u"TK5917"_s, 6).value(0).toDouble(), 3500100.0);
    EXPECT_EQ(Column(archive, u"LOC_MPSTAMM"_s, u"YCOORD"_s, u"TK5917"_s, 6).value(0).toDouble(), 5800200.0);
    // The archive's two layers U and T are still there, and the single layer G of the edited point
    // has not been added.
    EXPECT_EQ(Column(archive, u"LOC_MPSCHDAT"_s, u"PETRO"_s, u"TK5917"_s, 6), (QStringList{u"U"_s, u"T"_s}));
}

TEST_P(QKArchiveStep, MasterDataWithoutTheCoordinatesOptionKeepTheArchivesCoordinates)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"MPBORLEX"_s,
                {{u"LONGNAME"_s, u"Edited"_s}, {u"BORLEXGUID"_s, u"G-2"_s}, {u"XCOORD"_s, u"1"_s}, {u"YCOORD"_s, u"2"_s}});
    StoreObject(*FArchiveAccess, u"TK5917"_s, 2, u"MPBORLEX"_s,
                {{u"LONGNAME"_s, u"Old"_s}, {u"BORLEXGUID"_s, u"G-2"_s}, {u"XCOORD"_s, u"7"_s}, {u"YCOORD"_s, u"8"_s}});
    TAgencyExchangeRun run(*FWork);
    TQKArchiveStep step(*FWork, *FArchive);
    // Only this option is switched off. The name must still be taken over, which shows that the
    // coordinates are left out on their own and not because the whole update was skipped.
    step.Options.Coordinates = false;
    const TAgencyRunResult result = run.Run({{u"W00001"_s, 1, u"Edited"_s}}, step);
    ASSERT_FALSE(result.Failed) << result.Lines.join(u" | "_s).toStdString();
    TPJO_Database& archive = *FArchive->WDODatabase();
    EXPECT_EQ(Column(archive, u"LOC_MPSTAMM"_s, u"LONGNAME"_s, u"TK5917"_s, 2), QStringList{u"Edited"_s});
    EXPECT_EQ(Column(archive, u"LOC_MPSTAMM"_s, u"XCOORD"_s, u"TK5917"_s, 2).value(0).toDouble(), 7.0);
    EXPECT_EQ(Column(archive, u"LOC_MPSTAMM"_s, u"YCOORD"_s, u"TK5917"_s, 2).value(0).toDouble(), 8.0);
}

// Unlike a measuring point, a SEP3 borehole does have its layers replaced: G and S take the place
// of U, and T of the archive's second version is gone from the table as well.
TEST_P(QKArchiveStep, ASep3BoreholeFoundInTheArchiveGetsTheEditedLayers)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreSep3Borehole(*FWorkAccess, u"W00001"_s, 1, u"G-3"_s, {{u"ERST"_s, {u"G"_s, u"S"_s}}});
    StoreSep3Borehole(*FArchiveAccess, u"TK5917"_s, 4, u"G-3"_s, {{u"ERST"_s, {u"U"_s}}, {u"SV02"_s, {u"T"_s}}});
    TAgencyExchangeRun run(*FWork);
    TQKArchiveStep step(*FWork, *FArchive);
    const TAgencyRunResult result = run.Run({{u"W00001"_s, 1, u"Borehole G-3"_s}}, step);
    ASSERT_FALSE(result.Failed) << result.Lines.join(u" | "_s).toStdString();
    // Entry 0 of the body is the heading with the key, entry 1 the message.
    EXPECT_EQ(Body(result).value(1), u"Übernahme erfolgreich."_s) << result.Lines.join(u" | "_s).toStdString();
    EXPECT_EQ(Column(*FArchive->WDODatabase(), u"LOC_S3SCHDAT"_s, u"PETRO"_s, u"TK5917"_s, 4),
              (QStringList{u"G"_s, u"S"_s}));
}

// Both cases share one archive, so what the first imports is found there from then on. The second
// therefore needs objects of its own: ids 1 to 3 serve the first case, 4 to 6 the second.
TEST_P(QKArchiveStep, TheTargetProjectIsAskedOnceWithKeepAndForEveryMissingObjectWithout)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, (QStringList{u"TK5917"_s, u"TK5918"_s}));
    for (int32_t id = 1; id <= 6; ++id)
        StoreObject(*FWorkAccess, u"W00001"_s, id, u"MPBORLEX"_s,
                    {{u"LONGNAME"_s, u"New "_s + QString::number(id)}, {u"BORLEXGUID"_s, u"N-"_s + QString::number(id)}});
    TPJO_Database& archive = *FArchive->WDODatabase();
    const QString names = u"SELECT LONGNAME FROM "_s +
                          archive.WDO_SQLTableName(archive.WDO_GetPrefixTabName(u"LOC_MPSTAMM"_s)) +
                          u" WHERE PRJ_ID = ? ORDER BY LONGNAME"_s;
    // Reads the names stored in one project, sorted as text. That equals the order of the numbers
    // only because each has a single digit.
    auto stored = [&](const QString& project) {
        QStringList values;
        for (const QStringList& row : archive.WDO_ReadBoundRows(names, {project}))
            values.append(row.value(0));
        return values;
    };

    struct TCase
    {
        // The run's objects are First to First + 2, none of them in the archive.
        int32_t First;
        // What the dialog's answer says about using the project for the following objects too.
        bool Keep;
        // The answers in order: a project id, or empty for Cancel.
        QStringList Answers;
        // How often the question is expected: once for three objects with Keep, three times
        // without.
        int Asked;
        // The names expected to arrive in TK5918, a cancelled object left out.
        QStringList Imported;
    };
    const TCase cases[] = {
        {1, true, {u"TK5918"_s}, 1, {u"New 1"_s, u"New 2"_s, u"New 3"_s}},
        // Cancel skips that object only, and the next one is asked again.
        {4, false, {u"TK5918"_s, QString(), u"TK5918"_s}, 3, {u"New 4"_s, u"New 6"_s}},
    };
    // Grows from case to case because the archive is not reset: New 1 to New 3 after the first,
    // with New 4 and New 6 added after the second.
    QStringList inTarget;
    for (const TCase& c : cases) {
        std::vector<TAgencyExchangeObject> objects;
        for (int32_t id = c.First; id < c.First + 3; ++id)
            objects.push_back({u"W00001"_s, id, u"New "_s + QString::number(id)});
        TAgencyExchangeRun run(*FWork);
        // A new step for each case, so that a project kept in the first cannot answer the
        // questions of the second.
        TQKArchiveStep step(*FWork, *FArchive);
        step.Options.Measurements = false;
        QStringList texts;
        step.ChooseProject = [&](const QString& text, QString& projectID, bool& keep) {
            // The number of questions so far is the index of the next answer, so it has to be read
            // before the text is appended. In the second case the indexes 0, 1 and 2 give TK5918,
            // empty and TK5918, and New 5 is skipped. Past the end value() gives an empty string,
            // which cancels.
            const QString answer = c.Answers.value(texts.size());
            texts.append(text);
            projectID = answer;
            keep = c.Keep;
            return !answer.isEmpty();
        };
        const TAgencyRunResult result = run.Run(objects, step);
        ASSERT_FALSE(result.Failed) << result.Lines.join(u" | "_s).toStdString();
        EXPECT_EQ(texts.size(), c.Asked);
        const QString first = QString::number(c.First);
        EXPECT_EQ(texts.value(0), u"Das Objekt New "_s + first + u" (ID: N-"_s + first +
                                      u") wurde in der Ziel-Datenbank nicht gefunden und soll importiert werden. "
                                      "Wählen Sie ein Ziel-Projekt in der Datenbank aus."_s);
        for (int32_t id = c.First; id < c.First + 3; ++id) {
            const QString name = u"New "_s + QString::number(id);
            const QString line = u"Das Objekt mit der ID N-"_s + QString::number(id) + u" wurde erfolgreich importiert"_s;
            // Compares two truth values, so the success line must be present for an imported
            // object and missing for a skipped one.
            EXPECT_EQ(Body(result).contains(line), c.Imported.contains(name)) << line.toStdString();
        }
        inTarget += c.Imported;
        EXPECT_EQ(stored(u"TK5918"_s), inTarget);
        // The other project must stay empty, or an object would have gone somewhere it was not
        // sent.
        EXPECT_EQ(stored(u"TK5917"_s), QStringList());
    }
}

// Three objects that must be left alone, each for another reason: a type the archive does not
// take, a key that is empty, and a key that two archive objects share.
TEST_P(QKArchiveStep, RefusedTypesEmptyAndAmbiguousKeysChangeNothing)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"ABDBKWEP"_s, {{u"LONGNAME"_s, u"KWEP"_s}, {u"BORLEXGUID"_s, u"K"_s}});
    StoreObject(*FWorkAccess, u"W00001"_s, 2, u"MPBORLEX"_s, {{u"LONGNAME"_s, u"No key"_s}});
    // The key contains quotes and must be compared as plain text. It then matches the two archive
    // objects that carry it; read as part of the SQL condition it would match the third one,
    // "Other", as well, and the protocol would say 3 instead of 2.
    StoreObject(*FWorkAccess, u"W00001"_s, 3, u"MPBORLEX"_s, {{u"LONGNAME"_s, u"Twice"_s}, {u"BORLEXGUID"_s, u"T' OR '1'='1"_s}});
    for (const int32_t id : {1, 2})
        StoreObject(*FArchiveAccess, u"TK5917"_s, id, u"MPBORLEX"_s,
                    {{u"LONGNAME"_s, u"Archive "_s + QString::number(id)}, {u"BORLEXGUID"_s, u"T' OR '1'='1"_s}});
    StoreObject(*FArchiveAccess, u"TK5917"_s, 3, u"MPBORLEX"_s, {{u"LONGNAME"_s, u"Other"_s}, {u"BORLEXGUID"_s, u"X"_s}});
    TAgencyExchangeRun run(*FWork);
    TQKArchiveStep step(*FWork, *FArchive);
    int asked = 0;
    step.ChooseProject = [&asked](const QString&, QString&, bool&) { return ++asked < 0; };
    const TAgencyRunResult result = run.Run(
        {{u"W00001"_s, 1, u"KWEP"_s}, {u"W00001"_s, 2, u"No key"_s}, {u"W00001"_s, 3, u"Twice"_s}}, step);
    // Refusing single objects does not make the run fail; each refusal appears in the protocol and
    // the run goes on to the next object.
    ASSERT_FALSE(result.Failed) << result.Lines.join(u" | "_s).toStdString();
    const QString refused = u"Das Objekt vom Typ 'KWEP borehole' wird nicht in das Archiv übernommen."_s;
    const QString empty = u"Das Feld BORLEXGUID ist leer!"_s;
    const QString twice = u"Die Aktualisierung wird daher nicht durchgeführt!"_s;
    // The blocks follow the order of the objects passed to the run. Where a message has two lines,
    // as for the ambiguous key, only the last one is underlined.
    EXPECT_EQ(Body(result),
              (QStringList{u"BORLEXGUID: K  (KWEP)"_s, refused, Line(refused), QString(),
                           u"BORLEXGUID:   (No key)"_s, empty, Line(empty), QString(),
                           u"BORLEXGUID: T' OR '1'='1  (Twice)"_s,
                           u"Es wurden 2 Objekte mit der angegebenen ID T' OR '1'='1 gefunden!"_s, twice, Line(twice),
                           QString()}));
    // None of the three counts as missing in the archive. An empty key in particular must not lead
    // to the question for a target project, which would import the object as new.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Column(*FArchive->WDODatabase(), u"LOC_MPSTAMM"_s, u"LONGNAME"_s, u"TK5917"_s, 3), QStringList{u"Other"_s});
}

BORLEX_INSTANTIATE_BACKEND_TESTS(QKArchiveStep);

} // namespace QKArchiveStepTest
