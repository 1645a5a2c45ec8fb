/*
 * Drives the program's windows from a test with synthetic clicks and keys. A timer armed by the
 * constructor looks for visible dialogs every 10 ms and gives each new one to the first matching
 * handler the test has queued; since it also fires in nested event loops, a click that blocks in a
 * modal dialog still gets its answer. Start builds the main window and Stop removes it, restoring
 * the process-wide loader steps, while the constructor and destructor do so for the registry file
 * and password hooks. Tree and command methods find items by caption and report misses as test
 * failures.
 */
#include "TBorlexWindowDriver.h"

#include "BorlexTestSupport.h"

#include "commands/TBorlexProgramFlags.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "gui/TBorlexErrorDlg.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWAction.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "shell/ui/BorlexUiStartup.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace TBorlexWindowDriverDetail {

// The Windows primary language identifier the language setting stores for the user language the
// test runs in.
int32_t TestUserLanguageID()
{
    switch (UserLanguage()) {
    case gstr_german:
        return 7;
    case gstr_spanish:
        return 10;
    case gstr_france:
        return 12;
    case gstr_italian:
        return 16;
    case gstr_portugese:
        return 22;
    case gstr_russian:
        return 25;
    case gstr_turkish:
        return 31;
    default:
        return 9;
    }
}

constexpr int PollIntervalMs = 10;
// How long a modal window may wait for a handler, and how long a handled one may stay open.
constexpr int UnexpectedWindowMs = 1500;

QString Flat(QString text)
{
    // Captions may be wrapped over lines; "Grain\n size " becomes "Grain size". The lookups
    // flatten only the caption shown, so a test has to write its paths and captions in the
    // flattened form.
    return text.replace(u'\n', u' ').simplified();
}

// What a window shows, for the message of a failed test.
QString Describe(QWidget& window)
{
    QString text =
        QString::fromLatin1(window.metaObject()->className()) + u" \""_s + window.windowTitle() + u'"';
    if (auto* box = qobject_cast<QMessageBox*>(&window))
        text += u": "_s + box->text();
    // Reading an error dialog clicks through its messages, so describing one leaves it on the last
    // message read.
    if (auto* error = dynamic_cast<QDialog*>(&window); error && dynamic_cast<TBorlexErrorDlg*>(error))
        text += u": "_s + ErrorDialogLines(*error).join(u" | "_s);
    else
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty())
                text += u" ["_s + label->text() + u']';
        }
    return text;
}

bool IsModal(const QWidget& window)
{
    return window.isModal() || window.windowModality() != Qt::NonModal;
}

} // namespace TBorlexWindowDriverDetail

using namespace TBorlexWindowDriverDetail;

// The secret store does not take passwords while a window test runs, as on a desktop without one:
// the login dialog asks for them.
struct TBorlexWindowDriver::THooks
{
    // The hooks that were installed before this driver, kept for the destructor to put back.
    TWDOReadPasswordHook ReadPassword;
    TWDOStorePasswordHook StorePassword;
    // The system library steps as they were before the program's start registered its own.
    std::vector<std::pair<TSystemLibraryStep, TSystemLibraryLoaderSlot>> StepsBefore;
    // Set from Start until Stop; tells Stop that StepsBefore holds loaders to put back.
    bool StepsRegistered = false;
};

TBorlexWindowDriver::TBorlexWindowDriver()
    : FAlive(std::make_shared<bool>(true)), FHooks(std::make_unique<THooks>())
{
    // The old file name is read before the redirect, and the language is written after it, so that
    // the value lands in the test's registry file and not in the one used before.
    FPreviousRegistryFile = ExtReg_RegistryFileName();
    ExtReg_SetRegistryFileName(RegistryFile());
    // The program starts in the language the tests run in, whatever the machine's locale; a test of
    // the language setting writes its own value before the start.
    ExtReg_WriteInteger(QString(), QString::fromUtf16(LanguageRegistrySection),
                        QString::fromUtf16(UserLanguageValueName), TestUserLanguageID());
    FHooks->ReadPassword = SetReadPasswordHook([](const QString&, QString&) { return false; });
    FHooks->StorePassword = SetStorePasswordHook([](const QString&, const QString&) { return false; });
    SchedulePoll();
}

