#pragma once

#include <QString>
#include <QTemporaryDir>

// A system library folder of the test's own holding the default libraries "BRLXDEF.SGN" and
// "BRLXDEF.SYM" the program carries, and the palettes and the sign and symbol registries of that
// folder for the length of a test, as the system library load makes them.
class TW_SignRegistriesScope
{
public:
    TW_SignRegistriesScope();
    ~TW_SignRegistriesScope();
    TW_SignRegistriesScope(const TW_SignRegistriesScope&) = delete;
    TW_SignRegistriesScope& operator=(const TW_SignRegistriesScope&) = delete;

    // With a trailing "/".
    QString Folder() const { return FFolder; }

    // Copies the program's default library file ("BRLXDEF.SGN" or "BRLXDEF.SYM") into the folder.
    static void CopyDefaultLibrary(const QString& name, const QString& folder);

private:
    QTemporaryDir FDir;
    QString FFolder;
    QString FPreviousRegistryFile;
};
