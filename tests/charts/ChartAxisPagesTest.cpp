// The axis and parameter pages of the chart element from the click, through the real main window:
// the installed "WATER_ANALYSIS.WLO" opened from the File menu, a chart double-clicked on the
// drawing (some first set to another kind, as a layout with one chart of each kind), the node
// picked in the panel's tree, values typed key by key with a German decimal comma and left with
// Tab; refused values stay refused at their field, the range dialog takes Enter and Escape.
#include "ChartFrameSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/ui/TWFRM_ChartAxisPages.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartAxisPagesTestDetail {

class ChartAxisPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        German.DecimalSeparator = u',';
        German.ThousandSeparator = u'.';
        ChartFrameSupport::OpenWaterAnalysisLayout(Driver, Steps);
    }

    // The layout's chart of the kind; with another kind the first chart of kind from is set to it.
    TWClass_DrawWDChart& Chart(TCTO_DiagrammTyp type, TCTO_DiagrammTyp from = wdtUnknown)
    {
        return from == wdtUnknown ? ChartFrameSupport::ChartOfKind(Steps, Driver, type)
                                  : ChartFrameSupport::ChartOfKind(Steps, Driver, from, type);
    }
    void ShowPageOf(TWClass_DrawWDChart& chart, const TW_Borlex* object)
    {
        ChartFrameSupport::ShowChartPageOf(Steps, chart, object);
    }

    QAbstractButton* Button(const QString& name)
    {
        return qobject_cast<QAbstractButton*>(Steps.Control(name));
    }
    TBorlexSpinEdit* Spin(const QString& name) { return dynamic_cast<TBorlexSpinEdit*>(Steps.Control(name)); }
    void Tick(const QString& name, bool on)
    {
        QAbstractButton* box = Button(name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        if (box->isChecked() != on)
            Driver.Click(box);
        Driver.Settle();
    }

    // Typing the text refuses it at the field with the message.
    void ExpectRefused(const QString& field, const QString& typed, const QString& message)
    {
        const QString refusal = ChartFrameSupport::RefusalOfTyped(Driver, Steps, Steps.Control(field), typed);
        EXPECT_EQ(refusal.simplified(), message.simplified()) << typed.toStdString();
    }

    // The first row of the Stiff chart (one added when it has none).
    static TWClass_ChartParamsList* FirstStiffRow(TWClass_DrawWDChart& chart)
    {
        TWClass_WDChartStiff* stiff = chart.WDChart()->StiffChart();
        if (!stiff)
            return nullptr;
        if (stiff->Rows()->Count() == 0)
            stiff->Rows()->AddRow();
        return stiff->Rows()->Row(0);
    }

    // A click into the range field of the axis-scale page; the range dialog takes the handler.
    void EditRange(const QString& field, const std::function<void(TFRM_DLG_Range&)>& handler)
    {
        bool shown = false;
        Driver.OnWindow<TFRM_DLG_Range>([&](TFRM_DLG_Range& dialog) {
            shown = true;
            handler(dialog);
        });
        TBorlexSpinEdit* spin = Spin(field);
        ASSERT_NE(spin, nullptr);
        ASSERT_TRUE(spin->isEnabled());
        QTest::mouseClick(spin->Editor(), Qt::LeftButton);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(shown);
    }

    // Saved with File > Save As and read again: the first chart of the kind in the file read.
    TWClass_DrawWDChart* SavedAndReadChart(const QString& name, TCTO_DiagrammTyp type)
    {
        const QString saved = Driver.Folder() + name;
        Steps.SaveAs(saved);
        Saved = TW_Borlex::CreateRoot<TWClass_Graphic>();
        TBorlexStream stream;
        stream.LoadFromFile(saved);
        Saved->LoadBorlexClassFromStream(stream);
        TWClass_DrawWDChart* found = nullptr;
        TWClass_GraphicObjects::ForEachDeep(Saved->GraphicObjects(), [&](TWClass_GraphicElementar& element) {
            auto* chart = dynamic_cast<TWClass_DrawWDChart*>(&element);
            if (!found && chart && chart->WDChart()->ChartType() == type)
                found = chart;
        });
        return found;
    }

    TWFormatSettings German;
    std::unique_ptr<TWClass_Graphic> Saved;
    ChartFrameSupport::TNotedCodes Noted;
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
};

} // namespace ChartAxisPagesTestDetail

