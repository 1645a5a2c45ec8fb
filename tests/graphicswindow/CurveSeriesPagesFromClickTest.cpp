// The series pages of the measured-curve column from the click, through the real main window: the
// installed "BOREHOLE_LOG_CURVE.WLO" opened from the File menu, its column double-clicked on the
// drawing, its pages picked in the panel's tree and changed with the mouse and key by key with a
// German decimal comma; a refused value stays refused at its field; Edit > Undo, Save As and
// opening the file again.
#include "BoreholeLogStore.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_GuidePictures.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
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
#include "logs/params/TW_CurveVisualResult.h"
#include "logs/params/TW_ColoredSegmentDef.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "logs/ui/TWFRM_ColoredSegmentDef.h"
#include "logs/ui/TWFRM_CurveVisualResult.h"
#include "logs/ui/TWFRM_ValueAxisPages.h"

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
        StartProgram();
        OpenWindowOn(CurveLayoutFile());
    }
    void StartProgram()
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
    }
    static QString CurveLayoutFile()
    {
        return QDir(BorlexConfig()->ConfigSystem()->LayoutFolder()).filePath(u"BOREHOLE_LOG_CURVE.WLO"_s);
    }
    // The graphics window from its tool button, showing the file.
    void OpenWindowOn(const QString& file)
    {
        Steps.Open();
        Steps.Window().window()->resize(1200, 900);
        Driver.Settle();
        OpenLog(file);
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
    void ShowPageOf(const TW_Borlex* object)
    {
        if (!Steps.Window().Props_PageActive())
            Steps.ShowProperties(Column());
        else
            Steps.ClickAt(Column().ExtR);
        ASSERT_EQ(Steps.Panel().PropertyObject(), &Column());
        ASSERT_NE(Steps.PickPageOf(object), nullptr);
    }
    QAbstractButton* Button(const QString& name) { return qobject_cast<QAbstractButton*>(Steps.Control(name)); }
    // "User-defined" ticked on the shown scale page, the range typed into its pop-up and taken with
    // Enter.
    void TickUserRange(const QString& from, const QString& to)
    {
        Driver.OnWindow<TFRMDLG_SondUserRange>([&](TFRMDLG_SondUserRange& popup) {
            Driver.Type(popup.EDFrom(), from);
            Driver.Type(popup.EDTo(), to);
            QTest::keyClick(popup.EDTo(), Qt::Key_Return);
        });
        Driver.Click(Button(u"CBUserRange"_s));
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
    }
    qint64 PageKey() { return Steps.Surface().PageImage().cacheKey(); }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

// The column drawn for the stored borehole B1: B1 in a SQLite file registered through the main
// window, the installed curve layout in a layout list opened from the File menu, and B1's node
// chosen in the object manager while the graphics window is open, which puts B1 into the list's
// object frame.
class CurveSeriesPagesOfB1FromClick : public CurveSeriesPagesFromClick
{
protected:
    void SetUp() override
    {
        StartProgram();
        const QString database = Files + u"logs.sqlite"_s;
        BoreholeLogStore::StoreBoreholes(database, {LayerColumnFixture::ReadFixture(u"B1.tsv"_s)});
        ASSERT_FALSE(HasFatalFailure());
        RegisterFileConnection(Driver, u"Logs"_s, database, false);
        B1 = BoreholeNode(u"B 1"_s);
        ASSERT_FALSE(B1.isEmpty());

        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        TBorlexStream stream;
        stream.LoadFromFile(CurveLayoutFile());
        layout->LoadBorlexClassFromStream(stream);
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        list->AddLayout(*layout);
        const QString listFile = Files + u"curve.WLL"_s;
        list->SaveToFileExt(listFile);

        OpenWindowOn(listFile);
        Driver.SelectNode(B1);
        Driver.Settle();
    }

    // The path of the borehole's node below the project's objects of the database "Logs".
    QStringList BoreholeNode(const QString& title)
    {
        const auto child = [this](const QStringList& path, const std::function<bool(QTreeWidgetItem&)>& test) {
            QTreeWidgetItem* item = Driver.ExpandNode(path);
            for (int i = 0; item && i < item->childCount(); ++i)
                if (test(*item->child(i)))
                    return path + QStringList{item->child(i)->text(0)};
            ADD_FAILURE() << "nothing fits below " << path.join(u'/').toStdString();
            return QStringList();
        };
        const QStringList project = child({u"Databases"_s, u"Logs"_s}, [](QTreeWidgetItem&) { return true; });
        if (project.isEmpty())
            return {};
        const QStringList objects = child(project, [](QTreeWidgetItem& item) {
            return dynamic_cast<TWOMDB_Objects*>(TBorlexTreeView::NodeData(&item)) != nullptr;
        });
        if (objects.isEmpty())
            return {};
        const QStringList all = child(objects, [](QTreeWidgetItem& item) { return item.text(0).contains(u"All"_s); });
        if (all.isEmpty())
            return {};
        return child(all, [&title](QTreeWidgetItem& item) { return item.text(0).contains(title); });
    }

    QStringList B1;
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
        const TW_Borlex* Object = nullptr;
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
    // The value axes: one axis or one per series, the common scale and its labels.
    TWClass_ValueAxis* axis = Column().SOParams()->ParameterAchse();
    cases.push_back({axis->GetUserClassName(), u"CBAllowQV"_s, [axis] { return !axis->AllowQuickConfig(); }});
    cases.push_back({axis->Skala()->GetUserClassName(), u"CBSpiegel"_s, [axis] { return axis->Skala()->Spiegel(); },
                     axis->Skala()});
    const bool labels = axis->Beschriftung()->CutDec();
    cases.push_back({axis->Beschriftung()->GetUserClassName(), u"CBCutDec"_s,
                     [axis, labels] { return axis->Beschriftung()->CutDec() != labels; }, axis->Beschriftung()});
    TWClass_DepthAxis* depth = Column().SOParams()->TiefenAchse();
    cases.push_back({depth->Skala()->GetUserClassName(), u"RBAnzahl"_s, [depth] { return depth->Skala()->UseAnzahlHaupt(); },
                     depth->Skala()});
    const bool datum = depth->Beschriftung()->AbsTiefe();
    cases.push_back({depth->Beschriftung()->GetUserClassName(), u"CBAbsTiefe"_s,
                     [depth, datum] { return depth->Beschriftung()->AbsTiefe() != datum; }, depth->Beschriftung()});
    param->SetParamName(u"-> Water content"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Page.toStdString());
        if (c.Object)
            ShowPageOf(c.Object);
        else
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

// The pages that only charts reach, by the key the panel looks them up with: a result curve of a
// time-line regression, the extended range of a time-line axis and the coloured segments of a rose.
TEST_F(CurveSeriesPagesFromClick, ThePagesOnlyChartsReachAreRegisteredForTheirKeys)
{
    struct Key
    {
        std::unique_ptr<TW_Borlex> Object;
        const TW3PropertyFrameClass& Page;
    };
    Key keys[] = {
        {TW_Borlex::CreateRoot<TWClass_CurveVisualResult>(), FrameClassOf<TWFRM_CurveVisualResult>()},
        {TW_Borlex::CreateRoot<TWClass_ExtValueAxisRange>(), FrameClassOf<TWFRM_ExtValueAxisRange>()},
        {TW_Borlex::CreateRoot<TWClass_ColoredSegmentDef>(), FrameClassOf<TWFRM_ColoredSegmentDef>()},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.Object->ClassName().toStdString());
        EXPECT_EQ(FrameClassRegistry().FindClass(key.Object.get(), nullptr), &key.Page);
    }
    // None of them is a node of the measured-curve column.
    ShowPage(Column().SOParams()->DrawSeries()->GetUserClassName());
    const QStringList captions = Steps.PageCaptions();
    EXPECT_FALSE(captions.contains(TW_Borlex::CreateRoot<TWClass_ExtValueAxisRange>()->GetUserClassName()));
}

// The common value axis set to a user range of 0 to 25 in its pop-up: the column is drawn again,
// Undo takes it back, unticking takes the column's data range, and the file keeps the range.
TEST_F(CurveSeriesPagesFromClick, TheValueAxisTakesAUserRangeFromItsPopUp)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    const auto scale = [this] { return Column().SOParams()->ParameterAchse()->Skala(); };
    ASSERT_FALSE(scale()->UserRange());

    ShowPageOf(scale());
    bool shown = false;
    Driver.OnWindow<TFRMDLG_SondUserRange>([&](TFRMDLG_SondUserRange& popup) {
        shown = true;
        EXPECT_TRUE(popup.CBCheck()->isChecked());
        QWidget* focus = popup.focusWidget();
        EXPECT_TRUE(focus == popup.EDFrom() || popup.EDFrom()->isAncestorOf(focus))
            << (focus ? focus->objectName().toStdString() : std::string("none"));
        Driver.Type(popup.EDFrom(), u"0"_s);
        Driver.Type(popup.EDTo(), u"25"_s);
        QTest::keyClick(popup.EDTo(), Qt::Key_Return);
    });
    qint64 before = PageKey();
    Driver.Click(Button(u"CBUserRange"_s));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(scale()->UserRange());
    EXPECT_EQ(scale()->UserVon(), 0);
    EXPECT_EQ(scale()->UserBis(), 25);
    EXPECT_NE(PageKey(), before) << "the column is drawn again";
    EXPECT_EQ(dynamic_cast<TBorlexSpinEdit*>(Steps.Control(u"REUserXB"_s))->Text(), u"25"_s);

    // Unticked: the range the column's values span; the layout opened alone draws none, so 0 to 0
    // (a borehole's own range: CurveSeriesPagesOfB1FromClick).
    ShowPageOf(scale());
    Driver.Click(Button(u"CBUserRange"_s));
    Driver.Settle();
    EXPECT_FALSE(scale()->UserRange());
    EXPECT_EQ(scale()->UserVon(), 0);
    EXPECT_EQ(scale()->UserBis(), 0);
    Steps.Undo();
    EXPECT_FALSE(scale()->UserRange());
    EXPECT_EQ(scale()->UserBis(), 100) << "Undo takes the column's changes back";
    if (!Steps.Graphic().LAYER_AllEnabled())
        Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);

    ShowPageOf(scale());
    TickUserRange(u"0"_s, u"25"_s);
    const QString copy = Files + u"curve-axis.WLO"_s;
    Steps.SaveAs(copy);
    ASSERT_TRUE(Steps.CloseWindow());
    Steps.Open();
    OpenLog(copy);
    EXPECT_TRUE(scale()->UserRange());
    EXPECT_EQ(scale()->UserVon(), 0);
    EXPECT_EQ(scale()->UserBis(), 25);
}

