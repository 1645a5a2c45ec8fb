#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_GUnitSystem_Unit;

// The units of one unit type, kept in ascending order of their sort values (display name and
// symbol, case-sensitive): the order is restored whenever the collection is created or loaded.
class TWClass_GUnitSystem_Units : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GUnitSystem_Units)

    void InitProperties() override;
    void AfterComplete() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Units are edited in place; the clipboard offers nothing for them.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // "Units".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 401; }

    qsizetype UnitCount() const { return Count(); }
    // None for an index outside the list.
    TWClass_GUnitSystem_Unit* Unit(qsizetype index) const;
    // Ascending by sort value, case-sensitive.
    void SortUnits();

    // The first unit whose German symbol is exactly the text, else the first whose Russian symbol
    // is; none.
    TWClass_GUnitSystem_Unit* SearchSymbol(const QString& symbol) const;
    // Appends the short symbol (user language) of every unit, in list order.
    void GetSymbolsAsList(QStringList& list) const;
};
