#pragma once

#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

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
    // A new window for the folder (the previous one is freed first).
    TBorlexOM& Create();
    // Create, then the first activation without splash.
    TBorlexOM& Start();
    void Free();
    TBorlexOM* Window() const { return FWindow.get(); }

    // Relative path -> MD5 of every file below the folder.
    QMap<QString, QByteArray> Checksums() const;

private:
    QTemporaryDir FFolder;
    std::unique_ptr<TBorlexOM> FWindow;
};

// The folder where pictures of windows are kept for review: $BORLEX_TEST_ARTEFACTS, else
// "borlex-test-artefacts" in the temporary folder (never the build folder, which the tests may not
// be allowed to write).
QString TestArtefactFolder();
