// The rose chart: its directions sorted into sectors and its values into classes, the petals and
// rings worked out from them, its parts kept through the object stream, and the pages of its value
// parameter and legend in the frame framework's own host. The rose is not one of the types a
// chart offers, so its pages are reached from the rose's own tree.
#include "BorlexImagesScope.h"
#include "LayerTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "charts/model/TW_WDChartRose.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/ui/TWFRM_ChartAxisPages.h"
#include "charts/ui/TWFRM_WDChartTypePages.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_ColoredSegmentDef.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace RoseChartTestDetail {

// A location object with a table "WIND" of directions and speeds, one record per pair (empty texts
// left out), and a rose over it: `sectors` direction sectors, 3 value classes.
struct TRose
{
    TRose(int sectors, std::initializer_list<std::pair<QString, QString>> records)
    {
        Object.AddTable(u"WIND"_s, 2, {u"DIR"_s, u"SPEED"_s});
        Object.Check();
        int depth = 0;
        for (const auto& [direction, speed] : records)
            Object.Add(u"WIND"_s, {QString(), QString(), QString::number(++depth), direction, speed});
        Rose->AngleParam()->SetFormula(u"$DIR$"_s);
        Rose->AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(uint8_t(sectors));
        Rose->ValueParam()->SetFormula(u"$SPEED$"_s);
        Rose->ValueParam()->ColoredSegmentDef()->SetSegmentCount(3);
        Rose->ConnectInputData(&Object.Table(u"WIND"_s));
    }
    void Calculate() { Rose->Calculate(&*Object); }

    TLayerObject Object;
    std::unique_ptr<TWClass_WDChartRose> Rose = TW_Borlex::CreateRoot<TWClass_WDChartRose>();
};

// The records of a table's field, as numbers.
std::vector<double> Column(const TWClass_Table& table, qsizetype field)
{
    std::vector<double> values;
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        values.push_back(table.GetRecord(i)->GetValueReal(field));
    return values;
}

// A rose's own stream, loaded into a new rose and saved again: the same bytes.
template <class T> std::unique_ptr<T> RoundTrip(T& saved)
{
    TBorlexStream stream;
    saved.SaveBorlexClassToStream(stream);
    stream.SetPosition(0);
    auto loaded = TW_Borlex::CreateRoot<T>();
    loaded->LoadBorlexClassFromStream(stream);
    TBorlexStream again;
    loaded->SaveBorlexClassToStream(again);
    EXPECT_EQ(again.Data(), stream.Data());
    return loaded;
}

} // namespace RoseChartTestDetail

using namespace RoseChartTestDetail;

