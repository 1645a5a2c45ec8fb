// The page of a borehole description in the class edit panel, offscreen: the coding standards or
// description types it may be bound to, the question before its layers go, and the check before
// the page is left.
#include "BorlexTestSupport.h"
#include "GrainDialogs.h"
#include "GroundDescriptionTestSupport.h"
#include "TBorlexWindowDriver.h"

#include "editor/ui/EditorUiHooks.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/ui/TWFRM_UGL_Borehole.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GroundDescriptionFramesTestDetail {

const bool BoreholeGridFactoryInstalled = (EditorUi_InstallHooks(), true);

// The descriptor the test's configurations are registered under.
const QString Descriptor = u"UGLFRAMES"_s;

class TBoreholeFrames
{
public:
    TBoreholeFrames() : FSaved(FrameClassRegistry())
    {
        FrameClassRegistry().RegisterClass<TWClass_UGL_Borehole, TWFRM_UGL_Borehole>();
        InstallGroundDescriptions();
    }
    ~TBoreholeFrames()
    {
        FrameClassRegistry() = FSaved;
        TUGLConfigs::Current()->DeleteUGL(Descriptor);
    }
    TBoreholeFrames(const TBoreholeFrames&) = delete;
    TBoreholeFrames& operator=(const TBoreholeFrames&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

// The small configuration, with the description types "Field" and "Lab" where asked.
void RegisterConfiguration(bool withDescriptionTypes)
{
    std::unique_ptr<TWClass_UGL_Conf> configuration = MinimalGroundConfiguration();
    if (withDescriptionTypes) {
        auto* types = configuration->UGL_Conf_Standards()->Item(0)->UGL_Conf_DescriptionTypes();
        for (const auto& [name, macro] : {std::pair{u"Field"_s, u"FIELD"_s}, std::pair{u"Lab"_s, u"LAB"_s}}) {
            auto* type = types->AddClassToCollection<TWClass_UGL_Conf_DescriptionType>();
            type->SetDescriptionTypeName(name);
            type->SetDescriptionTypeDataSourceMacro(macro);
        }
    }
    ASSERT_NE(TUGLConfigs::Current()->AddUGL(Descriptor, std::move(configuration)), nullptr);
}

TWClass_UGL_Borehole* AddBorehole(TWClass_UGL_Boreholes& boreholes, const QString& descriptor = Descriptor)
{
    auto* borehole = boreholes.AddClassToCollection<TWClass_UGL_Borehole>();
    borehole->FSampleGD_Config_Descriptor = descriptor;
    return borehole;
}

// The descriptions in the panel as the object editor shows them, the borehole's page selected.
TWFRM_UGL_Borehole* ShowBorehole(TBorlexClassEditPanel& panel, TW_Borlex* root, const TWClass_UGL_Borehole* borehole)
{
    panel.resize(700, 500);
    panel.show();
    panel.InitLink({}, false);
    panel.InitClassConnection(root);
    panel.SetEditMode(true);
    panel.PropertyTV()->expandAll();
    if (!panel.PropertyTV()->SearchNodeByData(borehole, true))
        return nullptr;
    for (TBorlexCaptionPanel* caption : panel.FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<TWFRM_UGL_Borehole*>(TBorlexFrameHandler::FrameOf(caption)))
            return frame;
    return nullptr;
}

QStringList Rows(const QComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows.append(box->itemText(i));
    return rows;
}

QString LayersGoQuestion()
{
    return LocalizedString(5838) + u' ' + LocalizedString(5839);
}

} // namespace GroundDescriptionFramesTestDetail

using namespace GroundDescriptionFramesTestDetail;

TEST(GroundDescriptionFrames, WithoutItsConfigurationTheListIsEmptyAndThePageMayBeLeft)
{
    TBoreholeFrames frames;
    auto boreholes = TW_Borlex::CreateRoot<TWClass_UGL_Boreholes>();
    TWClass_UGL_Borehole* borehole = AddBorehole(*boreholes, u"NOFILE"_s);
    TBorlexClassEditPanel panel;
    TWFRM_UGL_Borehole* frame = ShowBorehole(panel, boreholes.get(), borehole);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->UGL_Config(), nullptr);
    EXPECT_EQ(frame->LB1()->text(), LocalizedStringColon(3946));
    EXPECT_EQ(frame->CB1()->count(), 0);
    TGrainDialogs dialogs;
    EXPECT_TRUE(frame->FrameIsValid(true));
    EXPECT_TRUE(dialogs.Requests.empty());
}

