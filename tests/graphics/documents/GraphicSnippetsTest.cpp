/*
 * Checks how layout files embedded in a host layout are inserted on load, kept out of the saved
 * file, refreshed, merged into frames and refused when their chain loops or grows too deep. The
 * helpers write small layouts to a temporary folder, and the tests load a host and read back
 * element names, layers and messages. A snippet not in the foreground goes before the host's own
 * elements, one in the foreground after them, so the expected lists show placement as well as
 * content. Files are read with Load when snippets should appear, and from raw bytes when only the
 * stored content matters.
 */
#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicDocumentFactory.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicSnippetsTestDetail {

// One snippet entry to write into a layout. FileName is stored as given, and a relative one is
// later resolved against the folder of the layout that holds it.
struct TSnippetDef
{
    QString FileName;
    bool ForeGround = false;
};

// The list belongs to the graphic's configuration, so the pointer is good only while the graphic
// lives.
TWClass_EmbeddedLayouts* Snippets(TWClass_Graphic& graphic)
{
    auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    return config->EmbeddedLayoutsConfig()->EmbeddedLayouts();
}

// A layout file with rectangles of the given widths and the snippets, in that order.
void WriteLayout(const QString& fileName, const std::vector<double>& widths,
                 const std::vector<TSnippetDef>& snippets = {})
{
    // Saving into a folder that does not exist throws, so names such as "parts/title.wlo" need
    // their folder made first.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    for (double width : widths) {
        auto* rectangle = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        rectangle->GetBasic()->SetLayer(1);
        // The "width" is kept as the element's name, not as geometry: 11 is stored as "11", and
        // Widths turns it back into 11. The numbers thus act as labels that show which file an
        // element came from.
        rectangle->GetBasic()->SetElementName(QString::number(width));
    }
    if (!snippets.empty()) {
        auto* config = graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
        config->SetEnableEmbeddedLayouts(true);
        // The named files need not exist yet. The chain tests rely on this when they write a.wlo
        // before b.wlo, or a layout that embeds itself.
        for (const TSnippetDef& def : snippets) {
            TWClass_EmbeddedLayout* snippet = Snippets(*graphic)->AddLayout();
            snippet->SetLayoutFileName(def.FileName);
            snippet->SetForeGround(def.ForeGround);
        }
    }
    graphic->SaveToFile(fileName);
}

// Loads by file name, which also inserts the enabled snippets. A snippet that fails does not make
// this throw; its reason is left in the snippet's CurrentMessage.
std::unique_ptr<TWClass_Graphic> Load(const QString& fileName)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromFileExt(fileName, nullptr);
    return graphic;
}

// Lists top-level elements only, in collection order, without going into groups or frames. A name
// that is not a number gives 0.
std::vector<double> Widths(const TWClass_Graphic& graphic)
{
    std::vector<double> widths;
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        widths.push_back(objects->ElementAt(i)->GetBasic()->ElementName().toDouble());
    return widths;
}

// Resolves ".." and symbolic links. Qt returns an empty string for a file that does not exist, so
// the file has to be written before this is called.
QString Canonical(const QString& fileName)
{
    return QFileInfo(fileName).canonicalFilePath();
}

// Builds the expected refusal by putting the quoted canonical path in place of "%s" in text 2003.
// The file must exist, or the quotes would enclose nothing.
QString Refusal(const QString& fileName)
{
    return LocalizedString(2003).replace(u"%s"_s, u'"' + Canonical(fileName) + u'"');
}

// Gives each test two separate temporary folders, removed with the fixture. FOther holds a file
// that can only be reached from the host by an absolute path.
class GraphicSnippets : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return FFolder.filePath(name); }
    QTemporaryDir FFolder;
    QTemporaryDir FOther;
};

