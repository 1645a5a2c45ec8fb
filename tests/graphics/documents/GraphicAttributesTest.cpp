/*
 * Checks parts of a graphic document: the attributes it takes from an object type, its font and
 * symbol palettes, its unit systems and its multiple selection. The attribute tests depend on
 * object type definitions that the fixture installs system-wide and removes again. The selection
 * tests fill the selection of a document directly with pointers to its elements, then ask what may
 * be done with them. Those elements belong to the document, so the pointers are good only until it
 * is reloaded or destroyed.
 */
#include "BorlexTestSupport.h"
#include "GraphicDocumentFixtures.h"
#include "ObjectTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/documents/document/TW_GraphicUnitSystems.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/symbols/TW_SymbolPalette.h"
#include "graphics/elements/text/TW_FontPalette.h"
#include "graphics/elements/text/TW_NamedFont.h"
#include "objects/TW_ObjectTypeDescription.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// System definitions of one object type "BOREHOLE" with a line table, a polyline table, a table of
// the type that holds no attributes and an ordinary one; and a type "EMPTY" without tables.
class GraphicAttributes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        for (const QString& code : {u"BOREHOLE"_s, u"EMPTY"_s}) {
            auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
            type->SetDescriptor(code);
            type->SetDisplayNameCLDefault(code + u" type"_s);
        }
        definitions->FindObjectType(u"BOREHOLE"_s)->SetOptions(5);
        // Adds a table with a single field to BOREHOLE and sets its option word, by which the line
        // table (2) and the polyline table (1) are found.
        const auto table = [&](const QString& name, uint16_t type, uint32_t option) {
            AddObjectTestTable(*definitions, u"BOREHOLE"_s, name, type, QString(), QString(), {u"F_" + name})
                ->Description()
                ->SetTab_Opt(option);
        };
        // Order matters: this table comes before LINES and has the same option, so a search by
        // option alone would stop here. Only its type 65510 rules it out.
        table(u"SKIPPED"_s, 65510, 2);
        table(u"LINES"_s, 3, 2);
        table(u"POLYS"_s, 3, 1);
        table(u"OTHER"_s, 3, 0);
        // Ownership moves to the system here. The lambda above refers to the local pointer, so
        // tables can no longer be added through it after this line.
        SetSystemObjectTypeDefinitions(std::move(definitions));
    }
    // Clears the system-wide definitions so that tests run later in the same process do not see
    // BOREHOLE and EMPTY.
    void TearDown() override { SetSystemObjectTypeDefinitions(nullptr); }
};

TEST_F(GraphicAttributes, TheTablesOfTheObjectTypeGoByTheirOptionWord)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_GraphicAttributes* attributes = graphic->Attributes();
    EXPECT_FALSE(graphic->GraphicAttributesDefined());
    attributes->SetNewLTPDescriptor(u"BOREHOLE"_s);
    EXPECT_TRUE(graphic->GraphicAttributesDefined());
    EXPECT_EQ(attributes->ObjectTypeDescription()->Descriptor(), u"BOREHOLE"_s);
    EXPECT_EQ(attributes->ObjectTypeDescription()->DisplayName(), u"BOREHOLE type"_s);
    EXPECT_EQ(attributes->ObjectTypeDescription()->Options(), 5u);
    // The skipped table has option 2 as well but comes first; the line table is LINES.
    EXPECT_EQ(attributes->LineAttributes()->Description()->Tab_Desc(), u"LINES"_s);
    EXPECT_EQ(attributes->PolylineAttributes()->Description()->Tab_Desc(), u"POLYS"_s);

    // A type without a line table empties both.
    attributes->SetNewLTPDescriptor(u"EMPTY"_s);
    EXPECT_EQ(attributes->ObjectTypeDescription()->Descriptor(), u"EMPTY"_s);
    EXPECT_TRUE(attributes->LineAttributes()->Description()->Tab_Desc().isEmpty());
    EXPECT_TRUE(attributes->PolylineAttributes()->Description()->Tab_Desc().isEmpty());
    // An unknown type changes nothing.
    attributes->SetNewLTPDescriptor(u"NONE"_s);
    EXPECT_EQ(attributes->ObjectTypeDescription()->Descriptor(), u"EMPTY"_s);
}

