/*
 * Loads and frees the system library through a table of step slots that carry a load function, a
 * free function and a file name. Static initialisation here fills some slots, and
 * RegisterSystemLibrarySteps lets the other subsystems add theirs before LoadSystemLibrary walks
 * the table. Loading goes through RunStep, which guards the text format and rewords damage in
 * default files, while FreeSystemLibrary follows an order of its own. The code also connects the
 * log parameters to the layer-query registry and gives the service core the same pair of load and
 * free functions.
 */
#include "shell/start/TW_SystemLibraryLoad.h"

#include "automationserver/hooks/IBorlexServiceCore.h"
#include "database/model/TDictionaryDatabaseReader.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "export/publications/TW_Publications.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TW_SystemUtils.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "gis/VEZOCoordinateSystems.h"
#include "gis/formats/TW_GisFormatServices.h"
#include "graphics/documents/document/TW_GraphicLayoutSeries.h"
#include "graphics/documents/document/TW_GraphicQueryNames.h"
#include "graphics/documents/portal/TPortalLinkTargets.h"
#include "graphics/elements/base/TGraphicDataServices.h"
#include "graphics/elements/groups/TGrfDxfColorTable.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "graphics/elements/text/TWO_TextLabelWriter.h"
#include "graphicswindow/TW_SystemPaperSizes.h"
#include "import/TLegacyImport.h"
#include "logs/hooks/IBorlexLayerQueries.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "measurementdata/TMeasurementObjectCopy.h"
#include "measurementdata/TW_DatabaseObject.h"
#include "measurementdata/evaluation/TMeasurementEvaluationServices.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/objectqueries/TMeasurementQueryServices.h"
#include "queries/objectqueries/TW_QuerySystemLoader.h"
#include "reports/element/TW_ReportPlugins.h"
#include "schema/datasequences/TW_DataSequenceTypeServices.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <algorithm>

namespace TWSystemLibraryLoadDetail {

constexpr uint16_t TextDamagedDefaultFile = 10222;

// The loaders of the subsystems below the shell that do not register their own steps.
bool RegisterBuiltInLoaders()
{
    // The file name in a slot is not used for loading here; RunStep needs it to tell whether a
    // damaged file is one of the defaults. A slot with an empty name, like the dictionaries and
    // users slots below, passes its errors on unchanged.
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_ObjectTypes,
                                {&LoadSystemObjectTypeDefinitions, &FreeSystemObjectTypeDefinitions,
                                 QString::fromUtf16(TWClass_ObjectTypeDefinitions::FileName)});
    // The ground-description configurations hang on the object-type definitions.
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_Dictionaries,
                                {[](const QString& folder) {
                                     // Null while no object-type definitions are loaded, so this
                                     // step depends on sls_ObjectTypes having run before it.
                                     // Without definitions the configurations are skipped, but the
                                     // user settings are still restored.
                                     if (const TWClass_ObjectTypeDefinitions* definitions =
                                             SystemObjectTypeDefinitions())
                                         definitions->LoadUGLConfigs(folder);
                                     // Current() is asked when the step runs, not when it is
                                     // registered, so the implementation in place at load time is
                                     // the one used.
                                     IBorlexGroundDescriptions::Current().RestoreUserSettings();
                                 },
                                 {},
                                 QString()});
    // The users configuration lives in the configuration folder, not in the system library.
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_Users,
                                {[](const QString&) {
                                     // The folder argument is ignored on purpose. If there is no
                                     // configuration, or it has no configuration system, the
                                     // loader still runs and gets an empty path.
                                     const TWClass_BorlexConfig* config = BorlexConfig();
                                     // Folder and file name are joined without a separator, so
                                     // ConfigFolder() has to end with one.
                                     LoadBorlexUsersConfig(
                                         config && config->ConfigSystem()
                                             ? config->ConfigSystem()->ConfigFolder() +
                                                   QString::fromUtf16(BorlexUsersConfFileName)
                                             : QString());
                                 },
                                 &FreeBorlexUsersConfig, QString()});
    RegisterSystemPaperSizesLoader();
    RegisterSystemLibraryLoader(
        TSystemLibraryStep::sls_UnitConversions,
        {&LoadUnitConversionSystem, &FreeUnitConversionSystem, QString::fromUtf16(UnitConversionFileName)});
    // Reads the user's current unit system with the unit systems.
    RegisterSystemLibraryLoader(
        TSystemLibraryStep::sls_UnitSystems,
        {&LoadUnitSystems, &FreeUnitSystems, QString::fromUtf16(UnitSystemsFileName)});
    // The value carries no information; it lets the call initialise a namespace-scope constant and
    // so run during static initialisation.
    return true;
}

