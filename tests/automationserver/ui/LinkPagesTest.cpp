// The pages of a link's parts in a property host, typed into key by key: each field stores its
// text as the page says (trimmed or as typed) and tells the change with 203; the buttons of the
// change-page link show the stored page.
#include "PortalPageTyping.h"
#include "PropertyFrameHost.h"

#include "automation/links/TW_WLGetPortalReport.h"
#include "automation/links/TW_WLGoToPage.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLObjectID.h"
#include "automation/links/TW_WLQLSettingParam.h"
#include "automation/links/TW_WLQuery.h"
#include "automation/links/TW_WLQueryParam.h"
#include "automation/links/TW_WLShowDocument.h"
#include "automationserver/ui/TWFRM_WLGetPortalReport.h"
#include "automationserver/ui/TWFRM_WLGoToPage.h"
#include "automationserver/ui/TWFRM_WLGoToURL.h"
#include "automationserver/ui/TWFRM_WLLink.h"
#include "automationserver/ui/TWFRM_WLObjectID.h"
#include "automationserver/ui/TWFRM_WLQLSettingParam.h"
#include "automationserver/ui/TWFRM_WLQuery.h"
#include "automationserver/ui/TWFRM_WLQueryParam.h"
#include "automationserver/ui/TWFRM_WLShowDocument.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexRadioButton.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace LinkPagesDetail {

struct TFieldCase
{
    const char* Name;
    std::function<std::unique_ptr<TW_Borlex>()> Make;
    std::function<TW3PropertyFrame*(TPropertyFrameHost&, TW_Borlex*)> Bind;
    QString Field;
    QString Typed;
    uint8_t Ident;
    QString Stored;
};

template <class TModel> std::function<std::unique_ptr<TW_Borlex>()> Make()
{
    return [] { return std::unique_ptr<TW_Borlex>(TW_Borlex::CreateRoot<TModel>().release()); };
}

template <class TFrame> std::function<TW3PropertyFrame*(TPropertyFrameHost&, TW_Borlex*)> BindTo()
{
    return [](TPropertyFrameHost& host, TW_Borlex* object) -> TW3PropertyFrame* {
        return host.Bind<TFrame>(object);
    };
}

} // namespace LinkPagesDetail

using namespace LinkPagesDetail;

