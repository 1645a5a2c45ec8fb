/*
 * Checks helpers that place windows, set menu shortcuts, count down seconds, find the current
 * form, and start programs or look up their icons. The main form and the set of running countdowns
 * are shared by the whole program, so the tests that set a main form clear it again or let its
 * destruction do so. The tests that start programs work in a temporary desktop configuration, with
 * a small shell script as the viewer. That script writes its arguments to a file, which the tests
 * read back to see what was really passed.
 */
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_Programs.h"
#include "foundation/util/Ext_WindowHelpers.h"
#include "foundation/util/TEW_Timer.h"
#include "gui/Ext_Forms.h"
#include "gui/TBorlexFrame.h"

#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace WindowHelpersTestDetail {

// Points the XDG base directories at a temporary tree for the lifetime of the object, so that the
// desktop entries and default programs of a test are its own; the system's data folders stay
// behind it for the MIME types.
class TDesktopScope
{
public:
    TDesktopScope()
    {
        // Has to run before the first qputenv below. A variable that is unset is kept apart from
        // one that is set but empty, so that the destructor can restore either state.
        for (const char* name : Names)
            FSaved.push_back(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                             : std::nullopt);
        QDir(FRoot.path()).mkpath(u"data/applications"_s);
        QDir(FRoot.path()).mkpath(u"config"_s);
        qputenv("XDG_DATA_HOME", Path(u"data"_s).toUtf8());
        qputenv("XDG_CONFIG_HOME", Path(u"config"_s).toUtf8());
        // This folder is never created, so system-wide default programs cannot get in the way of
        // the test's own list.
        qputenv("XDG_CONFIG_DIRS", Path(u"noconfig"_s).toUtf8());
        qputenv("XDG_DATA_DIRS", Path(u"nodata"_s).toUtf8() + ":/usr/local/share:/usr/share");
    }
    ~TDesktopScope()
    {
        // Runs before the members are destroyed, so the variables no longer point into the
        // temporary tree when it is deleted.
        for (size_t i = 0; i < std::size(Names); ++i) {
            if (FSaved[i])
                qputenv(Names[i], *FSaved[i]);
            else
                qunsetenv(Names[i]);
        }
    }

    QString Path(const QString& relative) const { return FRoot.filePath(relative); }

    void WriteFile(const QString& relative, const QString& text, bool executable = false) const
    {
        QFile file(Path(relative));
        // A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // The file must be closed before it is used as a program, because Linux refuses to run one
        // that is still open for writing.
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    // A viewer program that writes its arguments, one a line, to "args.txt", registered as the
    // default program of PDF documents.
    void RegisterViewer() const
    {
        // The output goes to args.tmp and is then renamed, so a reader that finds args.txt finds
        // it complete. The space in the script's name makes quoting necessary wherever its path is
        // used.
        WriteFile(u"my viewer.sh"_s,
                  u"#!/bin/sh\nprintf '%s\\n' \"$@\" > \""_s + Path(u"args.tmp"_s) + u"\"\nmv \""_s +
                      Path(u"args.tmp"_s) + u"\" \""_s + Path(u"args.txt"_s) + u"\"\n"_s,
                  true);
        WriteFile(u"data/applications/borlex-test-viewer.desktop"_s,
                  u"[Desktop Entry]\nType=Application\nName=Viewer\nIcon="_s + Path(u"icon.png"_s) +
                      u"\nExec=\""_s + Path(u"my viewer.sh"_s) + u"\" --page 1 %f\n"_s);
        // The first default, missing.desktop, has no entry in the tree, so the lookup has to move
        // on to the second. The added association must not win over the defaults.
        WriteFile(u"config/mimeapps.list"_s,
                  u"[Added Associations]\napplication/pdf=other.desktop;\n"
                  "[Default Applications]\napplication/pdf=missing.desktop;borlex-test-viewer.desktop;\n"_s);
    }

    QStringList WaitForViewerArguments() const
    {
        // The viewer runs on its own; its output appears when it has finished.
        QFile file(Path(u"args.txt"_s));
        // Polls for up to 400 times 25 ms, which is 10 seconds. After that the placeholder below
        // makes the comparison fail with a readable value.
        for (int i = 0; i < 400 && !file.exists(); ++i)
            QThread::msleep(25);
        if (!file.open(QIODevice::ReadOnly))
            return {u"<no output>"_s};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    static constexpr const char* Names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                            "XDG_DATA_DIRS"};
    QTemporaryDir FRoot;
    // Entry i belongs to Names[i]; an empty optional means the variable was not set.
    std::vector<std::optional<QByteArray>> FSaved;
};

} // namespace WindowHelpersTestDetail

using WindowHelpersTestDetail::TDesktopScope;

