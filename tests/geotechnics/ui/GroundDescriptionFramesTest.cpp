// The page of a borehole description in the class edit panel, offscreen: the coding standards or
// description types it may be bound to, the question before its layers go, and the check before
// the page is left.
#include "BorlexTestSupport.h"
#include "GrainDialogs.h"
#include "GroundDescriptionTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TExtIniFile.h"
#include "gui/TBorlexButtonEdit.h"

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
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/ui/TWFRM_UGL_Borehole.h"
#include "geotechnics/ui/TWFRM_UGL_GroundType.h"
#include "geotechnics/ui/TWFRM_UGL_Layer.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GroundDescriptionFramesTestDetail {

// The comma expression runs the hook installation while this file's globals are initialised,
// before a test body starts. The value true is only there to give the constant something to hold.
const bool BoreholeGridFactoryInstalled = (EditorUi_InstallHooks(), true);

// The descriptor the test's configurations are registered under.
const QString Descriptor = u"UGLFRAMES"_s;

// Scope guard for global state: it copies the frame class registry, registers the pages under
// test, and undoes both that and the test's configuration on destruction. The tests create it
// before the borehole tree and the panel, so those are destroyed while the page classes and the
// configuration still exist. Where a window driver is used, the driver is made first and outlives
// the guard.
class TBoreholeFrames
{
public:
    // The copy has to be taken in the initialiser list, because the body already changes the
    // registry.
    TBoreholeFrames() : FSaved(FrameClassRegistry())
    {
        FrameClassRegistry().RegisterClass<TWClass_UGL_Borehole, TWFRM_UGL_Borehole>();
        FrameClassRegistry().RegisterClass<TWClass_UGL_Layer, TWFRM_UGL_Layer>();
        // A sub-layer shares the page class of a main layer. The page tells them apart through
        // IsMainLayer() and shows or hides its panels accordingly.
        FrameClassRegistry().RegisterClass<TWClass_UGL_SubLayer, TWFRM_UGL_Layer>();
        FrameClassRegistry().RegisterClass<TWClass_UGL_GroundType, TWFRM_UGL_GroundType>();
        InstallGroundDescriptions();
    }
    ~TBoreholeFrames()
    {
        FrameClassRegistry() = FSaved;
        // This also runs in the test that registers no configuration, where the descriptor was not
        // added at all.
        TUGLConfigs::Current()->DeleteUGL(Descriptor);
    }
    // A copy would restore the registry and delete the configuration a second time, possibly in
    // the middle of a test.
    TBoreholeFrames(const TBoreholeFrames&) = delete;
    TBoreholeFrames& operator=(const TBoreholeFrames&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

// The small configuration, with the description types "Field" and "Lab" where asked.
void RegisterConfiguration(bool withDescriptionTypes)
{
    // Needs a live TBoreholeFrames, whose destructor removes the configuration again.
    // TGroundLayerFixture calls this itself, so a test that uses the fixture must not register a
    // second time.
    std::unique_ptr<TWClass_UGL_Conf> configuration = MinimalGroundConfiguration();
    if (withDescriptionTypes) {
        // The types hang under the first standard, named "Example", so the page lists them with
        // the standard's name in front: "Example Field" and "Example Lab".
        auto* types = configuration->UGL_Conf_Standards()->Item(0)->UGL_Conf_DescriptionTypes();
        for (const auto& [name, macro] : {std::pair{u"Field"_s, u"FIELD"_s}, std::pair{u"Lab"_s, u"LAB"_s}}) {
            auto* type = types->AddClassToCollection<TWClass_UGL_Conf_DescriptionType>();
            // The name is what the list shows, while the macro is what a borehole stores. Choosing
            // the row "Example Lab" therefore gives the borehole the macro "LAB".
            type->SetDescriptionTypeName(name);
            type->SetDescriptionTypeDataSourceMacro(macro);
        }
    }
    // Ownership passes to the global configurations. A failing ASSERT returns from this function
    // only, so the calling test goes on and fails at its later checks.
    ASSERT_NE(TUGLConfigs::Current()->AddUGL(Descriptor, std::move(configuration)), nullptr);
}

// The descriptor is the borehole's link to its configuration. With one that is not registered the
// borehole still exists, but its page finds no configuration.
TWClass_UGL_Borehole* AddBorehole(TWClass_UGL_Boreholes& boreholes, const QString& descriptor = Descriptor)
{
    auto* borehole = boreholes.AddClassToCollection<TWClass_UGL_Borehole>();
    borehole->FSampleGD_Config_Descriptor = descriptor;
    return borehole;
}

// The descriptions in the panel as the object editor shows them, the object's page selected.
template <class F = TWFRM_UGL_Borehole>
F* ShowBorehole(TBorlexClassEditPanel& panel, TW_Borlex* root, const TW_Borlex* borehole)
{
    // The page is reached as a user would reach it: link the panel to the root, open the tree,
    // select the object's node, then look through the active property frames for one of class F.
    // The result is null when the object has no node or its page is of another class, so callers
    // assert on it before use. It points into the panel and must not be used once the panel is
    // gone.
    panel.resize(700, 500);
    panel.show();
    panel.InitLink({}, false);
    panel.InitClassConnection(root);
    panel.SetEditMode(true);
    // Children are made when their parent opens: open level by level.
    for (int level = 0; level < 10; ++level)
        for (QTreeWidgetItemIterator it(panel.PropertyTV()); *it; ++it)
            (*it)->setExpanded(true);
    // The search can only find nodes that have been made, so it has to follow the opening loop.
    // Passing true selects the node as well, which is what brings up the object's page; the tests
    // that merely look up a node pass false.
    if (!panel.PropertyTV()->SearchNodeByData(borehole, true))
        return nullptr;
    // Several pages can be active at once. The cast skips those of another class, and the first
    // match is returned.
    for (TBorlexCaptionPanel* caption : panel.FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(caption)))
            return frame;
    return nullptr;
}

// A described layer from 0 to 4, its text typed by the user, and a sub-layer from 1 to 2 in it.
struct TGroundLayerFixture
{
    // Must be created after TBoreholeFrames, because it registers the configuration that the guard
    // removes. The standard is bound before the layer is described, so the layer has a
    // configuration to take its ground types from.
    TGroundLayerFixture()
    {
        RegisterConfiguration(false);
        borehole = AddBorehole(*boreholes);
        borehole->SetStandardGUID(1);
        // The arguments after the borehole are the bottom depth 4, the GUID 1 of the ground type
        // and "Sand" as the value of its first property. The ground type test reads the last two
        // back.
        layer = &AddDescribedLayer(*borehole, 4, 1, u"Sand"_s);
        layer->SetDescription(u"Sand, as seen"_s);
        layer->SetUserDefinedDescription(true);
        // The code "no" stands for a description that is not interbedded and so has a single
        // ground type. Leaving the code empty would make the page refuse to be left.
        layer->UGL_Description()->SetInterbeddedCode(u"no"_s);
        subLayer = layer->UGL_SubLayers()->AddClassToCollection<TWClass_UGL_SubLayer>();
        // Not "at" one depth but from 1 to 2. Depths and their Defined flags are stored
        // separately, so both have to be set: a value of 0 without its flag means that no depth is
        // given.
        subLayer->SetAtDefined(false);
        subLayer->SetTop(1);
        subLayer->SetTopDefined(true);
        subLayer->SetBottom(2);
        subLayer->SetBottomDefined(true);
        // Set so that the switch to a single depth has a mark to clear.
        subLayer->SetPVBoolean(TWClass_UGL_SubLayer::PropPlotToGraphic, true);
        subLayer->SetDescription(u"a lens of clay"_s);
        subLayer->SetUserDefinedDescription(true);
        subLayer->UGL_Description()->SetInterbeddedCode(u"no"_s);
    }
    // Default member initialisers run before the constructor body, so the root already exists when
    // the body adds the borehole. The root is held here; the three raw pointers below refer to
    // objects inside its tree and are valid only as long as it lives.
    std::unique_ptr<TWClass_UGL_Boreholes> boreholes = TW_Borlex::CreateRoot<TWClass_UGL_Boreholes>();
    TWClass_UGL_Borehole* borehole = nullptr;
    TWClass_UGL_Layer* layer = nullptr;
    TWClass_UGL_SubLayer* subLayer = nullptr;
};

// Starts from the user's settings and replaces only the decimal separator. Nothing changes until a
// test puts the result in force with a TWFormatSettingsScope, which has to happen before depths
// are shown or typed.
TWFormatSettings GroundDecimalComma()
{
    TWFormatSettings settings = UserFormatSettings();
    settings.DecimalSeparator = u',';
    return settings;
}

// Selecting everything first lets the first typed key replace the old text. The keys arrive one at
// a time, so a page that reacts to each change also sees the steps between: typing "no" passes
// through "n". An empty text sends no key and leaves the old text standing.
void TypeOverText(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// The keys must go to the inner editor of the spin edit, not to the spin edit itself. Return then
// makes it take over the typed depth.
void TypeDepthAndLeave(TBorlexSpinEdit* edit, const QString& text)
{
    TypeOverText(edit->Editor(), text);
    // TypeOverText only selects the old text when there is nothing to type, so Delete has to
    // remove it. Without this, emptying a depth of 1 would leave the 1 in place.
    if (text.isEmpty())
        QTest::keyClick(edit->Editor(), Qt::Key_Delete);
    QTest::keyClick(edit->Editor(), Qt::Key_Return);
}

// Keeps the order of the list, so comparing the result checks the sequence of the rows as well as
// their texts.
QStringList Rows(const QComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows.append(box->itemText(i));
    return rows;
}

// The question about losing the layers is made of two localized sentences. The interbedding
// question ends with the same second sentence but begins with 5837. Callers compare simplified
// texts, so differences in white space or line breaks do not matter.
QString LayersGoQuestion()
{
    return LocalizedString(5838) + u' ' + LocalizedString(5839);
}

} // namespace GroundDescriptionFramesTestDetail

using namespace GroundDescriptionFramesTestDetail;

// No configuration means there is nothing to choose from, so the missing choice must not hold the
// user on the page. Compare the next test, where a list with rows but no choice does.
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
    // Collects the message dialogs raised while it lives and answers them from the list it is
    // given. An empty Requests afterwards shows that the user was asked nothing.
    TGrainDialogs dialogs;
    EXPECT_TRUE(frame->FrameIsValid(true));
    EXPECT_TRUE(dialogs.Requests.empty());
}

