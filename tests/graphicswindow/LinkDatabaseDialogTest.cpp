// The question for a database a layout names but that is not registered: asked when the layout is
// opened from the File menu, answered with a click on a registered database, remembered for the run.
#include "DatabaseTestServers.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TWE_CustomListViewHandler.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDlg_Grf_ChooseLinkDB.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LinkDatabaseDialogDetail {

// A graphic whose one single-object frame is connected to the database of the name (a layout
// would empty the connection: it takes its objects when it is shown).
void WriteLinkedLayout(const QString& fileName, const QString& databaseName, int frames)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    for (int i = 0; i < frames; ++i) {
        auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
        frame->SetElementPosition(TWRect{500 + 3000 * i, 500, 3000 + 3000 * i, 3000});
        frame->FrameParams()->SetConnectionType(WLSCon_Database);
        frame->FrameParams()->ProjectParams()->SetPrjDatabaseName(databaseName);
    }
    layout->SetGRLPagesC();
    layout->SaveToFile(fileName);
}

// The graphics window opened, and beside it a graphic whose two frames name "Moved"; its file.
QString OpenWindowBesideLinkedGraphic(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps)
{
    const QString file = driver.Folder() + u"first.WGF"_s;
    WriteLinkedLayout(file, u"Moved"_s, 2);
    steps.Open();
    return file;
}

// A click on the list's row of the caption; on the list's empty space below the rows without one.
void ClickRow(TBorlexListView& list, const QString& caption, bool doubleClick = false)
{
    QPoint at(20, list.viewport()->height() - 5);
    if (!caption.isEmpty()) {
        const TBorlexListViewItem* item = list.FindItemByCaption(caption, false);
        ASSERT_NE(item, nullptr) << caption.toStdString();
        at = list.visualItemRect(item).center();
    }
    if (doubleClick) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    }
}

QStringList Captions(const TBorlexListView& list)
{
    QStringList captions;
    for (int i = 0; i < list.ItemsCount(); ++i)
        captions.append(list.topLevelItem(i)->text(0));
    return captions;
}

// Runs the handler on the modal dialog once it shows; a dialog left open is cancelled.
void OnLinkDialog(std::function<void(TDlg_Grf_ChooseLinkDB&)> handler)
{
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<TDlg_Grf_ChooseLinkDB*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        handler(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace LinkDatabaseDialogDetail

using namespace LinkDatabaseDialogDetail;

// Two frames name the missing database: the question comes once for the graphic, and both frames
// take the answer. (The choices are forgotten after the graphic's first calculation, so that the
// next document asks for itself.)
TEST(LinkDatabaseDialog, OpeningAGraphicOfAMissingDatabaseAsksOnceAndUsesTheChosenOne)
{
    // The program's SQLite database and a PostgreSQL server connection are registered.
    TTestServerSettings server;
    if (!TestServerSettings(TTestBackend::PostgreSQL, server))
        BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, u"no server settings"_s);
    TBorlexWindowDriver driver;
    driver.Start();
    RegisterServerConnection(driver, u"Site server"_s, u"PostgreSQL"_s, server);
    TGraphicsWindowSteps steps(driver);
    const QString first = OpenWindowBesideLinkedGraphic(driver, steps);
    int asked = 0;
    driver.OnWindow<TDlg_Grf_ChooseLinkDB>([&](TDlg_Grf_ChooseLinkDB& dialog) {
        ++asked;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2325));
        EXPECT_EQ(dialog.LBHint()->text(),
                  LocalizedStringFmt(4589, {u"Moved"_s}) + u' ' + LocalizedString(4590));
        EXPECT_TRUE(dialog.LBHint()->text().contains(u"'Moved'"_s));
        const QStringList listed = Captions(*dialog.DBListView());
        EXPECT_TRUE(listed.contains(u"Borlex"_s)) << listed.join(u", "_s).toStdString();
        EXPECT_TRUE(listed.contains(u"Site server"_s)) << listed.join(u", "_s).toStdString();
        EXPECT_FALSE(dialog.ButtonOk()->isEnabled());
        ClickRow(*dialog.DBListView(), u"Borlex"_s);
        EXPECT_TRUE(dialog.ButtonOk()->isEnabled());
        driver.Click(dialog.ButtonOk());
    });
    steps.OpenFile(first);
    driver.Settle();
    EXPECT_EQ(asked, 1);
    for (int i = 0; i < 2; ++i) {
        auto* frame = dynamic_cast<TWClass_SObjectFrame*>(steps.Graphic().GraphicObjects()->ElementAt(i));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), u"Borlex"_s) << i;
    }
    // The frames were changed by the answer: the graphic asks to be saved.
    EXPECT_TRUE(steps.Graphic().IsBadGraph);
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());
}

