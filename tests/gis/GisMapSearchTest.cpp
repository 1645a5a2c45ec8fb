// The map's search: every match selected, one match after the other, or everything else hidden,
// over the layers marked for search and inside the map's full or visible extent.

#include "GisShapeLayerSupport.h"
#include "GisTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_MapSearchQuery.h"
#include "gis/query/TW_VEZO_MapSearchRequiredLayers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisShapeLayerSupport;
using GisTestSupport::RaisedBy;

namespace GisMapSearchTestDetail {

// Wells W1 .. W4 along the diagonal of the square (0, 0) .. (100, 100), three of them "open";
// a second layer of two areas, one of them "open" too.
class GisMapSearch : public ::testing::Test
{
protected:
    GisMapSearch()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        RegisterShapeLayer(Registry);
        Wells = AddShapeLayer(*Map, u"Wells"_s, {u"NAME"_s, u"STATE"_s},
                              {Point(10, 10, {u"W1"_s, u"open"_s}), Point(30, 30, {u"W2"_s, u"closed"_s}),
                               Point(50, 50, {u"W3"_s, u"open"_s}), Point(90, 90, {u"W4"_s, u"open"_s})});
        Areas = AddShapeLayer(*Map, u"Areas"_s, {u"NAME"_s, u"STATE"_s},
                              {Square(0, 60, 20, {u"A1"_s, u"open"_s}), Square(60, 0, 20, {u"A2"_s, u"closed"_s})});
        Viewer.SetPixelSize(100, 100);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Viewer.SetVisibleExtent(TGisExtent::Of(0, 0, 100, 100));
        Map->OnMapSelectionChanged = [this] { ++Fired; };
        Search = Map->MapSearchQuery();
        // Only the wells are searched unless a test says otherwise.
        Search->ClearSearchLayerList();
        Search->AddSearchLayerByName(u"Wells"_s);
    }

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    TWClass_GisTestShapeLayer* Wells = nullptr;
    TWClass_GisTestShapeLayer* Areas = nullptr;
    TWClass_VEZO_MapSearchQuery* Search = nullptr;
    int Fired = 0;
};

TEST_F(GisMapSearch, ASuccessiveSearchStepsThroughTheMatchesAndStartsAgainAtTheFirst)
{
    Search->SetSearchMode(msm_SelectSuccessively);
    Search->SetSearchCondition(u"STATE = 'open'"_s);
    const struct
    {
        const char16_t* Text;
        const char16_t* Selected;
    } steps[] = {
        {u"Matches: 1 / 3", u"W1"}, {u"Matches: 2 / 3", u"W3"}, {u"Matches: 3 / 3", u"W4"},
        // After the last match the first follows.
        {u"Matches: 1 / 3", u"W1"}, {u"Matches: 2 / 3", u"W3"},
    };
    int fired = 0;
    for (const auto& step : steps) {
        Search->DoSearch(true);
        EXPECT_EQ(Search->ResultText(), QString::fromUtf16(step.Text));
        EXPECT_EQ(Search->ResultCount(), 3);
        EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s), QStringList{QString::fromUtf16(step.Selected)});
        EXPECT_EQ(Fired, ++fired);
    }
    // A new condition starts again at its first match.
    Search->SetSearchCondition(u"STATE = 'closed' OR NAME = 'W4'"_s);
    Search->DoSearch(true);
    EXPECT_EQ(Search->ResultText(), u"Matches: 1 / 2"_s);
    EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s), QStringList{u"W2"_s});
    // So does a new extent: the visible extent (0, 0) .. (40, 40) holds W2 alone.
    Search->DoSearch(true);
    Viewer.SetVisibleExtent(TGisExtent::Of(0, 0, 40, 40));
    Search->SetSearchExtentType(mse_VisibleExtent);
    Search->DoSearch(true);
    EXPECT_EQ(Search->ResultText(), u"Matches: 1 / 1"_s);
    EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s), QStringList{u"W2"_s});
}

