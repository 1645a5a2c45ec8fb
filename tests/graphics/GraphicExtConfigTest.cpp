/*
 * Exercises the configuration tree below TWClass_GraphicExtConfig, with its web, cache and
 * embedded layout settings, and the chain that refuses cyclic or too deeply nested layouts. Every
 * test builds its own root object or chain, so no state passes from one test to the next. The
 * configuration tests set values on objects reached through their owner and read them back,
 * directly or after a trip through a TBorlexStream. The chain tests use Enter and Leave like push
 * and pop on a stack, with Depth counting the layouts entered below the host.
 */
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "graphics/elements/portal/TEmbeddedLayoutChain.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutLayer.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_WLGraphicPortalConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebCacheConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicExtConfigTestDetail {

TEST(GraphicExtConfig, ANewConfigurationHasItsDefaults)
{
    auto config = TW_Borlex::CreateRoot<TWClass_GraphicExtConfig>();
    EXPECT_FALSE(config->EnablePortalFunctions());
    const TWClass_WLGraphicWebConfig* web = config->WLGraphicPortalConfig()->WebConfig();
    // Stops the test here on null, because the checks that follow dereference web.
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->Resolution(), 800);
    EXPECT_EQ(web->BKColor(), 0xFFFFFF);
    EXPECT_EQ(web->ImageAlign(), 2);
    EXPECT_EQ(web->WebCacheConfig()->ExpirationTime(), 60u);
    const TWClass_EmbeddedLayout* layout = config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->AddLayout();
    EXPECT_TRUE(layout->IsActive());
    EXPECT_TRUE(layout->AddFrameQueries());
    // The three low bits are on by default. The quick setting is not among them; switching it on
    // adds the fourth bit, as the round trip test shows with 0b1111.
    EXPECT_EQ(layout->LayoutLayer()->Options(), 0b111);
    EXPECT_FALSE(layout->LayoutLayer()->LayerQuickSetting());
    EXPECT_EQ(layout->CurrentLayerID, -1);
}

TEST(GraphicExtConfig, TheConfigurationRoundTripsThroughItsStream)
{
    auto config = TW_Borlex::CreateRoot<TWClass_GraphicExtConfig>();
    config->SetEnablePortalFunctions(true);
    config->WLGraphicPortalConfig()->WebConfig()->SetHTMLTemplateFile(u"page.html"_s);
    TWClass_EmbeddedLayout* layout = config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->AddLayout();
    layout->SetLayoutFileName(u"snippets/head.WLO"_s);
    layout->LayoutLayer()->SetLayerQuickSetting(true);
    TBorlexStream stream;
    config->SaveBorlexClassToStream(stream);
    auto loaded = TW_Borlex::CreateRoot<TWClass_GraphicExtConfig>();
    // Loading reads from the stream's current position, so it has to go back to the start of what
    // was just saved.
    stream.SetPosition(0);
    loaded->LoadBorlexClassFromStream(stream);
    EXPECT_TRUE(loaded->EnablePortalFunctions());
    EXPECT_EQ(loaded->WLGraphicPortalConfig()->WebConfig()->HTMLTemplateFile(), u"page.html"_s);
    const TWClass_EmbeddedLayouts* layouts = loaded->EmbeddedLayoutsConfig()->EmbeddedLayouts();
    // An assertion, not an expectation: Layout(0) below needs an entry to exist.
    ASSERT_EQ(layouts->Count(), 1);
    EXPECT_EQ(layouts->Layout(0)->LayoutFileName(), u"snippets/head.WLO"_s);
    EXPECT_EQ(layouts->Layout(0)->LayoutLayer()->Options(), 0b1111);
}

TEST(GraphicExtConfig, APageSizeChangeKeepsThePictureScale)
{
    // The resolution follows the longer page side. From 2100 x 2970 to 2970 x 4200 it becomes 800
    // * 4200 / 2970 = 1131.3, so 1131; turning the page leaves the longer side at 2970 and the
    // resolution at 800. A zero in the old or the new size leaves the resolution as it was.
    const struct
    {
        int32_t OldX, OldY, NewX, NewY;
        int16_t Expected;
    } cases[] = {
        {2100, 2970, 2970, 4200, 1131},
        {2100, 2970, 2970, 2100, 800},
        {0, 2970, 2970, 4200, 800},
        {2100, 2970, 2970, 0, 800},
        // 1000 * 801 / 2000 = 400.5 goes to the even neighbour.
        {1000, 2000, 1000, 1000, 400},
    };
    for (const auto& c : cases) {
        auto web = TW_Borlex::CreateRoot<TWClass_WLGraphicWebConfig>();
        // The default of 800 would halve to exactly 400 and show nothing about rounding, so the
        // last case starts from 801.
        if (c.Expected == 400)
            web->SetResolution(801);
        web->PageSizeChanged(c.OldX, c.OldY, c.NewX, c.NewY);
        EXPECT_EQ(web->Resolution(), c.Expected) << c.NewX << "x" << c.NewY;
    }
}

TEST(GraphicExtConfig, ATemplateOutsideTheLayoutFolderIsRefused)
{
    auto web = TW_Borlex::CreateRoot<TWClass_WLGraphicWebConfig>();
    // Without a template name the result is an empty path and no error. A relative name is
    // resolved against the folder of the layout file, not against the file itself.
    EXPECT_EQ(web->TemplateFilePath(u"/data/layouts/a.WLO"_s), QString());
    web->SetHTMLTemplateFile(u"web/t.html"_s);
    EXPECT_EQ(web->TemplateFilePath(u"/data/layouts/a.WLO"_s), u"/data/layouts/web/t.html"_s);
    // The names cover a step to the parent, an absolute path, a climb hidden behind a subfolder
    // (web/../../t.html ends in /data) and a backslash as separator. The setter accepts them all;
    // the refusal comes when the path is asked for.
    for (const QString& name : {u"../t.html"_s, u"/etc/passwd"_s, u"web/../../t.html"_s, u"..\\t.html"_s}) {
        web->SetHTMLTemplateFile(name);
        EXPECT_THROW(web->TemplateFilePath(u"/data/layouts/a.WLO"_s), EBorlexError) << name.toStdString();
    }
}

