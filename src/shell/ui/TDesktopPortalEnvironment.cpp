#include "shell/ui/TDesktopPortalEnvironment.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/hooks/TBorlexOwnedHook.h"
#include "foundation/util/Ext_Files.h"
#include "gui/Ext_FileDialogs.h"

#include <QFileInfo>

#include <mutex>

using namespace Qt::StringLiterals;

namespace TDesktopPortalEnvironmentDetail {

// One removed while a request's environment stands over it answers again, without the temporary
// folder it had, when that one puts it back.
TBorlexOwnedHook<IBorlexPortalEnvironment, TDesktopPortalEnvironment>& Owned()
{
    static TBorlexOwnedHook<IBorlexPortalEnvironment, TDesktopPortalEnvironment> owned(
        [](TDesktopPortalEnvironment& environment) { environment.FreeTemporary(); });
    return owned;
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

void TDesktopPortalEnvironment::FreeTemporary() const
{
    const std::lock_guard lock(FTemporaryLock);
    FTemporary.reset();
}

void TDesktopPortalEnvironment::Install()
{
    TDesktopPortalEnvironmentDetail::Owned().Install();
}

void TDesktopPortalEnvironment::Remove()
{
    // The session's temporary folder goes with it.
    TDesktopPortalEnvironmentDetail::Owned().Remove();
}