TEST_F(GisMapSearch, ASuccessiveSearchWithMoveToResultsCentresTheViewOnTheMatch)
{
    Search->SetSearchMode(msm_SelectSuccessively);
    Search->SetSearchCondition(u"NAME = 'W3'"_s);
    Search->SetMoveToResults(true);
    QStringList flashed;
    Search->OnFlashShape = [&](const TW_GisShape& shape) { flashed.append(QString::number(shape.Uid())); };
    Viewer.SetVisibleExtent(TGisExtent::Of(0, 0, 20, 20));
    Search->DoSearch(true);
    EXPECT_DOUBLE_EQ(Viewer.VisibleExtent().CenterX(), 50);
    EXPECT_DOUBLE_EQ(Viewer.VisibleExtent().CenterY(), 50);
    EXPECT_EQ(flashed, QStringList{u"3"_s});
}

TEST_F(GisMapSearch, SelectingAllMatchesCountsThemAndMovesTheViewOnlyWhenAsked)
{
    Search->AddSearchLayerByName(u"Areas"_s);
    Search->SetSearchCondition(u"STATE = 'open'"_s);
    Viewer.SetVisibleExtent(TGisExtent::Of(40, 40, 60, 60));
    Search->DoSearch(true);
    EXPECT_EQ(Search->ResultCount(), 4);
    EXPECT_EQ(Search->ResultText(), u"Matches: 4"_s);
    EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s), (QStringList{u"W1"_s, u"W3"_s, u"W4"_s}));
    EXPECT_EQ(SelectedValues(*Areas, u"NAME"_s), QStringList{u"A1"_s});
    EXPECT_EQ(Wells->SelectedObjectIDs(), (QStringList{u"W1"_s, u"W3"_s, u"W4"_s}));
    // MoveToResults off: the view stays.
    EXPECT_DOUBLE_EQ(Viewer.VisibleExtent().XMin, 40);
    EXPECT_DOUBLE_EQ(Viewer.VisibleExtent().XMax, 60);
    EXPECT_TRUE(Search->ResultExtent().Empty);
    // The last match is A1, uid 1 of the areas' 2.
    EXPECT_EQ(Search->PercentageDone(), 50);

    // On: the view covers every match, the area A1 (0, 60) .. (20, 80) and the wells up to (90, 90).
    Search->SetMoveToResults(true);
    Search->SetSearchCondition(u"STATE = 'open' AND NAME <> 'W4'"_s);
    Search->DoSearch(true);
    EXPECT_EQ(Search->ResultCount(), 3);
    const TGisExtent found = Search->ResultExtent();
    EXPECT_DOUBLE_EQ(found.XMin, 0);
    EXPECT_DOUBLE_EQ(found.YMin, 10);
    EXPECT_DOUBLE_EQ(found.XMax, 50);
    EXPECT_DOUBLE_EQ(found.YMax, 80);
    EXPECT_LE(Viewer.VisibleExtent().XMin, 0);
    EXPECT_GE(Viewer.VisibleExtent().YMax, 80);
    // A search that finds nothing clears the selection.
    Search->SetSearchCondition(u"NAME = 'none'"_s);
    Search->DoSearch(true);
    EXPECT_EQ(Search->ResultText(), u"Matches: 0"_s);
    EXPECT_TRUE(SelectedValues(*Wells, u"NAME"_s).isEmpty());
}

TEST_F(GisMapSearch, HidingWhatDoesNotMatchScopesEveryVectorLayer)
{
    Search->SetSearchMode(msm_HideNotMatching);
    Search->SetSearchCondition(u"STATE = 'open'"_s);
    EXPECT_FALSE(Search->MoveToResultPossible());
    EXPECT_FALSE(Search->HasActiveFilters());
    Search->DoSearch(true);
    EXPECT_EQ(Search->ResultCount(), -1);
    // The areas are not searched, yet they are scoped too.
    EXPECT_EQ(Areas->ScopeCondition(), u"STATE = 'open'"_s);
    EXPECT_EQ(Wells->ScopeCondition(), u"STATE = 'open'"_s);
    EXPECT_TRUE(Search->HasActiveFilters());
    int drawn = 0;
    Areas->TatukVectorLayer()->ForEachShape(nullptr, TGisExtent(), [&](TW_GisShape&) { return ++drawn, true; });
    EXPECT_EQ(drawn, 1);
}