// Both boreholes hang under the same root. The first takes FIELD, which leaves LAB as the only
// type the second can be bound to.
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
        // The inner block ends this dialog catcher before the next one is made, so the requests of
        // the two steps are counted apart.
        TGrainDialogs dialogs;
        EXPECT_FALSE(frame->FrameIsValid(true));
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(), LocalizedString(5636).simplified());
        EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1635));
    }
    // Without layers or samples the choice asks nothing.
    TGrainDialogs dialogs;
    // Home moves the closed list from no row (-1) to row 0. That is a real change of index, so the
    // page binds the type at once.
    QTest::keyClick(frame->CB1(), Qt::Key_Home);
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_EQ(borehole->DescriptionTypeMacro(), u"LAB"_s);
    // A borehole is bound either to a standard or to a description type. Binding the type leaves
    // the standard's GUID at 0.
    EXPECT_EQ(borehole->StandardGUID(), 0);
    EXPECT_EQ(frame->CB1()->currentText(), u"Example Lab"_s);
    EXPECT_TRUE(frame->FrameIsValid(true));
}

// Covers a borehole bound directly to a standard although the configuration has description types.
// The standard gets a row of its own in front of them, which lasts only while it is bound.
TEST(GroundDescriptionFrames, AStandardStillBoundComesFirstAndAChangeAsksBeforeTheLayersGo)
{
    TBoreholeFrames frames;
    RegisterConfiguration(true);
    auto boreholes = TW_Borlex::CreateRoot<TWClass_UGL_Boreholes>();
    TWClass_UGL_Borehole* borehole = AddBorehole(*boreholes);
    borehole->SetStandardGUID(1);
    // The layer is what makes the page ask; the sample is there to show that it outlives the
    // change.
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
    // Down moves from row 0 to row 1. The answer No puts the list back on row 0, so the second
    // Down asks about "Example Field" again and not about "Example Lab".
    QTest::keyClick(frame->CB1(), Qt::Key_Down);
    EXPECT_EQ(borehole->StandardGUID(), 1);
    EXPECT_EQ(borehole->LayerData()->LayerCount(), 1);
    EXPECT_EQ(frame->CB1()->currentIndex(), 0);
    QTest::keyClick(frame->CB1(), Qt::Key_Down);
    // One question for each attempted change. The move back to row 0 after No must not ask a
    // further one.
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

// Without description types the rows are the standards themselves, shown by their plain names, and
// the bound standard counts as a valid choice.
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
    // The option is written while the program runs, then the program is stopped and started again,
    // so the second run begins with the option already in its configuration. The guard is made
    // after that start, so the registry it saves is the one of the running program.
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
    // End goes from row 0, the bound standard, to row 2, "Example Lab". The same kind of change
    // brings up the question when the option is off.
    QTest::keyClick(frame->CB1(), Qt::Key_End);
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_EQ(borehole->DescriptionTypeMacro(), u"LAB"_s);
    EXPECT_EQ(borehole->LayerData()->LayerCount(), 1);
}

