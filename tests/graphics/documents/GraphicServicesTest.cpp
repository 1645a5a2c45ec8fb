/*
 * Checks the services a graphic document offers over its frames and elements: macro variables,
 * version names, layers, reports, maps, chart series, look-ups and sheet printing. The test
 * classes at the top stand in for real elements and frames: they give preset answers and record
 * what they were asked. Each test builds a fresh document, adds frames before elements because
 * elements live in a frame's list, and then compares return values with those records. Services
 * behind a hook get a fake, installed for the length of one test by a scope object that puts the
 * former hook back. Many tests fill a second frame or an element of the wrong kind, so that a
 * look-up that searches too widely is noticed.
 */
#include "TW_FakeChartSeries.h"
#include "TW_FakeDIN4022Printer.h"
#include "TW_FakePrintTarget.h"
#include "TW_FakeSingleObjectFrame.h"
#include "TW_FakeTableReports.h"
#include "TW_TestObjectFrame.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/hooks/IBorlexDIN4022Printer.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicServicesTestCases {

// An element of a given kind with a page count, whose map answers can be set.
class TTestServiceElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestServiceElement)

public:
    int32_t Pages = 1;
    bool TakesMap = false;
    bool RefreshesMap = false;
    // Starts at -1 so that an element that was not asked can be told from one asked with the link
    // type 3 the map test uses.
    int32_t MapLinkType = -1;
    QString RefreshedID;

    int32_t CALC_GetPageCount() const override { return Pages; }
    bool VEZO_AssignMap(TW_Borlex* /*mapADC*/, int32_t mapLinkType) override
    {
        // Noted before the answer is given, so an element that refuses the map still shows that it
        // was asked.
        MapLinkType = mapLinkType;
        return TakesMap;
    }
    bool VEZO_RefreshMap(TW_Borlex* /*map*/, const QString& mapADCID, bool /*useMapInstance*/) override
    {
        RefreshedID = mapADCID;
        return RefreshesMap;
    }
};
BORLEX_CLASS_IMPL(TTestServiceElement, TWClass_GraphicElementar)

// A log or well element of a frame that shows the versions it is given.
class TTestVersionElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestVersionElement)

public:
    QString Borehole;
    QString Well;
    QString GetBoreholeVersionName() const override { return Borehole; }
    QString GetWellVersionName() const override { return Well; }
};
BORLEX_CLASS_IMPL(TTestVersionElement, TWClass_GraphicElementar)

// A top-level frame that counts what the document asks of it, and gives its pages.
class TTestRefreshGroup : public TWClass_GraphicGroup
{
    BORLEX_CLASS(TTestRefreshGroup)

public:
    // One entry per call holding the flag passed, so a single list comparison checks both the
    // number of calls and their arguments.
    QList<bool> Refreshes;
    int AttributeClears = 0;
    int32_t Pages = 1;
    void DATA_Refresh(bool clearFrameQueryParams) override
    {
        Refreshes.append(clearFrameQueryParams);
        // The page count changes only here. A document that counted its pages before refreshing
        // its frames would still find 1 instead of 4.
        Pages = 4;
    }
    void ATTRIBUTES_Clear() override { ++AttributeClears; }
    int32_t CALC_GetPageCount() const override { return Pages; }
};
BORLEX_CLASS_IMPL(TTestRefreshGroup, TWClass_GraphicGroup)

// A live selector with two variables of its own.
class TTestVarSelector : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TTestVarSelector)

public:
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& calcVars) override
    {
        // The ids 55 and 56 do not occur among the document's own variables, so their place in the
        // whole list shows where the selector was asked.
        for (const auto& [id, value] : {std::pair{55, u"start"_s}, {56, u"end"_s}}) {
            auto* var = new TLTO_CalculatedLocTypeVar(id);
            var->Value = value;
            calcVars.Insert(var);
        }
    }
};
BORLEX_CLASS_IMPL(TTestVarSelector, TWClass_QVC_Elementar)

// A graphic legend that links to the element of a name.
class TTestLinkedLegend : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestLinkedLegend)

public:
    QString LinkTo;
    QString Link_LinkToName() const override { return LinkTo; }
};
BORLEX_CLASS_IMPL(TTestLinkedLegend, TWClass_GraphicElementar)

