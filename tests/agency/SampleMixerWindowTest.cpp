// Mixed samples from the click on a project node (NetworkSorvanic): a mixed sample created, a new
// sample chosen in the sample choice and added, the rows read back, and the mixed sample deleted.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TDlgSamplesSelect.h"
#include "agency/ui/TMeth_SampleMixer.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QListWidget>
#include <QRadioButton>

namespace SampleMixerWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

void BuildDatabases(const QString& workFolder, const QString& archiveFolder)
{
    // The callback runs for both databases and the flag tells them apart; the archive is left
    // without samples.
    BuildFolderDatabases(workFolder, {u"W00001"_s}, archiveFolder, {u"TK5917"_s}, [](TPJO_Database& database, bool work) {
        if (!work)
            return;
        TObjectDatabaseAccess access(database);
        // The type has to be prepared for the project before an object of it can be stored.
        PrepareType(access, u"SMPBORE"_s, u"W00001"_s);
        const auto sample = [](const QString& invid, const QString& name, const QString& status) {
            return std::map<QString, QString>{{u"INVID"_s, invid},   {u"INVNAME"_s, name},  {u"STATUS"_s, status},
                                              {u"INVZBEG"_s, u"1"_s}, {u"INVZEND"_s, u"2"_s}};
        };
        // Only the long name is stored, so the "B1" in the sample texts comes from there. P1 is
        // new and P2 is old, which makes the two filters of the sample choice give different
        // counts.
        StoreObject(access, u"W00001"_s, 1, u"SMPBORE"_s, {{u"LONGNAME"_s, u"B1"_s}},
                    {{u"TRMPROBE"_s, {sample(u"W000010001PRB001"_s, u"P1"_s, u"NEU"_s),
                                      sample(u"W000010001PRB002"_s, u"P2"_s, u"ALT"_s)}}});
    });
}

// Keeps the row order of the list, so a comparison also checks the sorting on screen.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

TEST(SampleMixerWindow, AMixedSampleIsCreatedFilledAndDeleted)
{
    TBorlexWindowDriver driver;
    const auto [workFolder, archiveFolder] =
        StartWithWorkAndArchive(driver, BuildDatabases, {{u"NetworkKWEP"_s, u"0"_s}, {u"NetworkSorvanic"_s, u"1"_s}});
    // An ASSERT that fails inside the helper leaves only the helper; this line ends the test as
    // well.
    ASSERT_FALSE(HasFatalFailure());
    // The two types are installed, so that opening the project asks nothing.
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> installed = ExchangeDefinitions();
    for (const QString& type : {u"SMPBORE"_s, u"SMPMIXED"_s})
        if (!SystemObjectTypeDefinitions()->HasObjectType(type))
            SystemObjectTypeDefinitions()->AddObjectTypeDef(*installed, type);
    const QStringList project = ChildContaining(driver, {u"Databases"_s, u"Work"_s}, u"W00001"_s);
    ASSERT_FALSE(project.isEmpty());
    // The project is opened first, and the next line then makes sure that the command is really
    // offered there before any window is waited for.
    driver.ExpandNode(project);
    ASSERT_TRUE(driver.Offers(LocalizedString(7942)));
    // These lists live outside the handlers, which fill them while the windows are open; they are
    // compared once everything is closed.
    QStringList members;
    QStringList offered;
    QStringList stored;
    QStringList deleteQuestion;
    driver.OnWindow<TMeth_SampleMixer>([&](TMeth_SampleMixer& form) {
        EXPECT_EQ(form.MixedSamples()->count(), 0);
        // With no mixed sample in the list there is nothing to delete, so the button has to be
        // disabled.
        EXPECT_FALSE(form.DeleteMixedSample()->isEnabled());
        EXPECT_FALSE(form.AddMixedSample()->toolTip().isEmpty());
        driver.Click(form.AddMixedSample());
        // The new mixture is also the current one: the test adds a sample to it further down
        // without selecting it first.
        EXPECT_EQ(Texts(form.MixedSamples()), QStringList{u"MP 1"_s});
        EXPECT_EQ(form.Samples()->count(), 0);
        // Registered inside the outer handler, just before the click on AddSample that opens the
        // sample choice.
        driver.OnWindow<TDlgSamplesSelect>([&](TDlgSamplesSelect& dialog) {
            EXPECT_TRUE(dialog.OnlyNew()->isChecked());
            // Read before the filter is touched, so it holds what the user is offered at first:
            // only P1.
            offered = Texts(dialog.Samples());
            driver.Click(dialog.All());
            // Both samples appear under All, P1 and the old P2; going back to OnlyNew must shrink
            // the list to one again.
            EXPECT_EQ(dialog.Samples()->count(), 2);
            driver.Click(dialog.OnlyNew());
            // Guards the access to item 0. It leaves only this handler, not the whole test.
            ASSERT_EQ(dialog.Samples()->count(), 1);
            QListWidgetItem* first = dialog.Samples()->item(0);
            // List entries are not widgets of their own, so the click goes to the viewport, at the
            // centre of the rectangle that Qt reports in viewport coordinates.
            QTest::mouseClick(dialog.Samples()->viewport(), Qt::LeftButton, {},
                              dialog.Samples()->visualItemRect(first).center());
            driver.Click(dialog.ButtonOK());
        });
        driver.Click(form.AddSample());
        members = Texts(form.Samples());
        // The rows must be read here, while the mixture still exists. The member row comes first
        // and the name row second, which fixes the order of the expected list.
        stored = Rows(workFolder, u"SELECT MEMBER FROM BORLEX_LOC_SMPMIXMB"_s) +
                 Rows(workFolder, u"SELECT SHORTNAME, LONGNAME FROM BORLEX_LOC_SMPSTAMM"_s);
        // The question is answered with Yes. Appending the text instead of assigning it lets the
        // test check later that it was asked exactly once.
        driver.OnMessageBox([&](const QString& text) { deleteQuestion.append(text); }, u"Yes"_s);
        driver.Click(form.DeleteMixedSample());
        EXPECT_EQ(form.MixedSamples()->count(), 0);
        driver.Click(form, u"BtnClose"_s);
    });
    driver.ClickCommand(LocalizedString(7942));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(offered, QStringList{u"B1: P1 (1-2)"_s});
    EXPECT_EQ(members, QStringList{u"B1: P1 (1-2)"_s});
    EXPECT_EQ(stored, (QStringList{u"W000010001PRB001"_s, u"MIP1|MP 1"_s}));
    // Stops the test before the first entry is read from a list that could be empty.
    ASSERT_EQ(deleteQuestion.size(), 1);
    EXPECT_TRUE(deleteQuestion[0].contains(u"MP 1"_s)) << deleteQuestion[0].toStdString();
    EXPECT_EQ(Rows(workFolder, u"SELECT COUNT(*) FROM BORLEX_LOC_SMPSTAMM"_s), QStringList{u"0"_s});
}

} // namespace SampleMixerWindowTest