using namespace ChartAxisPagesTestDetail;

// The pure rules of the pages.
TEST(ChartAxisPageRules, EnablingAngleAndParameterName)
{
    const struct
    {
        bool User, Round, Edits, RoundBox, Min;
    } ranges[] = {{false, false, false, true, false},
                  {false, true, false, true, true},
                  {true, false, true, false, false},
                  {true, true, true, false, false}};
    for (const auto& c : ranges) {
        const TChartAxisRangeEnabling e = ChartAxisRangeEnabling(c.User, c.Round);
        EXPECT_EQ(e.UserEdits, c.Edits);
        EXPECT_EQ(e.Round, c.RoundBox);
        EXPECT_EQ(e.MinPercent, c.Min);
    }
    EXPECT_TRUE(ChartCategoryEnabling(false).Formula);
    EXPECT_FALSE(ChartCategoryEnabling(false).Categories);
    EXPECT_FALSE(ChartCategoryEnabling(true).Formula);
    EXPECT_TRUE(ChartCategoryEnabling(true).Categories);
    EXPECT_EQ(ChartAngleDegrees(455), 45);
    EXPECT_EQ(ChartAngleDegrees(459), 45);
    EXPECT_EQ(ChartAngleDegrees(0), 0);
    EXPECT_EQ(ChartDiagParameterName(u"Nitrat   [WAN:NO3]"_s), u"WAN:NO3"_s);
    EXPECT_EQ(ChartDiagParameterName(u"[ WAN:CA ] "_s), u"WAN:CA"_s);
    EXPECT_EQ(ChartDiagParameterName(u"Nitrat"_s), QString());
}

// On the logarithmic value axis of the Schoeller chart the main interval takes 1 to 100 only:
// "0,5" and "150" are refused at the field and the stored interval stays; "20" is taken. Without
// the logarithm "0,5" is taken.
TEST_F(ChartAxisPages, ALogarithmicAxisTakesMainIntervalsFrom1To100Only)
{
    const TWFormatSettingsScope scope(German);
    TWClass_DrawWDChart& chart = Chart(wdtSchoeller);
    TWClass_ValueAxisParams* axis = chart.WDChart()->SchoellerChart()->YAxis();
    ASSERT_NE(axis, nullptr);
    axis->SetUserRange(true);
    axis->SetUserVon(0);
    axis->SetUserBis(200);
    ShowPageOf(chart, axis);
    Tick(u"CBLog"_s, true);
    ASSERT_TRUE(axis->LogScale());
    Tick(u"RBMain"_s, true);
    EXPECT_FALSE(axis->UseAnzahlHaupt());
    ASSERT_TRUE(Spin(u"REEdit"_s)->isEnabled());
    EXPECT_FALSE(Spin(u"EdAnzahlMain"_s)->isEnabled());
    const double before = axis->Step();

    ExpectRefused(u"REEdit"_s, u"0,5"_s, OutOfRangeMessage(1, 100, 6));
    EXPECT_EQ(axis->Step(), before);
    ExpectRefused(u"REEdit"_s, u"150"_s, OutOfRangeMessage(1, 100, 6));
    EXPECT_EQ(axis->Step(), before);
    Steps.TypeAndLeave(Spin(u"REEdit"_s), u"20"_s);
    EXPECT_EQ(axis->Step(), 20);

    // Without the logarithm a user range of 0 to 200 takes an interval of 2 at least; the
    // automatic range takes any.
    Tick(u"CBLog"_s, false);
    EXPECT_FALSE(axis->LogScale());
    ExpectRefused(u"REEdit"_s, u"0,5"_s, OutOfRangeMessage(2, 1000000, 6));
    EXPECT_EQ(axis->Step(), 20);
    Tick(u"RBAuto"_s, true);
    EXPECT_FALSE(axis->UserRange());
    Steps.TypeAndLeave(Spin(u"REEdit"_s), u"0,5"_s);
    EXPECT_EQ(axis->Step(), 0.5);
    // Decimals are a byte of 0 to 5: 6 is refused, never wrapped.
    ExpectRefused(u"EdKomma"_s, u"6"_s, OutOfRangeMessage(0, 5, 0));
    Steps.TypeAndLeave(Spin(u"EdKomma"_s), u"3"_s);
    EXPECT_EQ(axis->Decimals(), 3);
}

