// "Archivbestand aktualisieren" of the SEP3 working databases from the click in the real main
// window, in the mode of NetworkXUPH: on the query node of the working database, the archive
// chosen, asked and answered "append", then replaced without asking; the rows are read back.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TMeth_BEXOL_ImportExtData.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TDlgShowProtokoll.h"

namespace BEXOLImportWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

// The edited borehole "B 1" with one layer description (G, S) and its archive copy with two
// versions (ERST: U, SV02: T).
void BuildDatabases(const QString& workFolder, const QString& archiveFolder)
{
    // ASSERT_TRUE in a void function returns from this function alone, so a failed open does not
    // stop the test that called it. The tests therefore check HasFatalFailure right after the
    // start.
    QString whyNot;
    for (const QString& folder : {workFolder, archiveFolder}) {
        QDir().mkpath(folder);
        // A fresh connection per folder, local to the loop body, so it is destroyed before the
        // next folder is opened and before this function returns.
        TPJO_Database database(FDC_DataBase, u"Setup"_s);
        ASSERT_TRUE(OpenTestConnection(database, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
        BuildExchangeSchema(database, {u"W00001"_s});
        TObjectDatabaseAccess access(database);
        PrepareTypes(access, u"W00001"_s);
        // Both objects share SHORTNAME "B 1" but have different LOCIDs, 1 in the working database
        // and 7 in the archive, so the checks on LOCID 7 show that the partner is not found by its
        // number. The edited layers carry no INTGRUPPE of their own, only their title row does;
        // the last check of the first test depends on this.
        if (folder == workFolder)
            StoreObject(access, u"W00001"_s, 1, u"ABDBSEP3"_s,
                        {{u"LONGNAME"_s, u"Edited"_s}, {u"SHORTNAME"_s, u"B 1"_s}},
                        {{u"S3SCHTIT"_s, {{{u"INTV"_s, u"0"_s}, {u"INTGRUPPE"_s, u"ERST"_s}, {u"SVNAME"_s, u"new"_s}}}},
                         {u"S3SCHDAT"_s,
                          {{{u"INTV"_s, u"0"_s}, {u"DEPTHFROM"_s, u"0"_s}, {u"DEPTHTO"_s, u"1"_s}, {u"PETRO"_s, u"G"_s}},
                           {{u"INTV"_s, u"0"_s}, {u"DEPTHFROM"_s, u"1"_s}, {u"DEPTHTO"_s, u"2"_s}, {u"PETRO"_s, u"S"_s}}}}});
        else
            StoreObject(access, u"W00001"_s, 7, u"ABDBSEP3"_s,
                        {{u"LONGNAME"_s, u"Old"_s}, {u"SHORTNAME"_s, u"B 1"_s}},
                        {{u"S3SCHTIT"_s,
                          {{{u"INTV"_s, u"1"_s}, {u"INTGRUPPE"_s, u"ERST"_s}},
                           {{u"INTV"_s, u"2"_s}, {u"INTGRUPPE"_s, u"SV02"_s}}}},
                         {u"S3SCHDAT"_s,
                          {{{u"INTV"_s, u"1"_s}, {u"INTGRUPPE"_s, u"ERST"_s}, {u"PETRO"_s, u"U"_s}},
                           {{u"INTV"_s, u"2"_s}, {u"INTGRUPPE"_s, u"SV02"_s}, {u"PETRO"_s, u"T"_s}}}}});
    }
}

TEST(BEXOLImportWindow, TheXUPHModeAppendsWhenAskedAndAnsweredNoAndReplacesWithoutAsking)
{
    TBorlexWindowDriver driver;
    // The flags are handed over at the start. NetworkKWEP is set to "0" and NetworkXUPH to "True",
    // from which the form is expected to come up in midXUPH.
    const auto [workFolder, archiveFolder] = StartWithWorkAndArchive(
        driver, BuildDatabases, {{u"NetworkKWEP"_s, u"0"_s}, {u"NetworkXUPH"_s, u"True"_s}});
    // A fatal failure inside a helper ends the helper only; this line carries it over to the test.
    ASSERT_FALSE(HasFatalFailure());
    InstallExchangeTypes({u"SHDGK5"_s, u"SHDGK5R"_s});
    ASSERT_FALSE(HasFatalFailure());
    driver.ExpandNode({u"Databases"_s, u"Archiv"_s});
    // The path is kept because the same node is selected again for the second run.
    const QStringList all = AllObjectsOf(driver, u"W00001"_s);
    ASSERT_FALSE(all.isEmpty());

    driver.SelectNode(all);
    QStringList questions;
    QStringList shown;
    // The handler is registered before ClickCommand opens the form and runs while the form is
    // open. It captures questions and shown by reference, so both must live until the command has
    // returned.
    driver.OnWindow<TMeth_BEXOL_ImportExtData>([&](TMeth_BEXOL_ImportExtData& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(9114));
        EXPECT_EQ(form.Mode(), TModeImport::midXUPH);
        // The mode's defaults: automatic, append, no document copy offered.
        EXPECT_TRUE(form.ActionAutomatic()->isChecked());
        EXPECT_TRUE(form.SVAppend()->isChecked());
        EXPECT_TRUE(form.SVAppend()->isVisibleTo(&form));
        EXPECT_FALSE(form.CopyDocuments()->isVisibleTo(&form));
        EXPECT_FALSE(form.SVAppend()->toolTip().isEmpty());
        // OK stays disabled until a target database is chosen; the same check after ChooseDatabase
        // expects the opposite.
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        ChooseDatabase(form.DBListView(), u"Archiv"_s);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Click(form.ActionAsk());
        EXPECT_FALSE(form.ActionAutomatic()->isChecked());
        // The question and the protocol both appear during the click on OK, so their handlers have
        // to be in place before it. "No" turns down replacing the existing description, and with
        // append selected the run adds a version instead.
        driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"No"_s);
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) {
            shown = ProtocolLines(protocol);
            driver.Click(protocol, u"ButtonOK"_s);
        });
        driver.Click(form.ButtonOK());
        // The form is still there after the run and is closed through its cancel button, which
        // does not undo the rows written.
        driver.Click(form, u"ButtonCancel"_s);
    });
    driver.ClickCommand(LocalizedString(9114));
    driver.ExpectAllWindowsSeen();
    // One borehole with an existing description gives exactly one question. It is an ASSERT
    // because questions[0] is read next.
    ASSERT_EQ(questions.size(), 1);
    // The question names the archive's object ("Old"), while the protocol line below names the
    // edited one ("Edited"). simplified() folds line breaks and runs of spaces, so the message's
    // layout does not matter.
    EXPECT_TRUE(questions[0].simplified().contains(u"Die Bohrung Old (B 1) hat bereits ein Schichtenverzeichnis."_s))
        << questions[0].toStdString();
    EXPECT_TRUE(shown.contains(u"SHORTNAME: B 1  (Edited)"_s)) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"Übernahme erfolgreich."_s)) << shown.join(u" | "_s).toStdString();
    // LOCID 7 is the archive's borehole. Both queries are used again after the second run;
    // INTGRUPPE as second sort key keeps the order fixed when two versions share an INTV.
    const QString titles = u"SELECT INTGRUPPE, INTV FROM BORLEX_LOC_S3SCHTIT WHERE LOCID = 7 ORDER BY INTV, INTGRUPPE"_s;
    const QString layers = u"SELECT INTGRUPPE, INTV, PETRO FROM BORLEX_LOC_S3SCHDAT WHERE LOCID = 7 "
                           "ORDER BY INTV, INTGRUPPE, PETRO"_s;
    // The edited version was ERST with INTV 0. ERST and SV02 are taken in the archive, so it
    // arrives as SV03, with INTV 2 like SV02; only INTGRUPPE tells the two apart.
    EXPECT_EQ(Rows(archiveFolder, titles), (QStringList{u"ERST|1"_s, u"SV02|2"_s, u"SV03|2"_s}));
    // The appended layers G and S had no INTGRUPPE in the working database and get SV03 here,
    // while U and T stay untouched.
    EXPECT_EQ(Rows(archiveFolder, layers),
              (QStringList{u"ERST|1|U"_s, u"SV02|2|T"_s, u"SV03|2|G"_s, u"SV03|2|S"_s}));
    // The master data stay in this mode.
    EXPECT_EQ(Rows(archiveFolder, u"SELECT LONGNAME FROM BORLEX_LOC_S3STAMM WHERE LOCID = 7"_s),
              QStringList{u"Old"_s});

    // Automatic and replace: no question, the archive holds the edited description alone.
    driver.SelectNode(all);
    // Emptied so that the check after the second run does not see the question of the first.
    questions.clear();
    driver.OnWindow<TMeth_BEXOL_ImportExtData>([&](TMeth_BEXOL_ImportExtData& form) {
        ChooseDatabase(form.DBListView(), u"Archiv"_s);
        // The form is opened anew and starts with append again, so replace must be clicked.
        // ActionAutomatic is left alone: the run without a question rests on the default checked
        // in the first run.
        driver.Click(form.SVChange());
        EXPECT_FALSE(form.SVAppend()->isChecked());
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) { driver.Click(protocol, u"ButtonOK"_s); });
        driver.Click(form.ButtonOK());
        driver.Click(form, u"ButtonCancel"_s);
    });
    driver.ClickCommand(LocalizedString(9114));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(questions.isEmpty());
    // ERST, SV02 and SV03 are all gone; what remains is the edited title row with its own INTV 0.
    EXPECT_EQ(Rows(archiveFolder, titles), QStringList{u"ERST|0"_s});
    // Replacing takes the layers over as they are: their INTGRUPPE is empty, hence nothing before
    // the first bar, unlike the SV03 filled in when appending.
    EXPECT_EQ(Rows(archiveFolder, layers), (QStringList{u"|0|G"_s, u"|0|S"_s}));
}

