/*
 * Tests a graphic's layer list: what loading makes of it, how numbers and names are given and
 * found, when a layer is output, and how embedded parts are kept out of a save. Each test builds
 * its own graphic with NewGraphic and works on its layers, either directly through TWClass_Layers
 * or through the LAYER_ calls of the graphic; both act on the same list, so one is often used to
 * check the other. Where a whole document has to be compared, the bytes of SaveToBytes stand for
 * it. Layer numbers start at 1 and stay with their layer, while the index in the list follows the
 * sorted names.
 */
#include "BorlexTestSupport.h"
#include "GraphicDocumentFixtures.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_EmbeddedPartsTakeOut.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TWClass_Graphic> NewGraphic()
{
    return TW_Borlex::CreateRoot<TWClass_Graphic>();
}

// Returns the names in list order, which is the sorted order and not that of the numbers, so
// comparing the result also checks the sorting.
QStringList LayerNames(const TWClass_Layers& layers)
{
    QStringList names;
    for (qsizetype i = 0; i < layers.Count(); ++i)
        names.append(layers.LayerAt(i)->Name());
    return names;
}

TEST(GraphicLayers, AnEmptyListLoadsAsLayer1)
{
    // A stored document whose layer list holds no layer.
    const QByteArray layers = StreamRecord(158, 4, {StreamRecord(157, 1, {}), StreamByteItem(2, 1)});
    // The stream is put together by hand, header first and then one record, because a graphic made
    // in memory already holds Layer 1 and could not store an empty list.
    TBorlexStream stream(GraphicFixtures::Header(u"Borlex20-CADGRF"_s, 0, 17) +
                         GraphicFixtures::Record({layers}));
    auto graphic = NewGraphic();
    graphic->LoadBorlexClassFromStream(stream);
    // Stops the test here on a wrong count, as the next lines read the layer at index 0.
    ASSERT_EQ(graphic->Layers()->Count(), 1);
    EXPECT_EQ(graphic->Layers()->LayerAt(0)->Name(), u"Layer 1"_s);
    EXPECT_EQ(graphic->Layers()->LayerAt(0)->Number(), 1);
    EXPECT_TRUE(graphic->LAYER_Visible(1));
    EXPECT_EQ(graphic->ActLayer(), 1);
    // A new document has the same.
    EXPECT_EQ(LayerNames(*NewGraphic()->Layers()), QStringList{u"Layer 1"_s});
}

TEST(GraphicLayers, ARecordOfAnotherClassInTheLayerListIsDropped)
{
    TBorlexStream stream(GraphicFixtures::ForeignLayer());
    auto graphic = NewGraphic();
    graphic->LoadBorlexClassFromStream(stream);
    EXPECT_EQ(LayerNames(*graphic->Layers()), QStringList{u"Layer 1"_s});
    // Saved and loaded again it is the same.
    auto again = NewGraphic();
    // The second save has to repeat the first byte for byte, so loading the saved form may change
    // nothing further.
    again->LoadFromBytes(graphic->SaveToBytes());
    EXPECT_EQ(again->SaveToBytes(), graphic->SaveToBytes());
}

TEST(GraphicLayers, With255LayersNoNumberIsFreeAndAddingIsRefused)
{
    auto graphic = NewGraphic();
    TWClass_Layers* layers = graphic->Layers();
    // Layer 1 is already there, so the 254 additions for 2 to 255 fill the list. The names are
    // padded to three digits, "L002" to "L255".
    for (int i = 2; i <= 255; ++i)
        layers->AddNewLayer(u"L%1"_s.arg(i, 3, 10, QChar(u'0')));
    EXPECT_EQ(layers->Count(), 255);
    // 0 is the answer for a full list; it cannot be mistaken for a layer, since the numbers begin
    // at 1.
    EXPECT_EQ(layers->GetFirstFree(), 0);
    // Both ways of adding must fail with the same error number; LAYER_SetOrAdd takes 0 as its
    // number to ask for a new layer. The two checks after them show that a refused addition leaves
    // no layer behind.
    EXPECT_EQ(ErrorNumberOf([&] { layers->AddNewLayer(u"One more"_s); }), 1089);
    EXPECT_EQ(ErrorNumberOf([&] { graphic->LAYER_SetOrAdd(0, u"One more"_s, -1); }), 1089);
    EXPECT_EQ(layers->Count(), 255);
    EXPECT_EQ(layers->FindLayer(u"One more"_s), nullptr);
    // A freed number is the next one given.
    graphic->LAYER_Delete(77);
    // 77 lies in the middle of the numbers, so the search has to find the gap and may not simply
    // continue after the highest number.
    EXPECT_EQ(layers->GetFirstFree(), 77);
    EXPECT_EQ(layers->AddNewLayer(u"Again"_s)->Number(), 77);
}