TEST_F(GraphicSnippets, TwoSnippetsLoadOntoTheirLayersAndStayOutOfTheSavedFile)
{
    // One snippet in a folder relative to the host, one absolute elsewhere above the document.
    WriteLayout(Path(u"parts/title.wlo"_s), {11, 12, 13});
    const QString legend = FOther.filePath(u"legend.wlo"_s);
    WriteLayout(legend, {21});
    const QString host = Path(u"host.wlo"_s);
    WriteLayout(host, {1, 2}, {{u"parts/../parts/title.wlo"_s, false}, {legend, true}});

    auto graphic = Load(host);
    // The title is a background snippet, so 11, 12, 13 come before the host's 1, 2; the legend is
    // in the foreground, so 21 comes last.
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{11, 12, 13, 1, 2, 21}));
    TWClass_EmbeddedLayout* title = Snippets(*graphic)->Layout(0);
    TWClass_EmbeddedLayout* second = Snippets(*graphic)->Layout(1);
    // The absolute name is normalised, while the layer name checked below keeps the spelling
    // stored in the host, "parts/../parts/title.wlo".
    EXPECT_EQ(title->AbsoluteFileName(), Canonical(Path(u"parts/title.wlo"_s)));
    EXPECT_EQ(title->CurrentMessage, QString());
    // An ID of -1 means that the snippet has no layer. It must be ruled out before the cast to
    // uint8_t, which would turn -1 into 255.
    ASSERT_GE(title->CurrentLayerID, 0);
    ASSERT_GE(second->CurrentLayerID, 0);
    const TWClass_Layer* layer = graphic->Layers()->ByNumber(uint8_t(title->CurrentLayerID));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->EmbeddedLayoutLayer());
    EXPECT_EQ(layer->Name(), u"parts/../parts/title.wlo"_s);
    // The part was written on layer 1 of its own file; inserting it moves it to the layer made for
    // the snippet.
    EXPECT_EQ(graphic->GraphicObjects()->ElementAt(0)->GetBasic()->Layer(), title->CurrentLayerID);
    // Includes the two snippet layers, which is why the stored and the stripped document are
    // expected to have two fewer.
    const qsizetype layers = graphic->Layers()->Count();

    // Saved, the snippet parts are not in the file and are back in the document; loaded again
    // they come back from their files.
    const QString saved = Path(u"saved.wlo"_s);
    graphic->SaveToFile(saved);
    EXPECT_EQ(Widths(*graphic).size(), 6u);
    EXPECT_EQ(graphic->Layers()->Count(), layers);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Reading the bytes directly shows what the file itself holds, without the snippets being
    // drawn in again as Load would do.
    stored->LoadFromBytes(file.readAll());
    EXPECT_EQ(Widths(*stored), (std::vector<double>{1, 2}));
    EXPECT_EQ(stored->Layers()->Count(), layers - 2);
    auto reloaded = Load(saved);
    EXPECT_EQ(Widths(*reloaded), (std::vector<double>{11, 12, 13, 1, 2, 21}));

    // A write that fails leaves the parts in the document as well.
    EXPECT_THROW(graphic->SaveToFile(Path(u"no/such/folder/x.wlo"_s)), std::exception);
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{11, 12, 13, 1, 2, 21}));
    EXPECT_EQ(graphic->Layers()->Count(), layers);

    // Removed, the parts and their layers are gone; refreshed, they are back once.
    graphic->LAYOUTSNIPPETS_RemoveLayouts();
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{1, 2}));
    EXPECT_EQ(graphic->Layers()->Count(), layers - 2);
    EXPECT_EQ(title->CurrentLayerID, -1);
    graphic->LAYOUTSNIPPETS_RefreshLayouts();
    // Inserting straight after a refresh must not add the parts a second time; otherwise 11, 12,
    // 13 and 21 would each appear twice.
    graphic->LAYOUTSNIPPETS_InsertLayouts();
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{11, 12, 13, 1, 2, 21}));
}