// In place as soon as the library is loaded, before any subsystem chains its own loader onto them.
const bool BuiltInLoadersRegistered = RegisterBuiltInLoaders();

// The proxy password of the downloads lives in the secret store beside the database passwords.
bool InstallProxyPasswordStore()
{
    // Reading and storing must use the same key, or a saved password would not be found again.
    // Both lambdas capture it by value because they outlive this function.
    const QString key = QStringLiteral("UserSettings\\Proxy");
    SetProxyPasswordStore([key](QString& password) { return WDO_ReadStoredSecret(key, password); },
                          [key](const QString& password) { return WDO_StoreSecret(key, password); });
    return true;
}

const bool ProxyPasswordStoreInstalled = InstallProxyPasswordStore();

bool IsDefaultSystemLibraryFile(const QString& name)
{
    // The list is fetched anew for each question. With an empty list the answer is false, and
    // RunStep then lets the original error through.
    const QStringList defaults = DefaultSystemLibraryFiles();
    return std::any_of(defaults.cbegin(), defaults.cend(),
                       [&name](const QString& file) { return Ext_SameTextAZ(file, name); });
}

// The program installs its own copy of a missing default file at the next start, so a damaged one
// is named with the way out instead of the stream's inner errors.
void RunStep(const TSystemLibraryLoaderSlot& slot, const QString& folder)
{
    // The format scope lives inside the try block, so unwinding has already ended it when the
    // handler starts; the message below is built with the former text format back in force.
    // Exceptions other than EBorlexError are not caught and leave the step as they are.
    try {
        // Texts are Unicode again after the step, even when a legacy read failed half-way.
        TWStringFormatScope unicode(sfUnicode);
        slot.Load(folder);
    } catch (const EBorlexError& e) {
        // The replacement message needs all three: a slot with a file name, an error that means
        // damage, and a file among the defaults. If one is lacking, the bare throw passes on the
        // original exception object with its own type and text. The empty name is tested first, so
        // slots without a file skip the other two checks.
        if (slot.FileName.isEmpty() || !IsDamagedFileError(e) || !IsDefaultSystemLibraryFile(slot.FileName))
            throw;
        // Names the full path inside the folder being loaded, since the user has to find and
        // remove exactly that file.
        throw EBorlexError::CreateResFmt(TextDamagedDefaultFile,
                                         {Ext_SystemLibraryFilePath(folder, slot.FileName)});
    }
}