TEST(BEXOLImportWindow, TheLastSetAgencyFlagSetsTheLayerChoiceAndTheDocumentCopy)
{
    // One start of the program with its flags and the state expected of the form. Replace stands
    // for both radio buttons, since SVAppend must show the opposite of SVChange.
    struct TCase
    {
        std::map<QString, QString> Flags;
        TModeImport Mode;
        bool Replace, AppendShown, DocumentsShown;
    };
    // The second case sets both flags and expects midPESK, so NetworkPESKB prevails over
    // NetworkFUMT. It also shows that "1" and "true" both count as set.
    const TCase cases[] = {
        {{{u"NetworkFUMT"_s, u"1"_s}}, TModeImport::midBEXOL, true, false, true},
        {{{u"NetworkFUMT"_s, u"true"_s}, {u"NetworkPESKB"_s, u"1"_s}}, TModeImport::midPESK, false, true, true},
    };
    for (const TCase& c : cases) {
        // The flags take effect at the start, so each case needs a driver and databases of its
        // own.
        TBorlexWindowDriver driver;
        // A copy, because the case is const and NetworkKWEP is switched off for every case.
        std::map<QString, QString> flags = c.Flags;
        flags[u"NetworkKWEP"_s] = u"0"_s;
        StartWithWorkAndArchive(driver, BuildDatabases, flags);
        // Inside the loop this leaves the whole test: if the first case cannot start, the second
        // is not tried.
        ASSERT_FALSE(HasFatalFailure());
        InstallExchangeTypes({u"SHDGK5"_s, u"SHDGK5R"_s});
        ASSERT_FALSE(HasFatalFailure());
        driver.SelectNode(AllObjectsOf(driver, u"W00001"_s));
        driver.OnWindow<TMeth_BEXOL_ImportExtData>([&](TMeth_BEXOL_ImportExtData& form) {
            EXPECT_EQ(form.Mode(), c.Mode);
            EXPECT_EQ(form.SVChange()->isChecked(), c.Replace);
            EXPECT_EQ(form.SVAppend()->isChecked(), !c.Replace);
            // isVisibleTo asks whether the control would show whenever the form does, so the
            // answer does not depend on the form being on screen. For midBEXOL append is hidden
            // and replace is preselected.
            EXPECT_EQ(form.SVAppend()->isVisibleTo(&form), c.AppendShown);
            EXPECT_EQ(form.CopyDocuments()->isVisibleTo(&form), c.DocumentsShown);
            EXPECT_TRUE(form.CopyDocuments()->isEnabled());
            // Cancelled without a run; this test looks at the defaults only and the databases stay
            // as built.
            driver.Click(form, u"ButtonCancel"_s);
        });
        driver.ClickCommand(LocalizedString(9114));
        driver.ExpectAllWindowsSeen();
    }
}

} // namespace BEXOLImportWindowTest
