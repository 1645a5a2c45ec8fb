// The agencies' archive update by T_ID, SHORTNAME or GA_IDENT on a working database of the test's
// backend and a SQLite destination.
#include "AgencyExchangeFixture.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/sep3/TBEXOLImportStep.h"

namespace BEXOLImportStepTest {

using namespace AgencyExchangeFixture;

using BEXOLImportStep = TAgencyExchangeTest;

// The flags are ranked, not combined: PESKB beats XUPH, and XUPH beats FUMT. FUMT alone gives the
// same mode as no flag, so {true, false, true} ends as midPESK and {true, false, false} as
// midBEXOL.
TEST(BEXOLImportMode, TheLastSetAgencyFlagWinsAndNoneIsBEXOL)
{
    struct TCase
    {
        bool FUMT, XUPH, PESKB;
        TModeImport Expected;
    };
    const TCase cases[] = {
        {false, false, false, TModeImport::midBEXOL}, {true, false, false, TModeImport::midBEXOL},
        {false, true, false, TModeImport::midXUPH},   {true, true, false, TModeImport::midXUPH},
        {true, false, true, TModeImport::midPESK},    {false, true, true, TModeImport::midPESK},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ImportModeOf(c.FUMT, c.XUPH, c.PESKB), c.Expected) << c.FUMT << c.XUPH << c.PESKB;
    // Without a source to read the flags from, the mode falls back to the same default as with no
    // flag set.
    EXPECT_EQ(ImportModeOf(nullptr), TModeImport::midBEXOL);
}

// Covers the three ways a borehole can fail to find its partner by T_ID: the key found twice, not
// found, and empty. Each is reported in the protocol, and the walk goes on to the next borehole.
TEST_P(BEXOLImportStep, AnEmptyWalkWritesTheHeaderAndATwiceFoundTIDChangesNothing)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    TAgencyExchangeRun run(*FWork);
    TBEXOLImportStep step(*FWork, *FArchive, TModeImport::midBEXOL);
    const TAgencyRunResult empty = run.Run({}, step);
    // An empty walk shows the header by itself: four lines. The other checks in these tests
    // therefore skip them with mid(4).
    ASSERT_EQ(empty.Lines.size(), 4);
    EXPECT_TRUE(empty.Lines[0].startsWith(u"Aktualisierung von Stamm- und Schichtdaten am "_s));
    EXPECT_EQ(empty.Lines[1], u"Ausgewählte Datenbank: Archiv"_s);

    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"KLENHA"_s,
                {{u"LONGNAME"_s, u"Edited"_s}, {u"T_ID"_s, u"12"_s}});
    StoreObject(*FWorkAccess, u"W00001"_s, 2, u"KLENHA"_s,
                {{u"LONGNAME"_s, u"Unknown"_s}, {u"T_ID"_s, u"13"_s}});
    StoreObject(*FWorkAccess, u"W00001"_s, 3, u"KLENHA"_s, {{u"LONGNAME"_s, u"No key"_s}});
    // Two archive objects share T_ID 12, so the step cannot tell which one is meant and must
    // change neither.
    for (const int32_t id : {5, 6})
        StoreObject(*FArchiveAccess, u"TK5917"_s, id, u"KLENHA"_s,
                    {{u"LONGNAME"_s, u"Old"_s}, {u"T_ID"_s, u"12"_s}});
    const TAgencyRunResult result = run.Run(
        {{u"W00001"_s, 1, u"Edited"_s}, {u"W00001"_s, 2, u"Unknown"_s}, {u"W00001"_s, 3, u"No key"_s}}, step);
    // Each block ends with an underline as long as its last message, capped at 50, and a blank
    // line. The refusal of ID 12 has 49 characters and gives 49; the message for ID 13 is longer
    // than 50 and gives 50; the empty field's message gives 23. An empty key leaves three spaces
    // in "T_ID:   (No key)", one before the key and two after it.
    EXPECT_EQ(
        result.Lines.mid(4),
        (QStringList{u"T_ID: 12  (Edited)"_s, u"Es wurden 2 Objekte mit der angegebenen ID 12 gefunden!"_s,
                     u"Die Aktualisierung wird daher nicht durchgeführt!"_s, QString(49, u'_'), QString(),
                     u"T_ID: 13  (Unknown)"_s,
                     u"Die Bohrung mit der angegebenen ID 13 konnte nicht gefunden werden!"_s,
                     QString(50, u'_'), QString(), u"T_ID:   (No key)"_s, u"Das Feld T_ID ist leer!"_s,
                     QString(23, u'_'), QString()}));
    // Both candidates are read back, since an update of just the first match would otherwise go
    // unnoticed.
    for (const int32_t id : {5, 6})
        EXPECT_EQ(Column(*FArchive->WDODatabase(), u"LOC_KLETITBA"_s, u"LONGNAME"_s, u"TK5917"_s, id),
                  QStringList{u"Old"_s});
}

