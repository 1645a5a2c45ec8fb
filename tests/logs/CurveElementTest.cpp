// The measured-curve element of a log: the pictures it loads from the data sequences of its frame
// object, the range it takes from them, its widths and error codes, its problem texts, the
// outline of a failed element and its place among the log tools.

#include "DatabaseTestServers.h"
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/hooks/IBorlexElementKinds.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"
#include "graphics/documents/quickview/TW_QVC_ElementReferences.h"
#include "graphics/elements/base/IBorlexGraphicDataServices.h"
#include "graphics/elements/base/TGraphicDataServices.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace CurveElementTestDetail {

using TValues = std::vector<std::pair<double, double>>;

// A sounding with data sequences of these names and values (depth, value).
std::unique_ptr<TWClass_BorlexObject> Sounding(const std::vector<std::pair<QString, TValues>>& sequences)
{
    std::unique_ptr<TWClass_BorlexObject> sounding = TestSounding();
    for (const auto& [name, values] : sequences) {
        TWClass_Table* table = sounding->DATASEQ_CreateNew(name);
        EXPECT_NE(table, nullptr);
        for (const auto& [depth, value] : values)
            AddTestRecord(*table, {QString(), QString(), u"1"_s, QString::number(depth), QString::number(value)});
    }
    return sounding;
}

// An element at x 300 in a frame of the test (1:100, 0-20 m) with the object, or none.
struct TCurveFrame
{
    explicit TCurveFrame(std::unique_ptr<TWClass_BorlexObject> object)
    {
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Frame->SetElementPosition(100, 100, 1800, 2600);
        TWClass_ScaleParams* scale = Frame->Scale();
        scale->SetAutoScale(false);
        scale->SetScale(100);
        scale->SetAutoRange(false);
        scale->SetRangeFrom(0);
        scale->SetRangeTo(20);
        if (object) {
            auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
            loaded->Initialize(object.release(), false, QString());
            Frame->SetFirstObject(std::move(loaded));
            Frame->ObjectCount = 1;
        }
        Element = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawDataSequence>());
        Element->SetElementPosition(300, 200, 900, 2000);
    }
    TWClass_DataSeqSeries& Series() const { return *Element->Series(); }
    TWClass_DataSeqSeriesOptions& Options() const
    {
        return *Element->SOParams()->DrawSeries()->SeriesOptions();
    }
    TWClass_DataSeqSerie& AddSerie(const QString& name) const
    {
        auto* serie = Series().AddClassToCollection<TWClass_DataSeqSerie>();
        serie->ParamDef()->SetParamName(name);
        return *serie;
    }
    void Calculate() const
    {
        Element->CreateElementPictures();
        TWO_DeviceContext information(nullptr);
        Element->CalcDraw(information);
    }
    TWL_ProblemInfo Problem() const
    {
        TWL_ProblemInfo info;
        Element->GetProblemInfo(info);
        return info;
    }
    // What the frame's objects report (a frame of the test is linked to no project).
    TWL_ProblemInfo FrameProblem() const
    {
        TWL_ProblemInfo info;
        Element->GetProblemInfoFrameObjects(info);
        return info;
    }

    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawDataSequence* Element = nullptr;
};

const TValues Qc = {{0.5, 5.2}, {1.0, 6.8}, {1.5, 7.4}, {2.0, 8.1}, {2.5, 16.5}};

// Every node text of the tree, depth first.
QStringList TreeTexts(const TWClass_BorlexTree& tree)
{
    QStringList texts;
    for (const TWClass_BorlexTreeNode* node = tree.RootNode(); node; node = node->GetNext())
        texts.append(node->Text());
    return texts;
}

// The index of the first text that holds the part; -1 when none does.
qsizetype FirstHolding(const QStringList& texts, const QString& part)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (texts[i].contains(part))
            return i;
    return -1;
}

