// The page of a grain-size analysis in the class edit panel, offscreen: the type list asks as its
// editor does and the tree shows the pages of the new type; the texts are stored as typed.
#include "BorlexTestSupport.h"
#include "GrainDialogs.h"
#include "GroundDescriptionTestSupport.h"
#include "TW_GuidePictures.h"
#include "TW_GuidePictures.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/ui/TWFRM_GrainAddon.h"
#include "geotechnics/ui/TWFRM_UGL_Layer.h"
#include "geotechnics/ui/TWFRM_GrainChartSetup.h"
#include "geotechnics/ui/TWFRM_GrainAlluviumAnalysis.h"
#include "geotechnics/ui/TWFRM_GrainKoehnAnalysis.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "geotechnics/ui/TWFRM_GrainFilterAnalysis.h"
#include "editor/ui/EditorUiHooks.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "gui/TBorlexSpinEdit.h"
#include "geotechnics/ui/TWFRM_GrainMain.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDown.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexTreeView.h"

#include <QAction>
#include <functional>
#include <QCoreApplication>
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItem>


#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GrainFramesTestDetail {

// Guards the global frame registry for one test: the page classes are registered on construction
// and the earlier registry is assigned back on destruction. Copying is deleted because a second
// guard with the same saved state would overwrite the registry once more, at a moment of its own.
class TFrames
{
public:
    // The copy is taken in the initialiser list, before the body registers anything, so FSaved
    // holds the registry without these pages. Saving it in the body after the registrations would
    // make the destructor restore them too.
    TFrames() : FSaved(FrameClassRegistry())
    {
        FrameClassRegistry().RegisterClass<TWClass_GrainMain, TWFRM_GrainMain>();
        FrameClassRegistry().RegisterClass<TWClass_GrainAddon, TWFRM_GrainAddon>();
        FrameClassRegistry().RegisterClass<TWClass_GrainChartSetup, TWFRM_GrainChartSetup>();
        FrameClassRegistry().RegisterClass<TWClass_GrainFilterAnalysis, TWFRM_GrainFilterAnalysis>();
        FrameClassRegistry().RegisterClass<TWClass_GrainAlluviumAnalysis, TWFRM_GrainAlluviumAnalysis>();
        FrameClassRegistry().RegisterClass<TWClass_GrainKoehnAnalysis, TWFRM_GrainKoehnAnalysis>();
    }
    ~TFrames() { FrameClassRegistry() = FSaved; }
    TFrames(const TFrames&) = delete;
    TFrames& operator=(const TFrames&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

// The comma expression calls EditorUi_InstallHooks while the globals of this file are initialised
// and then yields true, whatever the call did. The tests whose pages hold a grid or number edits
// read the constant first.
const bool GridFactoryInstalled = (EditorUi_InstallHooks(), true);

// Searches the panel's active property frames and returns the first whose frame is an F. A caption
// without a frame casts to nullptr and is passed over. The result is nullptr when no such page is
// active, so the tests assert on it before using the page.
template <class F> F* ShownFrameOf(TBorlexClassEditPanel& panel)
{
    for (TBorlexCaptionPanel* caption : panel.FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(caption)))
            return frame;
    return nullptr;
}

TWFRM_GrainMain* ShownMainFrame(TBorlexClassEditPanel& panel)
{
    return ShownFrameOf<TWFRM_GrainMain>(panel);
}

// A page test: the frames registered, a decimal comma, and a catalogue of the test's own.
class TPageScope
{
public:
    // FFrames is declared before FComma, so the pages are registered first and the decimal comma
    // is set second; both are undone in reverse. The shared configuration is freed last here, and
    // tests fill the catalogue only after this object exists, since entries added earlier would be
    // dropped.
    TPageScope() : FComma(Comma()) { FreeSharedGrainConfiguration(); }
    // The body runs before the members are destroyed, so the catalogue goes while the comma and
    // the page registrations still hold. It also covers a test that a failed ASSERT leaves before
    // its own call at the end.
    ~TPageScope() { FreeSharedGrainConfiguration(); }
    TPageScope(const TPageScope&) = delete;
    TPageScope& operator=(const TPageScope&) = delete;

private:
    static TWFormatSettings Comma()
    {
        // Starts from the user's settings and changes the decimal separator alone, so "20,7" reads
        // as 20.7 on a machine with a decimal point as well.
        TWFormatSettings settings = UserFormatSettings();
        settings.DecimalSeparator = u',';
        return settings;
    }
    TFrames FFrames;
    TWFormatSettingsScope FComma;
};

// A sieve set of the test's catalogue with the mesh sizes.
void AddCatalogueSet(TWClass_GrainConfFilterSets* sets, const QString& name, std::initializer_list<double> diameters)
{
    auto* set = sets->AddClassToCollection<TWClass_GrainConfFilterSet>();
    set->SetFilterSetName(name);
    // The new set is emptied first, so it holds exactly the given diameters, in the given order,
    // whatever a fresh set starts with.
    set->Filters()->Clear();
    for (double diameter : diameters)
        set->Filters()->AddFilter(diameter);
}

// The text typed over the edit's content and the edit left with Return.
void TypeAndLeave(TBorlexSpinEdit* edit, const QString& text)
{
    // Ctrl+A selects the present text so that the first typed character replaces it; without it
    // "21" would be added to the shown number. The keys go to the inner Editor() and not to the
    // spin edit around it, and Return is what makes the edit take the text.
    QTest::keyClick(edit->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit->Editor(), text);
    QTest::keyClick(edit->Editor(), Qt::Key_Return);
}

// The analysis in the panel as the measurement editor shows it, in edit mode.
void ShowInPanel(TBorlexClassEditPanel& panel, TW_Borlex* object)
{
    // The object is connected before edit mode is switched on, and a test prepares its object
    // before calling this, so the pages open with the prepared values. The root object is declared
    // ahead of the panel in each test, which means the panel is destroyed first and does not
    // outlive what it shows.
    panel.resize(780, 680);
    panel.show();
    panel.InitLink({}, false);
    panel.InitClassConnection(object);
    panel.SetEditMode(true);
}

// Counts the pages directly below the first top-level node. An empty tree gives -1, which keeps it
// apart from a node that has no pages, 0.
int ChildPages(TBorlexClassEditPanel& panel)
{
    const QTreeWidgetItem* top = panel.PropertyTV()->topLevelItem(0);
    return top ? top->childCount() : -1;
}

}

