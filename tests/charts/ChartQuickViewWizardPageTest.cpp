// The page of the quick view's time-line assistant in the frame framework's own host (tree, box
// and frame handler): values typed key by key and left with Tab, boxes and buttons clicked, then
// the assistant and the change codes the handler heard are checked. Nothing is reported while
// "Refresh automatically" is off, until "Refresh" is pressed.
#include "BorlexImagesScope.h"
#include "ChartTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/timeline/TW_QVC_TimeLineWizzard.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/TWFRM_QVC_TimeLine_Wizzard.h"
#include "graphics/elements/lines/TW_Line.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartQuickViewWizardPageTestDetail {

std::vector<uint16_t> HeardChanges(const TPropertyFrameHost& host)
{
    QApplication::processEvents();
    std::vector<uint16_t> codes;
    for (const auto& [notification, param, sender] : host.Notes)
        if (notification == fnt_PropertyChange)
            codes.push_back(param);
    return codes;
}

// The assistant prepared from a time-line chart with a measured series and, unless without, a free
// line "Limit" at 12.5 drawn with a pen 3 pixels wide.
struct TAssistant
{
    explicit TAssistant(bool withFreeLine)
    {
        Chart->SetElementPosition(100, 100, 1000, 800);
        Chart->WDChart()->SetChartType(wdtTimeLine);
        TWClass_WDTimeLineSeries& series = *Chart->WDChartParams()->TimeLineDrawSeries()->Series();
        series.AddSerie(wdtlsData, u"Messwertserie"_s);
        if (withFreeLine)
            ChartTestSupport::AddLimitLine(series);
        EXPECT_TRUE(Chart->QView_PrepareConfigClass(Wizard.get()));
    }
    const ChartTestSupport::TPlenkScope Plenk;
    const TBorlexImagesScope Pictures;
    std::unique_ptr<TWClass_DrawWDChart> Chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    std::unique_ptr<TWClass_QVC_TimeLine_Wizzard> Wizard =
        TW_Borlex::CreateRoot<TWClass_QVC_TimeLine_Wizzard>();
};

TWFRM_QVC_TimeLine_Wizzard* ShownPage(TPropertyFrameHost& host, TW_Borlex* object)
{
    RegisterFrameClasses();
    host.Handler.SetPropertyObject(object);
    QApplication::processEvents();
    host.Window.activateWindow();
    QApplication::processEvents();
    host.Notes.clear();
    TWFRM_QVC_TimeLine_Wizzard* page = nullptr;
    for (size_t i = 0; !page && host.Frame(i); ++i)
        page = dynamic_cast<TWFRM_QVC_TimeLine_Wizzard*>(host.Frame(i));
    EXPECT_NE(page, nullptr);
    return page;
}

template <class T> T* Child(const QWidget& page, const char* name)
{
    T* child = page.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Key by key into the field, the old text replaced, then Tab.
void TypeAndLeave(TBorlexSpinEdit* spin, const QString& text)
{
    spin->setFocus();
    QTest::keyClick(spin->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin->Editor(), text);
    QTest::keyClick(spin->Editor(), Qt::Key_Tab);
    QApplication::processEvents();
}

void ClickTab(const TWFRM_QVC_TimeLine_Wizzard& page, int index)
{
    auto* tabs = Child<TBorlexPageControl>(page, "PageControl");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QApplication::processEvents();
}

} // namespace ChartQuickViewWizardPageTestDetail

using namespace ChartQuickViewWizardPageTestDetail;