// A frame with a test borehole (master data, layers, samples and filters) and a measurement
// description of two data types, L01 (WN, WL) and W02 (KF), listed by every investigation type.
struct TMeasuredCurveFrame : TCurveFrame
{
    explicit TMeasuredCurveFrame(bool withObject)
        : TCurveFrame(withObject ? TestBorehole() : nullptr), Description(MesdataListTestSupport::NewDescription())
    {
        MesdataListTestSupport::AddDataType(*Description, u"L01"_s, {u"WN"_s, u"WL"_s});
        MesdataListTestSupport::AddDataType(*Description, u"W02"_s, {u"KF"_s});
        Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*Description, QString());
    }
    QStringList Tree(TW_Borlex* edited, uint8_t propId = 0) const
    {
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        QString hint;
        EXPECT_TRUE(Element->BuildParameterTree(edited, propId, hint, tree.get()));
        EXPECT_EQ(hint, LocalizedString(2715));
        return TreeTexts(*tree);
    }
    std::unique_ptr<TWClass_MeasurementDescription> Description;
};

} // namespace CurveElementTestDetail

using namespace CurveElementTestDetail;

TEST(CurveElement, AFrameWithoutObjectsLoadsNothingAndShowsNoProgress)
{
    int starts = 0;
    TProgressStartHook previous = SetProgressStartHook([&](uint16_t, int32_t, bool) { ++starts; });
    TCurveFrame frame(nullptr);
    frame.Calculate();
    SetProgressStartHook(previous);
    EXPECT_FALSE(frame.Element->HasPict());
    EXPECT_EQ(frame.Element->PictCount(), 0);
    EXPECT_EQ(starts, 0);
    // The element adds no problem of its own.
    EXPECT_EQ(frame.Problem().TheProblem, frame.FrameProblem().TheProblem);
    EXPECT_EQ(frame.Problem().TheLoesung, frame.FrameProblem().TheLoesung);
    // Without an object the outline is blue.
    EXPECT_EQ(frame.Element->ErrorFrameColour(), 16711680u);
}

TEST(CurveElement, AnObjectWithoutDataSequencesShowsItsProblem)
{
    TCurveFrame frame(Sounding({}));
    frame.Calculate();
    EXPECT_FALSE(frame.Element->HasPict());
    EXPECT_FALSE(frame.Element->CalcOK);
    EXPECT_EQ(frame.Problem().TheProblem, 1306);
    EXPECT_EQ(frame.Problem().TheLoesung, 0);
    EXPECT_EQ(frame.Element->ErrorFrameColour(), 16711935u);
}

TEST(CurveElement, TheFirstDataSequenceBecomesThePictures)
{
    TCurveFrame frame(Sounding({{u"qc"_s, Qc}, {u"fs"_s, {{1, 0.1}}}}));
    frame.Frame->Scale()->SetAutoRange(true);
    frame.Calculate();
    ASSERT_TRUE(frame.Element->HasPict());
    ASSERT_EQ(frame.Element->PictCount(), int32_t(Qc.size()));
    for (int32_t i = 0; i < frame.Element->PictCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(frame.Element->PictLG(i), Qc[i].first);
        EXPECT_DOUBLE_EQ(frame.Element->PictHG(i), i == 0 ? 0.0 : Qc[i - 1].first);
    }
    EXPECT_DOUBLE_EQ(frame.Element->GetMaxTiefe(), 2.5);
    EXPECT_DOUBLE_EQ(frame.Element->GetMaxTiefeParams(), 2.5);
    double von = 0;
    double bis = 0;
    frame.Element->GetDataSeqValueRange(von, bis);
    EXPECT_DOUBLE_EQ(von, 5.2);
    EXPECT_DOUBLE_EQ(bis, 16.5);
    // Outside the pictures the depths are 0.
    EXPECT_EQ(frame.Element->PictLG(-1), 0);
    EXPECT_EQ(frame.Element->PictHG(-1), 0);
    EXPECT_EQ(frame.Element->PictLG(frame.Element->PictCount()), 0);
    EXPECT_EQ(frame.Element->PictHG(frame.Element->PictCount()), 0);
    // One legend item per series with pictures.
    ASSERT_NE(frame.Element->LEGEND_GetItems(), nullptr);
    EXPECT_EQ(frame.Element->LEGEND_GetItems()->Count(), 1);
}

TEST(CurveElement, AMissingDataSequenceDrawsNothing)
{
    TCurveFrame frame(Sounding({{u"qc"_s, Qc}}));
    frame.Series().Serie(0)->ParamDef()->SetParamName(u"no such curve"_s);
    frame.Calculate();
    EXPECT_FALSE(frame.Element->HasPict());
    EXPECT_EQ(frame.Problem().TheProblem, 1306);
}

