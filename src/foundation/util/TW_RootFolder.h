#pragma once

#include <QString>

// The macro that stands for the program-data folder in stored paths and command templates.
inline constexpr char16_t BorlexRootMacro[] = u"$%BORLEXROOT$";

// The program-data folder with a trailing "/"; empty until the configuration sets it.
QString ProgramDataFolder();
// Stored paths may come from Windows: "\" is accepted and normalised to "/".
void SetProgramDataFolder(const QString& folder);

// Every occurrence of the macro (any case) replaced by the program-data folder; "\" in the result
// becomes "/". When a delimiter follows the macro the folder goes in without its own.
QString ExpandRootFolderMacro(const QString& path);
// Every occurrence of the program-data folder (any case) replaced by the macro and a delimiter,
// so that stored paths stay valid when the folder moves.
QString CollapseRootFolderMacro(const QString& path);

// Makes a folder the process-wide program-data folder for the lifetime of the object, so that a
// configuration's own folder counts while it expands paths before it publishes the folder.
class TProgramDataFolderScope
{
public:
    explicit TProgramDataFolderScope(const QString& folder);
    ~TProgramDataFolderScope();
    TProgramDataFolderScope(const TProgramDataFolderScope&) = delete;
    TProgramDataFolderScope& operator=(const TProgramDataFolderScope&) = delete;

private:
    QString FSaved;
};