// The steps of a user through the column's tree, each drawing the column again: the series as a
// curve with symbols, its symbols 2.5 mm wide, the value axis from 0 to 25, no title and a depth
// step of half a metre; Undo takes the steps back, and the saved file keeps them.
TEST_F(CurveSeriesPagesFromClick, TheSeriesAxesAndTitleAreSetOneAfterTheOther)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    const auto scale = [this] { return Column().SOParams()->ParameterAchse()->Skala(); };
    const auto depth = [this] { return Column().SOParams()->TiefenAchse()->Skala(); };
    const auto caption = [this] { return Column().SOParams()->Layout()->SeqCaption(); };
    const double depthStep = depth()->Step();
    ASSERT_NE(depthStep, 0.5);

    ShowPage(Serie().Graphic()->GetUserClassName());
    qint64 before = PageKey();
    Driver.Click(Button(u"RBCurveSymbols"_s));
    Driver.Settle();
    EXPECT_NE(PageKey(), before) << "curve with symbols";

    ShowPage(Serie().Graphic()->Symbol()->GetUserClassName());
    before = PageKey();
    Steps.TypeAndLeave(Steps.Control(u"EDX"_s), u"2,5"_s);
    EXPECT_EQ(Serie().Graphic()->Symbol()->XWide(), 25);
    EXPECT_NE(PageKey(), before) << "symbol width";

    ShowPageOf(scale());
    Driver.OnWindow<TFRMDLG_SondUserRange>([&](TFRMDLG_SondUserRange& popup) {
        Driver.Type(popup.EDFrom(), u"0"_s);
        Driver.Type(popup.EDTo(), u"25"_s);
        QTest::keyClick(popup.EDTo(), Qt::Key_Return);
    });
    before = PageKey();
    Driver.Click(Button(u"CBUserRange"_s));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(scale()->UserRange());
    EXPECT_EQ(scale()->UserBis(), 25);
    EXPECT_NE(PageKey(), before) << "value axis";

    ShowPage(caption()->GetUserClassName());
    before = PageKey();
    Driver.Click(Button(u"CBDrawCaption"_s));
    Driver.Settle();
    EXPECT_FALSE(caption()->DrawCaption());
    EXPECT_NE(PageKey(), before) << "title";

    ShowPageOf(depth());
    before = PageKey();
    Steps.TypeAndLeave(Steps.Control(u"EDStep"_s), u"0,5"_s);
    EXPECT_EQ(depth()->Step(), 0.5) << "never 5 or 0";
    EXPECT_NE(PageKey(), before) << "depth step";

    const QString copy = Files + u"curve-steps.WLO"_s;
    Steps.SaveAs(copy);
    Steps.Undo();
    EXPECT_EQ(depth()->Step(), depthStep) << "Undo takes the steps back";
    EXPECT_FALSE(scale()->UserRange());
    ASSERT_TRUE(Steps.CloseWindow());
    Steps.Open();
    OpenLog(copy);
    EXPECT_EQ(Serie().Graphic()->DrawType(), TDataSeqDrawType::dsqdt_CurveSymbols);
    EXPECT_EQ(Serie().Graphic()->Symbol()->XWide(), 25);
    EXPECT_TRUE(scale()->UserRange());
    EXPECT_EQ(scale()->UserVon(), 0);
    EXPECT_EQ(scale()->UserBis(), 25);
    EXPECT_FALSE(caption()->DrawCaption());
    EXPECT_EQ(depth()->Step(), 0.5);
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