TBorlexWindowDriver::~TBorlexWindowDriver()
{
    // Stop comes first because it still runs the event loop: windows that appear while the program
    // winds down need the polling alive and the hooks in place. Only then is the flag cleared,
    // which disarms a timer shot still pending.
    Stop();
    *FAlive = false;
    SetReadPasswordHook(FHooks->ReadPassword);
    SetStorePasswordHook(FHooks->StorePassword);
    ExtReg_SetRegistryFileName(FPreviousRegistryFile);
}

QString TBorlexWindowDriver::Folder() const
{
    return FDir.path() + u'/';
}

TBorlexOM& TBorlexWindowDriver::Start(const std::function<void(BORLEX_StartInfo&)>& adjust)
{
    // Ending an earlier run first also restores its steps, so the loop below records the loaders
    // from before any start and not those of the previous run.
    Stop();
    // The program's own start-up registers the system library steps and installs the services
    // behind them (the formula evaluator of calculated fields among them). The steps are put back
    // at the end of the run, so that tests without windows load only what they register; the
    // services stay, as they stay for the program's life. What main does beyond that is left
    // out here: the single-instance lock and the D-Bus service would reach beyond the test (a
    // second test run, the user's session bus), the session-end handler would take the test
    // runner's signals, and the hand-over reports only print.
    FHooks->StepsBefore.clear();
    // The loaders have to be read before RegisterSystemLibrarySteps replaces them. The loop relies
    // on the step values being consecutive and takes SystemLibraryStepCount itself as the last
    // one.
    for (int step = static_cast<int>(TSystemLibraryStep::sls_ObjectTypes); step <= SystemLibraryStepCount; ++step) {
        const auto key = static_cast<TSystemLibraryStep>(step);
        FHooks->StepsBefore.emplace_back(key, SystemLibraryLoader(key));
    }
    RegisterSystemLibrarySteps();
    FHooks->StepsRegistered = true;
    // Each start reads the grain-size catalogue of its own program-data folder.
    FreeSharedGrainConfiguration();
    BORLEX_StartInfo info;
    info.AF_Folder = ProgramDataFolder();
    // Called with the program-data folder already filled in, so a test may replace that as well as
    // add to it.
    if (adjust)
        adjust(info);
    FWindows = std::make_unique<TBorlexProgramWindows>(info);
    TBorlexOM& window = FWindows->MainWindow();
    // No splash delay, and a fixed size, so that layouts and screenshots do not depend on the
    // desktop.
    window.SplashMinimumMs = 0;
    window.resize(1280, 800);
    window.ShowMainWindow();
    // A failed start ends the wait too, which lets a test examine StartupError instead of running
    // into the timeout.
    EXPECT_TRUE(WaitFor([&window] {
        return BorlexProgramFlags().StartupComplete || !window.StartupError().isEmpty();
    })) << "the start-up neither completed nor failed";
    Settle();
    return window;
}

void TBorlexWindowDriver::Stop()
{
    // With no windows there is nothing to end, so Start and the destructor can call this without
    // asking whether a run is active.
    if (!FWindows)
        return;
    Settle();
    FWindows.reset();
    // The flag belongs to the process, not to the window. Left set, it would end the wait of the
    // next Start before that start-up had finished.
    BorlexProgramFlags().StartupComplete = false;
    if (FHooks->StepsRegistered) {
        for (const auto& [step, slot] : FHooks->StepsBefore)
            RegisterSystemLibraryLoader(step, slot);
        FHooks->StepsBefore.clear();
        FHooks->StepsRegistered = false;
    }
}

TBorlexOM& TBorlexWindowDriver::Window() const
{
    // Usable between Start and Stop only, and so are the tree and command methods built on it.
    return FWindows->MainWindow();
}

// ---- Windows

