// The frame of a field assignment of an old measurement import record, opened from its node in the
// property tree (the assignment its root): it shows the source column and takes no typing.
#include "BorlexImagesScope.h"
#include "PropertyFrameHost.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "measurements/import/TW_MesImport.h"
#include "measurements/import/TW_MesImportParam.h"
#include "measurements/import/TW_MesImportParams.h"
#include "measurements/ui/TWFRM_MesImportParam.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MesImportParamFrame, ShowsTheSourceColumnAndKeepsItWhateverIsTyped)
{
    TBorlexImagesScope images;
    auto record = TW_Borlex::CreateRoot<TWClass_MesImport>();
    auto* param = record->MesImportParams()->AddClassToCollection<TWClass_MesImportParam>();
    param->SetSourceField(u"Level_cm"_s);
    param->SetDestField(u"WL"_s);
    TPropertyFrameHost host{QSize(640, 420), 200};
    RegisterFrameClasses();
    host.Handler.SetPropertyObject(param);
    QApplication::processEvents();
    host.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.Window));
    auto* frame = dynamic_cast<TWFRM_MesImportParam*>(host.OpenNode(param));
    ASSERT_NE(frame, nullptr);

    EXPECT_EQ(frame->EditDisplayName()->text(), u"Level_cm"_s);
    const struct
    {
        const char* Label;
        uint16_t Text;
    } labels[] = {{"LB1", 2051}, {"LB2", 1708}, {"LB3", 3831}};
    for (const auto& label : labels) {
        auto* shown = frame->findChild<TBorlexLabel*>(QString::fromLatin1(label.Label));
        ASSERT_NE(shown, nullptr) << label.Label;
        EXPECT_EQ(shown->text(), LocalizedStringColon(label.Text)) << label.Label;
    }

    frame->EditDisplayName()->setFocus();
    frame->EditDisplayName()->selectAll();
    QTest::keyClicks(frame->EditDisplayName(), u"Other"_s);
    QTest::keyClick(frame->EditDisplayName(), Qt::Key_Tab);
    EXPECT_EQ(frame->EditDisplayName()->text(), u"Level_cm"_s);
    EXPECT_EQ(param->SourceField(), u"Level_cm"_s);
    EXPECT_EQ(param->DestField(), u"WL"_s);
}
