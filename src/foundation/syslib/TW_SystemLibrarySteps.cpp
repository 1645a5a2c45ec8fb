#include "shell/start/TW_SystemLibraryLoad.h"

#include "database/TW_UnitSystemsHolder.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TW_SystemUtils.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace TWSystemLibraryLoadDetail {

constexpr uint16_t TextDamagedDefaultFile = 10222;
constexpr int FirstSlotStep = 2;

using TSlots = std::array<TSystemLibraryLoaderSlot, SystemLibraryStepCount - 1>;

// The loaders of the subsystems below the shell; the later subsystems register theirs.
TSlots BuiltInSlots()
{
    TSlots slots;
    const auto at = [&slots](TSystemLibraryStep step) -> TSystemLibraryLoaderSlot& {
        return slots[static_cast<size_t>(step) - FirstSlotStep];
    };
    at(TSystemLibraryStep::sls_ObjectTypes) = {&LoadSystemObjectTypeDefinitions,
                                               &FreeSystemObjectTypeDefinitions,
                                               QString::fromUtf16(TWClass_ObjectTypeDefinitions::FileName)};
    // The ground-description configurations hang on the object-type definitions.
    at(TSystemLibraryStep::sls_Dictionaries) = {[](const QString& folder) {
                                                    if (const TWClass_ObjectTypeDefinitions* definitions =
                                                            SystemObjectTypeDefinitions())
                                                        definitions->LoadUGLConfigs(folder);
                                                },
                                                {},
                                                QString()};
    at(TSystemLibraryStep::sls_UnitConversions) = {&LoadUnitConversionSystem, &FreeUnitConversionSystem,
                                                   QString::fromUtf16(UnitConversionFileName)};
    // Reads the user's current unit system with the unit systems.
    at(TSystemLibraryStep::sls_UnitSystems) = {&LoadUnitSystems, &FreeUnitSystems,
                                               QString::fromUtf16(UnitSystemsFileName)};
    return slots;
}

TSlots& Slots()
{
    static TSlots slots = BuiltInSlots();
    return slots;
}

TSystemLibraryLoaderSlot& SlotOf(TSystemLibraryStep step)
{
    const int index = static_cast<int>(step) - FirstSlotStep;
    if (index < 0 || index >= static_cast<int>(Slots().size()))
        throw EBorlexError::CreateStr(u"There is no system library step "_s + QString::number(index + 2) +
                                      u'.');
    return Slots()[static_cast<size_t>(index)];
}

// The order of freeing: registrations first, the unit systems last.
constexpr TSystemLibraryStep FreeOrder[] = {
    TSystemLibraryStep::sls_Dictionaries,
    TSystemLibraryStep::sls_InputMasks,
    TSystemLibraryStep::sls_ObjectTypes,
    TSystemLibraryStep::sls_ImportExportFilters,
    TSystemLibraryStep::sls_DataSequenceImportFilters,
    TSystemLibraryStep::sls_GeotechnicalConfiguration,
    TSystemLibraryStep::sls_Users,
    TSystemLibraryStep::sls_GrainSizeConfiguration,
    TSystemLibraryStep::sls_SymbolsAndSigns,
    TSystemLibraryStep::sls_LayerQueries,
    TSystemLibraryStep::sls_Publications,
    TSystemLibraryStep::sls_SystemQueries,
    TSystemLibraryStep::sls_MeasurementDescription,
    TSystemLibraryStep::sls_MesValueExtensions,
    TSystemLibraryStep::sls_ReportPlugins,
    TSystemLibraryStep::sls_PaperSizes,
    TSystemLibraryStep::sls_UnitConversions,
    TSystemLibraryStep::sls_UnitSystems,
    TSystemLibraryStep::sls_CurrentUnitSystem,
};
static_assert(std::size(FreeOrder) == SystemLibraryStepCount - 1);

// A file whose bytes are no stream of its kind: broken body or another type.
bool IsDamagedFileError(const EBorlexError& e)
{
    return e.WDError() == 1631 || e.WDError() == 1633;
}

bool IsDefaultSystemLibraryFile(const QString& name)
{
    const QStringList defaults = DefaultSystemLibraryFiles();
    return std::any_of(defaults.cbegin(), defaults.cend(),
                       [&name](const QString& file) { return Ext_SameTextAZ(file, name); });
}

// The program installs its own copy of a missing default file at the next start, so a damaged one
// is named with the way out instead of the stream's inner errors.
void RunStep(const TSystemLibraryLoaderSlot& slot, const QString& folder)
{
    try {
        // Texts are Unicode again after the step, even when a legacy read failed half-way.
        TWStringFormatScope unicode(sfUnicode);
        slot.Load(folder);
    } catch (const EBorlexError& e) {
        if (slot.FileName.isEmpty() || !IsDamagedFileError(e) || !IsDefaultSystemLibraryFile(slot.FileName))
            throw;
        throw EBorlexError::CreateResFmt(TextDamagedDefaultFile,
                                         {Ext_SystemLibraryFilePath(folder, slot.FileName)});
    }
}

} // namespace TWSystemLibraryLoadDetail

TSystemLibraryLoaderSlot RegisterSystemLibraryLoader(TSystemLibraryStep step, TSystemLibraryLoaderSlot slot)
{
    return std::exchange(TWSystemLibraryLoadDetail::SlotOf(step), std::move(slot));
}

const TSystemLibraryLoaderSlot& SystemLibraryLoader(TSystemLibraryStep step)
{
    return TWSystemLibraryLoadDetail::SlotOf(step);
}

void LoadSystemLibrary(const QString& systemLibraryFolder, bool visibleForm)
{
    using namespace TWSystemLibraryLoadDetail;
    const QString folder = Ext_CheckedSystemLibraryFolder(systemLibraryFolder);
    for (const TSystemLibraryLoaderSlot& slot : Slots()) {
        if (!slot.Load)
            continue;
        RunStep(slot, folder);
        if (visibleForm)
            AppProcessMessages();
    }
}

void FreeSystemLibrary()
{
    for (TSystemLibraryStep step : TWSystemLibraryLoadDetail::FreeOrder) {
        const TSystemLibraryLoaderSlot& slot = SystemLibraryLoader(step);
        if (slot.Free)
            slot.Free();
    }
}
