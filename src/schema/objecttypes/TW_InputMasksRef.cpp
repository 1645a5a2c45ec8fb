/*
 * Works out which input masks an owner may have by looking at the parent on every call, so nothing
 * about the owner is kept here. The parent is tried first as an object type, then as a table
 * structure. Any other parent ends in an empty descriptor or a refusal.
 */
#include "schema/objecttypes/TW_InputMasksRef.h"

#include "foundation/resources/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <initializer_list>

BORLEX_CLASS_IMPL(TWClass_InputMasksRef, TW_Borlex)

namespace TWInputMasksRefDetail {

bool IsOneOf(uint16_t tableType, std::initializer_list<uint16_t> types)
{
    return std::find(types.begin(), types.end(), tableType) != types.end();
}

const TWClass_ObjectType* OwnerObjectType(const TW_Borlex* parent)
{
    return parent && parent->InheritsFrom(TWClass_ObjectType::StaticClass())
               ? static_cast<const TWClass_ObjectType*>(parent)
               : nullptr;
}

const TWClass_TableDescription* OwnerTableDescription(const TW_Borlex* parent)
{
    // Null means either that the parent is no table structure or that the structure has no
    // description; the callers treat both alike.
    if (!parent || !parent->InheritsFrom(TWClass_TableStructure::StaticClass()))
        return nullptr;
    return static_cast<const TWClass_TableStructure*>(parent)->Description();
}

} // namespace TWInputMasksRefDetail

QString TWClass_InputMasksRef::GetUserClassName() const
{
    return LocalizedString(4130);
}

QString TWClass_InputMasksRef::Descriptor() const
{
    using namespace TWInputMasksRefDetail;
    if (const TWClass_ObjectType* objectType = OwnerObjectType(ParentBorlex()))
        return objectType->Descriptor();
    if (const TWClass_TableDescription* description = OwnerTableDescription(ParentBorlex()))
        return description->Tab_Desc();
    return QString();
}

bool TWClass_InputMasksRef::CanUseMask(TBorlexMaskType maskType) const
{
    using namespace TWInputMasksRefDetail;
    if (const TWClass_ObjectType* objectType = OwnerObjectType(ParentBorlex()))
        return maskType == gmaskt_GeneralData && !objectType->IsDocumentDescription() &&
               !objectType->IsGraphicAttribute();
    // From here the parent can only be a table structure, whose type and component flag decide.
    // Without a description no mask is allowed.
    if (const TWClass_TableDescription* description = OwnerTableDescription(ParentBorlex()))
        return CanUseMaskForTable(maskType, description->Tab_Type(), description->LayerHasComponents());
    return false;
}

bool TWClass_InputMasksRef::CanUseMaskForTable(TBorlexMaskType maskType, uint16_t tableType,
                                               bool layerHasComponents)
{
    using TWInputMasksRefDetail::IsOneOf;
    // The kinds are not exclusive: type 22 takes both the layer-data and the pump-test form of the
    // general data.
    switch (maskType) {
    case gmaskt_GeneralDataWellDesign:
        return IsOneOf(tableType, {3, 26});
    case gmaskt_GeneralDataLayerData:
        return IsOneOf(tableType, {18, 22});
    case gmaskt_GeneralDataDataSequence:
        return tableType == 10;
    case gmaskt_GeneralDataPumpTest:
        return tableType == 22;
    case gmaskt_LayerData:
        // Types 2 and 19 take exactly one of the two layer masks: type 2 with components takes
        // gmaskt_LayerData, without them gmaskt_SubLayerData.
        return IsOneOf(tableType, {2, 19}) && layerHasComponents;
    case gmaskt_SubLayerData:
        return IsOneOf(tableType, {2, 19}) && !layerHasComponents;
    case gmaskt_FilterData:
        return IsOneOf(tableType, {8, 31});
    case gmaskt_GridData:
        return IsOneOf(tableType, {4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 23});
    case gmaskt_GraphicAttributes:
        return tableType == 25;
    case gmaskt_Documents:
        return tableType == 33;
    // gmaskt_GeneralData also ends here, so a table never takes the one kind that object types
    // accept.
    default:
        return false;
    }
}