TEST(LinkPages, EachFieldStoresItsTextAsItsPageSays)
{
    const TFieldCase cases[] = {
        {"website address as typed", Make<TWClass_WLGoToURL>(), BindTo<TWFRM_WLGoToURL>(), u"ed_URLMacro"_s,
         u" https://example.invalid/$NAME$ "_s, TWClass_WLGoToURL::PropURLMacro, u" https://example.invalid/$NAME$ "_s},
        {"document parameter as typed", Make<TWClass_WLShowDocument>(), BindTo<TWFRM_WLShowDocument>(),
         u"ed_Params"_s, u"ARCHIVE;$INVID$"_s, TWClass_WLShowDocument::PropParams, u"ARCHIVE;$INVID$"_s},
        {"object ID as typed", Make<TWClass_WLObjectID>(), BindTo<TWFRM_WLObjectID>(), u"ed_ObjectID"_s,
         u"$INVID$ "_s, TWClass_WLObjectID::PropObjectID, u"$INVID$ "_s},
        {"layout list trimmed", Make<TWClass_WLGetPortalReport>(), BindTo<TWFRM_WLGetPortalReport>(),
         u"ed_LayoutListName"_s, u"  Reports  "_s, TWClass_WLGetPortalReport::PropLayoutListName, u"Reports"_s},
        {"report trimmed", Make<TWClass_WLGetPortalReport>(), BindTo<TWFRM_WLGetPortalReport>(), u"ed_ReportName"_s,
         u" Wells "_s, TWClass_WLGetPortalReport::PropReportName, u"Wells"_s},
        {"query name trimmed", Make<TWClass_WLQuery>(), BindTo<TWFRM_WLQuery>(), u"ed_QueryName"_s, u" Boreholes "_s,
         TWClass_WLQuery::PropQueryName, u"Boreholes"_s},
        {"query extension trimmed", Make<TWClass_WLQuery>(), BindTo<TWFRM_WLQuery>(), u"ed_ExtendedParams"_s,
         u" &DEPTH=10 "_s, TWClass_WLQuery::PropExtendedParams, u"&DEPTH=10"_s},
        {"query parameter trimmed", Make<TWClass_WLQueryParam>(), BindTo<TWFRM_WLQueryParam>(), u"ed_Param"_s,
         u" $PRJ_ID$ "_s, TWClass_WLQueryParam::PropParam, u"$PRJ_ID$"_s},
        {"quick-view parameter trimmed", Make<TWClass_WLQLSettingParam>(), BindTo<TWFRM_WLQLSettingParam>(),
         u"ed_Param"_s, u" 1:500 "_s, TWClass_WLQLSettingParam::PropParam, u"1:500"_s},
    };
    for (const TFieldCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TW_Borlex> object = c.Make();
        TPropertyFrameHost host;
        TW3PropertyFrame* frame = c.Bind(host, object.get());
        ASSERT_NE(frame, nullptr);
        auto* field = frame->findChild<QLineEdit*>(c.Field);
        ASSERT_NE(field, nullptr);
        if (auto* buttonEdit = dynamic_cast<TBorlexButtonEdit*>(field)) {
            EXPECT_FALSE(buttonEdit->Button()->toolTip().isEmpty());
            EXPECT_FALSE(buttonEdit->Button()->icon().isNull());
        }
        // Not entered by the keyboard: the address pages would open the macro editor.
        TypeIntoPortalField(&host.Window, field, c.Typed, Qt::OtherFocusReason);
        EXPECT_EQ(object->GetPVString(c.Ident), c.Stored);
        const auto codes = host.ChangeCodes(object.get());
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back(), 203);
    }
}

TEST(LinkPages, TheChangePageButtonsShowTheStoredPageAndStoreTheChosenOne)
{
    const std::pair<uint8_t, size_t> shown[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {9, 3}};
    for (const auto& [stored, button] : shown) {
        SCOPED_TRACE(int(stored));
        auto page = TW_Borlex::CreateRoot<TWClass_WLGoToPage>();
        page->SetPVByte(TWClass_WLGoToPage::PropGoToPageAction, stored);
        TPropertyFrameHost host;
        auto* frame = host.Bind<TWFRM_WLGoToPage>(page.get());
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(frame->PageButton(i)->isChecked(), i == button) << i;
    }
    auto page = TW_Borlex::CreateRoot<TWClass_WLGoToPage>();
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_WLGoToPage>(page.get());
    QTest::mouseClick(frame->PageButton(2), Qt::LeftButton, {}, QPoint(6, frame->PageButton(2)->height() / 2));
    EXPECT_EQ(page->GoToPageAction(), TGoToPageAction::gotopa_next);
    QTest::mouseClick(frame->CbxImageOnly(), Qt::LeftButton, {}, QPoint(6, frame->CbxImageOnly()->height() / 2));
    EXPECT_TRUE(page->CreateImageOnly());
    EXPECT_EQ(host.ChangeCodes(page.get()), (std::vector<uint16_t>{203, 203}));
}

// Outside a macro text every kind but the page change is offered; a page not open for editing
// offers none, and opened again the same as before.
TEST(LinkPages, TheKindsFollowTheLinkAndTheEditMode)
{
    auto link = TW_Borlex::CreateRoot<TWClass_WLLink>();
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_WLLink>(link.get());
    const auto expectKinds = [&](bool editable) {
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(frame->KindButton(i)->isEnabled(), editable && i != 2) << i;
    };
    expectKinds(true);
    frame->SetFrameEditMode(false);
    expectKinds(false);
    frame->SetFrameEditMode(true);
    expectKinds(true);
}
