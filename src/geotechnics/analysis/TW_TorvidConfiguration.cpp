/*
 * Holds the program's one analysis configuration in a static pointer and gives two ways to it.
 * AnalysisConfiguration() makes an empty root on demand, while the adapter installed for the input
 * properties reads the same pointer and answers "nothing" when it is null.
 * InstallAnalysisConfiguration registers a start-up step that loads the configured file and, as
 * its counterpart, the release of the root. There is no locking around the pointer.
 */
#include "geotechnics/analysis/TW_TorvidConfiguration.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"

#include <memory>

namespace TWTorvidConfigurationDetail {

// Returned by reference so that the functions below can fill, replace or reset the one pointer.
// Null means that no root exists yet or that it was freed.
std::unique_ptr<TWClass_Torvid_Config>& Shared()
{
    static std::unique_ptr<TWClass_Torvid_Config> shared;
    return shared;
}

TBorlexAnalysisUnit UnitOf(const TWClass_Torvid_Unit& unit)
{
    return {unit.GUID(), unit.LongName(), unit.ShortName()};
}

// The input properties' view of the program's configuration; it never makes one, so that a look-up
// before the start-up load (or from another thread) finds nothing instead of creating it.
class TProgramAnalysisConfiguration : public IBorlexAnalysisConfiguration
{
public:
    bool HasUnits() const override { return UnitList() && UnitList()->Count() > 0; }
    std::optional<TBorlexAnalysisUnit> UnitByGUID(const QString& unitGUID) const override
    {
        const TWClass_Torvid_Unit* unit = UnitList() ? UnitList()->FindUnit(unitGUID) : nullptr;
        return unit ? std::optional(UnitOf(*unit)) : std::nullopt;
    }
    QList<TBorlexAnalysisUnit> Units() const override
    {
        QList<TBorlexAnalysisUnit> result;
        for (qsizetype i = 0; UnitList() && i < UnitList()->Count(); ++i) {
            if (const TWClass_Torvid_Unit* unit = UnitList()->Item(i))
                result.append(UnitOf(*unit));
        }
        return result;
    }
    QList<TBorlexAnalysisUnitSystem> UnitSystems() const override
    {
        QList<TBorlexAnalysisUnitSystem> result;
        const TWClass_Torvid_Config* config = Shared().get();
        const TWClass_Torvid_UnitSystems* systems = config ? config->Torvid_UnitConfig()->TorvidUnitSystems() : nullptr;
        for (qsizetype i = 0; systems && i < systems->Count(); ++i) {
            if (const TWClass_Torvid_UnitSystem* system = systems->Item(i))
                result.append({system->GUID(), system->Name()});
        }
        return result;
    }
    // Hold the result no longer than needed: a later load or FreeAnalysisConfiguration destroys
    // the configuration it was asked from.
    TWClass_InputProperties* InputProperties() const override
    {
        return Shared() ? Shared()->InputProperties() : nullptr;
    }

private:
    static const TWClass_Torvid_Units* UnitList()
    {
        return Shared() ? Shared()->Torvid_UnitConfig()->TorvidUnits() : nullptr;
    }
};

TProgramAnalysisConfiguration& ProgramConfiguration()
{
    static TProgramAnalysisConfiguration configuration;
    return configuration;
}

} // namespace TWTorvidConfigurationDetail

// The reference stays valid until LoadAnalysisConfiguration puts another root in place or
// FreeAnalysisConfiguration resets the pointer, so ask again after either of them.
TWClass_Torvid_Config& AnalysisConfiguration()
{
    std::unique_ptr<TWClass_Torvid_Config>& shared = TWTorvidConfigurationDetail::Shared();
    if (!shared) {
        shared = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
        shared->DefaultUnitSystemGUID = QString::fromLatin1(TorvidDefaultUnitSystemGUID);
    }
    return *shared;
}

// Reads into a root of its own, so a file that fails halfway leaves no half-filled configuration
// behind. Just EBorlexError is handled here; any other exception passes to the caller with the
// shared root untouched.
void LoadAnalysisConfiguration(const QString& fileName, const QString& defaultUnitSystemName)
{
    auto loaded = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    bool read = false;
    try {
        loaded->LoadConfigFile(fileName, defaultUnitSystemName);
        loaded->PrepareUnitFieldDef();
        read = true;
    } catch (const EBorlexError& error) {
        // The start goes on with the empty configuration; the file stays as it is.
        FreeAnalysisConfiguration();
        // Freeing and asking again yields a new root with the default unit system, in place before
        // the message is shown.
        AnalysisConfiguration();
        MessageBoxFmt(QStringLiteral("%s\n\n%s"), {fileName, error.Message()}, LocalizedString(2787), mtError);
    }
    // The move destroys the former root, and with it whatever was still pointed to from outside.
    if (read)
        TWTorvidConfigurationDetail::Shared() = std::move(loaded);
    // The object types registered the code lists before the configuration was read: they now
    // take its lists.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        AnalysisConfiguration().PrepareDictionaries(*registration);
}

// The next call of AnalysisConfiguration() starts again with an empty root; until then the adapter
// reports no units and no input properties.
void FreeAnalysisConfiguration()
{
    TWTorvidConfigurationDetail::Shared().reset();
}

void InstallAnalysisConfiguration()
{
    // The adapter is a function-local static, so the installed pointer outlives every load and
    // release of the configuration behind it.
    IBorlexAnalysisConfiguration::Install(&TWTorvidConfigurationDetail::ProgramConfiguration());
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_GeotechnicalConfiguration,
                                {[](const QString& /*folder*/) {
                                     // Without a program configuration or its system part the step
                                     // loads nothing, and the dictionaries are not prepared by it
                                     // either.
                                     const TWClass_BorlexConfig* config = BorlexConfig();
                                     if (config && config->ConfigSystem())
                                         LoadAnalysisConfiguration(config->ConfigSystem()->TorvidConfFile(),
                                                                   config->TorvidDefaultUnitSystem());
                                 },
                                 [] { FreeAnalysisConfiguration(); }, QString()});
}