void TBorlexWindowDriver::SchedulePoll()
{
    // A new single shot each time: it also fires inside the event loop of a modal window that a
    // handler (run from the previous one) opened.
    std::weak_ptr<bool> alive = FAlive;
    // The shot may outlive the driver. The weak pointer is checked before anything of the driver
    // is touched, so a late shot does nothing.
    QTimer::singleShot(PollIntervalMs, qApp, [this, alive] {
        const std::shared_ptr<bool> guard = alive.lock();
        if (guard && *guard)
            Poll();
    });
}

void TBorlexWindowDriver::Poll()
{
    // Armed before any work is done: a handler further down may block in a modal window of its
    // own, and if this call stood at the end, no poll would run in there to answer that window.
    SchedulePoll();
    // A window that was closed and shows again (dialogs are often kept for reuse) is a new one.
    FSeen.erase(
        std::remove_if(FSeen.begin(), FSeen.end(),
                       [](const TSeenWindow& entry) { return !entry.Window || !entry.Window->isVisible(); }),
        FSeen.end());
    // A window manager gives the focus back to the main window when the window above it closes:
    // fields then see their focus come and go as on a desktop.
    if (FKeepActive && FWindows && !QApplication::activeWindow() && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget() && FWindows->MainWindow().isVisible())
        FWindows->MainWindow().activateWindow();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only visible dialogs are considered, and those that are also a TWAction are passed over:
        // they neither use up a handler nor count as unexpected.
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || !dialog->isVisible() || dynamic_cast<TWAction*>(dialog))
            continue;
        auto seen = std::find_if(FSeen.begin(), FSeen.end(),
                                 [dialog](const TSeenWindow& entry) { return entry.Window == dialog; });
        // The clock starts when a poll first sees the window. After push_back the iterator is set
        // anew, because growing the vector may have invalidated it.
        if (seen == FSeen.end()) {
            TSeenWindow entry;
            entry.Window = dialog;
            entry.Since.start();
            FSeen.push_back(entry);
            seen = std::prev(FSeen.end());
        }
        if (seen->Handled) {
            // Its handler has returned (or is waiting in a window of its own): a window that stays
            // up long after would hang the test.
            if (seen->Since.elapsed() > 4 * UnexpectedWindowMs && IsModal(*dialog) &&
                QApplication::activeModalWidget() == dialog) {
                ADD_FAILURE() << "still open after its handler: " << Describe(*dialog).toStdString();
                seen->Since.start();
                dialog->reject();
            }
            continue;
        }
        // Handlers are tried in the order they were queued, so two for the same kind of window
        // answer the first and the second such window. One that does not match stays queued for a
        // later window.
        const auto handler = std::find_if(FHandlers.begin(), FHandlers.end(),
                                          [dialog](const THandler& entry) { return entry.Test(*dialog); });
        if (handler != FHandlers.end()) {
            // Copied and erased before it runs, because the handler may queue further ones or a
            // nested poll may take one, and either can invalidate the iterator. Marking the window
            // as handled beforehand keeps a nested poll from serving it twice.
            const THandler taken = *handler;
            FHandlers.erase(handler);
            seen->Handled = true;
            // The handler may delete the dialog, which clears this pointer. Nested polls may also
            // have changed FSeen, so the entry is searched for again afterwards instead of using
            // the old iterator.
            const QPointer<QDialog> guard(dialog);
            taken.Handler(*dialog);
            // The time a window may stay open counts from the handler's end.
            for (TSeenWindow& entry : FSeen) {
                if (entry.Window == guard)
                    entry.Since.start();
            }
            return; // the handler may have changed the windows
        }
        // Windows that are not modal may stay open without a handler, as they do not block the
        // test. A modal one is rejected after 1500 ms so that the call waiting in it returns.
        if (IsModal(*dialog) && seen->Since.elapsed() > UnexpectedWindowMs) {
            const QString description = Describe(*dialog);
            FUnexpected.append(description);
            ADD_FAILURE() << "a window no handler expected: " << description.toStdString();
            // Set before the rejection, so that one window is reported as unexpected once; if it
            // stays open, the check for handled windows takes over.
            seen->Handled = true;
            dialog->reject();
            return;
        }
    }
}