TEST_F(GraphicSnippets, ALayerChoiceSurvivesARefreshAndAChangedFileIsInsertedAgain)
{
    const QString part = Path(u"part.wlo"_s);
    WriteLayout(part, {7});
    WriteLayout(Path(u"other.wlo"_s), {8});
    const QString host = Path(u"host.wlo"_s);
    WriteLayout(host, {1}, {{u"part.wlo"_s}, {u"other.wlo"_s, true}});
    auto graphic = Load(host);
    TWClass_EmbeddedLayout* snippet = Snippets(*graphic)->Layout(0);
    TWClass_Layer* layer = graphic->Layers()->ByNumber(uint8_t(snippet->CurrentLayerID));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->Visible());
    layer->SetVisible(false);
    layer->SetNoPrinter(true);
    // Hands the changed flags to the snippet side. The refresh builds the snippet's layer again,
    // so the flags have to be remembered outside that layer to survive.
    graphic->LAYOUTSNIPPETS_LayerOptionChanged(*layer);
    graphic->LAYOUTSNIPPETS_RefreshLayouts();
    // Looked up again by the current ID, because neither the old pointer nor the old number can be
    // relied on after a refresh.
    layer = graphic->Layers()->ByNumber(uint8_t(snippet->CurrentLayerID));
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->Visible());
    EXPECT_TRUE(layer->NoPrinter());
    EXPECT_FALSE(layer->NoScreen());

    // The embedded file changes on disk: only its snippet is inserted again.
    WriteLayout(part, {70, 71});
    // The part has already changed on disk, but "other.wlox" is not the file of any snippet, so
    // the old 7 stays in place.
    graphic->LAYOUTSNIPPETS_CheckChanges(Path(u"other.wlo"_s) + u"x"_s, false);
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{7, 1, 8}));
    graphic->LAYOUTSNIPPETS_CheckChanges(part, false);
    // The new parts 70, 71 take the place of 7 in front of the host's 1, and the foreground part 8
    // keeps its place at the end.
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{70, 71, 1, 8}));
}

TEST_F(GraphicSnippets, ASnippetLeadingBackIntoTheChainIsRefused)
{
    // The host embeds itself; a.wlo embeds b.wlo, which embeds a.wlo again.
    const QString self = Path(u"self.wlo"_s);
    WriteLayout(self, {1}, {{u"self.wlo"_s}});
    auto graphic = Load(self);
    // Only the snippet is refused; the host still loads with its own element.
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{1}));
    const QString message = Snippets(*graphic)->Layout(0)->CurrentMessage;
    // The message opens with text 2015 and the file whose snippet failed, then gives the reason on
    // the next line. Here both name the same file, as the host embeds itself.
    EXPECT_TRUE(message.startsWith(LocalizedString(2015) + u": \""_s + Canonical(self) + u"\":\r\n"_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(Refusal(self))) << message.toStdString();

    WriteLayout(Path(u"a.wlo"_s), {10}, {{u"b.wlo"_s}});
    WriteLayout(Path(u"b.wlo"_s), {20}, {{u"a.wlo"_s}});
    const QString host = Path(u"host.wlo"_s);
    WriteLayout(host, {1}, {{u"a.wlo"_s}});
    auto chained = Load(host);
    // Each snippet is in the background of its parent, so the deepest part comes first: 20 from
    // b.wlo, 10 from a.wlo, then the host's 1. Refusing the second a.wlo does not drop b.wlo's own
    // element.
    EXPECT_EQ(Widths(*chained), (std::vector<double>{20, 10, 1}));
    // The host knows only the snippet a.wlo, so a failure further down has to be passed up into
    // its message, which names b.wlo as the embedding file and a.wlo as the refused one.
    const QString refused = Snippets(*chained)->Layout(0)->CurrentMessage;
    EXPECT_TRUE(refused.contains(u'"' + Canonical(Path(u"b.wlo"_s)) + u"\":"_s)) << refused.toStdString();
    EXPECT_TRUE(refused.contains(Refusal(Path(u"a.wlo"_s)))) << refused.toStdString();
}

TEST_F(GraphicSnippets, AChainDeeperThanSixteenIsRefusedAtItsSeventeenthFile)
{
    for (int i = 1; i <= 17; ++i) {
        std::vector<TSnippetDef> next;
        // f17 embeds nothing, and no file occurs twice in the chain, so the refusal can only come
        // from the depth and not from a loop.
        if (i < 17)
            next.push_back({u"f%1.wlo"_s.arg(i + 1)});
        WriteLayout(Path(u"f%1.wlo"_s.arg(i)), {double(i)}, next);
    }
    WriteLayout(Path(u"host.wlo"_s), {100}, {{u"f1.wlo"_s}});
    auto graphic = Load(Path(u"host.wlo"_s));
    std::vector<double> expected;
    // f1 to f16 are accepted. As each one lies in the background of the one above, the list runs
    // 16, 15, down to 1, followed by the host's 100.
    for (int i = 16; i >= 1; --i)
        expected.push_back(i);
    expected.push_back(100);
    EXPECT_EQ(Widths(*graphic), expected);
    const QString message = Snippets(*graphic)->Layout(0)->CurrentMessage;
    EXPECT_TRUE(message.contains(Refusal(Path(u"f17.wlo"_s)))) << message.toStdString();
}

