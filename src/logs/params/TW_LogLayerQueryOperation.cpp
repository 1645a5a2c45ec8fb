/*
 * Describes one operation of a layer-query file by type, file and id, along with input values and
 * display options that get tree nodes only for the geothermal type. PrepareOperationParams loads
 * the file, looks the operation up by its id and aligns the input values with the definition it
 * finds. Building the tree nodes runs this first, so the nodes are made from aligned values. An
 * EBorlexError from loading or lookup does not reach the caller; its message is kept in LoadError.
 */
#include "logs/params/TW_LogLayerQueryOperation.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/hooks/IBorlexLayerQueries.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"

BORLEX_CLASS_IMPL(TWClass_LogLayerQueryOperation, TW_Borlex)

namespace TWLogLayerQueryOperationDetail {

// "Layer query file".
constexpr uint16_t TextClassName = 3145;
// The input values aligned with a configuration of input properties, values that are not
// configured removed (all of them without a configuration).
void PrepareFromConfig(TWClass_InputPropertiesValues* values, const TW_Borlex* configuration)
{
    if (!values)
        return;
    // The class is tested before the static_cast. An object of another class is treated like a
    // null configuration, which means that all values are removed.
    const auto* properties = configuration && configuration->InheritsFrom(TWClass_InputProperties::StaticClass())
                                 ? static_cast<const TWClass_InputProperties*>(configuration)
                                 : nullptr;
    values->PrepareFromConfig(properties, tipvpo_RemoveNotUsed);
}

} // namespace TWLogLayerQueryOperationDetail

void TWClass_LogLayerQueryOperation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropOperationType);
    InitProperty<TW_PropertyString>(PropOperationFile);
    InitProperty<TW_PropertyInt16>(PropOperationID);
    InitBorlexClass<TWClass_InputPropertiesValues>(PropOperationParams);
    InitBorlexClass<TWClass_LogLayerQueryGeothermic>(PropGeothermicOptions);
}

void TWClass_LogLayerQueryOperation::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The raw byte is tested, since OperationType() would return the default for a bad value and
    // hide it. The types run from 0 to 3, so a stored 4 becomes dloglct_classification.
    if (GetPVByte(PropOperationType) > static_cast<uint8_t>(TLayerQueryOperationType::dloglct_geothermic))
        SetOperationType(TLayerQueryOperationType::dloglct_classification);
}

QString TWClass_LogLayerQueryOperation::GetUserClassName() const
{
    return LocalizedString(TWLogLayerQueryOperationDetail::TextClassName);
}

TLayerQueryOperationType TWClass_LogLayerQueryOperation::OperationType() const
{
    const uint8_t value = GetPVByte(PropOperationType);
    return value <= static_cast<uint8_t>(TLayerQueryOperationType::dloglct_geothermic)
               ? static_cast<TLayerQueryOperationType>(value)
               : TLayerQueryOperationType::dloglct_classification;
}

TWClass_InputPropertiesValues* TWClass_LogLayerQueryOperation::OperationParams() const
{
    return ChildAs<TWClass_InputPropertiesValues>(PropOperationParams);
}

TWClass_LogLayerQueryGeothermic* TWClass_LogLayerQueryOperation::GeothermicOptions() const
{
    return ChildAs<TWClass_LogLayerQueryGeothermic>(PropGeothermicOptions);
}

void TWClass_LogLayerQueryOperation::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    // A null configuration removes all input values. Values entered for a geothermal operation are
    // therefore gone once the type has been changed and the object stored, while the geothermal
    // options are left alone.
    if (OperationType() != TLayerQueryOperationType::dloglct_geothermic)
        TWLogLayerQueryOperationDetail::PrepareFromConfig(OperationParams(), nullptr);
}

void TWClass_LogLayerQueryOperation::TreeViewUI_CreateChildNodes()
{
    // For the other types the method ends here, so no child nodes are added and the layer-query
    // file is not loaded.
    if (!TreeViewUI_HasConnection() || OperationType() != TLayerQueryOperationType::dloglct_geothermic)
        return;
    PrepareOperationParams();
    TreeViewUI_AddChildClass(OperationParams());
    TreeViewUI_AddChildClass(GeothermicOptions());
}

QString TWClass_LogLayerQueryOperation::OperationFileName() const
{
    return GetPVPathString(PropOperationFile);
}

void TWClass_LogLayerQueryOperation::PrepareOperationParams()
{
    if (OperationType() != TLayerQueryOperationType::dloglct_geothermic)
        return;
    IBorlexLayerQueries& queries = IBorlexLayerQueries::Current();
    TW_Borlex* configuration = nullptr;
    bool found = false;
    try {
        TW_Borlex* layerQuery = queries.LoadLayerQuery(OperationFileName());
        configuration = queries.FindGeothermic(layerQuery, OperationID(), found);
        // Reached only when both the load and the lookup have returned without an error. A
        // definition that was not found also clears the text, because that case is reported
        // through found and not by an exception.
        LoadError.clear();
    } catch (const EBorlexError& error) {
        // The values stay as they are; the element shows the error when it draws.
        LoadError = error.Message();
        return;
    }
    // The flag has to be tested before the call: passing on a null configuration for a missing
    // definition would remove all values instead of leaving them as they are.
    if (found)
        TWLogLayerQueryOperationDetail::PrepareFromConfig(OperationParams(), configuration);
}
