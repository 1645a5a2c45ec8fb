#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_BorlexConfigWebSite;

// The web sites the portal serves.
class TWClass_BorlexConfigWebSites : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigWebSites)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Websites".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 331; }

    TWClass_BorlexConfigWebSite* Item(qsizetype index) const;
    TWClass_BorlexConfigWebSite* AddItem();
    // Letter case counts.
    TWClass_BorlexConfigWebSite* ByName(const QString& name) const;
};
