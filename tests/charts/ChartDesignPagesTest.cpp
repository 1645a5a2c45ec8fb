// The design element pages of the chart element from the click, through the real main window: the
// installed "WATER_ANALYSIS.WLO" opened from the File menu, a polyline, a text and a symbol added
// to a chart's design (some charts first set to another kind), the chart double-clicked, the
// element's node picked in the panel's tree, boxes clicked and values typed key by key.
#include "ChartFrameSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/ui/TWFRM_ChartDesignPages.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/lines/ui/TWFRM_PolyPointAbs.h"
#include "graphics/elements/symbols/TW_UserSymbol.h"
#include "graphics/elements/symbols/TW_UserSymbols.h"
#include "graphics/elements/text/TW_UserText.h"
#include "graphics/elements/text/TW_UserTexts.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartDesignPagesTestDetail {

// The three design elements added to a chart.
struct TDesign
{
    TWClass_UserPolyLine* Polyline = nullptr;
    TWClass_UserText* Text = nullptr;
    TWClass_UserSymbol* Symbol = nullptr;
};

class ChartDesignPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        German.DecimalSeparator = u',';
        German.ThousandSeparator = u'.';
        ChartFrameSupport::OpenWaterAnalysisLayout(Driver, Steps);
    }

    // The layout's first chart of kind from, set to the kind, with a polyline of two points, a
    // text and a symbol in its design, calculated as the layout is.
    TWClass_DrawWDChart& Chart(TCTO_DiagrammTyp type, TCTO_DiagrammTyp from, TDesign& design)
    {
        TWClass_DrawWDChart* found = &ChartFrameSupport::ChartOfKind(Steps, Driver, from);
        found->WDChart()->SetChartType(type);
        TWClass_WDChartDesign* chartDesign = found->WDChartParams()->ChartDesign();
        design.Polyline = chartDesign->UserPolyLines()->AddArea();
        design.Polyline->SetName(u"Field A"_s);
        design.Polyline->PolyPoints()->AddPoint(0, 0, 0.25, 0.5, false);
        design.Polyline->PolyPoints()->AddPoint(0, 0, 0.75, 0.5, false);
        TWClass_UserTexts* texts = chartDesign->UserTexts();
        design.Text = static_cast<TWClass_UserText*>(
            texts->InsertClassToCollection(texts->Count(), TWClass_UserText::StaticClass()));
        design.Text->SetName(u"Note"_s);
        design.Symbol = chartDesign->UserSymbols()->AddSymbol();
        design.Symbol->SetName(u"Mark"_s);
        design.Symbol->SetRXPos(0.3);
        design.Symbol->SetRYPos(0.6);
        Steps.Graphic().CalcAllDraw();
        Steps.Surface().Model().FullScreenRedraw();
        Driver.Settle();
        return *found;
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
    qint64 PageKey() { return Steps.Surface().PageImage().cacheKey(); }

    // The page the frame registry gives for the object, on the graphics window, which the user's
    // keys reach.
    std::unique_ptr<TW3PropertyFrame> PageOnWindow(TW_Borlex* object)
    {
        const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(object, object);
        EXPECT_NE(frameClass, nullptr);
        std::unique_ptr<TW3PropertyFrame> page(frameClass ? frameClass->Create(&Steps.Window()) : nullptr);
        if (page) {
            page->SetPropertyClassObject(object, nullptr);
            page->RunSetupEdits();
            page->move(10, 10);
            page->show();
            page->raise();
        }
        return page;
    }

    TWFormatSettings German;
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
};

} // namespace ChartDesignPagesTestDetail

using namespace ChartDesignPagesTestDetail;