TEST_F(GraphicSnippets, ASnippetThatCannotBeLoadedLeavesTheOthersLoaded)
{
    QFile broken(Path(u"broken.wlo"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no layout at all");
    // Closed before loading, so that the text is written out and the loader meets a file that
    // exists but is no layout.
    broken.close();
    WriteLayout(Path(u"good.wlo"_s), {5});
    const QString host = Path(u"host.wlo"_s);
    // The two failing snippets stand before the good one, so the test would catch an insertion
    // that stops at the first error.
    WriteLayout(host, {1}, {{u"missing.wlo"_s}, {u"broken.wlo"_s}, {u"good.wlo"_s}});
    auto graphic = Load(host);
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{5, 1}));
    const QString prefix = LocalizedString(2015) + u": \""_s + host + u"\":\r\n"_s;
    for (int i : {0, 1}) {
        const TWClass_EmbeddedLayout* snippet = Snippets(*graphic)->Layout(i);
        EXPECT_TRUE(snippet->CurrentMessage.startsWith(prefix)) << snippet->CurrentMessage.toStdString();
        // Something must follow the prefix: the reason itself, whose wording depends on the
        // failure and is not compared here.
        EXPECT_GT(snippet->CurrentMessage.size(), prefix.size());
        EXPECT_EQ(snippet->CurrentLayerID, -1);
    }
    EXPECT_TRUE(Snippets(*graphic)->Layout(0)->CurrentMessage.contains(u"missing.wlo"_s));
    EXPECT_EQ(Snippets(*graphic)->Layout(2)->CurrentMessage, QString());
}

// A multi-object frame at the rectangle with named members and frame queries.
TWClass_MObjectFrame* AddFrame(TWClass_Graphic& graphic, const TWRect& place, const QStringList& members,
                               const QStringList& queries)
{
    // Right and Bottom of the rectangle are used as width and height. A frame given as {500, 400,
    // 1500, 1000} therefore reaches to 2000 across and 1400 down, which the expected merged sizes
    // depend on.
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    frame->SetElementPosition(place.Left, place.Top, place.Right, place.Bottom);
    frame->GetBasic()->SetLayer(1);
    for (const QString& name : members) {
        auto* member = frame->Children()->AddClassToCollection<TWClass_DrawRectangle>();
        member->GetBasic()->SetLayer(1);
        member->GetBasic()->SetElementName(name);
    }
    for (const QString& name : queries)
        frame->FrameSingleQueries()->AddSingleQuery()->SetQueryName(name);
    return frame;
}

// An element without a child collection gives an empty list, because the loop tests the pointer
// before each use.
QStringList MemberNames(const TWClass_GraphicElementar& frame)
{
    QStringList names;
    const TWClass_GraphicObjects* members = TWClass_GraphicObjects::GroupChildren(&frame);
    for (qsizetype i = 0; members && i < members->Count(); ++i)
        names << members->ElementAt(i)->GetBasic()->ElementName();
    return names;
}

// A layer of -1 selects the frame's own queries; a snippet's CurrentLayerID selects the copies
// that came with that snippet.
QStringList QueryNames(const TWClass_MObjectFrame& frame, int32_t embeddedLayer)
{
    QStringList names;
    const TWClass_WQSingleQueries* queries = frame.FrameSingleQueries();
    for (qsizetype i = 0; queries && i < queries->Count(); ++i)
        if (queries->Item(i)->EmbeddedLayoutLayer == embeddedLayer)
            names << queries->Item(i)->QueryName();
    return names;
}

void SetPage(TWClass_Graphic& graphic, int32_t width, int32_t height)
{
    TWClass_PageParams* params = graphic.Page()->GetPageParams();
    params->SetPageSizeX(width);
    params->SetPageSizeY(height);
}

// Adds a snippet to a graphic in memory, so a test can combine it with frames or a page size
// before saving. Nothing is inserted here; the tests see the parts only after saving the host and
// loading it again.
void Embed(TWClass_Graphic& graphic, const QString& fileName, bool foreGround, bool fitToDestination)
{
    auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    config->SetEnableEmbeddedLayouts(true);
    TWClass_EmbeddedLayout* snippet = Snippets(graphic)->AddLayout();
    snippet->SetLayoutFileName(fileName);
    snippet->SetForeGround(foreGround);
    snippet->SetFitToDestination(fitToDestination);
}