// Eight sectors of 45 degrees: sector 0 runs from 338 (nearest(-22.5) = -22, plus 360) to 22
// (nearest(22.5) = 22, halves to even), sector 7 from 292 to 338.
TEST(RoseChart, DirectionsFallIntoTheSectorsByTheirRoundedBounds)
{
    const struct
    {
        int Sectors;
        double Direction;
        int Sector;
    } cases[] = {
        {8, 350, 0}, {8, 10, 0},  {8, 0, 0},   {8, 360, 0}, {8, 338, 0},  {8, 337.9, 7}, {8, 22, 1},
        {8, 21.9, 0}, {8, 292, 7}, {8, -1, -1}, {8, 361, -1}, {4, 45, 1},  {4, 44.9, 0},  {0, 10, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TWClass_WDChartRose::SectorOf(c.Direction, c.Sectors), c.Sector)
            << c.Sectors << " sectors, " << c.Direction << " degrees";
}

// Seven counted records (three are left out: a direction that is no number, a value that is
// empty, a direction beyond 360); values 0..30 in three classes with the borders 10, 20 and 30.
// Sector 0 holds 5 of 7 records: 71.43 %, shown up to 75 % on 7 rings of 10 %. Petal lengths
// (python3): (100 / 75) * (count * 100 / 7) / 100, the corners turned by 270 - (-45 * sector).
TEST(RoseChart, CountsSharesRingsAndPetalsOfTheSectors)
{
    TRose rose(8, {{u"350"_s, u"5"_s},
                   {u"10"_s, u"15"_s},
                   {u"22"_s, u"30"_s},
                   {u"0"_s, u"0"_s},
                   {u"337"_s, u"25"_s},
                   {u"338"_s, u"12"_s},
                   {u"abc"_s, u"10"_s},
                   {u"90"_s, QString()},
                   {u"360"_s, u"20"_s},
                   {u"361"_s, u"10"_s}});
    rose.Calculate();
    TWClass_WDChartRose& r = *rose.Rose;
    EXPECT_EQ(r.SegmentCounts(), (std::vector<int32_t>{5, 1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.ValueMESCount(), 7);
    EXPECT_DOUBLE_EQ(r.Min(), 0);
    EXPECT_DOUBLE_EQ(r.Max(), 30);
    EXPECT_DOUBLE_EQ(r.GetBorderValue(1), 10);
    EXPECT_DOUBLE_EQ(r.GetBorderValue(3), 30);
    ASSERT_EQ(r.SegmentTables().size(), 8u);
    // Sector 0's table, sorted by class for the petals: 0 and 5 in class 0, 12, 15 and 20 in class 1.
    EXPECT_EQ(Column(*r.SegmentTables()[0], 1), (std::vector<double>{0, 0, 1, 1, 1}));
    std::vector<double> values = Column(*r.SegmentTables()[0], 0);
    std::sort(values.begin(), values.begin() + 2);
    std::sort(values.begin() + 2, values.end());
    EXPECT_EQ(values, (std::vector<double>{0, 5, 12, 15, 20}));
    EXPECT_EQ(Column(*r.SegmentTables()[1], 1), (std::vector<double>{2}));
    EXPECT_NEAR(r.EchtMaxPercent(), 71.428571428571, 1e-9);
    EXPECT_DOUBLE_EQ(r.MaxPercent(), 75);
    EXPECT_EQ(r.CircleCount(), 7);
    EXPECT_NEAR(r.GetCircleRadius(1), 0.14, 1e-12);
    EXPECT_EQ(r.GetCircleRadiusName(7), u"70%"_s);

    // Sector 0: class 0 (2 records) to 0.380952, class 1 (3) on to 0.952381; sector 1 and 7 one
    // piece of class 2 to 0.190476, turned to 315 and 585 degrees.
    const double expected[4][8] = {
        {0, -0.01, 0.380952381, -0.01, 0.380952381, 0.01, 0, 0.01},
        {0.380952381, -0.01, 0.952380952, -0.01, 0.952380952, 0.01, 0.380952381, 0.01},
        {0.007071068, -0.007071068, 0.141758074, 0.127615938, 0.127615938, 0.141758074, -0.007071068, 0.007071068},
        {-0.007071068, -0.007071068, 0.127615938, -0.141758074, 0.141758074, -0.127615938, 0.007071068,
         0.007071068},
    };
    const int classes[4] = {0, 1, 2, 2};
    const TWClass_Table& petals = *r.ResultTable();
    ASSERT_EQ(petals.RecordCount(), 4);
    const TWClass_ColorPalette& gradient = *r.ValueParam()->ColoredSegmentDef()->GradienColors();
    ASSERT_EQ(gradient.Count(), 3);
    for (int32_t p = 0; p < 4; ++p) {
        for (int c = 0; c < 8; ++c)
            EXPECT_NEAR(petals.GetRecord(p)->GetValueReal(c), expected[p][c], 1e-9) << "petal " << p << ", " << c;
        EXPECT_EQ(petals.GetRecord(p)->GetValueReal(8), gradient.GetColor(classes[p])) << "petal " << p;
    }
    QStringList prefixes{u"OLD"_s};
    r.AngleParam()->SetFormula(u"$WIN:DIR$"_s);
    r.ValueParam()->SetFormula(u"$WAS:V$"_s);
    r.GetUsedDatTypes(prefixes);
    EXPECT_EQ(prefixes, (QStringList{u"WIN"_s, u"WAS"_s}));
}

// The largest share rounded up to a multiple of 5, one ring fewer when it already is one; rings
// of 10 % from 45 % on.
TEST(RoseChart, TheScaleRoundsTheLargestShareUpToFivePercent)
{
    const struct
    {
        const char* Case;
        std::vector<int> Directions; // one record each, value 1
        double MaxPercent;
        int Circles;
    } cases[] = {
        // 5 of 12 = 41.67 %: 45 %, 8 rings of 5 %.
        {"41.7 %", {0, 0, 0, 0, 0, 45, 45, 45, 90, 90, 135, 180}, 45, 8},
        // 2 of 5 = 40 %: 40 %, 7 rings.
        {"40 %", {0, 0, 45, 90, 135}, 40, 7},
        // 2 of 4 = 50 %: 50 %, 4 rings of 10 %.
        {"50 %", {0, 0, 45, 90}, 50, 4},
        // 1 of 1 = 100 %: 100 %, 9 rings.
        {"100 %", {0}, 100, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TRose rose(8, {});
        int depth = 0;
        for (int direction : c.Directions)
            rose.Object.Add(u"WIND"_s, {QString(), QString(), QString::number(++depth), QString::number(direction),
                                        u"1"_s});
        rose.Calculate();
        EXPECT_DOUBLE_EQ(rose.Rose->MaxPercent(), c.MaxPercent);
        EXPECT_EQ(rose.Rose->CircleCount(), c.Circles);
    }
}

// No readable direction: nothing counted and no petals, also where an earlier calculation drew some.
TEST(RoseChart, WithoutAReadableDirectionThereAreNoPetals)
{
    TRose rose(8, {{u"10"_s, u"5"_s}});
    rose.Calculate();
    ASSERT_EQ(rose.Rose->ResultTable()->RecordCount(), 1);
    rose.Object.Table(u"WIND"_s).GetRecord(0)->SetValue(3, u"north"_s);
    rose.Object.Add(u"WIND"_s, {QString(), QString(), u"2"_s, QString(), u"7"_s});
    rose.Calculate();
    EXPECT_EQ(rose.Rose->ValueMESCount(), 0);
    EXPECT_EQ(rose.Rose->ResultTable()->RecordCount(), 0);
    EXPECT_DOUBLE_EQ(rose.Rose->MaxPercent(), 0);
    EXPECT_EQ(rose.Rose->CircleCount(), 0);
    // Without sectors nothing is counted either.
    TRose none(0, {{u"10"_s, u"5"_s}});
    none.Calculate();
    EXPECT_EQ(none.Rose->ResultTable()->RecordCount(), 0);
    EXPECT_TRUE(none.Rose->SegmentTables().empty());
}

// Names, pictures and defaults of the rose's parts; the spokes turn from the given point.
TEST(RoseChart, PartsNamesAndSpokes)
{
    auto rose = TW_Borlex::CreateRoot<TWClass_WDChartRose>();
    EXPECT_EQ(rose->GetUserClassName(), u"Rosechart"_s);
    EXPECT_EQ(rose->ClassImageIndex(), 386);
    EXPECT_EQ(rose->ValueParam()->GetUserClassName(), u"Measurement parameter"_s);
    EXPECT_EQ(rose->ValueParam()->ClassImageIndex(), 110);
    const TWClass_Chart_ValueLegend& legend = *rose->Legend();
    EXPECT_EQ(legend.GetUserClassName(), u"Legend"_s);
    EXPECT_EQ(legend.ClassImageIndex(), 400);
    EXPECT_TRUE(legend.DrawLegend());
    EXPECT_EQ(legend.XOffset(), 12);
    EXPECT_EQ(legend.YOffset(), 0);
    EXPECT_EQ(legend.XWidth(), 30);
    EXPECT_EQ(legend.YHeight(), 300);
    EXPECT_EQ(legend.Decimals(), 1);
    EXPECT_EQ(legend.Align(), 2);
    EXPECT_NE(legend.LegendText(), nullptr);
    EXPECT_NE(rose->DataSource(), nullptr);

    rose->AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(4);
    rose->CalcSegmentPoints(TSpacePoint{0, 2, 0});
    ASSERT_EQ(rose->SegmentPoints().size(), 4u);
    const double expected[4][2] = {{0, 2}, {-2, 0}, {0, -2}, {2, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rose->GetAngleSemgentPoint(i).X, expected[i][0], 1e-12);
        EXPECT_NEAR(rose->GetAngleSemgentPoint(i).Y, expected[i][1], 1e-12);
    }
}

// What was set on the rose, its value parameter and legend, and on a pie chart's layout comes back
// from the object stream.
TEST(RoseChart, ThePartsKeepTheirValuesThroughTheStream)
{
    auto rose = TW_Borlex::CreateRoot<TWClass_WDChartRose>();
    rose->AngleParam()->SetFormula(u"$WIN:DIR$"_s);
    rose->AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(16);
    rose->ValueParam()->SetFormula(u"$WIN:V$"_s);
    rose->ValueParam()->SetTitle(u"Wind"_s);
    rose->ValueParam()->ColoredSegmentDef()->SetSegmentCount(6);
    TWClass_Chart_ValueLegend& legend = *rose->Legend();
    legend.SetDrawLegend(false);
    legend.SetXOffset(-25);
    legend.SetYOffset(40);
    legend.SetXWidth(55);
    legend.SetYHeight(120);
    legend.SetDecimals(3);
    legend.SetAlign(0);
    legend.LegendText()->SetFontSize(14);
    const auto loaded = RoundTrip(*rose);
    EXPECT_EQ(loaded->AngleParam()->Formula(), u"$WIN:DIR$"_s);
    EXPECT_EQ(loaded->AngleSegmentCount(), 16);
    EXPECT_EQ(loaded->ValueParam()->Formula(), u"$WIN:V$"_s);
    EXPECT_EQ(loaded->ValueParam()->Title(), u"Wind"_s);
    EXPECT_EQ(loaded->ValueSegmentCount(), 6);
    const TWClass_Chart_ValueLegend& back = *loaded->Legend();
    EXPECT_FALSE(back.DrawLegend());
    EXPECT_EQ(back.XOffset(), -25);
    EXPECT_EQ(back.YOffset(), 40);
    EXPECT_EQ(back.XWidth(), 55);
    EXPECT_EQ(back.YHeight(), 120);
    EXPECT_EQ(back.Decimals(), 3);
    EXPECT_EQ(back.Align(), 0);
    EXPECT_EQ(back.LegendText()->FontSize(), 14);

    // Each part on its own.
    auto valueParam = TW_Borlex::CreateRoot<TWClass_ValueParam>();
    valueParam->SetTitle(u"Wind"_s);
    valueParam->ColoredSegmentDef()->SetSegmentCount(6);
    const auto valueBack = RoundTrip(*valueParam);
    EXPECT_EQ(valueBack->Title(), u"Wind"_s);
    EXPECT_EQ(valueBack->ColoredSegmentDef()->SegmentCount(), 6);
    auto ownLegend = TW_Borlex::CreateRoot<TWClass_Chart_ValueLegend>();
    ownLegend->SetXOffset(-25);
    ownLegend->SetAlign(0);
    const auto legendBack = RoundTrip(*ownLegend);
    EXPECT_EQ(legendBack->XOffset(), -25);
    EXPECT_EQ(legendBack->Align(), 0);
    EXPECT_EQ(legendBack->XWidth(), 30);

    auto charts = TW_Borlex::CreateRoot<TWClass_WDSingleCharts>();
    TWClass_WDChartTemplateSingleCharts* layout = charts->ChartTemplate();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetUserClassName(), u"Diagram layout"_s);
    EXPECT_EQ(layout->ClassChangeMsg(), 202);
    EXPECT_FALSE(layout->BackGroundOpaque());
    layout->SetBackGroundOpaque(true);
    layout->Contour()->SetColor(255);
    const auto again = RoundTrip(*charts);
    ASSERT_NE(again->ChartTemplate(), nullptr);
    EXPECT_TRUE(again->ChartTemplate()->BackGroundOpaque());
    EXPECT_EQ(again->ChartTemplate()->Contour()->Color(), 255);
    auto ownLayout = TW_Borlex::CreateRoot<TWClass_WDChartTemplateSingleCharts>();
    ownLayout->SetBackGroundOpaque(true);
    EXPECT_TRUE(RoundTrip(*ownLayout)->BackGroundOpaque());
}

// ---- The pages of the rose's parts ------------------------------------------------------------------

namespace RoseChartTestDetail {

// The rose as the root of the host's tree, the node of the object clicked.
template <class TPage> TPage* OpenPage(TPropertyFrameHost& host, TWClass_WDChartRose& rose, const TW_Borlex* object)
{
    RegisterFrameClasses();
    host.Handler.SetPropertyObject(&rose);
    QApplication::processEvents();
    host.Window.activateWindow();
    auto* page = dynamic_cast<TPage*>(host.OpenNode(object));
    EXPECT_NE(page, nullptr);
    host.Notes.clear();
    return page;
}

// A number as the fields show it with one decimal.
QString Shown(const char* number)
{
    return QString::fromLatin1(number).replace(u'.', QLocale().decimalPoint());
}

// Key by key into the field, the old text replaced, then Tab.
void TypeAndLeave(QLineEdit* editor, const QString& text)
{
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace RoseChartTestDetail

// The tree of a rose: its data source, angle, value parameter (only its coloured classes below it)
// and legend.
TEST(RoseChartPages, TheRoseTreeShowsItsPartsAndTheValueParameterOnlyItsClasses)
{
    const TBorlexImagesScope pictures;
    auto rose = TW_Borlex::CreateRoot<TWClass_WDChartRose>();
    TPropertyFrameHost host;
    RegisterFrameClasses();
    host.Handler.SetPropertyObject(rose.get());
    QApplication::processEvents();
    host.Tree->expandAll();
    EXPECT_NE(host.NodeOf(rose->DataSource()), nullptr);
    EXPECT_NE(host.NodeOf(rose->AngleParam()), nullptr);
    EXPECT_NE(host.NodeOf(rose->Legend()), nullptr);
    QTreeWidgetItem* value = host.NodeOf(rose->ValueParam());
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->childCount(), 1);
    EXPECT_EQ(TBorlexFrameHandler::GetNodeBorlexClass(value->child(0)), rose->ValueParam()->ColoredSegmentDef());
    const QStringList names = host.NodeTexts();
    for (const QString& name : {u"Rosechart"_s, u"Measurement parameter"_s, u"Legend"_s})
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    // The rose itself only says what it is.
    EXPECT_NE(dynamic_cast<TWFRM_HintEigenschaften*>(host.OpenNode(rose.get())), nullptr);
}

// Distances show in millimetres with one decimal: 25 tenths show 2,5; "2,5" typed stores 25 and
// "-1,2" stores -12; "-1,25" (no whole number of tenths) and a width beyond 1000 mm are refused with
// a message at the field, and the stored value and the shown text stay. Right alignment stores 2, a
// stored 1 checks neither radio.
TEST(RoseChartPages, TheValueLegendShowsMillimetresAndStoresTenths)
{
    const TBorlexImagesScope pictures;
    auto rose = TW_Borlex::CreateRoot<TWClass_WDChartRose>();
    TWClass_Chart_ValueLegend& legend = *rose->Legend();
    legend.SetXOffset(25);
    legend.SetAlign(1);
    TPropertyFrameHost host(QSize(760, 520));
    auto* page = OpenPage<TWFRM_Chart_ValueLegend>(host, *rose, &legend);
    ASSERT_NE(page, nullptr);
    auto* x = page->ControlAs<TBorlexSpinEdit>("ED_X");
    auto* y = page->ControlAs<TBorlexSpinEdit>("ED_Y");
    auto* width = page->ControlAs<TBorlexSpinEdit>("ED_Width");
    ASSERT_TRUE(x && y && width);
    EXPECT_EQ(x->Editor()->text(), Shown("2.5"));
    EXPECT_EQ(width->Editor()->text(), Shown("3.0"));
    EXPECT_FALSE(page->ControlAs<QWidget>("ED_Height")->isVisible());
    EXPECT_FALSE(page->ControlAs<QRadioButton>("RBtn_Left")->isChecked());
    EXPECT_FALSE(page->ControlAs<QRadioButton>("RBtn_Right")->isChecked());
    EXPECT_EQ(page->ControlAs<TBorlexLabel>("LBS")->text(), u"Relative position (mm):"_s);

    TypeAndLeave(y->Editor(), u"2,5"_s);
    EXPECT_EQ(legend.YOffset(), 25);
    {
        TMessageDialogRecorder messages;
        TypeAndLeave(x->Editor(), u"-1,25"_s);
        // The message box may break the line.
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Texts().front().simplified(), u"Numbers can only be entered here with maximum 1 decimal places."_s);
    }
    EXPECT_EQ(legend.XOffset(), 25);
    EXPECT_EQ(x->Editor()->text(), Shown("2.5"));
    TypeAndLeave(x->Editor(), u"-1,2"_s);
    EXPECT_EQ(legend.XOffset(), -12);
    {
        TMessageDialogRecorder messages;
        TypeAndLeave(width->Editor(), u"1000,5"_s);
        EXPECT_EQ(messages.Texts().size(), 1);
    }
    EXPECT_EQ(legend.XWidth(), 30);
    EXPECT_EQ(width->Editor()->text(), Shown("3.0"));
    QTest::mouseClick(page->ControlAs<QRadioButton>("RBtn_Right"), Qt::LeftButton);
    EXPECT_EQ(legend.Align(), 2);
    QTest::mouseClick(page->ControlAs<QRadioButton>("RBtn_Left"), Qt::LeftButton);
    EXPECT_EQ(legend.Align(), 0);
    QTest::mouseClick(page->ControlAs<QCheckBox>("CBDrawLegend"), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_FALSE(legend.DrawLegend());
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{201, 201, 201, 201, 201}));

    // Shown again from the stored tenths.
    ASSERT_NE(host.OpenNode(rose->ValueParam()), nullptr);
    auto* again = dynamic_cast<TWFRM_Chart_ValueLegend*>(host.OpenNode(&legend));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ControlAs<TBorlexSpinEdit>("ED_X")->Editor()->text(), Shown("-1.2"));
    EXPECT_EQ(again->ControlAs<TBorlexSpinEdit>("ED_Y")->Editor()->text(), Shown("2.5"));
    EXPECT_TRUE(again->ControlAs<QRadioButton>("RBtn_Left")->isChecked());
    EXPECT_FALSE(again->ControlAs<QCheckBox>("CBDrawLegend")->isChecked());
}

// The value parameter's page: the angle hint, "Labelling:" for the title, which is stored as
// typed (confirmed with Enter: Tab enters the formula field, which opens the macro editor) and
// reported with 202.
TEST(RoseChartPages, TheValueParameterPageStoresItsLabel)
{
    const TBorlexImagesScope pictures;
    auto rose = TW_Borlex::CreateRoot<TWClass_WDChartRose>();
    TWClass_ValueParam& value = *rose->ValueParam();
    value.SetFormula(u"$WIN:V$"_s);
    TPropertyFrameHost host(QSize(760, 520));
    auto* page = OpenPage<TWFRM_ValueParam>(host, *rose, &value);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ControlAs<TBorlexLabel>(u"LBHint"_s)->text(),
              u"Please choose the parameter that defines the angle. This can also be a formula."_s);
    EXPECT_EQ(page->ControlAs<TBorlexLabel>(u"Lab_ShowName"_s)->text(), u"Labelling:"_s);
    EXPECT_EQ(page->ControlAs<TBorlexButtonEdit>(u"Edt_Formula"_s)->text(), u"$WIN:V$"_s);
    auto* name = page->ControlAs<TBorlexButtonEdit>(u"Edt_ShowName"_s);
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, u"Wind m/s"_s);
    QTest::keyClick(name, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(value.Title(), u"Wind m/s"_s);
    const std::vector<uint16_t> codes = host.ChangeCodes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 202);
}