TTestServiceElement* AddMember(TWClass_GraphicGroup& frame, TWL_OType kind, const QString& name = QString())
{
    // The frame takes over the new element and hands back a plain pointer, which callers may use
    // while the frame still holds the element.
    auto* element = frame.Add(TW_Borlex::CreateRoot<TTestServiceElement>());
    // The ident makes this one class pass for a text, a chart or a picture. The look-ups under
    // test choose by ident, so no real element classes are needed.
    element->Basic()->SetIdent(kind);
    element->Basic()->SetElementName(name);
    return element;
}

// The document's own variables (those after the ones every variable list starts with).
std::vector<std::pair<int32_t, QString>> DocumentVars(TWClass_Graphic& graphic)
{
    TLTO_CalculatedLocTypeVars vars;
    // Counted before the document adds its own, so the helper does not depend on how many
    // variables a new list starts with. It does rely on new ones being appended at the end.
    const qsizetype before = vars.Count();
    graphic.AddCalculatedVars(vars);
    std::vector<std::pair<int32_t, QString>> added;
    for (qsizetype i = before; i < vars.Count(); ++i)
        added.emplace_back(vars.At(i)->ID, vars.At(i)->Value);
    return added;
}

// Installs a hook for one test and puts the former one back.
template <class Hook> class THookScope
{
public:
    // Install hands back the hook that was active until now. Only pointers are kept, so the hook
    // object has to be declared before the scope: locals are destroyed in reverse order, and the
    // hook is then still alive when it is replaced.
    explicit THookScope(const Hook& hook) : FFormer(Hook::Install(&hook)) {}
    // Runs as well when a failed ASSERT leaves the test early, so a fake does not stay installed
    // for the tests that follow.
    ~THookScope() { Hook::Install(FFormer); }
    // Copying is barred because each copy would put the former hook back at its own end, possibly
    // while the fake is still needed.
    THookScope(const THookScope&) = delete;
    THookScope& operator=(const THookScope&) = delete;

private:
    const Hook* FFormer;
};

TEST(GraphicServices, TheMacroVariablesComeInTheirOrderWithTheDocumentsValues)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->GraphicObjects()->AddClassToCollection<TTestServiceElement>()->Pages = 3;
    // Takes the page count from the elements, so it has to follow the line that sets Pages to 3;
    // variable 8 then reads "3".
    graphic->SetGRLPagesC();
    graphic->SetActiveGraphPage(2);
    graphic->W4_ActPrnPage = 5;
    // The path is split after its last slash: variable 13 gets "Plan.wlo" and variable 14 gets
    // "/data/layouts/", with the slash kept.
    graphic->SetClassFileName(u"/data/layouts/Plan.wlo"_s);
    graphic->SetDescription(u"Plan A"_s);
    // The tab parts the borehole version from the well version, so variable 76 becomes "V1" and
    // variable 77 "W2".
    graphic->SetCOM_VersionName(u"V1\tW2"_s);

    const auto vars = DocumentVars(*graphic);
    std::vector<int32_t> ids;
    for (const auto& var : vars)
        ids.push_back(var.first);
    // The order is part of the check, and the indexes below depend on it: index 3 is id 11, index
    // 5 is id 13 and index 11 is id 76.
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 8, 33, 11, 12, 13, 14, 39, 72, 73, 71, 76, 77}));
    EXPECT_EQ(vars[0].second, u"2"_s);
    EXPECT_EQ(vars[1].second, u"3"_s);
    EXPECT_EQ(vars[2].second, u"5"_s);
    bool isNumber = false;
    const qint64 day = vars[3].second.toLongLong(&isNumber);
    ASSERT_TRUE(isNumber) << vars[3].second.toStdString();
    // The day the variables were made: today, or yesterday just after midnight.
    const qint64 today = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    // Days are counted from 30 December 1899, so 1 January 1900 is day 2.
    EXPECT_TRUE(day == today || day == today - 1) << day;
    // The time is a fraction from 0 up to but not including 1. It is read through QLocale because
    // its decimal separator may be a comma.
    const double time = QLocale().toDouble(vars[4].second, &isNumber);
    EXPECT_TRUE(isNumber) << vars[4].second.toStdString();
    EXPECT_GE(time, 0.0);
    EXPECT_LT(time, 1.0);
    EXPECT_EQ(vars[5].second, u"Plan.wlo"_s);
    EXPECT_EQ(vars[6].second, u"/data/layouts/"_s);
    EXPECT_EQ(vars[7].second, u"Plan A"_s);
    EXPECT_EQ(vars[11].second, u"V1"_s);
    EXPECT_EQ(vars[12].second, u"W2"_s);

    // A version name without a tab sets the borehole version only.
    graphic->SetCOM_VersionName(u"V3"_s);
    EXPECT_EQ(graphic->BoreholeVersionName(), u"V3"_s);
    // The well version still comes from the earlier name "V1\tW2"; the name without a tab did not
    // clear it.
    EXPECT_EQ(graphic->WellVersionName(), u"W2"_s);

    // A new document has neither file name nor folder.
    const auto fresh = DocumentVars(*TW_Borlex::CreateRoot<TWClass_Graphic>());
    EXPECT_EQ(fresh[0].second, u"1"_s);
    EXPECT_EQ(fresh[5].second, QString());
    EXPECT_EQ(fresh[6].second, QString());
}

