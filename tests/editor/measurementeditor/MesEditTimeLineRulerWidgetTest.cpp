// The time-line ruler's widget over a hand-made data-type information: the range bar and its
// handles dragged by the mouse, a refused drag putting the bar back, the entry modes' controls and
// the hints of the buttons.
#include "editor/measurementeditor/ui/TBorlexMesdataTimeLineRuler.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace MesEditTimeLineRulerWidgetDetail {

// 500 records from 01.01.2024 to 11.01.2024, the range 03.01. 12:00 to 06.01. 00:01.
std::unique_ptr<TWClass_MesdataDataTypeInfo> WidgetRulerInfo()
{
    auto info = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfo>();
    info->UseTimeStamp = true;
    info->FStatRecordCount = 500;
    info->RulerMinDate = Ext_StrToDateTimeDMY(u"01.01.2024"_s);
    info->RulerMaxDate = Ext_StrToDateTimeDMY(u"11.01.2024"_s);
    info->RulerRangeMinDate = Ext_StrToDateTimeDMY(u"03.01.2024 12:00"_s);
    info->RulerRangeMaxDate = Ext_StrToDateTimeDMY(u"06.01.2024 00:01"_s);
    return info;
}

// The mouse pressed on the control, moved by dx with the button held and let go there.
void DragBy(QWidget* control, int dx)
{
    const QPoint grip(control->width() / 2, control->height() / 2);
    QTest::mousePress(control, Qt::LeftButton, {}, grip);
    const QPointF to(grip + QPoint(dx, 0));
    QMouseEvent move(QEvent::MouseMove, to, control->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
    QTest::mouseRelease(control, Qt::LeftButton, {}, grip + QPoint(dx, 0));
}

class MesEditTimeLineRulerWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FWas = UserFormatSettings();
        UserFormatSettings() = TWFormatSettings();
        Info = WidgetRulerInfo();
        // 464 pixels wide: a track of 400, 36 minutes a pixel.
        Ruler.resize(464, 100);
        Ruler.Connect(Info.get());
        Ruler.SetLoadedRecordCount(120);
        Ruler.OnRangeChanged = [this] { ++Changes; };
    }
    void TearDown() override
    {
        Ruler.DisConnect();
        UserFormatSettings() = FWas;
    }

    std::unique_ptr<TWClass_MesdataDataTypeInfo> Info;
    TBorlexMesdataTimeLineRuler Ruler;
    int Changes = 0;

private:
    TWFormatSettings FWas;
};

} // namespace MesEditTimeLineRulerWidgetDetail

using namespace MesEditTimeLineRulerWidgetDetail;

