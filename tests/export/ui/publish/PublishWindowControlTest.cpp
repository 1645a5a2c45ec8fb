// The decisions of the "Publish and export" window without its widgets: what it lists, what the
// run button says and allows, the run, the automation start, the message after a user-defined
// publication, and the publication's symbol rule.
#include "FakePublicationNode.h"

#include "commands/TW_MethodHandler.h"
#include "database/model/TW_Database.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationConfig.h"
#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationElements.h"
#include "export/publications/TW_PublicationMethod.h"
#include "export/publications/TW_PublicationMethodUserConfig.h"
#include "export/publications/TW_PublicationMethods.h"
#include "export/ui/publish/TPublicationWindowControl.h"
#include "export/ui/publish/TWFRM_PublicationMethodUserConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PublishWindowControlTest {

using TFakeNode = TFakePublicationNode;

// Checks the window's decisions directly on its control object, with a fake node in place of a
// tree node and without opening a window. Each test loads a node whose flags say what it offers,
// then selects, runs or prepares a method and reads the answers the window would show. The site
// struct bundles the control with the database its node points to; the database is declared first,
// so it is destroyed after the control. Two tests need no node: they check the message text and
// the rule for the symbol's size.
struct TControlSite
{
    std::unique_ptr<TWClass_Database> Database = TW_Borlex::CreateRoot<TWClass_Database>();
    TPublicationWindowControl Control;

    // The control over a node of that kind; the node's answers are set by adjust.
    bool Load(const std::function<void(TFakeNode&)>& adjust)
    {
        // The database is set before adjust runs, so a test can still change it. The control then
        // takes ownership of the node, and later code reaches it through Control.Node().
        auto node = std::make_unique<TFakeNode>();
        node->NodeDatabase = Database.get();
        adjust(*node);
        return Control.LoadNode(std::move(node));
    }
    QStringList ListedCaptions() const
    {
        QStringList captions;
        for (const TWClass_PublicationMethod* method : Control.ListedMethods())
            captions.append(method->WOMName());
        return captions;
    }
};

// Expected captions are built from text numbers, so the comparison holds in whichever language the
// texts are loaded.
QStringList Texts(std::initializer_list<uint16_t> numbers)
{
    QStringList texts;
    for (uint16_t number : numbers)
        texts.append(LocalizedString(number));
    return texts;
}