TEST(GraphicServices, TheLiveSelectorsVariablesStandBetweenTheDescriptionAndTheScales)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->QVLiveSelectors()->AddClassToCollection<TTestVarSelector>();
    const auto vars = DocumentVars(*graphic);
    std::vector<int32_t> ids;
    for (const auto& var : vars)
        ids.push_back(var.first);
    // Ids 55 and 56 follow the description, 39, and push the rest back by two: id 76 moves from
    // index 11 to index 13.
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 8, 33, 11, 12, 13, 14, 39, 55, 56, 72, 73, 71, 76, 77}));
    EXPECT_EQ(vars[8].second, u"start"_s);
    EXPECT_EQ(vars[9].second, u"end"_s);
}

TEST(GraphicServices, WithoutAutomationTheVersionsComeFromTheFirstFramesLogAndWell)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    EXPECT_EQ(graphic->BoreholeVersionName(), QString());
    EXPECT_EQ(graphic->WellVersionName(), QString());
    auto* first = graphic->GraphicObjects()->AddClassToCollection<TW_FakeSingleObjectFrame>();
    auto* second = graphic->GraphicObjects()->AddClassToCollection<TW_FakeSingleObjectFrame>();
    const auto add = [](TWClass_GraphicGroup& frame, TWL_OType kind, const QString& borehole,
                        const QString& well) {
        auto* element = frame.Add(TW_Borlex::CreateRoot<TTestVersionElement>());
        element->Basic()->SetIdent(kind);
        element->Borehole = borehole;
        element->Well = well;
    };
    // The second frame is filled first, so the result shows that the order of the frames counts
    // and not the order in which elements were added.
    add(*second, WLOT_DrawLog, u"Elsewhere"_s, QString());
    // Carries both names but is neither log nor well. Were the kind not checked, "Text" would win,
    // as it stands first in the frame.
    add(*first, WLOT_DrawText, u"Text"_s, u"Text"_s);
    add(*first, WLOT_DrawWell, u"Not a log"_s, u"Well 2"_s);
    // A log gives only the borehole version and a well only the well version, so "Not a well" here
    // and "Not a log" above must not turn up. "Log 2" below loses because the first log in the
    // frame decides.
    add(*first, WLOT_DrawLog, u"Log 1"_s, u"Not a well"_s);
    add(*first, WLOT_DrawLog, u"Log 2"_s, QString());
    EXPECT_EQ(graphic->BoreholeVersionName(), u"Log 1"_s);
    EXPECT_EQ(graphic->WellVersionName(), u"Well 2"_s);
    auto vars = DocumentVars(*graphic);
    EXPECT_EQ(vars.at(vars.size() - 2), std::make_pair(int32_t(76), u"Log 1"_s));
    EXPECT_EQ(vars.back(), std::make_pair(int32_t(77), u"Well 2"_s));

    // The automation's names come first; a name without a tab leaves the well to the frame.
    graphic->SetCOM_VersionName(u"V1"_s);
    EXPECT_EQ(graphic->BoreholeVersionName(), u"V1"_s);
    EXPECT_EQ(graphic->WellVersionName(), u"Well 2"_s);
    graphic->SetCOM_VersionName(u"V1\tW1"_s);
    EXPECT_EQ(graphic->WellVersionName(), u"W1"_s);
}

