// The archive update of layer-description versions by BORLEXGUID.
#include "AgencyExchangeFixture.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/exchange/TJOPHVersionStep.h"
#include "foundation/resources/LocalizedString.h"

namespace JOPHVersionStepTest {

using namespace AgencyExchangeFixture;

using JOPHVersionStep = TAgencyExchangeTest;

// "group:PETRO PETRO" per version of the stored borehole, by version number.
QStringList StoredVersions(TPJO_Database& database, const QString& project, int32_t id)
{
    // Reads the titles first and then the layers of each title, so a version without layers still
    // appears, as "ERST:" with nothing after the colon. Layers S and G under ERST give "ERST:S G".
    QStringList result;
    // Sorted by INTV, not by code, so the list also shows which number a version was given.
    const QList<QStringList> titles = database.WDO_ReadBoundRows(
        u"SELECT INTV, INTGRUPPE FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_S3SCHTIT"_s)) +
            u" WHERE PRJ_ID = ? AND LOCID = ? ORDER BY INTV"_s,
        {project, id});
    for (const QStringList& title : titles) {
        // Layers are tied to their title by INTV; ordering by DEPTHFROM makes the PETRO codes read
        // from top to bottom.
        const QList<QStringList> layers = database.WDO_ReadBoundRows(
            u"SELECT PETRO FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_S3SCHDAT"_s)) +
                u" WHERE PRJ_ID = ? AND LOCID = ? AND INTV = ? ORDER BY DEPTHFROM"_s,
            {project, id, title.value(0).toInt()});
        QStringList petro;
        for (const QStringList& layer : layers)
            petro.append(layer.value(0));
        result.append(title.value(1) + u':' + petro.join(u' '));
    }
    return result;
}

TEST_P(JOPHVersionStep, VersionsArePooledWithTheirActionsAndTheRunReplacesAndAdds)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"A00001"_s});
    // The four boreholes cover the outcomes by BORLEXGUID: G1 and G2 have one partner each, G9 has
    // none and the last has an empty key. Project and LOCID differ between the databases, so
    // neither can serve for the match.
    StoreSep3Borehole(*FWorkAccess, u"W00001"_s, 1, u"G1"_s, {{u"ERST"_s, {u"S"_s, u"G"_s}}, {u"SV02"_s, {u"T"_s}}});
    StoreSep3Borehole(*FWorkAccess, u"W00001"_s, 2, u"G2"_s, {{u"ERST"_s, {u"U"_s}}});
    StoreSep3Borehole(*FWorkAccess, u"W00001"_s, 3, u"G9"_s, {{u"ERST"_s, {u"V"_s}}});
    StoreSep3Borehole(*FWorkAccess, u"W00001"_s, 4, QString(), {});
    // Against G1 of the working database, ERST is in both, SV02 only in the source and SV03 only
    // in the archive, which gives one version for each action.
    StoreSep3Borehole(*FArchiveAccess, u"A00001"_s, 7, u"G1"_s, {{u"ERST"_s, {u"X"_s}}, {u"SV03"_s, {u"Y"_s}}});
    StoreSep3Borehole(*FArchiveAccess, u"A00001"_s, 8, u"G2"_s, {{u"ERST"_s, {u"Z"_s}}});

    TJOPHVersionStep step(*FWork, *FArchive);
    const std::vector<TAgencyExchangeObject> objects{{u"W00001"_s, 1, u"B1"_s},
                                                     {u"W00001"_s, 2, u"B2"_s},
                                                     {u"W00001"_s, 3, u"B9"_s},
                                                     {u"W00001"_s, 4, u"B0"_s}};
    // Counts the objects with a partner in the archive: G1 and G2 out of four.
    EXPECT_EQ(step.Prepare(objects), 2);
    step.BuildVersions();
    QStringList rows;
    for (const TLayerVersion& version : step.LayerVersions())
        rows.append(version.VersionCode + u'=' + QString::number(int(version.VersionAction)));
    // One row per version code, pooled over the boreholes: ERST is in both databases (1, replace),
    // SV02 only in the source (2, add), SV03 only in the archive (0, nothing to do).
    EXPECT_EQ(rows, (QStringList{u"ERST=1"_s, u"SV02=2"_s, u"SV03=0"_s}));
    // VersionAction is merely the proposal; nothing counts as selected until SelectedAction is
    // set, as the loop below does for the whole list.
    EXPECT_FALSE(step.HasSelectedAction());
    // Taken by reference, since the selection must reach the step's own list, which the run reads.
    for (TLayerVersion& version : step.LayerVersions())
        version.SelectedAction = version.VersionAction;
    ASSERT_TRUE(step.HasSelectedAction());

    TAgencyExchangeRun run(*FWork);
    const TAgencyRunResult result = run.Run(step.RunObjects(), step);
    // Boreholes without a partner or without a key are reported in the lines and do not make the
    // run fail. The ASSERT also guards the indexing of Lines below.
    ASSERT_FALSE(result.Failed) << result.Lines.join(u'\n').toStdString();
    EXPECT_TRUE(result.Lines[0].startsWith(LocalizedString(9114) + u": "_s));
    EXPECT_EQ(result.Lines[1], u"Ausgewählte Datenbank: Archiv"_s);
    // The first four lines are the head of the protocol. The selection holds for the pooled codes,
    // so G2 is asked for SV02 too and reports that its source does not have it; SV03, with action
    // 0, gets no line.
    EXPECT_EQ(result.Lines.mid(4),
              (QStringList{u"BORLEXGUID: G1  (B1)"_s, QString(), u"ERST: In Archivdatenbank ausgetauscht"_s,
                           u"SV02: Der Archivdatenbank hinzugefügt"_s, QString(),
                           u"BORLEXGUID: G2  (B2)"_s, QString(), u"ERST: In Archivdatenbank ausgetauscht"_s,
                           u"SV02: In Datenquelle nicht vorhanden"_s, QString(),
                           u"BORLEXGUID: G9  (B9)"_s,
                           u"Die Bohrung mit der angegebenen ID G9 konnte nicht gefunden werden!"_s,
                           QString(50, u'_'), QString(),
                           u"BORLEXGUID:   (B0)"_s, u"Das Feld BORLEXGUID ist leer!"_s, QString(29, u'_'),
                           QString()}));
    TPJO_Database& archive = *FArchive->WDODatabase();
    // ERST has the layers S and G in place of X, and SV03 is kept. SV02 comes last although its
    // code is lower: sorted by INTV, it has a higher number than SV03.
    EXPECT_EQ(StoredVersions(archive, u"A00001"_s, 7),
              (QStringList{u"ERST:S G"_s, u"SV03:Y"_s, u"SV02:T"_s}));
    // Only ERST is replaced; the SV02 pooled from G1 must not end up in G2.
    EXPECT_EQ(StoredVersions(archive, u"A00001"_s, 8), QStringList{u"ERST:U"_s});
}