// One placement and the full member order expected in the merged frame, with the host's own "h1"
// included.
struct TFrameMergeCase
{
    bool ForeGround;
    QStringList Members;
};

// Built on the plain fixture to reuse its folders and Path, with the merge case added as the test
// parameter.
class GraphicSnippetFrames : public GraphicSnippets, public ::testing::WithParamInterface<TFrameMergeCase>
{
};

TEST_P(GraphicSnippetFrames, ASnippetFrameMergesIntoTheFirstFrameWhichGrows)
{
    auto part = TW_Borlex::CreateRoot<TWClass_Graphic>();
    AddFrame(*part, TWRect{500, 400, 1500, 1000}, {u"s1"_s, u"s2"_s}, {u"Borehole"_s});
    // An ordinary element beside the snippet's frame, to show that only the frame is merged and
    // the rest still arrives as elements of its own.
    auto* loose = part->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    loose->GetBasic()->SetElementName(u"loose"_s);
    part->SaveToFile(Path(u"part.wlo"_s));

    auto host = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* before = host->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    before->GetBasic()->SetElementName(u"host rectangle"_s);
    AddFrame(*host, TWRect{0, 0, 1000, 1000}, {u"h1"_s}, {u"Own"_s});
    Embed(*host, u"part.wlo"_s, GetParam().ForeGround, false);
    host->SaveToFile(Path(u"host.wlo"_s));

    auto graphic = Load(Path(u"host.wlo"_s));
    const TWClass_EmbeddedLayout* snippet = Snippets(*graphic)->Layout(0);
    ASSERT_GE(snippet->CurrentLayerID, 0) << snippet->CurrentMessage.toStdString();
    // The snippet's frame is no element of its own: its members are in the document's frame.
    const TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    // The host's rectangle, the host's frame and "loose" make three; a fourth would mean that the
    // snippet's frame was added beside the host's.
    ASSERT_EQ(objects->Count(), 3);
    EXPECT_EQ(objects->CountByType(WLOT_MObjectFrame), 1);
    auto* frame = static_cast<TWClass_MObjectFrame*>(objects->FindByName(WLOT_MObjectFrame, QString()));
    // Runs only if the lookup by empty name found nothing, and then takes the last frame by type;
    // the count above has shown that there is just one.
    for (qsizetype i = 0; !frame && i < objects->Count(); ++i)
        if (objects->ElementAt(i)->GetBasic()->Ident() == WLOT_MObjectFrame)
            frame = static_cast<TWClass_MObjectFrame*>(objects->ElementAt(i));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(MemberNames(*frame), GetParam().Members);
    // The frame grows to cover both areas. The host's ends at 1000, 1000 and the snippet's at 500
    // + 1500 = 2000 and 400 + 1000 = 1400, so the result is {0, 0, 2000, 1400}.
    EXPECT_EQ(frame->ExtR, (TWRect{0, 0, 2000, 1400}));
    EXPECT_EQ(QueryNames(*frame, -1), QStringList{u"Own"_s});
    EXPECT_EQ(QueryNames(*frame, snippet->CurrentLayerID), QStringList{u"Borehole"_s});

    // Saved, neither the members nor the query copies of the snippet are in the file.
    graphic->SaveToFile(Path(u"saved.wlo"_s));
    QFile file(Path(u"saved.wlo"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    stored->LoadFromBytes(file.readAll());
    for (qsizetype i = 0; i < stored->GraphicObjects()->Count(); ++i) {
        // The frame is picked by type, so the check does not depend on its position in the stored
        // list.
        const TWClass_GraphicElementar* element = stored->GraphicObjects()->ElementAt(i);
        if (element->GetBasic()->Ident() != WLOT_MObjectFrame)
            continue;
        EXPECT_EQ(MemberNames(*element), QStringList{u"h1"_s});
        EXPECT_EQ(QueryNames(*static_cast<const TWClass_MObjectFrame*>(element), -1), QStringList{u"Own"_s});
    }

    // Removed, the frame keeps only its own members and queries.
    graphic->LAYOUTSNIPPETS_RemoveLayouts();
    // The same frame pointer is still used after the removal: the frame belongs to the host, and
    // only what the snippet added is taken out of it.
    EXPECT_EQ(MemberNames(*frame), QStringList{u"h1"_s});
    EXPECT_EQ(frame->FrameSingleQueries()->Count(), 1);
    // Three elements less "loose" leaves the host's rectangle and its frame.
    EXPECT_EQ(graphic->GraphicObjects()->Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Placement, GraphicSnippetFrames,
                         ::testing::Values(TFrameMergeCase{false, {u"s1"_s, u"s2"_s, u"h1"_s}},
                                           TFrameMergeCase{true, {u"h1"_s, u"s1"_s, u"s2"_s}}),
                         [](const ::testing::TestParamInfo<TFrameMergeCase>& info) {
                             // Names each case after its placement. GoogleTest needs these names
                             // to be unique and free of spaces and punctuation, so another case
                             // with the same flag would need a different scheme.
                             return std::string(info.param.ForeGround ? "ForeGround" : "BackGround");
                         });

TEST_F(GraphicSnippets, ASnippetFrameWithoutAFrameInTheDocumentBecomesItsFrame)
{
    auto part = TW_Borlex::CreateRoot<TWClass_Graphic>();
    AddFrame(*part, TWRect{0, 0, 600, 600}, {u"a"_s}, {});
    AddFrame(*part, TWRect{700, 0, 600, 600}, {u"b"_s}, {u"Second"_s});
    part->SaveToFile(Path(u"part.wlo"_s));
    auto host = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The host has no element at all, so the frame found after loading must come from the snippet.
    Embed(*host, u"part.wlo"_s, false, false);
    host->SaveToFile(Path(u"host.wlo"_s));

    auto graphic = Load(Path(u"host.wlo"_s));
    // The first snippet frame comes over as it is; the second merges into it.
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
    auto* frame = static_cast<TWClass_MObjectFrame*>(graphic->GraphicObjects()->ElementAt(0));
    // The second frame merges as background, so its "b" goes in front of the "a" already there.
    EXPECT_EQ(MemberNames(*frame), (QStringList{u"b"_s, u"a"_s}));
    // The second frame starts at 700 and is 600 wide, so the merged one reaches to 1300; both are
    // 600 high.
    EXPECT_EQ(frame->ExtR, (TWRect{0, 0, 1300, 600}));
    EXPECT_EQ(QueryNames(*frame, Snippets(*graphic)->Layout(0)->CurrentLayerID), QStringList{u"Second"_s});
}

TEST_F(GraphicSnippets, FittedToTheDestinationASnippetTakesTheDocumentsPage)
{
    auto part = TW_Borlex::CreateRoot<TWClass_Graphic>();
    SetPage(*part, 1000, 1000);
    auto* stretched = part->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    stretched->SetElementPosition(100, 100, 200, 300);
    // Left and right anchors together let the width follow the page. No bottom anchor is set, and
    // the height is not checked below.
    stretched->GetBasic()->SetAnchorDynamic(true);
    stretched->GetBasic()->SetAnchorLeft(true);
    stretched->GetBasic()->SetAnchorRight(true);
    stretched->GetBasic()->SetAnchorTop(true);
    part->SaveToFile(Path(u"part.wlo"_s));
    for (bool fit : {false, true}) {
        auto host = TW_Borlex::CreateRoot<TWClass_Graphic>();
        SetPage(*host, 2000, 3000);
        Embed(*host, u"part.wlo"_s, false, fit);
        // Each pass writes its own host, host0.wlo and host1.wlo, so the second cannot read the
        // first one's file.
        const QString name = Path(u"host%1.wlo"_s.arg(int(fit)));
        host->SaveToFile(name);
        auto graphic = Load(name);
        ASSERT_EQ(graphic->GraphicObjects()->Count(), 1) << fit;
        const TWClass_GraphicBasic* basic = graphic->GraphicObjects()->ElementAt(0)->GetBasic();
        // Fitted, the factors are 2000 / 1000 = 2 across and 3000 / 1000 = 3 down: left 100
        // becomes 200, width 200 becomes 400 and top 100 becomes 300. Not fitted, the values stay
        // as written.
        EXPECT_EQ(basic->XPos(), fit ? 200 : 100);
        EXPECT_EQ(basic->XWide(), fit ? 400 : 200);
        EXPECT_EQ(basic->YPos(), fit ? 300 : 100);
        // The document keeps its own page.
        EXPECT_EQ(graphic->GetPageSizeX(), 2000);
    }
}

TEST_F(GraphicSnippets, ASnippetBringsNoDataConnectionsOfItsOwn)
{
    // A graphic keeps the objects of its frames; embedded, its frame shows the document's data only.
    auto part = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Marks the part as a graphic and not a layout, so that the objects connected to its frame are
    // saved with it.
    part->SetIsLayout(false);
    TWClass_MObjectFrame* frame = AddFrame(*part, TWRect{0, 0, 500, 500}, {u"a"_s}, {});
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    for (int number = 1; number <= 3; ++number)
        result->Objects()->AddLocationObject(u"P00001"_s, number, u"B%1"_s.arg(number));
    result->CheckAddProject(u"P00001"_s, u"One"_s);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    part->SaveToFile(Path(u"part.wgf"_s));
    auto alone = Load(Path(u"part.wgf"_s));
    ASSERT_EQ(alone->GraphicObjects()->Count(), 1);
    // The control for this test: opened on its own, the file brings back its three objects, so the
    // 0 found after embedding is caused by the embedding and not by the save.
    ASSERT_EQ(static_cast<TWClass_MObjectFrame*>(alone->GraphicObjects()->ElementAt(0))->DATA_ObjectCount(), 3);

    auto host = TW_Borlex::CreateRoot<TWClass_Graphic>();
    Embed(*host, u"part.wgf"_s, false, false);
    host->SaveToFile(Path(u"host.wlo"_s));
    auto graphic = Load(Path(u"host.wlo"_s));
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 1) << Snippets(*graphic)->Layout(0)->CurrentMessage.toStdString();
    auto* embedded = static_cast<TWClass_MObjectFrame*>(graphic->GraphicObjects()->ElementAt(0));
    EXPECT_EQ(MemberNames(*embedded), QStringList{u"a"_s});
    EXPECT_EQ(embedded->DATA_ObjectCount(), 0);
}

// A layout taken into a layout list from its file stands on its own: the snippets it drew from
// other files are gone, it draws none again, and it is marked a layout.
TEST_F(GraphicSnippets, ALayoutLoadedForALayoutListDrawsNoSnippets)
{
    WriteLayout(Path(u"title.wlo"_s), {11, 12});
    const QString host = Path(u"host.wlo"_s);
    WriteLayout(host, {1, 2}, {{u"title.wlo"_s, false}});
    // Shows first that a normal load does draw the snippet, so its absence from the list layout
    // below means something.
    ASSERT_EQ(Widths(*Load(host)), (std::vector<double>{11, 12, 1, 2}));
    // The title has no snippets and was written the same way as the host, so its layer count is
    // what the host should have without a snippet layer.
    const qsizetype layers = Load(Path(u"title.wlo"_s))->Layers()->Count();

    TW_GraphicDocumentFactory factory;
    EXPECT_TRUE(factory.LoadsLayouts());
    std::unique_ptr<TW_Borlex> loaded = factory.LoadLayoutForList(host);
    // The factory returns the general base type, and loaded keeps ownership; layout is only a view
    // of it, null if the object is no graphic.
    auto* layout = dynamic_cast<TWClass_Graphic*>(loaded.get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(Widths(*layout), (std::vector<double>{1, 2}));
    EXPECT_EQ(layout->Layers()->Count(), layers) << "the snippet's layer went with it";
    EXPECT_FALSE(layout->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)
                     ->EnableEmbeddedLayouts());
    EXPECT_TRUE(layout->IsLayout());
    // Its name is its description.
    EXPECT_EQ(factory.LayoutName(*layout), layout->Description());
    // Renaming through the factory writes the description itself, so both ways of reading the name
    // must agree afterwards.
    factory.SetLayoutName(*layout, u"Borehole log"_s);
    EXPECT_EQ(layout->Description(), u"Borehole log"_s);
    EXPECT_EQ(factory.LayoutName(*layout), u"Borehole log"_s);

    // A file that is missing or no layout raises its error.
    EXPECT_THROW(factory.LoadLayoutForList(Path(u"missing.wlo"_s)), EBorlexError);
    QFile broken(Path(u"broken.wlo"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no layout at all");
    broken.close();
    // Unlike a failed snippet, which only leaves a message, a failure of the requested file itself
    // reaches the caller as an exception.
    EXPECT_THROW(factory.LoadLayoutForList(broken.fileName()), EBorlexError);
}

} // namespace GraphicSnippetsTestDetail
