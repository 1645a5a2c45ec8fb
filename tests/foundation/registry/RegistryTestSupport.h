#pragma once

#include "foundation/config/TW_Registry.h"
#include "foundation/util/TW_RootFolder.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

// Points the registry at a file in a temporary folder (the folder of the file does not exist yet)
// and the per-user root at the fixed root, for the lifetime of the object; the real user's
// settings are never touched.
class TRegistryFileScope
{
public:
    TRegistryFileScope() : FPreviousFile(ExtReg_RegistryFileName())
    {
        ExtReg_SetRegistryFileName(FileName());
        ExtReg_SetSolutionName(QString());
    }
    // Back to the test run's own settings file, never the user's.
    ~TRegistryFileScope()
    {
        ExtReg_SetRegistryFileName(FPreviousFile);
        ExtReg_SetSolutionName(QString());
    }
    TRegistryFileScope(const TRegistryFileScope&) = delete;
    TRegistryFileScope& operator=(const TRegistryFileScope&) = delete;

    QString FileName() const { return FFolder.filePath(QStringLiteral("config/borlex/registry.ini")); }
    bool FileExists() const { return QFileInfo::exists(FileName()); }
    QByteArray FileBytes() const
    {
        QFile file(FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(FileName()).absolutePath());
        QFile file(FileName());
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

private:
    QString FPreviousFile;
    QTemporaryDir FFolder;
};

// Keeps the process-wide program-data folder and restores it afterwards.
class TRootFolderScope
{
public:
    TRootFolderScope() : FSaved(ProgramDataFolder()) {}
    ~TRootFolderScope() { SetProgramDataFolder(FSaved); }
    TRootFolderScope(const TRootFolderScope&) = delete;
    TRootFolderScope& operator=(const TRootFolderScope&) = delete;

private:
    QString FSaved;
};

// Installs recording hooks for the shell services and restores the previous ones afterwards.
class TSystemHooksFake
{
public:
    struct Message
    {
        QString Text;
        QString Caption;
        int DialogType = 0;
    };

    TSystemHooksFake()
    {
        FHelp = SetShowHelpTopicHook([this](int32_t helpId) { HelpTopics.push_back(helpId); });
        FMessage = SetMessageBoxTextHook([this](const QString& text, const QString& caption, int dialogType) {
            Messages.push_back({text, caption, dialogType});
            return 1;
        });
        FOpen = SetShellOpenURLHook([this](const QUrl& url) {
            OpenedUrls.push_back(url);
            return true;
        });
        FBusy = SetBusyCursorHook([this](bool busy) { BusyCursorCalls.push_back(busy); });
        FPixels = SetScreenPixelsPerInchHook([this] { return PixelsPerInch; });
    }
    ~TSystemHooksFake()
    {
        SetShowHelpTopicHook(FHelp);
        SetMessageBoxTextHook(FMessage);
        SetShellOpenURLHook(FOpen);
        SetBusyCursorHook(FBusy);
        SetScreenPixelsPerInchHook(FPixels);
    }
    TSystemHooksFake(const TSystemHooksFake&) = delete;
    TSystemHooksFake& operator=(const TSystemHooksFake&) = delete;

    std::vector<int32_t> HelpTopics;
    std::vector<Message> Messages;
    std::vector<QUrl> OpenedUrls;
    std::vector<bool> BusyCursorCalls;
    double PixelsPerInch = 96;

private:
    TShowHelpTopicHook FHelp;
    TMessageBoxTextHook FMessage;
    TShellOpenURLHook FOpen;
    TBusyCursorHook FBusy;
    TScreenPixelsPerInchHook FPixels;
};