void TBorlexWindowDriver::OnWindow(const QString& what, TWindowTest test, TWindowHandler handler)
{
    // Each entry serves one window. It has to be queued before the action that opens the window,
    // because that action may not return until the window is closed.
    FHandlers.push_back({what, std::move(test), std::move(handler)});
}

void TBorlexWindowDriver::OnErrorDialog(std::function<void(const QStringList& lines)> handler)
{
    OnWindow(
        u"the error dialog"_s,
        [](QWidget& window) { return dynamic_cast<TBorlexErrorDlg*>(&window) != nullptr; },
        [this, handler](QWidget& window) {
            auto& dialog = dynamic_cast<QDialog&>(window);
            // The messages are collected before the handler runs and OK is pressed, since the
            // dialog may be gone afterwards. An empty handler just confirms the dialog.
            const QStringList lines = ErrorDialogLines(dialog);
            if (handler)
                handler(lines);
            Click(dialog.findChild<QPushButton*>(u"OKBtn"_s));
        });
}

void TBorlexWindowDriver::OnMessageBox(std::function<void(const QString& text)> handler,
                                       const QString& button)
{
    OnWindow(
        u"a message box"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [this, handler, button](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            if (handler)
                handler(box.text());
            // Without a name the default button is pressed, or the first one if the box has no
            // default. With a name that is not offered, the failure is recorded and the same
            // fallback still closes the box, so the test does not hang in it.
            QAbstractButton* pressed = box.defaultButton();
            // A named button is pressed by its caption without the accelerator mark; a name the box
            // does not offer fails the test instead of pressing the default.
            const QString wanted = QString(button).remove(u'&');
            if (!wanted.isEmpty()) {
                QAbstractButton* named = nullptr;
                for (QAbstractButton* candidate : box.buttons()) {
                    if (QString(candidate->text()).remove(u'&') == wanted)
                        named = candidate;
                }
                if (!named)
                    ADD_FAILURE() << "The message box offers no button " << wanted.toStdString();
                else
                    pressed = named;
            }
            if (!pressed && !box.buttons().isEmpty())
                pressed = box.buttons().front();
            Click(pressed);
        });
}

void TBorlexWindowDriver::Dismiss(QWidget& window)
{
    // The captions come from the string table, so the search works in whichever language the test
    // runs. If no usable button has one of them, the Escape key below goes to the window instead.
    const QStringList captions{LocalizedString(1652), LocalizedString(3195)}; // "Cancel", "Close"
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() &&
            captions.contains(QString(button->text()).remove(u'&'))) {
            Click(button);
            return;
        }
    }
    QTest::keyClick(&window, Qt::Key_Escape);
}

void TBorlexWindowDriver::OnFileDialog(const QString& fileName, QString* startFolder)
{
    OnWindow(
        u"a file dialog for "_s + fileName,
        [](QWidget& window) { return qobject_cast<QFileDialog*>(&window) != nullptr; },
        [this, fileName, startFolder](QWidget& window) {
            // Read before the file name is set, and written only when the dialog appears, so the
            // variable has to live until then.
            if (startFolder)
                *startFolder = static_cast<QFileDialog&>(window).directory().absolutePath();
            // This is the object name inside Qt's own file dialog; a native dialog of the platform
            // has no such child.
            auto* edit = window.findChild<QLineEdit*>(u"fileNameEdit"_s);
            if (!edit) {
                ADD_FAILURE() << "the file dialog has no name edit";
                // The dialog is closed even on failure, as its caller is waiting in its event
                // loop.
                static_cast<QDialog&>(window).reject();
                return;
            }
            // Set, not typed: typing a path opens the completion pop-up, which takes the next click.
            edit->setText(fileName);
            auto* buttons = window.findChild<QDialogButtonBox*>();
            QAbstractButton* accept = nullptr;
            // Searching by role finds the confirming button whether it reads Open or Save. If
            // there is none, Click receives null and reports it.
            for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    accept = button;
            }
            Click(accept);
        });
}

