#include "../errors/MailLauncherFake.h"
#include "../registry/RegistryTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/TBorlexErrorDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ErrorDialogTestDetail {

EBorlexError ChainOfThree(int32_t helpId = -1)
{
    EBorlexError e = EBorlexError::CreateStr(u"first cause"_s);
    e.AddLine(u"second"_s);
    e.AddLine(u"third\nof two lines"_s);
    e.SetErrorHelpClassID(helpId);
    return e;
}

QAbstractButton* Button(const QDialog& dialog, const char16_t* name)
{
    return dialog.findChild<QAbstractButton*>(QString::fromUtf16(name));
}

QString MemoText(const QDialog& dialog)
{
    return dialog.findChild<QPlainTextEdit*>(u"BorlexMsgMemo"_s)->toPlainText();
}

// Keeps the application's exception handler and restores it afterwards.
class TExceptionHookScope
{
public:
    explicit TExceptionHookScope(TApplicationExceptionHook hook)
        : FPrevious(SetApplicationExceptionHook(std::move(hook)))
    {
    }
    ~TExceptionHookScope() { SetApplicationExceptionHook(std::move(FPrevious)); }
    TExceptionHookScope(const TExceptionHookScope&) = delete;
    TExceptionHookScope& operator=(const TExceptionHookScope&) = delete;

private:
    TApplicationExceptionHook FPrevious;
};

// Runs the call; should it open a modal window, hands that to inspect and closes it.
bool OpensModalWindow(const std::function<void()>& call, const std::function<void(QWidget*)>& inspect = {})
{
    bool opened = false;
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&opened, &inspect] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            if (inspect)
                inspect(modal);
            modal->close();
        }
    });
    watch.start(0);
    call();
    return opened;
}

} // namespace ErrorDialogTestDetail

using namespace ErrorDialogTestDetail;

TEST(ErrorDialog, StepsFromTheNewestLineTowardsTheFirstCause)
{
    TBorlexErrorDlg dialog;
    dialog.SetTheException(ChainOfThree());
    dialog.show();
    QAbstractButton* prev = Button(dialog, u"Prev");
    QAbstractButton* next = Button(dialog, u"Next");
    const struct
    {
        QAbstractButton* Click; // before the check; none for the first
        QString Line;
        bool PrevEnabled;
        bool NextEnabled;
    } steps[] = {
        {nullptr, u"third\nof two lines"_s, false, true},
        {next, u"second"_s, true, true},
        {next, u"first cause"_s, true, false},
        {prev, u"second"_s, true, true},
        {prev, u"third\nof two lines"_s, false, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (steps[i].Click)
            steps[i].Click->click();
        EXPECT_EQ(MemoText(dialog), steps[i].Line) << i;
        EXPECT_EQ(prev->isEnabled(), steps[i].PrevEnabled) << i;
        EXPECT_EQ(next->isEnabled(), steps[i].NextEnabled) << i;
    }

    // A new show starts at the newest line again.
    next->click();
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.CurItem(), 0);
    EXPECT_EQ(MemoText(dialog), u"third\nof two lines"_s);
}

TEST(ErrorDialog, StoppedActionsAndForeignErrorsShowTheirWholeMessage)
{
    EBorlexError stopped = EBorlexError::CreateRes(3014);
    stopped.AddLine(u"while importing"_s);
    const std::runtime_error foreign("bad allocation");
    const struct
    {
        const std::exception* Error;
        QString Text;
    } cases[] = {
        {&stopped, u"The action was stopped by the user."_s},
        {&foreign, u"bad allocation"_s},
    };
    for (const auto& c : cases) {
        TBorlexErrorDlg dialog;
        dialog.SetTheException(*c.Error);
        dialog.show();
        EXPECT_EQ(MemoText(dialog), c.Text);
        EXPECT_FALSE(Button(dialog, u"Prev")->isEnabled());
        EXPECT_FALSE(Button(dialog, u"Next")->isEnabled());
    }
}

TEST(ErrorDialog, HelpButtonOnlyForAHelpTopic)
{
    const std::pair<int32_t, bool> cases[] = {{0, false}, {-1, false}, {12, true}};
    for (const auto& [helpId, visible] : cases) {
        TSystemHooksFake hooks;
        TBorlexErrorDlg dialog;
        dialog.SetTheException(ChainOfThree(helpId));
        dialog.show();
        QAbstractButton* help = Button(dialog, u"BtnHelp");
        EXPECT_EQ(help->isVisible(), visible) << helpId;
        // Stepping keeps it.
        Button(dialog, u"Next")->click();
        EXPECT_EQ(help->isVisible(), visible) << helpId;
        if (visible) {
            help->click();
            EXPECT_EQ(hooks.HelpTopics, std::vector<int32_t>{helpId});
        }
    }
}