TEST(GraphicServices, WholeDocumentOperationsReachEveryTopLevelFrame)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* first = graphic->GraphicObjects()->AddClassToCollection<TTestRefreshGroup>();
    auto* second = graphic->GraphicObjects()->AddClassToCollection<TTestRefreshGroup>();
    graphic->SetGRLPagesC();
    ASSERT_EQ(graphic->Page()->PageInformation.PageCount, 1);
    // The frames load their data again and the pages are counted afresh.
    graphic->FullReCalculation(true);
    EXPECT_EQ(first->Refreshes, QList<bool>{true});
    EXPECT_EQ(second->Refreshes, QList<bool>{true});
    // Two frames of 4 pages each give 4 and not 8: frames share the document's pages, so the
    // counts are not added up.
    EXPECT_EQ(graphic->Page()->PageInformation.PageCount, 4);
    graphic->FullReCalculation(false);
    EXPECT_EQ(first->Refreshes, (QList<bool>{true, false}));

    // Reset so that the true value checked below can only come from the change of type. An unknown
    // type name still clears the attributes of both frames and marks the document.
    graphic->IsBadGraph = false;
    graphic->ATTRIBUTES_ChangeLTPDescriptor(u"NO SUCH TYPE"_s);
    EXPECT_EQ(first->AttributeClears, 1);
    EXPECT_EQ(second->AttributeClears, 1);
    EXPECT_TRUE(graphic->IsBadGraph);
}

TEST(GraphicServices, LayerNumberZeroAlwaysAddsAndAKnownNumberRenames)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_Layers* layers = graphic->Layers();
    // Later counts are compared with this one, so the test holds whatever layers a new document
    // already has.
    const qsizetype before = layers->Count();
    const int32_t first = graphic->LAYER_SetOrAdd(0, u"Layer 1"_s, -1);
    EXPECT_EQ(layers->Count(), before + 1);
    // The number is not read from the name: "Layer 1" gets a number other than 1.
    EXPECT_NE(first, 1);
    EXPECT_EQ(graphic->LAYER_GetName(uint8_t(first)), u"Layer 1"_s);
    const int32_t plainOptions = layers->ByNumber(uint8_t(first))->Options();
    EXPECT_EQ(plainOptions & (1 << 2), 0);

    // The last argument is the position of an option bit: 2 sets 1 << 2, which is 4, while the -1
    // used above sets no extra bit.
    const int32_t marked = graphic->LAYER_SetOrAdd(0, u"Sections"_s, 2);
    EXPECT_EQ(layers->Count(), before + 2);
    EXPECT_EQ(layers->ByNumber(uint8_t(marked))->Options(), plainOptions | (1 << 2));

    EXPECT_EQ(graphic->LAYER_SetOrAdd(uint8_t(first), u"Renamed"_s, 2), first);
    EXPECT_EQ(layers->Count(), before + 2);
    EXPECT_EQ(graphic->LAYER_GetName(uint8_t(first)), u"Renamed"_s);
    // Renaming leaves the options alone: the call passed bit 2 again, yet the layer keeps its
    // plain options.
    EXPECT_EQ(layers->ByNumber(uint8_t(first))->Options(), plainOptions);

    // A number no layer has adds a layer of its own number.
    const int32_t added = graphic->LAYER_SetOrAdd(200, u"New"_s, -1);
    EXPECT_EQ(layers->Count(), before + 3);
    // The name is looked up under the returned number; the test does not assume that it is 200.
    EXPECT_EQ(graphic->LAYER_GetName(uint8_t(added)), u"New"_s);
}