// With the automatic refresh off a typed step is stored but not reported; "Refresh" reports 203.
// Ticking the automatic refresh reports 203, and from then on every change is reported.
TEST(QuickViewWizardPage, WithoutAutomaticRefreshNothingIsReportedUntilRefresh)
{
    TAssistant assistant(true);
    assistant.Wizard->SetYScale_UserRange(true);
    TPropertyFrameHost host(QSize(760, 520));
    TWFRM_QVC_TimeLine_Wizzard* page = ShownPage(host, assistant.Wizard.get());
    ASSERT_NE(page, nullptr);
    auto* autoRefresh = Child<TBorlexCheckBox>(*page, "CB_AutoRefresh");
    ASSERT_FALSE(autoRefresh->isChecked());
    auto* refresh = Child<TBorlexButton>(*page, "Btn_Refresh");
    EXPECT_EQ(refresh->text().remove(u'&'), u"Refresh"_s);
    EXPECT_FALSE(refresh->toolTip().isEmpty());
    EXPECT_FALSE(refresh->icon().isNull());

    TypeAndLeave(Child<TBorlexSpinEdit>(*page, "ED_Teile"), u"2,5"_s);
    EXPECT_DOUBLE_EQ(assistant.Wizard->YScale_StepValue(), 2.5);
    QTest::mouseClick(Child<TBorlexCheckBox>(*page, "CB_ShowSymbol"), Qt::LeftButton);
    EXPECT_TRUE(HeardChanges(host).empty()) << "nothing reported while the refresh is not automatic";
    QTest::mouseClick(refresh, Qt::LeftButton);
    EXPECT_EQ(HeardChanges(host), std::vector<uint16_t>{203});

    host.Notes.clear();
    QTest::mouseClick(autoRefresh, Qt::LeftButton);
    EXPECT_EQ(HeardChanges(host), std::vector<uint16_t>{203});
    host.Notes.clear();
    TypeAndLeave(Child<TBorlexSpinEdit>(*page, "EdYBis"), u"40"_s);
    EXPECT_DOUBLE_EQ(assistant.Wizard->YScale_UserEnd(), 40);
    EXPECT_EQ(HeardChanges(host), std::vector<uint16_t>{203});
}

// The free line shows its value and name; a pixel width of 1 typed is stored as 0.
TEST(QuickViewWizardPage, APixelWidthOfOneIsStoredAsZero)
{
    TAssistant assistant(true);
    TPropertyFrameHost host(QSize(760, 520));
    TWFRM_QVC_TimeLine_Wizzard* page = ShownPage(host, assistant.Wizard.get());
    ASSERT_NE(page, nullptr);
    ClickTab(*page, 1);
    QListWidget* lines = page->FreeLines();
    ASSERT_EQ(lines->count(), 1);
    EXPECT_EQ(lines->currentRow(), 0);
    EXPECT_EQ(Child<TBorlexSpinEdit>(*page, "ED_FreeLineValue")->Value(), 12.5);
    EXPECT_EQ(Child<QLineEdit>(*page, "ED_FreeLineName")->text(), u"Limit A"_s);
    auto* pixels = Child<TBorlexSpinEdit>(*page, "EdWidthPixel");
    EXPECT_TRUE(Child<TBorlexRadioButton>(*page, "RBPixel")->isChecked());
    EXPECT_TRUE(pixels->isEnabled());
    EXPECT_FALSE(Child<TBorlexSpinEdit>(*page, "EdWidthHMM")->isEnabled());
    EXPECT_EQ(pixels->Text(), u"4"_s) << "a stored 3 is 4 pixels";
    TypeAndLeave(pixels, u"1"_s);
    const QList<TW_Borlex*> series = [&] {
        QStringList names;
        QList<TW_Borlex*> objects;
        assistant.Wizard->GetFreeLines(names, &objects);
        return objects;
    }();
    ASSERT_EQ(series.size(), 1);
    const auto* fixed = dynamic_cast<const TWClass_WDTimeLineFixedLine*>(
        dynamic_cast<TWClass_WDTimeLineSerie*>(series[0])->FixedLine());
    EXPECT_EQ(fixed->Line()->Width(), 0);

    // 0 and 51 are refused at the field, which shows the stored width again (0: 1 pixel).
    TMessageDialogRecorder messages;
    for (const QString& typed : {u"0"_s, u"51"_s}) {
        TypeAndLeave(pixels, typed);
        EXPECT_EQ(fixed->Line()->Width(), 0) << typed.toStdString();
        EXPECT_EQ(pixels->Text(), u"1"_s) << typed.toStdString();
    }
    EXPECT_EQ(messages.Texts().size(), 2);
}