TEST(ErrorDialog, HandlesTheErrorsOfTheApplication)
{
    std::vector<QString> passedOn;
    TExceptionHookScope previous(
        [&passedOn](const std::exception& e) { passedOn.push_back(QString::fromUtf8(e.what())); });
    const EBorlexError borlex = ChainOfThree();
    const std::runtime_error foreign("foreign");
    {
        TBorlexErrorDlg dialog;
        QString shownLine;
        EXPECT_TRUE(OpensModalWindow([&] { ApplicationShowException(borlex); },
                                     [&](QWidget* modal) {
                                         EXPECT_EQ(modal, &dialog);
                                         shownLine = MemoText(dialog);
                                     }));
        EXPECT_EQ(shownLine, u"third\nof two lines"_s);
        // Others go to the handler that was there before.
        EXPECT_FALSE(OpensModalWindow([&] { ApplicationShowException(foreign); }));
        EXPECT_EQ(passedOn, std::vector<QString>{u"foreign"_s});

        // Silent while an automation request runs: nothing shown, nothing passed on.
        AutomationState().AutomationQuietMode = true;
        EXPECT_FALSE(OpensModalWindow([&] { ApplicationShowException(borlex); }));
        EXPECT_FALSE(OpensModalWindow([&] { ApplicationShowException(foreign); }));
        AutomationState().AutomationQuietMode = false;
        EXPECT_EQ(passedOn.size(), 1u);
    }
    // The dialog gone, the previous handler is back.
    ApplicationShowException(borlex);
    EXPECT_EQ(passedOn.size(), 2u);
}

TEST(ErrorDialog, WithoutAPreviousHandlerEveryErrorIsShown)
{
    TExceptionHookScope none({});
    TBorlexErrorDlg dialog;
    QString shownLine;
    EXPECT_TRUE(OpensModalWindow([&] { ApplicationShowException(std::runtime_error("foreign")); },
                                 [&](QWidget*) { shownLine = MemoText(dialog); }));
    EXPECT_EQ(shownLine, u"foreign"_s);
}

TEST(ErrorDialog, ShowingWritesTheErrorLog)
{
    InitErrorModuleList();
    {
        TBorlexErrorDlg dialog;
        dialog.SetTheException(ChainOfThree());
        dialog.show();
    }
    const QStringList logged = *ErrorModuleList();
    DoneErrorModuleList();
    EXPECT_EQ(logged, QStringList({u"third\nof two lines"_s, u"second"_s, u"first cause"_s, QString()}));
}

TEST(ErrorDialog, SavesTheLinesNewestFirst)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"error.txt"_s);
    TBorlexErrorDlg dialog;
    QString askedFilter;
    dialog.SetSaveFileNamePrompt([&](const QString& filter) {
        askedFilter = filter;
        return fileName;
    });
    dialog.SetTheException(ChainOfThree());
    dialog.show();
    Button(dialog, u"BTSave")->click();
    EXPECT_EQ(askedFilter, u"*.TXT"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("third\r\nof two lines\r\nsecond\r\nfirst cause\r\n"));
}

TEST(ErrorDialog, SendsTheReportToSupportAndRemovesItWithTheDialog)
{
    TSystemHooksFake hooks;
    TMailLauncherFake launcher;
    QString attached;
    {
        TBorlexErrorDlg dialog;
        dialog.SetTheException(ChainOfThree());
        dialog.show();
        Button(dialog, u"btn_SendSupport")->click();
        ASSERT_EQ(launcher.Calls.size(), 1u);
        const QStringList& arguments = launcher.Calls[0].Arguments;
        EXPECT_EQ(launcher.Calls[0].Program, u"xdg-email"_s);
        attached = arguments.value(arguments.indexOf(u"--attach"_s) + 1);
        EXPECT_EQ(launcher.Calls[0].Attachments,
                  std::vector<QByteArray>{QByteArray("third\r\nof two lines\r\nsecond\r\nfirst cause\r\n")});
        ASSERT_EQ(hooks.Messages.size(), 1u);
        EXPECT_EQ(hooks.Messages[0].Text, u"The email was handed to the mail program."_s);
        // The mail program may still read it.
        EXPECT_TRUE(QFileInfo::exists(attached));
    }
    EXPECT_FALSE(QFileInfo::exists(attached));
}
