#include "CommandTestSupport.h"

#include "../mainwindow/MainWindowTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexDlgForm.h"
#include "gui/TBorlexToolDlg.h"
#include "help/TW_BorlexHelper.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace CommandWindowFormsTestDetail {

// A message box as the program would have shown it.
struct TShownBox
{
    QString Text;
    QString Caption;
    int DialogType = -1;
};

// Collects the message boxes shown while it lives instead of showing them.
class TMessageBoxRecorder
{
public:
    TMessageBoxRecorder()
    {
        FOld = SetMessageBoxTextHook([this](const QString& text, const QString& caption, int type) {
            Boxes.push_back({text, caption, type});
            return 1;
        });
    }
    ~TMessageBoxRecorder() { SetMessageBoxTextHook(FOld); }
    TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
    TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;
    std::vector<TShownBox> Boxes;

private:
    TMessageBoxTextHook FOld;
};

// The help as the program installs it, with the message boxes collected.
class THelpScope : public TMessageBoxRecorder
{
public:
    THelpScope() { InitHelpHelper(); }
    ~THelpScope() { DoneHelpHelper(); }
    THelpScope(const THelpScope&) = delete;
    THelpScope& operator=(const THelpScope&) = delete;
};

// A form of each base class, with or without a help topic of its own.
class THelpDlgForm : public TBorlexDlgForm
{
public:
    using TBorlexDlgForm::TBorlexDlgForm;
    int32_t HelpId = -1;
    int32_t GetHelpID() const override { return HelpId; }
};

} // namespace CommandWindowFormsTestDetail

using namespace CommandWindowFormsTestDetail;

class CommandWindowFormsInFramework : public TCommandFixture
{
};

// F1 on any form while the help is not installed: the information box under "Help" with the
// notice, how to install the help, and where updates are announced (a text this build does not
// have, so its paragraph stays empty). Ctrl+F1 and Alt+F1 show nothing here.
TEST(CommandWindowForms, F1WithoutInstalledHelpShowsTheNotice)
{
    struct TCase
    {
        const char* Name;
        std::function<TBorlexSubForm*()> Make;
    };
    const TCase cases[] = {
        {"command window without topic", [] { return CreateBorlexForm<TTestMethodForm>(); }},
        {"dialog with its own topic",
         [] {
             auto* form = CreateBorlexForm<THelpDlgForm>();
             form->HelpId = 812;
             return form;
         }},
        {"tool window", [] { return CreateBorlexForm<TBorlexToolDlg>(); }},
    };
    const QStringList paragraphs{LocalizedString(3003), LocalizedString(3658), LocalizedString(3659)};
    ASSERT_FALSE(paragraphs[0].isEmpty());
    ASSERT_FALSE(paragraphs[1].isEmpty());
    ASSERT_FALSE(paragraphs[2].isEmpty());
    ASSERT_FALSE(HelpInstalled());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TBorlexSubForm> form(c.Make());
        auto* edit = new QLineEdit(form.get());
        form->show();
        edit->setFocus();
        THelpScope help;
        PressKey(*edit, Qt::Key_F1, Qt::ControlModifier);
        PressKey(*edit, Qt::Key_F1, Qt::AltModifier);
        QApplication::sendPostedEvents();
        PressKey(*edit, Qt::Key_F1);
        ASSERT_EQ(help.Boxes.size(), 1u);
        EXPECT_EQ(help.Boxes[0].Text.split(u"\n\n"_s), paragraphs);
        // The program comes without a CD: the notice sends nobody to insert one.
        EXPECT_FALSE(help.Boxes[0].Text.contains(u"CD"_s)) << help.Boxes[0].Text.toStdString();
        EXPECT_EQ(help.Boxes[0].Caption, LocalizedString(3005));
        EXPECT_EQ(help.Boxes[0].DialogType, 2) << "information";
        QApplication::sendPostedEvents();
    }
    // Without the help installed behind it, F1 is quiet again.
    TMessageBoxRecorder after;
    std::unique_ptr<TTestMethodForm> form(CreateBorlexForm<TTestMethodForm>());
    PressKey(*form, Qt::Key_F1);
    EXPECT_TRUE(after.Boxes.empty());
}