TEST_F(GisMapSearch, MissingLayersAndFieldsNameTheConditionThatCannotRun)
{
    Search->SetSearchCondition(u"STATE = 'open'"_s);
    const struct
    {
        const char16_t* Layer;
        const char16_t* Field;
        uint16_t Number;
        const char16_t* First;
    } cases[] = {
        {u"Rivers", u"NAME", 8131, u"The Layer Rivers could not be found in the map."},
        {u"Wells", u"DEPTH", 8133, u"The Layer Wells does not contain the field DEPTH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Layer).toStdString());
        Search->RequiredLayers()->FreeAll();
        Search->AddRequiredLayer(u"Wells"_s, u"name"_s); // the field's case does not matter
        Search->AddRequiredLayer(QString::fromUtf16(c.Layer), QString::fromUtf16(c.Field));
        const auto raised = RaisedBy([&] { Search->DoSearch(true); });
        EXPECT_EQ(raised.Lines, (QStringList{QString::fromUtf16(c.First),
                                             u"The following map query can not be executed: STATE = 'open'"_s}));
        EXPECT_TRUE(SelectedValues(*Wells, u"NAME"_s).isEmpty());
        // Without the checks the search runs.
        Search->DoSearch(false);
        EXPECT_EQ(Search->ResultCount(), 3);
        Map->ClearSelection();
    }
    // A condition that does not read is named as well; the layers keep their scope.
    Search->RequiredLayers()->FreeAll();
    Search->SetSearchCondition(u"STATE = "_s);
    const auto raised = RaisedBy([&] { Search->DoSearch(true); });
    ASSERT_EQ(raised.Lines.size(), 2);
    EXPECT_EQ(raised.Lines.last(), u"The following map query can not be executed: STATE = "_s);
    Search->SetSearchMode(msm_HideNotMatching);
    EXPECT_EQ(RaisedBy([&] { Search->DoSearch(true); }).Lines.size(), 2);
    EXPECT_EQ(Wells->ScopeCondition(), QString());
    // A search layer the map does not hold.
    EXPECT_EQ(RaisedBy([&] { Search->AddSearchLayerByName(u"Rivers"_s); }).Number, 8131);
    EXPECT_EQ(Search->GetLayerByFieldName(u"state"_s), Wells);
    EXPECT_EQ(Search->GetLayerByFieldName(u"DEPTH"_s), nullptr);
}

TEST(GisMapSearchAlone, WithoutAMapNothingHappensAndTheStoredValuesRoundTrip)
{
    TW_ClassRegistry registry;
    RegisterBorlexClasses(registry);
    RegisterGISClasses(registry);
    TW_ClassRegistryScope scope(registry);
    auto search = TW_Borlex::CreateRoot<TWClass_VEZO_MapSearchQuery>();
    EXPECT_EQ(search->SearchExtentType(), mse_MapExtent);
    EXPECT_EQ(search->SearchMode(), msm_SelectAllMatches);
    EXPECT_FALSE(search->MoveToResults());
    EXPECT_EQ(search->GIS(), nullptr);
    EXPECT_FALSE(search->HasActiveFilters());
    search->SetSearchCondition(u"A = 1"_s);
    search->DoSearch(true);
    EXPECT_EQ(search->ResultCount(), 0);
    EXPECT_TRUE(search->ResultText().isEmpty());

    search->SetSearchMode(msm_SelectSuccessively);
    search->SetSearchExtentType(mse_VisibleExtent);
    search->SetMoveToResults(true);
    search->AddRequiredLayer(u"Wells"_s, QStringList{u"NAME"_s, u"STATE"_s});
    auto copy = TW_Borlex::CreateRoot<TWClass_VEZO_MapSearchQuery>();
    copy->LoadFromClassXMLString(search->SaveToClassXMLString());
    EXPECT_EQ(copy->SaveToClassXMLString(), search->SaveToClassXMLString());
    EXPECT_EQ(copy->SearchMode(), msm_SelectSuccessively);
    EXPECT_EQ(copy->SearchCondition(), u"A = 1"_s);
    ASSERT_EQ(copy->RequiredLayers()->Count(), 1);
}

} // namespace GisMapSearchTestDetail
