#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_LocalizeStrings;

// A unit system users can select for display: every numeric field and parameter may keep, per
// unit system, the unit in which its values are shown. Fields refer to a unit system by its GUID,
// so the GUID never changes once the unit system exists.
class TWClass_UnitSystem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UnitSystem)

    enum : uint8_t
    {
        GUIDIdent = 1,
        NameIdent = 2,
        CreatedByIdent = 3,
    };

    // A new unit system gets a new GUID.
    void InitProperties() override;
    // CurrentName, or "Unit system" when it has none.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 509; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Invalid with 7993 when CreatedBy is empty.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // Run on the new copy, which still carries its source's GUID: a new GUID, "Copy of " in front
    // of every name, and the source's assignments copied to the new GUID.
    void AfterUserDuplicateCollectionItem() override;

    QString GetGUID() const { return GetPVString(GUIDIdent); }
    void SetGUID(const QString& guid) { SetPVString(GUIDIdent, guid); }
    TWClass_LocalizeStrings* Name() const;
    QString CreatedBy() const { return GetPVString(CreatedByIdent); }
    void SetCreatedBy(const QString& createdBy) { SetPVString(CreatedByIdent, createdBy); }
    // The name in the user-interface language, else English, else German, else the first one.
    QString CurrentName() const;

    // Asks the list the unit system is in; false outside a list.
    bool IsPredefinedUnitSystem() const;
    // True when some field or data type has an assignment for the GUID.
    bool IsMapped() const;
};