TEST(GraphicServices, ReportCellsKeepTheirTextAndNumbersTakeAPoint)
{
    // A cell that reads as a number with a decimal comma gets a point and loses outer blanks: "
    // 7,25 " gives 7.25 and ",5" gives .5. "1.234,5" holds both signs, so it stays text. Text is
    // quoted only when it holds a comma or a quote, and inner quotes are doubled; a semicolon
    // needs none. An empty cell leaves nothing between its commas, and a row without cells gives
    // an empty line.
    const struct
    {
        QStringList Cells;
        QString Line;
    } cases[] = {
        {{u"1,5"_s, u"Sand, Kies"_s}, u"1.5,\"Sand, Kies\""_s},
        {{u"-2,25e3"_s, u"Ton \"fett\""_s, u"12"_s}, u"-2.25e3,\"Ton \"\"fett\"\"\",12"_s},
        {{u"1.234,5"_s, u"4.5"_s, u" 7,25 "_s}, u"\"1.234,5\",4.5,7.25"_s},
        {{u"Sand; Kies"_s, QString(), u",5"_s}, u"Sand; Kies,,.5"_s},
        {{}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TWClass_Graphic::REPORT_CellsToLine(c.Cells), c.Line) << c.Cells.join(u'|').toStdString();
}

TEST(GraphicServices, AReportIsCalculatedForTheObjectInAFrameOfItsOwn)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    result->Objects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    result->CheckAddProject(u"P00001"_s, u"One"_s);
    // The old entry shows that the list is emptied even when no report is made.
    QStringList lines{u"old"_s};

    // Without table reports there is no report and the document stays as it was.
    EXPECT_EQ(graphic->REPORT_CalculateResults(result.get(), u"BHHEAD"_s, lines, {u"$DEPTH$"_s}), nullptr);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(graphic->GraphicObjects()->Count(), 0);

    TW_FakeTableReports reports;
    reports.Rows = {{u"1,5"_s, u"Sand, Kies"_s}, {u"2"_s, u"Ton"_s}};
    THookScope<IBorlexTableReports> scope(reports);
    // Reset here so that the last check shows that a successful report does not mark the document
    // as bad.
    graphic->IsBadGraph = false;
    TWClass_GraphicElementar* report =
        graphic->REPORT_CalculateResults(result.get(), u"BHHEAD"_s, lines, {u"$DEPTH$"_s, u"$SOIL$"_s});
    ASSERT_NE(report, nullptr);
    // The rows go through the same rules as REPORT_CellsToLine: the cell "1,5" becomes 1.5, and
    // "Sand, Kies" is quoted because of its comma.
    EXPECT_EQ(lines, QStringList({u"1.5,\"Sand, Kies\""_s, u"2,Ton"_s}));
    EXPECT_EQ(reports.DataSource, u"BHHEAD"_s);
    EXPECT_EQ(reports.Columns, QStringList({u"$DEPTH$"_s, u"$SOIL$"_s}));
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
    auto* frame = dynamic_cast<TWClass_MObjectFrame*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    // The returned report belongs to the new frame, which stays in the document after the call, so
    // the caller must not free it.
    EXPECT_EQ(frame->ChildAt(0), report);
    EXPECT_EQ(frame->DATA_ObjectCount(), 1);
    EXPECT_FALSE(graphic->IsBadGraph);
}

TEST(GraphicServices, AMapGoesToTheFramesFromTheFirstThatTookIt)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto owner = TW_Borlex::CreateRoot<TWClass_WQResult>();
    auto map = TW_Borlex::CreateRoot<TWClass_WQResult>();
    std::vector<TW_FakeSingleObjectFrame*> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(graphic->GraphicObjects()->AddClassToCollection<TW_FakeSingleObjectFrame>());
    // Without variable pictures nothing takes the map and no frame connects.
    AddMember(*frames[0], WLOT_DrawText)->TakesMap = true;
    // The text in the first frame would take the map if asked. The false result therefore shows
    // that elements of other kinds are passed over.
    EXPECT_FALSE(graphic->VEZO_AssignMap(owner.get(), map.get(), 3));
    EXPECT_FALSE(graphic->VEZO_RefreshMap(map.get(), u"7"_s, true));
    for (const TW_FakeSingleObjectFrame* frame : frames)
        EXPECT_TRUE(frame->History.isEmpty());

    TTestServiceElement* refusing = AddMember(*frames[0], WLOT_DrawVarPicture);
    TTestServiceElement* taking = AddMember(*frames[1], WLOT_DrawVarPicture);
    taking->TakesMap = true;
    taking->RefreshesMap = true;
    EXPECT_TRUE(graphic->VEZO_AssignMap(owner.get(), map.get(), 3));
    // The picture of the first frame was asked too and refused, which sends the search on to the
    // next frame.
    EXPECT_EQ(refusing->MapLinkType, 3);
    EXPECT_EQ(taking->MapLinkType, 3);
    EXPECT_TRUE(frames[0]->History.isEmpty());
    EXPECT_EQ(frames[1]->History, QStringList{owner->GetUserClassName()});
    // The third frame has no picture at all and connects all the same, because it comes after the
    // frame that took the map. The first frame, before it, stays unconnected.
    EXPECT_EQ(frames[2]->History, QStringList{owner->GetUserClassName()});

    // The first picture gets the id "7" and answers false, and the search goes on until the second
    // one answers true.
    EXPECT_TRUE(graphic->VEZO_RefreshMap(map.get(), u"7"_s, true));
    EXPECT_EQ(refusing->RefreshedID, u"7"_s);
}