void TBorlexWindowDriver::ExpectAllWindowsSeen()
{
    // Windows still on their way get their chance first. Clearing the list afterwards reports each
    // leftover handler once and leaves none to catch a window in a later part of the test.
    Settle();
    for (const THandler& handler : FHandlers)
        ADD_FAILURE() << "no window came for: " << handler.What.toStdString();
    FHandlers.clear();
}

// ---- Input

void TBorlexWindowDriver::Click(QAbstractButton* button)
{
    // Null is reported here, so callers can pass on the result of a search unchecked.
    if (!button) {
        ADD_FAILURE() << "no button to click";
        return;
    }
    // A user could not press such a button, so this counts as a failure and no event is sent.
    if (!button->isVisible() || !button->isEnabled()) {
        ADD_FAILURE() << "the button \"" << button->text().toStdString() << "\" ("
                      << button->objectName().toStdString()
                      << ") cannot be clicked: " << (button->isVisible() ? "disabled" : "hidden");
        return;
    }
    // A radio button or check box takes a click on its indicator and label only; a layout may make
    // the widget much wider than that.
    QPoint at = button->rect().center();
    if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The style measures the clickable area from the caption. In a check box stretched to 400
        // pixels with a short label, the middle at 200 would miss it, while the centre of this
        // area hits.
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        const QRect clickable = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option, button);
        if (clickable.isValid())
            at = clickable.center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void TBorlexWindowDriver::Type(QWidget* edit, const QString& text)
{
    if (!edit) {
        ADD_FAILURE() << "no edit to type into";
        return;
    }
    if (!edit->isEnabled()) {
        ADD_FAILURE() << "the edit " << edit->objectName().toStdString() << " is disabled";
        return;
    }
    // The window has to be active before the edit can really hold the focus, and focus changes are
    // part of what a test observes.
    Activate(edit);
    edit->setFocus();
    // Select all and delete replace the old content, so typing an empty text clears the field.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void TBorlexWindowDriver::Activate(QWidget* widget)
{
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || window->isActiveWindow())
        return;
    // A closed pop-up menu gives the activation back through the window system's queue, late on
    // a loaded machine.
    window->activateWindow();
    // Waiting runs the event loop, which the activation needs in order to arrive. After 5 seconds
    // it is a failure, but the caller carries on.
    if (!WaitFor([window] { return window->isActiveWindow(); }, 5000))
        ADD_FAILURE() << "the window " << window->objectName().toStdString() << " did not become active";
}

void TBorlexWindowDriver::Choose(QWidget* comboBox, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(comboBox);
    if (!combo || !combo->isEnabled()) {
        ADD_FAILURE() << "no enabled combo box to choose " << text.toStdString() << " in";
        return;
    }
    const int wanted = combo->findText(text);
    if (wanted < 0) {
        ADD_FAILURE() << "the combo box " << combo->objectName().toStdString() << " has no entry "
                      << text.toStdString();
        return;
    }
    combo->setFocus();
    // Moves one entry per key, as a user does: from index 1 to 4 it presses Down three times and
    // the combo box reports 2 and 3 on the way. A key that changes nothing ends the loop with a
    // failure.
    while (combo->currentIndex() != wanted) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < wanted ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == before) {
            ADD_FAILURE() << "the arrow keys do not move the combo box " << combo->objectName().toStdString();
            return;
        }
    }
}

QWidget* TBorlexWindowDriver::Child(const QWidget& window, const QString& objectName)
{
    auto* child = window.findChild<QWidget*>(objectName);
    if (!child)
        ADD_FAILURE() << QString::fromLatin1(window.metaObject()->className()).toStdString() << " has no "
                      << objectName.toStdString();
    return child;
}

void TBorlexWindowDriver::Click(const QWidget& window, const QString& buttonName)
{
    // A child that exists but is no button becomes null in the cast and is reported by the other
    // Click.
    Click(qobject_cast<QAbstractButton*>(Child(window, buttonName)));
}