// A new depth puts a generated description out of date, but a text typed by the user must not be
// overwritten. The page only marks the layer through MustCalcDescription and shows a button with
// which the user confirms the text.
TEST(GroundDescriptionFrames, AMainLayersBottomTypedWithACommaKeepsTheUsersTextUntilChecked)
{
    TBoreholeFrames frames;
    TWFormatSettingsScope comma(GroundDecimalComma());
    TGroundLayerFixture fixture;
    TBorlexClassEditPanel panel;
    auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsMainLayer());
    EXPECT_EQ(frame->ParentUGL_Borehole(), fixture.borehole);
    EXPECT_FALSE(frame->PNSub()->isVisibleTo(frame));
    EXPECT_FALSE(frame->PNFrom()->isVisibleTo(frame));
    EXPECT_FALSE(frame->PNSubLayerOptions()->isVisibleTo(frame));
    EXPECT_TRUE(frame->PNGUnit()->isVisibleTo(frame));
    EXPECT_EQ(frame->MDescription()->toPlainText(), u"Sand, as seen"_s);
    EXPECT_EQ(frame->LBAuto()->text(), u'(' + LocalizedString(5888) + u')');
    EXPECT_FALSE(frame->BTUser()->isVisibleTo(frame));
    for (TBorlexButton* button : {frame->BTDesc(), frame->BTUser()}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }

    // Under the comma settings "2,50" is read as 2.5. The stored text stays as it is, while the
    // mark is set and the button appears.
    TypeDepthAndLeave(frame->EDUK(), u"2,50"_s);
    EXPECT_DOUBLE_EQ(fixture.layer->Bottom(), 2.5);
    EXPECT_EQ(fixture.layer->Description(), u"Sand, as seen"_s);
    EXPECT_TRUE(fixture.layer->MustCalcDescription);
    EXPECT_TRUE(frame->BTUser()->isVisibleTo(frame));
    // Confirming clears the mark and hides the button. It does not generate a text, as the
    // unchanged description shows.
    QTest::mouseClick(frame->BTUser(), Qt::LeftButton);
    EXPECT_FALSE(fixture.layer->MustCalcDescription);
    EXPECT_FALSE(frame->BTUser()->isVisibleTo(frame));
    EXPECT_EQ(fixture.layer->Description(), u"Sand, as seen"_s);

    // A refused depth keeps the stored one; the ground unit is stored without trailing blanks.
    TypeDepthAndLeave(frame->EDUK(), u"2,5x"_s);
    EXPECT_DOUBLE_EQ(fixture.layer->Bottom(), 2.5);
    QTest::keyClicks(frame->EDGroundUnit(), u"Terrace  "_s);
    EXPECT_EQ(fixture.layer->GroundUnit(), u"Terrace"_s);
    // Typing in the memo makes the text the user's.
    QTest::keyClicks(frame->MDescription(), u" "_s);
    EXPECT_TRUE(fixture.layer->UserDefinedDescription());
}

