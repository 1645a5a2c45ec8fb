// Favoured layouts of the selected node in the quick-view tree: the start layout, the automatic
// full screen, failures collected, leaving favoured mode, and the entries portal jumps add.
#include "BorlexTestSupport.h"
#include "QVTestLayouts.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/documents/layoutlists/TW_FavouredLayouts.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QVFavouredLayoutsTestDetail {

// "Profile", "Site plan" (a portal layout) and "Extra".
QString SaveList(const QTemporaryDir& dir)
{
    // The list goes into the caller's temporary directory, so that directory has to stay alive as
    // long as the returned path is in use.
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*QVTestLayouts::Layout(u"Profile"_s));
    auto portal = QVTestLayouts::Layout(u"Site plan"_s);
    // This flag makes "Site plan" the portal layout. "Profile" and "Extra" are added without it,
    // and the full-screen cases for a portal start layout rest on that difference.
    portal->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(true);
    list->AddLayout(*portal);
    list->AddLayout(*QVTestLayouts::Layout(u"Extra"_s));
    const QString file = dir.filePath(u"Fav.WLL"_s);
    list->SaveToFileExt(file);
    return file;
}

// Adds one favourite to the collection. The name is given with the "LAYOUT:" prefix, although the
// layouts themselves are stored in the list under their bare names.
void AddFavoured(TWClass_FavouredLayouts& favoured, const QString& file, const QString& name, bool start)
{
    auto* item = favoured.AddClassToCollection<TWClass_FavouredLayout>();
    item->SetFavLayoutFile(file);
    item->SetFavLayoutName(name);
    item->SetIsStartLayout(start);
}

} // namespace QVFavouredLayoutsTestDetail

using namespace QVFavouredLayoutsTestDetail;

// Each case gets a new tree and a new set of favourites, so no selection or favoured mode carries
// over from the case before.
TEST(QVFavouredLayouts, TheStartLayoutIsSelectedAndFullScreenFollowsTheMode)
{
    QTemporaryDir dir;
    const QString file = SaveList(dir);
    struct TCase
    {
        const char* Start;
        uint8_t Mode;
        bool FullScreen;
    };
    // With "Site plan" as start, the portal mode gives full screen; with "Profile" in the same
    // mode it does not, as that is no portal layout. An empty start marks no favourite:
    // FullScreenEver still switches, while FullScreenStartLayout has no start layout to act on.
    const TCase cases[] = {
        {"LAYOUT:Site plan", TWClass_QVLayouts::FullScreenStartPortalLayout, true},
        {"LAYOUT:Profile", TWClass_QVLayouts::FullScreenStartPortalLayout, false},
        {"LAYOUT:Profile", TWClass_QVLayouts::FullScreenStartLayout, true},
        {"LAYOUT:Profile", TWClass_QVLayouts::FullScreenNever, false},
        {"", TWClass_QVLayouts::FullScreenEver, true},
        {"", TWClass_QVLayouts::FullScreenStartLayout, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Start) + " mode " + std::to_string(c.Mode));
        TWClass_QVLayouts tree;
        QStringList errors;
        // The same error list goes on to HandleFavouredLayouts, so the single error expected there
        // also shows that reading the file reported none.
        tree.PrepareFromConfig({file}, {}, errors);
        auto favoured = TW_Borlex::CreateRoot<TWClass_FavouredLayouts>();
        // For an empty start neither comparison here nor the one for "Site plan" matches, which
        // leaves the set without a start layout.
        AddFavoured(*favoured, file, u"LAYOUT:Profile"_s, QString::fromLatin1(c.Start) == u"LAYOUT:Profile"_s);
        AddFavoured(*favoured, file, u"LAYOUT:Site plan"_s, QString::fromLatin1(c.Start) == u"LAYOUT:Site plan"_s);
        // The file holds no layout of this name. Of the three favourites two become active, and
        // the third turns into one error text that names it.
        AddFavoured(*favoured, file, u"LAYOUT:Gone"_s, false);
        bool fullScreen = false;
        tree.HandleFavouredLayouts(favoured.get(), c.Mode, errors, fullScreen);
        EXPECT_TRUE(tree.ShowFavouredLayouts);
        ASSERT_EQ(tree.ActiveFavouredLayouts.size(), 2u);
        EXPECT_EQ(errors.size(), 1);
        // value(0) gives an empty string for an empty list, so this line still works when the
        // count above has failed.
        EXPECT_TRUE(errors.value(0).contains(u"LAYOUT:Gone"_s));
        EXPECT_EQ(fullScreen, c.FullScreen);
        if (*c.Start) {
            ASSERT_NE(tree.SelectedLayout, nullptr);
            // The entry's own name has no prefix, so it is put in front before the comparison with
            // the case.
            EXPECT_EQ(u"LAYOUT:"_s + tree.SelectedLayout->GetUserClassName(), QString::fromLatin1(c.Start));
        } else {
            EXPECT_EQ(tree.SelectedLayout, nullptr);
        }
    }
}

