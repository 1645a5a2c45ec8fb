#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_GUnitSystem_Units;
class TWClass_LocalizeStrings;

// One unit type (length, volume, force ...): its name per language and its units.
class TWClass_GUnitSystem_UnitsGroup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GUnitSystem_UnitsGroup)

    enum : uint8_t
    {
        NameLocalizeStringsIdent = 1,
        UnitsIdent = 2,
    };

    void InitProperties() override;
    // The name in the user language.
    QString GetUserClassName() const override;
    TWVariant GetSortValue() const override { return TWVariant(GetUserClassName()); }
    int32_t ClassImageIndex() const override { return 509; }

    TWClass_LocalizeStrings* NameLocalizeStrings() const;
    TWClass_GUnitSystem_Units* Units() const;

    // Appends the short symbol (user language) of every unit, in list order.
    void GetSymbolsAsList(QStringList& list) const;
};