void TBorlexWindowDriver::Type(const QWidget& window, const QString& editName, const QString& text)
{
    Type(Child(window, editName), text);
}

bool TBorlexWindowDriver::WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer time;
    time.start();
    // The condition is tested before the first wait, so one already met costs no time, and once
    // more after the last wait before giving up. Waiting runs the event loop, so window handlers
    // work meanwhile.
    while (!condition()) {
        if (time.elapsed() > timeoutMs)
            return false;
        QTest::qWait(PollIntervalMs);
    }
    return true;
}

void TBorlexWindowDriver::Settle()
{
    // Posted messages may post more; deferred errors open their dialog one turn later.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Three poll intervals, 30 ms, give Poll time to notice a dialog that the rounds above have
    // opened.
    QTest::qWait(3 * PollIntervalMs);
}

// ---- Trees

TBorlexTreeView* TBorlexWindowDriver::TreeOf(const QStringList& path) const
{
    TBorlexOM& window = Window();
    // The system tree is also the answer when neither root matches; Node compares the root again
    // and reports the mismatch.
    TBorlexTreeView* databases = window.DB_TreeView();
    if (!path.isEmpty() && databases->topLevelItemCount() > 0 &&
        Flat(databases->topLevelItem(0)->text(0)) == path.front())
        return databases;
    return window.SY_TreeView();
}

