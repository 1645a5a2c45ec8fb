/*
 * Serves fixed folders and a prepared save-file choice as the portal environment from construction
 * to destruction, then puts the earlier environment back.
 */
#include "TW_FakePortalEnvironment.h"

TW_FakePortalEnvironment::TW_FakePortalEnvironment(const QString& siteRoot, const QString& tempFolder,
                                                   const QString& outputFolder)
    : FSiteRoot(siteRoot), FTempFolder(tempFolder), FOutputFolder(outputFolder),
      FPrevious(IBorlexPortalEnvironment::Install(this))
{
}

TW_FakePortalEnvironment::~TW_FakePortalEnvironment()
{
    IBorlexPortalEnvironment::Install(FPrevious);
}

bool TW_FakePortalEnvironment::ChooseSaveFile(const QString& filter, const QString& registryName,
                                              QString& fileName) const
{
    AskedFilter = filter;
    AskedRegistryName = registryName;
    // Assigned even when nothing is chosen, so a cancelled dialog empties the caller's file name.
    fileName = ChosenFile;
    return !ChosenFile.isEmpty();
}