TEST(WindowHelpers, FitWindowToScreen)
{
    struct Case
    {
        QPoint point;
        int mode;
        QSize size;
        std::optional<QRect> mainForm;
        bool placed;
        QPoint pos;
    };
    const QSize desktop(1920, 1080);
    // No case places a window here, so finding this value afterwards proves that the position was
    // left alone.
    const QPoint unset(-7, -7);
    // Mode 2 centres the window on the point: 500 - 200/2 = 400 and 400 - 100/2 = 350. For (10,
    // 10) that would be negative, so it becomes (0, 0). Mode 1 keeps the window inside the main
    // form, with 5 to spare: 100 + 800 - 200 - 5 = 695 and 50 + 600 - 100 - 5 = 545. A window
    // larger than the area ends at (0, 0).
    const Case cases[] = {
        {{10, 10}, 2, {200, 100}, std::nullopt, true, {0, 0}},
        {{500, 400}, 2, {200, 100}, std::nullopt, true, {400, 350}},
        {{500, 400}, 0, {200, 100}, std::nullopt, false, unset},
        {{-1, 400}, 1, {200, 100}, std::nullopt, false, unset},
        {{1800, 1000}, 1, {200, 100}, std::nullopt, true, {1720, 975}},
        {{850, 600}, 1, {200, 100}, QRect(100, 50, 800, 600), true, {695, 545}},
        {{10, 10}, 1, {3000, 2000}, QRect(0, 0, 800, 600), true, {0, 0}},
    };
    for (const Case& c : cases) {
        QPoint pos = unset;
        EXPECT_EQ(
            FitWindowToScreen(c.point, c.mode, c.size.width(), c.size.height(), pos, desktop, c.mainForm),
            c.placed);
        EXPECT_EQ(pos, c.pos) << c.point.x() << ", " << c.point.y() << " mode " << c.mode;
    }
}

TEST(WindowHelpers, FitWindowToScreenKeepsWindowsInsideTheMainForm)
{
    QWidget main;
    main.setGeometry(0, 0, 400, 300);
    SetMainForm(&main);
    QPoint pos;
    // Without the last two arguments the limits come from the registered main form: 400 - 100 - 5
    // = 295 and 300 - 50 - 5 = 245.
    EXPECT_TRUE(FitWindowToScreen(QPoint(390, 290), 1, 100, 50, pos));
    EXPECT_EQ(pos, QPoint(295, 245));
    SetMainForm(nullptr);
}