// The answer decides about the layers only: with No the archive keeps its layer S, with Yes it
// gets G, and in both cases the name becomes "Edited".
TEST_P(BEXOLImportStep, AnsweringNoStillCopiesTheMasterDataAndKeepsTheThreeLayerTables)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    // Both sides have a layer description; the question is about exchanging the one the archive
    // already has.
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"KLENHA"_s,
                {{u"LONGNAME"_s, u"Edited"_s}, {u"T_ID"_s, u"12"_s}},
                {{u"KLESCHGE"_s, {{{u"DEPTH"_s, u"3"_s}, {u"PETRO"_s, u"G"_s}}}}});
    StoreObject(*FArchiveAccess, u"TK5917"_s, 5, u"KLENHA"_s,
                {{u"LONGNAME"_s, u"Old"_s}, {u"T_ID"_s, u"12"_s}},
                {{u"KLESCHGE"_s, {{{u"DEPTH"_s, u"2"_s}, {u"PETRO"_s, u"S"_s}}}}});
    TAgencyExchangeRun run(*FWork);
    // No has to run before Yes, because both passes update the same archive borehole 5. After a
    // Yes its layer would already be G, and a following No could no longer show that S was kept.
    for (const auto& [answer, petro] :
         {std::pair{TBEXOLAnswer::No, u"S"_s}, std::pair{TBEXOLAnswer::Yes, u"G"_s}}) {
        TBEXOLImportStep step(*FWork, *FArchive, TModeImport::midBEXOL);
        step.Ask = true;
        QStringList questions;
        // The answer is captured by value and the list by reference; the list is declared in the
        // same pass as the step and is read right after the run.
        step.Confirm = [&questions, answer](const QString& question) {
            questions.append(question);
            return answer;
        };
        const TAgencyRunResult result = run.Run({{u"W00001"_s, 1, u"Edited"_s}}, step);
        // The master data are taken before the question, so the found borehole has its new name.
        EXPECT_EQ(questions, QStringList{u"Die Bohrung Edited (12) hat bereits ein Schichtenverzeichnis. "
                                         "Soll dies ausgetauscht werden?"_s});
        // Index 5 is the line after the four header lines and the borehole's own line. value()
        // gives an empty string when the protocol is shorter, so a missing line fails the
        // comparison instead of reading out of range. Success is reported for No as well, since
        // the master data were taken.
        EXPECT_EQ(result.Lines.value(5), u"Übernahme erfolgreich."_s);
        TPJO_Database& archive = *FArchive->WDODatabase();
        EXPECT_EQ(Column(archive, u"LOC_KLETITBA"_s, u"LONGNAME"_s, u"TK5917"_s, 5),
                  QStringList{u"Edited"_s});
        EXPECT_EQ(Column(archive, u"LOC_KLESCHGE"_s, u"PETRO"_s, u"TK5917"_s, 5), QStringList{petro});
    }
}