using namespace GrainFramesTestDetail;

// Changing the type can discard data, so the page asks first. The test walks through both answers
// and reads the model, the list and the tree after each, since the three have to agree.
TEST(GrainFrames, TheAnalysisPageAsksAndTheTreeFollowsTheType)
{
    TFrames frames;
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Combined);
    // A value other than 0 in the hydrometer analysis makes its emptying visible later: the check
    // after OK expects 0 here.
    main->AlluviumAnalysis()->SetValue(TWClass_GrainAlluviumAnalysis::PropMd, 40);
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    TWFRM_GrainMain* frame = ShownMainFrame(panel);
    ASSERT_NE(frame, nullptr);
    // The answers are used up in the order of the questions: Cancel for the first Home key, OK for
    // the second.
    TGrainDialogs answers({mrCancel, mrOk});
    // Combined: the sieve analysis, the hydrometer analysis, the chart setup and the derived values.
    EXPECT_EQ(ChildPages(panel), 4);
    EXPECT_EQ(frame->DdlAnalysisType()->currentIndex(), 2);
    EXPECT_TRUE(frame->CbxFilterPortion()->isVisibleTo(frame));
    // The sieve analysis chosen with the keyboard: Cancel keeps the type, OK empties the hydrometer.
    QTest::keyClick(frame->DdlAnalysisType(), Qt::Key_Home);
    EXPECT_EQ(main->AnalysisType(), an_Combined);
    EXPECT_EQ(frame->DdlAnalysisType()->currentIndex(), 2);
    // Home is a change of entry again only because the cancelled choice put the list back from 0
    // to 2. Had the list stayed at 0, the key would have chosen nothing new and no second question
    // would follow.
    QTest::keyClick(frame->DdlAnalysisType(), Qt::Key_Home);
    EXPECT_EQ(main->AnalysisType(), an_Filter);
    EXPECT_EQ(main->AlluviumAnalysis()->Value(TWClass_GrainAlluviumAnalysis::PropMd), 0);
    // Both key presses are recorded, the cancelled one included, so the number appears twice.
    EXPECT_EQ(answers.Asked(), (std::vector<uint16_t>{5328, 5328}));
    // One page fewer than the four before, as the hydrometer page goes with its analysis.
    EXPECT_EQ(ChildPages(panel), 3);
    // The pre-sieving adds its page.
    QTest::mouseClick(frame->CbxPreSieve(), Qt::LeftButton, {}, QPoint(4, frame->CbxPreSieve()->height() / 2));
    EXPECT_TRUE(main->PreSieve());
    EXPECT_EQ(ChildPages(panel), 4);
    // Texts as typed, a decimal comma kept.
    QTest::keyClicks(frame->TbxNumber(), u"G 4,5"_s);
    EXPECT_EQ(main->GetPVString(TWClass_GrainMain::PropNumber), u"G 4,5"_s);
}

