#pragma once

#include "shell/start/BORLEX_StartInfo.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QComboBox;
class QDialog;
class QListWidgetItem;
class QMenu;
class QTreeWidgetItem;
class QWidget;
class TBorlexOM;
class TBorlexProgramWindows;
class TBorlexTreeView;

// Drives the real program window as a user does, offscreen: the program's windows are started as
// the program starts them, on a program-data folder and a per-user registry file of the test's
// own, and every step goes through the widgets (mouse clicks on item rectangles, keys, pop-up
// menus, dialog buttons). No step calls a command handler directly.
//
//   TBorlexWindowDriver driver;
//   driver.Start();                                    // first start: installs the folder
//   driver.ExpandNode({u"Databases"_s});
//   driver.SelectNode({u"Databases"_s, u"Borlex"_s});
//   driver.OnWindow<TMethProjectCreate>([&](TMethProjectCreate& form) {
//       driver.Type(form.EdtName(), u"Pit 7"_s);       // fill the window ...
//       driver.Click(form.BtnOK());                    // ... and press its button
//   });
//   driver.ClickCommand(u"New project"_s);             // returns when the click's work is done
//   driver.ExpectAllWindowsSeen();
//
// Windows that open during a step are given to the OnWindow handlers in the order the handlers
// were added; each handler takes one window and runs from the window's own event loop, so it may
// fill a modal dialog and close it. A modal window that no handler takes fails the test and is
// closed, and so is a window still open after its handler returned: a test never hangs on a
// dialog. Errors shown in the error dialog and message boxes are windows like any other
// (OnErrorDialog, OnMessageBox).
class TBorlexWindowDriver
{
public:
    TBorlexWindowDriver();
    ~TBorlexWindowDriver();
    TBorlexWindowDriver(const TBorlexWindowDriver&) = delete;
    TBorlexWindowDriver& operator=(const TBorlexWindowDriver&) = delete;

    // ---- Folders and files of the test
    // A folder of the test for its own files (database files, ...), with a trailing "/".
    QString Folder() const;
    // The program-data folder the program starts on (made by the program's first start).
    QString ProgramDataFolder() const { return Folder() + u"programdata/"; }
    // The per-user settings file the program uses while the driver lives.
    QString RegistryFile() const { return Folder() + u"registry.ini"; }

    // ---- The program
    // Starts the program's windows as the program does and shows the main window (1280 x 800); returns
    // when the start-up has completed or failed. adjust changes the start record first.
    TBorlexOM& Start(const std::function<void(BORLEX_StartInfo&)>& adjust = {});
    // Ends the program's windows, as the program's end does.
    void Stop();
    TBorlexOM& Window() const;
    bool Started() const { return FWindows != nullptr; }
    // The main window gets the focus back whenever no other window has it, as a window manager
    // gives it back when the window above closes: fields see their focus come and go (the Tab
    // key, leaving a field with a click) as on a desktop. Off unless asked for.
    void KeepMainWindowActive(bool keep) { FKeepActive = keep; }

    // ---- Trees (a path is the captions from the root of a page: "Databases" or the system root)
    // The node of the path, expanding the nodes on the way as the Right key does; none (and a failed
    // test) when a caption is missing.
    QTreeWidgetItem* Node(const QStringList& path);
    // Shows the node's page (a click on its tab) and clicks the node.
    QTreeWidgetItem* SelectNode(const QStringList& path);
    // Selects the node and expands it with the Right key.
    QTreeWidgetItem* ExpandNode(const QStringList& path);
    // Selects the node and collapses it with the Left key.
    void CollapseNode(const QStringList& path);
    // The captions of the node's children as the tree shows them now (nothing is expanded).
    QStringList ChildCaptions(const QStringList& path);
    // Whether the node shows up in the tree now (nothing is expanded).
    bool HasNode(const QStringList& path);
    // The selected node's path.
    QStringList SelectedPath() const;

    // ---- Commands of the selected node
    struct TCommandEntry
    {
        QString Caption; // line breaks as blanks
        bool Enabled = true;
        QString Hint;
    };
    // The command list ("Methods") as it shows.
    std::vector<TCommandEntry> CommandList() const;
    // Whether the command list offers the command enabled.
    bool Offers(const QString& caption) const;
    // The pop-up menu of the selected node: opened by a right click on the node, read and closed.
    std::vector<TCommandEntry> PopupMenu();
    // A double click on the command's item of the command list.
    void ClickCommand(const QString& caption);
    // A click on the command's item, then the Return key.
    void PressCommandKey(const QString& caption);
    // A right click on the selected node, then a click on the entry of its pop-up menu.
    void TriggerPopupEntry(const QString& caption);

