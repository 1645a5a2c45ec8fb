#pragma once

#include <QString>

// What the portal side of a graphic document asks of the portal configuration: the folders the
// files named by requests must lie in (the site root for layouts, the temporary folder for page
// pictures, the output folder for result files) and the save-file dialog of a data request. The
// portal configuration installs its own; until then the quiet default names no folder, so every
// path a request names is refused, and chooses no file.
class IBorlexPortalEnvironment
{
public:
    IBorlexPortalEnvironment() = default;
    virtual ~IBorlexPortalEnvironment() = default;
    IBorlexPortalEnvironment(const IBorlexPortalEnvironment&) = delete;
    IBorlexPortalEnvironment& operator=(const IBorlexPortalEnvironment&) = delete;

    virtual QString SiteRoot() const { return QString(); }
    virtual QString TempFolder() const { return QString(); }
    virtual QString OutputFolder() const { return QString(); }
    // The file the user chooses for the filter (a text "description|pattern"); false when none is
    // chosen. registryName keeps the dialog's folder.
    virtual bool ChooseSaveFile(const QString& /*filter*/, const QString& /*registryName*/,
                                QString& /*fileName*/) const
    {
        return false;
    }

    static const IBorlexPortalEnvironment& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexPortalEnvironment* Install(const IBorlexPortalEnvironment* hook);
};