// With Replace off, the incoming description is added beside the existing ones. Its INTGRUPPE and
// INTV are renumbered to follow the titles the archive object already has, and its layers must be
// renumbered alike or they would not belong to their title.
TEST_P(BEXOLImportStep, AnAppendedLayerDescriptionBecomesTheNextVersionAndTheMasterDataStay)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    // The incoming title calls itself ERST with INTV 0; both values are expected to change when
    // the archive already has titles.
    const TRows titles{{{u"INTV"_s, u"0"_s}, {u"INTGRUPPE"_s, u"ERST"_s}, {u"SVNAME"_s, u"new"_s}}};
    const TRows layers{
        {{u"INTV"_s, u"0"_s}, {u"DEPTHFROM"_s, u"0"_s}, {u"DEPTHTO"_s, u"1"_s}, {u"PETRO"_s, u"G"_s}},
        {{u"INTV"_s, u"0"_s}, {u"DEPTHFROM"_s, u"1"_s}, {u"DEPTHTO"_s, u"2"_s}, {u"PETRO"_s, u"S"_s}}};
    // The SHORTNAMEs "B 1" and "B 2" pair these with the archive objects 5 and 6 below.
    for (const int32_t id : {1, 2})
        StoreObject(*FWorkAccess, u"W00001"_s, id, u"ABDBSEP3"_s,
                    {{u"LONGNAME"_s, u"Edited"_s}, {u"SHORTNAME"_s, u"B "_s + QString::number(id)}},
                    {{u"S3SCHTIT"_s, titles}, {u"S3SCHDAT"_s, layers}});
    // Two titles present, and none.
    StoreObject(*FArchiveAccess, u"TK5917"_s, 5, u"ABDBSEP3"_s,
                {{u"LONGNAME"_s, u"Old"_s}, {u"SHORTNAME"_s, u"B 1"_s}},
                {{u"S3SCHTIT"_s,
                  {{{u"INTV"_s, u"1"_s}, {u"INTGRUPPE"_s, u"ERST"_s}},
                   {{u"INTV"_s, u"2"_s}, {u"INTGRUPPE"_s, u"SV02"_s}}}},
                 {u"S3SCHDAT"_s,
                  {{{u"INTV"_s, u"1"_s},
                    {u"INTGRUPPE"_s, u"ERST"_s},
                    {u"DEPTHFROM"_s, u"0"_s},
                    {u"DEPTHTO"_s, u"3"_s},
                    {u"PETRO"_s, u"U"_s}}}}});
    // No titles and no layers here: the counterpart in which the appended description becomes the
    // first one.
    StoreObject(*FArchiveAccess, u"TK5917"_s, 6, u"ABDBSEP3"_s,
                {{u"LONGNAME"_s, u"Bare"_s}, {u"SHORTNAME"_s, u"B 2"_s}});

    TAgencyExchangeRun run(*FWork);
    TBEXOLImportStep step(*FWork, *FArchive, TModeImport::midXUPH);
    step.Replace = false;
    const TAgencyRunResult result = run.Run({{u"W00001"_s, 1, u"B 1"_s}, {u"W00001"_s, 2, u"B 2"_s}}, step);
    // In this mode the protocol labels the key SHORTNAME; the underline has the 22 characters of
    // the success message.
    EXPECT_EQ(result.Lines.mid(4), (QStringList{u"SHORTNAME: B 1  (Edited)"_s, u"Übernahme erfolgreich."_s,
                                                QString(22, u'_'), QString(), u"SHORTNAME: B 2  (Edited)"_s,
                                                u"Übernahme erfolgreich."_s, QString(22, u'_'), QString()}));
    TPJO_Database& archive = *FArchive->WDODatabase();
    // Two titles are present, so the third is named SV03 although it arrived as ERST.
    EXPECT_EQ(Column(archive, u"LOC_S3SCHTIT"_s, u"INTGRUPPE"_s, u"TK5917"_s, 5),
              (QStringList{u"ERST"_s, u"SV02"_s, u"SV03"_s}));
    // The new INTV matches the count of titles present, 2, just as the object without titles gets
    // 0 below. It is not the highest INTV plus one, which would be 3.
    EXPECT_EQ(Column(archive, u"LOC_S3SCHTIT"_s, u"INTV"_s, u"TK5917"_s, 5),
              (QStringList{u"1"_s, u"2"_s, u"2"_s}));
    // The stored titles have no SVNAME, and an empty QString equals a null one; "new" in third
    // place shows that the last row is the appended one.
    EXPECT_EQ(Column(archive, u"LOC_S3SCHTIT"_s, u"SVNAME"_s, u"TK5917"_s, 5),
              (QStringList{{}, {}, u"new"_s}));
    // The incoming layers carried no INTGRUPPE; both get that of their new title, while the old
    // layer keeps ERST.
    EXPECT_EQ(Column(archive, u"LOC_S3SCHDAT"_s, u"INTGRUPPE"_s, u"TK5917"_s, 5),
              (QStringList{u"ERST"_s, u"SV03"_s, u"SV03"_s}));
    EXPECT_EQ(Column(archive, u"LOC_S3SCHDAT"_s, u"INTV"_s, u"TK5917"_s, 5),
              (QStringList{u"1"_s, u"2"_s, u"2"_s}));
    // The old layer U stays in front, followed by the two new ones in their original order.
    EXPECT_EQ(Column(archive, u"LOC_S3SCHDAT"_s, u"PETRO"_s, u"TK5917"_s, 5),
              (QStringList{u"U"_s, u"G"_s, u"S"_s}));
    // With no title present the count is 0, so the description keeps ERST and INTV 0.
    EXPECT_EQ(Column(archive, u"LOC_S3SCHTIT"_s, u"INTGRUPPE"_s, u"TK5917"_s, 6), QStringList{u"ERST"_s});
    EXPECT_EQ(Column(archive, u"LOC_S3SCHTIT"_s, u"INTV"_s, u"TK5917"_s, 6), QStringList{u"0"_s});
    EXPECT_EQ(Column(archive, u"LOC_S3SCHDAT"_s, u"INTGRUPPE"_s, u"TK5917"_s, 6),
              (QStringList{u"ERST"_s, u"ERST"_s}));
    EXPECT_EQ(Column(archive, u"LOC_S3SCHDAT"_s, u"INTV"_s, u"TK5917"_s, 6), (QStringList{u"0"_s, u"0"_s}));
    // The master data are not taken in this mode.
    EXPECT_EQ(Column(archive, u"LOC_S3STAMM"_s, u"LONGNAME"_s, u"TK5917"_s, 5), QStringList{u"Old"_s});
    EXPECT_EQ(Column(archive, u"LOC_S3STAMM"_s, u"LONGNAME"_s, u"TK5917"_s, 6), QStringList{u"Bare"_s});
}