TEST(WindowHelpers, MenuItemCaptionAndShortcut)
{
    struct Case
    {
        QString text;
        QString caption;
        QKeySequence shortcut;
    };
    // The part after "|s" is the shortcut and the part before it the caption.
    const Case cases[] = {
        {u"Save|sCtrl+S"_s, u"Save"_s, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {u"Save"_s, u"Save"_s, QKeySequence()},
        {u"&Open|sCtrl+Shift+O"_s, u"&Open"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {u"Help|sF1"_s, u"Help"_s, QKeySequence(Qt::Key_F1)},
    };
    for (const Case& c : cases) {
        QAction item;
        // Set beforehand to show that a text without a shortcut part removes the old shortcut.
        item.setShortcut(QKeySequence(Qt::Key_F9));
        SetMenuItemCaptionShortCut(item, c.text);
        EXPECT_EQ(item.text(), c.caption);
        EXPECT_EQ(item.shortcut(), c.shortcut) << c.text.toStdString();
    }
    QAction item(u"Kept"_s);
    item.setShortcut(QKeySequence(Qt::Key_F9));
    // An empty text, by contrast, changes neither caption nor shortcut.
    SetMenuItemCaptionShortCut(item, QString());
    EXPECT_EQ(item.text(), u"Kept"_s);
    EXPECT_EQ(item.shortcut(), QKeySequence(Qt::Key_F9));

    TTextTableScope texts({{64990, u"Print|sCtrl+P"_s}});
    SetMenuItemTextByID(item, 64990);
    EXPECT_EQ(item.text(), u"Print"_s);
    EXPECT_EQ(item.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST(WindowHelpers, TimerCountsDownByTicks)
{
    TEW_Timer timer;
    // With zero seconds Start is finished at once and the timer never runs.
    timer.SetSeconds(0);
    timer.Start();
    EXPECT_TRUE(TimerDone());
    EXPECT_FALSE(timer.ATimer().isActive());

    timer.SetSeconds(2);
    timer.Start();
    EXPECT_FALSE(TimerDone());
    EXPECT_TRUE(timer.ATimer().isActive());
    EXPECT_EQ(timer.ATimer().interval(), 1000);
    // Calls the tick directly instead of waiting for the 1000 ms interval. The count goes from 2
    // to 1 to 0, and reaching 0 stops the timer.
    timer.DoTimer();
    EXPECT_EQ(timer.Seconds(), 1);
    EXPECT_FALSE(TimerDone());
    timer.DoTimer();
    EXPECT_EQ(timer.Seconds(), 0);
    EXPECT_TRUE(TimerDone());
    EXPECT_FALSE(timer.ATimer().isActive());
}

TEST(WindowHelpers, TimerDoneOnlyWhenEveryCountdownEnded)
{
    auto first = std::make_unique<TEW_Timer>();
    TEW_Timer second;
    first->SetSeconds(5);
    second.SetSeconds(1);
    first->Start();
    second.Start();
    second.DoTimer();
    EXPECT_FALSE(TimerDone());
    // The first countdown still has 5 seconds left; destroying it takes it out of what TimerDone
    // looks at.
    first.reset();
    EXPECT_TRUE(TimerDone());
}

TEST(WindowHelpers, WaitSecondsKeepsTheProgramAliveAndGuardsItsOwner)
{
    EXPECT_TRUE(WaitSeconds(0));
    EXPECT_TRUE(WaitSeconds(-3));

    // Queued work runs during the wait, a nested wait included.
    bool nestedReturned = false;
    // Starts as true, so a false afterwards proves that the inner callback ran while a countdown
    // was still going.
    bool doneDuringNested = true;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { doneDuringNested = TimerDone(); });
        nestedReturned = WaitSeconds(1);
    });
    // This wait runs the queued lambda, which starts a wait of its own. The nested one sits on top
    // of the call stack, so it has to return before this one can.
    EXPECT_TRUE(WaitSeconds(1));
    EXPECT_TRUE(nestedReturned);
    EXPECT_FALSE(doneDuringNested);
    EXPECT_TRUE(TimerDone());

    // An owner destroyed during the wait ends it, and the caller learns of it.
    auto* owner = new QObject;
    QTimer::singleShot(0, [owner] { delete owner; });
    // Only the deletion of the owner can end this early; otherwise the test would sit here for ten
    // minutes. The false tells the caller that the owner must not be used any more.
    EXPECT_FALSE(WaitSeconds(600, owner));
    EXPECT_TRUE(TimerDone());
}

TEST(WindowHelpers, ParentFrameOf)
{
    TBorlexFrame outer;
    auto* inner = new TBorlexFrame(&outer);
    auto* panel = new QWidget(inner);
    auto* edit = new QLineEdit(panel);
    auto* loose = new QLineEdit(&outer);
    // The search starts at the parent, not at the widget itself. That is why inner yields outer,
    // and outer, which has no parent, yields null.
    EXPECT_EQ(ParentFrameOf(edit), inner);
    EXPECT_EQ(ParentFrameOf(panel), inner);
    EXPECT_EQ(ParentFrameOf(inner), &outer);
    EXPECT_EQ(ParentFrameOf(loose), &outer);
    EXPECT_EQ(ParentFrameOf(&outer), nullptr);
    EXPECT_EQ(ParentFrameOf(nullptr), nullptr);
}

TEST(WindowHelpers, CurrentDialogOrMainForm)
{
    QWidget main;
    SetMainForm(&main);
    main.show();
    QApplication::setActiveWindow(&main);
    EXPECT_EQ(ActiveNonMainForm(), nullptr);
    EXPECT_EQ(ActiveModalForm(), nullptr);
    EXPECT_EQ(CurrentDialogOrMainForm(), &main);

    QWidget tool;
    tool.show();
    QApplication::setActiveWindow(&tool);
    EXPECT_EQ(ActiveNonMainForm(), &tool);
    EXPECT_EQ(CurrentDialogOrMainForm(), &tool);

    QDialog dialog(&main);
    // Modality together with show() gives a modal dialog without exec(), which would block the
    // test.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    EXPECT_EQ(ActiveModalForm(), &dialog);
    EXPECT_EQ(CurrentDialogOrMainForm(), &dialog);
    dialog.hide();
    EXPECT_EQ(ActiveModalForm(), nullptr);

    // A modal main form is no dialog.
    main.hide();
    // Qt applies a change of modality only to a hidden window, hence the hide before and the show
    // after.
    main.setWindowModality(Qt::ApplicationModal);
    main.show();
    EXPECT_EQ(ActiveModalForm(), nullptr);
    main.hide();
    tool.hide();
    SetMainForm(nullptr);
    EXPECT_EQ(MainForm(), nullptr);
}

TEST(WindowHelpers, MainFormIsForgottenWhenDestroyed)
{
    auto main = std::make_unique<QWidget>();
    SetMainForm(main.get());
    main.reset();
    EXPECT_EQ(MainForm(), nullptr);
}

TEST(WindowHelpers, FileAssociationCommandAndOpening)
{
    TDesktopScope desktop;
    desktop.RegisterViewer();
    // The %f of the desktop entry comes back as a quoted "%1", and the other arguments stay as
    // they were.
    const QString command = u"\""_s + desktop.Path(u"my viewer.sh"_s) + u"\" --page 1 \"%1\""_s;
    EXPECT_EQ(GetFileAssociationCommand(u".pdf"_s), command);
    EXPECT_EQ(GetFileAssociationCommand(u".zzqqxx"_s), QString());
    EXPECT_EQ(GetFileAssociationCommand(QString()), QString());

    // The file name is one argument, whatever it holds.
    const QString document = desktop.Path(u"a \"quoted\" name.pdf"_s);
    OpenWithAssociatedProgram(document);
    EXPECT_EQ(desktop.WaitForViewerArguments(), (QStringList{u"--page"_s, u"1"_s, document}));

    try {
        OpenWithAssociatedProgram(desktop.Path(u"unknown.zzqqxx"_s));
        ADD_FAILURE() << "a file type without a program opens nothing";
    } catch (const EBorlexError& e) {
        // Nothing stands before the line break here, whereas ExecuteProgram puts the command line
        // there.
        EXPECT_TRUE(e.Message().startsWith(u'\n')) << e.Message().toStdString();
    }
}

TEST(WindowHelpers, ExecuteProgram)
{
    TDesktopScope desktop;
    desktop.RegisterViewer();
    // The quotes hold "two words" together as one argument. The final true waits for the script to
    // end, and by then it has renamed its output.
    ExecuteProgram(u"\""_s + desktop.Path(u"my viewer.sh"_s) + u"\" \"two words\" plain"_s, SW_SHOWNORMAL,
                   true);
    // Waited for: the output is there at once.
    QFile output(desktop.Path(u"args.txt"_s));
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(output.readAll()), u"two words\nplain\n"_s);

    const QString missing = desktop.Path(u"no such program"_s);
    const QString commandLine = u"\""_s + missing + u"\" x"_s;
    // A missing program must be reported whether or not the caller waits for it.
    for (const bool wait : {true, false}) {
        try {
            ExecuteProgram(commandLine, SW_SHOWNORMAL, wait);
            ADD_FAILURE() << "a missing program does not start";
        } catch (const EBorlexError& e) {
            EXPECT_TRUE(e.Message().startsWith(commandLine + u'\n')) << e.Message().toStdString();
            // Some text has to follow the line break, so the message says more than the command
            // line.
            EXPECT_GT(e.Message().size(), commandLine.size() + 1);
        }
    }
}