// A user range typed as -5 to -1 in the range dialog of a logarithmic axis is stored as 0 to 1;
// the dialog opened from "to" and left with Escape keeps both values.
TEST_F(ChartAxisPages, AUserRangeOfALogarithmicAxisStartsAt0AndEndsAt1)
{
    const TWFormatSettingsScope scope(German);
    TWClass_DrawWDChart& chart = Chart(wdtSchoeller);
    TWClass_ValueAxisParams* axis = chart.WDChart()->SchoellerChart()->YAxis();
    axis->SetUserRange(false);
    ShowPageOf(chart, axis);
    Tick(u"CBLog"_s, true);
    EXPECT_FALSE(Spin(u"REUserXV"_s)->isEnabled()) << "the range fields serve a user range only";
    Tick(u"RBUser"_s, true);
    ASSERT_TRUE(axis->UserRange());
    EXPECT_FALSE(Button(u"CBRound"_s)->isEnabled());

    EditRange(u"REUserXV"_s, [&](TFRM_DLG_Range& dialog) {
        Driver.Type(dialog.REVon(), u"-5"_s);
        Driver.Type(dialog.REBis(), u"-1"_s);
        QTest::keyClick(dialog.REBis(), Qt::Key_Return);
    });
    EXPECT_EQ(axis->UserVon(), 0);
    EXPECT_EQ(axis->UserBis(), 1);
    EXPECT_EQ(Spin(u"REUserXB"_s)->Text(), u"1"_s);

    EditRange(u"REUserXB"_s, [&](TFRM_DLG_Range& dialog) {
        Driver.Type(dialog.REVon(), u"7"_s);
        Driver.Type(dialog.REBis(), u"9"_s);
        QTest::keyClick(dialog.REBis(), Qt::Key_Escape);
    });
    EXPECT_EQ(axis->UserVon(), 0) << "a cancelled dialog changes nothing";
    EXPECT_EQ(axis->UserBis(), 1);

    // Without the logarithm the range is stored as typed.
    Tick(u"CBLog"_s, false);
    EditRange(u"REUserXV"_s, [&](TFRM_DLG_Range& dialog) {
        Driver.Type(dialog.REVon(), u"-2,5"_s);
        Driver.Type(dialog.REBis(), u"40"_s);
        QTest::keyClick(dialog.REBis(), Qt::Key_Return);
    });
    EXPECT_EQ(axis->UserVon(), -2.5);
    EXPECT_EQ(axis->UserBis(), 40);
    EXPECT_EQ(Spin(u"REUserXV"_s)->Text(), u"-2,5"_s) << "the range is shown as stored";
    EXPECT_EQ(Spin(u"REUserXB"_s)->Text(), u"40"_s);
}

// Under a circle chart the axis-scale page has no mirror box and the parameter page no labelling;
// under a Schoeller chart both show.
TEST_F(ChartAxisPages, UnderACircleChartTheMirrorBoxAndTheLabellingAreHidden)
{
    TWClass_DrawWDChart& schoeller = Chart(wdtSchoeller);
    ShowPageOf(schoeller, schoeller.WDChart()->SchoellerChart()->YAxis());
    EXPECT_TRUE(Steps.Control(u"CBSpiegel"_s)->isVisible());

    TWClass_DrawWDChart& circle = Chart(wdtCircle, wdtTimeLine);
    TWClass_WDChartAxisCircle* radius = circle.WDChart()->CircleChart()->RadiusAxis();
    ASSERT_NE(radius, nullptr);
    ShowPageOf(circle, radius->AxisParams());
    EXPECT_FALSE(Steps.Control(u"CBSpiegel"_s)->isVisible());
    EXPECT_TRUE(Steps.Control(u"CBLog"_s)->isVisible());
    ShowPageOf(circle, radius);
    EXPECT_FALSE(Steps.Control(u"Edt_ShowName"_s)->isVisible());
    EXPECT_FALSE(Steps.Control(u"CBLB"_s)->isVisible()) << "a circle's axis is drawn at no edge";
}