// A sub-layer is given either from one depth to another or at a single depth. The test switches to
// the single depth and back and follows what the model and the page drop on the way.
TEST(GroundDescriptionFrames, ASubLayerSwitchedToAtLosesItsBottomAndItsDrawing)
{
    TBoreholeFrames frames;
    TWFormatSettingsScope comma(GroundDecimalComma());
    TGroundLayerFixture fixture;
    TBorlexClassEditPanel panel;
    auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.subLayer);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->IsMainLayer());
    EXPECT_FALSE(frame->PNGUnit()->isVisibleTo(frame));
    EXPECT_TRUE(frame->PNSubLayerOptions()->isVisibleTo(frame));
    EXPECT_TRUE(frame->RBFromTo()->isChecked());
    EXPECT_TRUE(frame->CBPlotToGraphic()->isChecked());
    EXPECT_EQ(frame->LBFrom()->text(), LocalizedStringColon(1149));

    // A radio button reacts only over its indicator and label, not over its whole width. The click
    // therefore goes near the left edge at half height, since the middle of a wide button could
    // miss.
    QTest::mouseClick(frame->RBAt(), Qt::LeftButton, {}, QPoint(4, frame->RBAt()->height() / 2));
    EXPECT_TRUE(fixture.subLayer->AtDefined());
    // A single depth uses the top alone. The bottom loses its flag and its value, and the mark for
    // drawing in the graphic goes too, in the model and on the page.
    EXPECT_FALSE(fixture.subLayer->BottomDefined());
    EXPECT_EQ(fixture.subLayer->Bottom(), 0);
    EXPECT_FALSE(fixture.subLayer->GetPVBoolean(TWClass_UGL_SubLayer::PropPlotToGraphic));
    EXPECT_FALSE(frame->CBPlotToGraphic()->isChecked());
    EXPECT_TRUE(frame->EDUK()->IsEmpty());
    EXPECT_FALSE(frame->PNTo()->isVisibleTo(frame));
    // The one label serves both modes, so its text has to change with the switch.
    EXPECT_EQ(frame->LBFrom()->text(), LocalizedStringColon(1584).toLower());
    QTest::mouseClick(frame->RBFromTo(), Qt::LeftButton, {}, QPoint(4, frame->RBFromTo()->height() / 2));
    EXPECT_FALSE(fixture.subLayer->AtDefined());
    EXPECT_TRUE(frame->CBPlotToGraphic()->isChecked());
    EXPECT_TRUE(frame->PNTo()->isVisibleTo(frame));

    // An emptied "from" depth is no depth.
    TypeDepthAndLeave(frame->EDOK(), QString());
    // The flag, not the value, says that the depth is missing. A top of 0 with its flag set would
    // be a real depth at the surface.
    EXPECT_FALSE(fixture.subLayer->TopDefined());
    EXPECT_EQ(fixture.subLayer->Top(), 0);
    TypeDepthAndLeave(frame->EDOK(), u"1,25"_s);
    EXPECT_TRUE(fixture.subLayer->TopDefined());
    EXPECT_DOUBLE_EQ(fixture.subLayer->Top(), 1.25);
    QTest::mouseClick(frame->CBTransparentGraphic(), Qt::LeftButton, {},
                      QPoint(4, frame->CBTransparentGraphic()->height() / 2));
    EXPECT_TRUE(fixture.subLayer->GetPVBoolean(TWClass_UGL_SubLayer::PropTransparentGraphic));
}