TEST(WindowHelpers, FileTypeDescription)
{
    // The wording depends on the system's MIME data, so only its presence is checked.
    EXPECT_FALSE(GetFileTypeDescription(u".pdf"_s).isEmpty());
    EXPECT_EQ(GetFileTypeDescription(u"pdf"_s), GetFileTypeDescription(u".pdf"_s));
    EXPECT_EQ(GetFileTypeDescription(u".zzqqxx"_s), QString());
    EXPECT_EQ(GetFileTypeDescription(QString()), QString());
}

TEST(WindowHelpers, IconBitmaps)
{
    TDesktopScope desktop;
    desktop.RegisterViewer();
    // Twice as wide as high and without transparency, so any transparent pixel in the result must
    // come from fitting it into a square.
    QImage icon(16, 8, QImage::Format_RGB32);
    icon.fill(QColor(10, 200, 30));
    ASSERT_TRUE(icon.save(desktop.Path(u"icon.png"_s)));

    const QImage file = IconFileBitmap(desktop.Path(u"icon.png"_s));
    EXPECT_EQ(file.size(), QSize(16, 8));
    EXPECT_TRUE(IconFileBitmap(desktop.Path(u"missing.ico"_s)).isNull());
    EXPECT_TRUE(IconFileBitmap(desktop.Path(u"my viewer.sh"_s)).isNull());

    // The icon is found through the desktop entry that runs this script. Scaled from 16x8 to 32x16
    // it fills the top of the 32x32 image, so the first row is coloured and row 31 is transparent.
    const QImage program = ExeIconBitmap(desktop.Path(u"my viewer.sh"_s));
    ASSERT_EQ(program.size(), QSize(32, 32));
    EXPECT_EQ(QColor(program.pixel(0, 0)), QColor(10, 200, 30));
    EXPECT_EQ(qAlpha(program.pixel(0, 31)), 0) << "the icon keeps its proportions";
    EXPECT_TRUE(ExeIconBitmap(desktop.Path(u"icon.png"_s)).isNull());
    EXPECT_TRUE(ExeIconBitmap(QString()).isNull());
}
