#include "graphics/documents/portal/TPortalRequestEnvironment.h"

#include <QFileInfo>

TPortalRequestEnvironment::TPortalRequestEnvironment(const QString& siteRoot,
                                                           const QString& outputFolder)
    : FSiteRoot(siteRoot), FOutputFolder(outputFolder)
{
    FPrevious = IBorlexPortalEnvironment::Install(this);
}

TPortalRequestEnvironment::~TPortalRequestEnvironment()
{
    IBorlexPortalEnvironment::Install(FPrevious);
}

QString TPortalRequestEnvironment::TempFolder() const
{
    if (!FTemporary)
        FTemporary = std::make_unique<QTemporaryDir>();
    return FTemporary->isValid() ? QFileInfo(FTemporary->path()).canonicalFilePath() : QString();
}
