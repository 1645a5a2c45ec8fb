#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicSnippetsTestDetail {

struct TSnippetDef
{
    QString FileName;
    bool ForeGround = false;
};

TWClass_EmbeddedLayouts* Snippets(TWClass_Graphic& graphic)
{
    auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    return config->EmbeddedLayoutsConfig()->EmbeddedLayouts();
}

// A layout file with rectangles of the given widths and the snippets, in that order.
void WriteLayout(const QString& fileName, const std::vector<double>& widths,
                 const std::vector<TSnippetDef>& snippets = {})
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    for (double width : widths) {
        auto* rectangle = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        rectangle->GetBasic()->SetLayer(1);
        rectangle->GetBasic()->SetElementName(QString::number(width));
    }
    if (!snippets.empty()) {
        auto* config = graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
        config->SetEnableEmbeddedLayouts(true);
        for (const TSnippetDef& def : snippets) {
            TWClass_EmbeddedLayout* snippet = Snippets(*graphic)->AddLayout();
            snippet->SetLayoutFileName(def.FileName);
            snippet->SetForeGround(def.ForeGround);
        }
    }
    graphic->SaveToFile(fileName);
}

std::unique_ptr<TWClass_Graphic> Load(const QString& fileName)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromFileExt(fileName, nullptr);
    return graphic;
}

std::vector<double> Widths(const TWClass_Graphic& graphic)
{
    std::vector<double> widths;
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        widths.push_back(objects->ElementAt(i)->GetBasic()->ElementName().toDouble());
    return widths;
}

QString Canonical(const QString& fileName)
{
    return QFileInfo(fileName).canonicalFilePath();
}

QString Refusal(const QString& fileName)
{
    return LocalizedString(2003).replace(u"%s"_s, u'"' + Canonical(fileName) + u'"');
}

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
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{11, 12, 13, 1, 2, 21}));
    TWClass_EmbeddedLayout* title = Snippets(*graphic)->Layout(0);
    TWClass_EmbeddedLayout* second = Snippets(*graphic)->Layout(1);
    EXPECT_EQ(title->AbsoluteFileName(), Canonical(Path(u"parts/title.wlo"_s)));
    EXPECT_EQ(title->CurrentMessage, QString());
    ASSERT_GE(title->CurrentLayerID, 0);
    ASSERT_GE(second->CurrentLayerID, 0);
    const TWClass_Layer* layer = graphic->Layers()->ByNumber(uint8_t(title->CurrentLayerID));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->EmbeddedLayoutLayer());
    EXPECT_EQ(layer->Name(), u"parts/../parts/title.wlo"_s);
    EXPECT_EQ(graphic->GraphicObjects()->ElementAt(0)->GetBasic()->Layer(), title->CurrentLayerID);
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
    graphic->LAYOUTSNIPPETS_LayerOptionChanged(*layer);
    graphic->LAYOUTSNIPPETS_RefreshLayouts();
    layer = graphic->Layers()->ByNumber(uint8_t(snippet->CurrentLayerID));
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->Visible());
    EXPECT_TRUE(layer->NoPrinter());
    EXPECT_FALSE(layer->NoScreen());

    // The embedded file changes on disk: only its snippet is inserted again.
    WriteLayout(part, {70, 71});
    graphic->LAYOUTSNIPPETS_CheckChanges(Path(u"other.wlo"_s) + u"x"_s, false);
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{7, 1, 8}));
    graphic->LAYOUTSNIPPETS_CheckChanges(part, false);
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{70, 71, 1, 8}));
}

TEST_F(GraphicSnippets, ASnippetLeadingBackIntoTheChainIsRefused)
{
    // The host embeds itself; a.wlo embeds b.wlo, which embeds a.wlo again.
    const QString self = Path(u"self.wlo"_s);
    WriteLayout(self, {1}, {{u"self.wlo"_s}});
    auto graphic = Load(self);
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{1}));
    const QString message = Snippets(*graphic)->Layout(0)->CurrentMessage;
    EXPECT_TRUE(message.startsWith(LocalizedString(2015) + u": \""_s + Canonical(self) + u"\":\r\n"_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(Refusal(self))) << message.toStdString();

    WriteLayout(Path(u"a.wlo"_s), {10}, {{u"b.wlo"_s}});
    WriteLayout(Path(u"b.wlo"_s), {20}, {{u"a.wlo"_s}});
    const QString host = Path(u"host.wlo"_s);
    WriteLayout(host, {1}, {{u"a.wlo"_s}});
    auto chained = Load(host);
    EXPECT_EQ(Widths(*chained), (std::vector<double>{20, 10, 1}));
    const QString refused = Snippets(*chained)->Layout(0)->CurrentMessage;
    EXPECT_TRUE(refused.contains(u'"' + Canonical(Path(u"b.wlo"_s)) + u"\":"_s)) << refused.toStdString();
    EXPECT_TRUE(refused.contains(Refusal(Path(u"a.wlo"_s)))) << refused.toStdString();
}

TEST_F(GraphicSnippets, AChainDeeperThanSixteenIsRefusedAtItsSeventeenthFile)
{
    for (int i = 1; i <= 17; ++i) {
        std::vector<TSnippetDef> next;
        if (i < 17)
            next.push_back({u"f%1.wlo"_s.arg(i + 1)});
        WriteLayout(Path(u"f%1.wlo"_s.arg(i)), {double(i)}, next);
    }
    WriteLayout(Path(u"host.wlo"_s), {100}, {{u"f1.wlo"_s}});
    auto graphic = Load(Path(u"host.wlo"_s));
    std::vector<double> expected;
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
    broken.close();
    WriteLayout(Path(u"good.wlo"_s), {5});
    const QString host = Path(u"host.wlo"_s);
    WriteLayout(host, {1}, {{u"missing.wlo"_s}, {u"broken.wlo"_s}, {u"good.wlo"_s}});
    auto graphic = Load(host);
    EXPECT_EQ(Widths(*graphic), (std::vector<double>{5, 1}));
    const QString prefix = LocalizedString(2015) + u": \""_s + host + u"\":\r\n"_s;
    for (int i : {0, 1}) {
        const TWClass_EmbeddedLayout* snippet = Snippets(*graphic)->Layout(i);
        EXPECT_TRUE(snippet->CurrentMessage.startsWith(prefix)) << snippet->CurrentMessage.toStdString();
        EXPECT_GT(snippet->CurrentMessage.size(), prefix.size());
        EXPECT_EQ(snippet->CurrentLayerID, -1);
    }
    EXPECT_TRUE(Snippets(*graphic)->Layout(0)->CurrentMessage.contains(u"missing.wlo"_s));
    EXPECT_EQ(Snippets(*graphic)->Layout(2)->CurrentMessage, QString());
}

} // namespace GraphicSnippetsTestDetail
