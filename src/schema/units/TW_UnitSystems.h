#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TBorlexStringList;
class TWClass_UnitSystem;

// The unit systems users can select. The list always begins with the three predefined ones
// ("not selected" without GUID, Metric, US customary), followed by the user-defined ones.
class TWClass_UnitSystems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UnitSystems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // "Unit systems".
    QString GetUserClassName() const override;
    // False for none and for the predefined unit systems.
    bool CanUserDeleteCollectionItem(TW_Borlex* item) override;
    // As CanUserDeleteCollectionItem; a unit system that may go loses its assignments first.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    // "not selected" (no GUID) cannot be copied.
    bool BeforeUserDuplicateCollectionItem(const TW_Borlex* item) override;

    qsizetype UnitSystemCount() const { return Count(); }
    // None for an index outside the list.
    TWClass_UnitSystem* UnitSystem(qsizetype index) const;

    // True when the GUID is, exactly, that of one of the first three items.
    bool IsPredefinedUnitSystem(const QString& guid) const;
    // The first unit system with exactly the GUID; none.
    TWClass_UnitSystem* FindUnitSystem(const QString& guid) const;
    // Its position; -1.
    qsizetype GetIndex(const QString& guid) const;
    // The GUID at the position; empty outside the list.
    QString GetGUID(qsizetype index) const;
    // Appends every unit system's name in the current language, the unit system as line object.
    void GetAsList(TBorlexStringList& list) const;
    // Inserts the three predefined unit systems at the front.
    void AddPredefinedUnitSystems();
};

// The fixed GUIDs of the predefined unit systems; stored assignments and settings refer to them.
inline constexpr char16_t MetricUnitSystemGUID[] = u"{75B31B90-E720-4986-83C8-099AAD85F1A7}";
inline constexpr char16_t USCustomaryUnitSystemGUID[] = u"{F412F2A9-8189-475C-A65E-4F7525829927}";
// How many unit systems at the front of the list are predefined.
inline constexpr qsizetype PredefinedUnitSystemCount = 3;
