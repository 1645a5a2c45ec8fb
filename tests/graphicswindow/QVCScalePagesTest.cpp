// The quick settings of the horizontal and vertical scale: "1:" and the typed n stored at once
// (change 206); a text that is no number is refused and the scale stays; help mode shows 20 and 100.
#include "PropertyFrameHost.h"

#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ScaleParamsHorScale.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ScaleParamsVerScale.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace QVCScalePagesTestDetail {

void TypeInto(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

template <class TSetting, class TPage> void CheckScalePage(const QString& caption, int32_t helpValue)
{
    RegisterFrameClasses();
    auto setting = TW_Borlex::CreateRoot<TSetting>();
    setting->SetScale(500);
    EXPECT_EQ(FrameClassRegistry().FindClass(setting.get(), nullptr), &FrameClassOf<TPage>());
    TPropertyFrameHost host;
    auto* page = host.template Bind<TPage>(setting.get());
    ASSERT_NE(page->template findChild<TBorlexLabel*>(u"LBScale"_s), nullptr);
    EXPECT_EQ(page->template findChild<TBorlexLabel*>(u"LBScale"_s)->text(), caption);
    EXPECT_EQ(page->template findChild<TBorlexLabel*>(u"LBRatio"_s)->text(), u"1:"_s);
    auto* scale = page->template ControlAs<TBorlexSpinEdit>(u"REScale"_s);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->Value(), 500.0);
    EXPECT_TRUE(host.ChangeCodes().empty());

    TypeInto(scale->Editor(), u"2500"_s);
    EXPECT_EQ(setting->Scale(), 2500u);
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{206}));
    host.Notes.clear();
    TypeInto(scale->Editor(), u"abc"_s);
    EXPECT_EQ(setting->Scale(), 2500u);
    EXPECT_TRUE(host.ChangeCodes().empty());

    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(scale->Value(), double(helpValue));
    EXPECT_EQ(setting->Scale(), 2500u);
    delete page;
}

TEST(QVCScalePages, TheHorizontalScaleStoresTheTypedScale)
{
    CheckScalePage<TWClass_QVC_ScaleParamsHorScale, TWFRM_QVC_ScaleParamsHorScale>(u"Horizontal scale"_s, 20);
}

TEST(QVCScalePages, TheVerticalScaleStoresTheTypedScaleAndShowsItsUnit)
{
    CheckScalePage<TWClass_QVC_ScaleParamsVerScale, TWFRM_QVC_ScaleParamsVerScale>(u"Vertical scale"_s, 100);
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_ScaleParamsVerScale>();
    setting->SetVerticalScaleUnitFactorName(u"ft"_s);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_QVC_ScaleParamsVerScale>(setting.get());
    EXPECT_EQ(page->LBUFac()->text(), u"ft"_s);
    EXPECT_EQ(page->ControlAs<TBorlexSpinEdit>(u"REScale"_s)->Increment(), 10.0);
    delete page;
}

} // namespace QVCScalePagesTestDetail
