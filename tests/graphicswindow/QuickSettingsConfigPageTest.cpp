// The page of a layout's quick-view configuration: every quick setting of the layout on its own
// page, one below the other in the order of the layout's list with a line between, the hint
// without any.
#include "PropertyFrameHost.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QVC_PrintPageStartNumber.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/documents/ui/TWFRM_GraphicQVConfig.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_PrintPageStartNumber.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineStartRelative.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QFrame>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickSettingsConfigPageDetail {

// The names come in the order of SubFrames(), so comparing the result with an expected list checks
// which pages exist and their sequence in one step. A page without quick settings gives an empty
// list.
QStringList PageNames(const TWFRM_GraphicQVConfig& page)
{
    QStringList names;
    for (const TW3PropertyFrame* frame : page.SubFrames())
        names.append(frame->objectName());
    return names;
}

} // namespace QuickSettingsConfigPageDetail

using namespace QuickSettingsConfigPageDetail;

TEST(QuickSettingsConfigPage, TheQuickSettingsStandInTheListsOrderAndFollowAMove)
{
    // The registry lookup below has to find the page class of the configuration object, so the
    // frame classes are registered before it.
    RegisterFrameClasses();
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    ASSERT_NE(graphic->QVConfig(), nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(graphic->QVConfig(), nullptr), &FrameClassOf<TWFRM_GraphicQVConfig>());
    TWClass_QVConfigs* live = graphic->QVLiveSelectors();
    ASSERT_NE(live, nullptr);
    auto* start = live->AddClassToCollection<TWClass_QVC_PrintPageStartNumber>();
    // The number is set before the page is bound, so the 7 read from the spin edit further down
    // must have come from this object.
    start->SetStartNumber(7);
    live->AddClassToCollection<TWClass_QVC_TimeLineStartRelative>();

    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_GraphicQVConfig>(graphic->QVConfig());
    EXPECT_EQ(PageNames(*page), (QStringList{u"SubFrameTWClass_QVC_PrintPageStartNumber"_s,
                                             u"SubFrameTWClass_QVC_TimeLineStartRelative"_s}));
    EXPECT_FALSE(page->LBQVHint()->isVisible());
    // A line stands only between two pages, so n pages need n - 1 lines: two pages give one.
    EXPECT_EQ(page->findChildren<QFrame*>(u"SubFrameLine"_s).size(), 1);
    ASSERT_NE(dynamic_cast<TWFRM_QVC_PrintPageStartNumber*>(page->SubFrames().front()), nullptr);
    // Each page is bound and filled, and sits below the one before.
    EXPECT_EQ(page->SubFrames().front()->GetPropertyClassObject(), start);
    auto* number = page->SubFrames().front()->findChild<TBorlexSpinEdit*>(u"REStartPage"_s);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Text(), u"7"_s);
    // Strictly less, because QRect::bottom() is still the last pixel row of the upper page; equal
    // values would mean that the two pages share a row.
    EXPECT_LT(page->SubFrames()[0]->geometry().bottom(), page->SubFrames()[1]->geometry().top());
    EXPECT_GE(page->height(), page->SubFrames()[0]->height() + page->SubFrames()[1]->height());

    // Moved in the list: the page shows the new order once it is bound again.
    live->Exchange(0, 1);
    // Binding the same object again and running the setup rebuilds the sub pages. Pointers taken
    // from the earlier pages, such as number, must not be used from here on.
    page->SetPropertyClassObject(graphic->QVConfig(), &host.Handler);
    page->RunSetupEdits();
    EXPECT_EQ(PageNames(*page), (QStringList{u"SubFrameTWClass_QVC_TimeLineStartRelative"_s,
                                             u"SubFrameTWClass_QVC_PrintPageStartNumber"_s}));
    EXPECT_EQ(page->findChildren<QFrame*>(u"SubFrameLine"_s).size(), 1) << "the old pages and lines are gone";
    int startPages = 0;
    // The whole widget tree is searched and not just SubFrames(), so that an old page still
    // hanging below the new one would be counted too. A leftover would make the sum 2.
    for (QWidget* child : page->findChildren<QWidget*>())
        startPages += dynamic_cast<TWFRM_QVC_PrintPageStartNumber*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(startPages, 1);
    // This covers both the first binding and the second one: neither may look like a change made
    // by the user.
    EXPECT_TRUE(host.ChangeCodes().empty()) << "building the pages reports nothing";
}

TEST(QuickSettingsConfigPage, WithoutQuickSettingsOrOutsideALayoutTheHintShows)
{
    RegisterFrameClasses();
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_GraphicQVConfig>(graphic->QVConfig());
    // A fresh layout has no live selectors, so there is nothing to build a page from and the hint
    // takes their place.
    EXPECT_TRUE(page->SubFrames().empty());
    EXPECT_TRUE(page->LBQVHint()->isVisible());
    EXPECT_EQ(page->LBQVHint()->text(), u"There are no quick settings defined for this layout."_s);

    // Created as a root, this configuration has no layout above it whose selectors could be
    // listed. The page has to cope with that and show the same hint.
    auto alone = TW_Borlex::CreateRoot<TWClass_GraphicQVConfig>();
    auto* outside = host.Bind<TWFRM_GraphicQVConfig>(alone.get());
    EXPECT_TRUE(outside->SubFrames().empty());
    EXPECT_TRUE(outside->LBQVHint()->isVisible());
}
