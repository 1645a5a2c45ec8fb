// From the click in the real main window: a layout whose table report compares with a list offers
// the report's list group and list and its measurement programme on the quick view's layout page;
// what the user picks there goes into the report, which is calculated again, and into the layout
// when it is written. A statistic offers its data type as well; a report without list
// comparison or programme drops both settings.
#include "ComboBoxSteps.h"
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeQVNode.h"
#include "TW_TestObjectFrame.h"

#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_ListComparison.h"
#include "graphics/documents/quickview/TW_QVC_MesProgram.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/documents/ui/TWFRM_GraphicQVConfig.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ListComparison.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_MesProgram.h"
#include "gui/TBorlexComboBox.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "objects/TW_BorlexObject.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/tables/TW_Table.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportQuickSettingsFromClickDetail {

using namespace ComboBoxSteps;

// The report of the layout's single-object frame.
TWClass_DrawReport* ReportOf(const TWClass_Graphic& graphic)
{
    // Only the first element of the graphic is looked at, so the frame that AddReportWithData
    // appends later is never picked up. The result is null when that element has no children or
    // when its first child is not a table report.
    const TWClass_GraphicObjects* frame =
        TWClass_GraphicObjects::GroupChildren(graphic.GraphicObjects()->ElementAt(0));
    return frame && frame->Count() > 0 ? dynamic_cast<TWClass_DrawReport*>(frame->ElementAt(0)) : nullptr;
}