// The exact text "no" ends the interbedding and drops the second ground type, so it needs a
// confirmation. The comparison heeds case, and other codes mean interbedded.
TEST(GroundDescriptionFrames, TypingNoForAnInterbeddedLayerAsksAndOtherCaseDoesNot)
{
    TBoreholeFrames frames;
    TGroundLayerFixture fixture;
    TWClass_UGL_Description* description = fixture.layer->UGL_Description();
    description->SetInterbeddedCode(u"n"_s);
    // The code is set on the model directly, so the second ground type has to be made explicitly.
    // When the code is typed on the page, the page sees to this itself.
    description->EnsureGroundTypeCount();
    ASSERT_EQ(description->UGL_GroundTypes()->Count(), 2);
    TBorlexClassEditPanel panel;
    auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDInter()->text(), u"n"_s);
    {
        // "no" typed after the "n": No puts the stored code back.
        TGrainDialogs dialogs({mrNo});
        // With the cursor behind the "n", a single key completes "no", so exactly one question is
        // expected.
        frame->EDInter()->setCursorPosition(1);
        QTest::keyClick(frame->EDInter(), Qt::Key_O);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(),
                  QString(LocalizedString(5837) + u' ' + LocalizedString(5839)).simplified());
        EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1732));
        EXPECT_EQ(description->InterbeddedCode(), u"n"_s);
        EXPECT_EQ(frame->EDInter()->text(), u"n"_s);
        EXPECT_EQ(description->UGL_GroundTypes()->Count(), 2);
    }
    {
        // "No" is a code of its own: applied without asking, the description stays interbedded.
        TGrainDialogs dialogs;
        // The field passes through "N" and then "No". Neither equals "no", so no question comes
        // and both ground types stay.
        TypeOverText(frame->EDInter(), u"No"_s);
        EXPECT_TRUE(dialogs.Requests.empty());
        EXPECT_EQ(description->InterbeddedCode(), u"No"_s);
        EXPECT_EQ(description->UGL_GroundTypes()->Count(), 2);
    }
    {
        // Yes: no interbedding, only the first ground type kept.
        TGrainDialogs dialogs({mrYes});
        // The first key replaces "No" with "n", which is still interbedded; only the second key
        // makes "no". That gives one question for two keys.
        TypeOverText(frame->EDInter(), u"no"_s);
        EXPECT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(description->InterbeddedCode(), u"no"_s);
        EXPECT_EQ(description->UGL_GroundTypes()->Count(), 1);
    }
    // An empty code is refused when the page is left.
    QTest::keyClick(frame->EDInter(), Qt::Key_A, Qt::ControlModifier);
    // TypeOverText cannot empty a field, hence the separate Delete. The empty code is stored right
    // away, and it is the check on leaving the page that refuses it.
    QTest::keyClick(frame->EDInter(), Qt::Key_Delete);
    EXPECT_EQ(description->InterbeddedCode(), QString());
    TGrainDialogs dialogs;
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Text.simplified(), LocalizedString(5864).simplified());
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1635));
}

// Generating a description would replace the text that is there. No must keep both the text and
// the mark that it is the user's own.
TEST(GroundDescriptionFrames, RegeneratingATextPresentAsksFirst)
{
    TBoreholeFrames frames;
    TGroundLayerFixture fixture;
    TBorlexClassEditPanel panel;
    auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
    ASSERT_NE(frame, nullptr);
    TGrainDialogs dialogs({mrNo});
    QTest::mouseClick(frame->BTDesc(), Qt::LeftButton);
    EXPECT_EQ(dialogs.Asked(), std::vector<uint16_t>{3503});
    EXPECT_EQ(fixture.layer->Description(), u"Sand, as seen"_s);
    EXPECT_TRUE(fixture.layer->UserDefinedDescription());
}

// The pages of a main layer out of date after a change, and of a sub-layer at one depth.
TEST(GroundDescriptionFrames, TheLayerPagesLookAsReviewed)
{
    TBoreholeFrames frames;
    TWFormatSettingsScope comma(GroundDecimalComma());
    TGroundLayerFixture fixture;
    fixture.layer->SetGroundUnit(u"Terrace"_s);
    // The states to be pictured are set on the model before a panel exists, so the pages come up
    // in them without any typing.
    fixture.layer->MustCalcDescription = true;
    fixture.subLayer->SetAtDefined(true);
    fixture.subLayer->SetPVBoolean(TWClass_UGL_SubLayer::PropPlotToGraphic, false);
    {
        // The inner block destroys the first panel before the second one is built.
        TBorlexClassEditPanel panel;
        auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(ImageMatchesReference(frame->grab().toImage(), u"ground-description-layer"_s));
    }
    TBorlexClassEditPanel panel;
    // Here the sub-layer itself is the root of the panel, so the tree starts at it instead of at
    // the boreholes.
    auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.subLayer, fixture.subLayer);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ImageMatchesReference(frame->grab().toImage(), u"ground-description-sublayer"_s));
}