// The log parameters' layer-query files come from the program's layer-query registry, and their
// geothermal definitions' configured input properties from the loaded query.
class TRegistryLayerQueries final : public IBorlexLayerQueries
{
public:
    TW_Borlex* LoadLayerQuery(const QString& fileName) override
    {
        return SVQ_LoadedLayerQueries().LoadLayerQuery(fileName);
    }
    // The flag and the pointer answer different questions: found tells whether the definition
    // exists, and the result can still be null when an existing definition has no input
    // properties. Callers therefore must not take null to mean that the id is unknown.
    TW_Borlex* FindGeothermic(TW_Borlex* layerQuery, int16_t id, bool& found) override
    {
        found = false;
        // The class check makes the static_cast below valid. A negative id is turned away before
        // the conversion to uint16_t, where -1 would become 65535 and could be looked up as a real
        // number.
        if (!layerQuery || !layerQuery->InheritsFrom(TWClass_SVQ_LayerQuery::StaticClass()) || id < 0)
            return nullptr;
        const TWClass_SVQ_Geothermic* geothermic =
            static_cast<TWClass_SVQ_LayerQuery*>(layerQuery)->FindGeothermic(static_cast<uint16_t>(id));
        found = geothermic != nullptr;
        return geothermic ? geothermic->InputProperties() : nullptr;
    }
    void GetLayerQueriesList(QStringList& list) override
    {
        SVQ_LoadedLayerQueries().GetLayerQueriesList(list);
    }
    TW_Borlex* LoadListedLayerQuery(const QString& entry) override
    {
        // A list entry is display text, so it is first translated into its file name through the
        // registry's index. An entry without a file name gives null and no load is tried.
        const QString fileName = SVQ_LoadedLayerQueries().GetIndexFileName(entry);
        return fileName.isEmpty() ? nullptr : SVQ_LoadedLayerQueries().LoadLayerQuery(fileName);
    }
    bool SVQ_CalcOperationLayer(TW_Borlex* layerQuery, TWClass_BorlexObject& object, const TWClass_Table& layerTable,
                                uint16_t classificationID, const QString& prjID, TWClass_Table& resTab) override
    {
        // A null pointer and an object of another class both end up as null here, and the method
        // then returns false without touching resTab.
        auto* query = dynamic_cast<TWClass_SVQ_LayerQuery*>(layerQuery);
        // The calculation demands this output, but the interface has no place for it, so callers
        // learn just success or failure.
        bool notUnique = false;
        return query && query->SVQ_CalcOperationLayer(
                            object, TSVQ_Operation::wlqo_class, layerTable, classificationID, prjID, 0, resTab,
                            static_cast<TSVQ_CalculationOptions>(TSVQ_CalculationOption::qlcop_WithoutSubLayers),
                            notUnique);
    }
    // Both kinds of column query end in the same calculation on a TWClass_SVQ_LayerQuery. A single
    // query is first wrapped in a temporary classification, while other types are resolved to a
    // query file and one operation in it. wlqce_opid is the answer when the single query, the
    // operation or a usable loaded query is missing, before anything is calculated.
    TSVQ_ClassError CalcClassificationSign(TWClass_BorlexObject& object, const TWClass_LogLayerQuery& query,
                                           const TWClass_Table& layerTable, bool autoRange, double rangeTop,
                                           double rangeBottom, TSVO_LayerPics& pictures) override
    {
        if (query.LayerQueryType() == TLayerQueryType::dloglqt_singlequery) {
            const TWClass_LogLayerSingleQuery* single = query.LayerSingleQuery();
            if (!single)
                return TSVQ_ClassError::wlqce_opid;
            // The condition becomes a classification of one clause with the column's sign.
            auto made = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
            // The sign is optional: without one the clause gets main sign index 0 and the colours
            // of a default-constructed TDrawSign, and the classification is still calculated.
            const TWClass_GraphicSign* sign = single->QuerySign();
            const TDrawSign drawSign = sign ? sign->DrawSign() : TDrawSign();
            made->MakeSingleClausel(object.ObjectDescriptor(), IBorlexSignLibraries::Current().DefaultSignTable(),
                                    single->QueryField(), single->QueryDefinition(), single->QueryDefinition(),
                                    sign ? sign->MainSignIndex() : 0, drawSign.SignColor, drawSign.BackColor);
            // The arguments after the range are the operation id and the geothermic options and
            // parameters, as in the call at the end of this method. The temporary classification
            // is asked for operation 1, and a single condition has no options or parameters, hence
            // the two nulls.
            return made->SVQ_CalcClassificationSign(object, TSVQ_Operation::wlqo_class, layerTable, autoRange,
                                                    rangeTop, rangeBottom, 1, nullptr, nullptr, pictures);
        }
        const TWClass_LogLayerQueryOperation* operation = query.LayerQueryOperation();
        TW_Borlex* loaded = SVQ_LoadedLayerQueries().LoadLayerQuery(operation ? operation->OperationFileName()
                                                                              : QString());
        // InheritsFrom has to succeed before the static_cast further down. The id is checked while
        // still signed: 0 goes through, but -1 would turn into 65535 in the uint16_t conversion
        // and address a different operation.
        if (!operation || !loaded || !loaded->InheritsFrom(TWClass_SVQ_LayerQuery::StaticClass()) ||
            operation->OperationID() < 0)
            return TSVQ_ClassError::wlqce_opid;
        // Classification is the starting value, so its case only breaks, and an operation type not
        // listed in the switch is calculated as a classification too. A new operation type needs
        // its own case here.
        TSVQ_Operation kind = TSVQ_Operation::wlqo_class;
        switch (operation->OperationType()) {
        case TLayerQueryOperationType::dloglct_classification:
            break;
        case TLayerQueryOperationType::dloglct_generalisation:
            kind = TSVQ_Operation::wlqo_general;
            break;
        case TLayerQueryOperationType::dloglct_profiletype:
            kind = TSVQ_Operation::wlqo_abfolge;
            break;
        case TLayerQueryOperationType::dloglct_geothermic:
            kind = TSVQ_Operation::wlqo_geothermic;
            break;
        }
        return static_cast<TWClass_SVQ_LayerQuery*>(loaded)->SVQ_CalcClassificationSign(
            object, kind, layerTable, autoRange, rangeTop, rangeBottom, static_cast<uint16_t>(operation->OperationID()),
            operation->GeothermicOptions(), operation->OperationParams(), pictures);
    }
};

