/*
 * Owns one main window at a time over a temporary folder and gives tests its start-up steps, file
 * checksums and key presses. Start() builds on Create(), and StartShown() on Start(). Each new
 * window first frees the old one, while the folder and its files stay for the next start.
 */
#include "MainWindowTestSupport.h"

#include "commands/TBorlexProgramFlags.h"
#include "shell/start/BORLEX_StartInfo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>

#include <unistd.h>

using namespace Qt::StringLiterals;

TMainWindowHarness::TMainWindowHarness() = default;

TMainWindowHarness::~TMainWindowHarness()
{
    Free();
}

TBorlexOM& TMainWindowHarness::Create(const std::function<void(BORLEX_StartInfo&)>& adjust)
{
    Free();
    BORLEX_StartInfo info;
    info.AF_Folder = Folder();
    if (adjust)
        adjust(info);
    FWindow = std::make_unique<TBorlexOM>(info);
    // Spares the tests the splash screen's minimum display time.
    FWindow->SplashMinimumMs = 0;
    return *FWindow;
}

TBorlexOM& TMainWindowHarness::Start()
{
    TBorlexOM& window = Create();
    window.Init_FirstActivate(false);
    return window;
}

TBorlexOM& TMainWindowHarness::StartShown()
{
    TBorlexOM& window = Start();
    window.resize(1280, 800);
    window.show();
    // Lets the pending show and layout events run before a test reads sizes or visibility.
    QApplication::processEvents();
    return window;
}

void TMainWindowHarness::Free()
{
    FWindow.reset();
    // The flag is process-wide and would otherwise still report the previous window's start-up as
    // complete.
    BorlexProgramFlags().StartupComplete = false;
}

QMap<QString, QByteArray> TMainWindowHarness::Checksums() const
{
    QMap<QString, QByteArray> sums;
    const QDir root(FFolder.path());
    QDirIterator it(FFolder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened is left out of the map.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        sums.insert(root.relativeFilePath(file.fileName()),
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
    }
    return sums;
}

void PressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&window, &press);
}
