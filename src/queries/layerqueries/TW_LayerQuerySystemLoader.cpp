/*
 * Keeps the layer-query registry in one static slot that the load callback fills and the free
 * callback empties. The hook and both accessors read the slot anew at each call and keep no
 * pointer, so they follow a reload. While the slot is empty, the hook's two syntax lookups answer
 * with a neutral value, but its macro call raises an error.
 */
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "objects/IBorlexLayerQueryServices.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <memory>

namespace TWLayerQuerySystemLoaderDetail {

// Handed out by reference so that loading and freeing can replace the content. The slot is built
// at the first call, which makes it independent of the initialisation order of other statics.
std::unique_ptr<TSVQ_LayerQueries>& Registry()
{
    static std::unique_ptr<TSVQ_LayerQueries> registry;
    return registry;
}

// The location objects' syntax classes.
class TRegistryLayerQueryServices final : public IBorlexLayerQueryServices
{
public:
    int32_t GetSyntaxOperationID(const QString& objectTypeDesc, const QString& layerTabDesc) override
    {
        const TSVQ_LayerQueries* registry = Registry().get();
        return registry ? registry->GetSyntaxOperationID(objectTypeDesc, layerTabDesc) : -1;
    }
    QString CheckSchichtSyntaxWLS(const TWClass_BorlexObject& object, const QString& layerTabDesc,
                                  const TWClass_Table& table, const TWClass_Record& record) override
    {
        const TSVQ_LayerQueries* registry = Registry().get();
        const TWClass_TableStructure* structure = record.TableStructure();
        // The record's own structure wins; the table's is only the fallback.
        if (!structure)
            structure = table.TableStructure();
        // The field definitions are dereferenced below, so a missing link at any level ends in an
        // empty result.
        if (!registry || !structure || !structure->FieldDefs())
            return QString();
        return registry->CheckSchichtSyntaxWLS(object.ObjectDescriptor(), layerTabDesc, *structure->FieldDefs(),
                                               record);
    }
    QString LOCVAR_Macro(const QString& wlqName, int32_t wlqOp, int32_t operationID, TWClass_BorlexObject& object,
                         const TWClass_Table& layerTable, const TWClass_Record& record) override
    {
        // Throws 10500 without a registry, unlike the two lookups above.
        return SVQ_LoadedLayerQueries().LOCVAR_Macro(wlqName, wlqOp, operationID, object, layerTable, record);
    }
};

TRegistryLayerQueryServices& ServicesHook()
{
    static TRegistryLayerQueryServices hook;
    return hook;
}

void LoadRegistry(const QString& systemLibraryFolder)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Without a configuration the folder stays empty, and the registry is made all the same.
    const QString queryFolder = config && config->ConfigSystem() ? config->ConfigSystem()->QueryDefFolder() : QString();
    auto registry = std::make_unique<TSVQ_LayerQueries>(queryFolder);
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        registry->LoadSyntaxClasses(*definitions, systemLibraryFolder);
    // Published only once it is filled: an exception while loading leaves the previous registry in
    // place, and until this line the accessors still return the old one or none.
    Registry() = std::move(registry);
}

} // namespace TWLayerQuerySystemLoaderDetail

void RegisterLayerQuerySystemLibraryStep()
{
    using namespace TWLayerQuerySystemLoaderDetail;
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_LayerQueries,
                                {&LoadRegistry, [] { Registry().reset(); }, QString()});
    // The hook stays installed after the registry is freed, hence its null checks.
    IBorlexLayerQueryServices::Install(&ServicesHook());
}

TSVQ_LayerQueries* SVQ_LayerQueries()
{
    return TWLayerQuerySystemLoaderDetail::Registry().get();
}

TSVQ_LayerQueries& SVQ_LoadedLayerQueries()
{
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    // "Layer queries are not available in this program version."
    if (!registry)
        throw EBorlexError::CreateRes(10500);
    return *registry;
}
