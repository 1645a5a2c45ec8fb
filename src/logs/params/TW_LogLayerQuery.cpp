/*
 * Keeps the choice between an operation and a single condition as one byte, next to a child object
 * for each of the two. Both children are set up whatever the byte says, and changing the choice
 * writes only the byte, so the settings of the other branch stay. The tree shows just the chosen
 * branch.
 */
#include "logs/params/TW_LogLayerQuery.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"

BORLEX_CLASS_IMPL(TWClass_LogLayerQuery, TW_Borlex)

namespace TWLogLayerQueryDetail {

// "Layer query".
constexpr uint16_t TextClassName = 2789;

} // namespace TWLogLayerQueryDetail

void TWClass_LogLayerQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropLayerQueryType);
    InitBorlexClass<TWClass_LogLayerQueryOperation>(PropLayerQueryOperation);
    InitBorlexClass<TWClass_LogLayerSingleQuery>(PropLayerSingleQuery);
}

void TWClass_LogLayerQuery::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Tests the raw byte, because LayerQueryType() already turns a bad value into the default and
    // would hide it. A stored 2 lies above dloglqt_singlequery (1) and is rewritten as
    // dloglqt_operation (0).
    if (GetPVByte(PropLayerQueryType) > static_cast<uint8_t>(TLayerQueryType::dloglqt_singlequery))
        SetLayerQueryType(TLayerQueryType::dloglqt_operation);
}

QString TWClass_LogLayerQuery::GetUserClassName() const
{
    return LocalizedString(TWLogLayerQueryDetail::TextClassName);
}

TLayerQueryType TWClass_LogLayerQuery::LayerQueryType() const
{
    const uint8_t value = GetPVByte(PropLayerQueryType);
    return value <= static_cast<uint8_t>(TLayerQueryType::dloglqt_singlequery)
               ? static_cast<TLayerQueryType>(value)
               : TLayerQueryType::dloglqt_operation;
}

TWClass_LogLayerQueryOperation* TWClass_LogLayerQuery::LayerQueryOperation() const
{
    return ChildAs<TWClass_LogLayerQueryOperation>(PropLayerQueryOperation);
}

TWClass_LogLayerSingleQuery* TWClass_LogLayerQuery::LayerSingleQuery() const
{
    return ChildAs<TWClass_LogLayerSingleQuery>(PropLayerSingleQuery);
}

void TWClass_LogLayerQuery::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (LayerQueryType() == TLayerQueryType::dloglqt_singlequery) {
        TWClass_LogLayerSingleQuery* single = LayerSingleQuery();
        if (!single)
            return;
        // The sign below is added through the condition, not through this object, so the condition
        // is given this object's handler and tree node first.
        single->TreeViewUI_AddClass(TreeViewUI_Handler(), TreeViewUI_TreeNode(), nullptr);
        single->TreeViewUI_AddChildClass(single->QuerySign());
        return;
    }
    TreeViewUI_AddChildClass(LayerQueryOperation());
}