// Axis values are offered only where the chart has design axes: in triangle, Piper and time-line
// charts the box of every design page is disabled; in an XY chart it is enabled.
TEST_F(ChartDesignPages, TheAbsoluteBoxServesOnlyChartsWithDesignAxes)
{
    const struct
    {
        TCTO_DiagrammTyp Type;
        TCTO_DiagrammTyp From;
        bool Enabled;
    } cases[] = {{wdtTri, wdtDurov, false},
                 {wdtPiper, wdtPiper, false},
                 {wdtTimeLine, wdtTimeLine, false},
                 {wdtXY, wdtSchoeller, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Type));
        TDesign design;
        TWClass_DrawWDChart& chart = Chart(c.Type, c.From, design);
        for (const TW_Borlex* element :
             {static_cast<const TW_Borlex*>(design.Polyline), static_cast<const TW_Borlex*>(design.Text),
              static_cast<const TW_Borlex*>(design.Symbol)}) {
            ShowPageOf(chart, element);
            QAbstractButton* box = Button(u"CBAbs"_s);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isEnabled(), c.Enabled) << element->GetUserClassName().toStdString();
            EXPECT_FALSE(box->isChecked());
        }
    }
}

// An XY symbol switched to axis values takes the axis values of its position, and switched back
// its relative position again (within 1e-9).
TEST_F(ChartDesignPages, AbsoluteOnAndOffRestoresTheSymbolsPosition)
{
    TDesign design;
    TWClass_DrawWDChart& chart = Chart(wdtXY, wdtSchoeller, design);
    TWClass_WDChartXY* xy = chart.WDChart()->XYChart();
    for (TWClass_WDChartAxis* axis : {xy->XAxis(), xy->YAxis()}) {
        axis->AxisParams()->SetUserRange(true);
        axis->AxisParams()->SetUserVon(10);
        axis->AxisParams()->SetUserBis(60);
    }
    Steps.Graphic().CalcAllDraw();
    Driver.Settle();
    ShowPageOf(chart, design.Symbol);
    Driver.Click(Button(u"CBAbs"_s));
    Driver.Settle();
    EXPECT_TRUE(design.Symbol->AbsoluteCoords());
    EXPECT_NEAR(design.Symbol->RXPos(), 10 + 0.3 * 50, 1e-6);
    EXPECT_NEAR(design.Symbol->RYPos(), 10 + 0.6 * 50, 1e-6);
    EXPECT_EQ(Spin(u"REX"_s)->Increment(), 1.0);
    Driver.Click(Button(u"CBAbs"_s));
    Driver.Settle();
    EXPECT_FALSE(design.Symbol->AbsoluteCoords());
    EXPECT_NEAR(design.Symbol->RXPos(), 0.3, 1e-9);
    EXPECT_NEAR(design.Symbol->RYPos(), 0.6, 1e-9);
    EXPECT_EQ(Spin(u"REX"_s)->Increment(), 0.01);

    // The polyline's points go to axis values and back the same way, and then use the page of
    // axis values.
    ShowPageOf(chart, design.Polyline);
    Driver.Click(Button(u"CBAbs"_s));
    Driver.Settle();
    const TWClass_PolyPoint* first =
        static_cast<const TWClass_PolyPoint*>(design.Polyline->PolyPoints()->At(0));
    EXPECT_NEAR(first->RX(), 10 + 0.25 * 50, 1e-4);
    EXPECT_NEAR(first->RY(), 10 + 0.5 * 50, 1e-4);
    Driver.Click(Button(u"CBAbs"_s));
    Driver.Settle();
    EXPECT_NEAR(first->RX(), 0.25, 1e-6);
}

// A text named with the legend marker in lower case has its memo disabled; another name enables it.
TEST_F(ChartDesignPages, ALegendTextHasItsMemoDisabled)
{
    TDesign design;
    TWClass_DrawWDChart& chart = Chart(wdtXY, wdtSchoeller, design);
    ShowPageOf(chart, design.Text);
    QWidget* memo = Steps.Control(u"TextMemo"_s);
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isEnabled());
    Steps.TypeAndLeave(Steps.Control(u"EDName"_s), u"%leg:S=1,L=1"_s);
    EXPECT_EQ(design.Text->Name(), u"%leg:S=1,L=1"_s);
    EXPECT_FALSE(memo->isEnabled());
    Steps.TypeAndLeave(Steps.Control(u"EDName"_s), u"Remark  "_s);
    EXPECT_EQ(design.Text->Name(), u"Remark"_s);
    EXPECT_TRUE(memo->isEnabled());
}