// Properties that the new ground type also describes keep their values, and those it does not
// describe are lost. The page asks only if a filled value would be lost, and it names the
// property.
TEST(GroundDescriptionFrames, AGroundTypeChangeListsTheFilledValuesThatWouldGo)
{
    TBoreholeFrames frames;
    TGroundLayerFixture fixture;
    // A third configured ground type that describes no property.
    auto* rock = fixture.borehole->UGL_Config_Standard()
                     ->UGL_Conf_GroundTypes()
                     ->AddClassToCollection<TWClass_UGL_Conf_GroundType>();
    // The type goes into the configuration registered for this test alone, which the guard deletes
    // at the end. It must be added before the page is shown to appear in the list.
    rock->SetGUID(3);
    rock->SetName(u"Rock"_s);
    TWClass_UGL_GroundType* groundType = fixture.layer->UGL_Description()->MainGroundType();
    ASSERT_EQ(groundType->GroundTypeGUID(), 1);
    TBorlexClassEditPanel panel;
    auto* frame = ShowBorehole<TWFRM_UGL_GroundType>(panel, fixture.boreholes.get(), groundType);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LB1()->text(), LocalizedStringColon(3949));
    EXPECT_EQ(Rows(frame->CB1()), (QStringList{u"Coarse soil"_s, u"Fine soil"_s, u"Rock"_s}));
    EXPECT_EQ(frame->CB1()->currentIndex(), 0);
    // The values in the mask of the configured type.
    EXPECT_NE(frame->EditNote(), nullptr);
    EXPECT_NE(frame->GroundTypeStructure(), nullptr);
    EXPECT_NE(frame->LayerDataRecord(), nullptr);

    // To the fine soil, which describes the same property: nothing asked, the value stays.
    {
        TGrainDialogs dialogs;
        // Row 0 to row 1, so GUID 1 becomes 2. "Sand" survives because both types describe that
        // property.
        QTest::keyClick(frame->CB1(), Qt::Key_Down);
        EXPECT_TRUE(dialogs.Requests.empty());
        EXPECT_EQ(groundType->GroundTypeGUID(), 2);
        EXPECT_EQ(groundType->UGL_Properties()->Item(0)->PropValue(), u"Sand"_s);
    }
    // To the rock: the filled property is named; No keeps the ground type and its value.
    TGrainDialogs dialogs({mrNo, mrYes});
    // Row 1 to row 2, the rock. After No the list is back on row 1 with GUID 2, so the second Down
    // asks again and Yes leads to GUID 3.
    QTest::keyClick(frame->CB1(), Qt::Key_Down);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_TRUE(dialogs.Requests[0].Text.contains(u"Principal soil type"_s)) << dialogs.Requests[0].Text.toStdString();
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1732));
    EXPECT_EQ(groundType->GroundTypeGUID(), 2);
    EXPECT_EQ(frame->CB1()->currentIndex(), 1);
    QTest::keyClick(frame->CB1(), Qt::Key_Down);
    EXPECT_EQ(groundType->GroundTypeGUID(), 3);
    // The rock describes no property, so none is left.
    EXPECT_EQ(groundType->UGL_Properties()->Count(), 0);
    EXPECT_EQ(frame->CB1()->currentText(), u"Rock"_s);
    EXPECT_TRUE(frame->FrameIsValid(true));
}

TEST(GroundDescriptionFrames, ALayerShowsItsGroundTypesAndSubLayersAsNodes)
{
    TBoreholeFrames frames;
    TGroundLayerFixture fixture;
    TBorlexClassEditPanel panel;
    ASSERT_NE(ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer), nullptr);
    TBorlexTreeView* tree = panel.PropertyTV();
    // A null node gives an empty list, so a missing node shows up as a failed comparison and not
    // as a crash.
    const auto children = [](QTreeWidgetItem* node) {
        QStringList texts;
        for (int i = 0; node && i < node->childCount(); ++i)
            texts.append(node->child(i)->text(0));
        return texts;
    };
    QTreeWidgetItem* layerNode = tree->SearchNodeByData(fixture.layer, false);
    ASSERT_NE(layerNode, nullptr);
    // The order counts: child 0 holds the ground types and child 1 the sub-layers, and the checks
    // below use these positions. A sub-layer has only the first of the two, as it cannot be
    // divided further.
    EXPECT_EQ(children(layerNode), (QStringList{LocalizedString(3950), LocalizedString(3958)}));
    QTreeWidgetItem* subLayerNode = tree->SearchNodeByData(fixture.subLayer, false);
    ASSERT_NE(subLayerNode, nullptr);
    EXPECT_EQ(subLayerNode->parent(), layerNode->child(1));
    EXPECT_EQ(children(subLayerNode), QStringList{LocalizedString(3950)});
    TWClass_UGL_GroundType* groundType = fixture.layer->UGL_Description()->MainGroundType();
    QTreeWidgetItem* groundTypeNode = tree->SearchNodeByData(groundType, false);
    ASSERT_NE(groundTypeNode, nullptr);
    EXPECT_EQ(groundTypeNode->parent(), layerNode->child(0));
    EXPECT_EQ(TBorlexTreeView::NodeData(layerNode->child(0)), fixture.layer->UGL_Description()->UGL_GroundTypes());

    // A layer typed interbedded gets its second ground type, and the layer's nodes show it.
    auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
    ASSERT_NE(frame, nullptr);
    TGrainDialogs dialogs;
    // From "no" to "n" takes a single key and loses nothing, so no question is asked. The number
    // of ground types goes from 1 to 2.
    TypeOverText(frame->EDInter(), u"n"_s);
    EXPECT_TRUE(dialogs.Requests.empty());
    ASSERT_EQ(fixture.layer->UGL_Description()->UGL_GroundTypes()->Count(), 2);
    // The node is looked up afresh, since the panel was linked again and the change altered the
    // tree. The pointer found earlier must not be relied on.
    layerNode = tree->SearchNodeByData(fixture.layer, false);
    ASSERT_NE(layerNode, nullptr);
    ASSERT_EQ(layerNode->childCount(), 2);
    EXPECT_EQ(layerNode->child(0)->childCount(), 2);
}