// Follows one number from the keyboard to the model and to the fields that depend on it, then
// tries a text that is no number and the calculator button. The decimal comma is set here by hand
// because this test needs no catalogue.
TEST(GrainFrames, TheDerivedValuesTakeTypedNumbersAndTheirGrainGroup)
{
    TFrames frames;
    TWFormatSettings comma = UserFormatSettings();
    comma.DecimalSeparator = u',';
    TWFormatSettingsScope scope(comma);
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    main->GrainAddon()->SetValue(TWClass_GrainAddon::PropFg, 1);
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    panel.PropertyTV()->expandAll();
    // Looking up the node has to come before ShownFrameOf, which sees active frames only: the
    // search brings up the page of the node it finds. Expanding the tree beforehand makes the
    // nested nodes reachable.
    ASSERT_NE(panel.PropertyTV()->SearchNodeByData(main->GrainAddon(), true), nullptr);
    auto* frame = ShownFrameOf<TWFRM_GrainAddon>(panel);
    ASSERT_NE(frame, nullptr);
    TGrainDialogs answers({mrNo});
    QTest::keyClick(frame->TbxDg(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(frame->TbxDg(), u"0,71"_s);
    // The value is already stored here although the edit has not been left, so this page takes a
    // number while it is being typed. The two checks below show that the dependent fields follow
    // at once: with PropFg at 1 TbxDs shows the same 0,71, and 0.71 lies in the group 0,4 - 0,8.
    EXPECT_DOUBLE_EQ(main->GrainAddon()->Value(TWClass_GrainAddon::PropDg), 0.71);
    EXPECT_EQ(frame->TbxDs()->text(), u"0,71"_s);
    EXPECT_EQ(frame->DdlKorngrp()->currentText(), u"0,4 - 0,8"_s);
    // A text that is no number is not taken; leaving the edit shows the stored value.
    QTest::keyClicks(frame->TbxDg(), u"x"_s);
    EXPECT_DOUBLE_EQ(main->GrainAddon()->Value(TWClass_GrainAddon::PropDg), 0.71);
    QTest::keyClick(frame->TbxDg(), Qt::Key_Return);
    EXPECT_EQ(frame->TbxDg()->text(), u"0,71"_s);
    // The calculator over a value asks; No keeps it.
    frame->TbxDg()->Button()->trigger();
    EXPECT_EQ(answers.Asked(), std::vector<uint16_t>{5447});
    EXPECT_DOUBLE_EQ(main->GrainAddon()->Value(TWClass_GrainAddon::PropDg), 0.71);
}

// Covers a rule that the analysis holds as its own copy, next to the rules of the shared
// catalogue. The catalogue is emptied by hand at the start and the end, so that just the two names
// added here can show up in the list.
TEST(GrainFrames, TheChartSetupOffersTheCatalogueAndKeepsAStoredRule)
{
    TFrames frames;
    FreeSharedGrainConfiguration();
    for (const QString& name : {u"DIN 4022"_s, u"EN ISO 14688"_s})
        SharedGrainConfiguration().Idents()->AddClassToCollection<TWClass_GrainConfIdent>()->SetName(name);
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainChartSetup* setup = main->GrainChartSetup();
    setup->Ident()->SetName(u"Old rule"_s);
    // These settings are made before the page opens, because the checks below are about how the
    // page treats values it finds: a byte of 2 for a check box, and a quality of 12 under a curve
    // type that does not use it.
    setup->SetPVByte(TWClass_GrainChartSetup::PropShowCurveAreas, 2);
    setup->PolyCurve()->SetPolyCurveType(twpdt_linear);
    setup->PolyCurve()->SetSplineQuality(12);
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    panel.PropertyTV()->expandAll();
    ASSERT_NE(panel.PropertyTV()->SearchNodeByData(setup, true), nullptr);
    auto* frame = ShownFrameOf<TWFRM_GrainChartSetup>(panel);
    ASSERT_NE(frame, nullptr);
    // The stored rule the catalogue lacks is the extra last entry.
    ASSERT_EQ(frame->DdlRegulation()->count(), 3);
    EXPECT_EQ(frame->DdlRegulation()->currentText(), u"Old rule"_s);
    EXPECT_FALSE(frame->CbxShowCurveAreas()->isChecked());
    // The stored 2 has become 0, in step with the unchecked box, although nothing was clicked:
    // showing the page is enough to change this byte.
    EXPECT_EQ(setup->GetPVByte(TWClass_GrainChartSetup::PropShowCurveAreas), 0);
    EXPECT_FALSE(frame->EDQ()->isEnabled());
    // The first rule chosen with the keyboard replaces the copy.
    QTest::keyClick(frame->DdlRegulation(), Qt::Key_Home);
    EXPECT_EQ(setup->Ident()->Name(), u"DIN 4022"_s);
    // A spline opens the quality and keeps it.
    QTest::keyClick(frame->DdlCurveType(), Qt::Key_Down);
    EXPECT_EQ(setup->PolyCurve()->PolyCurveType(), twpdt_spline);
    EXPECT_TRUE(frame->EDQ()->isEnabled());
    // The quality set while the curve was linear is still 12, so neither locking nor opening the
    // edit resets it.
    EXPECT_EQ(setup->PolyCurve()->SplineQuality(), 12);
    FreeSharedGrainConfiguration();
}

// Takes the sieve page through the order a user works in: choose a set, weigh the sample, enter
// the residues. The weights come before the refusal check because the initial weight is judged
// against the dry weight already stored.
TEST(GrainFrames, TheSievePageTakesWeighingsAndSummedResidues)
{
    ASSERT_TRUE(GridFactoryInstalled);
    TPageScope scope;
    AddCatalogueSet(SharedGrainConfiguration().FilterSets(), u"Fine"_s, {2.0, 1.0, 0.5, 0.25, 0.125, 0.063});
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    panel.PropertyTV()->expandAll();
    ASSERT_NE(panel.PropertyTV()->SearchNodeByData(sieves, true), nullptr);
    auto* frame = ShownFrameOf<TWFRM_GrainFilterAnalysis>(panel);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->Grid(), nullptr);
    // The set chosen with the keyboard: its sieves and the pan.
    QTest::keyClick(frame->DdlFilterSets(), Qt::Key_Home);
    // Six mesh sizes from the catalogue and the pan, which the page adds itself, give 7.
    ASSERT_EQ(sieves->Filters()->Count(), 7);
    // Dry weight 20,7 and initial weight 13, typed and left with Return.
    TypeAndLeave(frame->TbxProbeWeight(), u"20,7"_s);
    TypeAndLeave(frame->TbxNetWeight(), u"13"_s);
    EXPECT_DOUBLE_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropProbeWeight), 20.7);
    EXPECT_DOUBLE_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropNetWeight), 13);
    // The portion is the difference of the two weights, 20.7 - 13 = 7.70, and the percentages
    // refer to the dry weight: 7.7 / 20.7 = 37.20 % and 13 / 20.7 = 62.80 %, together 100.
    EXPECT_EQ(frame->TbxPortionWeight()->text(), u"7,70"_s);
    EXPECT_EQ(frame->TbxPortionWeightPercent()->text(), u"37,20"_s);
    EXPECT_EQ(frame->TbxNetWeightPercent()->text(), u"62,80"_s);
    // An initial weight above the dry weight is refused; the page shows the stored one.
    TypeAndLeave(frame->TbxNetWeight(), u"21"_s);
    EXPECT_DOUBLE_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropNetWeight), 13);
    EXPECT_DOUBLE_EQ(frame->TbxNetWeight()->Value(), 13);
    // Summed residues 3,5 and 5,0: the second sieve holds 1.5.
    ASSERT_TRUE(frame->Grid()->EditCell(0, 2, u"3,5"_s));
    ASSERT_TRUE(frame->Grid()->EditCell(1, 2, u"5,0"_s));
    // Posting stores the cell that is still being edited, and processEvents then delivers what is
    // queued, so the model and the grid are read in their final state.
    frame->Grid()->PostEditValue();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(sieves->Filters()->Item(1)->Value(TWClass_GrainFilter::PropRemainder), 1.5);
    // The grid shows one row per sieve, with the recalculated residue.
    ASSERT_EQ(frame->Grid()->Table()->TableData()->RecordCount(), 7);
    // Spaces are removed before comparing, so padding in the cell text does not matter, only the
    // digits and the comma.
    EXPECT_EQ(frame->Grid()->CellText(1, 1).remove(u' '), u"1,50"_s);
    EXPECT_DOUBLE_EQ(sieves->Filters()->Item(1)->Value(TWClass_GrainFilter::PropRemainderSum), 5);
    SaveGuidePicture(u"grain-sieve-page.png"_s, panel);
    FreeSharedGrainConfiguration();
}

