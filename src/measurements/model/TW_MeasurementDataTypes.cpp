/*
 * Holds the measurement data types of a description or of a data type group, sets how they are
 * shown and edited, and passes bulk work on to them. IsInDataBase looks up the parent chain for a
 * description with a database, and its answer decides clipboard, buttons, frame and help page. The
 * bulk methods walk the list by index through DataType, which can answer null, so each loop tests
 * the item before using it. The list itself covers direct items only. Sub data types are reached
 * through the COMPLEX_ methods of the data type or, for the graphic structure, through the members
 * it returns.
 */
#include "measurements/model/TW_MeasurementDataTypes.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TWFrame_MeasurementDataTypesDB.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MeasurementDataTypes, TW_Borlex)

void TWClass_MeasurementDataTypes::InitProperties()
{
    // The base properties are set up before the item class is fixed to measurement data types.
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MeasurementDataType::StaticClass());
}

void TWClass_MeasurementDataTypes::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8084;
}

QString TWClass_MeasurementDataTypes::GetUserClassName() const
{
    return LocalizedString(2380);
}

void TWClass_MeasurementDataTypes::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                                    TTW_ClipboardInfo& info) const
{
    // The base fills the info first and the database case then empties the clipboard part. In the
    // other order the base call could fill it again.
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
    if (IsInDataBase())
        info.ClipboardInfo = {};
}

void TWClass_MeasurementDataTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    using B = TCollectionFrameButton;
    using O = TCollectionFrameOption;
    // In a database the list cannot be changed by button: buttons and name input are hidden and
    // the button set is empty. Elsewhere a special set with just Add and Delete is offered.
    if (IsInDataBase()) {
        options.CollectionFrameOption = O::tcfb_hidebuttons | O::tcfb_HideNameInput;
        options.CollectionFrameButton = {};
    } else {
        options.CollectionFrameOption = O::tcfb_SpecialButtonSet;
        options.CollectionFrameButton = B::tcfbtn_Add | B::tcfbtn_Delete;
    }
    options.CollectionClass = &TWClass_MeasurementDataType::StaticClass();
    options.OrderImportant = false;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
    // Uniqueness is checked on the GUID property, not on the descriptor. Repeated descriptors are
    // reported by DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs of the description.
    options.CheckUniqueProperty = TWClass_MeasurementDataType::PropGUID;
}

const TW_MetaClass& TWClass_MeasurementDataTypes::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (IsInDataBase())
        return TWFrame_MeasurementDataTypesDB::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

int32_t TWClass_MeasurementDataTypes::GetHelpClassID(int referenceType) const
{
    return IsInDataBase() ? 8619 : TW_Borlex::GetHelpClassID(referenceType);
}

TSTMIdf TWClass_MeasurementDataTypes::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = 0;
    return TSTMIdf::Make(u"Borlex-MeasurementDataTypes"_s, 1, 0);
}

TWClass_MeasurementDataType* TWClass_MeasurementDataTypes::DataType(qsizetype index) const
{
    // The range is tested before the item is fetched: with 3 items, both -1 and 3 give null. The
    // class test that follows makes the static_cast valid, and an item of another class also comes
    // back as null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MeasurementDataType::StaticClass())
               ? static_cast<TWClass_MeasurementDataType*>(item)
               : nullptr;
}

TWClass_MeasurementDescription* TWClass_MeasurementDataTypes::HoldingDescription() const
{
    // The parent search is asked for exactly this class, which is what the static_cast relies on.
    // Without such a parent the result is null, and callers have to test it.
    return static_cast<TWClass_MeasurementDescription*>(
        GetParentClass(TWClass_MeasurementDescription::StaticClass()));
}

bool TWClass_MeasurementDataTypes::IsInDataBase() const
{
    // A list without a description above it counts as outside a database, as does one whose
    // description has no ParentDatabase yet.
    const TWClass_MeasurementDescription* description = HoldingDescription();
    return description && description->ParentDatabase;
}

void TWClass_MeasurementDataTypes::ROOT_GetDataTypeNames(TBorlexStringList& list) const
{
    // The update object lives to the end of the method, so the additions below all happen within
    // its lifetime.
    TBorlexStringListUpdate update(list);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementDataType* dataType = DataType(i);
        // A data type named "Water level" with descriptor "WLV" gives the entry "Water level
        // [WLV]". The attached object is a plain pointer to an item of this collection, so the
        // entry must not be used after that item is freed.
        if (dataType)
            list.AddObject(dataType->GetUserClassName() + u" ["_s + dataType->Descriptor() + u']', dataType);
    }
}

