#include "shell/ui/TDesktopPortalEnvironment.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/util/Ext_Files.h"
#include "gui/Ext_FileDialogs.h"

#include <QFileInfo>

#include <mutex>

using namespace Qt::StringLiterals;

namespace TDesktopPortalEnvironmentDetail {

std::unique_ptr<TDesktopPortalEnvironment>& Installed()
{
    static std::unique_ptr<TDesktopPortalEnvironment> installed;
    return installed;
}

const IBorlexPortalEnvironment*& Replaced()
{
    static const IBorlexPortalEnvironment* replaced = nullptr;
    return replaced;
}

} // namespace TDesktopPortalEnvironmentDetail

TDesktopPortalEnvironment::~TDesktopPortalEnvironment() = default;

QString TDesktopPortalEnvironment::SiteRoot() const
{
    // Read at each call: the configuration may change its program-data folder while the program runs.
    TWClass_BorlexConfig* config = BorlexConfig();
    if (!config || !config->ConfigSystem())
        return QString();
    return QFileInfo(config->ConfigSystem()->LayoutFolder()).canonicalFilePath();
}

QString TDesktopPortalEnvironment::TempFolder() const
{
    // A request served on a worker thread may ask while the desktop does.
    const std::lock_guard lock(FTemporaryLock);
    if (!FTemporary)
        FTemporary = std::make_unique<QTemporaryDir>(GetTempFolder() + u"borlex-portal-XXXXXX"_s);
    return FTemporary->isValid() ? QFileInfo(FTemporary->path()).canonicalFilePath() : QString();
}

bool TDesktopPortalEnvironment::ChooseSaveFile(const QString& filter, const QString& registryName,
                                               QString& fileName) const
{
    return ExecuteSaveFileDialog(filter, fileName, registryName);
}

void TDesktopPortalEnvironment::Install()
{
    using namespace TDesktopPortalEnvironmentDetail;
    if (Installed())
        return;
    Installed() = std::make_unique<TDesktopPortalEnvironment>();
    Replaced() = IBorlexPortalEnvironment::Install(Installed().get());
}

void TDesktopPortalEnvironment::Remove()
{
    using namespace TDesktopPortalEnvironmentDetail;
    if (!Installed())
        return;
    // An environment installed over this one (a test's) stays; this one only puts back what it replaced.
    if (&IBorlexPortalEnvironment::Current() == Installed().get())
        IBorlexPortalEnvironment::Install(Replaced());
    // The session's temporary folder goes with it.
    Installed().reset();
    Replaced() = nullptr;
}
