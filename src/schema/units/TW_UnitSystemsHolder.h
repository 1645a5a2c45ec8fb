#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <memory>
#include <vector>

class TWClass_UnitSystems;

// The content of "BORLEXUNITSSYSTEMS.SYS": the list of unit systems. The file holds only the
// user-defined unit systems; the predefined ones are taken out of the list while it is written
// and put back afterwards, and InitPreDefinedUnitSystems adds them after loading.
class TWClass_UnitSystemsHolder : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UnitSystemsHolder)

    enum : uint8_t
    {
        UnitSystemsIdent = 1,
    };

    ~TWClass_UnitSystemsHolder() override;

    void InitProperties() override;
    // "BORLEX-USERUNITSYSTEM" 1.0.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses a stream of another type or of a newer version (1633, 1627).
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Takes the predefined unit systems out of the list, when it begins with them.
    void BeforeTGStore() override;
    // Puts the same objects back in front, so that whatever refers to them stays valid.
    void AfterTGStore() override;
    // "Unit systems".
    QString GetUserClassName() const override;

    TWClass_UnitSystems* UnitSystems() const;
    // Adds the predefined unit systems in front of the list; once, after loading (or without a file).
    void InitPreDefinedUnitSystems();
    // The caption of the first unit system with the GUID; empty when there is none.
    QString GetUnitSystemName(const QString& guid) const;

private:
    // The predefined unit systems while the holder is being written.
    std::vector<std::unique_ptr<TW_Object>> FStoredAside;
};

// The file of the unit systems in the system library folder.
inline constexpr char16_t UnitSystemsFileName[] = u"BORLEXUNITSSYSTEMS.SYS";

// The process-wide holder; none before LoadUnitSystems and after FreeUnitSystems.
TWClass_UnitSystemsHolder* UnitSystemsHolder();
// Makes a new holder the process-wide one, loads it from "BORLEXUNITSSYSTEMS.SYS" of the folder
// when the file is there (the name's case does not matter), adds the predefined unit systems, and
// reads the user's current unit system (per-user setting "UserSettings\" "UnitConversion\"
// "UnitSystem"). A file that does not load raises; the holder then has the predefined unit
// systems only.
void LoadUnitSystems(const QString& systemLibraryFolder);
void FreeUnitSystems();
// The GUID of the user's current unit system, as read at start-up.
QString CurrentUserUnitSystemGUID();
// Makes the unit system of the GUID (empty: none) the user's current one and stores it in the
// per-user settings ("UserSettings\\" "UnitConversion\\" "UnitSystem").
void SetCurrentUserUnitSystemGUID(const QString& guid);