// The X axis of an XY chart: with "Records build the axis categories" ticked the formula is off
// and the category fields on, and the axis loses its scale node. A stored angle of 455 tenths
// shows 45 degrees and stays when the field is confirmed untouched; 45 typed stores 450, 400 is
// refused. The file saved and read again holds the 450.
TEST_F(ChartAxisPages, TheCategoryAngleOfAnXYXAxisIsShownInDegreesAndStoredInTenths)
{
    const TWFormatSettingsScope scope(German);
    TWClass_DrawWDChart& chart = Chart(wdtXY, wdtTimeLine);
    TWClass_WDChartAxis* xAxis = chart.WDChart()->XYChart()->XAxis();
    TWClass_WDChartParameter* parameter = xAxis->ChartParameter();
    parameter->SetFontAngle(455);
    ShowPageOf(chart, xAxis);
    ASSERT_TRUE(Steps.Control(u"Edt_Formula"_s)->isEnabled());
    EXPECT_FALSE(Spin(u"EdAngle"_s)->isEnabled());
    EXPECT_EQ(Button(u"CBLB"_s)->text(), u"bottom"_s);
    const QString scale = xAxis->AxisParams()->GetUserClassName();
    EXPECT_EQ(Steps.PageCaptions().count(scale), 2) << "both axes show their scale";

    Tick(u"CBKat"_s, true);
    EXPECT_TRUE(parameter->RecordsBuildXCategories());
    EXPECT_FALSE(Steps.Control(u"Edt_Formula"_s)->isEnabled());
    EXPECT_TRUE(Steps.Control(u"EDKatLabel"_s)->isEnabled());
    EXPECT_TRUE(Steps.Control(u"EDDistance"_s)->isEnabled());
    ASSERT_TRUE(Spin(u"EdAngle"_s)->isEnabled());
    EXPECT_EQ(Steps.PageCaptions().count(scale), 1) << Steps.PageCaptions().join(u" | "_s).toStdString();
    EXPECT_EQ(Spin(u"EdAngle"_s)->Text(), u"45"_s);

    QLineEdit* angle = Spin(u"EdAngle"_s)->Editor();
    angle->setFocus();
    QTest::keyClick(angle, Qt::Key_Return);
    QTest::keyClick(angle, Qt::Key_Tab);
    Driver.Settle();
    EXPECT_EQ(parameter->FontAngle(), 455) << "the untouched degrees keep the stored tenths";
    Steps.TypeAndLeave(Spin(u"EdAngle"_s), u"45"_s);
    EXPECT_EQ(parameter->FontAngle(), 450) << "45 typed over the shown 45 is stored";
    ExpectRefused(u"EdAngle"_s, u"400"_s, OutOfRangeMessage(0, 359, 0));
    EXPECT_EQ(parameter->FontAngle(), 450);
    Steps.TypeAndLeave(Spin(u"EdAngle"_s), u"30"_s);
    EXPECT_EQ(parameter->FontAngle(), 300);
    Steps.TypeAndLeave(Spin(u"EdAngle"_s), u"45"_s);
    EXPECT_EQ(parameter->FontAngle(), 450);

    // The labelling names the axis in the tree.
    Steps.TypeAndLeave(Steps.Control(u"Edt_ShowName"_s), u"Chloride  "_s);
    EXPECT_EQ(parameter->Title(), u"Chloride"_s);

    const TWClass_DrawWDChart* read = SavedAndReadChart(u"angle.WLO"_s, wdtXY);
    ASSERT_NE(read, nullptr);
    const TWClass_WDChartParameter* again = read->WDChart()->XYChart()->XAxis()->ChartParameter();
    EXPECT_EQ(again->FontAngle(), 450);
    EXPECT_TRUE(again->RecordsBuildXCategories());
}