QByteArray PNGOfSize(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes straight into bytes, so the PNG is complete there once save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(PublishWindowControl, ANodeWithoutDatabaseDoesNotOpenTheWindow)
{
    TPublicationWindowControl control;
    EXPECT_FALSE(control.LoadNode(nullptr));
    // This node exists but has no database set. It is refused like the null one, and the control
    // must not keep it: Node() stays null.
    EXPECT_FALSE(control.LoadNode(std::make_unique<TFakeNode>()));
    EXPECT_EQ(control.Node(), nullptr);
    EXPECT_TRUE(control.ListedMethods().isEmpty());
}

TEST(PublishWindowControl, TheListFollowsTheTableOrderAndLeavesOutWhatTheRightsHide)
{
    TControlSite site;
    ASSERT_TRUE(site.Load([](TFakeNode& node) {
        node.NodeKind = IBorlexPublicationNode::TKind::ObjectQuery;
        node.SendData = node.SEP = node.SHP = node.XML = node.AGS = node.Unzip = node.Ground = node.GMS =
            true;
        // SEP (65) by the rights, XML (43) by the query; AGS has no right id and stays.
        node.HiddenByRights = {65};
        node.HiddenByQuery = {43, -1};
    }));
    // Eight methods are offered and two are hidden, which leaves six captions. Their order is
    // checked too, not just their presence.
    EXPECT_EQ(site.ListedCaptions(), Texts({5359, 5754, 5416, 2796, 4294, 8381}));
    // The picture of a listed method is its place in the whole list.
    const QList<TWClass_PublicationMethod*> listed = site.Control.ListedMethods();
    EXPECT_EQ(site.Control.ImageIndex(listed.at(0)), 0);
    // The second listed method has picture 2, not 1, because an entry that is not listed lies
    // between it and the first. Counting in the visible list would show the wrong picture.
    EXPECT_EQ(site.Control.ImageIndex(listed.at(1)), 2);
    // Nothing selected: the list's page, the run button "Execute" and disabled.
    EXPECT_EQ(site.Control.FrameObject(), &site.Control.Methods());
    EXPECT_EQ(site.Control.RunCaption(), LocalizedString(3526));
    EXPECT_FALSE(site.Control.RunEnabled());
    EXPECT_EQ(site.Control.Methods().ListHint(), LocalizedString(2278));
}

TEST(PublishWindowControl, ANodeThatOffersNothingSaysSo)
{
    TControlSite site;
    // No offer flag is set here. Loading still succeeds, so the window opens and explains its
    // empty list, unlike a node without database, which is refused.
    ASSERT_TRUE(site.Load([](TFakeNode& node) { node.NodeKind = IBorlexPublicationNode::TKind::MesPoint; }));
    EXPECT_TRUE(site.ListedCaptions().isEmpty());
    EXPECT_EQ(site.Control.Methods().ListHint(), LocalizedString(2458));
    EXPECT_FALSE(site.Control.Run());
}

TEST(PublishWindowControl, TheRunButtonFollowsTheSelectedMethodAndChangeCode340)
{
    TControlSite site;
    ASSERT_TRUE(site.Load([](TFakeNode& node) { node.Unzip = node.Report = true; }));
    // Looked up by its id; from here on the pointer is compared, so it must be the very object in
    // the control's list.
    TWClass_PublicationMethod* unzip = site.Control.Methods().FindMethod(1312);
    ASSERT_NE(unzip, nullptr);
    site.Control.Select(unzip);
    EXPECT_EQ(site.Control.Selected(), unzip);
    EXPECT_EQ(site.Control.FrameObject(), unzip);
    EXPECT_EQ(site.Control.RunCaption(), unzip->GetExecuteCaption());
    EXPECT_EQ(site.Control.RunEnabled(), unzip->GetExecuteEnabled());
    // A method of another list is no selection.
    auto stranger = TW_Borlex::CreateRoot<TWClass_PublicationMethod>();
    // Selecting a foreign method clears the earlier choice instead of keeping it; otherwise the
    // button would still run the unzip method.
    site.Control.Select(stranger.get());
    EXPECT_EQ(site.Control.Selected(), nullptr);
    EXPECT_FALSE(site.Control.RunEnabled());

    struct TCase
    {
        uint16_t Notification;
        uint16_t Code;
        bool ReRead;
    };
    // Both numbers have to match: 340 under notification 101 or 102 does not count, and neither
    // does 100 with 0 or 341.
    for (const TCase& c : {TCase{100, 340, true}, TCase{100, 0, false}, TCase{100, 341, false},
                           TCase{101, 340, false}, TCase{102, 340, false}})
        EXPECT_EQ(TPublicationWindowControl::ReReadsRunButton(c.Notification, c.Code), c.ReRead)
            << c.Notification << " " << c.Code;
}

TEST(PublishWindowControl, APublicationWithACloseElementClosesTheWindowAfterItsRun)
{
    TControlSite site;
    ASSERT_TRUE(site.Load([](TFakeNode& node) { node.NodeKind = IBorlexPublicationNode::TKind::Project; }));
    auto& methods = site.Control.Methods();
    auto* plain = methods.AddClassToCollection<TWClass_PublicationMethodUserConfig>();
    auto* closing = methods.AddClassToCollection<TWClass_PublicationMethodUserConfig>();
    // This element is the one difference between the two methods, so the different results of Run
    // below come from it.
    closing->PublicationConfig()->Elements()->AddClassToCollection<TWClass_PublicationElementCloseDatabase>();
    for (TWClass_PublicationMethod* method :
         {static_cast<TWClass_PublicationMethod*>(plain), static_cast<TWClass_PublicationMethod*>(closing)}) {
        // These methods were added by hand, so the test gives them the database and node they work
        // on.
        method->Database = site.Database.get();
        method->WOMClass = site.Control.Node();
    }
    int afterRuns = 0;
    plain->OnAfterExecute = [&](TWClass_PublicationMethod&) { ++afterRuns; };
    site.Control.Select(plain);
    ASSERT_TRUE(site.Control.RunEnabled());
    // Run answers whether the window is to close, not whether the run succeeded: it returns false
    // here although the counter shows that the method ran.
    EXPECT_FALSE(site.Control.Run());
    EXPECT_EQ(afterRuns, 1);
    // A refusing before-run check runs nothing.
    plain->OnBeforeExecute = [](TWClass_PublicationMethod&, bool& canExecute) { canExecute = false; };
    EXPECT_FALSE(site.Control.Run());
    EXPECT_EQ(afterRuns, 1);

    // The closing one asks the main window to close the database afterwards, and its window closes.
    auto& queue = BorlexMethodHandler().StartupMethods();
    // The queue is reached through the shared handler and may already hold entries, so the test
    // compares with the size before the run rather than with a fixed number.
    const size_t queued = queue.size();
    site.Control.Select(closing);
    EXPECT_TRUE(site.Control.Run());
    ASSERT_EQ(queue.size(), queued + 1);
    EXPECT_EQ(queue.back().MethodIdent, 81);
    // Takes the request out again, so that the database is not asked to close on behalf of this
    // test later.
    queue.pop_back();
}

TEST(PublishWindowControl, TheAutomationTextRunsOnlyTheShapeFileMethod)
{
    struct TCase
    {
        QString Text;
        bool Runs;
    };
    // The accepted texts vary the section line, the blanks around the key and value, and the case
    // of the value. The refused ones name another method, name none, or are blank.
    for (const TCase& c : {TCase{u"Method=featurecollection\nFileName=/tmp/a.shp"_s, true},
                           TCase{u"[Params]\n Method = FeatureCollection \n"_s, true},
                           TCase{u"Method=FEATURECOLLECTION"_s, true}, TCase{u"Method=XML"_s, false},
                           TCase{u"FileName=/tmp/a.shp"_s, false}, TCase{u"  "_s, false}}) {
        // A new control for each case, so a method selected by one text cannot pass for the result
        // of the next.
        TControlSite site;
        // The node offers XML as well, so "Method=XML" is refused because of the text and not
        // because the method is lacking.
        ASSERT_TRUE(site.Load([](TFakeNode& node) { node.XML = node.SHP = true; }));
        TWClass_PublicationMethod* method = site.Control.PrepareAutomation(c.Text);
        // The text is kept even when it starts nothing; the method parameters checked below stay
        // empty in that case.
        EXPECT_EQ(site.Control.AutomationText(), c.Text);
        if (!c.Runs) {
            EXPECT_EQ(method, nullptr) << c.Text.toStdString();
            EXPECT_TRUE(site.Control.Methods().COMParams.isEmpty());
            continue;
        }
        ASSERT_NE(method, nullptr) << c.Text.toStdString();
        EXPECT_EQ(method, site.Control.Methods().FindMethod(1243));
        EXPECT_EQ(site.Control.Selected(), method);
        // The method gets the whole text unchanged, including the file name line and not just the
        // value of Method.
        EXPECT_EQ(method->COMParams(), c.Text);
    }
}

TEST(PublishWindowControl, TheMessageAfterAPublicationSaysHowItEnded)
{
    struct TCase
    {
        bool Cancelled;
        bool Closes;
        QString Text;
    };
    const QString closes = LocalizedString(2410) + u"\n\n"_s + LocalizedString(2607);
    // A cancel outweighs closing: with both set the text is 2411 alone. The notice about the
    // database, 2607, follows after a blank line just when the run finished.
    for (const TCase& c :
         {TCase{false, false, LocalizedString(2410)}, TCase{true, false, LocalizedString(2411)},
          TCase{true, true, LocalizedString(2411)}, TCase{false, true, closes}})
        EXPECT_EQ(TWFRM_PublicationMethodUserConfig::AfterRunText(c.Cancelled, c.Closes), c.Text);
}

TEST(PublishWindowControl, OnlyA48PixelSquarePNGBecomesThePublicationsSymbol)
{
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    EXPECT_FALSE(publication->HasMethodIcon());
    EXPECT_TRUE(publication->GetMethodIconImage().isNull());
    // A readable picture of the wrong size is refused by returning false, while data that is no
    // picture throws, as checked further down. Callers have to handle both.
    EXPECT_FALSE(publication->SetMethodIconPNG(PNGOfSize(32), u"small.png"_s));
    EXPECT_FALSE(publication->HasMethodIcon());
    ASSERT_TRUE(publication->SetMethodIconPNG(PNGOfSize(48), u"right.png"_s));
    EXPECT_EQ(publication->GetMethodIconImage().size(), QSize(48, 48));
    // A wrong size later keeps the stored symbol.
    EXPECT_FALSE(publication->SetMethodIconPNG(PNGOfSize(49), u"big.png"_s));
    // 49 pixels is one too many, so the limit is exact and larger pictures are not scaled down.
    EXPECT_EQ(publication->GetMethodIconImage().size(), QSize(48, 48));
    EXPECT_THROW(publication->SetMethodIconPNG("no picture", u"text.png"_s), EBorlexError);
    // The exception leaves the stored symbol in place too, so just an explicit clear removes it.
    EXPECT_TRUE(publication->HasMethodIcon());
    publication->MethodIconImageClear();
    EXPECT_FALSE(publication->HasMethodIcon());
}

} // namespace PublishWindowControlTest
