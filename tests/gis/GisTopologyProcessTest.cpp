// Topology processes over layers of a map: the objects of layer sources collected on a worker from
// a snapshot, combined, hulled, buffered and compared; expected areas OGR's (ref/topoprocess.txt,
// ref/topology.txt).

#include "GisShapeLayerSupport.h"
#include "GisTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisTopology.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_BufferOptions.h"
#include "gis/query/TW_VEZO_CompareOptions.h"
#include "gis/query/TW_VEZO_TopoOperation.h"
#include "gis/query/TW_VEZO_TopoOperationParams.h"
#include "gis/query/TW_VEZO_TopoOperations.h"
#include "gis/query/TW_VEZO_TopoProcess.h"
#include "gis/query/TW_VEZO_TopoProcesses.h"
#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/query/TW_VEZO_TSQLinkSource.h"
#include "gis/query/TW_VEZO_TSQSource.h"
#include "gis/query/TW_VEZO_TSQSources.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using namespace GisShapeLayerSupport;
using GisTestSupport::RaisedBy;

namespace GisTopologyProcessTestDetail {

// "name value" lines of a reference table of tests/fixtures/gis/ref.
std::vector<std::pair<QString, double>> ReferenceLines(const QString& name)
{
    std::vector<std::pair<QString, double>> lines;
    QFile file(GisTestSupport::Fixture(u"ref/"_s + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines.emplace_back(line.section(u' ', 0, 0), line.section(u' ', 1, 1).toDouble());
    return lines;
}

double Reference(const QString& file, const QString& key)
{
    for (const auto& [name, value] : ReferenceLines(file))
        if (name == key)
            return value;
    ADD_FAILURE() << key.toStdString();
    return -1;
}

class GisTopologyProcess : public ::testing::Test
{
protected:
    GisTopologyProcess()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        RegisterShapeLayer(Registry);
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
        // A: a1 and a2 overlap, a3 stands apart, a4 and a5 are not selected.
        std::vector<TFeature> a = {Square(0, 0, 10, {u"a1"_s, u"x"_s}), Square(8, 0, 10, {u"a2"_s, u"x"_s}),
                                   Square(30, 0, 10, {u"a3"_s, u"y"_s}), Square(60, 0, 10, {u"a4"_s, u"y"_s}),
                                   Square(90, 0, 10, {u"a5"_s, u"y"_s})};
        std::vector<TFeature> b;
        for (int k = 0; k < 10; ++k)
            b.push_back(Square(k * 6 - 2, 5, 5, {u"b"_s + QString::number(k), u"z"_s}));
        LayerA = AddShapeLayer(*Map, u"A"_s, {u"NAME"_s, u"KIND"_s}, a);
        LayerB = AddShapeLayer(*Map, u"B"_s, {u"NAME"_s, u"KIND"_s}, b);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        for (int i = 0; i < 3; ++i)
            LayerA->TatukVectorLayer()->Shape(i)->Selected = true;
        Processes->ConnectMap(Map.get());
        Process = Processes->AddProcess();
        Operations = Process->VEZO_TopoOperations();
    }
    ~GisTopologyProcess() override { ExtReg_SetRegistryFileName(FPrevious); }

    // A layer source of the operation's source (0 A, 1 B).
    static TWClass_VEZO_TSQLayerSource* LayerSource(TWClass_VEZO_TopoOperation& operation, int index)
    {
        return operation.VEZO_TSQSources()->Source(index)->VEZO_TSQLayerSource();
    }
    static QStringList ResultNames(const TWClass_VEZO_TopoOperation& operation, const TWClass_VEZO_Map& map)
    {
        QStringList names;
        for (int i = 0; i < operation.ResultCount(); ++i) {
            const TW_GisShape* result = operation.GetResult(i);
            const QString layer = operation.ResultLayer()->ValueText(*result, 1);
            const auto* source = dynamic_cast<const TWClass_VEZO_LayerElementarVector*>(map.GetBorlexLayer(layer));
            const TW_GisLayerVector* vector = source ? source->TatukVectorLayer() : nullptr;
            const TW_GisShape* original =
                vector ? vector->ShapeByUid(operation.ResultLayer()->Shape(0) ? result->Attribute(0).toLongLong() : 0)
                       : nullptr;
            names.append(original ? vector->ValueText(*original, 0) : u"?"_s);
        }
        return names;
    }

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    QTemporaryDir FDir;
    QString FPrevious;
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    std::unique_ptr<TWClass_VEZO_TopoProcesses> Processes = TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcesses>();
    TWClass_GisTestShapeLayer* LayerA = nullptr;
    TWClass_GisTestShapeLayer* LayerB = nullptr;
    TWClass_VEZO_TopoProcess* Process = nullptr;
    TWClass_VEZO_TopoOperations* Operations = nullptr;
};

TEST_F(GisTopologyProcess, ANewOperationIntersectsTwoLayerSources)
{
    TWClass_VEZO_TopoOperation* operation = Operations->AddOperation();
    EXPECT_EQ(operation->GetUserClassName(), u"Intersect (1)"_s);
    EXPECT_EQ(operation->OperationType(), tot_Intersect);
    ASSERT_EQ(operation->VEZO_TSQSources()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TWClass_VEZO_TSQSource* source = operation->VEZO_TSQSources()->Source(i);
        EXPECT_EQ(source->SourceType(), st_Layer);
        EXPECT_EQ(source->VEZO_TSQLayerSource()->SourceType(), lst_Condition);
        EXPECT_EQ(source->VEZO_TSQLayerSource()->MergeMode(), mm_Union);
        EXPECT_EQ(source->VEZO_TSQLayerSource()->GetUserClassName(), u"No condition"_s);
    }
    LayerSource(*operation, 0)->SetLayerName(u"A"_s);
    EXPECT_EQ(operation->VEZO_TSQSources()->Source(0)->GetUserClassName(), u"A: A"_s);
    operation->VEZO_TSQSources()->Source(1)->SetSourceType(st_ResultLink);
    EXPECT_EQ(operation->VEZO_TSQSources()->Source(1)->GetUserClassName(), u"B: Result reference"_s);
    LayerSource(*operation, 0)->SetCondition(u"KIND = 'x' OR\r\nKIND = 'y'"_s);
    EXPECT_EQ(LayerSource(*operation, 0)->GetUserClassName(), u"KIND = 'x' OR..."_s);
    // The second operation counts on; a name set is the name.
    TWClass_VEZO_TopoOperation* second = Operations->AddOperation();
    second->SetOperationType(tot_Buffer);
    EXPECT_EQ(second->GetUserClassName(), u"Buffer (2)"_s);
    second->SetUserClassName(u"Wide"_s);
    EXPECT_EQ(second->GetUserClassName(), u"Wide"_s);
    QStringList links;
    second->VEZO_TSQSources()->Source(0)->VEZO_TSQLinkSource()->GetPossibleLinkSources(links);
    EXPECT_EQ(links, QStringList{u"Intersect (1)"_s});
    QStringList layers;
    LayerSource(*operation, 0)->GetMapLayerNames(layers);
    EXPECT_EQ(layers, (QStringList{u"A"_s, u"B"_s}));

    // Names and types.
    QStringList names;
    TWClass_VEZO_TopoOperation::GetOperationNames(names);
    EXPECT_EQ(names, (QStringList{u"Union"_s, u"Intersect"_s, u"Difference"_s, u"Sym. Difference"_s,
                                  u"Convex hull"_s, u"Buffer"_s}));
    EXPECT_EQ(TWClass_VEZO_TopoOperation::OpTypeByName(u"sym. difference"_s), tot_SymDifference);
    EXPECT_EQ(TWClass_VEZO_TopoOperation::OpTypeByName(u"none"_s), tot_Intersect);
    EXPECT_EQ(TWClass_VEZO_TopoOperation::OpNameByType(tot_Compare), u"Intersect"_s);
    for (const TTopoOpType type : {tot_ConvexHull, tot_Buffer}) {
        const auto raised = RaisedBy([&] { TWClass_VEZO_TopoOperation::TranslateToTatukCombineType(type); });
        EXPECT_EQ(raised.Text(), u"internal Error: 5253/070111"_s);
    }
    EXPECT_EQ(TWClass_VEZO_TopoOperation::TranslateToTatukCombineType(tot_Compare), gisTopologyCombineTypeIntersection);
    uint16_t text = 0;
    EXPECT_EQ(TWClass_VEZO_TSQSource::GetSourceTypeByName(u"Result reference"_s, text), st_ResultLink);
    EXPECT_EQ(text, 7897);
    EXPECT_EQ(TWClass_VEZO_TSQSource::GetSourceTypeByName(u"nothing"_s, text), st_Layer);
    EXPECT_EQ(text, 3834);
}

TEST_F(GisTopologyProcess, AMergedSourceIntersectsEachObjectOfTheOther)
{
    TWClass_VEZO_TopoOperation* operation = Operations->AddOperation();
    TWClass_VEZO_TSQLayerSource* a = LayerSource(*operation, 0);
    a->SetLayerName(u"A"_s);
    a->SetSourceType(lst_activeSelection);
    TWClass_VEZO_TSQLayerSource* b = LayerSource(*operation, 1);
    b->SetLayerName(u"B"_s);
    b->SetSourceType(lst_allObjects);
    b->SetMergeMode(mm_None);
    operation->Execute();
    EXPECT_EQ(a->ResultCount(), 1);
    EXPECT_TRUE(a->HasMergedResult());
    EXPECT_EQ(b->ResultCount(), 10);
    const auto reference = ReferenceLines(u"topoprocess.txt"_s);
    ASSERT_EQ(operation->ResultCount(), static_cast<int>(reference.size()));
    for (int i = 0; i < operation->ResultCount(); ++i) {
        SCOPED_TRACE(reference[static_cast<size_t>(i)].first.toStdString());
        const TW_GisShape* result = operation->GetResult(i);
        EXPECT_NEAR(TW_GisTopology::Area(*result), reference[static_cast<size_t>(i)].second, 0.001);
        // Combined shapes belong to no layer.
        EXPECT_EQ(operation->ResultLayer()->ValueText(*result, 1), QString());
    }
    // The same by a condition, and the difference of A's merged object with each B square.
    a->SetSourceType(lst_Condition);
    a->SetCondition(u"NAME IN ('a1', 'a2', 'a3')"_s);
    operation->Execute();
    EXPECT_EQ(operation->ResultCount(), static_cast<int>(reference.size()));
    operation->SetOperationType(tot_Union);
    operation->Execute();
    EXPECT_EQ(operation->ResultCount(), 10);
}

TEST_F(GisTopologyProcess, HullAndBufferOfOneObject)
{
    Map->VEZO_Layers()->FreeAll();
    TWClass_GisTestShapeLayer* hexagon =
        AddShapeLayer(*Map, u"H"_s, {u"NAME"_s},
                      {Polygon({{0, 3, 0}, {3, 6, 0}, {6, 5, 0}, {5, 4, 0}, {6, 2, 0}, {3, 0, 0}}, {u"h"_s})});
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    ASSERT_NE(hexagon->TatukVectorLayer(), nullptr);
    TWClass_VEZO_TopoOperation* operation = Operations->AddOperation();
    LayerSource(*operation, 0)->SetLayerName(u"H"_s);
    operation->SetOperationType(tot_ConvexHull);
    operation->Execute();
    ASSERT_EQ(operation->ResultCount(), 1);
    EXPECT_NEAR(TW_GisTopology::Area(*operation->GetResult(0)), Reference(u"topology.txt"_s, u"hull"_s), 0.001);
    operation->SetOperationType(tot_Buffer);
    operation->VEZO_TopoOperationParams()->BufferOptions()->SetDistance(1);
    operation->Execute();
    ASSERT_EQ(operation->ResultCount(), 1);
    EXPECT_NEAR(TW_GisTopology::Area(*operation->GetResult(0)), Reference(u"topology.txt"_s, u"hexagon_buffer_1"_s),
                0.001);
    // The schematic preview buffers by 1 whatever is stored.
    operation->VEZO_TopoOperationParams()->BufferOptions()->SetDistance(5);
    const TW_GisShape* shape = hexagon->TatukVectorLayer()->Shape(0);
    EXPECT_NEAR(TW_GisTopology::Area(*operation->CalculatePreview(*shape, *shape, *shape)),
                Reference(u"topology.txt"_s, u"hexagon_buffer_1"_s), 0.001);
}

TEST_F(GisTopologyProcess, ComparingFindsTheObjectsThatMeetOrNot)
{
    // a1 and a2 of A, b1 and b2 of B; only a2 and b1 overlap.
    Map->VEZO_Layers()->FreeAll();
    AddShapeLayer(*Map, u"A"_s, {u"NAME"_s}, {Square(0, 0, 10, {u"a1"_s}), Square(20, 0, 10, {u"a2"_s})});
    AddShapeLayer(*Map, u"B"_s, {u"NAME"_s}, {Square(25, 5, 10, {u"b1"_s}), Square(50, 0, 10, {u"b2"_s})});
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    TWClass_VEZO_TopoOperation* operation = Operations->AddOperation();
    operation->SetOperationType(tot_Compare);
    for (int i = 0; i < 2; ++i) {
        LayerSource(*operation, i)->SetLayerName(i == 0 ? u"A"_s : u"B"_s);
        LayerSource(*operation, i)->SetSourceType(lst_allObjects);
        LayerSource(*operation, i)->SetMergeMode(mm_None);
    }
    std::vector<int> progress;
    operation->OnProgress = [&](int percent) { progress.push_back(percent); };
    const struct
    {
        TLayerCompareType Type;
        QStringList Expected;
    } cases[] = {
        {lct_Match, {u"a2"_s, u"b1"_s}},
        {lct_NoMatch, {u"a1"_s, u"b2"_s}},
        {lct_MatchAOnly, {u"a1"_s}},
        {lct_MatchBOnly, {u"b2"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        operation->VEZO_TopoOperationParams()->CompareOptions()->SetCompareType(c.Type);
        progress.clear();
        operation->Execute();
        EXPECT_EQ(ResultNames(*operation, *Map), c.Expected);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 100);
    }
    // A result link as a source of a comparison does nothing.
    operation->VEZO_TSQSources()->Source(1)->SetSourceType(st_ResultLink);
    operation->Execute();
    EXPECT_EQ(ResultNames(*operation, *Map), (QStringList{u"b2"_s}));
}

TEST_F(GisTopologyProcess, ResultLinksAreFollowedUntilTheyComeBack)
{
    // "Pieces" cuts the merged A with every B square; "Of pieces" takes them as its A.
    TWClass_VEZO_TopoOperation* pieces = Operations->AddOperation();
    pieces->SetDisplayName(u"Pieces"_s);
    LayerSource(*pieces, 0)->SetLayerName(u"A"_s);
    LayerSource(*pieces, 0)->SetSourceType(lst_activeSelection);
    LayerSource(*pieces, 1)->SetLayerName(u"B"_s);
    LayerSource(*pieces, 1)->SetSourceType(lst_allObjects);
    LayerSource(*pieces, 1)->SetMergeMode(mm_None);
    TWClass_VEZO_TopoOperation* ofPieces = Operations->AddOperation();
    ofPieces->SetDisplayName(u"Of pieces"_s);
    TWClass_VEZO_TSQSource* link = ofPieces->VEZO_TSQSources()->Source(0);
    link->SetSourceType(st_ResultLink);
    link->VEZO_TSQLinkSource()->SetLinkName(u"Pieces"_s);
    LayerSource(*ofPieces, 1)->SetLayerName(u"B"_s);

    const struct
    {
        const char16_t* LinkName;
        uint16_t Number;
        const char16_t* Text;
    } cases[] = {
        {u"Pieces", 8264,
         u"The operation [Of pieces] cannot be executed. The first source definition has multiple results.\r\n"
         u"A Intersect operation can only be carried out for one object.\r\nCheck, if the objects can be merged in "
         u"the source."},
        {u"Nothing", 8263, u"The operation [Of pieces] cannot be executed. The first source definition has no results."},
        {u"Of pieces", 8263,
         u"The operation [Of pieces] cannot be executed. The first source definition has no results."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.LinkName).toStdString());
        link->VEZO_TSQLinkSource()->SetLinkName(QString::fromUtf16(c.LinkName));
        const auto raised = RaisedBy([&] { ofPieces->Execute(); });
        EXPECT_EQ(raised.Number, c.Number);
        EXPECT_EQ(raised.Text(), QString::fromUtf16(c.Text));
        EXPECT_EQ(ofPieces->ResultCount(), 0);
    }
    // A cycle through two operations: "Pieces" takes its B from "Of pieces", which takes its A from
    // "Pieces".
    link->VEZO_TSQLinkSource()->SetLinkName(u"Pieces"_s);
    pieces->VEZO_TSQSources()->Source(1)->SetSourceType(st_ResultLink);
    pieces->VEZO_TSQSources()->Source(1)->VEZO_TSQLinkSource()->SetLinkName(u"Of pieces"_s);
    const auto raised = RaisedBy([&] { ofPieces->Execute(); });
    EXPECT_EQ(raised.Number, 8263);
    EXPECT_TRUE(raised.Text().contains(u"[Pieces]"_s)) << raised.Text().toStdString();

    // A link to an operation of one result: the merged A cut with one square gives one piece,
    // whose union with each B square "Of pieces" then makes.
    pieces->VEZO_TSQSources()->Source(1)->SetSourceType(st_Layer);
    LayerSource(*pieces, 1)->SetSourceType(lst_Condition);
    LayerSource(*pieces, 1)->SetCondition(u"NAME = 'b1'"_s);
    LayerSource(*ofPieces, 1)->SetSourceType(lst_allObjects);
    LayerSource(*ofPieces, 1)->SetMergeMode(mm_None);
    ofPieces->SetOperationType(tot_Intersect);
    ofPieces->Execute();
    EXPECT_EQ(pieces->ResultCount(), 1);
    // The piece is b1's square (4 .. 9, 5 .. 10), wholly within A; of the B squares only b1 meets it
    // (b0 ends at 3, b2 begins at 10).
    EXPECT_NEAR(TW_GisTopology::Area(*pieces->GetResult(0)), Reference(u"topoprocess.txt"_s, u"b1"_s), 0.001);
    ASSERT_EQ(ofPieces->ResultCount(), 1);
    EXPECT_NEAR(TW_GisTopology::Area(*ofPieces->GetResult(0)), Reference(u"topoprocess.txt"_s, u"b1"_s), 0.001);
}

TEST_F(GisTopologyProcess, OnlyTheSearchStartedLastDelivers)
{
    // Many objects, so that the first search is likely still at work when the second starts; the
    // outcome is the same if it is not.
    std::vector<TFeature> many;
    for (int i = 0; i < 20000; ++i)
        many.push_back(Square(i % 200, i / 200, 0.5, {u"m"_s + QString::number(i), i % 2 ? u"odd"_s : u"even"_s}));
    AddShapeLayer(*Map, u"Many"_s, {u"NAME"_s, u"KIND"_s}, many);
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    TWClass_VEZO_TopoOperation* operation = Operations->AddOperation();
    TWClass_VEZO_TSQLayerSource* source = LayerSource(*operation, 0);
    source->SetLayerName(u"Many"_s);
    source->SetMergeMode(mm_None);
    source->SetCondition(u"KIND = 'even'"_s);
    int delivered = 0;
    source->OnSearchResultAvailable = [&] { ++delivered; };
    source->StartGetSourceObjects(false);
    // While it searches the source cannot be left.
    TTW_ValidInfo info;
    EXPECT_FALSE(source->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 8227);
    EXPECT_EQ(info.ErrorMessage,
              u"Data sources are currently checked. Please wait for completion before closing the dialogue!"_s);

    // The condition changes: the next search is the one that counts.
    source->SetCondition(u"KIND = 'odd' AND NAME LIKE 'm1%'"_s);
    source->StartGetSourceObjects(true);
    EXPECT_EQ(delivered, 1);
    source->WaitForSearches();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 1);
    // m1, m11 .. m19, m101 .. m199, m1001 .. m1999, m10001 .. m19999: the odd ones.
    int expected = 0;
    for (int i = 0; i < 20000; ++i)
        expected += i % 2 == 1 && QString::number(i).startsWith(u'1') ? 1 : 0;
    EXPECT_EQ(source->ResultCount(), expected);
    EXPECT_TRUE(source->Executed());
    EXPECT_TRUE(source->ClassIsValid(info));
    EXPECT_FALSE(source->ExecuteIfNeeded());

    // A search without wait sees the layer as it was when it started.
    TW_GisLayerVector* layer = LayerA->TatukVectorLayer();
    for (int i = 0; i < 3; ++i)
        layer->Shape(i)->Selected = true;
    TWClass_VEZO_TSQLayerSource* selection = LayerSource(*operation, 1);
    selection->SetLayerName(u"A"_s);
    selection->SetSourceType(lst_activeSelection);
    selection->SetMergeMode(mm_None);
    int selected = 0;
    selection->OnSearchResultAvailable = [&] { ++selected; };
    selection->StartGetSourceObjects(false);
    layer->DeselectAll();
    selection->WaitForSearches();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(selection->ResultCount(), 3);
    // A source whose layer the map does not hold delivers nothing.
    selection->SetLayerName(u"Rivers"_s);
    selection->StartGetSourceObjects(true);
    EXPECT_EQ(selection->ResultCount(), 0);
    EXPECT_FALSE(selection->IsSearching());
}

TEST_F(GisTopologyProcess, TheLastProcessIsKeptPerUser)
{
    Process->SetDisplayName(u"Checks"_s);
    TWClass_VEZO_TopoOperation* operation = Operations->AddOperation();
    operation->SetOperationType(tot_Compare);
    operation->VEZO_TopoOperationParams()->CompareOptions()->SetCompareType(lct_NoMatch);
    LayerSource(*operation, 0)->SetLayerName(u"A"_s);
    LayerSource(*operation, 1)->SetCondition(u"KIND = 'z'"_s);
    Process->SaveToUserRegistry();
    const QString stored = ExtReg_ReadString(u"ChildWindows\\VEZO"_s, QString(), u"LastTopoOperation"_s, QString());
    EXPECT_TRUE(stored.contains(u"<VEZO_TopoProcess P01ST=\"Checks\">"_s)) << stored.left(300).toStdString();
    // Its stream carries the process header, version 1.0.
    TBorlexStream stream(Process->SaveToBytes());
    const TSTMVersion version = stream.CheckStream(TSTMIdf::Make(u"Borlex-BorlexEmbeddedGISProcess"_s, 1, 0));
    EXPECT_EQ(version.VHi, 1);
    EXPECT_EQ(version.VLo, 0);
    auto fromStream = TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcess>();
    fromStream->LoadFromBytes(Process->SaveToBytes());
    EXPECT_EQ(fromStream->SaveToClassXMLString(), Process->SaveToClassXMLString());
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcess>();
    read->LoadFromUserRegistry();
    EXPECT_EQ(read->SaveToClassXMLString(), Process->SaveToClassXMLString());
    EXPECT_EQ(read->GetUserClassName(), u"Checks"_s);
    ASSERT_EQ(read->VEZO_TopoOperations()->Count(), 1);
    const TWClass_VEZO_TopoOperation* back = read->VEZO_TopoOperations()->Operation(0);
    EXPECT_EQ(back->OperationType(), tot_Compare);
    EXPECT_EQ(back->VEZO_TopoOperationParams()->CompareOptions()->CompareType(), lct_NoMatch);
    EXPECT_EQ(back->VEZO_TSQSources()->Source(1)->VEZO_TSQLayerSource()->Condition(), u"KIND = 'z'"_s);

    // A damaged value is ignored, an empty one does nothing.
    ExtReg_WriteString(u"ChildWindows\\VEZO"_s, QString(), u"LastTopoOperation"_s, u"<damaged"_s);
    read->LoadFromUserRegistry();
    EXPECT_EQ(read->GetUserClassName(), u"Checks"_s);
    ExtReg_WriteString(u"ChildWindows\\VEZO"_s, QString(), u"LastTopoOperation"_s, QString());
    auto fresh = TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcess>();
    fresh->LoadFromUserRegistry();
    EXPECT_EQ(fresh->GetUserClassName(), u"Process"_s);
}

} // namespace GisTopologyProcessTestDetail

// The shapes of a list of uids: in the list's order, uids the layer does not hold left out, also
// when the list goes back.
TEST(GisLayerShapesByUids, TheShapesOfTheUidsInTheirOrder)
{
    TW_GisLayerVector layer(u"L"_s);
    for (int i = 0; i < 6; ++i)
        layer.CreateShape(TGisShapeType::Point)->AddPoint(i, i);
    layer.DeleteShape(3);
    struct TCase
    {
        std::vector<int64_t> Uids;
        std::vector<int64_t> Found;
    };
    const TCase cases[] = {
        {{1, 2, 4, 6}, {1, 2, 4, 6}},
        {{3, 7, 0}, {}},
        {{5, 2, 2, 6, 1}, {5, 2, 2, 6, 1}},
        {{}, {}},
    };
    for (const TCase& c : cases) {
        std::vector<int64_t> found;
        for (const TW_GisShape* shape : layer.ShapesByUids(c.Uids))
            found.push_back(shape->Uid());
        EXPECT_EQ(found, c.Found);
    }
}
