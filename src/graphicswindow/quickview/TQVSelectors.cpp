/*
 * Declares the groups and selectors of the quick-settings tree and keeps their check boxes in step
 * with the class list in a graphic's quick-view configuration. A tree is created below its
 * graphic, fills itself with groups by class number, and then computes one state per selector from
 * two questions: is its class listed, and does the graphic have a handler for it. A click runs
 * through ToggleNode, which changes the node's state first and then adds or removes the class in
 * the list. The parent graphic is looked up anew for each of these steps.
 */
#include "graphicswindow/quickview/TQVSelectors.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "reports/definition/TW_QVC_Reports.h"

#include <optional>

BORLEX_CLASS_IMPL(TWClass_QVC_Group, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_QVC_Layout, TWClass_QVC_Group)
BORLEX_CLASS_IMPL(TWClass_QVC_Scales, TWClass_QVC_Group)
BORLEX_CLASS_IMPL(TWClass_QVC_Texts, TWClass_QVC_Group)
BORLEX_CLASS_IMPL(TWClass_QVC_Selections, TWClass_QVC_Group)
BORLEX_CLASS_IMPL(TWClass_QVC_DataSeq, TWClass_QVC_Group)
BORLEX_CLASS_IMPL(TWClass_QVConfigTree, TW_Borlex)

namespace TWQVSelectorsDetail {

// The class of the number as the registry has it (a stand-in for one not built yet); none for a
// number it does not know.
const TW_MetaClass* RegisteredClass(uint16_t classNumber)
{
    // For an unknown number the registry answers with the base class, so comparing addresses with
    // TW_Borlex is what tells a miss from a hit.
    const TW_MetaClass& cls = TW_ClassRegistry::Current().BorlexClassOrBase(classNumber);
    return &cls == &TW_Borlex::StaticClass() ? nullptr : &cls;
}

// The class number of an object; none for a class without one.
std::optional<uint16_t> ClassNumberOf(const TW_Borlex& object)
{
    try {
        return TW_ClassRegistry::Current().GetBorlexClassGUID(object.ClassType());
    } catch (const std::exception&) {
        // A class without a number is an ordinary answer here, so the exception becomes an empty
        // optional and the node simply counts as not listed.
        return std::nullopt;
    }
}

// Null when the graphic has no quick-view configuration; callers must test it before they look for
// items.
TWClass_GraphicQVClasses* ListOf(TWClass_Graphic& graphic)
{
    TWClass_GraphicQVConfig* config = graphic.QVConfig();
    return config ? config->GraphicQVClasses() : nullptr;
}

// The listed item of the class number; none.
TWClass_GraphicQVClass* ListedItem(TWClass_GraphicQVClasses& list, uint16_t classNumber)
{
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (TWClass_GraphicQVClass* item = list.QVClass(i); item && item->QVClassID() == classNumber)
            return item;
    }
    return nullptr;
}

bool IsGroup(const TW_Borlex& object)
{
    // The reports' group lives with the table reports, below this layer.
    return dynamic_cast<const TWClass_QVC_Group*>(&object) != nullptr ||
           dynamic_cast<const TWClass_QVC_Reports*>(&object) != nullptr;
}

} // namespace TWQVSelectorsDetail

// --- Groups -----------------------------------------------------------------------------------

void TWClass_QVC_Group::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                         TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// The ident must agree with the number the group's accessor passes to GetChildObject. For a class
// number the registry does not know, no child is declared.
void TWClass_QVC_Group::DeclareSelector(uint16_t classNumber, uint8_t ident, int32_t sortId)
{
    if (const TW_MetaClass* cls = TWQVSelectorsDetail::RegisteredClass(classNumber))
        InitBorlexClass(*cls, ident, sortId);
}

void TWClass_QVC_Layout::InitProperties()
{
    TWClass_QVC_Group::InitProperties();
    DeclareSelector(1054, 1, 1);
}