// The axis of a Stiff chart stores the right label in Title and the left one in TitleStiffLeft.
TEST_F(ChartAxisPages, AStiffAxisStoresItsRightAndLeftLabels)
{
    TWClass_DrawWDChart& chart = Chart(wdtStiff, wdtTimeLine);
    TWClass_WDChartStiff* stiff = chart.WDChart()->StiffChart();
    ASSERT_NE(stiff, nullptr);
    TWClass_WDChartAxis* axis = stiff->AxisX();
    ASSERT_NE(axis, nullptr);
    ShowPageOf(chart, axis);
    EXPECT_EQ(Button(u"CBLB"_s)->text(), u"bottom"_s);
    EXPECT_EQ(Button(u"CBRT"_s)->text(), u"top"_s);
    Steps.TypeAndLeave(Steps.Control(u"tbx_Right"_s), u"Anionen"_s);
    Steps.TypeAndLeave(Steps.Control(u"tbx_Left"_s), u"Kationen"_s);
    EXPECT_EQ(axis->ChartParameter()->Title(), u"Anionen"_s);
    EXPECT_EQ(axis->ChartParameter()->TitleStiffLeft(), u"Kationen"_s);

    // Saved with File > Save As, the file read again holds both labels.
    const TWClass_DrawWDChart* read = SavedAndReadChart(u"stiff.WLO"_s, wdtStiff);
    ASSERT_NE(read, nullptr);
    const TWClass_WDChartParameter* again = read->WDChart()->StiffChart()->AxisX()->ChartParameter();
    EXPECT_EQ(again->Title(), u"Anionen"_s);
    EXPECT_EQ(again->TitleStiffLeft(), u"Kationen"_s);
}

