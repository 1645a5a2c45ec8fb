#include "shell/ui/TDesktopPortalEnvironment.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/util/Ext_Files.h"
#include "gui/Ext_FileDialogs.h"

#include <QFileInfo>

#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace TDesktopPortalEnvironmentDetail {

std::unique_ptr<TDesktopPortalEnvironment>& Installed()
{
    static std::unique_ptr<TDesktopPortalEnvironment> installed;
    return installed;
}

// Removed while another environment stood over them: that one may still put them back, so they
// live until the program ends.
std::vector<std::unique_ptr<TDesktopPortalEnvironment>>& Retired()
{
    static std::vector<std::unique_ptr<TDesktopPortalEnvironment>> retired;
    return retired;
}

const TDesktopPortalEnvironment* RetiredOne(const IBorlexPortalEnvironment* environment)
{
    for (const auto& retired : Retired())
        if (retired.get() == environment)
            return retired.get();
    return nullptr;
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
    using namespace TDesktopPortalEnvironmentDetail;
    if (Installed() && &IBorlexPortalEnvironment::Current() == Installed().get())
        return;
    // One that something else stands over stays alive below it.
    if (Installed())
        Retired().push_back(std::move(Installed()));
    Installed() = std::make_unique<TDesktopPortalEnvironment>();
    Installed()->FReplaced = IBorlexPortalEnvironment::Install(Installed().get());
}

void TDesktopPortalEnvironment::Remove()
{
    using namespace TDesktopPortalEnvironmentDetail;
    if (!Installed())
        return;
    if (&IBorlexPortalEnvironment::Current() != Installed().get()) {
        // The environment over this one puts it back when it ends: it must still answer then.
        Installed()->FreeTemporary();
        Retired().push_back(std::move(Installed()));
        return;
    }
    // What this one replaced may be a removed one that came back; what that one replaced is meant.
    const IBorlexPortalEnvironment* replaced = Installed()->FReplaced;
    while (const TDesktopPortalEnvironment* retired = RetiredOne(replaced)) {
        retired->FreeTemporary();
        replaced = retired->FReplaced;
    }
    IBorlexPortalEnvironment::Install(replaced);
    // The session's temporary folder goes with it.
    Installed().reset();
}