namespace GroundDescriptionFramesTestDetail {

// The code search answered with the code, as a user picks it in the dialog; none: cancelled.
class TCodeSearchAnswer : public IBorlexDictionaryInputUI
{
public:
    // Puts itself in place as the dictionary input interface and keeps the one it replaced, which
    // the destructor puts back. Nested instances must therefore end in the reverse order of their
    // creation.
    explicit TCodeSearchAnswer(const QString& code) : FCode(code), FOld(Install(this)) {}
    ~TCodeSearchAnswer() override { Install(FOld); }
    bool RunCodeSearchDialog(TWClass_Dictionary* dictionary, const QString& codes, const QString& /*translation*/,
                             TWClass_DictionaryCode*& resultCode, QString& resultString,
                             TDictionaryQueryHelper& /*queryHelper*/) override
    {
        // A search without a dictionary is recorded as an empty name, so the test can still see
        // that the search was opened.
        Searched.append(dictionary ? dictionary->Descriptor() : QString());
        ShownCodes = codes;
        // An empty code plays the user who cancels. Both results are then left as the caller set
        // them.
        if (FCode.isEmpty())
            return false;
        // The result may be null although the dialog was accepted, namely without a dictionary or
        // when the code is not found. The typed string is handed over in either case.
        resultCode = dictionary ? dictionary->Codes()->SEARCH_SearchCode(FCode, false) : nullptr;
        resultString = FCode;
        return true;
    }
    QStringList Searched;
    QString ShownCodes;

private:
    QString FCode;
    IBorlexDictionaryInputUI* FOld;
};

// Accepts the next file dialog with the file name, as a user types it and presses Save.
void AnswerFileDialog(const QString& fileName)
{
    // Must be called before the click that opens the dialog. The click does not return while the
    // dialog is open, so the answer has to come from a timer that fires in the dialog's own event
    // loop. The name is captured by value because this function has long returned by then.
    QTimer::singleShot(0, [fileName] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The top-level widgets include hidden ones, so only a visible file dialog is taken.
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
                dialog->selectFile(fileName);
                // accept() is protected in QFileDialog but public in QDialog. The call is virtual,
                // so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
                return;
            }
        }
        ADD_FAILURE() << "no file dialog";
    });
}

} // namespace GroundDescriptionFramesTestDetail

// The debug export is offered only to those who edit the configuration; it writes the layer's
// document for the translation types 0, 31 and 22, each a well-formed XML file.
TEST(GroundDescriptionFrames, TheDebugExportWritesThreeWellFormedFiles)
{
    // The program with its main INI file: the options are read as the start reads them.
    TBorlexWindowDriver driver;
    driver.Start();
    TBoreholeFrames frames;
    TGroundLayerFixture fixture;
    {
        TBorlexClassEditPanel panel;
        auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
        ASSERT_NE(frame, nullptr);
        // Checked before the two options are written, while the page must still hide the button.
        EXPECT_FALSE(frame->BTXML()->isVisibleTo(frame));
    }
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"1"_s);
    BorlexConfig()->WriteString(u"System"_s, u"EditUGLConfig"_s, u"1"_s);
    // Reads the written options into the running configuration without a restart. A new panel is
    // then made so that the page is built with them in force.
    BorlexConfig()->ConfigSystem()->ReadFromBorlexIni(*BorlexConfig()->IniFile());
    TBorlexClassEditPanel panel;
    auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->BTXML()->isVisibleTo(frame));
    EXPECT_FALSE(frame->BTXML()->toolTip().isEmpty());
    EXPECT_FALSE(frame->BTXML()->icon().isNull());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The answer is queued first; the click on the next line blocks until the dialog has been
    // closed.
    AnswerFileDialog(folder.filePath(u"layer.xml"_s));
    QTest::mouseClick(frame->BTXML(), Qt::LeftButton);
    for (const QString& type : {u"0"_s, u"31"_s, u"22"_s}) {
        SCOPED_TRACE(type.toStdString());
        // The chosen name serves only as a pattern: "layer.xml" becomes "layer_0.xml",
        // "layer_31.xml" and "layer_22.xml". No file is written under the chosen name itself, as
        // the last check shows.
        const QString file = folder.filePath(u"layer_"_s + type + u".xml"_s);
        ASSERT_TRUE(QFileInfo::exists(file));
        // xmllint parses the file and with --noout prints no document, so its success means
        // well-formed XML. The tool has to be installed on the machine that runs the tests.
        const TOutsideToolRun check = RunOutsideTool(u"xmllint"_s, {u"--noout"_s, file});
        EXPECT_TRUE(OutsideToolSucceeded(check));
        QFile read(file);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        const QByteArray bytes = read.readAll();
        // The declaration must be the very first bytes, so a byte order mark or a blank in front
        // of it would fail here.
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << bytes.left(60).toStdString();
        EXPECT_TRUE(bytes.contains("<MAINLAYER")) << bytes.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"layer.xml"_s)));
}