TEST(GroundDescriptionFrames, ADescriptionTypeIsOfferedOncePerObjectAndOneMustBeChosen)
{
    TBoreholeFrames frames;
    RegisterConfiguration(true);
    auto boreholes = TW_Borlex::CreateRoot<TWClass_UGL_Boreholes>();
    AddBorehole(*boreholes)->SetDescriptionTypeMacro(u"FIELD"_s);
    TWClass_UGL_Borehole* borehole = AddBorehole(*boreholes);
    TBorlexClassEditPanel panel;
    TWFRM_UGL_Borehole* frame = ShowBorehole(panel, boreholes.get(), borehole);
    ASSERT_NE(frame, nullptr);
    // The type the other description uses is not offered; none is chosen yet.
    EXPECT_EQ(Rows(frame->CB1()), QStringList{u"Example Lab"_s});
    EXPECT_EQ(frame->CB1()->currentIndex(), -1);
    {
        TGrainDialogs dialogs;
        EXPECT_FALSE(frame->FrameIsValid(true));
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(), LocalizedString(5636).simplified());
        EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1635));
    }
    // Without layers or samples the choice asks nothing.
    TGrainDialogs dialogs;
    QTest::keyClick(frame->CB1(), Qt::Key_Home);
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_EQ(borehole->DescriptionTypeMacro(), u"LAB"_s);
    EXPECT_EQ(borehole->StandardGUID(), 0);
    EXPECT_EQ(frame->CB1()->currentText(), u"Example Lab"_s);
    EXPECT_TRUE(frame->FrameIsValid(true));
}

TEST(GroundDescriptionFrames, AStandardStillBoundComesFirstAndAChangeAsksBeforeTheLayersGo)
{
    TBoreholeFrames frames;
    RegisterConfiguration(true);
    auto boreholes = TW_Borlex::CreateRoot<TWClass_UGL_Boreholes>();
    TWClass_UGL_Borehole* borehole = AddBorehole(*boreholes);
    borehole->SetStandardGUID(1);
    AddDescribedLayer(*borehole, 2.5, 1, u"Sand"_s);
    borehole->SampleData()->UGL_Samples()->AddClassToCollection<TWClass_UGL_Sample>();
    TBorlexClassEditPanel panel;
    TWFRM_UGL_Borehole* frame = ShowBorehole(panel, boreholes.get(), borehole);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Rows(frame->CB1()), (QStringList{u"Example"_s, u"Example Field"_s, u"Example Lab"_s}));
    EXPECT_EQ(frame->CB1()->currentIndex(), 0);

    // No keeps the standard, the layers and the shown row; Yes binds the type and frees the layers
    // of the borehole and of its samples, the samples staying.
    TGrainDialogs dialogs({mrNo, mrYes});
    QTest::keyClick(frame->CB1(), Qt::Key_Down);
    EXPECT_EQ(borehole->StandardGUID(), 1);
    EXPECT_EQ(borehole->LayerData()->LayerCount(), 1);
    EXPECT_EQ(frame->CB1()->currentIndex(), 0);
    QTest::keyClick(frame->CB1(), Qt::Key_Down);
    ASSERT_EQ(dialogs.Requests.size(), 2u);
    for (const TMessageDialogRequest& request : dialogs.Requests) {
        EXPECT_EQ(request.Text.simplified(), LayersGoQuestion().simplified());
        EXPECT_EQ(request.Caption, LocalizedString(1732));
    }
    EXPECT_EQ(borehole->StandardGUID(), 0);
    EXPECT_EQ(borehole->DescriptionTypeMacro(), u"FIELD"_s);
    EXPECT_EQ(borehole->LayerData()->LayerCount(), 0);
    EXPECT_EQ(borehole->SampleData()->UGL_Samples()->Count(), 1);
    // The kept standard's row is gone with it.
    EXPECT_EQ(Rows(frame->CB1()), (QStringList{u"Example Field"_s, u"Example Lab"_s}));
    EXPECT_EQ(frame->CB1()->currentText(), u"Example Field"_s);
}

TEST(GroundDescriptionFrames, AConfigurationWithoutDescriptionTypesOffersItsStandards)
{
    TBoreholeFrames frames;
    RegisterConfiguration(false);
    auto boreholes = TW_Borlex::CreateRoot<TWClass_UGL_Boreholes>();
    TWClass_UGL_Borehole* borehole = AddBorehole(*boreholes);
    borehole->SetStandardGUID(1);
    TBorlexClassEditPanel panel;
    TWFRM_UGL_Borehole* frame = ShowBorehole(panel, boreholes.get(), borehole);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Rows(frame->CB1()), QStringList{u"Example"_s});
    EXPECT_EQ(frame->CB1()->currentText(), u"Example"_s);
    EXPECT_TRUE(frame->FrameIsValid(true));
}

// With the system option to change standards freely, the layers stay and nothing is asked.
TEST(GroundDescriptionFrames, TheFreeStandardChangeKeepsTheLayers)
{
    TBorlexWindowDriver driver;
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"ChangeUGLGUID"_s, u"1"_s);
    driver.Stop();
    driver.Start();
    TBoreholeFrames frames;
    RegisterConfiguration(true);
    auto boreholes = TW_Borlex::CreateRoot<TWClass_UGL_Boreholes>();
    TWClass_UGL_Borehole* borehole = AddBorehole(*boreholes);
    borehole->SetStandardGUID(1);
    AddDescribedLayer(*borehole, 2.5, 1, u"Sand"_s);
    TBorlexClassEditPanel panel;
    TWFRM_UGL_Borehole* frame = ShowBorehole(panel, boreholes.get(), borehole);
    ASSERT_NE(frame, nullptr);
    TGrainDialogs dialogs;
    QTest::keyClick(frame->CB1(), Qt::Key_End);
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_EQ(borehole->DescriptionTypeMacro(), u"LAB"_s);
    EXPECT_EQ(borehole->LayerData()->LayerCount(), 1);
}