TEST(LinkDatabaseDialog, ACancelledQuestionIsNotAskedAgainAndTheNameStays)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString first = OpenWindowBesideLinkedGraphic(driver, steps);
    int asked = 0;
    driver.OnWindow<TDlg_Grf_ChooseLinkDB>([&](TDlg_Grf_ChooseLinkDB& dialog) {
        ++asked;
        ClickRow(*dialog.DBListView(), u"Borlex"_s);
        driver.Click(dialog.ButtonCancel());
    });
    // The frames that found no database are listed afterwards.
    QString listed;
    driver.OnWindow(
        u"protocol"_s, [](QWidget& window) { return window.windowTitle() == LocalizedString(1653); },
        [&](QWidget& window) {
            listed = window.windowTitle();
            driver.Dismiss(window);
        });
    steps.OpenFile(first);
    driver.Settle();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(listed.isEmpty());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dynamic_cast<TWClass_SObjectFrame*>(steps.Graphic().GraphicObjects()->ElementAt(i))
                      ->FrameParams()
                      ->ProjectParams()
                      ->PrjDatabaseName(),
                  u"Moved"_s);
}

TEST(LinkDatabaseDialog, WithoutADatabaseOKStaysDisabledAndEmptySpaceDoesNothing)
{
    int filled = 0;
    int released = 0;
    const TLinkDatabaseListFill none = [&](TWE_CustomListViewHandler&) { ++filled; };
    const TLinkDatabaseListRelease release = [&](const TWE_CustomListViewHandler&) { ++released; };
    OnLinkDialog([](TDlg_Grf_ChooseLinkDB& dialog) {
        EXPECT_EQ(dialog.DBListView()->ItemsCount(), 0);
        EXPECT_FALSE(dialog.ButtonOk()->isEnabled());
        ClickRow(*dialog.DBListView(), QString(), true);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.ButtonOk()->isEnabled());
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    QString name = u"Preset"_s;
    EXPECT_FALSE(ExecuteChooseGraphicLinkDatabase(u"Moved"_s, name, none, release, nullptr));
    EXPECT_EQ(name, u"Preset"_s);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(released, 1);
}

TEST(LinkDatabaseDialog, APresetNameSelectsItsItemOnlyWhenListed)
{
    const TLinkDatabaseListFill two = [](TWE_CustomListViewHandler& handler) {
        handler.Add(nullptr, -1, -1, QString(), u"Borlex"_s);
        handler.Add(nullptr, -1, -1, QString(), u"Served"_s);
    };
    struct TCase
    {
        QString Preset;
        bool Selected;
    };
    for (const TCase& c : {TCase{u"Served"_s, true}, TCase{u"Elsewhere"_s, false}}) {
        SCOPED_TRACE(c.Preset.toStdString());
        OnLinkDialog([c](TDlg_Grf_ChooseLinkDB& dialog) {
            EXPECT_EQ(dialog.ButtonOk()->isEnabled(), c.Selected);
            EXPECT_EQ(dialog.DBListView()->GetFirstSelected() != nullptr, c.Selected);
            if (c.Selected)
                EXPECT_EQ(dialog.DBListView()->GetFirstSelected()->text(0), c.Preset);
            // A double click on a row acts as OK.
            ClickRow(*dialog.DBListView(), u"Borlex"_s, true);
        });
        QString name = c.Preset;
        EXPECT_TRUE(ExecuteChooseGraphicLinkDatabase(u"Moved"_s, name, two, {}, nullptr));
        EXPECT_EQ(name, u"Borlex"_s);
    }
}

TEST(LinkDatabaseDialog, AnAutomationRequestIsAnsweredWithoutADialog)
{
    bool filled = false;
    AutomationState().AutomationQuietMode = true;
    QString name;
    const bool answered = ExecuteChooseGraphicLinkDatabase(
        u"Moved"_s, name, [&](TWE_CustomListViewHandler&) { filled = true; }, {}, nullptr);
    AutomationState().AutomationQuietMode = false;
    EXPECT_FALSE(answered);
    EXPECT_FALSE(filled);
    EXPECT_TRUE(name.isEmpty());
}