// Runs through both ways of finding the mass, by drying and under water, and through an entry
// refused for each of two reasons: a negative mass and a density with which the mass cannot be
// worked out.
TEST(GrainFrames, TheHydrometerPageWeighsTheDryMassAndRefusesWhatCannotBe)
{
    ASSERT_TRUE(GridFactoryInstalled);
    TPageScope scope;
    auto* areometer = SharedGrainConfiguration().Areometers()->AddClassToCollection<TWClass_GrainConfAreometer>();
    areometer->SetName(u"H 1"_s);
    SharedGrainConfiguration().Dispersions()->AddClassToCollection<TWClass_GrainConfDispersion>()->SetName(u"Water"_s);
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    panel.PropertyTV()->expandAll();
    ASSERT_NE(panel.PropertyTV()->SearchNodeByData(hydrometer, true), nullptr);
    auto* frame = ShownFrameOf<TWFRM_GrainAlluviumAnalysis>(panel);
    ASSERT_NE(frame, nullptr);
    QTest::keyClick(frame->DdlAreometers(), Qt::Key_Home);
    EXPECT_EQ(hydrometer->AlluviumConf()->Areometer()->Name(), u"H 1"_s);
    // By drying: 48 and 8 at 2,7.
    QTest::mouseClick(frame->RbtDry(), Qt::LeftButton, {}, QPoint(4, frame->RbtDry()->height() / 2));
    TypeAndLeave(frame->MassEdit(gme_GrainDensity), u"2,7"_s);
    TypeAndLeave(frame->MassEdit(gme_DryMassCompl2), u"48"_s);
    TypeAndLeave(frame->MassEdit(gme_Flask2), u"8"_s);
    // The dry mass is 48 - 8 = 40. Its weight under water follows as 40 * (2.7 - 1) / 2.7 = 25.19,
    // which is the figure shown beside it.
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMd), 40);
    EXPECT_EQ(frame->CpaDrySample()->text(), u"40,00"_s);
    EXPECT_EQ(frame->CpaWetSample()->text(), u"25,19"_s);
    // Under water: a sample with water and container below the container is refused.
    QTest::mouseClick(frame->RbtUnderWater(), Qt::LeftButton, {}, QPoint(4, frame->RbtUnderWater()->height() / 2));
    EXPECT_EQ(hydrometer->GetPVByte(TWClass_GrainAlluviumAnalysis::PropMassType), wet);
    // The container goes in first, so the next entry has something to be measured against: 95 is
    // below 100 and is refused, leaving 0 stored, whereas 125 passes and gives 125 - 100 = 25.
    TypeAndLeave(frame->MassEdit(gme_Flask3), u"100"_s);
    TypeAndLeave(frame->MassEdit(gme_WetMassCompl3), u"95"_s);
    EXPECT_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropWetMassCompl3), 0);
    TypeAndLeave(frame->MassEdit(gme_WetMassCompl3), u"125"_s);
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMu), 25);
    // Grain density 1 under water: refused and marked red.
    TypeAndLeave(frame->MassEdit(gme_GrainDensity), u"1"_s);
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropGrainDensity), 2.7);
    EXPECT_TRUE(frame->MassEdit(gme_GrainDensity)->styleSheet().contains(u"red"_s));
    FreeSharedGrainConfiguration();
}

// The same key press is made twice, first with an empty sieve analysis and then with sieves in it,
// so the different outcome comes from the sieve analysis alone.
TEST(GrainFrames, TheKoehnPageNeedsTheSieveAnalysisFirst)
{
    ASSERT_TRUE(GridFactoryInstalled);
    TPageScope scope;
    AddCatalogueSet(SharedGrainConfiguration().KoehnSets(), u"Koehn"_s, {0.063, 0.02});
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Combined);
    // The Koehn page belongs to the tree only when this is switched on, so it is set before the
    // panel is connected.
    main->SetKoehn(1);
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    panel.PropertyTV()->expandAll();
    ASSERT_NE(panel.PropertyTV()->SearchNodeByData(main->KoehnAnalysis(), true), nullptr);
    auto* frame = ShownFrameOf<TWFRM_GrainKoehnAnalysis>(panel);
    ASSERT_NE(frame, nullptr);
    TGrainDialogs answers;
    // No sieves in the sieve analysis yet: 5371, nothing taken.
    QTest::keyClick(frame->DdlFilterSets(), Qt::Key_Home);
    EXPECT_EQ(answers.Told(), std::vector<uint16_t>{5371});
    EXPECT_EQ(main->KoehnAnalysis()->Filters()->Count(), 0);
    // With sieves down to 0.063 the set is taken, with its pan.
    for (double diameter : {2.0, 0.063, 0.0})
        main->FilterAnalysis()->Filters()->AddFilter(diameter, 0);
    QTest::keyClick(frame->DdlFilterSets(), Qt::Key_Home);
    // The two Koehn sizes 0.063 and 0.02 and the added pan.
    EXPECT_EQ(main->KoehnAnalysis()->Filters()->Count(), 3);
    ASSERT_NE(frame->Grid(), nullptr);
    QCoreApplication::processEvents();
    FreeSharedGrainConfiguration();
}