// The portal service's core start loads and frees the same library as the program's start.
class TServiceCoreLibrary final : public IBorlexServiceCore
{
public:
    // The leading :: is essential in both methods: without it the name would find the member
    // itself and recurse without end. The load leaves visibleForm at its default of false, so no
    // events are processed between the steps.
    void LoadSystemLibrary(const QString& systemLibraryFolder) override { ::LoadSystemLibrary(systemLibraryFolder); }
    void FreeSystemLibrary() override { ::FreeSystemLibrary(); }
};

void InstallLayerQueries()
{
    // The two belong together: the step loads the layer queries with the system library, and the
    // hook lets the log parameters reach them through the registry.
    RegisterLayerQuerySystemLibraryStep();
    IBorlexLayerQueries::Install(&ProgramLayerQueries());
}

} // namespace TWSystemLibraryLoadDetail

IBorlexLayerQueries& ProgramLayerQueries()
{
    // Built on the first call and shared by later ones, so the pointer given to Install stays
    // valid after the installing function returns. The object has no data of its own; its answers
    // come from the registry.
    static TWSystemLibraryLoadDetail::TRegistryLayerQueries hook;
    return hook;
}

void LoadSystemLibrary(const QString& systemLibraryFolder, bool visibleForm)
{
    using namespace TWSystemLibraryLoadDetail;
    // Checked before the loop, so a folder that is refused stops the load before the first step
    // has changed anything.
    const QString folder = Ext_CheckedSystemLibraryFolder(systemLibraryFolder);
    // The order comes from the table and not from the order of registration. If a step raises, the
    // loop is left at once; the steps already done stay loaded, as nothing is rolled back here.
    for (const TSystemLibraryLoaderSlot& slot : SystemLibraryLoaders()) {
        // A step for which no subsystem has registered a loader is passed over without an error,
        // and without an event round.
        if (!slot.Load)
            continue;
        RunStep(slot, folder);
        // Event handlers can run here while later steps are still to come, so they must not count
        // on the complete library being loaded.
        if (visibleForm)
            AppProcessMessages();
    }
}

void FreeSystemLibrary()
{
    // Freeing has its own list of steps and looks up each slot by its step; it is not simply the
    // load loop run backwards. Nothing records which steps were loaded, so a free function also
    // runs after a load that stopped half-way, and has to cope with having nothing to free.
    for (TSystemLibraryStep step : SystemLibraryFreeOrder()) {
        const TSystemLibraryLoaderSlot& slot = SystemLibraryLoader(step);
        // Not each step owns something to free: the dictionaries slot registered above has no free
        // function.
        if (slot.Free)
            slot.Free();
    }
}

void RegisterSystemLibrarySteps()
{
    // Keep this ahead of the first LoadSystemLibrary call: a step registered after the load has
    // walked the table is not run until the next load.
    RegisterLegacyImport();
    RegisterMeasurementSystemLibraryLoader();
    RegisterInputMaskAndFilterLoaders();
    RegisterDictionarySystemLibraryStep();
    InstallGroundDescriptions();
    InstallAnalysisConfiguration();
    InstallGrainSizeConfiguration();
    TW_GraphicsStartup::RegisterSystemLibraryStep();
    RegisterACADColorsStep();
    TWO_TextLabelWriter::InstallProgramWriter();
    InstallMeasurementQueryServices();
    InstallMeasurementEvaluationServices();
    InstallDatabaseObjects();
    InstallMeasurementObjectCopy();
    InstallGISCoordinateConversion();
    InstallGISFormatServices();
    RegisterObjectQuerySystemLibraryStep();
    TWSystemLibraryLoadDetail::InstallLayerQueries();
    InstallDataSequenceTypeServices();
    TDictionaryDatabaseReader::Install();
    InstallFrameQueryRenaming();
    InstallDataSequenceLayoutSeries();
    RegisterReportPluginsSystemLibraryStep();
    RegisterPublicationsSystemLibraryStep();
    InstallGraphicDataServices();
    InstallPortalLinkTargets();
    // Static because Install receives its address and the service core may be used long after this
    // function has returned.
    static TWSystemLibraryLoadDetail::TServiceCoreLibrary serviceCore;
    IBorlexServiceCore::Install(&serviceCore);
}
