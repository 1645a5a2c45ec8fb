#pragma once

#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

// The portal folders of the desktop program, for the portal links a user follows in the graphics
// window: the layouts a link may name lie in the program's layout folder, page pictures go into a
// temporary folder of the session (made when first asked for, removed when the program ends), no
// output folder is given since the user chooses every result file in the program's save dialog.
// An automation request installs its own folders over this one for the time it runs.
class TDesktopPortalEnvironment : public IBorlexPortalEnvironment
{
public:
    TDesktopPortalEnvironment() = default;
    ~TDesktopPortalEnvironment() override;

    // The program's layout folder (canonical; empty while it does not exist).
    QString SiteRoot() const override;
    QString TempFolder() const override;
    QString OutputFolder() const override { return QString(); }
    // The program's save dialog for the filter, its folder remembered under registryName.
    bool ChooseSaveFile(const QString& filter, const QString& registryName, QString& fileName) const override;

    // Installs a new one unless it is current already.
    static void Install();
    // Puts back what it replaced. While another environment stands over it (an automation
    // request's), that one puts this one back when it ends: this one then stays alive, without its
    // temporary folder, and the next Remove passes over it.
    static void Remove();

    // Removes the session's temporary folder; the next TempFolder makes a new one.
    void FreeTemporary() const;

private:
    mutable std::mutex FTemporaryLock;
    mutable std::unique_ptr<QTemporaryDir> FTemporary;
};