TEST(CurveElement, StartOnDataSequenceTakesTheRangeOfTheData)
{
    struct TCase
    {
        const char* Name;
        TValues Values;
        bool Taken;
    };
    const std::vector<TCase> cases = {
        {"data from 2.5 to 17 m", {{2.5, 1}, {8, 2}, {17, 3}}, true},
        {"a smallest depth of -1", {{-1, 1}, {8, 2}}, false},
        {"no values", {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCurveFrame frame(Sounding({{u"qc"_s, c.Values}}));
        TWClass_ScaleParams* scale = frame.Frame->Scale();
        scale->SetAutoRange(true);
        scale->SetRangeFrom(1);
        scale->SetRangeTo(30);
        scale->SetStartOnDataSequence(true);
        frame.Element->CreateElementPictures();
        EXPECT_DOUBLE_EQ(scale->RangeFrom(), c.Taken ? 2.5 : 1.0);
        EXPECT_DOUBLE_EQ(scale->RangeTo(), c.Taken ? 17.0 : 30.0);
        EXPECT_EQ(scale->AutoRange(), !c.Taken);
    }
}

TEST(CurveElement, ArrangedSeriesGiveTheWidthOrTheirCode)
{
    struct TCase
    {
        const char* Name;
        int Series;
        bool WithData;
        uint8_t Code;
        int32_t Wide;
        uint16_t Problem;
        uint16_t Solution;
    };
    const std::vector<TCase> cases = {
        {"three series of 300", 3, true, 0, 900, 0, 0},
        {"forty series of 300", 40, true, TWClass_DrawDataSequence::CalcErrorWidth, 900, 1310, 1311},
        {"all series empty", 3, false, TWClass_DrawDataSequence::CalcErrorNoSerieDrawn, 900, 1306, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCurveFrame frame(Sounding({{u"qc"_s, Qc}}));
        frame.Options().SetArangeHorizontal(true);
        frame.Options().SetAutoHorizontalWide(false);
        frame.Options().SetUserHorizontalWide(300);
        frame.Options().SetDrawEmptySeries(false);
        frame.Series().Serie(0)->ParamDef()->SetParamName(c.WithData ? u"qc"_s : u"none"_s);
        for (int i = 1; i < c.Series; ++i)
            frame.AddSerie(c.WithData ? u"qc"_s : u"none"_s);
        frame.Frame->Scale()->SetAutoRange(true);
        frame.Element->CreateElementPictures();
        const TWO_System page = TWO_System::CreatePage(2100, 2970);
        const uint8_t code = frame.Element->PrepareCalculation(page);
        EXPECT_EQ(code, c.Code);
        if (c.Code == 0) {
            EXPECT_EQ(frame.Element->Basic()->XWide(), c.Wide);
            EXPECT_EQ(frame.Element->UsedArangedSeriesCount, c.Series);
        }
        // The calculation keeps the code, and the element names its problem.
        frame.Element->CalcError = code;
        frame.Element->CalcOK = code == 0;
        const TWL_ProblemInfo problem = frame.Problem();
        EXPECT_EQ(problem.TheProblem, c.Code == 0 ? frame.FrameProblem().TheProblem : c.Problem);
        EXPECT_EQ(problem.TheLoesung, c.Code == 0 ? frame.FrameProblem().TheLoesung : c.Solution);
        if (c.Code == TWClass_DrawDataSequence::CalcErrorWidth)
            EXPECT_EQ(frame.Element->ErrorFrameColour(), 255u);
        if (c.Code == TWClass_DrawDataSequence::CalcErrorNoSerieDrawn)
            EXPECT_EQ(frame.Element->ErrorFrameColour(), 16711935u);
    }
}

TEST(CurveElement, TheSmallestWidthItAsksFor)
{
    TCurveFrame frame(Sounding({{u"qc"_s, Qc}}));
    frame.Frame->Scale()->SetAutoRange(true);
    frame.Element->CreateElementPictures();
    const std::vector<std::pair<int32_t, int32_t>> cases = {{10, 50}, {-1, 500}, {700, 700}};
    for (const auto& [userWide, expected] : cases) {
        SCOPED_TRACE(userWide);
        int32_t wide = 0;
        int32_t top = -5;
        int32_t bottom = -5;
        EXPECT_TRUE(frame.Element->GetMinElWide(userWide, wide, top, bottom));
        EXPECT_EQ(wide, expected);
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, 3);
    }
    // Without pictures the width is still given, but nothing to place.
    TCurveFrame empty(Sounding({}));
    empty.Element->CreateElementPictures();
    int32_t wide = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    EXPECT_FALSE(empty.Element->GetMinElWide(10, wide, top, bottom));
    EXPECT_EQ(wide, 50);
}

TEST(CurveElement, TheNamesAndTheKindOfTheElement)
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawDataSequence>();
    EXPECT_EQ(element->Basic()->Ident(), WLOT_DrawDataSequence);
    EXPECT_EQ(element->GetUserClassName(), u"Data sequence"_s);
    EXPECT_EQ(element->GetObjName(), u"Data sequence"_s);
    element->IsMaster = true;
    EXPECT_EQ(element->GetObjName(), u"Data sequence (Master)"_s);
    EXPECT_EQ(element->GetEmptyParameterTVName(), u"(Automatic)"_s);
    element->Basic()->SetElementName(u"qc curve"_s);
    EXPECT_EQ(element->GetUserClassName(), u"qc curve"_s);
    EXPECT_EQ(element->ClassImageIndex(), 57);
    EXPECT_EQ(element->GetDefaultBasePX(), 150);

    // The data-sequence tool of the graphics window creates this element.
    TLogElementKindsHook::Install();
    EXPECT_EQ(IBorlexElementKinds::Current().ElementClass(WLOT_DrawDataSequence),
              &TWClass_DrawDataSequence::StaticClass());
    TLogElementKindsHook::Remove();
}

TEST(CurveElement, GraphicsLoadMeasurementDataThroughTheProgramsLoading)
{
    auto list = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    const QStringList invids{u"PRJ0010042000001"_s};
    const QStringList dataTypes{u"L01"_s};
    // Until the program's loading is installed, a load is refused with its message.
    IBorlexGraphicDataServices* previous = IBorlexGraphicDataServices::Install(nullptr);
    try {
        IBorlexGraphicDataServices::Current().LoadMeasurementData(*list, u"none"_s, invids, dataTypes, QString());
        ADD_FAILURE() << "the quiet loading loaded";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 10540);
    }
    // The program's loading reads from the registered database of the name: an unknown one loads
    // nothing and raises nothing.
    InstallGraphicDataServices();
    EXPECT_NO_THROW(
        IBorlexGraphicDataServices::Current().LoadMeasurementData(*list, u"none"_s, invids, dataTypes, QString()));
    EXPECT_EQ(list->GetInvidMesdataData(invids[0]), nullptr);
    IBorlexGraphicDataServices::Install(previous);
}

