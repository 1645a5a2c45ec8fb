// A pre-defined foundation of the analysis configuration, opened from its node: its page offers
// "Custom foundation", and a click stores it and reports the change.
#include "BorlexImagesScope.h"
#include "PropertyFrameHost.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Foundation.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PreDefinedFoundationFrame, ACustomFoundationIsChosenOnItsPage)
{
    TBorlexImagesScope images;
    RegisterFrameClasses();
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    auto* shallow = config->Torvid_FoundationClasses()->AddClassToCollection<TWClass_Torvid_FoundationClass>();
    shallow->SetName(u"Shallow"_s);
    auto* pad = shallow->FoundationTypes()->AddClassToCollection<TWClass_Torvid_FoundationType>();
    pad->SetName(u"Pad"_s);
    auto* padOne = pad->PreDefinedFoundations()->AddClassToCollection<TWClass_TorvidO_Foundation>();
    padOne->SetName(u"Pad 1"_s);
    TPropertyFrameHost host(QSize(900, 700), 220);
    host.Handler.SetPropertyObject(config.get());
    QApplication::processEvents();
    auto* frame = dynamic_cast<TWFRM_TorvidO_Foundation*>(host.OpenNode(padOne));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Edit_Name()->text(), u"Pad 1"_s);
    ASSERT_TRUE(frame->CBCustom()->isVisible());
    EXPECT_EQ(frame->CBCustom()->text(), LocalizedString(4592));
    EXPECT_FALSE(frame->CBCustom()->isChecked());
    ASSERT_TRUE(frame->CBCustom()->isEnabled());
    // On its box, at the left of the caption.
    QTest::mouseClick(frame->CBCustom(), Qt::LeftButton, {}, QPoint(8, frame->CBCustom()->height() / 2));
    EXPECT_TRUE(padOne->IsConfigCustom());
    EXPECT_EQ(host.ChangeCodes(padOne), std::vector<uint16_t>{296});
}