// A tree change reaches every open window through the open-command list: the modal window keeps
// the node it was opened on, the front non-modal window loads the new one at once, and the
// hidden one loads it only when it comes to the front, and only once.
TEST_F(CommandWindowFormsInFramework, TreeChangeWhileAModalWindowRuns)
{
    Register(CWT_TestThird, CWS_NoModal, MPS_All);
    Register(CWT_BorlexMethodTemplateNoModal, CWS_NoModal, MPS_All);
    Register(CWT_BorlexMethodTemplate, CWS_Modal);
    const auto first = Node();
    const auto second = Node();
    TTestMethodForm* hidden = Start(CWT_TestThird, first.get());
    TTestMethodForm* front = Start(CWT_BorlexMethodTemplateNoModal, first.get());
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(front, nullptr);
    ASSERT_EQ(Front(), front);
    ASSERT_FALSE(hidden->isVisible());
    const int frontLoads = front->Loads;
    const int hiddenLoads = hidden->Loads;

    const TWOM_Elementar* modalNode = nullptr;
    int modalLoads = -1;
    bool modalAnswer = true;
    // Only the modal window is made while this is set.
    Configure = [&](TTestMethodForm& form) {
        form.WhileShown = [&, modal = &form] {
            const int loadsBefore = modal->Loads;
            modalAnswer = modal->TreeViewChange(second.get());
            FWindows->OpenMethods().TreeViewChange(second.get());
            modalNode = modal->WOMClass();
            modalLoads = modal->Loads - loadsBefore;
        };
    };
    Start(CWT_BorlexMethodTemplate, first.get());
    Configure = {};
    ASSERT_TRUE(Logs.back().Shown) << "the modal window ran";
    EXPECT_FALSE(modalAnswer);
    EXPECT_EQ(modalNode, first.get());
    EXPECT_EQ(modalLoads, 0);

    EXPECT_EQ(front->WOMClass(), second.get());
    EXPECT_EQ(front->Loads, frontLoads + 1);
    EXPECT_EQ(hidden->WOMClass(), second.get());
    EXPECT_EQ(hidden->Loads, hiddenLoads);
    EXPECT_TRUE(hidden->HandleWOMObjectOnBringToFront());

    FWindows->OpenMethods().BringChildToFront(CWT_TestThird);
    QApplication::sendPostedEvents();
    EXPECT_EQ(Front(), hidden);
    EXPECT_EQ(hidden->Loads, hiddenLoads + 1);
    FWindows->OpenMethods().BringChildToFront(CWT_BorlexMethodTemplateNoModal);
    FWindows->OpenMethods().BringChildToFront(CWT_TestThird);
    QApplication::sendPostedEvents();
    EXPECT_EQ(Front(), hidden);
    EXPECT_EQ(hidden->Loads, hiddenLoads + 1) << "loaded once";
    EXPECT_FALSE(hidden->HandleWOMObjectOnBringToFront());
}

// Runs only in a test process of its own whose offscreen screen is 1920 x 1080 (see below).
TEST(CommandWindowFormsOnLargeScreen, DISABLED_NearFullScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->geometry(), QRect(0, 0, 1920, 1080));
    // The outer bounds of the window, frame included, whether it is placed before or after it
    // shows; a window embedded in another is placed in its parent's coordinates.
    for (const bool placeFirst : {true, false}) {
        SCOPED_TRACE(placeFirst ? "placed, then shown" : "shown, then placed");
        std::unique_ptr<THelpDlgForm> form(CreateBorlexForm<THelpDlgForm>());
        if (placeFirst)
            form->ShowNearFullScreen();
        form->show();
        QApplication::processEvents();
        if (!placeFirst)
            form->ShowNearFullScreen();
        QApplication::processEvents();
        EXPECT_EQ(form->frameGeometry(), QRect(30, 30, 1860, 1020));
        EXPECT_EQ(form->GetLeftTopPos(), QPoint(30, 30));
    }
    QWidget parent;
    parent.resize(400, 300);
    auto* embedded = CreateBorlexForm<THelpDlgForm>(&parent);
    embedded->setWindowFlags(Qt::Widget);
    embedded->ShowNearFullScreen();
    EXPECT_EQ(embedded->geometry(), QRect(30, 30, 1860, 1020));
}