void TWClass_QVC_Layout::InitRuntimeFields()
{
    TWClass_QVC_Group::InitRuntimeFields();
    SetHelpClassID(8774);
}

QString TWClass_QVC_Layout::GetUserClassName() const
{
    return LocalizedString(3032);
}

void TWClass_QVC_Scales::InitProperties()
{
    TWClass_QVC_Group::InitProperties();
    // Idents 1, 2 and 3 are the ones the accessors for vertical scale, horizontal scale and start
    // elevation ask for, so they must change together.
    DeclareSelector(447, 1, 1);
    DeclareSelector(467, 2, 2);
    DeclareSelector(913, 3, 3);
}

void TWClass_QVC_Scales::InitRuntimeFields()
{
    TWClass_QVC_Group::InitRuntimeFields();
    SetHelpClassID(3651);
}

QString TWClass_QVC_Scales::GetUserClassName() const
{
    return LocalizedString(3862);
}

void TWClass_QVC_Texts::InitProperties()
{
    TWClass_QVC_Group::InitProperties();
    DeclareSelector(499, 1, 1);
    DeclareSelector(491, 2, 2);
}

void TWClass_QVC_Texts::InitRuntimeFields()
{
    TWClass_QVC_Group::InitRuntimeFields();
    SetHelpClassID(3662);
}

QString TWClass_QVC_Texts::GetUserClassName() const
{
    return LocalizedString(3463);
}

void TWClass_QVC_Selections::InitProperties()
{
    TWClass_QVC_Group::InitProperties();
    DeclareSelector(500, 1, 1);
}

void TWClass_QVC_Selections::InitRuntimeFields()
{
    TWClass_QVC_Group::InitRuntimeFields();
    SetHelpClassID(4275);
}

QString TWClass_QVC_Selections::GetUserClassName() const
{
    return LocalizedString(7550);
}

void TWClass_QVC_DataSeq::InitProperties()
{
    TWClass_QVC_Group::InitProperties();
    DeclareSelector(492, 1, 1);
}

void TWClass_QVC_DataSeq::InitRuntimeFields()
{
    TWClass_QVC_Group::InitRuntimeFields();
    SetHelpClassID(3673);
}

QString TWClass_QVC_DataSeq::GetUserClassName() const
{
    return LocalizedString(1066);
}

// --- The tree ---------------------------------------------------------------------------------

void TWClass_QVConfigTree::InitProperties()
{
    TW_Borlex::InitProperties();
    // The first number is the ident, the second the sort value, and the two are independent: the
    // layout group below has ident 10 but sort value 1.
    InitBorlexClass<TWClass_QVC_Scales>(1, 2);
    InitBorlexClass<TWClass_QVC_Texts>(2, 3);
    InitBorlexClass<TWClass_QVC_DataSeq>(3, 4);
    // The groups of the table reports, charts, site plans and maps come with their subsystems;
    // until then the registry's stand-ins take their place.
    const struct
    {
        uint16_t ClassNumber;
        uint8_t Ident;
        int32_t Sort;
    } foreign[] = {{469, 4, 5}, {468, 5, 6}, {541, 7, 7}, {902, 8, 8}, {1075, 9, 10}, {1369, 11, 11}};
    for (const auto& group : foreign) {
        // Idents 4 and 5 are declared by the time the loop reaches 7, so 6 goes in just before it.
        // This stands ahead of the registry lookup, so the selections group is declared even when
        // the class of ident 7 is unknown.
        if (group.Ident == 7) // the selections group keeps its place in the ident order
            InitBorlexClass<TWClass_QVC_Selections>(6, 9);
        if (const TW_MetaClass* cls = TWQVSelectorsDetail::RegisteredClass(group.ClassNumber))
            InitBorlexClass(*cls, group.Ident, group.Sort);
    }
    InitBorlexClass<TWClass_QVC_Layout>(10, 1);
}

QString TWClass_QVConfigTree::GetUserClassName() const
{
    return LocalizedString(3512);
}

