#pragma once

#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// The folders one automation request may use, installed for the object's lifetime: the folder of
// the layout the request names as site root, the folder of its output file, and a temporary folder
// of its own that is removed afterwards. Nothing is chosen by a dialog.
class TAutomationPortalEnvironment : public IBorlexPortalEnvironment
{
public:
    // Canonical folders (empty: none).
    TAutomationPortalEnvironment(const QString& siteRoot, const QString& outputFolder);
    ~TAutomationPortalEnvironment() override;
    TAutomationPortalEnvironment(const TAutomationPortalEnvironment&) = delete;
    TAutomationPortalEnvironment& operator=(const TAutomationPortalEnvironment&) = delete;

    QString SiteRoot() const override { return FSiteRoot; }
    QString TempFolder() const override;
    QString OutputFolder() const override { return FOutputFolder; }

private:
    QString FSiteRoot;
    QString FOutputFolder;
    // Made when a producer first asks for it.
    mutable std::unique_ptr<QTemporaryDir> FTemporary;
    const IBorlexPortalEnvironment* FPrevious = nullptr;
};