// A point of a polyline in a time-line chart offers only its Y axis value; in an XY chart both,
// and a typed axis value stores the position, shown clamped beyond -2..2. Each point is a node
// below the polyline's "Polygon points", named by its position; the click on it shows its page.
TEST_F(ChartDesignPages, APolylinePointOffersTheAxisValuesOfItsChart)
{
    const TWFormatSettingsScope scope(German);
    const auto pointOf = [](const TDesign& design, qsizetype index) {
        return static_cast<TWClass_PolyPoint*>(design.Polyline->PolyPoints()->At(index));
    };
    const auto pageOfPoint = [this](TWClass_DrawWDChart& chart, TWClass_PolyPoint* point) {
        ShowPageOf(chart, point);
        const std::vector<TW3PropertyFrame*> frames = Steps.Frames();
        EXPECT_EQ(frames.size(), 1u);
        return frames.empty() ? nullptr : dynamic_cast<TWFRM_PolyPointR01*>(frames.front());
    };
    TDesign timeLine;
    TWClass_DrawWDChart& timeLineChart = Chart(wdtTimeLine, wdtTimeLine, timeLine);
    ShowPageOf(timeLineChart, timeLine.Polyline->PolyPoints());
    const QStringList captions = Steps.PageCaptions();
    const qsizetype points = captions.indexOf(u"Polygon points"_s);
    ASSERT_GE(points, 0) << captions.join(u" | "_s).toStdString();
    ASSERT_LT(points + 2, captions.size());
    EXPECT_EQ(captions[points + 1], u"Point (0,250000  0,500000)"_s);
    EXPECT_EQ(captions[points + 2], u"Point (0,750000  0,500000)"_s);
    ASSERT_NE(pageOfPoint(timeLineChart, pointOf(timeLine, 1)), nullptr);
    EXPECT_FALSE(Spin(u"REXR"_s)->isEnabled());
    EXPECT_TRUE(Spin(u"REYR"_s)->isEnabled());
    EXPECT_TRUE(Spin(u"REX"_s)->isEnabled());

    TDesign design;
    TWClass_DrawWDChart& xyChart = Chart(wdtXY, wdtSchoeller, design);
    TWClass_WDChartXY* xy = xyChart.WDChart()->XYChart();
    for (TWClass_WDChartAxis* axis : {xy->XAxis(), xy->YAxis()}) {
        axis->AxisParams()->SetUserRange(true);
        axis->AxisParams()->SetUserVon(0);
        axis->AxisParams()->SetUserBis(100);
    }
    Steps.Graphic().CalcAllDraw();
    Driver.Settle();
    TWClass_PolyPoint* xyPoint = pointOf(design, 0);
    TWFRM_PolyPointR01* page = pageOfPoint(xyChart, xyPoint);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Spin(u"REXR"_s)->isEnabled());
    EXPECT_TRUE(Spin(u"REYR"_s)->isEnabled());
    EXPECT_EQ(Spin(u"REXR"_s)->Text(), u"25,0000"_s);
    Steps.TypeAndLeave(Spin(u"REX"_s), u"0,4"_s);
    EXPECT_EQ(xyPoint->RX(), 0.4);
    EXPECT_EQ(Spin(u"REXR"_s)->Text(), u"40,0000"_s);
    EXPECT_TRUE(Steps.PageCaptions().contains(u"Point (0,400000  0,500000)"_s))
        << "the node takes the new position";
    Steps.TypeAndLeave(Spin(u"REXR"_s), u"350"_s);
    EXPECT_NEAR(xyPoint->RX(), 3.5, 1e-9) << "an axis value outside the chart is stored as it is";
    EXPECT_EQ(Spin(u"REX"_s)->Text(), u"2,000000"_s);
    // A relative position outside -2..2 is refused at its field; the point keeps its place.
    EXPECT_EQ(ChartFrameSupport::RefusalOfTyped(Driver, Steps, Spin(u"REY"_s), u"2,5"_s).simplified(),
              OutOfRangeMessage(-2, 2, 6).simplified());
    EXPECT_EQ(xyPoint->RY(), 0.5);
    EXPECT_EQ(Spin(u"REY"_s)->Text(), u"0,500000"_s);

    // Fields confirmed untouched leave a position with more decimals than they show as it is; a
    // step is stored.
    xyPoint->SetRX(0.12345678);
    xyPoint->SetRY(0.87654321);
    page->RunSetupEdits();
    for (const char* name : {"REX", "REY", "REXR", "REYR"}) {
        QLineEdit* editor = Spin(QString::fromLatin1(name))->Editor();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Tab);
        Driver.Settle();
        EXPECT_EQ(xyPoint->RX(), 0.12345678) << name;
        EXPECT_EQ(xyPoint->RY(), 0.87654321) << name;
    }
    QLineEdit* y = Spin(u"REY"_s)->Editor();
    y->setFocus();
    QTest::keyClick(y, Qt::Key_Up);
    Driver.Settle();
    EXPECT_NEAR(xyPoint->RY(), 0.886543, 1e-9);
    EXPECT_EQ(xyPoint->RX(), 0.12345678);

    // With axis values switched on for the polyline its points are new nodes, and a point's node
    // shows the page of axis values.
    ShowPageOf(xyChart, design.Polyline);
    Driver.Click(Button(u"CBAbs"_s));
    Driver.Settle();
    ASSERT_TRUE(design.Polyline->AbsoluteCoords());
    ShowPageOf(xyChart, pointOf(design, 1));
    ASSERT_EQ(Steps.Frames().size(), 1u);
    EXPECT_NE(dynamic_cast<TWFRM_PolyPointAbs*>(Steps.Frames().front()), nullptr);
    Steps.TypeAndLeave(Steps.Control(u"REYR"_s), u"62,5"_s);
    EXPECT_NEAR(pointOf(design, 1)->RY(), 62.5, 1e-9);
}