namespace GrainFramesTestDetail {

// The edit given the focus in the active window and left with Tab, as a user passes through it.
void PassThrough(TBorlexSpinEdit* edit)
{
    // The focus checks hold only in an active window, so Activate has to come first. An ASSERT
    // that fails here leaves this helper and not the calling test, which goes on with its next
    // line.
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClick(edit->Editor(), Qt::Key_Tab);
    ASSERT_FALSE(edit->hasFocus());
}

// The panel shown in an active window, so that the focus moves as a user's Tab moves it.
void Activate(TBorlexClassEditPanel& panel)
{
    // Waits until the window system reports the panel as active; before that, setFocus would not
    // give an edit the real focus and hasFocus would stay false.
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
}

} // namespace GrainFramesTestDetail

// Weights and masses with more decimals than their edits show stay as stored when the user passes
// through their edits; a typed one beside them does not round its neighbour.
TEST(GrainFrames, AWeighingPassedThroughKeepsItsDecimals)
{
    ASSERT_TRUE(GridFactoryInstalled);
    using A = TWClass_GrainFilterAnalysis;
    using K = TWClass_GrainKoehnAnalysis;
    using H = TWClass_GrainAlluviumAnalysis;
    TPageScope scope;
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Combined);
    main->SetKoehn(1);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    // Each value has more decimals than its edit shows, so one written back from the shown text
    // would differ. The dry weight is also chosen not to fit the others: from 23.456 at 10.1234 %
    // it would be about 21.30, not 12.3456, so an unwanted recalculation would be noticed.
    sieves->SetValue(A::PropWetWeight, 23.456);
    sieves->SetValue(A::PropWetPercent, 10.1234);
    sieves->SetValue(A::PropProbeWeight, 12.3456);
    sieves->SetValue(A::PropNetWeight, 5.4321);
    TWClass_GrainKoehnAnalysis* koehn = main->KoehnAnalysis();
    koehn->SetValue(K::PropNetWeight, 7.777);
    koehn->SetValue(K::PropDispWeight, 0.12346);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    hydrometer->SetPVByte(H::PropMassType, dry);
    hydrometer->SetValue(H::PropGrainDensity, 2.6543);
    hydrometer->SetValue(H::PropDryMassCompl2, 48.125);
    hydrometer->SetValue(H::PropFlask2, 8.0001);
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    Activate(panel);
    panel.PropertyTV()->expandAll();
    TGrainDialogs dialogs;

    ASSERT_NE(panel.PropertyTV()->SearchNodeByData(sieves, true), nullptr);
    auto* sievePage = ShownFrameOf<TWFRM_GrainFilterAnalysis>(panel);
    ASSERT_NE(sievePage, nullptr);
    EXPECT_EQ(sievePage->TbxNetWeight()->Text(), u"5,43"_s);
    // The dry weight is not passed through itself but is checked below all the same, since it is
    // the value that a change of wet weight or water content recalculates.
    for (TBorlexSpinEdit* edit : {sievePage->TbxWetWeight(), sievePage->TbxWetPercent(), sievePage->TbxNetWeight()})
        PassThrough(edit);
    struct Kept
    {
        const TW_Borlex* Object;
        uint8_t Ident;
        double Value;
    };
    // Compares with EXPECT_EQ and not with a tolerance, because the value has to be the very
    // double that was stored. The text in where and the property number tell which entry failed,
    // as the loop gives one source line for all.
    const auto expectKept = [](std::initializer_list<Kept> kept, const char* where) {
        for (const Kept& k : kept)
            EXPECT_EQ(k.Object->GetPVReal(k.Ident), k.Value) << where << ", property " << int(k.Ident);
    };
    expectKept({{sieves, A::PropWetWeight, 23.456},
                {sieves, A::PropWetPercent, 10.1234},
                {sieves, A::PropProbeWeight, 12.3456},
                {sieves, A::PropNetWeight, 5.4321}},
               "sieve page passed through");
    // A wet mass typed: the dry weight follows from the stored water content, not the shown one.
    sievePage->TbxWetWeight()->setFocus();
    TypeAndLeave(sievePage->TbxWetWeight(), u"24"_s);
    EXPECT_EQ(sieves->Value(A::PropWetWeight), 24);
    EXPECT_EQ(sieves->Value(A::PropWetPercent), 10.1234);
    // The dry weight is 24 / (1 + 10.1234 / 100) = 21.7937. Worked out from the shown 10,12 it
    // would be 24 / 1.1012 = 21.7944, which the comparison tells apart.
    EXPECT_DOUBLE_EQ(sieves->Value(A::PropProbeWeight), 24 / 1.101234); // python3: 21.79373...

    ASSERT_NE(panel.PropertyTV()->SearchNodeByData(koehn, true), nullptr);
    auto* koehnPage = ShownFrameOf<TWFRM_GrainKoehnAnalysis>(panel);
    ASSERT_NE(koehnPage, nullptr);
    // This edit shows four decimals, so 0.12346 appears as 0,1235, and writing that back would
    // change the stored value.
    EXPECT_EQ(koehnPage->TbxDispWeight()->Text(), u"0,1235"_s);
    PassThrough(koehnPage->TbxNetWeight());
    PassThrough(koehnPage->TbxDispWeight());
    expectKept({{koehn, K::PropNetWeight, 7.777}, {koehn, K::PropDispWeight, 0.12346}}, "Koehn page passed through");
    koehnPage->TbxNetWeight()->setFocus();
    TypeAndLeave(koehnPage->TbxNetWeight(), u"8,125"_s);
    expectKept({{koehn, K::PropNetWeight, 8.125}, {koehn, K::PropDispWeight, 0.12346}}, "Koehn weight typed");

    // The hydrometer page of an analysis without the Koehn analysis.
    main->SetKoehn(0);
    TBorlexClassEditPanel hydrometerPanel;
    ShowInPanel(hydrometerPanel, main.get());
    Activate(hydrometerPanel);
    hydrometerPanel.PropertyTV()->expandAll();
    ASSERT_NE(hydrometerPanel.PropertyTV()->SearchNodeByData(hydrometer, true), nullptr);
    auto* hydrometerPage = ShownFrameOf<TWFRM_GrainAlluviumAnalysis>(hydrometerPanel);
    ASSERT_NE(hydrometerPage, nullptr);
    // Read before the edits are passed through, so the check compares the derived mass with itself
    // and catches a recalculation from rounded weights.
    const double md = hydrometer->Value(H::PropMd);
    for (TGrainMassEdit edit : {gme_GrainDensity, gme_DryMassCompl2, gme_Flask2})
        PassThrough(hydrometerPage->MassEdit(edit));
    expectKept({{hydrometer, H::PropGrainDensity, 2.6543},
                {hydrometer, H::PropDryMassCompl2, 48.125},
                {hydrometer, H::PropFlask2, 8.0001},
                {hydrometer, H::PropMd, md}},
               "hydrometer page passed through");
    // The recorder has been there since before the first edit, so this covers all three pages:
    // neither passing through nor the two valid entries raised a question or a message.
    EXPECT_TRUE(dialogs.Requests.empty());
    FreeSharedGrainConfiguration();
}