TEST(GraphicLayers, NamesAreFoundIgnoringCaseAndSortedWithCase)
{
    auto graphic = NewGraphic();
    TWClass_Layers* layers = graphic->Layers();
    layers->AddNewLayer(u"road"_s);
    layers->AddNewLayer(u"Road"_s);
    layers->AddNewLayer(u"Buildings"_s);
    // Capitals sort before small letters, hence "Road" before "road". The numbers keep the order
    // of creation: Layer 1 is 1, "road" 2, "Road" 3 and "Buildings" 4.
    EXPECT_EQ(LayerNames(*layers), (QStringList{u"Buildings"_s, u"Layer 1"_s, u"Road"_s, u"road"_s}));
    // SortID is the place in the list counted from 1: index 0 gives 1 and index 3 gives 4.
    EXPECT_EQ(layers->LayerAt(0)->SortID, 1);
    EXPECT_EQ(layers->LayerAt(3)->SortID, 4);
    // The first of the list in its order: "Road" (number 3) before "road" (number 2).
    EXPECT_EQ(graphic->LAYER_NumberByName(u"ROAD"_s), 3);
    EXPECT_EQ(graphic->LAYER_NumberByName(u"road"_s), 3);
    EXPECT_EQ(graphic->LAYER_NumberByName(u"Rivers"_s), -1);
    // LAYER_GetName goes by number, not by index: "Buildings" stands first in the list but is
    // asked for as 4. An unknown number gives an empty name, an unknown name the number -1.
    EXPECT_EQ(graphic->LAYER_GetName(4), u"Buildings"_s);
    EXPECT_EQ(graphic->LAYER_GetName(9), QString());
    // Needed twice, added once.
    EXPECT_EQ(layers->LayerNeeded(u"BUILDINGS"_s)->Number(), 4);
    // A layer can be the active one without being visible: with these arguments the new layer
    // becomes active and stays hidden.
    TWClass_Layer* rivers = graphic->GraphicLayers()->LayerNeeded(u"Rivers"_s, false, true);
    EXPECT_EQ(graphic->ActLayer(), rivers->Number());
    EXPECT_FALSE(graphic->LAYER_Visible(rivers->Number()));
}

