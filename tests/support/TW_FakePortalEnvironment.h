#pragma once

#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"

#include <QString>

// The portal folders of a test, installed for the fake's lifetime: the site root, the temporary
// and the output folder, and the file the save dialog "chooses" (none when empty; the filter and
// registry name asked for are kept).
class TW_FakePortalEnvironment : public IBorlexPortalEnvironment
{
public:
    TW_FakePortalEnvironment(const QString& siteRoot, const QString& tempFolder, const QString& outputFolder);
    ~TW_FakePortalEnvironment() override;

    QString SiteRoot() const override { return FSiteRoot; }
    QString TempFolder() const override { return FTempFolder; }
    QString OutputFolder() const override { return FOutputFolder; }
    bool ChooseSaveFile(const QString& filter, const QString& registryName, QString& fileName) const override;

    QString ChosenFile;
    mutable QString AskedFilter;
    mutable QString AskedRegistryName;

private:
    QString FSiteRoot;
    QString FTempFolder;
    QString FOutputFolder;
    const IBorlexPortalEnvironment* FPrevious = nullptr;
};