// A refused weighing says why under its edit, which shows the stored weight again.
TEST(GrainFrames, ARefusedWeighingSaysWhyAtItsEdit)
{
    ASSERT_TRUE(GridFactoryInstalled);
    using A = TWClass_GrainFilterAnalysis;
    TPageScope scope;
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    Activate(panel);
    panel.PropertyTV()->expandAll();
    ASSERT_NE(panel.PropertyTV()->SearchNodeByData(sieves, true), nullptr);
    auto* frame = ShownFrameOf<TWFRM_GrainFilterAnalysis>(panel);
    ASSERT_NE(frame, nullptr);
    TGrainDialogs dialogs;
    frame->TbxProbeWeight()->setFocus();
    TypeAndLeave(frame->TbxProbeWeight(), u"20,7"_s);
    frame->TbxNetWeight()->setFocus();
    TypeAndLeave(frame->TbxNetWeight(), u"13"_s);
    ASSERT_TRUE(dialogs.Requests.empty());
    // One entry and its outcome. Message is what the user is told, and a case without one is an
    // entry that is accepted; Shown is the text in the edit afterwards.
    struct Case
    {
        TBorlexSpinEdit* Edit;
        QString Typed;
        QString Message;
        QString Shown;
    };
    // Starting from 20.7 and 13, an initial weight of 21 is above the dry weight, -1 is negative,
    // and a dry weight of 12.5 is below the initial weight. The wet weight 11 is taken while the
    // water content is 0; 10 % would then give 11 / 1.1 = 10, below 13, so the content stays 0.
    const Case cases[] = {
        {frame->TbxNetWeight(), u"21"_s, LocalizedStringFmt(11461, {u"21"_s, u"20,7"_s}), u"13,00"_s},
        {frame->TbxNetWeight(), u"-1"_s, LocalizedString(11463), u"13,00"_s},
        {frame->TbxProbeWeight(), u"12,5"_s, LocalizedStringFmt(11460, {u"12,5"_s, u"13"_s}), u"20,70"_s},
        // 11 g at 10 % water give 10 g of dry weight.
        {frame->TbxWetWeight(), u"11"_s, QString(), u"11,00"_s},
        {frame->TbxWetPercent(), u"10"_s, LocalizedStringFmt(11462, {u"10"_s, u"13"_s}), u"0,00"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Edit->objectName().toStdString() + " " + c.Typed.toStdString());
        // Forgets the messages of the case before, so the count of 1 below refers to this entry
        // alone.
        dialogs.Clear();
        c.Edit->setFocus();
        TypeAndLeave(c.Edit, c.Typed);
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(dialogs.Requests.empty());
        } else {
            ASSERT_EQ(dialogs.ToldTexts().size(), 1);
            // The expected text is simplified because the comparison is about the words; line
            // breaks and repeated spaces in the string resource do not count.
            EXPECT_EQ(dialogs.ToldTexts().front(), c.Message.simplified());
        }
        EXPECT_EQ(c.Edit->Text(), c.Shown);
    }
    // After all cases just the wet weight differs from the start. The dry weight is still 20.7, so
    // accepting a wet weight of 11 at a water content of 0 did not recalculate it.
    EXPECT_EQ(sieves->Value(A::PropNetWeight), 13);
    EXPECT_EQ(sieves->Value(A::PropProbeWeight), 20.7);
    EXPECT_EQ(sieves->Value(A::PropWetWeight), 11);
    EXPECT_EQ(sieves->Value(A::PropWetPercent), 0);
    FreeSharedGrainConfiguration();
}

