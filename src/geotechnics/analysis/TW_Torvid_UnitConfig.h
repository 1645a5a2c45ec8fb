#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_Torvid_Units;
class TWClass_Torvid_UnitSystems;

// The unit system every object and analysis run has while it names none of the configuration.
inline constexpr const char* TorvidDefaultUnitSystemGUID = "{023F5472-502D-4222-B303-084E59527B23}";

// What a unit system is chosen for.
enum TTorvidUnitSystemPurpose : uint8_t
{
    tusp_Groundmass = 1,
    tusp_Foundation = 2,
    tusp_Analysis = 3,
};

// A unit the calculation kernel knows. Its short name is what the kernel input writes as "unit"
// and what comes back with the results.
class TWClass_Torvid_Unit : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Unit)

    enum : uint8_t
    {
        PropGUID = 1,
        PropLongName = 2,
        PropShortName = 3,
    };

    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString LongName() const { return GetPVString(PropLongName); }
    void SetLongName(const QString& value) { SetPVString(PropLongName, value); }
    QString ShortName() const { return GetPVString(PropShortName); }
    void SetShortName(const QString& value) { SetPVString(PropShortName, value); }
};

class TWClass_Torvid_Units : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Units)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_Unit* Item(qsizetype index) const;
    // The unit with the GUID, none without.
    TWClass_Torvid_Unit* FindUnit(const QString& unitGUID) const;
    // The short name of the unit with the GUID, empty when there is none.
    QString GetUnitSymbol(const QString& unitGUID) const;
};

// A unit system: it fixes the unit of every numeric parameter and says what it may be chosen for.
class TWClass_Torvid_UnitSystem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_UnitSystem)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropComment = 3,
        PropValidForGroundmass = 4,
        PropValidForFoundation = 5,
        PropValidForAnalysis = 6,
    };

    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }
    bool ValidForGroundmass() const { return GetPVBoolean(PropValidForGroundmass); }
    void SetValidForGroundmass(bool value) { SetPVBoolean(PropValidForGroundmass, value); }
    bool ValidForFoundation() const { return GetPVBoolean(PropValidForFoundation); }
    void SetValidForFoundation(bool value) { SetPVBoolean(PropValidForFoundation, value); }
    bool ValidForAnalysis() const { return GetPVBoolean(PropValidForAnalysis); }
    void SetValidForAnalysis(bool value) { SetPVBoolean(PropValidForAnalysis, value); }
    // Whether the system may be chosen for the purpose; false for an unknown purpose.
    bool IsValidFor(uint8_t purpose) const;
};

class TWClass_Torvid_UnitSystems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_UnitSystems)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_UnitSystem* Item(qsizetype index) const;
    // The system with the GUID, none without.
    TWClass_Torvid_UnitSystem* FindUnitSystem(const QString& unitSystemGUID) const;
    // Appends the display name and object of every system valid for the purpose, in collection
    // order, inside one list update.
    void GetValidUnitSystems(TBorlexStringList& list, uint8_t purpose) const;
};

// The units the kernel knows and the unit systems that can be chosen.
class TWClass_Torvid_UnitConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_UnitConfig)

    enum : uint8_t
    {
        PropTorvidUnits = 1,
        PropTorvidUnitSystems = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_Units* TorvidUnits() const;
    TWClass_Torvid_UnitSystems* TorvidUnitSystems() const;
};