QTreeWidgetItem* TBorlexWindowDriver::FindChild(QTreeWidgetItem* parent, const QString& caption) const
{
    // Among children with equal captions the first one wins.
    for (int i = 0; i < parent->childCount(); ++i) {
        if (Flat(parent->child(i)->text(0)) == caption)
            return parent->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* TBorlexWindowDriver::Node(const QStringList& path)
{
    if (path.isEmpty()) {
        ADD_FAILURE() << "an empty node path";
        return nullptr;
    }
    TBorlexTreeView* tree = TreeOf(path);
    QTreeWidgetItem* node = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    if (!node || Flat(node->text(0)) != path.front()) {
        ADD_FAILURE() << "no tree has the root " << path.front().toStdString();
        return nullptr;
    }
    // Closed levels are opened on the way with the path up to them: for A / B / C first A, then A
    // / B. ExpandNode comes back here with that shorter path, so the recursion ends at the root.
    // Opening a level clicks its node, so a lookup may move the selection.
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (!node->isExpanded())
            ExpandNode(path.mid(0, i));
        QTreeWidgetItem* child = FindChild(node, path[i]);
        if (!child) {
            QStringList children;
            for (int c = 0; c < node->childCount(); ++c)
                children.append(node->child(c)->text(0));
            ADD_FAILURE() << "no node " << path.mid(0, i + 1).join(u" / "_s).toStdString()
                          << "; the children are: " << children.join(u", "_s).toStdString();
            return nullptr;
        }
        node = child;
    }
    return node;
}

QTreeWidgetItem* TBorlexWindowDriver::SelectNode(const QStringList& path)
{
    QTreeWidgetItem* node = Node(path);
    if (!node)
        return nullptr;
    TBorlexOM& window = Window();
    auto* tree = static_cast<TBorlexTreeView*>(node->treeWidget());
    const int page = tree == window.DB_TreeView() ? 0 : 1;
    // A tree on the hidden page cannot take a click, so its tab is clicked first: page 0 holds the
    // databases, page 1 the other tree.
    if (window.MainPageControl()->currentIndex() != page) {
        auto* tabs = window.MainPageControl()->findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        Settle();
    }
    // The rectangle is relative to the visible part of the tree, so scrolling has to come first,
    // or the click could land outside it.
    tree->scrollToItem(node);
    const QRect rect = tree->visualItemRect(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    Settle();
    // A click that selects something else is recorded as a failure, but the node is still
    // returned.
    EXPECT_EQ(tree->currentItem(), node) << "the click did not select " << path.join(u" / "_s).toStdString();
    return node;
}

QTreeWidgetItem* TBorlexWindowDriver::ExpandNode(const QStringList& path)
{
    QTreeWidgetItem* node = SelectNode(path);
    if (!node)
        return nullptr;
    if (!node->isExpanded()) {
        // The Right key acts on the current node, which is why SelectNode runs first.
        QTest::keyClick(node->treeWidget(), Qt::Key_Right);
        Settle();
    }
    return node;
}

void TBorlexWindowDriver::CollapseNode(const QStringList& path)
{
    QTreeWidgetItem* node = SelectNode(path);
    // The test matters: on a node already closed, the Left key would move the selection to its
    // parent.
    if (node && node->isExpanded()) {
        QTest::keyClick(node->treeWidget(), Qt::Key_Left);
        Settle();
    }
}

QStringList TBorlexWindowDriver::ChildCaptions(const QStringList& path)
{
    QStringList captions;
    // Only the root goes through Node; deeper levels are searched without selecting or expanding.
    // A missing step therefore gives an empty list and no failure, and children a node only gets
    // when expanded do not appear.
    if (QTreeWidgetItem* node = Node(path.mid(0, 1))) {
        for (qsizetype i = 1; node && i < path.size(); ++i)
            node = FindChild(node, path[i]);
        for (int i = 0; node && i < node->childCount(); ++i)
            captions.append(Flat(node->child(i)->text(0)));
    }
    return captions;
}

bool TBorlexWindowDriver::HasNode(const QStringList& path)
{
    if (path.size() < 2)
        return TreeOf(path)->topLevelItemCount() > 0;
    // Asks the parent for its captions, so an absent node gives false and not a failed test.
    return ChildCaptions(path.mid(0, path.size() - 1)).contains(path.back());
}

QStringList TBorlexWindowDriver::SelectedPath() const
{
    QStringList path;
    // Climbs from the current node to the root, putting each caption in front. The result can be
    // passed to SelectNode; with no current node it is empty.
    for (QTreeWidgetItem* node = Window().ActiveTreeView()->currentItem(); node; node = node->parent())
        path.prepend(Flat(node->text(0)));
    return path;
}

// ---- Commands

std::vector<TBorlexWindowDriver::TCommandEntry> TBorlexWindowDriver::CommandList() const
{
    std::vector<TCommandEntry> entries;
    const QListWidget* list = Window().MethodListView();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        entries.push_back({Flat(item->text()), (item->flags() & Qt::ItemIsEnabled) != 0, item->toolTip()});
    }
    return entries;
}

bool TBorlexWindowDriver::Offers(const QString& caption) const
{
    const std::vector<TCommandEntry> entries = CommandList();
    return std::any_of(entries.begin(), entries.end(), [&caption](const TCommandEntry& entry) {
        // A command that is listed but disabled counts as not offered.
        return entry.Enabled && entry.Caption == caption;
    });
}

// Null has two meanings: a node without commands gives it silently, while a missing selection or a
// menu that does not show within 3 seconds gives it with a recorded failure. A menu that is
// returned is open, and the caller has to close it.
QMenu* TBorlexWindowDriver::OpenPopup()
{
    TBorlexTreeView* tree = Window().ActiveTreeView();
    QTreeWidgetItem* node = tree->currentItem();
    if (!node) {
        ADD_FAILURE() << "no node is selected";
        return nullptr;
    }
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(node).center());
    QMenu* menu = Window().TreePopupMenu(tree);
    // A node without commands has no menu to open.
    if (menu->isEmpty())
        return nullptr;
    if (!WaitFor([menu] { return menu->isVisible(); }, 3000)) {
        ADD_FAILURE() << "the right click opened no pop-up menu";
        return nullptr;
    }
    return menu;
}

std::vector<TBorlexWindowDriver::TCommandEntry> TBorlexWindowDriver::PopupMenu()
{
    std::vector<TCommandEntry> entries;
    QMenu* menu = OpenPopup();
    if (!menu)
        return entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries.push_back({Flat(action->text()), action->isEnabled(), action->toolTip()});
    }
    // Closes the menu once its entries are copied, as an open pop-up would take the next click
    // meant for the tree.
    QTest::keyClick(menu, Qt::Key_Escape);
    Settle();
    return entries;
}

