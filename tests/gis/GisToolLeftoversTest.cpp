// The go-to window's help illustration, and the property frames of a web map template's page and
// script, edited through the property dialog.

#include "TBorlexWindowDriver.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/model/TW_Borlex.h"
#include "gis/map/TW_WebMap_MapScript.h"
#include "gis/map/TW_WebMap_MasterPage.h"
#include "gis/map/TW_WebMap_Template.h"
#include "gis/ui/frames/TWFRM_WebMap_Texts.h"
#include "gis/ui/tools/TDlgVEZOSetCenterPoint.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// In the online help's illustration the go-to window shows the sample co-ordinates, whichever
// system it is set to.
TEST(GisToolLeftovers, TheGoToWindowsHelpIllustrationShowsTheSampleCoordinates)
{
    for (const bool otherSystem : {false, true}) {
        SCOPED_TRACE(otherSystem);
        TDlgVEZOSetCenterPoint dialog;
        (otherSystem ? dialog.RB_UseOtherCS : dialog.RB_UseMapCS)->setChecked(true);
        dialog.Edit_X->SetText(u"1"_s);
        dialog.Edit_Y->SetText(u"2"_s);
        dialog.SetHelpCtrlClassMode(1);
        EXPECT_EQ(dialog.Edit_X->Text(), u"5343823"_s);
        EXPECT_EQ(dialog.Edit_Y->Text(), u"7836759"_s);
    }
}

namespace GisToolLeftoversTestDetail {

// The frame of the kind the property dialog shows now; none.
template <class TFrame> TFrame* ShownFrame(TDlg_TWProp& dialog)
{
    for (const auto* panel : dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<TFrame*>(TBorlexFrameHandler::FrameOf(panel)))
            return frame;
    return nullptr;
}

} // namespace GisToolLeftoversTestDetail

// A fresh template's page and script are edited in a memo each through the property dialog: what
// is typed is stored with OK, Cancel stores nothing.
TEST(GisToolLeftovers, AWebMapTemplatesPageAndScriptAreTypedIntoTheirMemos)
{
    using namespace GisToolLeftoversTestDetail;
    TBorlexWindowDriver driver;
    TBorlexOM& main = driver.Start();
    auto tmpl = TW_Borlex::CreateRoot<TWClass_WebMap_Template>();
    struct TCase
    {
        // Asked anew for each run: a cancel puts back a copy of the template with new parts.
        std::function<TW_Borlex*()> Part;
        QString Caption;
        QString Typed;
        std::function<QString()> Stored;
    };
    const TCase cases[] = {
        {[&] { return tmpl->WebMap_MasterPage(); }, u"HTML-text:"_s, u"<html><body id=\"map\"></body></html>"_s,
         [&] { return tmpl->WebMap_MasterPage()->HTML(); }},
        {[&] { return tmpl->WebMap_MapScript(); }, u"Javascript for map:"_s, u"var zoom = 12;"_s,
         [&] { return tmpl->WebMap_MapScript()->JavaScript(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption.toStdString());
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(ok);
            const QString before = c.Stored();
            driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
                TWFRM_WebMap_Text* frame = ShownFrame<TWFRM_WebMap_Text>(dialog);
                ASSERT_NE(frame, nullptr);
                EXPECT_EQ(frame->Caption()->text(), c.Caption);
                EXPECT_EQ(frame->Memo()->toPlainText(), before);
                EXPECT_TRUE(frame->Memo()->isVisible());
                frame->Memo()->setFocus();
                QTest::keyClicks(frame->Memo(), ok ? c.Typed : u" lost"_s);
                driver.Click(ok ? dialog.ButtonOK : dialog.ButtonCancel);
            });
            EXPECT_EQ(ExecuteClassPropertiesDialog(tmpl.get(), QString(), c.Part(), QPoint(), ewpt_Ignore, {}, -1,
                                                   -1, -1, {}, &main),
                      ok);
            driver.ExpectAllWindowsSeen();
            EXPECT_EQ(c.Stored(), ok ? c.Typed : before);
        }
    }
}