TEST(GraphicExtConfig, AnEmbeddedLayoutIsNamedByNameThenFileThenItsKind)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_EmbeddedLayout>();
    // With neither name nor file set, the localized text for the kind is used. The file name
    // replaces it, and an explicit name then outranks the file name, which stays set.
    EXPECT_EQ(layout->GetUserClassName(), LocalizedString(1993));
    layout->SetLayoutFileName(u"head.WLO"_s);
    EXPECT_EQ(layout->GetUserClassName(), u"head.WLO"_s);
    layout->SetName(u"Header"_s);
    EXPECT_EQ(layout->GetUserClassName(), u"Header"_s);
    EXPECT_EQ(layout->ClassImageIndex(), 482);
    layout->AddMessage(u"first"_s);
    EXPECT_EQ(layout->CurrentMessage, u"first"_s);
    EXPECT_EQ(layout->ClassImageIndex(), 483);
    // Inactive outranks a pending message: the message added above is still there, yet the image
    // changes from 483 to 481.
    layout->SetIsActive(false);
    EXPECT_EQ(layout->ClassImageIndex(), 481);
}

TEST(GraphicExtConfig, ChildLayoutsAreSearchedAtEveryDepthIgnoringCase)
{
    auto layouts = TW_Borlex::CreateRoot<TWClass_EmbeddedLayouts>();
    // Builds B with child C, which in turn has child D, so that a match on D proves the search
    // goes below the direct children.
    TWClass_EmbeddedLayout* b = layouts->AddLayout();
    b->SetAbsoluteFileName(u"/l/B.WLO"_s);
    TWClass_EmbeddedLayout* c = b->ChildLayouts().AddLayout();
    c->SetAbsoluteFileName(u"/l/C.WLO"_s);
    c->ChildLayouts().AddLayout()->SetAbsoluteFileName(u"/l/D.WLO"_s);
    c->CurrentMessage = u"from c"_s;
    // HasChildLayoutName leaves out the layout itself, while DependingOn counts it: B is no child
    // of B, but B depends on B.
    EXPECT_FALSE(b->HasChildLayoutName(u"/l/B.WLO"_s));
    EXPECT_TRUE(b->HasChildLayoutName(u"/l/d.wlo"_s));
    EXPECT_TRUE(b->DependingOn(u"/L/B.WLO"_s));
    EXPECT_TRUE(b->DependingOn(u"/l/D.WLO"_s));
    EXPECT_FALSE(b->DependingOn(u"/l/E.WLO"_s));
    EXPECT_TRUE(layouts->HasLayoutName(u"/l/c.WLO"_s));
    EXPECT_FALSE(layouts->HasLayoutName(u"/l/B.WLO"_s));
    b->AddMessage(u"from b"_s);
    // The summary puts the layout's own message first and the child's after it, parted by CRLF. D
    // has no message and adds no blank line.
    b->BuildSummaryMessage();
    EXPECT_EQ(b->CurrentMessage, u"from b\r\nfrom c"_s);
}

TEST(GraphicExtConfig, ACycleBehindTheHostIsRefusedInTheHostsMessageForm)
{
    TEmbeddedLayoutChain chain(u"/l/A.WLO"_s);
    chain.Enter(u"/l/B.WLO"_s);
    chain.Enter(u"/l/C.WLO"_s);
    try {
        // Differs from the entered B only in letter case, and must still count as the same file.
        // The message names C, the innermost layout open at that moment, and then the refused name
        // as it was passed in.
        chain.Enter(u"/l/b.wlo"_s);
        FAIL() << "B embedded twice";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 2003);
        EXPECT_EQ(e.Message(), LocalizedStringColonBlank(2015) + u"\"/l/C.WLO\":\r\n"_s +
                                   LocalizedStringFmt(2003, {TWVariant(u"\"/l/b.wlo\""_s)}));
    }
    // The host A was given to the constructor and never entered, but it takes part in the
    // comparison too.
    EXPECT_THROW(chain.Enter(u"/l/a.WLO"_s), EBorlexError);
    // Two calls empty the chain, since the refused entries were never added. C can then be entered
    // again: a layout may occur repeatedly as long as it is not nested in itself.
    chain.Leave();
    chain.Leave();
    chain.Enter(u"/l/C.WLO"_s);
    EXPECT_EQ(chain.Depth(), 1);
}

TEST(GraphicExtConfig, SeventeenNestedSnippetsAreRefused)
{
    TEmbeddedLayoutChain chain(u"/l/host.WLO"_s);
    // Sixteen different names fill the chain to its limit, so the next refusal can come from the
    // depth alone and not from a repeated name.
    for (int i = 1; i <= 16; ++i)
        chain.Enter(u"/l/s"_s + QString::number(i) + u".WLO"_s);
    EXPECT_EQ(chain.Depth(), 16);
    try {
        chain.Enter(u"/l/s17.WLO"_s);
        FAIL() << "a 17th nested snippet";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 2003);
        EXPECT_TRUE(e.Message().startsWith(LocalizedStringColonBlank(2015))) << e.Message().toStdString();
    }
    // A refused Enter leaves the depth unchanged, so it needs no matching Leave.
    EXPECT_EQ(chain.Depth(), 16);
}

} // namespace GraphicExtConfigTestDetail