QListWidgetItem* TBorlexWindowDriver::CommandItem(const QString& caption) const
{
    QListWidget* list = Window().MethodListView();
    for (int i = 0; i < list->count(); ++i) {
        // Disabled commands are found as well; Offers is the method that tells them apart.
        if (Flat(list->item(i)->text()) == caption)
            return list->item(i);
    }
    QStringList offered;
    for (const TCommandEntry& entry : CommandList())
        offered.append(entry.Caption);
    ADD_FAILURE() << "the command list has no \"" << caption.toStdString()
                  << "\"; it offers: " << offered.join(u", "_s).toStdString();
    return nullptr;
}

void TBorlexWindowDriver::ClickCommand(const QString& caption)
{
    QListWidgetItem* item = CommandItem(caption);
    if (!item)
        return;
    QListWidget* list = Window().MethodListView();
    list->scrollToItem(item);
    // A double click is a click and a second press that the window system reports as double click
    // (QTest's double click on a widget sends the second part only).
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    Settle();
}

void TBorlexWindowDriver::PressCommandKey(const QString& caption)
{
    QListWidgetItem* item = CommandItem(caption);
    if (!item)
        return;
    QListWidget* list = Window().MethodListView();
    list->scrollToItem(item);
    // The click makes the entry current, and Return then acts on the current entry.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
}

void TBorlexWindowDriver::TriggerPopupEntry(const QString& caption)
{
    QMenu* menu = OpenPopup();
    if (!menu) {
        ADD_FAILURE() << "no pop-up menu to choose \"" << caption.toStdString() << "\" from";
        return;
    }
    for (QAction* action : menu->actions()) {
        // A disabled entry is clicked like an enabled one, so a test that needs the command to run
        // has to check first that it is enabled.
        if (!action->isSeparator() && Flat(action->text()) == caption) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            Settle();
            return;
        }
    }
    // Closed before the failure is reported, so that the rest of the test does not work against an
    // open menu.
    QTest::keyClick(menu, Qt::Key_Escape);
    ADD_FAILURE() << "the pop-up menu has no \"" << caption.toStdString() << '"';
}

// ---- Artefacts

QString TBorlexWindowDriver::SaveScreenshot(const QString& fileName) const
{
    const QString path = QDir(WindowTestArtefactFolder()).filePath(fileName);
    // The picture is rendered from the widget itself, not taken from the screen, so other windows
    // do not cover it. The path is returned even if saving failed.
    EXPECT_TRUE(Window().grab().save(path, "PNG")) << path.toStdString();
    return path;
}

QString WindowTestArtefactFolder()
{
    // The environment variable wins. Otherwise the user's number becomes part of the folder name,
    // so that two users of one machine do not write into the same temporary folder.
    QString folder = qEnvironmentVariable("BORLEX_TEST_ARTEFACTS");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(u"borlex-test-artefacts-"_s + QString::number(::geteuid()));
    QDir().mkpath(folder);
    return folder;
}

QStringList ComboBoxItems(const QComboBox& comboBox)
{
    QStringList items;
    for (int i = 0; i < comboBox.count(); ++i)
        items.append(comboBox.itemText(i));
    return items;
}

QStringList ErrorDialogLines(QDialog& dialog)
{
    QStringList lines;
    auto* memo = dialog.findChild<QPlainTextEdit*>(u"BorlexMsgMemo"_s);
    auto* next = dialog.findChild<QToolButton*>(u"Next"_s);
    if (!memo)
        return lines;
    lines.append(memo->toPlainText());
    // Each click on Next shows another message until the button is disabled. The guard stops after
    // 50 clicks, so at most 51 messages are returned.
    for (int guard = 0; next && next->isEnabled() && guard < 50; ++guard) {
        QTest::mouseClick(next, Qt::LeftButton);
        lines.append(memo->toPlainText());
    }
    return lines;
}