// Under a Stiff chart a row is named in the tree by its two parameters: renaming the left one
// renames the row.
TEST_F(ChartAxisPages, RenamingAStiffParameterRenamesItsRow)
{
    TWClass_DrawWDChart& chart = Chart(wdtStiff, wdtTimeLine);
    TWClass_ChartParamsList* row = FirstStiffRow(chart);
    ASSERT_NE(row, nullptr);
    TWClass_SingleChartParam* left = row->Params()->Param(0);
    ASSERT_NE(left, nullptr);
    const QString right = row->Params()->Param(1)->GetUserClassName();
    ShowPageOf(chart, left);
    EXPECT_TRUE(Steps.PageCaptions().contains(left->GetUserClassName() + u" - "_s + right))
        << Steps.PageCaptions().join(u" | "_s).toStdString();
    // Tab enters the formula, which opens the macro editor; cancelled, it changes nothing.
    Driver.OnWindow<TWFRM_DLG_EditMakro>(
        [&](TWFRM_DLG_EditMakro& editor) { Driver.Click(editor.ButtonCancel()); });
    Steps.TypeAndLeave(Steps.Control(u"Edt_ShowName"_s), u"Natrium"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(left->Title(), u"Natrium"_s);
    EXPECT_TRUE(Steps.PageCaptions().contains(u"Natrium - "_s + right))
        << Steps.PageCaptions().join(u" | "_s).toStdString();
}

// The parameter of a Stiff row from its node: labelled "Text:", its text typed key by key with a
// decimal comma is stored as typed (202) and names the row; Tab enters the formula, whose editor
// takes the typed formula on OK (203, then 202). Keys typed into the formula field itself are
// refused: the field opens the editor and keeps its text. The saved layout holds both.
TEST_F(ChartAxisPages, AStiffRowsParameterTakesItsTextAndFormula)
{
    const TWFormatSettingsScope scope(German);
    TWClass_DrawWDChart& chart = Chart(wdtStiff, wdtTimeLine);
    TWClass_ChartParamsList* row = FirstStiffRow(chart);
    ASSERT_NE(row, nullptr);
    TWClass_SingleChartParam* right = row->Params()->Param(1);
    ASSERT_NE(right, nullptr);
    const QString left = row->Params()->Param(0)->GetUserClassName();
    ChartFrameSupport::ShowChartPage(Steps, Driver, chart, right, Noted);
    ASSERT_NE(dynamic_cast<TWFRM_SingleChartParam*>(Steps.Frames().front()), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(Steps.Control(u"Lab_ShowName"_s))->text(), u"Text:"_s);

    QString caption;
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& editor) {
        caption = editor.windowTitle();
        editor.Memo()->setFocus();
        QTest::keyClick(editor.Memo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor.Memo(), u"$WAN:HCO3$ * 0,5"_s);
        Driver.Click(editor.ButtonOK());
    });
    Steps.TypeAndLeave(Steps.Control(u"Edt_ShowName"_s), u"HCO3 0,5 mmol"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(right->Title(), u"HCO3 0,5 mmol"_s);
    EXPECT_EQ(caption, u"Parameter: HCO3 0,5 mmol"_s);
    EXPECT_EQ(right->Formula(), u"$WAN:HCO3$ * 0,5"_s);
    auto* formula = dynamic_cast<TBorlexButtonEdit*>(Steps.Control(u"Edt_Formula"_s));
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->text(), u"$WAN:HCO3$ * 0,5"_s);
    EXPECT_EQ(Noted.Codes.front(), 202) << "the text recalculates";
    EXPECT_NE(std::find(Noted.Codes.begin(), Noted.Codes.end(), 203), Noted.Codes.end())
        << "the formula recalculates completely";
    EXPECT_TRUE(Steps.PageCaptions().contains(left + u" - HCO3 0,5 mmol"_s))
        << Steps.PageCaptions().join(u" | "_s).toStdString();

    // Keys typed into the formula field are refused; the editor that opens is cancelled.
    Noted.Codes.clear();
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& editor) {
        editor.Memo()->setFocus();
        QTest::keyClicks(editor.Memo(), u"9,5"_s);
        Driver.Click(editor.ButtonCancel());
    });
    QTest::mouseClick(formula, Qt::LeftButton, {}, QPoint(8, formula->height() / 2));
    Driver.Settle();
    QTest::keyClicks(formula, u"1,5"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(right->Formula(), u"$WAN:HCO3$ * 0,5"_s);
    EXPECT_EQ(formula->text(), u"$WAN:HCO3$ * 0,5"_s);
    EXPECT_EQ(std::find(Noted.Codes.begin(), Noted.Codes.end(), 203), Noted.Codes.end())
        << "a cancelled editor sets nothing";

    const TWClass_DrawWDChart* read = SavedAndReadChart(u"stiff-row.WLO"_s, wdtStiff);
    ASSERT_NE(read, nullptr);
    const TWClass_SingleChartParam* again = read->WDChart()->StiffChart()->Rows()->Row(0)->Params()->Param(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Title(), u"HCO3 0,5 mmol"_s);
    EXPECT_EQ(again->Formula(), u"$WAN:HCO3$ * 0,5"_s);
}

// A parameter assignment of the Piper chart typed as "Nitrat   [WAN:NO3]" stores "WAN:NO3" and
// shows "[WAN:NO3]" when the page is shown again; its button has a picture and a tooltip. The file
// saved and read again holds "WAN:NO3".
TEST_F(ChartAxisPages, AParameterAssignmentStoresTheNameInItsLastBrackets)
{
    TWClass_DrawWDChart& chart = Chart(wdtPiper);
    TWClass_DiagParam* param = chart.WDChart()->PiperChart()->Params()->Param(0);
    ASSERT_NE(param, nullptr);
    ShowPageOf(chart, param);
    auto* edit = dynamic_cast<TBorlexButtonEdit*>(Steps.Control(u"EDParam"_s));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), u'[' + param->ParameterName() + u']');
    EXPECT_FALSE(edit->Button()->icon().isNull());
    EXPECT_FALSE(edit->Button()->toolTip().isEmpty());
    Steps.TypeAndLeave(edit, u"Nitrat   [WAN:NO3]"_s);
    EXPECT_EQ(param->ParameterName(), u"WAN:NO3"_s);
    ShowPageOf(chart, chart.WDChart()->PiperChart()->Params()->Param(1));
    ShowPageOf(chart, param);
    EXPECT_EQ(dynamic_cast<TBorlexButtonEdit*>(Steps.Control(u"EDParam"_s))->text(), u"[WAN:NO3]"_s);

    const TWClass_DrawWDChart* read = SavedAndReadChart(u"piper.WLO"_s, wdtPiper);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->WDChart()->PiperChart()->Params()->Param(0)->ParameterName(), u"WAN:NO3"_s);
}