// The window with the scale page of the common value axis open, for the guide.
TEST_F(CurveSeriesPagesFromClick, PictureOfTheAxisPageForTheGuide)
{
    ShowPageOf(Column().SOParams()->ParameterAchse()->Skala());
    Driver.Settle();
    const QString file = SaveGuidePicture(u"curve-axis-pages.png"_s, *Steps.Window().window());
    EXPECT_FALSE(QImage(file).isNull());
}

// Unticking the user range of the value axis takes the range of B1's drawn cone resistance. The
// fixture's 20 qc values (tests/fixtures/logs/B1.tsv, 0.5 to 10 m) span 1.1 (at 9 m) to 24.8 (at
// 3.5 m), as python3 reads them from the file:
//   v = [float(l.split("\t")[3]) for l in open("B1.tsv") if l.startswith("DATASEQ\tqc")]
//   min(v), max(v)  ->  1.1, 24.8
TEST_F(CurveSeriesPagesOfB1FromClick, UntickingTheUserRangeTakesTheRangeOfTheBoreholesValues)
{
    ASSERT_NE(Column().DATA_GetObject(), nullptr) << "B1 is in the column's frame";
    ASSERT_TRUE(Column().HasPict()) << "its values are drawn";
    const auto scale = [this] { return Column().SOParams()->ParameterAchse()->Skala(); };
    ASSERT_FALSE(scale()->UserRange());

    ShowPageOf(scale());
    TickUserRange(u"0"_s, u"25"_s);
    ASSERT_TRUE(scale()->UserRange());
    ASSERT_EQ(scale()->UserBis(), 25);

    ShowPageOf(scale());
    Driver.Click(Button(u"CBUserRange"_s));
    Driver.Settle();
    EXPECT_FALSE(scale()->UserRange());
    EXPECT_DOUBLE_EQ(scale()->UserVon(), 1.1);
    EXPECT_DOUBLE_EQ(scale()->UserBis(), 24.8);
    // The page shows the range it took.
    EXPECT_EQ(dynamic_cast<TBorlexSpinEdit*>(Steps.Control(u"REUserXV"_s))->Value(), 1.1);
    EXPECT_EQ(dynamic_cast<TBorlexSpinEdit*>(Steps.Control(u"REUserXB"_s))->Value(), 24.8);
}