TEST(CurveElement, ARangeQuickSettingSetsTheRangeOfItsAxis)
{
    TCurveFrame frame(Sounding({{u"qc"_s, Qc}}));
    TWClass_DrawDataSequence& element = *frame.Element;
    TWClass_ValueAxis* axis = element.SOParams()->ParameterAchse();
    axis->SetAllowQuickConfig(true);
    axis->SetUseMasterSkala(true);
    TWL_OTypes kinds;
    kinds.set(WLOT_DrawDataSequence);

    // With the master scale one reference for the element.
    auto config = TW_Borlex::CreateRoot<TWClass_QVC_DataSeqRangeSelElement>();
    auto references = TW_Borlex::CreateRoot<TWClass_QVC_ElementReferences>();
    element.QView_AddElementReferences(config.get(), kinds, references.get());
    ASSERT_EQ(references->Count(), 1);
    EXPECT_EQ(references->Reference(0)->ReferenceName(), u"Data sequence"_s);
    config->QVC_ElementReference()->ElementarReference = &element;
    axis->Skala()->SetUserVon(1);
    axis->Skala()->SetUserBis(9);
    EXPECT_TRUE(element.QView_PrepareConfigClass(config.get()));
    EXPECT_DOUBLE_EQ(config->UserFrom(), 1);
    EXPECT_DOUBLE_EQ(config->UserTo(), 9);
    config->SetUserFrom(0);
    config->SetUserTo(30);
    element.QView_DoPropChange(config.get(), 0);
    EXPECT_TRUE(axis->Skala()->UserRange());
    EXPECT_DOUBLE_EQ(axis->Skala()->UserVon(), 0);
    EXPECT_DOUBLE_EQ(axis->Skala()->UserBis(), 30);
    // The master scale goes into the series.
    EXPECT_TRUE(frame.Series().Serie(0)->ParamAxisSerie()->UserRange());
    EXPECT_DOUBLE_EQ(frame.Series().Serie(0)->ParamAxisSerie()->UserBis(), 30);

    // A setting for another element changes nothing.
    auto other = TW_Borlex::CreateRoot<TWClass_DrawDataSequence>();
    config->QVC_ElementReference()->ElementarReference = other.get();
    config->SetUserTo(50);
    EXPECT_FALSE(element.QView_PrepareConfigClass(config.get()));
    element.QView_DoPropChange(config.get(), 0);
    EXPECT_DOUBLE_EQ(axis->Skala()->UserBis(), 30);

    // Without the master scale each series with its own axis has its reference.
    axis->SetUseMasterSkala(false);
    auto perSerie = TW_Borlex::CreateRoot<TWClass_QVC_ElementReferences>();
    element.QView_AddElementReferences(config.get(), kinds, perSerie.get());
    qsizetype separate = 0;
    for (qsizetype i = 0; i < frame.Series().Count(); ++i)
        separate += frame.Series().Serie(i)->DrawSeparateParamAxis() ? 1 : 0;
    ASSERT_EQ(perSerie->Count(), separate);
    for (qsizetype i = 0; i < perSerie->Count(); ++i)
        EXPECT_TRUE(perSerie->Reference(i)->ReferenceName().startsWith(u"Data sequence - "_s));
    // Not offered without quick settings on its axis.
    axis->SetAllowQuickConfig(false);
    EXPECT_EQ(element.QView_IAmQVClassHandler(config.get()), nullptr);
}