TEST_P(JOPHVersionStep, AnArchiveWithoutMatchesFindsNothingAndAnUntickedListSelectsNothing)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"A00001"_s});
    StoreSep3Borehole(*FWorkAccess, u"W00001"_s, 1, u"G1"_s, {{u"ERST"_s, {u"S"_s}}});
    StoreSep3Borehole(*FArchiveAccess, u"A00001"_s, 7, u"OTHER"_s, {{u"ERST"_s, {u"X"_s}}});
    // Two archive boreholes with the same BORLEXGUID, so a search for TWICE has no single answer.
    StoreSep3Borehole(*FArchiveAccess, u"A00001"_s, 8, u"TWICE"_s, {});
    StoreSep3Borehole(*FArchiveAccess, u"A00001"_s, 9, u"TWICE"_s, {});
    TJOPHVersionStep step(*FWork, *FArchive);
    EXPECT_EQ(step.Prepare({{u"W00001"_s, 1, u"B1"_s}}), 0);
    // An object without a partner still gets its search result, which is why the count is 1
    // although Prepare returns 0.
    ASSERT_EQ(step.ArchiveSearchResults().size(), 1u);
    EXPECT_EQ(step.ArchiveSearchResults()[0].SearchResult, FoundNot);

    StoreSep3Borehole(*FWorkAccess, u"W00001"_s, 2, u"TWICE"_s, {{u"SV02"_s, {u"S"_s}}});
    // The same step is prepared a second time and starts over: index 0 now belongs to B2, and B1
    // no longer appears in the run's lines.
    EXPECT_EQ(step.Prepare({{u"W00001"_s, 2, u"B2"_s}}), 0);
    EXPECT_EQ(step.ArchiveSearchResults()[0].SearchResult, FoundMultiple);
    step.BuildVersions();
    EXPECT_FALSE(step.HasSelectedAction());
    TAgencyExchangeRun run(*FWork);
    // Whatever was pooled is selected, so that the run has every chance to write and the lines
    // below show that the ambiguous key alone holds it back.
    for (TLayerVersion& version : step.LayerVersions())
        version.SelectedAction = version.VersionAction;
    const TAgencyRunResult result = run.Run(step.RunObjects(), step);
    // For an ambiguous key only the message and the rule of underscores follow the heading; there
    // is no line for a version, although the source has SV02.
    EXPECT_EQ(result.Lines.mid(4),
              (QStringList{u"BORLEXGUID: TWICE  (B2)"_s,
                           u"Es wurden mehrere Objekte mit der angegebenen ID TWICE gefunden!"_s, QString(50, u'_'),
                           QString()}));
}

// TEST_P bodies run only once they are instantiated; this line does it for the test backends.
BORLEX_INSTANTIATE_BACKEND_TESTS(JOPHVersionStep);

} // namespace JOPHVersionStepTest
