/*
 * Points the registry at an ini file in a temporary folder, copies two library files there from
 * the program's resources and starts the graphics registries on that folder. The destructor stops
 * the registries and then restores the registry name saved at the start.
 */
#include "TW_SignRegistriesScope.h"

#include "foundation/config/TW_Registry.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void TW_SignRegistriesScope::CopyDefaultLibrary(const QString& name, const QString& folder)
{
    // QFile::copy does not overwrite, so an earlier copy goes first; a test can call this again to
    // restore a file.
    QFile::remove(folder + name);
    if (!QFile::copy(u":/syslib/"_s + name, folder + name))
        ADD_FAILURE() << "the program carries no " << name.toStdString();
    // A file copied out of the resources is read-only, so owner write access is added.
    QFile::setPermissions(folder + name, QFile::ReadOwner | QFile::WriteOwner);
}

TW_SignRegistriesScope::TW_SignRegistriesScope() : FFolder(FDir.path() + u'/')
{
    // The default sign table is a per-user setting: the test's own file.
    FPreviousRegistryFile = ExtReg_RegistryFileName();
    ExtReg_SetRegistryFileName(FFolder + u"registry.ini"_s);
    CopyDefaultLibrary(u"BRLXDEF.SGN"_s, FFolder);
    CopyDefaultLibrary(u"BRLXDEF.SYM"_s, FFolder);
    TW_GraphicsStartup::InitRegistries(FFolder);
}

TW_SignRegistriesScope::~TW_SignRegistriesScope()
{
    // The registries end while their folder still exists: FDir is deleted only after this body.
    TW_GraphicsStartup::DoneRegistries();
    ExtReg_SetRegistryFileName(FPreviousRegistryFile);
}