// The quick view over a folder of three layouts, each a single-object frame with a table report
// offering both report quick settings: "Comparison" compares water analyses ("WAN") with the list
// "Drinking water" / "Class I" over the automatic parameters of all fields; "Statistic" counts the
// programme "Standard" of "WAN"; "Plain" is an ordinary table. The system's description knows
// "WAN" with the groups "Drinking water" ("Class I", "Class II") and "Spring water" ("Class A"),
// the programmes "Standard" and "Metals", and the groundwater type "GW".
class ReportQuickSettingsFromClick : public ::testing::Test
{
protected:
    // The order matters: cached layouts are dropped and threaded loading is switched off before
    // the driver starts, and the description and the layout files stand before a test shows a
    // layout.
    void SetUp() override
    {
        DoneQVLayouts();
        // std::exchange hands back the old value of the static switch, which TearDown writes back.
        // With loading in the calling thread a test need not wait for a worker.
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        InstallDescription();
        Folder = Driver.Folder() + u"Layouts/"_s;
        QVTestLayouts::SaveLayout(Folder + u"Dummy.WLO"_s, u"Dummy"_s, 1);
        // The lambda defines the report before it is saved, so the quick view later reads these
        // settings from the file like those of any other layout.
        SaveReportLayout(u"Comparison"_s, [](TWClass_Report& report) {
            report.SetReportType(TGrfReportType::grfrp_calculated);
            report.SetCalcReportType(TGrfCalcReportType::grfcrp_ListCompare);
            auto* comparison = dynamic_cast<TWClass_ListComparison*>(report.ListComparison());
            comparison->Base()->SetDataType(u"WAN"_s);
            comparison->Base()->SetListGroup(u"Drinking water"_s);
            comparison->Base()->SetListname(u"Class I"_s);
            // With automatic parameters and no programme set, every field of "WAN" is compared,
            // which is why the first rows of the test hold both NO3 and CA.
            comparison->Base()->SetParameterSourceType(pms_Auto);
        });
        SaveReportLayout(u"Statistic"_s, [](TWClass_Report& report) {
            report.SetReportType(TGrfReportType::grfrp_calculated);
            report.SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
            auto* statistic = dynamic_cast<TWClass_ReportStat*>(report.ReportStat());
            statistic->SetParameterSourceType(pms_Auto);
            // Starting at "Standard" leaves "Metals" one key press further down in the programme
            // box.
            statistic->SetMesProgram(u"WAN"_s, u"Standard"_s);
        });
        SaveReportLayout(u"Plain"_s, [](TWClass_Report&) {});
        QVTestLayouts::UseLayoutFolder(Folder);
        Node.Objects.append({u"PRJ0010001"_s, u"B 1"_s});
        // The resolver ignores the element it is asked for and always returns the one node of the
        // fixture. It captures this, so it must be taken out again before the fixture dies.
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    void TearDown() override
    {
        // The window goes first, while the resolver can still answer it. Only then are the
        // resolver, the layouts, the loading switch and the description put back.
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
        // FPrevious is null when no description was installed before the test, and then null is
        // what is handed back.
        SetSystemMeasurementDescription(std::move(FPrevious));
    }
    void InstallDescription()
    {
        auto description = MesdataListTestSupport::NewDescription();
        // The order of the two fields is also the order of the rows that the report lists: NO3,
        // then CA.
        TWClass_MeasurementDataType* water =
            MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s, u"CA"_s});
        // The samples are measured in g/l while the limits below are in mg/l, so a percentage is
        // right only if the units are converted: 0.012 g/l is 12 mg/l, which is 120 % of the limit
        // 10. Without the conversion the same value would give 0.12 %.
        water->MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->SetField_Unit(u"g/l"_s);
        TWClass_CompListGroup* drinking = water->CompareLists()->AddGroup(u"Drinking water"_s);
        // NO3 limits in mg/l: 10, 50 and 5.
        const auto limit = [water](TWClass_CompList* list, double value) {
            // Only NO3 gets a limit. CA has none in any list, so its percentage stays empty in all
            // expected rows.
            auto* field = list->CompListFields()->AddClassToCollection<TWClass_CompListField>();
            field->Field()->AssignClass(water->MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s));
            // The unit is set after the definition has been assigned, because the assignment
            // brings along the g/l of the data type.
            field->Field()->SetField_Unit(u"mg/l"_s);
            field->SetValue(value);
        };
        limit(drinking->CompLists()->AddList(u"Class I"_s), 10.0);
        limit(drinking->CompLists()->AddList(u"Class II"_s), 50.0);
        limit(water->CompareLists()->AddGroup(u"Spring water"_s)->CompLists()->AddList(u"Class A"_s), 5.0);
        // "Metals" leaves out NO3, so choosing it must take a row away from the report, while
        // "Standard" names the same fields as no programme at all.
        for (const auto& [name, fields] : {std::pair{u"Standard"_s, QStringList{u"NO3"_s, u"CA"_s}},
                                           std::pair{u"Metals"_s, QStringList{u"CA"_s}}}) {
            auto* programme = water->MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
            programme->SetName(name);
            TBorlexStringList list;
            for (const QString& field : fields)
                list.Add(field);
            programme->AddList(list);
        }
        // This type has no programmes, which gives the statistic a second data type to change to,
        // where the old programme cannot be kept.
        MesdataListTestSupport::AddDataType(*description, u"GW"_s, {u"LEVEL"_s});
        // SetSystemMeasurementDescription takes over the new description, so the contents of the
        // old one are copied beforehand. What TearDown installs is this copy, not the former
        // object.
        if (SystemMeasurementDescription()) {
            FPrevious = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
            FPrevious->AssignClass(SystemMeasurementDescription());
        }
        SetSystemMeasurementDescription(std::move(description));
    }
    void SaveReportLayout(const QString& name, const std::function<void(TWClass_Report&)>& define)
    {
        auto layout = QVTestLayouts::Layout(name, 1);
        auto report = TW_Borlex::CreateRoot<TWClass_DrawReport>();
        report->SetElementPosition(200, 200, 1200, 1500);
        // The definition is filled in while the report is still owned here; the pointer is moved
        // into the frame right after.
        define(*report->Report());
        // The cast is unchecked and relies on QVTestLayouts::Layout placing a single-object frame
        // as the first element.
        static_cast<TWClass_SObjectFrame*>(layout->GraphicObjects()->ElementAt(0))
            ->AddElement(std::move(report));
        // All three layouts get both quick-setting classes, "Plain" included. How many of them go
        // live depends on what the report handles: 2 for the comparison, 1 for the statistic and 0
        // for the plain table.
        layout->QVClasses()->AddQVClass(TWClass_QVC_ListComparison::ClassNumber);
        layout->QVClasses()->AddQVClass(TWClass_QVC_MesProgram::ClassNumber);
        layout->SaveToFile(Folder + name + u".WLO"_s);
    }
    TGRF_MAIN& ShowLayout(const QString& name) { return QVTestLayouts::ShowInQuickView(Driver, Steps, name); }
    // Looks up a settings page by its type and returns null if the layout page does not show one,
    // which the tests use to check that a setting is not offered. Pages nested in the
    // configuration frame are searched first, then those the layout page lists directly.
    template <class T> T* SubPage()
    {
        // The quick settings stand on the page of the layout's quick-view configuration.
        for (TW3PropertyFrame* frame : Steps.QuickViewLayoutPage().SubFrames())
            if (auto* config = dynamic_cast<TWFRM_GraphicQVConfig*>(frame))
                for (TW3PropertyFrame* sub : config->SubFrames())
                    if (auto* page = dynamic_cast<T*>(sub))
                        return page;
        for (TW3PropertyFrame* frame : Steps.QuickViewLayoutPage().SubFrames())
            if (auto* page = dynamic_cast<T*>(frame)) {
                // A page found in the direct list must still belong to a configuration frame. A
                // wrong parent makes the test fail, but the page is returned so that the remaining
                // checks can run.
                EXPECT_NE(dynamic_cast<TWFRM_GraphicQVConfig*>(page->ParentPropertyFrame()), nullptr);
                return page;
            }
        return nullptr;
    }
    // A frame of the fixture borehole beside the layout's own, with one sample of 0.012 g/l NO3 and
    // 60 CA (the quick view reads no database here), holding a copy of the report that lists the
    // compared parameters, their values and percentages. The quick view hands every setting to
    // all reports that handle it.
    static TWClass_DrawReport& AddReportWithData(TWClass_Graphic& graphic, const TWClass_DrawReport& report)
    {
        // The frame is appended behind the layout's own and so becomes element 1, the index by
        // which the first test removes it before saving.
        auto* frame = graphic.GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        frame->Basic()->SetIdent(WLOT_SObjectFrame);
        frame->SetElementPosition(1500, 100, 1500, 2000);
        std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
        TWClass_Table& samples = *borehole->TABLES_TableNeeded(u"BHSAMPLE"_s);
        // The record carries the id PRJ0010042PRB001, and the analysis added below is loaded under
        // the same id, so both speak of one sample. The record goes in before the borehole is
        // handed on.
        AddTestRecord(samples, {QString(), u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2"_s, u"P1"_s});
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(borehole.release(), false, QString());
        // Both loaded and the borehole have been given away after this line, so the helper reaches
        // the data only through the frame from here on.
        frame->SetFirstObject(std::move(loaded));
        frame->ObjectCount = 1;
        const TWClass_MeasurementDescription& description = *SystemMeasurementDescription();
        // The frame's measurement data is set up with the system's description before any value is
        // added, and the data type passed to AddLoaded comes from that same description.
        frame->DATA_GetMesData()->InitalizeMeasurementDescription(description, QString());
        MesdataListTestSupport::AddLoaded(
            *frame->DATA_GetMesData(), *description.DATATYPE_COMPLEX_FindDataType(u"WAN"_s),
            u"PRJ0010042PRB001"_s, u"S1"_s, u"05.03.2019"_s, {{u"NO3"_s, u"0.012"_s}, {u"CA"_s, u"60"_s}});
        auto copy = TW_Borlex::CreateRoot<TWClass_DrawReport>();
        // The whole definition is copied, list and parameter choice included, so the copy starts
        // with the same comparison as the layout's report. The data source and the columns are
        // then changed in the copy alone.
        copy->Report()->AssignClass(report.Report());
        copy->SetElementPosition(1600, 200, 1200, 1500);
        copy->Report()->ReportDataSource()->SetDataSource(u"->SMPREP"_s);
        // With two columns each row that Rows reads has the form "parameter|percentage".
        copy->DATA_DefineCols({u"$%MESPARAMSHORT$"_s, u"$%MESPERCENT$"_s});
        auto* added = static_cast<TWClass_DrawReport*>(frame->Add(std::move(copy)));
        // The first calculation happens here, which lets a test compare the rows before any
        // setting is touched.
        added->CreateElementPictures();
        return *added;
    }
    // Reads the calculated table as text, one string for each line with the cells joined by a bar.
    // An empty cell keeps its bar, so CA without a limit reads "CA|". A report that has no
    // calculated table yet gives an empty list.
    static QStringList Rows(const TWClass_DrawReport& report)
    {
        QStringList texts;
        for (qsizetype row = 0; report.GraphicDrawReport && row < report.GraphicDrawReport->LineCount();
             ++row) {
            QStringList cells;
            const TWClass_GReportCells* line = report.GraphicDrawReport->Line(row)->Cells();
            for (qsizetype c = 0; c < line->Count(); ++c)
                cells.append(line->Cell(c)->CellText());
            texts.append(cells.join(u'|'));
        }
        return texts;
    }
    static QString CalcVar(TWClass_DrawReport& report, int32_t id)
    {
        // The values are collected anew on every call, so a call after a change shows what the
        // report says now. The first test finds the list group under id 40 and the list name under
        // 41.
        TLTO_CalculatedLocTypeVars values;
        report.INFO_AddMacroParameters(values);
        return values.GetValue(id);
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    // Members are destroyed in reverse order, so the node dies before the driver. That is harmless
    // only because TearDown has already stopped the driver and removed the resolver.
    TW_FakeQVNode Node;
    QString Folder;
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
    std::unique_ptr<TWClass_MeasurementDescription> FPrevious;
};

// The steps build on one another: each pick starts from the entry the one before left selected,
// and the values checked in the stored file at the end are the last ones chosen. A step put in
// between shifts the expectations after it.
TEST_F(ReportQuickSettingsFromClick, TheListAndProgrammeChosenOnTheLayoutPageGoIntoTheComparisonReport)
{
    TGRF_MAIN& window = ShowLayout(u"Comparison"_s);
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_NE(graphic, nullptr);
    // The report and its comparison are fetched once and read again after every pick, so the test
    // also relies on the settings being written into the existing objects instead of new ones.
    TWClass_DrawReport* report = ReportOf(*graphic);
    ASSERT_NE(report, nullptr);
    auto* comparison = dynamic_cast<TWClass_ListComparison*>(report->Report()->ListComparison());
    ASSERT_NE(comparison, nullptr);
    // This is counted before the test's own report is added, so it speaks of the layout as loaded.
    ASSERT_EQ(graphic->QVLiveSelectors()->Count(), 2) << "the report handles both settings";
    TWClass_DrawReport& withData = AddReportWithData(*graphic, *report);
    // 12 mg/l against 10 mg/l.
    EXPECT_EQ(Rows(withData), (QStringList{u"NO3|120.00"_s, u"CA|"_s}));

    // The page shows what the report holds.
    auto* lists = SubPage<TWFRM_QVC_ListComparison>();
    ASSERT_NE(lists, nullptr) << "the layout page shows the list comparison's page";
    auto* groupList = lists->findChild<TBorlexComboBox*>(u"CBx_GroupList"_s);
    auto* listList = lists->findChild<TBorlexComboBox*>(u"CBx_List"_s);
    ASSERT_TRUE(groupList && listList);
    EXPECT_EQ(Items(groupList), (QStringList{u"Drinking water"_s, u"Spring water"_s}));
    EXPECT_EQ(groupList->currentText(), u"Drinking water"_s);
    EXPECT_EQ(Items(listList), (QStringList{u"Class I"_s, u"Class II"_s}));
    EXPECT_EQ(listList->currentText(), u"Class I"_s);
    EXPECT_EQ(CalcVar(*report, 40), u"Drinking water"_s);
    EXPECT_EQ(CalcVar(*report, 41), u"Class I"_s);

    // Another list of the group, then another group (its first list comes with it).
    Step(listList, Qt::Key_Down);
    // The key press only starts the change. Settling lets it get through to the reports before
    // they are read.
    Driver.Settle();
    EXPECT_EQ(comparison->Base()->ListGroup(), u"Drinking water"_s);
    EXPECT_EQ(comparison->Base()->Listname(), u"Class II"_s);
    // The flag tells that the shown layout now differs in its quick settings from what was loaded.
    EXPECT_TRUE(graphic->IsBadQVCGraph) << "the quick settings are changed";
    // The limit of "Class II" is five times that of "Class I", so the percentage falls from 120 to
    // 12 / 50 = 24.
    EXPECT_EQ(Rows(withData), (QStringList{u"NO3|24.00"_s, u"CA|"_s})) << "against 50 mg/l";
    Step(groupList, Qt::Key_Down);
    Driver.Settle();
    EXPECT_EQ(comparison->Base()->ListGroup(), u"Spring water"_s);
    // "Class II" does not exist in the new group, so the name must change along with the group.
    // Were it kept, the report would compare with a list that "Spring water" does not have.
    EXPECT_EQ(comparison->Base()->Listname(), u"Class A"_s);
    EXPECT_EQ(Items(listList), QStringList{u"Class A"_s});
    EXPECT_EQ(Rows(withData), (QStringList{u"NO3|240.00"_s, u"CA|"_s})) << "against 5 mg/l";
    EXPECT_EQ(CalcVar(*report, 40), u"Spring water"_s) << "the layout's texts name the new list";
    EXPECT_EQ(CalcVar(*report, 41), u"Class A"_s);
    // A list name of the user's own is kept as typed.
    TypeInto(listList, u"Class 3a"_s);
    Driver.Settle();
    // No list of this name is in the description. The name is stored all the same, and the
    // percentage of NO3 becomes empty, as the rows further down show.
    EXPECT_EQ(comparison->Base()->Listname(), u"Class 3a"_s);
    EXPECT_EQ(comparison->Base()->DataType(), u"WAN"_s) << "the data type stays";

    // The programme of the automatic parameters: the comparison fixes its data type.
    auto* programmes = SubPage<TWFRM_QVC_MesProgram>();
    ASSERT_NE(programmes, nullptr) << "the layout page shows the programme's page";
    auto* dataTypes = programmes->findChild<TBorlexComboBox*>(u"CBx_DatType"_s);
    auto* programmeList = programmes->findChild<TBorlexComboBox*>(u"CBx_Mesprog"_s);
    ASSERT_TRUE(dataTypes && programmeList);
    EXPECT_FALSE(dataTypes->isEnabled());
    // Only the code in brackets is checked, not the wording in front of it.
    EXPECT_TRUE(dataTypes->currentText().endsWith(u"[WAN]"_s)) << dataTypes->currentText().toStdString();
    // The entry for all parameters stands before the programmes, which gives the indices 0 for
    // all, 1 for "Standard" and 2 for "Metals". End, Home and Down below therefore lead to 2, 0
    // and 1.
    EXPECT_EQ(Items(programmeList), (QStringList{u"<All parameters>"_s, u"Standard"_s, u"Metals"_s}));
    EXPECT_EQ(programmeList->currentIndex(), 0);
    Step(programmeList, Qt::Key_End);
    Driver.Settle();
    EXPECT_EQ(comparison->Base()->ParameterSource(), u"Metals"_s);
    // A programme narrows the automatic parameters down; it does not turn them into another kind
    // of source.
    EXPECT_EQ(comparison->Base()->ParameterSourceType(), pms_Auto);
    EXPECT_EQ(Rows(withData), QStringList{u"CA|"_s}) << "calculated again over the programme's fields";
    Step(programmeList, Qt::Key_Home);
    Driver.Settle();
    // The first entry is stored as an empty name, never as its display text.
    EXPECT_EQ(comparison->Base()->ParameterSource(), QString()) << "all parameters: no programme";
    EXPECT_EQ(Rows(withData), (QStringList{u"NO3|"_s, u"CA|"_s})) << "a list of the user's own has no limits";
    Step(programmeList, Qt::Key_Down);
    Driver.Settle();
    // An assertion, since the stored file is compared with this very value below.
    ASSERT_EQ(comparison->Base()->ParameterSource(), u"Standard"_s);

    // The shown layout written to a file holds what was chosen (without the frame of the test).
    graphic->GraphicObjects()->FreeCollectionItem(graphic->GraphicObjects()->ElementAt(1));
    const QString copy = Driver.Folder() + u"Comparison copy.WLO"_s;
    graphic->SaveToFile(copy);
    // The file is read into a fresh graphic, so the checks below see what was written and not the
    // objects still shown in the window.
    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    stored->LoadFromFileExt(copy, nullptr);
    TWClass_DrawReport* storedReport = ReportOf(*stored);
    ASSERT_NE(storedReport, nullptr);
    auto* storedComparison = dynamic_cast<TWClass_ListComparison*>(storedReport->Report()->ListComparison());
    ASSERT_NE(storedComparison, nullptr);
    EXPECT_EQ(storedComparison->Base()->ListGroup(), u"Spring water"_s);
    EXPECT_EQ(storedComparison->Base()->Listname(), u"Class 3a"_s);
    EXPECT_EQ(storedComparison->Base()->ParameterSource(), u"Standard"_s);
    // This counts the classes kept in the layout, which is not the same as the live selectors
    // counted at the start.
    EXPECT_EQ(stored->QVClasses()->Count(), 2);
}

// Here the programme box is used first and the data type second, so that there is a programme
// which the change of type has to drop.
TEST_F(ReportQuickSettingsFromClick, AStatisticLetsItsDataTypeBeChosenAndAPlainTableOffersNeither)
{
    TGRF_MAIN& window = ShowLayout(u"Statistic"_s);
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_NE(graphic, nullptr);
    TWClass_DrawReport* report = ReportOf(*graphic);
    ASSERT_NE(report, nullptr);
    auto* statistic = dynamic_cast<TWClass_ReportStat*>(report->Report()->ReportStat());
    ASSERT_NE(statistic, nullptr);
    // The layout was saved with both classes, but only the programme setting finds a report that
    // handles it.
    ASSERT_EQ(graphic->QVLiveSelectors()->Count(), 1) << "a statistic has no list comparison";
    EXPECT_EQ(SubPage<TWFRM_QVC_ListComparison>(), nullptr);
    auto* programmes = SubPage<TWFRM_QVC_MesProgram>();
    ASSERT_NE(programmes, nullptr);
    auto* dataTypes = programmes->findChild<TBorlexComboBox*>(u"CBx_DatType"_s);
    auto* programmeList = programmes->findChild<TBorlexComboBox*>(u"CBx_Mesprog"_s);
    // Unlike a comparison, whose list fixes the type, the statistic leaves this box open to the
    // user.
    EXPECT_TRUE(dataTypes->isEnabled());
    EXPECT_EQ(programmeList->currentText(), u"Standard"_s);

    Step(programmeList, Qt::Key_Down);
    Driver.Settle();
    QString dataType;
    QString programme;
    // The data type and the programme come back together through the two strings, which mean
    // something only if the call returns true.
    ASSERT_TRUE(statistic->GetMesProgram(dataType, programme));
    EXPECT_EQ(dataType, u"WAN"_s);
    EXPECT_EQ(programme, u"Metals"_s);
    // Another data type starts over with all its parameters.
    Step(dataTypes, dataTypes->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    // With the two types of the fixture the key above ends on "GW" wherever the box starts: Down
    // from index 0, Up from index 1.
    Driver.Settle();
    ASSERT_TRUE(statistic->GetMesProgram(dataType, programme));
    EXPECT_EQ(dataType, u"GW"_s);
    // "Metals" belongs to "WAN" and is not carried over; the empty name stands for all parameters.
    EXPECT_EQ(programme, QString());
    EXPECT_TRUE(graphic->IsBadQVCGraph);

    // An ordinary table handles neither: the layout page shows no quick settings of reports.
    Steps.PickPage(u"Plain"_s);
    // Makes sure that the page has really changed. The layout is asked for anew from the window,
    // because the pointers above belong to "Statistic".
    ASSERT_EQ(window.CurrentQVLayout()->GetUserClassName(), u"Plain"_s);
    EXPECT_EQ(window.CurrentQVLayout()->WGraphic()->QVLiveSelectors()->Count(), 0);
    EXPECT_EQ(SubPage<TWFRM_QVC_ListComparison>(), nullptr);
    EXPECT_EQ(SubPage<TWFRM_QVC_MesProgram>(), nullptr);
}

} // namespace ReportQuickSettingsFromClickDetail