TEST(GraphicServices, TheChartsOfTheFirstFrameCalculateTheSeriesOfTheObject)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // With no frame in the document there are no charts to ask, and the answer is false.
    EXPECT_FALSE(graphic->DataSeq_CalculateSeries(u"One"_s, object.get()));

    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TW_FakeSingleObjectFrame>();
    graphic->GraphicObjects()->AddClassToCollection<TW_FakeSingleObjectFrame>();
    AddMember(*frame, WLOT_DrawWDChart, u"Chart A"_s);
    AddMember(*frame, WLOT_DrawText, u"Text"_s);
    AddMember(*frame, WLOT_DrawWDChart, u"Chart B"_s);
    // Without charts that calculate there is no series.
    EXPECT_FALSE(graphic->DataSeq_CalculateSeries(u"One"_s, object.get()));

    TW_FakeChartSeries series;
    series.Calculating = {u"Chart B"_s};
    THookScope<IBorlexChartSeries> scope(series);
    // Put in to show that the calculation empties the frame's loaded objects: the count checked
    // below is 0.
    frame->LoadedSVs()->AddClassToCollection<TWClass_LoadedBorlexObject>();
    EXPECT_TRUE(graphic->DataSeq_CalculateSeries(u"One"_s, object.get()));
    EXPECT_EQ(series.ConnectedDatabase, u"One"_s);
    // Both charts are asked in the order of the frame and the text is left out. Chart A refuses,
    // but one calculating chart is enough for a true result.
    EXPECT_EQ(series.Asked, QStringList({u"Chart A"_s, u"Chart B"_s}));
    EXPECT_EQ(frame->LoadedSVs()->Count(), 0);

    series.Calculating.clear();
    EXPECT_FALSE(graphic->DataSeq_CalculateSeries(u"One"_s, object.get()));
    series.Connects = false;
    // The fake collects names over several calls, so the list is emptied first. If it is still
    // empty afterwards, the failed connection ended the work before a chart was asked.
    series.Asked.clear();
    EXPECT_FALSE(graphic->DataSeq_CalculateSeries(u"One"_s, object.get()));
    EXPECT_TRUE(series.Asked.isEmpty());
}

TEST(GraphicServices, ElementLookUpsGoToTheFirstSingleObjectFrame)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    EXPECT_EQ(graphic->FIND_SFrameElementByIdent(WLOT_DrawText, QString()), nullptr);
    EXPECT_EQ(graphic->GetFirstLoadedObject(), nullptr);
    const int32_t second = graphic->LAYER_SetOrAdd(0, u"Second"_s, -1);
    auto* first = graphic->GraphicObjects()->AddClassToCollection<TW_FakeSingleObjectFrame>();
    auto* other = graphic->GraphicObjects()->AddClassToCollection<TW_FakeSingleObjectFrame>();
    AddMember(*other, WLOT_DrawText, u"Elsewhere"_s);
    AddMember(*first, WLOT_DrawText, u"On 1"_s)->Basic()->SetLayer(1);
    AddMember(*first, WLOT_DrawText, u"On 2"_s)->Basic()->SetLayer(uint8_t(second));
    // Turns a missing element into an empty name, so that a failed look-up shows up as a plain
    // mismatch instead of a null access.
    const auto nameOf = [](const TWClass_GraphicElementar* element) {
        return element ? element->Basic()->ElementName() : QString();
    };
    EXPECT_EQ(nameOf(graphic->FIND_SFrameElementByIdent(WLOT_DrawText, QString())), u"On 1"_s);
    // A layer name narrows the search: "On 1" is skipped although it stands first. "Elsewhere" is
    // not found in either case, as it lies in the second frame.
    EXPECT_EQ(nameOf(graphic->FIND_SFrameElementByIdent(WLOT_DrawText, u"Second"_s)), u"On 2"_s);
    EXPECT_EQ(graphic->FIND_SFrameElementByIdent(WLOT_DrawPicture, QString()), nullptr);
    // There is a frame now, but it holds no loaded object, so the result is still null.
    EXPECT_EQ(graphic->GetFirstLoadedObject(), nullptr);

    graphic->RenumberElements();
    // Numbers start at 1 and follow the order of the frames in the document.
    EXPECT_EQ(first->SortID, 1);
    EXPECT_EQ(other->SortID, 2);
}

