#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_BorlexConfigWebLayout;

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
    // the folder is chosen); the number added.
    qsizetype ImportFolder(const QString& folder);
};