TEST(CurveElement, ThePropertyPagesListTheObjectsParameters)
{
    // Without an object: "none" and no query source; the tree stays empty and still answers.
    TCurveFrame empty(nullptr);
    TWClass_DataSeqParam* param = empty.Series().Serie(0)->ParamDef();
    QStringList list;
    empty.Element->TabList_AddListItems(param, TWClass_DataSeqParam::PropParamName, list);
    EXPECT_EQ(list, QStringList{LocalizedString(1326) + u" [1]"_s});
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString hint;
    EXPECT_TRUE(empty.Element->BuildParameterTree(param, TWClass_DataSeqParam::PropParamName, hint, tree.get()));
    EXPECT_EQ(hint, LocalizedString(2715));
    EXPECT_EQ(tree->RootNode(), nullptr);

    // With a sounding: its data sequences, sorted by name.
    TCurveFrame frame(Sounding({{u"qc"_s, Qc}, {u"Fs"_s, {{1, 0.1}}}}));
    param = frame.Series().Serie(0)->ParamDef();
    auto filled = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    EXPECT_TRUE(frame.Element->BuildParameterTree(param, TWClass_DataSeqParam::PropParamName, hint, filled.get()));
    const TWClass_BorlexTreeNode* node = filled->RootNode();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetLastChild(), nullptr);
    EXPECT_EQ(node->GetLastChild()->Text(), u"qc   [SOND0001]"_s);
    // The depth field is no data sequence.
    auto depth = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    EXPECT_TRUE(frame.Element->BuildParameterTree(param, TWClass_DataSeqParam::PropDepthFieldName, hint, depth.get()));
    EXPECT_EQ(depth->RootNode(), nullptr);
}