// The axis-scale page as it shows in the panel matches its reviewed picture.
TEST_F(ChartAxisPages, TheAxisScalePageMatchesItsReviewedPicture)
{
    TWClass_DrawWDChart& chart = Chart(wdtSchoeller);
    ShowPageOf(chart, chart.WDChart()->SchoellerChart()->YAxis());
    TW3PropertyFrame* page = nullptr;
    for (TW3PropertyFrame* frame : Steps.Frames())
        if (dynamic_cast<TWFRM_WDChartAxisScale*>(frame))
            page = frame;
    ASSERT_NE(page, nullptr);
    const QImage picture = page->FindFramePanel()->grab().toImage();
    EXPECT_TRUE(ImageMatchesReference(picture, u"chart_axis_scale_page"_s));
    SaveGuidePicture(u"chart-axis-scale-page.png"_s, picture);
}

// A parameter of the Schoeller chart: its text is stored as typed and names its node; the formula
// is edited only in the macro editor, from the field's button, which has a picture and a tooltip.
TEST_F(ChartAxisPages, ASchoellerParameterTakesItsTextAndOpensItsFormulaInTheMacroEditor)
{
    TWClass_DrawWDChart& chart = Chart(wdtSchoeller);
    TWClass_SchoellerChartParam* param = chart.WDChart()->SchoellerChart()->Params()->Param(0);
    ASSERT_NE(param, nullptr);
    const QString formula = param->Formula();
    ShowPageOf(chart, param);
    auto* edit = dynamic_cast<TBorlexButtonEdit*>(Steps.Control(u"Edt_Formula"_s));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->text(), formula);
    EXPECT_FALSE(edit->Button()->icon().isNull());
    EXPECT_FALSE(edit->Button()->toolTip().isEmpty());
    // Tab from the text enters the formula, which opens the editor on it; cancelled, it changes
    // nothing. Its button opens it again.
    int shown = 0;
    const auto cancel = [&](TWFRM_DLG_EditMakro& editor) {
        ++shown;
        EXPECT_EQ(editor.Memo()->toPlainText(), formula);
        EXPECT_EQ(editor.windowTitle(), u"Parameter: Chlorid"_s);
        Driver.Click(editor.ButtonCancel());
    };
    Driver.OnWindow<TWFRM_DLG_EditMakro>(cancel);
    Steps.TypeAndLeave(Steps.Control(u"Edt_ShowName"_s), u"Chlorid"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(param->Title(), u"Chlorid"_s);
    EXPECT_TRUE(Steps.PageCaptions().contains(param->GetUserClassName()));
    Driver.OnWindow<TWFRM_DLG_EditMakro>(cancel);
    edit->Button()->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(param->Formula(), formula);
}

// Help mode shows the sample values of the axis-scale page and writes nothing.
TEST_F(ChartAxisPages, HelpModeShowsTheSampleScaleAndWritesNothing)
{
    TWClass_DrawWDChart& chart = Chart(wdtSchoeller);
    TWClass_ValueAxisParams* axis = chart.WDChart()->SchoellerChart()->YAxis();
    axis->SetUserRange(true);
    axis->SetAnzahlTeil(1);
    const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(axis, axis);
    ASSERT_EQ(frameClass, &FrameClassOf<TWFRM_WDChartAxisScale>());
    std::unique_ptr<TW3PropertyFrame> page(frameClass->Create(nullptr));
    page->SetPropertyClassObject(axis, nullptr);
    page->RunSetupEdits();
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(page->findChild<QAbstractButton*>(u"RBAuto"_s)->isChecked());
    EXPECT_EQ(page->findChild<TBorlexSpinEdit*>(u"EdHelp"_s)->Value(), 4);
    EXPECT_EQ(page->findChild<TBorlexSpinEdit*>(u"EDMinPercent"_s)->Value(), 5);
    EXPECT_TRUE(axis->UserRange());
    EXPECT_EQ(axis->AnzahlTeil(), 1);
}