// A residue typed into a cell and the page left at once: the cell is stored first, and the page's
// check (here the sieving loss) sees it.
TEST(GrainFrames, ACellTypedBeforeLeavingThePageIsCheckedAndKept)
{
    ASSERT_TRUE(GridFactoryInstalled);
    TPageScope scope;
    AddCatalogueSet(SharedGrainConfiguration().FilterSets(), u"Two"_s, {2.0, 0.063});
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    TBorlexClassEditPanel panel;
    ShowInPanel(panel, main.get());
    Activate(panel);
    panel.PropertyTV()->expandAll();
    QTreeWidgetItem* sieveNode = panel.PropertyTV()->SearchNodeByData(sieves, true);
    ASSERT_NE(sieveNode, nullptr);
    auto* frame = ShownFrameOf<TWFRM_GrainFilterAnalysis>(panel);
    ASSERT_NE(frame, nullptr);
    QTest::keyClick(frame->DdlFilterSets(), Qt::Key_Home);
    ASSERT_EQ(sieves->Filters()->Count(), 3);
    frame->TbxProbeWeight()->setFocus();
    TypeAndLeave(frame->TbxProbeWeight(), u"20,7"_s);
    frame->TbxNetWeight()->setFocus();
    TypeAndLeave(frame->TbxNetWeight(), u"13"_s);
    // The summed residue of the second sieve typed, its cell still open: 10 of 13 g, a loss of
    // 3 g, 3 / 20.7 = 14.5 % of the sample.
    auto* grid = dynamic_cast<QAbstractItemView*>(frame->Grid());
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 2));
    // The first character goes to the grid itself and opens the editor; from then on a visible
    // QLineEdit is found and gets the keys. The search is repeated for each character because the
    // editor does not exist before the first one.
    for (const QChar c : u"10"_s) {
        QLineEdit* open = nullptr;
        for (QLineEdit* line : grid->viewport()->findChildren<QLineEdit*>())
            if (line->isVisible())
                open = line;
        QTest::keyClick(open ? static_cast<QWidget*>(open) : grid, char(c.unicode()));
    }
    // Makes sure that the editor is still open with the full "10" in it. If the cell had been
    // stored already, the click below would no longer test what happens to an open one.
    bool open = false;
    for (QLineEdit* line : grid->viewport()->findChildren<QLineEdit*>())
        open = open || (line->isVisible() && line->text() == u"10"_s);
    ASSERT_TRUE(open) << "typing opens the cell's editor; edit mode " << frame->Grid()->EditMode();
    TGrainDialogs dialogs({mrNo, mrYes});
    // Leaving for the analysis's page: the loss is asked, No stays on the page.
    QTreeWidgetItem* top = panel.PropertyTV()->topLevelItem(0);
    // The tree is clicked with the mouse at the place where the item is drawn, so the page is left
    // the way a user leaves it, with the check that can refuse the change.
    const auto clickTop = [&] {
        QTest::mouseClick(panel.PropertyTV()->viewport(), Qt::LeftButton, {},
                          panel.PropertyTV()->visualItemRect(top).center());
    };
    clickTop();
    EXPECT_EQ(dialogs.Asked(), std::vector<uint16_t>{5330});
    EXPECT_EQ(panel.PropertyTV()->currentItem(), sieveNode);
    // The residue is stored although No kept the user on the page: the answer decides about
    // leaving, not about the cell. The first sieve holds nothing, so the sum of 10 is also the
    // second sieve's own residue.
    EXPECT_EQ(sieves->Filters()->Item(1)->Value(TWClass_GrainFilter::PropRemainderSum), 10);
    EXPECT_EQ(sieves->Filters()->Item(1)->Value(TWClass_GrainFilter::PropRemainder), 10);
    EXPECT_EQ(frame->TbxLoss()->text(), u"3,00"_s);
    EXPECT_EQ(frame->TbxLossPercent()->text(), u"14,49"_s); // python3: 3 / 20.7 * 100
    // Yes leaves, with the residue kept.
    clickTop();
    // The recorder keeps adding, so the second entry is the question of the second click. The loss
    // of 3 g has not changed, and it is asked again.
    EXPECT_EQ(dialogs.Asked(), (std::vector<uint16_t>{5330, 5330}));
    EXPECT_EQ(panel.PropertyTV()->currentItem(), top);
    EXPECT_EQ(sieves->Filters()->Item(1)->Value(TWClass_GrainFilter::PropRemainder), 10);
    FreeSharedGrainConfiguration();
}

namespace GrainFramesTestDetail {

// A page of the table below, shown in its panel: the spin edit typed into and the stored value it
// edits.
struct TNumberPage
{
    // Stays null when the page was not found. Stored is then an empty function, and calling it
    // would throw, so the edit is checked before Stored is used.
    TBorlexSpinEdit* Edit = nullptr;
    std::function<double()> Stored;
};

// The one key under which the test's configuration is added, named by the borehole and deleted at
// the end; the three uses have to agree.
const QString RefusalDescriptor = u"UGLREFUSAL"_s;

} // namespace GrainFramesTestDetail

