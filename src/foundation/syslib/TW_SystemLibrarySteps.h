#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

// The steps of the system library load: the program-wide definitions read from the system library
// folder in a fixed order. Each subsystem registers the loader of its step here when it is built
// into the program; a step without a loader is passed over. The shell runs the steps at start-up
// (LoadSystemLibrary); the same load runs without any window in tests, tools and the service mode.

// The steps in the order they load (step 1 checks the folder).
enum class TSystemLibraryStep : uint8_t
{
    sls_ObjectTypes = 2,           // "LTPDEF.SYS", checked, input categories, data-sequence types
    sls_Dictionaries,              // "DICREG.SYS" and the ground-description configurations
    sls_InputMasks,                // "MSKREG.SYS"
    sls_MeasurementDescription,    // the measurement description of the system
    sls_MesValueExtensions,        // measured-value extensions
    sls_SymbolsAndSigns,           // symbol and sign libraries, AutoCAD colours, user palettes
    sls_Users,                     // users configuration
    sls_SystemQueries,             // system queries: the ".WSQ" files of "QUERYDEF/"
    sls_GeotechnicalConfiguration, // geotechnical configuration
    sls_GrainSizeConfiguration,    // grain-size configuration
    sls_DataSequenceImportFilters, // "SONIFLTR.SYS"
    sls_ImportExportFilters,       // "IMEXFLTR.SYS"
    sls_LayerQueries,              // layer queries
    sls_Publications,              // publications
    sls_ReportPlugins,             // report plug-ins of the main INI file
    sls_PaperSizes,                // "PAPERSIZES.SYS" when present
    sls_UnitConversions,           // "BORLEXUNITCONVERSION.SYS" when present
    sls_UnitSystems,               // "BORLEXUNITSSYSTEMS.SYS" when present, the predefined systems
    sls_CurrentUnitSystem,         // the user's current unit system
};
inline constexpr int SystemLibraryStepCount = 20;

// What one step does.
struct TSystemLibraryLoaderSlot
{
    // Loads from the folder (with a trailing "/") into the step's process-wide objects; an
    // EBorlexError ends the whole load and reaches its caller.
    std::function<void(const QString& folder)> Load;
    // Frees what Load made; called even when Load never ran or failed.
    std::function<void()> Free;
    // The system library file the step reads, when one: a damaged file that the program installs by
    // default is then reported as such, with the way back to the default.
    QString FileName;

    bool IsEmpty() const { return !Load && !Free; }
};

// Puts the loader into the step's slot and returns the one it replaces (empty when none), so
// that a loader can run the one it takes over. Main thread, before the load.
TSystemLibraryLoaderSlot RegisterSystemLibraryLoader(TSystemLibraryStep step, TSystemLibraryLoaderSlot slot);
const TSystemLibraryLoaderSlot& SystemLibraryLoader(TSystemLibraryStep step);

// The registered slots in load order (step 2 first).
std::span<const TSystemLibraryLoaderSlot> SystemLibraryLoaders();
// The steps in the fixed order of freeing: registrations first, the unit systems last.
std::span<const TSystemLibraryStep> SystemLibraryFreeOrder();