// A text page that goes while a typed position is still in its field hears nothing more from it:
// the position stays as stored.
TEST_F(ChartDesignPages, ATextPageGoingWithAFocusedFieldWritesNothing)
{
    const TWFormatSettingsScope scope(German);
    TDesign design;
    Chart(wdtXY, wdtSchoeller, design);
    const double before = design.Text->RXPos();
    std::unique_ptr<TW3PropertyFrame> page = PageOnWindow(design.Text);
    ASSERT_NE(page, nullptr);
    auto* x = page->findChild<TBorlexSpinEdit*>(u"REX"_s);
    ASSERT_NE(x, nullptr);
    Driver.Type(x, u"0,7"_s);
    ASSERT_TRUE(x->Editor()->hasFocus());
    page.reset();
    Driver.Settle();
    EXPECT_EQ(design.Text->RXPos(), before);
}

// The polyline's formula and decimals are stored as typed without drawing the chart again; its
// name is stored without trailing blanks and redraws.
TEST_F(ChartDesignPages, TypingAPolylineFormulaDoesNotRedraw)
{
    TDesign design;
    TWClass_DrawWDChart& chart = Chart(wdtXY, wdtSchoeller, design);
    ShowPageOf(chart, design.Polyline);
    const qint64 before = PageKey();
    Steps.TypeAndLeave(Steps.Control(u"EDFormula"_s), u"$YVALUE$ * 6  "_s);
    EXPECT_EQ(design.Polyline->Formula(), u"$YVALUE$ * 6"_s);
    Steps.TypeAndLeave(Spin(u"EdKomma"_s), u"2"_s);
    EXPECT_EQ(design.Polyline->Decimals(), 2);
    Driver.Settle();
    EXPECT_EQ(PageKey(), before) << "nothing is drawn again";
    Steps.TypeAndLeave(Steps.Control(u"EDName"_s), u"Field B "_s);
    EXPECT_EQ(design.Polyline->Name(), u"Field B"_s);
}