// A series read from a source query of the frame offers the structure of that query for its
// parameter, its depth field and its selectors, and none of the object's data sequences.
TEST(CurveElement, AQuerySeriesOffersOnlyItsQueryTemplate)
{
    QTemporaryDir folder;
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteCurveQuery"_s);
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, folder.path(), whyNot)) << whyNot.toStdString();
    physical.TABLES_UniquePrepareDatabase();
    const QString table = physical.WDO_GetPrefixTabName(u"CPTVALUES"_s);
    physical.ExecuteSQL(u"CREATE TABLE "_s + table + u" (DEPTH NUMERIC(10,2), QC NUMERIC(10,2))"_s);
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    single->SetQueryType(wqsqt_UserSQL);
    single->SetQueryName(u"Cone"_s);
    single->UserSQL()->SetSQL(u"SELECT DEPTH, QC FROM "_s + table);

    TCurveFrame frame(Sounding({{u"qc"_s, Qc}}));
    frame.Frame->Database = database.get();
    frame.Frame->SourceQueryName = u"Cone"_s;
    frame.Frame->SourceQuery = single.get();
    TWClass_DataSeqParam* param = frame.Series().Serie(0)->ParamDef();
    param->SetQueryName(u"Cone"_s);
    param->SetParamName(u"QC"_s);
    TWClass_Selector* selector =
        param->PreSelection()->Selectors()->AddClassToCollection<TWClass_Selector>();
    // The fields of the query under its name.
    const auto offered = [&](TW_Borlex* edited, uint8_t propId) {
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        QString hint;
        EXPECT_TRUE(frame.Element->BuildParameterTree(edited, propId, hint, tree.get()));
        QStringList texts;
        const TWClass_BorlexTreeNode* root = tree->RootNode();
        if (!root)
            return texts;
        texts.append(root->Text());
        for (const auto& item : *root->Items())
            texts.append(static_cast<TWClass_BorlexTreeNode*>(item->AsBorlex())->Text());
        return texts;
    };
    for (const auto& [edited, propId] :
         std::vector<std::pair<TW_Borlex*, uint8_t>>{{param, TWClass_DataSeqParam::PropParamName},
                                                      {param, TWClass_DataSeqParam::PropDepthFieldName},
                                                      {selector, 0}}) {
        const QStringList texts = offered(edited, propId);
        ASSERT_EQ(texts.size(), 3) << texts.join(u" | ").toStdString();
        EXPECT_EQ(texts[0], u"Cone"_s);
        EXPECT_TRUE(texts[1].contains(u"DEPTH"_s)) << texts[1].toStdString();
        EXPECT_TRUE(texts[2].contains(u"QC"_s)) << texts[2].toStdString();
    }
    // Without an object nothing is offered, and the tree still answers.
    TCurveFrame empty(nullptr);
    empty.Frame->Database = database.get();
    empty.Frame->SourceQueryName = u"Cone"_s;
    empty.Frame->SourceQuery = single.get();
    TWClass_DataSeqParam* emptyParam = empty.Series().Serie(0)->ParamDef();
    emptyParam->SetQueryName(u"Cone"_s);
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString hint;
    EXPECT_TRUE(empty.Element->BuildParameterTree(emptyParam, TWClass_DataSeqParam::PropParamName, hint, tree.get()));
    EXPECT_EQ(tree->RootNode(), nullptr);
    // The frames go before the database they name.
    frame.Frame->Database = nullptr;
    empty.Frame->Database = nullptr;
}

