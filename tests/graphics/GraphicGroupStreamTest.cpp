/*
 * Checks that groups, layers and element collections keep their content through a stream, that an
 * item which is no element does not disturb a group, and that a group draws as its reference image
 * shows. GroupWithChildren builds the nested sample shared by the stream tests and by GroupCorpus,
 * which packs it with a layer and collections into bytes, once whole and once cut short. The
 * corpus test compares those bytes with the fixture files and then passes them to
 * CheckObjectStreamInput. A change to the sample therefore changes the expected content of the
 * fixture files as well.
 */
#include "StreamFuzzCheck.h"
#include "TW_FakeGraphic.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns a group with two direct children, a rectangle and an inner group that holds a second
// rectangle. That makes three elements at all depths but a ChildCount of 2.
std::unique_ptr<TWClass_GraphicGroup> GroupWithChildren()
{
    auto group = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    group->Basic()->SetElementName(u"Title block"_s);
    group->SetElementPosition(100, 200, 3000, 1500);
    auto rectangle = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    rectangle->Basic()->SetElementName(u"frame line"_s);
    rectangle->SetElementPosition(150, 250, 500, 400);
    // The move empties the local pointer, so name and position have to be set before this line.
    group->Add(std::move(rectangle));
    auto nested = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    nested->Basic()->SetElementName(u"inner"_s);
    // Values at the limits of int32_t and negative sizes go into the stream as they are; the
    // corpus comparison would show if writing altered them.
    nested->SetElementPosition(INT32_MAX - 5, -7, -40, INT32_MIN);
    nested->Add(TW_Borlex::CreateRoot<TWClass_DrawRectangle>());
    group->Add(std::move(nested));
    return group;
}