TEST(GraphicServices, TheLegendLinkedToAnElementIsFoundAtAnyDepth)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* group = graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
    TTestServiceElement* log = AddMember(*group, WLOT_DrawText, u"Log"_s);
    TTestServiceElement* other = AddMember(*group, WLOT_DrawText, u"Other"_s);
    EXPECT_EQ(graphic->FindLinkedLegendElement(log), nullptr);
    // A text linked to the element is no legend.
    auto* text = group->Add(TW_Borlex::CreateRoot<TTestLinkedLegend>());
    text->Basic()->SetIdent(WLOT_DrawText);
    // Matches the name and stands before the legend, so a search that did not check the kind would
    // return this text.
    text->LinkTo = u"log"_s;
    auto* legend = group->Add(TW_Borlex::CreateRoot<TTestLinkedLegend>());
    legend->Basic()->SetIdent(WLOT_DrawGraphicLegend);
    // Written in capitals while the element is called "Log": the link is compared without regard
    // to case.
    legend->LinkTo = u"LOG"_s;
    EXPECT_EQ(graphic->FindLinkedLegendElement(log), legend);
    EXPECT_EQ(graphic->FindLinkedLegendElement(other), nullptr);
    EXPECT_EQ(graphic->FindLinkedLegendElement(nullptr), nullptr);
}

TEST(GraphicServices, WithoutTableReportsTheDIN4022SheetIsNamedInTheExceptions)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TW_FakePrintTarget printer;
    EXPECT_FALSE(IBorlexDIN4022Printer::Current().PrintSheet(*graphic, object.get(), u"BHLAYERS"_s, printer));
    EXPECT_EQ(graphic->ExceptionStack, QStringList{LocalizedStringFmt(10606, {u"BHLAYERS"_s})});
    // Guards the check above: if the text came back empty on both sides, the two would still be
    // equal. This makes sure that the table is really named.
    EXPECT_TRUE(graphic->ExceptionStack.first().contains(u"BHLAYERS"_s));
    graphic->EXCEPTION_ClearStack();
    EXPECT_TRUE(graphic->ExceptionStack.isEmpty());
}

TEST(GraphicServices, ThePlaceholderPrintsTheSheetOfItsFramesObject)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The description itself asks for the sheet print. The part after the colon, BHLAYERS, reaches
    // the printer as the table description.
    graphic->SetDescription(u"system print DIN4022:BHLAYERS"_s);
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    auto* object = TW_Borlex::CreateRoot<TWClass_BorlexObject>().release();
    loaded->Initialize(object, false, QString());
    // The loaded object moves into the frame, so the local pointer is empty from here on. The
    // plain pointer to the object is kept for the comparisons below.
    frame->SetFirstObject(std::move(loaded));
    EXPECT_EQ(graphic->GetFirstLoadedObject(), object);

    TW_FakeDIN4022Printer sheets;
    THookScope<IBorlexDIN4022Printer> scope(sheets);
    TW_FakePrintTarget printer;
    // Two copies mean two calls of the sheet printer, one for each copy.
    printer.DlgPageCopies = 2;
    printer.BeginDoc();
    graphic->PrintGraph(printer);
    EXPECT_EQ(sheets.Calls, 2);
    EXPECT_EQ(sheets.Object, object);
    EXPECT_EQ(sheets.TableDescription, u"BHLAYERS"_s);
    EXPECT_EQ(sheets.Target, &printer);
    EXPECT_TRUE(graphic->ExceptionStack.isEmpty());
}

} // namespace GraphicServicesTestCases