// A weight, mass or depth typed as no number and left with Enter is refused with its message at
// the field on every page that takes one; the page shows the stored value again, and nothing is
// stored or calculated from it.
TEST(GrainFrames, ANonNumberIsRefusedAtItsFieldOnEveryPage)
{
    ASSERT_TRUE(GridFactoryInstalled);
    TPageScope scope;
    InstallGroundDescriptions();
    // A second copy inside the one TPageScope holds: it has the grain pages but not the layer
    // page. It is assigned back at the end, and the scope then restores the registry from before
    // the test.
    TBorlexFrameClasses saved = FrameClassRegistry();
    FrameClassRegistry().RegisterClass<TWClass_UGL_Layer, TWFRM_UGL_Layer>();
    ASSERT_NE(TUGLConfigs::Current()->AddUGL(RefusalDescriptor, MinimalGroundConfiguration()), nullptr);

    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Combined);
    main->SetKoehn(1);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 20.7);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 13);
    TWClass_GrainKoehnAnalysis* koehn = main->KoehnAnalysis();
    koehn->SetValue(TWClass_GrainKoehnAnalysis::PropNetWeight, 5);
    koehn->SetValue(TWClass_GrainKoehnAnalysis::PropDispWeight, 0.5);
    // The hydrometer row has an analysis of its own, of the type with a hydrometer alone, so the
    // sieve and Koehn values of the first one play no part in it.
    auto hydrometerMain = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    hydrometerMain->SetAnalysisType(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = hydrometerMain->AlluviumAnalysis();
    hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropGrainDensity, 2.7);
    auto boreholes = TW_Borlex::CreateRoot<TWClass_UGL_Boreholes>();
    auto* borehole = boreholes->AddClassToCollection<TWClass_UGL_Borehole>();
    borehole->FSampleGD_Config_Descriptor = RefusalDescriptor;
    borehole->SetStandardGUID(1);
    // The layer is kept by reference and is used by the last row, so boreholes has to live until
    // the loop is done. Its bottom is 4, shown as 4,00.
    TWClass_UGL_Layer& layer = AddDescribedLayer(*borehole, 4, 1, u"Sand"_s);
    layer.UGL_Description()->SetInterbeddedCode(u"no"_s);

    using K = TWClass_GrainKoehnAnalysis;
    using S = TWClass_GrainFilterAnalysis;
    // Root is the object the panel is connected to and Node the one below it whose page is opened.
    // Show is called after that, when the frame exists, and pairs the edit with a function reading
    // its stored value.
    struct TRow
    {
        const char* Page;
        TW_Borlex* Root;
        TW_Borlex* Node;
        std::function<TNumberPage(TBorlexClassEditPanel&)> Show;
        QString Typed;
        QString Shown;
    };
    // Builds the Show function of a row from the page's getter for the edit and the property
    // behind it. The inner lambdas capture by value because edit and ident end with this call,
    // long before the loop runs them.
    const auto sievePage = [sieves](TBorlexSpinEdit* (TWFRM_GrainFilterAnalysis::*edit)() const, uint8_t ident) {
        return [sieves, edit, ident](TBorlexClassEditPanel& panel) {
            auto* frame = ShownFrameOf<TWFRM_GrainFilterAnalysis>(panel);
            return frame ? TNumberPage{(frame->*edit)(), [sieves, ident] { return sieves->Value(ident); }}
                         : TNumberPage{};
        };
    };
    const auto koehnPage = [koehn](TBorlexSpinEdit* (TWFRM_GrainKoehnAnalysis::*edit)() const, uint8_t ident) {
        return [koehn, edit, ident](TBorlexClassEditPanel& panel) {
            auto* frame = ShownFrameOf<TWFRM_GrainKoehnAnalysis>(panel);
            return frame ? TNumberPage{(frame->*edit)(), [koehn, ident] { return koehn->Value(ident); }}
                         : TNumberPage{};
        };
    };
    // The typed texts use digits, commas and signs, which all occur in numbers, but do not form
    // one as a whole: reading "20-7" up to the minus would give 20, which must not be stored. The
    // shown text has the decimals of its edit, two, or four for the flocculant.
    const TRow rows[] = {
        {"sieve dry weight", main.get(), sieves, sievePage(&TWFRM_GrainFilterAnalysis::TbxProbeWeight, S::PropProbeWeight),
         u"20-7"_s, u"20,70"_s},
        {"sieve initial weight", main.get(), sieves, sievePage(&TWFRM_GrainFilterAnalysis::TbxNetWeight, S::PropNetWeight),
         u"-"_s, u"13,00"_s},
        {"Koehn initial weight", main.get(), koehn, koehnPage(&TWFRM_GrainKoehnAnalysis::TbxNetWeight, K::PropNetWeight),
         u"5-1"_s, u"5,00"_s},
        {"Koehn flocculant", main.get(), koehn, koehnPage(&TWFRM_GrainKoehnAnalysis::TbxDispWeight, K::PropDispWeight),
         u"0,5+"_s, u"0,5000"_s},
        {"hydrometer grain density", hydrometerMain.get(), hydrometer,
         [hydrometer](TBorlexClassEditPanel& panel) {
             auto* frame = ShownFrameOf<TWFRM_GrainAlluviumAnalysis>(panel);
             return frame ? TNumberPage{frame->MassEdit(gme_GrainDensity),
                                        [hydrometer] {
                                            return hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropGrainDensity);
                                        }}
                          : TNumberPage{};
         },
         u"2-7"_s, u"2,70"_s},
        {"layer bottom", boreholes.get(), &layer,
         [&layer](TBorlexClassEditPanel& panel) {
             auto* frame = ShownFrameOf<TWFRM_UGL_Layer>(panel);
             return frame ? TNumberPage{frame->EDUK(), [&layer] { return layer.Bottom(); }} : TNumberPage{};
         },
         u"4-5"_s, u"4,00"_s},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Page);
        TBorlexClassEditPanel panel;
        ShowInPanel(panel, row.Root);
        Activate(panel);
        // expandAll opens the nodes that exist at the time of the call. Repeating it reaches nodes
        // that appear through the expanding, as the layer lies deeper in its tree than the pages
        // of an analysis.
        for (int level = 0; level < 6; ++level)
            panel.PropertyTV()->expandAll();
        ASSERT_NE(panel.PropertyTV()->SearchNodeByData(row.Node, true), nullptr);
        const TNumberPage page = row.Show(panel);
        ASSERT_NE(page.Edit, nullptr);
        // The values are read once the page is open, so the comparison covers the typing alone and
        // not what showing the page may do.
        const double before = page.Stored();
        const double koehnWeight = koehn->Value(K::PropNetWeight);
        const double koehnFlocculant = koehn->Value(K::PropDispWeight);
        TGrainDialogs dialogs;
        page.Edit->setFocus();
        TypeAndLeave(page.Edit, row.Typed);
        // The whole list is compared, so the message has to come exactly once, with no second one
        // when the edit is left.
        EXPECT_EQ(dialogs.ToldTexts(), QStringList{LocalizedString(6064).simplified()});
        EXPECT_EQ(page.Edit->Text(), row.Shown);
        EXPECT_EQ(page.Stored(), before);
        // Neither Koehn weight is taken from a refused one.
        EXPECT_EQ(koehn->Value(K::PropNetWeight), koehnWeight);
        EXPECT_EQ(koehn->Value(K::PropDispWeight), koehnFlocculant);
    }
    FrameClassRegistry() = saved;
    // The configurations are shared through Current(), so the one added here is removed again and
    // its key is free for a further run in the same process.
    TUGLConfigs::Current()->DeleteUGL(RefusalDescriptor);
    FreeSharedGrainConfiguration();
}