TEST(GraphicPalettes, AnEmptyPaletteGetsAnEntryNamedUntitled)
{
    // Both palettes are created through the class registry by number and loaded from a record
    // without entries; the load itself must add the entry.
    for (uint16_t number : {291, 293}) {
        // A stored palette with no entries.
        TBorlexStream stream(StreamRecord(number, 0, {}));
        auto palette = TW_ClassRegistry::Current().CreateClassByNumber(number);
        palette->LoadBorlexClassFromStream(stream);
        ASSERT_EQ(palette->Count(), 1) << number;
        EXPECT_EQ(palette->CollectionItemClass(0)->GetPVString(1), u"untitled"_s);
        EXPECT_EQ(palette->CollectionItemClass(0)->SortID, 1);
    }
    auto fonts = TW_Borlex::CreateRoot<TWClass_FontPalette>();
    EXPECT_EQ(fonts->GetUserClassName(), u"Fonts"_s);
    fonts->AddFont(u"Heading"_s);
    fonts->CheckPropertyValues();
    EXPECT_EQ(fonts->NamedFont(1)->EntryName(), u"Heading"_s);
    // SortID runs one ahead of the index: the entry at index 0 has 1 in the loop above, and the
    // font at index 1 has 2.
    EXPECT_EQ(fonts->NamedFont(1)->SortID, 2);
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_SymbolPalette>()->GetUserClassName(), u"Symbols"_s);
}

TEST(GraphicUnitSystems, TheDefaultUnitSystemIsTheDocumentsAndTheQuickViewFlagIsClearedOnLoad)
{
    auto graphic = GraphicFixtures::LayoutWithRectangle();
    TWClass_GraphicUnitSystems* unitSystems = graphic->GraphicUnitSystems();
    EXPECT_EQ(unitSystems->GetUserClassName(), u"Unit systems"_s);
    unitSystems->SetDefaultUnitSystem(u"{SI}"_s);
    unitSystems->UnitSystemGUIDs()->AddString(u"{SI}"_s);
    unitSystems->SetAllowQuickConfig(true);
    // Set before copying, so that the false found in the copy shows the flag is not carried over,
    // while the default, the list and AllowQuickConfig are.
    unitSystems->QVCDefaultUnitSystemChanged = true;
    EXPECT_EQ(graphic->UnitSystemName(), u"{SI}"_s);
    auto copy = graphic->GetCopyOfGraphic(true, false);
    EXPECT_EQ(copy->UnitSystemName(), u"{SI}"_s);
    EXPECT_TRUE(copy->GraphicUnitSystems()->AllowQuickConfig());
    EXPECT_EQ(copy->GraphicUnitSystems()->UnitSystemGUIDs()->GetString(0), u"{SI}"_s);
    EXPECT_FALSE(copy->GraphicUnitSystems()->QVCDefaultUnitSystemChanged);
}

// The selection of a document: single-object frames, a multi-object frame, plain groups, a
// rectangle, and a rectangle inside a group.
class MultiSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        // The layer number is cut to 8 bits for use as an element's layer. No element starts on
        // this layer; a test moves one there to get a mixed selection.
        Second = uint8_t(Graphic->LAYER_SetOrAdd(0, u"Second"_s, -1));
        TWClass_GraphicObjects* objects = Graphic->GraphicObjects();
        // Frames and plain groups are the same class here and differ only in the ident set on
        // their basic data, which is what the group questions have to tell apart.
        const auto group = [&](uint16_t kind, int32_t x) {
            auto* element = objects->AddClassToCollection<TWClass_GraphicGroup>();
            element->GetBasic()->SetIdent(kind);
            element->SetElementPosition(x, 100, 100, 100);
            element->GetBasic()->SetLayer(1);
            return element;
        };
        Frame1 = group(WLOT_SObjectFrame, 0);
        Frame2 = group(WLOT_SObjectFrame, 200);
        MultiFrame = group(WLOT_MObjectFrame, 400);
        Group1 = group(WLOT_GraphicGroup, 600);
        Group2 = group(WLOT_GraphicGroup, 800);
        Rectangle = objects->AddClassToCollection<TWClass_DrawRectangle>();
        Rectangle->SetElementPosition(50, 900, 20, 40);
        Rectangle->GetBasic()->SetLayer(1);
        // Inner is a child of Group1 and not an element of the document's top level, which decides
        // whether it may be put into a new group.
        Inner = Group1->Children()->AddClassToCollection<TWClass_DrawRectangle>();
        Inner->GetBasic()->SetLayer(1);
    }
    // Replaces the whole selection and writes straight into its list, so even combinations such as
    // a group with its own child can be set up.
    void Select(std::initializer_list<TWClass_GraphicElementar*> elements)
    {
        Graphic->W4_MultiSelected()->SelectedObjects().assign(elements);
    }
    TWClass_MultiSelectedObjects& Selection() { return *Graphic->W4_MultiSelected(); }

    std::unique_ptr<TWClass_Graphic> Graphic;
    uint8_t Second = 0;
    TWClass_GraphicElementar* Frame1 = nullptr;
    TWClass_GraphicElementar* Frame2 = nullptr;
    TWClass_GraphicElementar* MultiFrame = nullptr;
    TWClass_GraphicGroup* Group1 = nullptr;
    TWClass_GraphicElementar* Group2 = nullptr;
    TWClass_GraphicElementar* Rectangle = nullptr;
    TWClass_GraphicElementar* Inner = nullptr;
};