void TWClass_MeasurementDataTypes::COMPLEX_CheckBasicDataTypeDefs() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_MeasurementDataType* dataType = DataType(i))
            dataType->COMPLEX_CheckBasicDataTypeDefs();
    }
}

void TWClass_MeasurementDataTypes::FIXInvalidFieldDefGroup()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementDataType* dataType = DataType(i);
        TWClass_MeasurementParameterGroups* groups =
            dataType ? dataType->MeasurementParameterGroups() : nullptr;
        if (!groups)
            continue;
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            TWClass_MeasurementParameterGroup* group = groups->Group(g);
            TWClass_FieldDefs* fields = group ? group->ParamDefs() : nullptr;
            if (!fields)
                continue;
            for (qsizetype f = 0; f < fields->Count(); ++f) {
                TWClass_FieldDef* field = fields->FieldDef(f);
                // The group descriptor is the reference and the field follows it. A field whose
                // group name already matches under Ext_SameTextAZ keeps its own spelling.
                if (field && !Ext_SameTextAZ(field->Field_Grp(), group->Descriptor()))
                    field->SetField_Grp(group->Descriptor());
            }
        }
    }
}

void TWClass_MeasurementDataTypes::CopyUnitSystem(const QString& sourceGUID, const QString& destinationGUID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_MeasurementDataType* dataType = DataType(i))
            dataType->COMPLEX_CopyUnitSystem(sourceGUID, destinationGUID);
    }
}

void TWClass_MeasurementDataTypes::RemoveUnitSystem(const QString& guid)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_MeasurementDataType* dataType = DataType(i))
            dataType->COMPLEX_RemoveUnitSystem(guid);
    }
}

bool TWClass_MeasurementDataTypes::HasUnitSystem(const QString& guid) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementDataType* dataType = DataType(i);
        // The first data type that knows the unit system ends the search. An empty list answers
        // false.
        if (dataType && dataType->COMPLEX_HasUnitSystem(guid))
            return true;
    }
    return false;
}

void TWClass_MeasurementDataTypes::UNITSYSTEM_PrepareGraphicStructure(const QString& unitSystem)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementDataType* dataType = DataType(i);
        if (!dataType)
            continue;
        // MESPARAM_DATTYPE_PrepareGraphicStructure is called per member, so the complex is opened
        // up here. The unit system methods above leave that step to the data type.
        for (TWClass_MeasurementDataType* member : dataType->COMPLEX_GetPointer())
            member->MESPARAM_DATTYPE_PrepareGraphicStructure(unitSystem);
    }
}

void TWClass_MeasurementDataTypes::COMPLISTS_BuildParameters(TWClass_BorlexTree& tree) const
{
    constexpr int32_t ImageCompareLists = 131;
    // The top node is added before anything is looked up, so the tree has it even when no data
    // type has comparison lists.
    TWClass_BorlexTreeNode* top =
        tree.AddNameDescriptorNode(nullptr, uint16_t{4070}, nullptr, ImageCompareLists, QString());
    for (qsizetype d = 0; d < Count(); ++d) {
        TWClass_MeasurementDataType* dataType = DataType(d);
        const TWClass_CompListGroups* groups = dataType ? dataType->CompareLists() : nullptr;
        // A data type without comparison groups gets no node. A group without lists does get one,
        // because only the lists inside it are counted further down.
        if (!groups || groups->Count() == 0)
            continue;
        TWClass_BorlexTreeNode* dataTypeNode = tree.AddNameDescriptorNode(
            top, dataType->DisplayNameUILocalized(), dataType, ImageCompareLists, QString());
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            TWClass_CompListGroup* group = groups->Group(g);
            if (!group)
                continue;
            TWClass_BorlexTreeNode* groupNode = tree.AddNameDescriptorNode(
                dataTypeNode, group->GroupName(), group, ImageCompareLists, QString());
            const TWClass_CompLists* lists = group->CompLists();
            for (qsizetype l = 0; l < lists->Count(); ++l) {
                // Only this lowest level carries a macro; the nodes above pass an empty string.
                // Group "Soil" with list "Limit A" gives "%LCVALUE:Soil#Limit A", so the names in
                // the macro are those of the group and list at the time the tree is built.
                if (TWClass_CompList* list = lists->List(l))
                    tree.AddNameDescriptorNode(groupNode, list->ListName(), list, ImageCompareLists,
                                               u"%LCVALUE:"_s + group->GroupName() + u'#' + list->ListName());
            }
        }
    }
}