// The selector of a series lists "(All data types)" and the data types when the series reads
// measurement data, then, with an object, "(not chosen)" when nothing stands before and the
// object's layer tables.
TEST(CurveElement, ASeriesSelectorListsDataTypesAndLayerTables)
{
    const auto line = [](const QString& caption, int32_t image) {
        QStringList one;
        TW_Borlex::TabList_AddListItem(one, caption, image);
        return one.front();
    };
    const QString allTypes = line(u'(' + LocalizedString(3325) + u')', 122);
    const QString notChosen = line(u'(' + LocalizedString(3343) + u')', 1);
    struct TCase
    {
        const char* Name;
        bool WithObject;
        QString Parameter;
        QStringList Expected;
    };
    const std::vector<TCase> cases = {
        {"measured values with an object", true, u"-}  L01$WN"_s,
         {allTypes, u"111\tData type L01  [L01]"_s, u"111\tData type W02  [W02]"_s, u"23\tBHLAYER name [BHLAYER]"_s}},
        {"a data sequence with an object", true, u"qc"_s, {notChosen, u"23\tBHLAYER name [BHLAYER]"_s}},
        {"measured values without an object", false, u"-}  L01$WN"_s,
         {allTypes, u"111\tData type L01  [L01]"_s, u"111\tData type W02  [W02]"_s}},
        {"a data sequence without an object", false, u"qc"_s, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMeasuredCurveFrame frame(c.WithObject);
        TWClass_DataSeqParam* param = frame.Series().Serie(0)->ParamDef();
        param->SetParamName(c.Parameter);
        auto* selector = param->PreSelection()->Selectors()->AddClassToCollection<TWClass_Selector>();
        QStringList list;
        frame.Element->TabList_AddListItems(selector, 0, list);
        EXPECT_EQ(list, c.Expected) << list.join(u" | ").toStdString();
    }
}

// What each part of a series offers its macro and parameter pages, from the object and the
// measurement description of the frame.
TEST(CurveElement, ThePartsOfASeriesOfferTheirParameters)
{
    TMeasuredCurveFrame frame(true);
    TWClass_DataSeqSerie& serie = *frame.Series().Serie(0);
    TWClass_DataSeqParam* param = serie.ParamDef();
    param->SetParamName(u"-}  L01$WN"_s);

    // The depth field: the fields of the samples and the filters, nothing else.
    const QStringList depth = frame.Tree(param, TWClass_DataSeqParam::PropDepthFieldName);
    EXPECT_GE(FirstHolding(depth, u"SAMPLETYPE"_s), 0) << depth.join(u" | ").toStdString();
    EXPECT_GE(FirstHolding(depth, u"KIND"_s), 0);
    EXPECT_EQ(FirstHolding(depth, u"PETRO"_s), -1);
    EXPECT_EQ(FirstHolding(depth, u"LONGNAME"_s), -1);

    // The parameter: samples, measured values of samples, filters and location, layers and head
    // tables, in that order.
    const QStringList all = frame.Tree(param, TWClass_DataSeqParam::PropParamName);
    const qsizetype samples = FirstHolding(all, u"-> "_s);
    const qsizetype onSamples = FirstHolding(all, u"-}  L01:WN"_s);
    const qsizetype onFilters = FirstHolding(all, u"-;  L01:WN"_s);
    const qsizetype onObject = FirstHolding(all, u"-:  W02:KF"_s);
    const qsizetype layers = FirstHolding(all, u"-|  BHLAYER"_s);
    const qsizetype head = FirstHolding(all, u"-+  "_s);
    EXPECT_GE(samples, 0) << all.join(u" | ").toStdString();
    EXPECT_LT(samples, onSamples);
    EXPECT_LT(onSamples, onFilters);
    EXPECT_LT(onFilters, onObject);
    EXPECT_LT(onObject, layers);
    EXPECT_LT(layers, head);
    EXPECT_GE(FirstHolding(all.mid(head), u"LONGNAME"_s), 0);

    // A selector of one data type: its parameters with the sample's name and date, no table.
    TWClass_Selector* selector = param->PreSelection()->Selectors()->AddClassToCollection<TWClass_Selector>();
    selector->SetSelectionObject(u"L01"_s);
    const QStringList ofType = frame.Tree(selector);
    EXPECT_GE(FirstHolding(ofType, u"WN"_s), 0) << ofType.join(u" | ").toStdString();
    EXPECT_GE(FirstHolding(ofType, u"SMPNAME"_s), 0);
    EXPECT_EQ(FirstHolding(ofType, u"KF"_s), -1);
    EXPECT_EQ(FirstHolding(ofType, u"PETRO"_s), -1);
    // A selector of a layer table: that table's fields.
    selector->SetSelectionObject(u"BHLAYER name [BHLAYER]"_s);
    const QStringList ofTable = frame.Tree(selector);
    EXPECT_GE(FirstHolding(ofTable, u"PETRO"_s), 0) << ofTable.join(u" | ").toStdString();
    EXPECT_EQ(FirstHolding(ofTable, u"WN"_s), -1);
    EXPECT_EQ(FirstHolding(ofTable, u"SAMPLETYPE"_s), -1);

    // The angle: the parameters of the series' data type L01 behind its prefix.
    TWClass_AngleParam* angle = serie.Graphic()->AngleParam();
    const QStringList angles = frame.Tree(angle);
    EXPECT_GE(FirstHolding(angles, u"-}  L01:WL"_s), 0) << angles.join(u" | ").toStdString();
    EXPECT_EQ(FirstHolding(angles, u"KF"_s), -1);
    param->SetParamName(QString());
    EXPECT_TRUE(frame.Tree(angle).isEmpty());
    param->SetParamName(u"-}  L01$WN"_s);

    // A legend label: the head tables, the summary table and the parameter macros.
    TWClass_LegendMacro* macro = serie.LegendMacros()->AddMacro(u"$NAME$"_s);
    const QStringList legend = frame.Tree(macro);
    EXPECT_GE(FirstHolding(legend, u"LONGNAME"_s), 0) << legend.join(u" | ").toStdString();
    EXPECT_GE(FirstHolding(legend, u"%MESPARAMLONG"_s), 0);
    EXPECT_EQ(FirstHolding(legend, u"-}  "_s), -1);

    // The value table of measured values: head tables, then the samples' and filters' tables with
    // their measured values and the location's measured values.
    TWClass_DataSeqTable* table = serie.Graphic()->Tabelle();
    ASSERT_TRUE(table->OptionalMacroAllowed());
    const QStringList values = frame.Tree(table);
    EXPECT_GE(FirstHolding(values, u"LONGNAME"_s), 0) << values.join(u" | ").toStdString();
    EXPECT_GE(FirstHolding(values, u"SAMPLETYPE"_s), 0);
    EXPECT_GE(FirstHolding(values, u"KIND"_s), 0);
    EXPECT_GE(FirstHolding(values, u"L01:WN"_s), 0);
    // A data sequence allows no macro in its table.
    param->SetParamName(u"qc"_s);
    EXPECT_FALSE(table->OptionalMacroAllowed());
    EXPECT_TRUE(frame.Tree(table).isEmpty());

    // Without an object nothing is offered, and every tree still answers.
    TMeasuredCurveFrame empty(false);
    TWClass_DataSeqSerie& emptySerie = *empty.Series().Serie(0);
    emptySerie.ParamDef()->SetParamName(u"-}  L01$WN"_s);
    for (TW_Borlex* edited : std::initializer_list<TW_Borlex*>{
             emptySerie.ParamDef(), emptySerie.Graphic()->AngleParam(), emptySerie.Graphic()->Tabelle(),
             emptySerie.LegendMacros()->AddMacro(u"$NAME$"_s)})
        EXPECT_TRUE(empty.Tree(edited).isEmpty()) << edited->GetUserClassName().toStdString();
}

// The colour legend of a series offers the object's data sequences.
TEST(CurveElement, AColourLegendOffersTheDataSequences)
{
    TCurveFrame frame(Sounding({{u"qc"_s, Qc}, {u"fs"_s, {{1, 0.1}}}}));
    TWClass_DataSeqCurveLegend* legend = frame.Series().Serie(0)->Graphic()->Curve()->CurveLegend();
    ASSERT_NE(legend, nullptr);
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString hint;
    EXPECT_TRUE(frame.Element->BuildParameterTree(legend, 0, hint, tree.get()));
    const QStringList texts = TreeTexts(*tree);
    EXPECT_GE(FirstHolding(texts, u"qc   [SOND"_s), 0) << texts.join(u" | ").toStdString();
    EXPECT_GE(FirstHolding(texts, u"fs   [SOND"_s), 0);
}

// Moving the whole element shows the corners of its rectangle and its inner box from the start
// of its first series to its right edge; a dragged corner shows the base band; the erasing pass
// draws nothing.
TEST(CurveElement, MovingTheElementShowsItsCornersAndItsInnerBox)
{
    TCurveFrame frame(Sounding({{u"qc"_s, Qc}}));
    frame.Calculate();
    frame.Element->SetExtention();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    QStringList recorded;
    TWO_DeviceContext dc(nullptr, &recorded);
    frame.Element->DrawFaks(dc, fm_draw, page, 0, 10, 20);
    const TWClass_GraphicBasic& basic = *frame.Element->Basic();
    const TWRect outer = frame.Element->ExtR;
    EXPECT_EQ(recorded.filter(u"Line"_s).size(), 8) << recorded.join(u'\n').toStdString();
    // The device rectangle holds its right and bottom edges.
    const QString box = u"Rectangle %1 %2 %3 %4"_s.arg(basic.BeginPX() + 10)
                            .arg(outer.Top + 20)
                            .arg(basic.XPos() + basic.XWide() + 10 + 1)
                            .arg(outer.Bottom + 20 + 1);
    EXPECT_TRUE(recorded.contains(box)) << box.toStdString() << "\n" << recorded.join(u'\n').toStdString();
    recorded.clear();
    frame.Element->DrawFaks(dc, fm_erase, page, 0, 10, 20);
    EXPECT_TRUE(recorded.isEmpty());
    // A corner: the band of the rectangle with that corner moved, no marks.
    frame.Element->DrawFaks(dc, fm_draw, page, 4, 10, 20);
    EXPECT_EQ(recorded.filter(u"Line"_s).size(), 0) << recorded.join(u'\n').toStdString();
    const QString band = u"Rectangle %1 %2 %3 %4"_s.arg(outer.Left).arg(outer.Top).arg(outer.Right + 10 + 1).arg(
        outer.Bottom + 20 + 1);
    EXPECT_TRUE(recorded.contains(band)) << band.toStdString() << "\n" << recorded.join(u'\n').toStdString();
}