// With the standard's interbedding code list loaded, a code must be one of it before the page is
// left, and its button searches the list; without the list any code but an empty one does.
TEST(GroundDescriptionFrames, TheInterbeddingCodeListChecksAndOffersItsCodes)
{
    // The program's code lists.
    TBorlexWindowDriver driver;
    driver.Start();
    TBoreholeFrames frames;
    TGroundLayerFixture fixture;
    auto* standard = fixture.borehole->UGL_Config_Standard();
    ASSERT_NE(standard, nullptr);
    standard->SetInterbeddedDictionary(u"UGLTSTIB"_s);
    TWClass_UGL_Description* description = fixture.layer->UGL_Description();
    struct TCase
    {
        bool Loaded;
        QString Code;
        bool Valid;
    };
    // The order matters. The list is loaded at the first case that needs it and stays loaded, so
    // the cases without it have to come first. "lenses" is valid without the list but refused with
    // it, because the codes there are LS and BC and "lenses" only begins the text of LS.
    const TCase cases[] = {
        {false, u"lenses"_s, true}, {false, QString(), false}, {true, u"LS"_s, true}, {true, u"lenses"_s, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Loaded ? "loaded " : "not loaded ") + c.Code.toStdString());
        // Loads the list once; the fourth case finds it already there. Code and text of an entry
        // are separated by a tab.
        if (c.Loaded && !TWClass_Dictionary::FindLoaded(u"UGLTSTIB"_s)) {
            const QStringList codes{u"LS\tlenses of sand"_s, u"BC\tbands of clay"_s};
            ASSERT_NE(DictionaryRegistration()->CreateInMemDic(u"UGLTSTIB"_s, u"Interbedding"_s, &codes, 9), nullptr);
        }
        // Set before the panel is made, so the page opens with the code of the case and the check
        // on leaving it sees just that.
        description->SetInterbeddedCode(c.Code);
        EXPECT_EQ(description->HasValidInterbeddedCode(), c.Valid);
        TBorlexClassEditPanel panel;
        auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
        ASSERT_NE(frame, nullptr);
        TGrainDialogs dialogs;
        EXPECT_EQ(frame->FrameIsValid(true), c.Valid);
        EXPECT_EQ(dialogs.ToldTexts(), c.Valid ? QStringList() : QStringList{LocalizedString(5864).simplified()});
    }
    // The button searches the list with the codes of the edit; the chosen code is put in.
    description->SetInterbeddedCode(u"no"_s);
    TBorlexClassEditPanel panel;
    auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
    ASSERT_NE(frame, nullptr);
    TCodeSearchAnswer search(u"BC"_s);
    // The whole text is selected, so the search receives "no" and the chosen code replaces it
    // entirely.
    frame->EDInter()->selectAll();
    TGrainDialogs dialogs({mrYes});
    // Calls the button's handler directly, with the edit itself as the sender, in place of a mouse
    // click on it.
    frame->EDInter()->OnButtonClick(frame->EDInter());
    EXPECT_EQ(search.Searched, QStringList{u"UGLTSTIB"_s});
    EXPECT_EQ(search.ShownCodes, u"no"_s);
    EXPECT_EQ(description->InterbeddedCode(), u"BC"_s);
    EXPECT_EQ(frame->EDInter()->text(), u"BC"_s);
    // BC is not "no", so the description counts as interbedded and gets its second ground type.
    EXPECT_EQ(description->UGL_GroundTypes()->Count(), 2);
    // The list lives in the program-wide registration and would still be found by tests that run
    // later in the same process.
    DictionaryRegistration()->UnLoadDictionary(u"UGLTSTIB"_s);
}

// The unit symbol of a main layer is offered only with the database option and a loaded code list
// of the standard; it is typed in upper case and searched in that list.
TEST(GroundDescriptionFrames, TheUnitSymbolNeedsItsOptionAndItsCodeList)
{
    // The program's code lists.
    TBorlexWindowDriver driver;
    driver.Start();
    TBoreholeFrames frames;
    TGroundLayerFixture fixture;
    auto* standard = fixture.borehole->UGL_Config_Standard();
    standard->SetUnitSymbolDictionary(u"UGLTSTUS"_s);
    const QStringList codes{u"ALV\tAlluvium"_s, u"TILL\tGlacial till"_s};
    ASSERT_NE(DictionaryRegistration()->CreateInMemDic(u"UGLTSTUS"_s, u"Unit symbols"_s, &codes, 9), nullptr);
    // The option is global, so its value is kept here and put back at the end.
    const bool previous = BorlexConfigDatabase().GroundDescriptionUnitSymbol;
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option);
        // Has to be set before the panel is made, since the page decides on showing the field when
        // it is built. The code list is loaded in both rounds, so the option alone makes the
        // difference.
        BorlexConfigDatabase().GroundDescriptionUnitSymbol = option;
        TBorlexClassEditPanel panel;
        auto* frame = ShowBorehole<TWFRM_UGL_Layer>(panel, fixture.boreholes.get(), fixture.layer);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->EDUnitSymbol()->isVisibleTo(frame), option);
        EXPECT_EQ(frame->LBUSYM()->isVisibleTo(frame), option);
        // With the option off the field is hidden, and there is nothing to type into or to search
        // from.
        if (!option)
            continue;
        EXPECT_EQ(frame->LBUSYM()->text(), LocalizedStringColon(2073));
        // The lower-case "alv" appears as "ALV" and is stored in that form without leaving the
        // field. ALV is also one of the codes of the list.
        QTest::keyClicks(frame->EDUnitSymbol(), u"alv"_s);
        EXPECT_EQ(frame->EDUnitSymbol()->text(), u"ALV"_s);
        EXPECT_EQ(fixture.layer->UnitSymbol(), u"ALV"_s);
        TCodeSearchAnswer search(u"TILL"_s);
        frame->EDUnitSymbol()->OnButtonClick(frame->EDUnitSymbol());
        EXPECT_EQ(search.Searched, QStringList{u"UGLTSTUS"_s});
        // The code picked in the search replaces the typed ALV in the layer and is not appended to
        // it.
        EXPECT_EQ(fixture.layer->UnitSymbol(), u"TILL"_s);
    }
    BorlexConfigDatabase().GroundDescriptionUnitSymbol = previous;
    DictionaryRegistration()->UnLoadDictionary(u"UGLTSTUS"_s);
}