TEST_F(MultiSelection, GroupQuestions)
{
    // JoinCount takes in plain groups and both kinds of frame but no rectangles, so a group and a
    // rectangle give 1, too few to join. Two single frames join, while a single and a multi-object
    // frame do not, though their count is 2. A frame in the selection also rules out destroying
    // groups.
    struct TCase
    {
        const char* Name;
        std::vector<TWClass_GraphicElementar*> Selected;
        bool CanJoin;
        int32_t JoinCount;
        bool CanDestroy;
        int32_t DestroyCount;
        bool CanCreate;
    };
    const TCase cases[] = {
        {"two single frames and a group", {Frame1, Frame2, Group1}, true, 3, false, 3, false},
        {"a single and a multi-object frame", {Frame1, MultiFrame}, false, 2, false, 2, false},
        {"two plain groups", {Group1, Group2}, true, 2, true, 2, false},
        {"a frame among plain groups", {Group1, Frame1, Group2}, true, 3, false, 2, false},
        {"a group and a rectangle", {Group2, Rectangle}, false, 1, true, 1, false},
        {"rectangles", {Rectangle, Inner}, false, 0, false, 0, false},
        {"one rectangle", {Rectangle}, false, 0, false, 0, false},
        {"nothing", {}, false, 0, false, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Selection().SelectedObjects() = c.Selected;
        // An impossible start value: a count of 0 in the last rows then proves that the call wrote
        // it.
        int32_t count = -7;
        EXPECT_EQ(Selection().CanJoinGroups(count), c.CanJoin);
        EXPECT_EQ(count, c.JoinCount);
        EXPECT_EQ(Selection().CanDestroyGroup(count), c.CanDestroy);
        // The count is compared only when destroying is allowed; DestroyCount in the other rows is
        // not checked.
        if (c.CanDestroy)
            EXPECT_EQ(count, c.DestroyCount);
        EXPECT_EQ(Selection().CanCreateGroup(count), c.CanCreate);
        EXPECT_EQ(count, int32_t(c.Selected.size()));
    }
    auto* third = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    // Creating a group works with two rectangles of the top level. The table row with Rectangle
    // and Inner was refused, because Inner already sits in a group.
    Select({Rectangle, third});
    int32_t count = 0;
    EXPECT_TRUE(Selection().CanCreateGroup(count));
    EXPECT_EQ(count, 2);
    // Inner is the only one of the three inside a group. Enabling and disabling are both possible
    // here, and each counts one element, not three.
    Select({Rectangle, Inner, Group2});
    EXPECT_TRUE(Selection().HasElementsInGroup());
    EXPECT_TRUE(Selection().CanDisableGrpElements(count));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Selection().CanEnableGrpElements(count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Selection().GetParentGraphic(), Graphic.get());
}

TEST_F(MultiSelection, LayerNameExtentAndAnchors)
{
    int32_t layer = 0;
    Select({});
    EXPECT_TRUE(Selection().GetMultiSelectedLayerName(layer).isEmpty());
    EXPECT_EQ(layer, -1);
    // Filled with other values first, to show that an empty selection resets the rectangle as well
    // as returning false.
    TWRect extent{1, 2, 3, 4};
    EXPECT_FALSE(Selection().GetExtRSumme(extent));
    EXPECT_EQ(extent, TWRect());
    EXPECT_EQ(Selection().GetParentGraphic(), nullptr);

    Select({Frame1, Rectangle});
    EXPECT_EQ(Selection().GetMultiSelectedLayerName(layer), u"Layer 1"_s);
    EXPECT_EQ(layer, 1);
    Rectangle->GetBasic()->SetLayer(Second);
    EXPECT_EQ(Selection().GetMultiSelectedLayerName(layer), u"on different layers"_s);
    // The number -1 stands for no selection and for mixed layers alike; only the returned name
    // tells the two apart.
    EXPECT_EQ(layer, -1);

    EXPECT_TRUE(Selection().GetExtRSumme(extent));
    // Frame1 covers 0,100 to 100,200 and the rectangle 50,900 to 70,940, since positions are given
    // as left, top, width and height. The sum takes the outermost sides of both.
    EXPECT_EQ(extent, (TWRect{0, 100, 100, 940}));

    Selection().SetAnchorType(at_RightBottom, true);
    for (TWClass_GraphicElementar* element : {Frame1, Rectangle}) {
        EXPECT_EQ(element->GetBasic()->AnchorType(), at_RightBottom);
        EXPECT_TRUE(element->GetBasic()->AnchorDynamic());
    }
    // Frame2 is not selected and must keep its anchor.
    EXPECT_NE(Frame2->GetBasic()->AnchorType(), at_RightBottom);
    // A load frees the elements: the selection lets go of them.
    TBorlexStream other(GraphicFixtures::Layout(u"Other"_s));
    // From here on the fixture's element pointers must not be used, as they refer to the old
    // content; only the selection itself is asked.
    Graphic->LoadBorlexClassFromStream(other);
    EXPECT_TRUE(Selection().SelectedObjects().empty());
}

} // namespace