TEST(QVFavouredLayouts, JumpsAddEntriesThatLeaveWhenNotSelected)
{
    QTemporaryDir dir;
    const QString file = SaveList(dir);
    TWClass_QVLayouts tree;
    QStringList errors;
    tree.PrepareFromConfig({file}, {}, errors);
    auto favoured = TW_Borlex::CreateRoot<TWClass_FavouredLayouts>();
    AddFavoured(*favoured, file, u"LAYOUT:Profile"_s, true);
    bool fullScreen = false;
    tree.HandleFavouredLayouts(favoured.get(), TWClass_QVLayouts::FullScreenNever, errors, fullScreen);
    ASSERT_NE(tree.SelectedLayout, nullptr);
    // Kept for the jumps below, which start from this entry, and to select it again later.
    TWClass_QVLayout* profile = tree.SelectedLayout;

    // A jump to a layout that is already among the favourites returns that very entry and adds
    // nothing.
    EXPECT_EQ(tree.PortalLayoutNeeded(*profile, u"Profile"_s), profile);
    EXPECT_TRUE(tree.ActiveJumpLayouts.empty()); // already shown
    TWClass_QVLayout* extra = tree.PortalLayoutNeeded(*profile, u"Extra"_s);
    ASSERT_EQ(tree.ActiveJumpLayouts.size(), 1u);
    EXPECT_EQ(tree.ActiveJumpLayouts[0].Name, u"Extra"_s);
    // The second jump to "Extra" has to find the entry the first one added; the list of jump
    // entries stays at one.
    tree.PortalLayoutNeeded(*profile, u"Extra"_s);
    EXPECT_EQ(tree.ActiveJumpLayouts.size(), 1u);
    // A name without a layout ends in error 1044, not in a null result. It does not go into the
    // error list, which is still empty at the end.
    EXPECT_EQ(ErrorNumberOf([&] { tree.PortalLayoutNeeded(*profile, u"Nowhere"_s); }), 1044);

    // RemoveJumpLayouts spares a jump entry as long as it is the selected one. Once "Profile" is
    // selected again, the next call removes it, and extra is not used after that.
    tree.SelectedLayout = extra;
    tree.RemoveJumpLayouts();
    EXPECT_EQ(tree.ActiveJumpLayouts.size(), 1u);
    tree.SelectedLayout = profile;
    tree.RemoveJumpLayouts();
    EXPECT_TRUE(tree.ActiveJumpLayouts.empty());

    // The same set again changes nothing; no favoured layouts leave favoured mode.
    tree.HandleFavouredLayouts(favoured.get(), TWClass_QVLayouts::FullScreenNever, errors, fullScreen);
    EXPECT_EQ(tree.ActiveFavouredLayouts.size(), 1u);
    tree.HandleFavouredLayouts(nullptr, TWClass_QVLayouts::FullScreenNever, errors, fullScreen);
    EXPECT_FALSE(tree.ShowFavouredLayouts);
    EXPECT_TRUE(tree.ActiveFavouredLayouts.empty());
    EXPECT_TRUE(tree.LastFavouredLayouts.isEmpty());
    // Leaving favoured mode puts the selection back on the first normal folder.
    EXPECT_EQ(tree.SelectedFolder, tree.LayoutFolders().front().get());

    // Only favoured layouts allowed: a node without them gives an empty favoured tree.
    tree.OnlyFavouredLayoutsAllowed = true;
    // The same null argument as before, but the flag now keeps favoured mode on, with no entries
    // and no selected folder.
    tree.HandleFavouredLayouts(nullptr, TWClass_QVLayouts::FullScreenNever, errors, fullScreen);
    EXPECT_TRUE(tree.ShowFavouredLayouts);
    EXPECT_TRUE(tree.ActiveFavouredLayouts.empty());
    EXPECT_EQ(tree.SelectedFolder, nullptr);
    EXPECT_TRUE(errors.isEmpty());
}
