#pragma once

#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// The folders one portal request may use, installed for the object's lifetime: the folder of the
// layouts it may name as site root (an automation request's layout folder, a report template's
// folder), the folder of its output file, and a temporary folder of its own that is removed
// afterwards. Nothing is chosen by a dialog.
class TPortalRequestEnvironment : public IBorlexPortalEnvironment
{
public:
    // Canonical folders (empty: none).
    TPortalRequestEnvironment(const QString& siteRoot, const QString& outputFolder);
    ~TPortalRequestEnvironment() override;
    TPortalRequestEnvironment(const TPortalRequestEnvironment&) = delete;
    TPortalRequestEnvironment& operator=(const TPortalRequestEnvironment&) = delete;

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
