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
    // One label, the one of the name's edit: no label stands without its control.
    const QList<TBorlexLabel*> labels = frame->findChildren<TBorlexLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front()->objectName(), u"LB1"_s);
    EXPECT_EQ(labels.front()->text(), LocalizedStringColon(2051));
    EXPECT_LT(labels.front()->geometry().bottom(), frame->EditDisplayName()->geometry().top())
        << "the label stands above its edit";

    frame->EditDisplayName()->setFocus();
    frame->EditDisplayName()->selectAll();
    QTest::keyClicks(frame->EditDisplayName(), u"Other"_s);
    QTest::keyClick(frame->EditDisplayName(), Qt::Key_Tab);
    EXPECT_EQ(frame->EditDisplayName()->text(), u"Level_cm"_s);
    EXPECT_EQ(param->SourceField(), u"Level_cm"_s);
    EXPECT_EQ(param->DestField(), u"WL"_s);
}
