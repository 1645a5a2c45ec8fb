#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>
#include <functional>

class TWClass_BorlexConfigWebLayout;

// The folder dialog of the layouts' import button: the caption and, on OK, the chosen folder. The
// program installs its folder dialog at start-up; the quiet default answers cancelled. Setting an
// empty hook restores the default; the setter returns the hook it replaces.
using TWebLayoutFolderDialogHook = std::function<bool(const QString& caption, QString& folder)>;
TWebLayoutFolderDialogHook SetWebLayoutFolderDialogHook(TWebLayoutFolderDialogHook hook);

// The layouts a portal web site publishes.
class TWClass_BorlexConfigWebLayouts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigWebLayouts)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Layouts".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 331; }

    TWClass_BorlexConfigWebLayout* Item(qsizetype index) const;
    TWClass_BorlexConfigWebLayout* AddItem();
    // The first layout marked as start layout, else none.
    TWClass_BorlexConfigWebLayout* StartLayout() const;
    // The layout of that URL name, else none.
    TWClass_BorlexConfigWebLayout* ByURLName(const QString& name, Qt::CaseSensitivity cs) const;
    // Adds a layout for every ".WLO" file directly in the folder (the import button's work once
    // the folder is chosen); the number added. A link whose target lies outside the folder is
    // passed over, so that a layout is always a file of the folder chosen.
    qsizetype ImportFolder(const QString& folder);
    // The import button: a folder dialog (text 1658), then ImportFolder; false when cancelled.
    bool ImportCollectionClass() override;
};