TEST(GraphicLayers, OutputByDestinationPageAndKind)
{
    auto graphic = NewGraphic();
    TWClass_Layers* layers = graphic->Layers();
    TWClass_Layer* noScreen = layers->AddNewLayer(u"No screen"_s);
    noScreen->SetNoScreen(true);
    TWClass_Layer* noPrinter = layers->AddNewLayer(u"No printer"_s);
    noPrinter->SetNoPrinter(true);
    TWClass_Layer* firstOnly = layers->AddNewLayer(u"First only"_s);
    firstOnly->SetPageVisibility(FirstPageOnly);
    TWClass_Layer* exceptLast = layers->AddNewLayer(u"Except last"_s);
    exceptLast->SetPageVisibility(ExceptLastPage);
    // Called after the last flag and page rule is set, so that the tables are built from the final
    // state of the layers.
    layers->CreateVisTab();
    // A reference into the page, so the assignments in the loop change the document itself and not
    // a copy.
    TPageInformation& pages = graphic->Page()->PageInformation;

    // One question to LAYER_OutputEnabled: a layer number, a destination and the state of the
    // document in which it is asked. Name only labels the failure message.
    struct TCase
    {
        const char* Name;
        uint8_t Layer;
        TWL_DestType Destination;
        bool Quick;
        int32_t Page;
        int32_t PageCount;
        bool Output;
    };
    // The screen flag counts in a quick layout but not while editing. Page rules count on the
    // printer and in a quick layout, but not on the screen while editing, nor in the DXF case.
    // With "except last", page 1 of 1 is itself the last page and is left out, whereas page 1 of 2
    // is output. A number without a layer is output.
    const TCase cases[] = {
        {"no screen while editing", noScreen->Number(), WLDT_Screen, false, 1, 1, true},
        {"no screen in a quick layout", noScreen->Number(), WLDT_Screen, true, 1, 1, false},
        {"no screen on the printer", noScreen->Number(), WLDT_Printer, false, 1, 1, true},
        {"no printer on the printer", noPrinter->Number(), WLDT_Printer, false, 1, 1, false},
        {"no printer on screen", noPrinter->Number(), WLDT_Screen, false, 1, 1, true},
        {"first only, page 1", firstOnly->Number(), WLDT_Printer, false, 1, 3, true},
        {"first only, page 2", firstOnly->Number(), WLDT_Printer, false, 2, 3, false},
        {"first only on screen while editing", firstOnly->Number(), WLDT_Screen, false, 2, 3, true},
        {"first only, quick layout page 2", firstOnly->Number(), WLDT_Screen, true, 2, 3, false},
        {"except last on a one-page document", exceptLast->Number(), WLDT_Printer, false, 1, 1, false},
        {"except last, page 1 of 2", exceptLast->Number(), WLDT_Printer, false, 1, 2, true},
        {"except last in DXF", exceptLast->Number(), WLDT_DXF, false, 1, 1, true},
        {"absent number on screen", 200, WLDT_Screen, true, 1, 1, true},
        {"absent number on the printer", 200, WLDT_Printer, false, 1, 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // One graphic serves all cases, so the quick flag and both page values are set anew each
        // time; otherwise a case would inherit them from the one before.
        graphic->SetIsQuickLayout(c.Quick);
        pages.CurrentPage = c.Page;
        pages.PageCount = c.PageCount;
        EXPECT_EQ(graphic->LAYER_OutputEnabled(c.Layer, c.Destination), c.Output);
    }
    // An absent number is not visible.
    EXPECT_FALSE(graphic->LAYER_Visible(200));
    // Entry 0 belongs to no layer and behaves like an absent number: not visible, yet enabled for
    // screen and printer.
    EXPECT_FALSE(layers->LayerVisTab[0]);
    EXPECT_TRUE(layers->LayerScreenTab[0]);
    EXPECT_TRUE(layers->LayerPrinterTab[0]);
}

TEST(GraphicLayers, WorkLayersAndSpecialLayers)
{
    auto graphic = NewGraphic();
    // Passing 0 asks for a new layer and returns its number. The bit given last makes it a special
    // layer, which LAYER_IsNormal then denies.
    const int32_t section = graphic->LAYER_SetOrAdd(0, u"Section"_s, TWClass_Layer::BitSectionObjectLayer);
    const int32_t other = graphic->LAYER_SetOrAdd(0, u"Other"_s, -1);
    EXPECT_TRUE(graphic->LAYER_IsSectionObjectLayer(uint8_t(section)));
    EXPECT_FALSE(graphic->LAYER_IsNormal(uint8_t(section)));
    EXPECT_TRUE(graphic->LAYER_IsWork(1));
    EXPECT_FALSE(graphic->LAYER_IsWork(uint8_t(other)));
    // Using all layers widens the work layers to the ordinary ones only; a section object layer
    // stays excluded, as the second check shows.
    graphic->GraphicLayers()->SetUseAllLayers(true);
    EXPECT_TRUE(graphic->LAYER_IsWork(uint8_t(other)));
    EXPECT_FALSE(graphic->LAYER_IsWork(uint8_t(section)));
    // Renaming keeps the number.
    EXPECT_EQ(graphic->LAYER_SetOrAdd(uint8_t(other), u"Renamed"_s, -1), other);
    EXPECT_EQ(graphic->LAYER_GetName(uint8_t(other)), u"Renamed"_s);
}

// The parts inserted from embedded layouts are out of the stream while it is written and back in
// their places afterwards, also when the write fails.
TEST(GraphicLayers, TheTakeOutOfEmbeddedPartsPutsThemBackAlsoAfterAFailure)
{
    auto graphic = NewGraphic();
    const int32_t embedded = graphic->LAYER_SetOrAdd(0, u"Snippet"_s, TWClass_Layer::BitEmbeddedLayoutLayer);
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    // Appends a rectangle to the given list and puts it on the given layer, so that the same
    // helper fills the top level and the group.
    const auto add = [&](TWClass_GraphicObjects* list, uint8_t layer) {
        auto* rectangle = list->AddClassToCollection<TWClass_DrawRectangle>();
        rectangle->GetBasic()->SetLayer(layer);
        return rectangle;
    };
    // The top level gets four objects: a plain rectangle, an embedded one, a group and another
    // plain one. The group holds one embedded and one plain child. Embedded parts thus stand
    // between others, which makes a wrong place after putting back show up.
    add(objects, 1);
    add(objects, uint8_t(embedded));
    auto* group = objects->AddClassToCollection<TWClass_GraphicGroup>();
    group->GetBasic()->SetLayer(1);
    add(group->Children(), uint8_t(embedded));
    add(group->Children(), 1);
    add(objects, 1);
    const QByteArray whole = graphic->SaveToBytes();
    // The addresses are kept only to be compared. They prove that the same objects return to the
    // same places, not equal copies.
    std::vector<const TW_Object*> before(objects->Items().size());
    for (size_t i = 0; i < before.size(); ++i)
        before[i] = objects->Items()[i].get();
    const qsizetype layersBefore = graphic->Layers()->Count();

    QByteArray withoutParts;
    {
        // The parts are out as long as this object lives; its destructor at the end of the block
        // puts them back. The expected 3 are the rectangle at the top level, the one in the group
        // and the layer "Snippet". That leaves 3 of 4 objects and 1 of 2 children.
        TWEmbeddedPartsTakeOut takeOut(*graphic, true);
        EXPECT_EQ(takeOut.TakenCount(), 3);
        EXPECT_EQ(objects->Count(), 3);
        EXPECT_EQ(group->ChildCount(), 1);
        EXPECT_EQ(graphic->Layers()->FindLayer(u"Snippet"_s), nullptr);
        withoutParts = graphic->SaveToBytes();
    }
    EXPECT_LT(withoutParts.size(), whole.size());
    EXPECT_EQ(graphic->SaveToBytes(), whole);
    // The sizes must agree before the loop indexes both lists with the same i.
    ASSERT_EQ(objects->Items().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(objects->Items()[i].get(), before[i]);
    EXPECT_EQ(graphic->Layers()->Count(), layersBefore);

    // The exception leaves the block in which takeOut lives, so unwinding runs its destructor
    // before the exception is caught. The save that follows must therefore equal the untouched
    // document again.
    EXPECT_THROW(
        {
            TWEmbeddedPartsTakeOut takeOut(*graphic, true);
            throw EBorlexError::CreateRes(1631);
        },
        EBorlexError);
    EXPECT_EQ(graphic->SaveToBytes(), whole);
    // An ordinary save takes nothing out while no embedded layout is active, and leaves the parts
    // out once one is; they are back in the document afterwards.
    auto* config = graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    ASSERT_NE(config, nullptr);
    config->SetEnableEmbeddedLayouts(true);
    TWClass_EmbeddedLayout* snippet = config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->AddLayout();
    snippet->SetIsActive(false);
    EXPECT_FALSE(TWEmbeddedPartsTakeOut::EmbeddedLayoutsActive(*graphic));
    // Serves as the size to compare with: embedded layouts are enabled by now, but the only one is
    // inactive, so the parts are still written.
    const QByteArray inactive = graphic->SaveToBytes();
    snippet->SetIsActive(true);
    EXPECT_TRUE(TWEmbeddedPartsTakeOut::EmbeddedLayoutsActive(*graphic));
    const QByteArray active = graphic->SaveToBytes();
    EXPECT_LT(active.size(), inactive.size());
    EXPECT_EQ(objects->Count(), qsizetype(before.size()));
    EXPECT_EQ(graphic->Layers()->Count(), layersBefore);
    // Reading the bytes back shows that the parts are missing from the stream itself, while the
    // document that was saved still has them.
    auto reloaded = NewGraphic();
    reloaded->LoadFromBytes(active);
    EXPECT_EQ(reloaded->Layers()->FindLayer(u"Snippet"_s), nullptr);
    EXPECT_EQ(reloaded->GraphicObjects()->Count(), 3);
    // The portal has a switch of its own; enabling embedded layouts above did not turn it on.
    EXPECT_FALSE(graphic->PortalEnabled());
    config->SetEnablePortalFunctions(true);
    EXPECT_TRUE(graphic->PortalEnabled());
}

} // namespace