// ShowNearFullScreen on a 1920 x 1080 screen: this test program runs the case above in a process
// whose offscreen screen has that size.
TEST(CommandWindowForms, ShowNearFullScreenOnAFullHDScreen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(u"screens.json"_s);
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [{"name": "FullHD", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + config);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=CommandWindowFormsOnLargeScreen.DISABLED_NearFullScreen"_s,
                 u"--gtest_also_run_disabled_tests"_s});
    ASSERT_TRUE(child.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();
}

// The main window with two open command windows: the bar of open commands shows a button and a
// close button for each, and the marker on the one in front; the marker follows the front window.
// The picture is kept for review.
TEST(CommandWindowForms, BarOfOpenCommandsWithTwoWindows)
{
    const TMethodIdent idents[] = {CWT_BorlexMethodTemplateNoModal, CWT_TestThird};
    TMainWindowHarness harness;
    TBorlexOM& window = harness.Start();
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    for (TMethodIdent ident : idents) {
        ASSERT_EQ(BorlexMethodReferenzes().FindMethodReferenz(ident), nullptr);
        AddTestCommandRecord(ident, CWS_NoModal, MPS_All);
        RegisterMethodForm(ident, [] { return CreateBorlexForm<TTestMethodForm>(); });
    }
    for (TMethodIdent ident : idents)
        ASSERT_TRUE(window.WOM_StartMethod(ident, -1, QPoint(), ewpt_Ignore, {}, nullptr));
    QApplication::processEvents();

    // Which of the bar's widgets are showing for each command: button, close button, marker.
    const auto visibleTagged = [&window](const QString& name, int tag) {
        int count = 0;
        for (QWidget* widget : window.MethodIconPanel()->findChildren<QWidget*>(name))
            count += widget->isVisible() && widget->property("Tag").toInt() == tag;
        return count;
    };
    const auto checkBar = [&](TMethodIdent frontIdent) {
        ASSERT_NE(ContainerMethodForm(), nullptr);
        EXPECT_EQ(ContainerMethodForm()->MIdent, frontIdent);
        EXPECT_EQ(window.MethodIconPanel()->findChildren<QToolButton*>(u"ActiveMethodButton"_s).size(), 2);
        EXPECT_EQ(window.MethodIconPanel()->findChildren<QToolButton*>(u"ActiveMethodClose"_s).size(), 2);
        for (TMethodIdent ident : idents) {
            SCOPED_TRACE(static_cast<int>(ident));
            EXPECT_EQ(visibleTagged(u"ActiveMethodButton"_s, ident), 1);
            EXPECT_EQ(visibleTagged(u"ActiveMethodClose"_s, -static_cast<int>(ident)), 1);
            EXPECT_EQ(visibleTagged(u"ActiveMethodMarker"_s, ident), ident == frontIdent ? 1 : 0);
        }
    };
    checkBar(idents[1]);
    const QString artefacts = TestArtefactFolder();
    EXPECT_TRUE(window.grab().save(QDir(artefacts).filePath(u"command-bar-two-windows.png"_s)));

    // The other window comes to the front through its button: the marker moves with it.
    QToolButton* other = window.WOM_FindMethodButton(idents[0]);
    ASSERT_NE(other, nullptr);
    other->click();
    QApplication::processEvents();
    checkBar(idents[0]);
    EXPECT_TRUE(
        window.MethodIconPanel()->grab().save(QDir(artefacts).filePath(u"command-bar-front-changed.png"_s)));

    harness.Free();
    for (TMethodIdent ident : idents)
        BorlexMethodHandler().UnregisterMethodForm(ident);
    UnRegisterMethodClasses();
}