// Every free line of the list is ticked as its series shows it, the unfocused ones too.
TEST(QuickViewWizardPage, EveryFreeLineIsTickedAsItsSeriesShowsIt)
{
    TAssistant assistant(true);
    TWClass_WDTimeLineSeries& series = *assistant.Chart->WDChartParams()->TimeLineDrawSeries()->Series();
    for (const auto& [name, shown] : {std::pair{u"Hidden"_s, false}, std::pair{u"Shown"_s, true}}) {
        TWClass_WDTimeLineSerie* line = series.AddSerie(wdtlsFixedLine, name);
        dynamic_cast<TWClass_WDTimeLineFixedLine*>(line->FixedLine())
            ->SetPVBoolean(TWClass_WDTimeLineFixedLine::PropShowLine, shown);
    }
    dynamic_cast<TWClass_WDTimeLineFixedLine*>(series.Serie(1)->FixedLine())
        ->SetPVBoolean(TWClass_WDTimeLineFixedLine::PropShowLine, true);
    ASSERT_TRUE(assistant.Chart->QView_PrepareConfigClass(assistant.Wizard.get()));
    TPropertyFrameHost host(QSize(760, 520));
    TWFRM_QVC_TimeLine_Wizzard* page = ShownPage(host, assistant.Wizard.get());
    ASSERT_NE(page, nullptr);
    ClickTab(*page, 1);
    QListWidget* lines = page->FreeLines();
    ASSERT_EQ(lines->count(), 3);
    QStringList ticks;
    for (int i = 0; i < lines->count(); ++i)
        ticks.append(lines->item(i)->text() + (lines->item(i)->checkState() == Qt::Checked ? u"+"_s : u"-"_s));
    EXPECT_EQ(ticks, (QStringList{u"Limit+"_s, u"Hidden-"_s, u"Shown+"_s}));
    EXPECT_TRUE(HeardChanges(host).empty());
}

// "Automatic values" stores the scale the fields show: an automatic start below the field's
// range is shown and stored as 0, the end rounded to the field's two decimals.
TEST(QuickViewWizardPage, AutomaticValuesAreStoredAsTheFieldsShowThem)
{
    TAssistant assistant(true);
    assistant.Wizard->SetYScale_UserRange(true);
    assistant.Wizard->RT_YScaleVon = -3.5;
    assistant.Wizard->RT_YScaleBis = 41.256;
    TPropertyFrameHost host(QSize(760, 520));
    TWFRM_QVC_TimeLine_Wizzard* page = ShownPage(host, assistant.Wizard.get());
    ASSERT_NE(page, nullptr);
    auto* button = Child<TBorlexSpeedButton>(*page, "SBtn1");
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    auto* start = Child<TBorlexSpinEdit>(*page, "EdYVon");
    auto* end = Child<TBorlexSpinEdit>(*page, "EdYBis");
    // Either decimal separator, as the desktop's language has it.
    EXPECT_EQ(start->Text().replace(u',', u'.'), u"0.00"_s);
    EXPECT_EQ(end->Text().replace(u',', u'.'), u"41.26"_s);
    EXPECT_DOUBLE_EQ(assistant.Wizard->YScale_UserStart(), start->Value());
    EXPECT_DOUBLE_EQ(assistant.Wizard->YScale_UserEnd(), end->Value());
    EXPECT_DOUBLE_EQ(assistant.Wizard->YScale_UserEnd(), 41.26);
}

// Without free lines the name and value of a line cannot be edited.
TEST(QuickViewWizardPage, AnEmptyFreeLineListDisablesNameAndValue)
{
    TAssistant assistant(false);
    TPropertyFrameHost host(QSize(760, 520));
    TWFRM_QVC_TimeLine_Wizzard* page = ShownPage(host, assistant.Wizard.get());
    ASSERT_NE(page, nullptr);
    ClickTab(*page, 1);
    EXPECT_EQ(page->FreeLines()->count(), 0);
    EXPECT_FALSE(Child<QWidget>(*page, "ED_FreeLineName")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(*page, "ED_FreeLineValue")->isEnabled());
    EXPECT_TRUE(HeardChanges(host).empty());
}
