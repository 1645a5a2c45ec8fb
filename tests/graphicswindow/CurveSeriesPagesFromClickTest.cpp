// The series pages of the measured-curve column from the click, through the real main window: the
// installed "BOREHOLE_LOG_CURVE.WLO" opened from the File menu, its column double-clicked on the
// drawing, its pages picked in the panel's tree and changed with the mouse and key by key with a
// German decimal comma; a refused value stays refused at its field; Edit > Undo, Save As and
// opening the file again.
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_GuidePictures.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexEditRefusal.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGrid.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CurveSeriesPagesFromClickTestDetail {

class CurveSeriesPagesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Steps.Open();
        Steps.Window().window()->resize(1200, 900);
        Driver.Settle();
        OpenLog(QDir(BorlexConfig()->ConfigSystem()->LayoutFolder()).filePath(u"BOREHOLE_LOG_CURVE.WLO"_s));
    }

    void OpenLog(const QString& file)
    {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        Steps.OpenFile(file);
        // The log's columns lie on a layer of their own; Preferences > All layers opens it to clicks.
        if (!Steps.Graphic().LAYER_AllEnabled())
            Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
        ASSERT_TRUE(Steps.Graphic().LAYER_AllEnabled());
    }

    TWClass_DrawDataSequence& Column()
    {
        TWClass_DrawDataSequence* found = nullptr;
        TWClass_GraphicObjects::ForEachDeep(Steps.Graphic().GraphicObjects(), [&found](TWClass_GraphicElementar& element) {
            if (!found)
                found = dynamic_cast<TWClass_DrawDataSequence*>(&element);
        });
        if (!found)
            throw std::runtime_error("the log has no measured-curve column");
        return *found;
    }
    TWClass_DataSeqSeriesOptions& Options() { return *Column().SOParams()->DrawSeries()->SeriesOptions(); }
    TWClass_DataSeqSerie& Serie() { return *Column().Series()->Serie(0); }

    // The column clicked where it lies (double-clicked while the panel is closed), then its page.
    void ShowPage(const QString& caption)
    {
        if (!Steps.Window().Props_PageActive())
            Steps.ShowProperties(Column());
        else
            Steps.ClickAt(Column().ExtR);
        ASSERT_EQ(Steps.Panel().PropertyObject(), &Column());
        ASSERT_NE(Steps.PickPage(caption), nullptr) << Steps.PageCaptions().join(u" | "_s).toStdString();
    }
    QAbstractButton* Button(const QString& name) { return qobject_cast<QAbstractButton*>(Steps.Control(name)); }
    qint64 PageKey() { return Steps.Surface().PageImage().cacheKey(); }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace CurveSeriesPagesFromClickTestDetail

using namespace CurveSeriesPagesFromClickTestDetail;

