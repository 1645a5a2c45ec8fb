#include "TextTestPrinters.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/Ext_Forms.h"
#include "gui/TBorlexMessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace MessageDialogsTestDetail {

// Records the requests instead of showing them, answering with a fixed result.
class TDialogHookFake
{
public:
    explicit TDialogHookFake(int result)
        : FPrevious(SetMessageDialogHook([this, result](const TMessageDialogRequest& request) {
              Requests.push_back(request);
              return result;
          })),
          FSavedFlags(BorlexProgramFlags()), FSavedAutomation(AutomationState())
    {
    }
    ~TDialogHookFake()
    {
        SetMessageDialogHook(FPrevious);
        BorlexProgramFlags() = FSavedFlags;
        AutomationState() = FSavedAutomation;
    }
    TDialogHookFake(const TDialogHookFake&) = delete;
    TDialogHookFake& operator=(const TDialogHookFake&) = delete;

    std::vector<TMessageDialogRequest> Requests;

private:
    TMessageDialogHook FPrevious;
    TBorlexProgramFlags FSavedFlags;
    TAutomationState FSavedAutomation;
};

} // namespace MessageDialogsTestDetail

using namespace MessageDialogsTestDetail;

// A long message without line breaks shows in lines of at most 60 characters.
TEST(MessageDialogs, LongTextIsWrapped)
{
    const QString text = QStringList(25, u"words"_s).join(u' '); // 149 characters
    TDialogHookFake hook(mrOk);
    MessageBoxFmt(u"%s."_s, {text}, u"Caption"_s, mtInformation);
    ASSERT_EQ(hook.Requests.size(), 1u);
    const TBorlexMessageDialog dialog(hook.Requests[0]);
    const QStringList lines = dialog.text().split(u"\r\n"_s);
    EXPECT_EQ(lines.size(), 3);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 60) << line.toStdString();
    EXPECT_EQ(lines.join(u' ').simplified(), QString(text + u'.'));
    EXPECT_EQ(dialog.windowTitle(), u"Caption"_s);
    EXPECT_EQ(dialog.icon(), QMessageBox::Information);
}

// The default kind becomes its position among the shown buttons; a kind not in the set makes the
// first button the default.
TEST(MessageDialogs, DefaultButtonRules)
{
    TDialogHookFake hook(mrNo);
    EXPECT_EQ(MessageDialogText(u"Save?"_s, u"Q"_s, {mbYes, mbNo, mbCancel}, mbNo, mtConfirmation), mrNo);
    EXPECT_EQ(MessageDialogText(u"Save?"_s, u"Q"_s, {mbCancel, mbYes, mbNo}, mbOK, mtConfirmation), mrNo);
    ASSERT_EQ(hook.Requests.size(), 2u);
    EXPECT_EQ(hook.Requests[0].DefaultButton, 2);
    EXPECT_EQ(hook.Requests[1].DefaultButton, 1);
    EXPECT_EQ(hook.Requests[1].Buttons, std::vector<TMsgDlgBtn>({mbYes, mbNo, mbCancel}))
        << "in the kinds' order";
    EXPECT_EQ(hook.Requests[0].Point, QPoint(-1, -1));
    EXPECT_EQ(hook.Requests[0].PosType, ewpt_Center);

    const TBorlexMessageDialog dialog(hook.Requests[0]);
    ASSERT_EQ(dialog.OrderedButtons().size(), 3u);
    EXPECT_EQ(dialog.defaultButton(), dialog.OrderedButtons()[1]);
    EXPECT_EQ(dialog.OrderedButtons()[1]->text(), u"&No"_s);
    const TBorlexMessageDialog first(hook.Requests[1]);
    EXPECT_EQ(first.defaultButton(), first.OrderedButtons()[0]);
}

// While an automation request runs nothing shows and the answer is 0.
TEST(MessageDialogs, SuppressedDuringAutomation)
{
    TDialogHookFake hook(mrYes);
    AutomationState().AutomationQuietMode = true;
    EXPECT_EQ(MessageDialogRes(1729, 1730, {mbYes, mbNo}, mbYes, mtConfirmation), 0);
    EXPECT_EQ(MessageBoxTextAt(u"t"_s, u"c"_s, mtError, 10, 10), 0);
    EXPECT_TRUE(hook.Requests.empty());
    AutomationState().AutomationQuietMode = false;
    EXPECT_EQ(MessageDialogRes(1729, 1730, {mbYes, mbNo}, mbYes, mtConfirmation), mrYes);
    // The quiet default of headless runs answers 0 as well.
    const TMessageDialogHook installed = SetMessageDialogHook({});
    EXPECT_EQ(MessageDialogText(u"t"_s, u"c"_s, {mbOK}, mbOK, mtWarning), 0);
    SetMessageDialogHook(installed);
}

// Every button kind takes its caption from the text table; Close keeps the toolkit's.
TEST(MessageDialogs, ButtonCaptionsAndResults)
{
    const std::tuple<TMsgDlgBtn, QString, int> kinds[] = {
        {mbYes, u"&Yes"_s, 6},
        {mbNo, u"&No"_s, 7},
        {mbOK, u"OK"_s, 1},
        {mbCancel, u"Cancel"_s, 2},
        {mbAbort, u"&Abort"_s, 3},
        {mbRetry, u"&Retry"_s, 4},
        {mbIgnore, u"&Ignore"_s, 5},
        {mbAll, u"All"_s, 12},
        {mbNoToAll, u"N&o to All"_s, 13},
        {mbYesToAll, u"Yes to &All"_s, 14},
        {mbHelp, u"&Help"_s, 9},
        {mbClose, QString(), 8},
    };
    TMsgDlgButtons all;
    for (const auto& [kind, caption, result] : kinds) {
        EXPECT_EQ(MessageDialogButtonCaption(kind), caption);
        EXPECT_EQ(ModalResultOf(kind), result);
    }
    const TMessageDialogRequest request =
        PrepareMessageDialog(u"t"_s, u"c"_s, mtCustom,
                             {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
                              mbYesToAll, mbHelp, mbClose},
                             0, 0, -1, -1, ewpt_Center);
    const TBorlexMessageDialog dialog(request);
    ASSERT_EQ(dialog.OrderedButtons().size(), 12u);
    for (size_t i = 0; i + 1 < dialog.OrderedButtons().size(); ++i)
        EXPECT_EQ(dialog.OrderedButtons()[i]->text(), std::get<1>(kinds[i]));
    EXPECT_FALSE(dialog.OrderedButtons()[11]->text().isEmpty());
}

// Shown for real: the pressed button's modal result comes back; a point with -1 centres the dialog
// on the main window.
TEST(MessageDialogs, ShownDialogAnswersWithThePressedButton)
{
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    main.show();
    SetMainForm(&main);
    const TMessageDialogHook previous = SetMessageDialogHook(&TBorlexMessageDialog::Execute);
    std::optional<QPoint> centre;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TBorlexMessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        centre = dialog->geometry().center();
        dialog->OrderedButtons()[1]->click();
    });
    EXPECT_EQ(
        MessageDialogTextAt(u"Go on?"_s, u"Q"_s, {mbYes, mbNo}, mbYes, mtConfirmation, -1, 200, ewpt_Center),
        mrNo);
    ASSERT_TRUE(centre.has_value());
    EXPECT_LE((*centre - main.geometry().center()).manhattanLength(), 4);
    SetMessageDialogHook(previous);
    SetMainForm(nullptr);
}