    // ---- Windows
    using TWindowTest = std::function<bool(QWidget& window)>;
    using TWindowHandler = std::function<void(QWidget& window)>;
    // The next window for which test is true goes to the handler; what names it in messages.
    void OnWindow(const QString& what, TWindowTest test, TWindowHandler handler);
    // The next window of the class.
    template <class T> void OnWindow(std::function<void(T&)> handler)
    {
        OnWindow(
            QString::fromLatin1(typeid(T).name()), [](QWidget& window) { return dynamic_cast<T*>(&window); },
            [handler](QWidget& window) { handler(dynamic_cast<T&>(window)); });
    }
    // The next error dialog: its message lines, newest first; then its OK button is pressed.
    void OnErrorDialog(std::function<void(const QStringList& lines)> handler);
    // The next message box: its text; then the button with the caption (any text; the default
    // button when empty) is pressed.
    void OnMessageBox(std::function<void(const QString& text)> handler, const QString& button = QString());
    // Closes the window as a user leaves it without doing anything: its "Cancel" or "Close"
    // button, else the Escape key.
    void Dismiss(QWidget& window);
    // The next file dialog: the name is typed into it and accepted (a name without folder goes into
    // the folder the dialog shows). With startFolder, the folder the dialog opened in is noted
    // there first (its absolute path).
    void OnFileDialog(const QString& fileName, QString* startFolder = nullptr);
    // Fails the test for each handler no window came to.
    void ExpectAllWindowsSeen();
    // Handlers still waiting for their window.
    int PendingWindows() const { return static_cast<int>(FHandlers.size()); }
    // Windows that no handler took (each has failed the test already).
    const QStringList& UnexpectedWindows() const { return FUnexpected; }

    // ---- Input
    // A mouse click on the button; a hidden or disabled button fails the test.
    void Click(QAbstractButton* button);
    // Replaces the edit's text by typing (select all, then the keys), in its window made active
    // first as a user's click into it would.
    void Type(QWidget* edit, const QString& text);
    // The window of the widget active (focus events, and so Tab and leaving a field, come only to
    // the active window); a window that does not become active fails the test.
    void Activate(QWidget* widget);
    // Chooses the combo box's entry of the text with the arrow keys.
    void Choose(QWidget* comboBox, const QString& text);
    // The child of the window with the object name; none (and a failed test) when missing.
    static QWidget* Child(const QWidget& window, const QString& objectName);
    // Click and Type on the window's child of the object name.
    void Click(const QWidget& window, const QString& buttonName);
    void Type(const QWidget& window, const QString& editName, const QString& text);
    // Handles events until the condition holds; false after the time.
    bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 15000);
    // Handles the events that are due (posted messages, deferred errors, timers of 0).
    void Settle();

    // ---- Artefacts
    // The main window as it shows, written as PNG into the test artefact folder; returns the file.
    QString SaveScreenshot(const QString& fileName) const;

private:
    struct THandler
    {
        QString What;
        TWindowTest Test;
        TWindowHandler Handler;
    };
    struct TSeenWindow
    {
        QPointer<QWidget> Window;
        QElapsedTimer Since;
        bool Handled = false;
    };
    void Poll();
    void SchedulePoll();
    TBorlexTreeView* TreeOf(const QStringList& path) const;
    QTreeWidgetItem* FindChild(QTreeWidgetItem* parent, const QString& caption) const;
    QListWidgetItem* CommandItem(const QString& caption) const;
    QMenu* OpenPopup();

    QTemporaryDir FDir;
    QString FPreviousRegistryFile;
    std::unique_ptr<TBorlexProgramWindows> FWindows;
    std::vector<THandler> FHandlers;
    std::vector<TSeenWindow> FSeen;
    QStringList FUnexpected;
    std::shared_ptr<bool> FAlive;
    bool FKeepActive = false;
    struct THooks;
    std::unique_ptr<THooks> FHooks;
};

// The folder where pictures of windows are kept for review: $BORLEX_TEST_ARTEFACTS, else
// "borlex-test-artefacts-" + the user id in the temporary folder.
QString WindowTestArtefactFolder();
// The lines of an error dialog, newest first (stepped through with its Next button).
QStringList ErrorDialogLines(QDialog& dialog);
// The entries of a combo box, in order.
QStringList ComboBoxItems(const QComboBox& comboBox);