// The series put side by side with a width of their own: typed "40,5" is 40.5 mm; 250 mm is
// refused at the field and the width stays; the column is drawn again; Undo takes the column's
// changes back; the saved file holds the values.
TEST_F(CurveSeriesPagesFromClick, TheArrangementIsTypedOnItsPageAndGoesIntoTheFile)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);

    ShowPage(Column().SOParams()->DrawSeries()->GetUserClassName());
    ASSERT_NE(Button(u"RBArange"_s), nullptr);
    qint64 before = PageKey();
    Driver.Click(Button(u"RBArange"_s));
    Driver.Settle();
    EXPECT_TRUE(Options().ArangeHorizontal());
    EXPECT_NE(PageKey(), before) << "the column is drawn again";
    ASSERT_TRUE(Button(u"CBUserWide"_s)->isEnabled());
    Driver.Click(Button(u"CBUserWide"_s));
    Driver.Settle();
    EXPECT_FALSE(Options().AutoHorizontalWide());

    QWidget* wide = Steps.Control(u"EDUserWide"_s);
    ASSERT_NE(wide, nullptr);
    ASSERT_TRUE(wide->isEnabled());
    before = PageKey();
    Steps.TypeAndLeave(wide, u"40,5"_s);
    EXPECT_EQ(Options().UserHorizontalWide(), 405) << "never 4050 or 40";
    EXPECT_NE(PageKey(), before) << "the column is drawn again";

    // 250 mm lies beyond the width's range: the message shows at the field, the old value stays.
    QString refusal;
    QRect shownAt;
    Driver.OnWindow(
        u"the refusal"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            refusal = box.text();
            shownAt = box.frameGeometry();
            Driver.Click(box.buttons().value(0));
        });
    wide = Steps.Control(u"EDUserWide"_s);
    const QPoint fieldBottom = wide->mapToGlobal(QPoint(0, wide->height()));
    Steps.TypeAndLeave(wide, u"250"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal.simplified(), OutOfRangeMessage(1, 200, 1).simplified());
    EXPECT_TRUE(shownAt.adjusted(-8, -8, 8, 8).contains(fieldBottom)) << "the message opens at the field";
    EXPECT_EQ(Options().UserHorizontalWide(), 405);
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(Steps.Control(u"EDUserWide"_s))->text(), u"40,5"_s);

    // Undo takes back the step: what the column's pages changed since the column was chosen.
    Steps.Undo();
    EXPECT_EQ(Options().UserHorizontalWide(), 400);
    EXPECT_FALSE(Options().ArangeHorizontal());
    EXPECT_TRUE(Options().AutoHorizontalWide());
    if (!Steps.Graphic().LAYER_AllEnabled())
        Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);

    // The series' own title, the parameter's sample kinds and the break of all series.
    ShowPage(Serie().GetUserClassName());
    Steps.TypeAndLeave(Steps.Control(u"EDName"_s), u"Tip resistance"_s);
    EXPECT_EQ(Serie().UserCaption(), u"Tip resistance"_s);
    ShowPage(Column().SOParams()->DrawSeries()->SeriesExtOptions()->GetUserClassName());
    Driver.Click(Button(u"CBCutCurve"_s));
    Driver.Settle();
    EXPECT_TRUE(Column().SOParams()->DrawSeries()->SeriesExtOptions()->CutCurve());
    ShowPage(Column().SOParams()->DrawSeries()->GetUserClassName());
    Driver.Click(Button(u"RBArange"_s));
    Driver.Click(Button(u"CBUserWide"_s));
    Driver.Settle();
    Steps.TypeAndLeave(Steps.Control(u"EDUserWide"_s), u"32,5"_s);
    EXPECT_EQ(Options().UserHorizontalWide(), 325);

    const QString copy = Files + u"curve-series.WLO"_s;
    Steps.SaveAs(copy);
    ASSERT_TRUE(QFileInfo::exists(copy));
    ASSERT_TRUE(Steps.CloseWindow());
    Steps.Open();
    OpenLog(copy);
    EXPECT_TRUE(Options().ArangeHorizontal());
    EXPECT_FALSE(Options().AutoHorizontalWide());
    EXPECT_EQ(Options().UserHorizontalWide(), 325);
    EXPECT_EQ(Serie().UserCaption(), u"Tip resistance"_s);
    EXPECT_TRUE(Column().SOParams()->DrawSeries()->SeriesExtOptions()->CutCurve());
    // And the page shows them again.
    ShowPage(Column().SOParams()->DrawSeries()->GetUserClassName());
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(Steps.Control(u"EDUserWide"_s))->text(), u"32,5"_s);
    EXPECT_TRUE(Button(u"RBArange"_s)->isChecked());
}

// Every series page of the column once from the click: its node, the page of its class, and one
// control that changes the object it edits.
TEST_F(CurveSeriesPagesFromClick, EverySeriesPageOpensFromTheClickAndChangesItsObject)
{
    struct Case
    {
        QString Page;
        QString Control;
        std::function<bool()> Changed;
    };
    TWClass_DataSeqParam* param = Serie().ParamDef();
    std::vector<Case> cases{
        {Column().SOParams()->DrawSeries()->GetUserClassName(), u"RBStapel"_s, [this] { return Options().DrawStapel(); }},
        {Column().SOParams()->DrawSeries()->SeriesExtOptions()->GetUserClassName(), u"CBOriDrawOrder"_s,
         [this] { return Column().SOParams()->DrawSeries()->SeriesExtOptions()->OriginalDrawOrder(); }},
        {param->GetUserClassName(), u"RBEx"_s, [param] { return param->ProbenartenExl(); }},
    };
    // A curve with symbols shows every style page of the series.
    TWClass_DataSeqGraphic* graphic = Serie().Graphic();
    graphic->SetDrawType(TDataSeqDrawType::dsqdt_CurveSymbols);
    const bool closed = graphic->Curve()->CloseToAxis();
    cases.push_back({graphic->Curve()->GetUserClassName(), u"CBCloseToAxis"_s,
                     [graphic, closed] { return graphic->Curve()->CloseToAxis() != closed; }});
    cases.push_back({graphic->Ausreisser()->GetUserClassName(), u"CBDrawValues"_s,
                     [graphic] { return graphic->Ausreisser()->DrawValues(); }});
    cases.push_back({graphic->Link()->GetUserClassName(), u"CBLink"_s, [graphic] { return graphic->Link()->UseLink(); }});
    const TRotationDir sense = graphic->AngleParam()->Direction();
    cases.push_back({graphic->AngleParam()->GetUserClassName(),
                     sense == TRotationDir::rot_positiv ? u"RB_Negativ"_s : u"RB_Positiv"_s,
                     [graphic, sense] { return graphic->AngleParam()->Direction() != sense; }});
    param->SetParamName(u"-> Water content"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Page.toStdString());
        ShowPage(c.Page);
        QAbstractButton* control = Button(c.Control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isEnabled());
        ASSERT_FALSE(c.Changed());
        Driver.Click(control);
        Driver.Settle();
        EXPECT_TRUE(c.Changed());
        EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());
    }
}

