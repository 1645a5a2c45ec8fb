#pragma once

#include "shell/ui/mainwindow/TBorlexOM.h"

#include "shell/start/BORLEX_StartInfo.h"

#include "TBorlexWindowDriver.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A program-data folder of its own for a main window under test; the window is made for it and
// freed before the folder goes.
class TMainWindowHarness
{
public:
    TMainWindowHarness();
    ~TMainWindowHarness();
    TMainWindowHarness(const TMainWindowHarness&) = delete;
    TMainWindowHarness& operator=(const TMainWindowHarness&) = delete;

    QString Folder() const { return FFolder.path() + u'/'; }
    // A new window for the folder (the previous one is freed first); adjust changes the start record.
    TBorlexOM& Create(const std::function<void(BORLEX_StartInfo&)>& adjust = {});
    // Create, then the first activation without splash.
    TBorlexOM& Start();
    // Start, then the window shown at 1280 x 800.
    TBorlexOM& StartShown();
    void Free();
    TBorlexOM* Window() const { return FWindow.get(); }

    // Relative path -> MD5 of every file below the folder.
    QMap<QString, QByteArray> Checksums() const;

private:
    QTemporaryDir FFolder;
    std::unique_ptr<TBorlexOM> FWindow;
};

// A key press sent to the window (as the keyboard would, without the window being active).
void PressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The folder where pictures of windows are kept for review.
inline QString TestArtefactFolder()
{
    return WindowTestArtefactFolder();
}