TEST_F(MesEditTimeLineRulerWidget, ARefusedDragPutsTheBarBackAndKeepsTheRange)
{
    ASSERT_EQ(Ruler.Geometry().TrackWidth(), 400);
    const QRect before = Ruler.Bar()->geometry();
    EXPECT_EQ(Ruler.Geometry().Start(), 100);
    EXPECT_EQ(Ruler.Geometry().End(), 200);
    const double rangeMin = Info->RulerRangeMinDate;
    const double rangeMax = Info->RulerRangeMaxDate;
    // The user's remembered range held no data for this object: the caption warns in red.
    Info->UserIntervalChecked = true;
    Info->UserIntervalAssigned = false;
    Ruler.SetLoadedRecordCount(120);
    ASSERT_FALSE(Ruler.RangeCaption()->toolTip().isEmpty());
    Ruler.OnRangeChangeAllowed = [] { return false; };
    DragBy(Ruler.Bar(), 50);
    EXPECT_EQ(Ruler.Bar()->geometry(), before);
    EXPECT_EQ(Info->RulerRangeMinDate, rangeMin);
    EXPECT_EQ(Info->RulerRangeMaxDate, rangeMax);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Ruler.CountLabel()->text(), u"120"_s);
    EXPECT_TRUE(Info->UserIntervalChecked);
    EXPECT_FALSE(Ruler.RangeCaption()->toolTip().isEmpty()) << "the warning stays after a refused drag";
    EXPECT_EQ(Ruler.RangeCaption()->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The range caption and the info row stand centred over the bar, wherever it is dragged.
TEST_F(MesEditTimeLineRulerWidget, TheCaptionAndTheInfoRowAreCentredOverTheBar)
{
    const auto middle = [](const QWidget* each) { return each->x() + each->width() / 2; };
    const QWidget* infoRow = Ruler.CountLabel()->parentWidget();
    ASSERT_EQ(Ruler.RangeCaption()->parentWidget(), Ruler.Bar()->parentWidget());
    ASSERT_EQ(infoRow->parentWidget(), Ruler.Bar()->parentWidget());
    for (const int dx : {0, 40, -60}) {
        DragBy(Ruler.Bar(), dx);
        EXPECT_LE(std::abs(middle(Ruler.RangeCaption()) - middle(Ruler.Bar())), 1) << dx;
        EXPECT_LE(std::abs(middle(infoRow) - middle(Ruler.Bar())), 1) << dx;
    }
    EXPECT_EQ(Ruler.Geometry().Start(), 80);
    // Near the track's start the caption stops at the track's left end.
    DragBy(Ruler.Bar(), -1000);
    EXPECT_EQ(Ruler.RangeCaption()->x(),
              Ruler.Geometry().Metrics().Margin - Ruler.Geometry().Metrics().SidePanel);
}

TEST_F(MesEditTimeLineRulerWidget, TheHandlesStopOnePixelApartAndTheBarMovesItsRange)
{
    DragBy(Ruler.LeftHandle(), 300);
    EXPECT_EQ(Ruler.Geometry().Start(), 199);
    EXPECT_EQ(Ruler.Geometry().End(), 200);
    EXPECT_EQ(Changes, 1);
    // 199 pixels of 36 minutes after 01.01.2024: 05.01.2024 23:24.
    EXPECT_EQ(Ext_FormatDateValue(Info->RulerRangeMinDate, u"dd.mm.yyyy hh:nn"_s), u"05.01.2024 23:24"_s);
    EXPECT_EQ(Ruler.LeftHandle()->x(), Ruler.Geometry().LeftHandleLeft());
    // The bar of one pixel dragged far to the left starts at the track's start.
    DragBy(Ruler.Bar(), -1000);
    EXPECT_EQ(Ruler.Geometry().Start(), 0);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Ext_FormatDateValue(Info->RulerRangeMinDate, u"dd.mm.yyyy hh:nn"_s), u"01.01.2024 00:00"_s);
}

// (The pictures come from the program's image lists, which the walk through the main window checks.)
TEST_F(MesEditTimeLineRulerWidget, TheEntryModesShowTheirControlsWithHints)
{
    Ruler.show();
    QApplication::processEvents();
    EXPECT_TRUE(Ruler.StartButton()->isVisible());
    EXPECT_FALSE(Ruler.StartEdit()->isVisible());
    for (TBorlexSpeedButton* button :
         {Ruler.EarlierButton(), Ruler.LaterButton(), Ruler.StartButton(), Ruler.EndButton()}) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_EQ(Ruler.StartButton()->toolTip(), LocalizedString(3393));
    Ruler.SetRulerRangeEditType(tlre_edit);
    EXPECT_FALSE(Ruler.StartButton()->isVisible());
    EXPECT_TRUE(Ruler.StartEdit()->isVisible());
    EXPECT_TRUE(Ruler.EndEdit()->isVisible());
    // The wider side panels leave a track of 464 - 264 pixels.
    EXPECT_EQ(Ruler.Geometry().TrackWidth(), 200);
    EXPECT_EQ(Ruler.StartEdit()->date(), QDate(2024, 1, 3));
    EXPECT_EQ(Ruler.EndEdit()->date(), QDate(2024, 1, 6));
    // Without records nothing of the range can be moved.
    Info->FStatRecordCount = 0;
    Ruler.Connect(Info.get());
    Ruler.SetLoadedRecordCount(0);
    EXPECT_FALSE(Ruler.Bar()->isEnabled());
    EXPECT_FALSE(Ruler.StartEdit()->isEnabled());
    EXPECT_EQ(Ruler.StatMin()->text(), u"-"_s);
    EXPECT_EQ(Ruler.StatCount()->text(), QString());
}