// The series switched to a curve with symbols on its drawing-type page; the symbols' width typed as
// "2,5" (25 tenths of a millimetre); the link labels differences; the file keeps them.
TEST_F(CurveSeriesPagesFromClick, TheSeriesTakesCurveAndSymbolsAndItsSymbolWidthIsTyped)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);

    ShowPage(Serie().Graphic()->GetUserClassName());
    qint64 before = PageKey();
    Driver.Click(Button(u"RBCurveSymbols"_s));
    Driver.Settle();
    EXPECT_EQ(Serie().Graphic()->DrawType(), TDataSeqDrawType::dsqdt_CurveSymbols);
    EXPECT_NE(PageKey(), before) << "the column is drawn again";

    ShowPage(Serie().Graphic()->Symbol()->GetUserClassName());
    QWidget* width = Steps.Control(u"EDX"_s);
    ASSERT_NE(width, nullptr);
    before = PageKey();
    Steps.TypeAndLeave(width, u"2,5"_s);
    EXPECT_EQ(Serie().Graphic()->Symbol()->XWide(), 25) << "never 250 or 2";
    EXPECT_NE(PageKey(), before) << "the column is drawn again";

    // The link of a series with symbols labels the differences (a curve alone would draw a band).
    ShowPage(Serie().Graphic()->Link()->GetUserClassName());
    EXPECT_EQ(Button(u"CBLink"_s)->text(), u"Connect with other parameters"_s);
    EXPECT_TRUE(Steps.Control(u"CBValues"_s)->isVisible());

    const QString copy = Files + u"curve-symbols.WLO"_s;
    Steps.SaveAs(copy);
    ASSERT_TRUE(Steps.CloseWindow());
    Steps.Open();
    OpenLog(copy);
    EXPECT_EQ(Serie().Graphic()->DrawType(), TDataSeqDrawType::dsqdt_CurveSymbols);
    EXPECT_EQ(Serie().Graphic()->Symbol()->XWide(), 25);
    ShowPage(Serie().Graphic()->Symbol()->GetUserClassName());
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(Steps.Control(u"EDX"_s))->text(), u"2,5"_s);
}

// The column's title unticked and moved by "2,5" mm, its grid drawn in the foreground: each step
// draws the column again, and the file keeps them.
TEST_F(CurveSeriesPagesFromClick, TheTitleAndTheGridAreSetOnTheirPages)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    const auto caption = [this] { return Column().SOParams()->Layout()->SeqCaption(); };
    const auto grid = [this] { return Column().SOParams()->Layout()->Gitter(); };

    ShowPage(caption()->GetUserClassName());
    ASSERT_TRUE(Button(u"CBDrawCaption"_s)->isChecked());
    Steps.TypeAndLeave(Steps.Control(u"EDX"_s), u"2,5"_s);
    EXPECT_EQ(caption()->XOffset(), 25) << "never 250 or 2";
    qint64 before = PageKey();
    Driver.Click(Button(u"CBDrawCaption"_s));
    Driver.Settle();
    EXPECT_FALSE(caption()->DrawCaption());
    EXPECT_NE(PageKey(), before) << "the column is drawn again";

    ShowPage(grid()->GetUserClassName());
    const bool front = grid()->Vordergrund();
    before = PageKey();
    Driver.Click(Button(u"CBVordergrund"_s));
    Driver.Settle();
    EXPECT_NE(grid()->Vordergrund(), front);
    EXPECT_NE(PageKey(), before) << "the column is drawn again";

    const QString copy = Files + u"curve-title.WLO"_s;
    Steps.SaveAs(copy);
    ASSERT_TRUE(Steps.CloseWindow());
    Steps.Open();
    OpenLog(copy);
    EXPECT_FALSE(caption()->DrawCaption());
    EXPECT_EQ(caption()->XOffset(), 25);
    EXPECT_NE(grid()->Vordergrund(), front);
}

// The window with the arrangement page of the measured-curve column open, for the guide.
TEST_F(CurveSeriesPagesFromClick, PictureForTheGuide)
{
    ShowPage(Column().SOParams()->DrawSeries()->GetUserClassName());
    Driver.Click(Button(u"RBArange"_s));
    Driver.Settle();
    const QString file = SaveGuidePicture(u"curve-series-pages.png"_s, *Steps.Window().window());
    EXPECT_FALSE(QImage(file).isNull());
}
