/*
 * Holds one loader slot for each load step in a static array and gives the order of freeing as a
 * separate table. Registration and single lookup both go through SlotOf, which checks the step,
 * while the load order is the order of the array itself. The spans and references handed out point
 * into static storage, so they stay valid, but a later registration changes what they show.
 */
#include "foundation/syslib/TW_SystemLibrarySteps.h"

#include "foundation/errors/EBorlexError.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TWSystemLibraryStepsDetail {

constexpr int FirstSlotStep = 2;

using TSlots = std::array<TSystemLibraryLoaderSlot, SystemLibraryStepCount - 1>;

TSlots& Slots()
{
    static TSlots slots;
    return slots;
}

TSystemLibraryLoaderSlot& SlotOf(TSystemLibraryStep step)
{
    // Step 2 becomes index 0 and step 20 index 18; a number outside that range, cast into the
    // enumeration, raises the error below instead of reading past the array.
    const int index = static_cast<int>(step) - FirstSlotStep;
    if (index < 0 || index >= static_cast<int>(Slots().size()))
        throw EBorlexError::CreateStr(u"There is no system library step "_s + QString::number(index + 2) +
                                      u'.');
    return Slots()[static_cast<size_t>(index)];
}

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
// Catches a step that is counted but not listed for freeing; it compares lengths only, so a step
// listed twice in place of another would pass.
static_assert(std::size(FreeOrder) == SystemLibraryStepCount - 1);

} // namespace TWSystemLibraryStepsDetail

TSystemLibraryLoaderSlot RegisterSystemLibraryLoader(TSystemLibraryStep step, TSystemLibraryLoaderSlot slot)
{
    // The old slot is moved out to the caller, who must keep it if its Load and Free are still to
    // run.
    return std::exchange(TWSystemLibraryStepsDetail::SlotOf(step), std::move(slot));
}

const TSystemLibraryLoaderSlot& SystemLibraryLoader(TSystemLibraryStep step)
{
    return TWSystemLibraryStepsDetail::SlotOf(step);
}

std::span<const TSystemLibraryLoaderSlot> SystemLibraryLoaders()
{
    return TWSystemLibraryStepsDetail::Slots();
}

std::span<const TSystemLibraryStep> SystemLibraryFreeOrder()
{
    return TWSystemLibraryStepsDetail::FreeOrder;
}