TEST(GraphicGroupStream, AGroupKeepsItsChildrenInOrder)
{
    auto group = GroupWithChildren();
    auto loaded = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    loaded->LoadFromBytes(group->SaveToBytes());
    ASSERT_EQ(loaded->ChildCount(), 2);
    EXPECT_EQ(loaded->Basic()->Ident(), WLOT_GraphicGroup);
    EXPECT_EQ(loaded->ChildAt(0)->Basic()->ElementName(), u"frame line"_s);
    // The direct parent is the group's collection of children, not the group itself.
    EXPECT_EQ(loaded->ChildAt(0)->ParentBorlex(), loaded->Children());
    // The cast also proves that the second child was recreated as a group and not as some general
    // element.
    auto* inner = dynamic_cast<TWClass_GraphicGroup*>(loaded->ChildAt(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->ChildCount(), 1);
    // The children find the loaded group as theirs.
    EXPECT_EQ(loaded->ChildAt(0)->GetGraphicGroupInterface(), loaded.get());
}

TEST(GraphicGroupStream, ALoadedLayerKeepsItsOptions)
{
    auto layer = TW_Borlex::CreateRoot<TWClass_Layer>();
    layer->SetOptions(0);
    layer->SetName(u"hidden"_s);
    auto loaded = TW_Borlex::CreateRoot<TWClass_Layer>();
    loaded->LoadFromBytes(layer->SaveToBytes());
    // A stored layer is not made visible again by the defaults of a new one.
    EXPECT_EQ(loaded->Options(), 0);
    EXPECT_EQ(loaded->Name(), u"hidden"_s);
}

TEST(GraphicGroupStream, AnItemThatIsNoElementIsPassedOver)
{
    auto graphic = TW_FakeGraphic::Create();
    TWClass_GraphicGroup* group = graphic->Add(GroupWithChildren());
    auto layer = TW_Borlex::CreateRoot<TWClass_Layer>();
    layer->SetParentBorlex(group->Children());
    // Goes into the collection directly and not through the group's Add, which is how something
    // other than an element gets among the children. The counts below must not include it.
    group->Children()->Insert(std::move(layer));
    group->SetExtention();
    TWO_DeviceContext* none = nullptr;
    TWL_DrawOptions options;
    EXPECT_NO_THROW(group->CheckDraw(none, nullptr, TWO_System::CreatePage(2100, 2970), options));
    // Counts direct children alone: the rectangle inside the inner group is not included, whereas
    // AllElements below descends and reaches it.
    EXPECT_EQ(group->CountElementsByType(WLOT_DrawRectangle), 1);
    auto all = group->Children()->AllElements();
    int count = 0;
    while (all->MoveNext())
        count += all->GetCurrent() ? 1 : 0;
    EXPECT_EQ(count, 3);
}

struct TGroupCorpusFile
{
    QString Name;
    QByteArray Bytes;
};

std::vector<TGroupCorpusFile> GroupCorpus()
{
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    // The temporary group dies at the end of this statement, so the collection has to work on a
    // copy.
    collection->AddClassCopyToCollection(GroupWithChildren().get());
    auto layer = TW_Borlex::CreateRoot<TWClass_Layer>();
    layer->SetNumber(255);
    // Nine characters with two non-ASCII letters, then 40 times x, then two more: 51 characters in
    // all.
    layer->SetName(u"Straße ä."_s + QString(40, u'x') + u"_7"_s);
    layer->SetOptions(-1);
    layer->SetPageVisibility(TLayerPageVisibility(200));
    collection->AddClassCopyToCollection(layer.get());
    auto objects = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    objects->AddClassToCollection(TWClass_GraphicGroup::StaticClass());
    objects->AddClassToCollection(TWClass_Layer::StaticClass());
    collection->AddClassCopyToCollection(objects.get());
    collection->AddClassToCollection(TWClass_GraphicElementAttributes::StaticClass());
    // A single byte of value 3 goes ahead of the saved collection, so both files begin with it.
    const QByteArray whole = QByteArray(1, '\3') + collection->SaveToBytes();
    // The second file ends inside the data, to show how loading copes with truncated input.
    // Multiplying before dividing keeps the cut close to three fifths: 1001 bytes give 3003 / 5 =
    // 600.
    return {{u"graphics_groups_layers.bin"_s, whole},
            {u"graphics_groups_layers_cut.bin"_s, whole.left(whole.size() * 3 / 5)}};
}

TEST(GraphicGroupStream, TheStreamFuzzCorpusHoldsGroupsLayersAndCollections)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const TGroupCorpusFile& file : GroupCorpus()) {
        const QString path = corpus.filePath(file.Name);
        // A fixture is written only when it is missing and the variable is 1. An existing file is
        // never overwritten here, so after an intended format change it has to be removed first.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            // Closed by its destructor at the end of this block, so the bytes are on disk before
            // the file is opened again for reading.
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(in.readAll(), file.Bytes) << path.toStdString();
        // Runs on the bytes built here, not on those read, so it also happens when the comparison
        // above fails.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                               size_t(file.Bytes.size()));
    }
}

} // namespace

namespace {

// A group of two rectangles on a page of 100 x 75 mm: the group's grey corner marks at its
// extent and the children's outlines inside.
TEST(GraphicGroupImage, AGroupDrawsItsCornerMarksAndItsChildren)
{
    // A named object, so that it lasts until the end of the test and covers the drawing below.
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    TWClass_GraphicGroup* group = graphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    group->SetElementPosition(100, 100, 800, 550);
    auto left = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    left->SetElementPosition(150, 150, 300, 200);
    group->Add(std::move(left));
    auto right = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    right->SetElementPosition(500, 300, 350, 300);
    group->Add(std::move(right));
    for (qsizetype i = 0; i < group->ChildCount(); ++i)
        group->ChildAt(i)->SetExtention();
    group->SetExtention();
    // The page at 96 dpi: 100 mm / 25.4 * 96 = 377.95 and 75 mm / 25.4 * 96 = 283.46, rounded to
    // 378 x 283. The world units are tenths of a millimetre, hence 1000 x 750 below.
    QImage image(378, 283, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1000, 750, image.rect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        options.ClipRect = TWRect{0, 0, 1000, 750};
        EXPECT_TRUE(group->CheckDraw(&dc, nullptr, world, options));
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"group-corner-marks"_s));
}

} // namespace
