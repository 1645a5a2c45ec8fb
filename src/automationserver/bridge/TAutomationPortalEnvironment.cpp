#include "automationserver/bridge/TAutomationPortalEnvironment.h"

#include <QFileInfo>

TAutomationPortalEnvironment::TAutomationPortalEnvironment(const QString& siteRoot,
                                                           const QString& outputFolder)
    : FSiteRoot(siteRoot), FOutputFolder(outputFolder)
{
    FPrevious = IBorlexPortalEnvironment::Install(this);
}

TAutomationPortalEnvironment::~TAutomationPortalEnvironment()
{
    IBorlexPortalEnvironment::Install(FPrevious);
}

QString TAutomationPortalEnvironment::TempFolder() const
{
    if (!FTemporary)
        FTemporary = std::make_unique<QTemporaryDir>();
    return FTemporary->isValid() ? QFileInfo(FTemporary->path()).canonicalFilePath() : QString();
}
