#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// A layout a stored query offers first: a layout file (".WLO") or layout list (".WLL"), inside a
// list one layout ("LAYOUT:" name) or report ("REPORT:" name), and whether it opens first.
class TWClass_FavouredLayout : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FavouredLayout)

    enum : uint8_t
    {
        PropFavLayoutFile = 1,
        PropFavLayoutName = 2,
        PropIsStartLayout = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "not defined" without a file, else the file's base name and " / " with the name in the list.
    QString GetUserClassName() const override;
    // 266 for a report, else 145.
    int32_t ClassImageIndex() const override;
    // The layouts and reports of the list file to pick from.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;

    QString FavLayoutFile() const { return GetPVString(PropFavLayoutFile); }
    void SetFavLayoutFile(const QString& fileName) { SetPVString(PropFavLayoutFile, fileName); }
    QString FavLayoutName() const { return GetPVString(PropFavLayoutName); }
    void SetFavLayoutName(const QString& name) { SetPVString(PropFavLayoutName, name); }
    bool IsStartLayout() const { return GetPVBoolean(PropIsStartLayout); }
    void SetIsStartLayout(bool value) { SetPVBoolean(PropIsStartLayout, value); }
    // The file with "$%BORLEXROOT$" (any case) replaced by the program-data folder.
    QString FavLayoutFileName() const;
    // The address the quick view and automation open: the file, or "name|file" inside a list.
    QString GetCOMParameter() const;
};
