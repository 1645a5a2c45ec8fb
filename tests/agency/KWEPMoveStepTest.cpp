// Moving boreholes of the working database into the archive project of their TK25 sheet.
#include "AgencyExchangeFixture.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/exchange/TKWEPMoveStep.h"

#include <algorithm>

namespace KWEPMoveStepTest {

using namespace AgencyExchangeFixture;

using KWEPMoveStep = TAgencyExchangeTest;

// Gauss-Krueger positions (zone 3, Bessel) of the sheet centres, from cs2cs:
// 8.5833E 50.05N -> 3470159.1 5545923.6 (sheet 5917), 8.75E 50.05N -> 3482096.9 5545870.3 (5918).
const std::map<QString, QString> On5917{{u"XCOORD"_s, u"3470159.1"_s}, {u"YCOORD"_s, u"5545923.6"_s}};
// Lies about 12 km east of On5917 (3482096.9 - 3470159.1 = 11937.8 m). It serves as a position off
// the sheet for a borehole in TK5917 and as a fitting one for TK5918.
const std::map<QString, QString> On5918{{u"XCOORD"_s, u"3482096.9"_s}, {u"YCOORD"_s, u"5545870.3"_s}};

// Builds the master data for StoreObject from a copy of the position, so the shared constants stay
// unchanged.
std::map<QString, QString> Borehole(const QString& name, const QString& dvidnr, const QString& arnum,
                                    const std::map<QString, QString>& position)
{
    std::map<QString, QString> master = position;
    master[u"LONGNAME"_s] = name;
    master[u"DVIDNR"_s] = dvidnr;
    // An empty number leaves the ARNUM column out altogether, which sets up the "keine
    // Archivnummer" case.
    if (!arnum.isEmpty())
        master[u"ARNUM"_s] = arnum;
    return master;
}

TEST_P(KWEPMoveStep, BoreholesMoveToTheirSheetsProjectOrAreRefusedWithTheirReason)
{
    // The sheet number is taken from the project id: TK5917 and A5917X both lead to the archive's
    // TK5917, and ABCDEF holds no number. TK5918 names a sheet, but the archive has no such
    // project.
    AGENCY_OPEN_BOTH((QStringList{u"TK5917"_s, u"A5917X"_s, u"ABCDEF"_s, u"TK5918"_s}), {u"TK5917"_s});
    // The KWEPSD row is there to show that the detail tables move along with the master data.
    StoreObject(*FWorkAccess, u"TK5917"_s, 1, u"ABDBKWEP"_s, Borehole(u"Moves"_s, u"11"_s, u"12"_s, On5917),
                {{u"KWEPSD"_s, {{{u"DEPTH"_s, u"3.5"_s}, {u"PETRO"_s, u"G"_s}}}}});
    // Shares ARNUM 12 with object 1. The archive is empty at the start, so this one is refused
    // only because object 1 has been moved before it; the order of the walk below matters.
    StoreObject(*FWorkAccess, u"TK5917"_s, 2, u"ABDBKWEP"_s, Borehole(u"Same number"_s, u"12"_s, u"12"_s, On5917));
    StoreObject(*FWorkAccess, u"TK5917"_s, 3, u"ABDBKWEP"_s, Borehole(u"Wrong sheet"_s, u"13"_s, u"14"_s, On5918));
    StoreObject(*FWorkAccess, u"TK5917"_s, 4, u"ABDBKWEP"_s, Borehole(u"No number"_s, u"14"_s, QString(), On5917));
    StoreObject(*FWorkAccess, u"A5917X"_s, 1, u"ABDBKWEP"_s, Borehole(u"Second piece"_s, u"15"_s, u"16"_s, On5917));
    StoreObject(*FWorkAccess, u"ABCDEF"_s, 1, u"ABDBKWEP"_s, Borehole(u"No sheet"_s, u"16"_s, u"17"_s, On5917));
    // Number and position are both in order for sheet 5918, so the missing target project is the
    // one reason left to refuse it.
    StoreObject(*FWorkAccess, u"TK5918"_s, 1, u"ABDBKWEP"_s, Borehole(u"No target"_s, u"17"_s, u"18"_s, On5918));

    TAgencyExchangeRun run(*FWork);
    TKWEPMoveStep step(*FWork, *FArchive);
    // The step leaves removing the source to this callback; returning true reports that the object
    // is gone.
    step.DeleteSource = [this](const TAgencyExchangeObject& item) {
        FWorkAccess->OBJECT_DeleteObject(item.ProjectID, item.ObjectID,
                                         TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
        return true;
    };
    const TAgencyRunResult result = run.Run({{u"TK5917"_s, 1, u"Moves"_s},
                                             {u"TK5917"_s, 2, u"Same number"_s},
                                             {u"TK5917"_s, 3, u"Wrong sheet"_s},
                                             {u"TK5917"_s, 4, u"No number"_s},
                                             {u"A5917X"_s, 1, u"Second piece"_s},
                                             {u"ABCDEF"_s, 1, u"No sheet"_s},
                                             {u"TK5918"_s, 1, u"No target"_s}},
                                            step);
    // Refusals are ordinary protocol lines and must not mark the run as failed. The protocol is
    // printed if it did fail.
    ASSERT_FALSE(result.Failed) << result.Lines.join(u'\n').toStdString();
    QStringList outcomes;
    // Joins each key line with the line after it, which holds the outcome. The bound i + 1 keeps
    // that second access inside the list.
    for (qsizetype i = 4; i + 1 < result.Lines.size(); ++i)
        if (result.Lines[i].startsWith(u"DVIDNR: "_s))
            outcomes.append(result.Lines[i] + u" -> "_s + result.Lines[i + 1]);
    EXPECT_EQ(outcomes,
              (QStringList{
                  u"DVIDNR: 11  (Moves) -> Übertragung erfolgreich."_s,
                  u"DVIDNR: 12  (Same number) -> Die Archivnummer 12 ist im Zielprojekt mit der Kennung TK5917 bereits vorhanden!"_s,
                  u"DVIDNR: 13  (Wrong sheet) -> Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!"_s,
                  u"DVIDNR: 14  (No number) -> Die Bohrung enthält keine Archivnummer!"_s,
                  u"DVIDNR: 15  (Second piece) -> Übertragung erfolgreich."_s,
                  u"DVIDNR: 16  (No sheet) -> Die Bohrung stammt nicht aus einem Projekt mit einer TK25-Blattnummer!"_s,
                  u"DVIDNR: 17  (No target) -> In der Archivdatenbank konnte kein Zielprojekt mit der Kennung TK5918 gefunden werden!"_s}));
    // The archive project appears once although two boreholes arrived in it. ABCDEF and TK5918 are
    // missing because nothing was moved out of them.
    std::vector<std::pair<QString, QString>> expected{{FWork->DatabaseName(), u"A5917X"_s},
                                                      {FWork->DatabaseName(), u"TK5917"_s},
                                                      {FArchive->DatabaseName(), u"TK5917"_s}};
    // The order of the pairs depends on the database names, so the expected list is sorted instead
    // of being written in a fixed order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(step.ChangedProjects(), expected);

    // The archive holds the two moved boreholes with their data; the working database lost them.
    TPJO_Database& archive = *FArchive->WDODatabase();
    const QList<QStringList> rows = archive.WDO_ReadBoundRows(
        u"SELECT LOCID, LONGNAME, DVIDNR, ARNUM FROM "_s +
            archive.WDO_SQLTableName(archive.WDO_GetPrefixTabName(u"LOC_KWEPSTM"_s)) +
            u" WHERE PRJ_ID = ? ORDER BY LOCID"_s,
        {u"TK5917"_s});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(1), u"Moves"_s);
    // Compared as numbers, so that "11" and "11.0" are both accepted as the text of the column.
    EXPECT_EQ(rows[0].value(2).toDouble(), 11.0);
    EXPECT_EQ(rows[0].value(3).toDouble(), 12.0);
    EXPECT_EQ(rows[1].value(1), u"Second piece"_s);
    // The borehole's id in the archive is taken from the row just read, since the copy need not
    // keep the id of its source.
    EXPECT_EQ(Column(archive, u"LOC_KWEPSD"_s, u"PETRO"_s, u"TK5917"_s, rows[0].value(0).toInt()),
              QStringList{u"G"_s});
    TPJO_Database& working = *FWork->WDODatabase();
    EXPECT_TRUE(Column(working, u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, 1).isEmpty());
    EXPECT_TRUE(Column(working, u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"A5917X"_s, 1).isEmpty());
    // A refused borehole has to stay in the working database, even though its neighbour in the
    // same project was moved away.
    EXPECT_EQ(Column(working, u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, 2), QStringList{u"Same number"_s});
}

// DeleteSource is left unset here: the copy is still made, and the borehole then exists in both
// databases.
TEST_P(KWEPMoveStep, WithoutATreeNodeTheCopyStaysInTheSource)
{
    AGENCY_OPEN_BOTH({u"TK5917"_s}, {u"TK5917"_s});
    StoreObject(*FWorkAccess, u"TK5917"_s, 1, u"ABDBKWEP"_s, Borehole(u"Copied"_s, u"11"_s, u"12"_s, On5917));
    TAgencyExchangeRun run(*FWork);
    TKWEPMoveStep step(*FWork, *FArchive);
    run.Run({{u"TK5917"_s, 1, u"Copied"_s}}, step);
    EXPECT_EQ(Column(*FWork->WDODatabase(), u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, 1),
              QStringList{u"Copied"_s});
    EXPECT_EQ(Column(*FArchive->WDODatabase(), u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, 1),
              QStringList{u"Copied"_s});
}

TEST_P(KWEPMoveStep, ARefusedDVIDNRWriteLeavesNoArchiveCopyAndTheSourceInPlace)
{
    AGENCY_OPEN_BOTH({u"TK5917"_s}, {u"TK5917"_s});
    StoreObject(*FWorkAccess, u"TK5917"_s, 1, u"ABDBKWEP"_s,
                Borehole(u"Refused"_s, u"11"_s, u"12"_s, On5917));
    // The archive is a SQLite file whatever backend the working database uses, so the trigger
    // below may use SQLite's own syntax.
    TPJO_Database& archive = *FArchive->WDODatabase();
    // The archive's tables exist before the refusal is laid on the master table.
    FArchiveAccess->OBJECT_PrepareObjectType(u"ABDBKWEP"_s, FWork->WDODatabase()->DatabaseOTD(), u"TK5917"_s,
                                             {}, {}, {});
    // The copy inserts its master row; only the later write of DVIDNR updates it.
    archive.ExecuteSQL(u"CREATE TRIGGER refuse_dvidnr BEFORE UPDATE OF DVIDNR ON "_s +
                       archive.WDO_SQLTableName(archive.WDO_GetPrefixTabName(u"LOC_KWEPSTM"_s)) +
                       u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
    // RAISE(ABORT) undoes just the refused UPDATE, not the rows inserted by earlier statements.
    // The copy therefore disappears only if the move itself takes it back, which is what the
    // checks below look for.
    TAgencyExchangeRun run(*FWork);
    TKWEPMoveStep step(*FWork, *FArchive);
    bool deleted = false;
    // The assignment sets the flag and also returns true, so a call would look like a successful
    // deletion.
    step.DeleteSource = [&deleted](const TAgencyExchangeObject&) { return deleted = true; };
    const TAgencyRunResult result = run.Run({{u"TK5917"_s, 1, u"Refused"_s}}, step);
    EXPECT_TRUE(result.Lines.join(u'\n').contains(u"refused by the test"_s))
        << result.Lines.join(u'\n').toStdString();
    // Deleting the source after a failed write would lose the borehole in both databases.
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(Column(archive, u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, 1).isEmpty());
    // The check above looks at id 1 alone. This count covers the registrations of the whole
    // project, so an entry left behind under another id would be found too.
    const QList<QStringList> registered = archive.WDO_ReadBoundRows(
        u"SELECT COUNT(*) FROM "_s + archive.WDO_SQLTableName(archive.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
            u" WHERE PRJ_ID = ?"_s,
        {u"TK5917"_s});
    // COUNT(*) gives one row even when nothing matches, so an empty result would mean that the
    // query itself did not work.
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered[0].value(0).toInt(), 0);
    EXPECT_EQ(Column(*FWork->WDODatabase(), u"LOC_KWEPSTM"_s, u"LONGNAME"_s, u"TK5917"_s, 1),
              QStringList{u"Refused"_s});
}

BORLEX_INSTANTIATE_BACKEND_TESTS(KWEPMoveStep);

} // namespace KWEPMoveStepTest
