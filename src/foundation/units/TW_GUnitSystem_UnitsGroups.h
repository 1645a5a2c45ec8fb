#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_GUnitSystem_Unit;
class TWClass_GUnitSystem_UnitsGroup;

// The unit types of the conversion system, in the order the catalogue gives them.
class TWClass_GUnitSystem_UnitsGroups : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GUnitSystem_UnitsGroups)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // "Unit types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    qsizetype GroupCount() const { return Count(); }
    // None for an index outside the list.
    TWClass_GUnitSystem_UnitsGroup* Group(qsizetype index) const;

    // The first unit found by the unit types' SearchSymbol, in list order; none.
    TWClass_GUnitSystem_Unit* SearchSymbol(const QString& symbol) const;
};