void TWClass_QVConfigTree::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                            TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

std::unique_ptr<TWClass_QVConfigTree> TWClass_QVConfigTree::CreateForGraphic(TWClass_Graphic& graphic)
{
    std::unique_ptr<TWClass_QVConfigTree> tree = CreateChild<TWClass_QVConfigTree>(&graphic);
    tree->SetHelpClassID(HelpQuickSettings);
    // Must follow the creation below the graphic, since the states are computed from the parent
    // and without one the call returns at once.
    tree->SetCheckState();
    return tree;
}

TWClass_Graphic* TWClass_QVConfigTree::ParentGraphic() const
{
    return dynamic_cast<TWClass_Graphic*>(ParentBorlex());
}

void TWClass_QVConfigTree::SetCheckState()
{
    using namespace TWQVSelectorsDetail;
    TWClass_Graphic* graphic = ParentGraphic();
    if (!graphic)
        return;
    // A null list does not end the work: no selector counts as listed then, but those with a
    // handler still get StateApplicable.
    TWClass_GraphicQVClasses* list = ListOf(*graphic);
    for (qsizetype g = 0; g < Count(); ++g) {
        TW_Borlex* group = At(g)->AsBorlex();
        if (!group)
            continue;
        if (!IsGroup(*group)) {
            // A group that is not built yet: nothing of it can be applied.
            group->StateIndex = StateNone;
            continue;
        }
        for (qsizetype s = 0; s < group->Count(); ++s) {
            TW_Borlex* node = group->At(s)->AsBorlex();
            if (!node)
                continue;
            const std::optional<uint16_t> number = ClassNumberOf(*node);
            const bool listed = list && number && ListedItem(*list, *number);
            auto* selector = dynamic_cast<TWClass_QVC_Elementar*>(node);
            const bool applicable = selector && graphic->QView_GetQVClassHandler(*selector) != nullptr;
            node->StateIndex = listed ? (applicable ? StateListedApplicable : StateListed)
                                      : (applicable ? StateApplicable : StateNone);
        }
    }
}

// A click changes the listing, never the applicability. A listed selector without a handler can
// therefore be taken out (3 to 4) but not put back, because 4 stays 4.
int32_t TWClass_QVConfigTree::ToggledState(int32_t state)
{
    switch (state) {
    case StateApplicable:
        return StateListedApplicable;
    case StateListedApplicable:
        return StateApplicable;
    case StateListed:
        return StateNone;
    default:
        return state;
    }
}

int32_t TWClass_QVConfigTree::ToggleNode(TW_Borlex& node)
{
    const int32_t newState = ToggledState(node.StateIndex);
    if (newState == node.StateIndex)
        return newState;
    // The state is stored here because TreeViewUI_ToggleNodeState changes the graphic's list alone
    // and leaves the node as it is.
    node.StateIndex = newState;
    TreeViewUI_ToggleNodeState(&node, newState);
    return newState;
}

void TWClass_QVConfigTree::TreeViewUI_ToggleNodeState(TW_Borlex* nodeClass, int32_t newState)
{
    using namespace TWQVSelectorsDetail;
    TWClass_Graphic* graphic = ParentGraphic();
    if (!graphic || !nodeClass)
        return;
    TWClass_GraphicQVClasses* list = ListOf(*graphic);
    const std::optional<uint16_t> number = ClassNumberOf(*nodeClass);
    if (!list || !number)
        return;
    if (newState == StateListedApplicable) {
        // The test keeps each class number in the list once, even if the same state is reported
        // twice.
        if (!ListedItem(*list, *number))
            list->AddQVClass(*number);
    } else if (newState == StateApplicable || newState == StateNone) {
        // StateNone comes here as well as StateApplicable, since it is what a listed selector
        // without a handler turns into. A class that is not listed leaves the list untouched.
        if (TWClass_GraphicQVClass* item = ListedItem(*list, *number))
            list->FreeCollectionItem(item);
    }
}