// Two wells go through one run: the first is taken over with coordinates and tables, the second is
// refused for having fewer measuring points than its archive copy. The refusal must affect only
// that well.
TEST_P(BEXOLImportStep, AWellTakesItsCoordinatesAndTablesOrIsRefusedWhenItLacksAMeasuringPointOfTheArchive)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    // Well 31 brings the archive's measuring point (its id re-keyed to the archive object); well 32
    // has none, and the archive's copy of it has one.
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"KRU2"_s,
                {{u"LONGNAME"_s, u"Edited well"_s}, {u"GA_IDENT"_s, u"31"_s}, {u"XCOORD"_s, u"3470159.1"_s},
                 {u"ZCOORDB"_s, u"101.5"_s}},
                {{u"KRU2SVDA"_s, {{{u"PETRO"_s, u"G"_s}}}},
                 {u"KRU2FILT"_s, {{{u"INVID"_s, u"W000010001FIL001"_s}, {u"KIND"_s, u"new"_s}}}},
                 {u"KRU2GRDW"_s, {{{u"GWST"_s, u"2.5"_s}}}}});
    StoreObject(*FWorkAccess, u"W00001"_s, 2, u"KRU2"_s,
                {{u"LONGNAME"_s, u"No filter"_s}, {u"GA_IDENT"_s, u"32"_s}, {u"XCOORD"_s, u"1"_s}});
    // Objects 5 and 6 differ only in key and measuring point ID, so the different outcome comes
    // from the working side. The ID is made of project, four-digit object number and point: for 5,
    // TK5917, 0005 and FIL001.
    for (const auto& [id, key] : {std::pair{5, u"31"_s}, std::pair{6, u"32"_s}})
        StoreObject(*FArchiveAccess, u"TK5917"_s, id, u"KRU2"_s,
                    {{u"LONGNAME"_s, u"Old"_s}, {u"GA_IDENT"_s, key}, {u"XCOORD"_s, u"2"_s}},
                    {{u"KRU2SVDA"_s, {{{u"PETRO"_s, u"U"_s}}}},
                     {u"KRU2FILT"_s,
                      {{{u"INVID"_s, u"TK5917000"_s + QString::number(id) + u"FIL001"_s}, {u"KIND"_s, u"old"_s}}}}});

    TAgencyExchangeRun run(*FWork);
    TBEXOLImportStep step(*FWork, *FArchive, TModeImport::midPESK);
    // Pins the exact set of table types the step asks for in this mode; a type added or dropped
    // fails here before any well is walked.
    EXPECT_EQ(step.SourceTables(), MakeTableTypeSet({1, 2, 6, 8, 16, 18, 19}));
    const TAgencyRunResult result =
        run.Run({{u"W00001"_s, 1, u"Edited well"_s}, {u"W00001"_s, 2, u"No filter"_s}}, step);
    const QString refused = u"Das importierte Objekt enthält weniger Messstellen als das Objekt im Archiv. "
                            "Es erfolgt keine Datenübernahme."_s;
    // The refused well has 0 measuring points against 1 in the archive. Its message is longer than
    // 50 characters, so the underline stops at 50.
    EXPECT_EQ(result.Lines.mid(4),
              (QStringList{u"GA_IDENT: 31  (Edited well)"_s, u"Übernahme erfolgreich."_s, QString(22, u'_'),
                           QString(), u"GA_IDENT: 32  (No filter)"_s, refused, QString(50, u'_'),
                           QString()}))
        << result.Lines.join(u" | "_s).toStdString();
    TPJO_Database& archive = *FArchive->WDODatabase();
    EXPECT_EQ(Column(archive, u"LOC_KRU2STAM"_s, u"LONGNAME"_s, u"TK5917"_s, 5), QStringList{u"Edited well"_s});
    // Compared as a number, so the way a database writes the value as text does not matter.
    EXPECT_EQ(Column(archive, u"LOC_KRU2STAM"_s, u"XCOORD"_s, u"TK5917"_s, 5).value(0).toDouble(), 3470159.1);
    EXPECT_EQ(Column(archive, u"LOC_KRU2STAM"_s, u"ZCOORDB"_s, u"TK5917"_s, 5).value(0).toDouble(), 101.5);
    // The archive's layer U is replaced, not joined, by the incoming G.
    EXPECT_EQ(Column(archive, u"LOC_KRU2SVDA"_s, u"PETRO"_s, u"TK5917"_s, 5), QStringList{u"G"_s});
    EXPECT_EQ(Column(archive, u"LOC_KRU2FILT"_s, u"KIND"_s, u"TK5917"_s, 5), QStringList{u"new"_s});
    // W000010001FIL001 has become TK59170005FIL001: project and object number are those of the
    // archive object, and only the point's own part FIL001 is carried over.
    EXPECT_EQ(Column(archive, u"LOC_KRU2FILT"_s, u"INVID"_s, u"TK5917"_s, 5), QStringList{u"TK59170005FIL001"_s});
    // The archive well had no row in this table, so the table is filled as well when there is
    // nothing to replace.
    EXPECT_EQ(Column(archive, u"LOC_KRU2GRDW"_s, u"GWST"_s, u"TK5917"_s, 5), QStringList{u"2.5"_s});
    // The refused well is left unsaved.
    EXPECT_EQ(Column(archive, u"LOC_KRU2STAM"_s, u"LONGNAME"_s, u"TK5917"_s, 6), QStringList{u"Old"_s});
    // The tables are checked beside the name, because a refusal that came after part of the
    // copying had been saved would show here.
    EXPECT_EQ(Column(archive, u"LOC_KRU2SVDA"_s, u"PETRO"_s, u"TK5917"_s, 6), QStringList{u"U"_s});
    EXPECT_EQ(Column(archive, u"LOC_KRU2FILT"_s, u"KIND"_s, u"TK5917"_s, 6), QStringList{u"old"_s});
}

// TEST_P bodies run only through an instantiation; the plain TEST of the import mode at the top
// needs no database and runs without it.
BORLEX_INSTANTIATE_BACKEND_TESTS(BEXOLImportStep);

} // namespace BEXOLImportStepTest
