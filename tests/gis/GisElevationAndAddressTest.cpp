// The elevation tool and the address search against fakes of their services on the loopback
// interface. Elevation: the grid, the requests (geographic coordinates from cs2cs), the answers
// the service gives (heights, "no data", 602, 603 and its countdown, errors), the masked key, and
// the window opened from the map window's menu of more tools, whose saved points ogrinfo reads.
// Address search: the request, the viewport (cs2cs), the states of the answer and its errors.

#include "DatabaseClientRows.h"
#include "GisTestSupport.h"
#include "MainIniConfiguration.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TLoopbackHTTPServer.h"
#include "TW_OutsideTools.h"

#include "NetworkPlenkScope.h"
#include "archive/commands/TDocumentDescriptionRegistration.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/tools/TVEZOElevationTool.h"
#include "gis/tools/TVEZOGoogleSearch.h"
#include "gis/tools/VEZOServiceKeys.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/ui/tools/TDlgVEZOGoogleSearch.h"
#include "gis/ui/tools/TDlgVEZOOpenElevationTool.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchAdress.h"
#include "gis/ui/window/TMethVEzoWindow.h"
#include "gis/window/TEGIS_Commands.h"
#include "gui/TBorlexMethodForm.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "sql/connection/TWDO_ConnectionString.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisElevationToolTestDetail {

// The fake service: answers the elevation profile request of the format the maker documents,
// heights 100.25 + the place of the point in its request; the key decides the rest:
// "KEY-602" status 602, "KEY-603" status 603 to the first request, "KEY-NODATA" -32768 for the
// fourth point of each request, "KEY-CALLBACK" another callback, "KEY-ERR" status 500 with a
// message that repeats the key, "KEY-TEXT" a height that is no number.
class TElevationFake
{
public:
    // Installs the answering function on the server. It captures this, so it works with the
    // counter of this very object. Paths other than the profile request are declined by returning
    // false.
    TElevationFake()
    {
        Server.Route = [this](const QString& path, QByteArray& body, QByteArray& type) {
            if (!path.startsWith(u"/elevation/v1/profile?"_s))
                return false;
            const QUrlQuery query(QUrl(path).query());
            const QString key = query.queryItemValue(u"key"_s);
            // The collection is a flat list of latitude, longitude, latitude and so on; half its
            // length is the number of points. Twenty numbers therefore ask for ten heights.
            const QStringList numbers = query.queryItemValue(u"latLngCollection"_s).split(u',');
            body = Answer(key, int(numbers.size() / 2));
            type = "text/javascript";
            // Counted after the answer is built, so the first request still sees 0. KEY-603
            // depends on this: it is put off once and served from the second request on.
            ++FAnswered;
            return true;
        };
    }

    // Builds the answer as a script call, callback({...});, with one profile entry per point asked
    // for. It reads the request counter but does not change it.
    QByteArray Answer(const QString& key, int points) const
    {
        QByteArray callback = "ElevationRequest";
        int status = 0;
        QByteArray messages = "[]";
        if (key == u"KEY-602"_s)
            status = 602;
        if (key == u"KEY-603"_s && FAnswered == 0)
            status = 603;
        if (key == u"KEY-CALLBACK"_s)
            callback = "OtherRequest";
        if (key == u"KEY-ERR"_s) {
            status = 500;
            messages = "[\"The AppKey submitted with this request is invalid: " + key.toUtf8() + "\"]";
        }
        QByteArrayList profile;
        // Heights are sent with status 0 and 602 alone. For 603 and 500 the profile stays an empty
        // array, so a client that overlooked the status would find no heights to use.
        if (status == 0 || status == 602) {
            for (int i = 0; i < points; ++i) {
                // The heights restart with every request: ten points get 100.25 to 109.25. The
                // tests rely on it when they expect 100.25 + i % 10 for point i of the whole grid.
                QByteArray height = QByteArray::number(100.25 + i);
                if (key == u"KEY-NODATA"_s && i == 3)
                    height = "-32768";
                if (key == u"KEY-TEXT"_s)
                    height = "\"high\"";
                profile << "{\"distance\":" + QByteArray::number(i) + ",\"height\":" + height + "}";
            }
        }
        return callback + "({\"shapePoints\":[],\"elevationProfile\":[" + profile.join(',') +
               "],\"info\":{\"statuscode\":" + QByteArray::number(status) +
               ",\"copyright\":{\"text\":\"(c) fake\"},\"messages\":" + messages + "}});";
    }

    TLoopbackHTTPServer Server;

private:
    int FAnswered = 0;
};

// The map in EPSG:25832 whose viewer shows (500000, 5760000) to (501000, 5760400).
class GisElevationTool : public ::testing::Test
{
protected:
    // The extent of 1000 x 400 units has the same side ratio as the 1000 x 400 pixels, so the
    // viewer shows it unchanged and the grid steps come out as whole fractions of it.
    GisElevationTool()
    {
        Map->MapSettings()->SetEPSGCode(25832);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Viewer.SetPixelSize(1000, 400);
        Viewer.SetVisibleExtent(TGisExtent::Of(500000, 5760000, 501000, 5760400));
    }
    // Puts back the countdown hook saved by InstallCountdown; in a test that installed none, the
    // member is empty and the hook is set to empty. The configuration is freed only where a test
    // made one.
    ~GisElevationTool() override
    {
        SetVEZORepeatCountdownHook(std::move(FCountdown));
        // The configuration over the test's folder goes with the folder.
        if (FConfigured)
            FreeConfiguration();
    }

    // The main INI file names the fake service and the key.
    void Configure(const QString& key)
    {
        // Set before the assertion, so the destructor frees the configuration even if setting it
        // up fails halfway. Tests may call this repeatedly to change the key.
        FConfigured = true;
        ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[System]\nElevationServiceURL="_s + Fake.Server.BaseURL() +
                                                          u"\nElevationKey="_s + key + u"\n"_s));
    }
    // The tool set up on the map at the density.
    std::unique_ptr<TVEZOElevationTool> Tool(int density = 2)
    {
        // The map is handed over first, since the grid is laid over what its viewer shows; the
        // density then determines how finely.
        auto tool = std::make_unique<TVEZOElevationTool>();
        tool->SetupEdits(Map.get());
        tool->SetDensity(density);
        return tool;
    }
    // The countdown a user sees: a real dialog, closed by its timer as the countdown ends
    // (accepted) or by the user's Cancel (rejected).
    void InstallCountdown(bool runsOut)
    {
        // Takes the place of the real waiting time: the seconds asked for are recorded and the
        // dialog closes after 50 ms. The returned value decides what the tool does next, true to
        // repeat the request and false to stop.
        FCountdown = SetVEZORepeatCountdownHook([this, runsOut](int seconds) {
            Countdowns.append(seconds);
            QDialog dialog;
            QTimer::singleShot(50, &dialog, runsOut ? &QDialog::accept : &QDialog::reject);
            return dialog.exec() == QDialog::Accepted;
        });
    }

    QTemporaryDir FDir;
    TElevationFake Fake;
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    QList<int> Countdowns;
    // Holds the hook that was in force before InstallCountdown, until the destructor hands it
    // back.
    TVEZORepeatCountdownHook FCountdown;
    bool FConfigured = false;
};

} // namespace GisElevationToolTestDetail

using namespace GisElevationToolTestDetail;

// The density d gives 10d + 1 points in each direction. For d = 2 that is 21 x 21 = 441 points,
// sent as 44 full requests of ten and one with the last point.
TEST_F(GisElevationTool, TheGridHasTenTimesTheDensityIntervalsAndTenPointsARequest)
{
    Configure(u"KEY-OK"_s);
    const struct
    {
        int Density;
        size_t Points;
        qsizetype Requests;
        double StepX;
        double StepY;
    } cases[] = {
        {1, 121, 13, 100, 40}, {2, 441, 45, 50, 20}, {6, 3721, 373, 17, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Density);
        std::unique_ptr<TVEZOElevationTool> tool = Tool(c.Density);
        // Building the requests sends nothing. It allows their number and text to be checked
        // without a server taking part.
        tool->BuildRequests(TVEZOElevationTool::ServiceKey());
        EXPECT_EQ(tool->Points().size(), c.Points);
        EXPECT_EQ(tool->PointLayer()->ShapeCount(), qsizetype(c.Points));
        EXPECT_EQ(tool->Requests().size(), c.Requests);
        // Whole map units: 1000 / 60 = 16.7 and 400 / 60 = 6.7 give 17 and 7.
        EXPECT_EQ(tool->StepX(), c.StepX);
        EXPECT_EQ(tool->StepY(), c.StepY);
        const TPointInfoObject& last = *tool->Points().back();
        const int n = 10 * c.Density;
        // The rounded step is multiplied, not the exact one. At density 6 the last point lies at
        // 60 x 17 = 1020 units, a little beyond the 1000 of the view.
        EXPECT_EQ(last.X, 500000 + n * c.StepX);
        EXPECT_EQ(last.Y, 5760000 + n * c.StepY);
        // (n + 1)^2 ends in 1: the last request names one point.
        EXPECT_EQ(tool->Requests().back().count(u','), 1);
    }
    // The density stays between 1 and 6.
    std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
    // At the limits the query says no and the command itself changes nothing either, so a call
    // that does not ask first cannot push the density out of range.
    EXPECT_FALSE(tool->CanLessPoints());
    tool->LessPoints();
    EXPECT_EQ(tool->Density(), 1);
    tool->SetDensity(6);
    EXPECT_FALSE(tool->CanMorePoints());
    tool->MorePoints();
    EXPECT_EQ(tool->Density(), 6);
    tool->LessPoints();
    // Going from 6 to 5 rebuilds the grid at once; the new points are there without the requests
    // being built or sent.
    EXPECT_EQ(tool->Points().size(), 51u * 51u);
}

// The expected figures were worked out with cs2cs rather than with the program's own
// transformation, so an error in that transformation or in the order of latitude and longitude
// shows here.
TEST_F(GisElevationTool, ARequestNamesTenPointsInTheGeographicSystemRoundedToFiveDecimals)
{
    Configure(u"KEY-OK"_s);
    std::unique_ptr<TVEZOElevationTool> tool = Tool(2);
    tool->BuildRequests(TVEZOElevationTool::ServiceKey());
    // printf "500000 5760000\n500450 5760000\n500500 5760020\n501000 5760400\n" |
    //   cs2cs EPSG:25832 EPSG:4258 -f %.5f
    // 51.99067 9.00000 / 51.99067 9.00655 / 51.99085 9.00728 / 51.99426 9.01456
    const QString start = Fake.Server.BaseURL() +
                          u"/elevation/v1/profile?key=KEY-OK&callback=ElevationRequest&shapeFormat=raw&"
                          u"latLngCollection="_s;
    const QString first = tool->Requests().first();
    // Trailing zeros are not written: the longitude 9.00000 goes out as 9. The latitude stands
    // first although the map's coordinates are X before Y.
    ASSERT_TRUE(first.startsWith(start + u"51.99067,9,"_s)) << first.toStdString();
    // With a step of 50 the tenth point of the first row is at 500000 + 9 x 50 = 500450.
    EXPECT_TRUE(first.endsWith(u",51.99067,9.00655"_s)) << first.toStdString();
    EXPECT_EQ(first.mid(start.size()).split(u',').size(), 20);
    // Rows of 21 points: (500500, 5760020) is point 31, the second of the fourth request.
    EXPECT_TRUE(tool->Requests()[3].startsWith(start + u"51.99085,9.00655,51.99085,9.00728,"_s))
        << tool->Requests()[3].toStdString();
    EXPECT_TRUE(tool->Requests().last().endsWith(u"latLngCollection=51.99426,9.01456"_s))
        << tool->Requests().last().toStdString();
}

// Follows a complete load at density 1, from the progress calls through the heights and the point
// layer to the triangles and the choice between the two views.
TEST_F(GisElevationTool, TheHeightsGoToThePointsInOrderAndTheTrianglesTakeTheirMeans)
{
    Configure(u"KEY-OK"_s);
    std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
    QList<std::pair<int, int>> progress;
    tool->OnProgress = [&](int position, int maximum) { progress.append({position, maximum}); };
    bool ended = false;
    tool->OnProgressEnd = [&] { ended = true; };
    // Returns when the last answer has been worked in, so everything below can be checked
    // directly. Progress counts the requests from 0, hence 12 as the maximum for thirteen of them.
    tool->LoadElevations();
    EXPECT_EQ(Fake.Server.Requests().size(), 13);
    ASSERT_EQ(progress.size(), 13);
    EXPECT_EQ(progress.front(), std::make_pair(0, 12));
    EXPECT_EQ(progress.back(), std::make_pair(12, 12));
    EXPECT_TRUE(ended);
    for (size_t i = 0; i < tool->Points().size(); ++i) {
        EXPECT_TRUE(tool->Points()[i]->ValidZ) << i;
        // The answers carry no position, so the heights are assigned purely by order: height k of
        // request r belongs to point 10r + k.
        EXPECT_EQ(tool->Points()[i]->Z, 100.25 + double(i % 10)) << i;
    }
    TW_GisLayerVector& points = *tool->PointLayer();
    ASSERT_EQ(points.ShapeCount(), 121);
    const qsizetype field = points.FindField(u"Elevation"_s);
    ASSERT_GE(field, 0);
    EXPECT_EQ(points.Field(field).Width, 10);
    EXPECT_EQ(points.Field(field).Decimals, 2);
    // The same height is kept in two places, as attribute for labels and colours and as Z of the
    // point. Point 3 has 100.25 + 3 in both.
    EXPECT_EQ(points.ValueText(*points.Shape(3), field), u"103.25"_s);
    EXPECT_EQ(points.Shape(3)->Parts().front().front().Z, 103.25);
    // The range of the colours comes from the loaded heights. The highest is 109.25, the tenth
    // point of a full request.
    EXPECT_EQ(points.Params().Value(u"Render.MinVal"_s), u"100.25"_s);
    EXPECT_EQ(points.Params().Value(u"Render.MaxVal"_s), u"109.25"_s);
    EXPECT_EQ(points.Params().Value(u"Marker.Color"_s), u"RENDER"_s);
    EXPECT_EQ(points.Params().Value(u"Render.StartColor"_s), u"$FF8000"_s);
    EXPECT_EQ(points.Params().Value(u"Marker.Size"_s), u"-5"_s);
    // A grid of 11 x 11 points has 2 x 10 x 10 triangles; each holds the mean of its corners.
    TW_GisLayerVector& triangles = *tool->DelaunayLayer();
    ASSERT_EQ(triangles.ShapeCount(), 200);
    EXPECT_EQ(triangles.Transparency, 70);
    EXPECT_EQ(triangles.Params().Value(u"Area.Color"_s), u"RENDER"_s);
    const qsizetype mean = triangles.FindField(u"Elevation"_s);
    for (qsizetype i = 0; i < triangles.ShapeCount(); ++i) {
        const auto& ring = triangles.Shape(i)->Parts().front();
        double sum = 0;
        // Finds the corners again by their exact coordinates. That works because the grid lies on
        // whole map units and the triangles take over the points' values, so no tolerance is
        // needed.
        for (size_t corner = 0; corner < 3; ++corner)
            for (const auto& point : tool->Points())
                if (point->X == ring[corner].X && point->Y == ring[corner].Y)
                    sum += point->Z;
        EXPECT_NEAR(triangles.Shape(i)->Attribute(mean).toDouble(), sum / 3, 1e-9) << i;
    }
    // The result shows in 3-D: the triangles, not the points; loaded once only.
    EXPECT_EQ(tool->WorkingStep(), TVEZOElevationTool::step_ResultAvail);
    EXPECT_TRUE(tool->View3D());
    EXPECT_TRUE(triangles.Active);
    EXPECT_FALSE(points.Active);
    EXPECT_EQ(tool->ShownLayer(), &triangles);
    // With a result at hand, loading again sends nothing, as the unchanged number of requests
    // shows.
    tool->LoadElevations();
    EXPECT_EQ(Fake.Server.Requests().size(), 13);
    // Switching the view swaps the layer shown; the heights are kept and no request follows.
    tool->SetView3D(false);
    EXPECT_EQ(tool->ShownLayer(), &points);
}

// Covers two special answers: a point without a height disappears from the drawing, and status 602
// is worked in like a normal answer.
TEST_F(GisElevationTool, NoDataRemovesAPointAnd602CountsAsAnswer)
{
    Configure(u"KEY-NODATA"_s);
    std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
    tool->LoadElevations();
    // The fourth point of each of the twelve full requests has no height.
    EXPECT_EQ(tool->PointLayer()->ShapeCount(), 121 - 12);
    // The point stays in the list with its height marked invalid, so the following points keep
    // their places. Only its shape is gone, and the triangles are formed from the points that
    // remain.
    EXPECT_FALSE(tool->Points()[3]->ValidZ);
    EXPECT_TRUE(tool->Points()[4]->ValidZ);
    EXPECT_GT(tool->DelaunayLayer()->ShapeCount(), 0);

    // A second tool is needed because the first already has its result and would not ask again.
    Configure(u"KEY-602"_s);
    std::unique_ptr<TVEZOElevationTool> again = Tool(1);
    again->LoadElevations();
    EXPECT_EQ(again->PointLayer()->ShapeCount(), 121);
    EXPECT_EQ(again->Points()[7]->Z, 107.25);
}

// The fake puts off the first request once. The tool must then send the identical request again
// and not go on to the next ten points, or the heights would be missing for the first ten.
TEST_F(GisElevationTool, A603RepeatsTheSameRequestWhenTheCountdownRunsOutAndStopsWhenCancelled)
{
    Configure(u"KEY-603"_s);
    InstallCountdown(true);
    std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
    QList<int> positions;
    tool->OnProgress = [&](int position, int) { positions.append(position); };
    tool->LoadElevations();
    EXPECT_EQ(Countdowns, QList<int>{20});
    // Thirteen requests for 121 points plus the one repeat. Entries 0 and 1 are equal, and entry 2
    // is the next part of the grid.
    ASSERT_EQ(Fake.Server.Requests().size(), 14);
    EXPECT_EQ(Fake.Server.Requests()[0], Fake.Server.Requests()[1]);
    EXPECT_NE(Fake.Server.Requests()[1], Fake.Server.Requests()[2]);
    // The repeat does not move the progress bar.
    EXPECT_EQ(positions.size(), 13);
    EXPECT_EQ(tool->PointLayer()->ShapeCount(), 121);
    EXPECT_EQ(tool->Points()[0]->Z, 100.25);
}

TEST_F(GisElevationTool, ClicksWhileTheHeightsLoadLeaveTheGridAndTheLoadAsTheyAre)
{
    // The client's wait lets clicks through: a second load and other densities arrive while the
    // first request is on its way, and the service asks once to wait.
    Configure(u"KEY-603"_s);
    InstallCountdown(true);
    std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
    // The original route is copied before it is replaced, so the wrapper below can still give the
    // normal answer after it has simulated the clicks.
    const auto answer = Fake.Server.Route;
    bool clicked = false;
    Fake.Server.Route = [&](const QString& path, QByteArray& body, QByteArray& type) {
        // The flag is set before the calls, so the interference happens once, during the first
        // request, and not again for the repeat or the later ones.
        if (!clicked) {
            clicked = true;
            EXPECT_TRUE(tool->Loading());
            EXPECT_FALSE(tool->CanMorePoints());
            // None of these four calls may take effect while loading: a new load would double the
            // requests, and a rebuilt grid would remove the points to which the pending answers
            // belong.
            tool->LoadElevations();
            tool->SetDensity(3);
            tool->MorePoints();
            tool->BuildPointGrid();
        }
        return answer(path, body, type);
    };
    tool->LoadElevations();
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(tool->Loading());
    EXPECT_EQ(Countdowns, QList<int>{20});
    // Thirteen requests and the one repeat; the grid of density 1 with its heights in order.
    EXPECT_EQ(Fake.Server.Requests().size(), 14);
    // The density asked for during the load is not applied later either; it is dropped, not
    // postponed.
    EXPECT_EQ(tool->Density(), 1);
    ASSERT_EQ(tool->Points().size(), 121u);
    for (size_t i = 0; i < tool->Points().size(); ++i)
        EXPECT_EQ(tool->Points()[i]->Z, 100.25 + double(i % 10)) << i;
    EXPECT_EQ(tool->PointLayer()->ShapeCount(), 121);
    EXPECT_EQ(tool->WorkingStep(), TVEZOElevationTool::step_ResultAvail);
}

// Cancelling is an error for the caller but no lasting state of the tool: it goes back to its
// first step, so the user can simply start again.
TEST_F(GisElevationTool, ACancelledCountdownStopsWith7317AndTheToolStaysReady)
{
    Configure(u"KEY-603"_s);
    InstallCountdown(false);
    std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
    bool ended = false;
    tool->OnProgressEnd = [&] { ended = true; };
    // RaisedBy catches the error and returns it, which lets the test go on and check the state the
    // tool was left in.
    const GisTestSupport::TRaised raised = GisTestSupport::RaisedBy([&] { tool->LoadElevations(); });
    EXPECT_EQ(raised.Text(), u"Data loading interrupted by user!"_s);
    // The end of the progress is reported on the error path too; otherwise a progress bar would
    // stay on show after a cancelled load.
    EXPECT_TRUE(ended);
    EXPECT_EQ(tool->WorkingStep(), TVEZOElevationTool::step_Prepare);
    EXPECT_EQ(Fake.Server.Requests().size(), 1);
    // Loaded again, the service answers.
    tool->LoadElevations();
    // The fake has counted its first answer, so KEY-603 is now served normally and no second
    // countdown appears.
    EXPECT_EQ(tool->WorkingStep(), TVEZOElevationTool::step_ResultAvail);
}

// Three kinds of unusable answers: a wrapper with another callback name, a height that is a
// string, and an error status with a message. The first two share one general text, the last one
// passes on the service's own words.
TEST_F(GisElevationTool, AnswersTheToolCannotReadRaiseTheirErrorsWithTheKeyMasked)
{
    const struct
    {
        const char16_t* Key;
        const char16_t* Text;
    } cases[] = {
        {u"KEY-CALLBACK", u"An unknown response package was received. The data could not be processed."},
        {u"KEY-TEXT", u"An unknown response package was received. The data could not be processed."},
        {u"KEY-ERR", u"The requested information could not be found. The Service generated the following message: "
                     u"\r\n\"The AppKey submitted with this request is invalid: ***\""},
    };
    for (const auto& c : cases) {
        // The key doubles as the switch for the fake's behaviour and as the text that must not
        // appear in the error.
        const QString key = QString::fromUtf16(c.Key);
        SCOPED_TRACE(key.toStdString());
        Configure(key);
        std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
        const GisTestSupport::TRaised raised = GisTestSupport::RaisedBy([&] { tool->LoadElevations(); });
        EXPECT_EQ(raised.Text(), QString::fromUtf16(c.Text));
        EXPECT_FALSE(raised.Text().contains(key));
        // After each failure the tool is back at its first step and holds no half-finished result.
        EXPECT_EQ(tool->WorkingStep(), TVEZOElevationTool::step_Prepare);
    }
}

// The two conditions are tested at different moments: the coordinate system when the tool is set
// up on the map, the service address not before the load.
TEST_F(GisElevationTool, AMapWithoutCoordinateSystemAndAToolWithoutServiceAreRefused)
{
    Map->MapSettings()->SetEPSGCode(0);
    TVEZOElevationTool tool;
    EXPECT_EQ(GisTestSupport::RaisedBy([&] { tool.SetupEdits(Map.get()); }).Number, 8278);
    Map->MapSettings()->SetEPSGCode(25832);
    FConfigured = true;
    // An INI file with an empty section replaces any setting, so neither an address nor a key is
    // found. SetupEdits in the next line still succeeds.
    ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[System]\n"_s));
    tool.SetupEdits(Map.get());
    EXPECT_EQ(GisTestSupport::RaisedBy([&] { tool.LoadElevations(); }).Number, 11287);
}

TEST_F(GisElevationTool, TheSecretStoreKeyComesFirstAndNeverShowsInTheClientsError)
{
    // A service that is not there: the client's error names the address, without the key.
    std::unique_ptr<TLoopbackHTTPServer> gone = std::make_unique<TLoopbackHTTPServer>();
    // The address is taken while the server exists and used after it has gone. Nothing listens on
    // that port any more, so the connection fails without an outside host being needed.
    const QString base = gone->BaseURL();
    gone.reset();
    FConfigured = true;
    ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[System]\nElevationServiceURL="_s + base +
                                                      u"\nElevationKey=KEY-INI\n"_s));
    // Answers for the one entry name it knows and returns false for other names. The INI file
    // holds KEY-INI at the same time, so the check below shows which source has priority.
    TWDOReadPasswordHook previous = SetReadSecretHook([](const QString& name, QString& secret) {
        if (name != u"System\\ElevationKey"_s)
            return false;
        secret = u"S3cr3t-Key"_s;
        return true;
    });
    // The hook is global, so it is put back when the test ends, also when an assertion leaves it
    // early.
    const auto restore = qScopeGuard([&] { SetReadSecretHook(std::move(previous)); });
    EXPECT_EQ(TVEZOElevationTool::ServiceKey(), u"S3cr3t-Key"_s);
    QStringList logged;
    // Qt takes a plain function pointer as message handler, so the lambda cannot capture the list.
    // The static pointer gives it access.
    static QStringList* sink = nullptr;
    sink = &logged;
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { sink->append(message); });
    std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
    tool->BuildRequests(TVEZOElevationTool::ServiceKey());
    EXPECT_TRUE(tool->Requests().first().contains(u"key=S3cr3t-Key&"_s));
    const GisTestSupport::TRaised raised = GisTestSupport::RaisedBy([&] { tool->LoadElevations(); });
    // The handler is taken off right after the load, before the checks write output of their own.
    // The lines collected until then must be free of the key just like the error text.
    qInstallMessageHandler(before);
    EXPECT_TRUE(raised.Text().contains(u"key=***"_s)) << raised.Text().toStdString();
    EXPECT_FALSE(raised.Text().contains(u"S3cr3t"_s)) << raised.Text().toStdString();
    for (const QString& line : logged)
        EXPECT_FALSE(line.contains(u"S3cr3t"_s)) << line.toStdString();
}

// Checks the masking on plain strings. A secret is replaced where it stands as it is and where it
// stands percent-encoded, and the remaining text must come through unchanged.
TEST(GisServiceKeys, AKeyIsMaskedAsItStandsAndPercentEncodedAsAPasswordStaysMaskedAsBefore)
{
    const struct
    {
        // The second row has the encoded key twice, once with a capital Y: the encoded form is
        // found in either case, and the parameter after it stays. A blank or empty secret masks
        // nothing, since it would match harmless text.
        const char16_t* Text;
        const char16_t* Secret;
        const char16_t* Masked;
    } keys[] = {
        {u"GET /p?key=K&y#1 failed", u"K&y#1", u"GET /p?key=*** failed"},
        {u"GET /p?key=K%26y%231&x=1 and K%26Y%231", u"K&y#1", u"GET /p?key=***&x=1 and ***"},
        {u"key=plain, plain", u"plain", u"key=***, ***"},
        {u"key= ", u" ", u"key= "},
        {u"nothing to hide", u"", u"nothing to hide"},
    };
    for (const auto& c : keys) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_EQ(WDO_MaskSecret(QString::fromUtf16(c.Text), QString::fromUtf16(c.Secret), VEZO_KeyMask),
                  QString::fromUtf16(c.Masked));
    }
    // Without a mask of its own a password keeps the five stars of the connection messages.
    EXPECT_EQ(WDO_MaskSecret(u"login failed: pa%ss and pa%25ss"_s, u"pa%ss"_s),
              u"login failed: ***** and *****"_s);
}

TEST_F(GisElevationTool, AKeyWithTheQuerysOwnCharactersGoesPercentEncodedAndStaysMasked)
{
    Configure(u"KEY-OK"_s);
    // These characters have a meaning of their own in a query: & ends a value, # starts the
    // fragment, + can be read as a space and % begins an escape. Unencoded, the service would
    // receive a shortened or altered key.
    const QString key = u"K&y#1+2%3"_s;
    TWDOReadPasswordHook previous = SetReadSecretHook([&](const QString& name, QString& secret) {
        if (name != u"System\\ElevationKey"_s)
            return false;
        secret = key;
        return true;
    });
    const auto restore = qScopeGuard([&] { SetReadSecretHook(std::move(previous)); });
    std::unique_ptr<TVEZOElevationTool> tool = Tool(1);
    tool->LoadElevations();
    ASSERT_EQ(Fake.Server.Requests().size(), 13);
    const QString first = Fake.Server.Requests().first();
    EXPECT_TRUE(first.contains(u"?key=K%26y%231%2B2%253&callback=ElevationRequest&"_s))
        << first.toStdString();
    // Decoding the request as a server would must give back exactly the key, which rules out
    // encoding it twice.
    EXPECT_EQ(QUrlQuery(QUrl(first).query()).queryItemValue(u"key"_s, QUrl::FullyDecoded), key);
    EXPECT_EQ(tool->PointLayer()->ShapeCount(), 121);
    // Point 120 is alone in the thirteenth request and therefore gets the first height, 100.25.
    EXPECT_EQ(tool->Points()[120]->Z, 100.25);

    // A service that is not there: its error names the address with the key masked.
    std::unique_ptr<TLoopbackHTTPServer> gone = std::make_unique<TLoopbackHTTPServer>();
    const QString base = gone->BaseURL();
    gone.reset();
    // Changes the address in the running configuration while the key still comes from the hook. A
    // fresh tool is used because the first one already has its result.
    BorlexConfig()->WriteString(u"System"_s, u"ElevationServiceURL"_s, base);
    std::unique_ptr<TVEZOElevationTool> failing = Tool(1);
    const GisTestSupport::TRaised raised = GisTestSupport::RaisedBy([&] { failing->LoadElevations(); });
    EXPECT_TRUE(raised.Text().contains(u"key=***&"_s)) << raised.Text().toStdString();
    EXPECT_FALSE(raised.Text().contains(u"K&y"_s)) << raised.Text().toStdString();
    // Percent escapes may be written with small or capital digits, and the text around them may
    // change case as well, so the encoded key is looked for regardless of case.
    EXPECT_FALSE(raised.Text().contains(u"K%26y"_s, Qt::CaseInsensitive)) << raised.Text().toStdString();
}

// ---- The window from the map window's menu of more tools

namespace GisElevationToolTestDetail {

// Shared by the project that Open creates and by the documents linked to it, so the documents
// appear below that project in the tree.
const QString ProjectID = u"GIS002"_s;

// The program on a SQLite database with a project whose map "Terrain map" shows the areas of
// tests/fixtures/gis in EPSG:25832.
class GisElevationWindow : public ::testing::Test
{
protected:
    // Prepares the archive before a map window exists: the database with its project, the table
    // for the documents' description, the linked shapefile and last the map that refers to it.
    // Callers wrap it in ASSERT_NO_FATAL_FAILURE, because a fatal failure in here would otherwise
    // not end their test.
    void Open()
    {
        Driver.Start();
        Driver.Window().resize(1280, 800);
        QString whyNot;
        ASSERT_TRUE(OpenDatabaseWithProject(Driver, TTestBackend::SQLite, u"Terrain"_s, u"borlex_test_gis_elevation"_s,
                                            u"Hill"_s, ProjectID, whyNot))
            << whyNot.toStdString();
        // The pointer belongs to the application's list of databases; the fixture merely refers to
        // it.
        Database = BorlexApplication()->Databases()->FindDataBaseItem(u"Terrain"_s);
        ASSERT_NE(Database, nullptr);
        // Has to be registered before a layer is saved into the archive: the first window test
        // reads the stored style from this description's table.
        ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->MapSettings()->SetEPSGCode(25832);
        // The areas are marked for the mini map, and the preview of the elevation window is
        // expected to show exactly this layer beneath its points.
        map->AddLayerFromDocument(LinkFile(GisTestSupport::Fixture(u"areas.shp"_s)), u"SHP"_s, u"Areas"_s)
            ->LayerBasic()
            ->SetUseForMiniMap(true);
        Store(u"Terrain map"_s, map->SaveToBytes());
    }

    // Stores a document whose content lies in the database, passing true when it is added.
    // LinkFile passes false and gives a path instead. Both return the id assigned on adding.
    int32_t Store(const QString& name, const QByteArray& content)
    {
        auto item = NewItem(name, u"WGM"_s);
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        Database->DOCUMENTS_AddDocument(*item, true);
        return item->ADC_ID();
    }
    int32_t LinkFile(const QString& file)
    {
        auto item = NewItem(QFileInfo(file).fileName(), u"SHP"_s);
        item->SetADC_FILE(file);
        Database->DOCUMENTS_AddDocument(*item, false);
        return item->ADC_ID();
    }
    // Fills in what the two kinds of documents share. Without the project link the document would
    // not be found below the project's node.
    std::unique_ptr<TWClass_DocumentItem> NewItem(const QString& name, const QString& type)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(type);
        item->SetADCLink_PRJID(ProjectID);
        item->SetADCLink_INVID(u"PROJECT"_s);
        item->SetADCLink_DatabaseName(u"Terrain"_s);
        item->SetADC_DATETIME(46020.25);
        return item;
    }

    // A double click on the map's node; the window once its map has loaded.
    TMethVEzoWindow* OpenMap()
    {
        const QStringList database{u"Databases"_s, u"Terrain"_s};
        Driver.ExpandNode(database);
        QStringList project = database;
        // The node's caption may hold more than the project's name, so it is searched for by a
        // part of it. The database node was expanded beforehand so that its children can be
        // listed.
        for (const QString& caption : Driver.ChildCaptions(database))
            if (caption.contains(u"Hill"_s))
                project.append(caption);
        TGraphicsWindowLinkSteps links(Driver);
        const QStringList path = links.FindDocumentNode(project, u"Terrain map"_s);
        EXPECT_FALSE(path.isEmpty());
        if (path.isEmpty())
            return nullptr;
        links.DoubleClickNode(path);
        TMethVEzoWindow* window = nullptr;
        // The double click returns no window, so it is looked for among the open forms by its
        // type.
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (auto* found = dynamic_cast<TMethVEzoWindow*>(form))
                window = found;
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        // The window appears before its map is ready. Waiting for the map alone would not do: the
        // tools are usable once the select command reports a status other than 0.
        EXPECT_TRUE(Driver.WaitFor([&] {
            return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect) != 0;
        }));
        Driver.Settle();
        return window;
    }

    // The entry of the menu of more tools (or of the agency's menu) chosen with the keys, as a user
    // opens it.
    void ChooseTool(TMethVEzoWindow& window, int32_t number,
                    int32_t menuButton = TEGIS_Commands::CmdToolWindows)
    {
        // Set inside the timer's function, where a failed assertion ends that function alone. The
        // check of this flag at the end reports an entry that was not found.
        bool chosen = false;
        // The timer is started before the click, because the open menu can keep the click from
        // returning. The function then runs while the menu is on screen and finds it as the active
        // popup.
        QTimer::singleShot(200, &window, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* entry : menu->actions())
                if (entry->data().toInt() == number) {
                    EXPECT_TRUE(entry->isEnabled());
                    EXPECT_FALSE(entry->icon().isNull());
                    menu->setActiveAction(entry);
                    chosen = true;
                }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // A modal tool window opened by the entry is worked through within this click, so handlers
        // for it must be registered with the driver before ChooseTool is called.
        Driver.Click(window.Button(menuButton));
        Driver.Settle();
        EXPECT_TRUE(chosen);
    }

    TBorlexWindowDriver Driver;
    TWClass_Database* Database = nullptr;
    TElevationFake Fake;
};

} // namespace GisElevationToolTestDetail

TEST_F(GisElevationWindow, LessPointsLoadAndSaveAndInsertAddTheShapefileOfHeightsToTheMap)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Written into the live configuration after Open, since the fake's port is known only at run
    // time.
    BorlexConfig()->WriteString(u"System"_s, u"ElevationServiceURL"_s, Fake.Server.BaseURL());
    BorlexConfig()->WriteString(u"System"_s, u"ElevationKey"_s, u"KEY-OK"_s);
    TMethVEzoWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    const qsizetype layersBefore = window->Viewer().LayerCount();
    const QString file = Driver.Folder() + u"heights.shp"_s;
    bool seen = false;
    // The handler runs while the dialog is open and contains the whole session in it. It is
    // registered first; ChooseTool further down opens the window.
    Driver.OnWindow<TDlgVEZOOpenElevationTool>([&](QWidget& widget) {
        seen = true;
        auto& dialog = static_cast<TDlgVEZOOpenElevationTool&>(widget);
        EXPECT_EQ(dialog.windowTitle(), u"Load elevation data..."_s);
        // The preview holds the mini map's shapefile under the points.
        EXPECT_NE(dialog.Tool().PreviewViewer().FindLayer(u"Areas"_s), nullptr);
        for (QToolButton* button : {dialog.TBtn_MorePoints, dialog.TBtn_LessPoints, dialog.TBtn_Run,
                                    dialog.TBtn_Save, dialog.TBtn_2D, dialog.TBtn_3D, dialog.TBtn_Help}) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        EXPECT_EQ(dialog.TBtn_LessPoints->toolTip(), u"Less points"_s);
        EXPECT_FALSE(dialog.TBtn_Save->isVisible());
        // The window opens with density 2, that is 21 x 21 points. One click on Less leads to 11 x
        // 11 and to the lower limit, which disables the button.
        EXPECT_EQ(dialog.Tool().Points().size(), 441u);
        Driver.Click(dialog.TBtn_LessPoints);
        EXPECT_EQ(dialog.Tool().Points().size(), 121u);
        EXPECT_FALSE(dialog.TBtn_LessPoints->isEnabled());
        // While the heights load the whole bar rests.
        const auto answer = Fake.Server.Route;
        QList<bool> enabledWhileLoading;
        // Wraps the fake's answer to look at the buttons in the middle of the load. The states are
        // recorded for the first request only, so the list has four entries and not four for each
        // of the thirteen.
        Fake.Server.Route = [&](const QString& path, QByteArray& body, QByteArray& type) {
            if (enabledWhileLoading.isEmpty())
                for (QToolButton* button :
                     {dialog.TBtn_MorePoints, dialog.TBtn_LessPoints, dialog.TBtn_Run, dialog.TBtn_Help})
                    enabledWhileLoading.append(button->isEnabled());
            return answer(path, body, type);
        };
        EXPECT_TRUE(dialog.TBtn_MorePoints->isEnabled());
        Driver.Click(dialog.TBtn_Run);
        EXPECT_EQ(enabledWhileLoading, QList<bool>({false, false, false, false}));
        EXPECT_TRUE(dialog.TBtn_Help->isEnabled());
        EXPECT_EQ(Fake.Server.Requests().size(), 13);
        EXPECT_FALSE(dialog.ProgressBar->isVisible());
        // The result: 3-D shown, 2-D offered, the grid's buttons gone.
        EXPECT_FALSE(dialog.TBtn_Run->isVisible());
        EXPECT_TRUE(dialog.TBtn_Save->isVisible());
        // The button of the view that is showing is disabled; the other one offers the change.
        EXPECT_FALSE(dialog.TBtn_3D->isEnabled());
        Driver.Click(dialog.TBtn_2D);
        EXPECT_FALSE(dialog.Tool().View3D());
        // The answer to the file dialog is set up before the menu is used, because that dialog
        // opens as a consequence of the menu entry and waits for input.
        Driver.OnFileDialog(file);
        bool inserted = false;
        QTimer::singleShot(200, &dialog, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // The formats of the legend's export menu, in its order.
            auto* formats = menu->findChild<QMenu*>(u"Popup_Save_Formats"_s);
            ASSERT_NE(formats, nullptr);
            QList<int> commands;
            QStringList names;
            for (QAction* entry : formats->actions()) {
                commands << entry->data().toInt();
                names << entry->text();
            }
            using L = TEGIS_LegendCommands;
            EXPECT_EQ(commands, QList<int>({L::CmdExportSHP, L::CmdExportGML, L::CmdExportMIF,
                                            L::CmdExportKML, L::CmdExportJSON}));
            EXPECT_EQ(names, QStringList({LocalizedString(8518), LocalizedString(8519), LocalizedString(8521),
                                          LocalizedString(8525), LocalizedString(5024)}));
            // Chooses the entry by its object name and then checks the caption separately, so a
            // changed text fails with a clear message instead of the entry not being found.
            for (QAction* entry : menu->actions())
                if (entry->objectName() == u"SaveAndInsert"_s) {
                    EXPECT_EQ(entry->text(), u"Save elevation points and insert into map..."_s);
                    menu->setActiveAction(entry);
                    inserted = true;
                }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        Driver.Click(dialog.TBtn_Save);
        Driver.Settle();
        EXPECT_TRUE(inserted);
        // Closes the dialog; until then ChooseTool below does not return and the checks on the
        // file cannot begin.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ChooseTool(*window, TEGIS_Commands::CmdElevation);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    // The shapefile is read by a foreign tool, so writing and reading errors of the program cannot
    // cancel each other out. It must hold 121 points with a real number as height.
    const TOutsideToolRun info = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(info)) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Feature Count: 121"_s)) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Elevation: Real"_s)) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Elevation (Real) = 103.25"_s)) << info.Output.toStdString();
    // The file became a layer of the map and a document of the project, with the points' style.
    EXPECT_EQ(window->Viewer().LayerCount(), layersBefore + 1);
    TPJO_Database& physical = *Database->WDODatabase();
    // Queries the database file directly and not through the program. The joins require the
    // document, its project link and its description to exist, and the last column is 1 when the
    // stored style labels the points with their height.
    EXPECT_EQ(
        DatabaseClientRows(
            TTestBackend::SQLite, Driver.Folder() + u"site.db"_s,
            u"SELECT d.ADC_NAME, d.ADC_TYPE, l.PRJ_ID, t.EGISDISOPT LIKE '%Label.Field=Elevation%' FROM "_s +
                physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) + u" d INNER JOIN "_s +
                physical.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s) + u" l ON l.ADC_ID = d.ADC_ID INNER JOIN "_s +
                physical.WDO_GetPrefixTabName(u"ADC_DOC_THEM"_s) +
                u" t ON t.ADC_ID = d.ADC_ID WHERE d.ADC_NAME = 'heights.shp'"_s,
            u"borlex_test_gis_elevation"_s),
        QStringList{u"heights.shp|shp|GIS002|1"_s});
}

// Follows a service error up to the user: the dialog with the message appears over the tool
// window, which must stay usable afterwards.
TEST_F(GisElevationWindow, AServiceErrorShowsItsMessageWithTheKeyMaskedAndTheWindowStaysOpen)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    BorlexConfig()->WriteString(u"System"_s, u"ElevationServiceURL"_s, Fake.Server.BaseURL());
    BorlexConfig()->WriteString(u"System"_s, u"ElevationKey"_s, u"KEY-ERR"_s);
    TMethVEzoWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    // Starts collecting the entries of the error list, so that this second route by which a
    // message could show the key is checked too. The guard ends it with the test.
    InitErrorModuleList();
    const auto done = qScopeGuard([] { DoneErrorModuleList(); });
    QStringList shown;
    Driver.OnWindow<TDlgVEZOOpenElevationTool>([&](QWidget& widget) {
        auto& dialog = static_cast<TDlgVEZOOpenElevationTool&>(widget);
        // The error dialog has to be expected before the click on Run, because it opens during
        // that click.
        Driver.OnErrorDialog([&](const QStringList& lines) { shown = lines; });
        Driver.Click(dialog.TBtn_Run);
        Driver.Settle();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.TBtn_Run->isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ChooseTool(*window, TEGIS_Commands::CmdElevation);
    Driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.join(u' ').contains(u"invalid: ***"_s)) << shown.join(u' ').toStdString();
    // The expected mask alone would not rule out the key elsewhere, so each line of the dialog and
    // of the error list is searched for it.
    for (const QString& line : shown + (ErrorModuleList() ? *ErrorModuleList() : QStringList()))
        EXPECT_FALSE(line.contains(u"KEY-ERR"_s)) << line.toStdString();
}

// ---- The address search

namespace GisElevationToolTestDetail {

// The fake geocoding service: "Bahnhofstraße 1" is found with the viewport (52.1, 9.2) to
// (52.3, 9.6), "Nowhere" is not; "Empty" gets an empty body, "Array" a JSON array; the key
// "GKEY-DENIED" is refused.
void ServeGeocoding(TLoopbackHTTPServer& server)
{
    // The key is checked before the address, so a refused key gets its refusal for whatever
    // address is asked. An address the fake does not know gives the empty result of a successful
    // request.
    server.Route = [](const QString& path, QByteArray& body, QByteArray& type) {
        if (!path.startsWith(u"/maps/api/geocode/json?"_s))
            return false;
        const QUrlQuery query(QUrl(path).query());
        // Decoded fully, so that the comparison below sees the umlauts and spaces as typed. The
        // encoding itself is checked on the raw request in the tests.
        const QString address = query.queryItemValue(u"address"_s, QUrl::FullyDecoded);
        type = "application/json";
        if (query.queryItemValue(u"key"_s) == u"GKEY-DENIED"_s)
            body = R"({"error_message":"The provided API key is invalid.","results":[],"status":"REQUEST_DENIED"})";
        else if (address == u"Bahnhofstraße 1"_s)
            body = R"({"results":[{"address_components":[{"long_name":"1","short_name":"1","types":["street_number"]}],)"
                   R"("formatted_address":"Bahnhofstraße 1, Hannover","geometry":{"location":{"lat":52.2,"lng":9.4},)"
                   R"("location_type":"ROOFTOP","viewport":{"northeast":{"lat":52.3,"lng":9.6},)"
                   R"("southwest":{"lat":52.1,"lng":9.2}}},"place_id":"abc","types":["street_address"]}],"status":"OK"})";
        else if (address == u"Empty"_s)
            body.clear();
        else if (address == u"Array"_s)
            body = "[1,2]";
        else
            body = R"({"results":[],"status":"ZERO_RESULTS"})";
        return true;
    };
}

// echo "52.1 9.2 0" | cs2cs EPSG:4326 EPSG:25832 -f %.3f and the same of 52.3 9.6.
constexpr double SouthWestX = 513699.487;
constexpr double SouthWestY = 5772179.459;
constexpr double NorthEastX = 540914.226;
constexpr double NorthEastY = 5794575.424;

// The viewer shows the viewport: its centre, and the whole of it with one side as wide.
void ExpectViewport(const TW_GisViewer& viewer)
{
    // Viewer and viewport rarely have the same side ratio. For 600 x 400 pixels the ratio is 1.5,
    // the viewport has about 27215 / 22396 = 1.22, so the height fits exactly and the width shows
    // more than was asked for.
    const TGisExtent& shown = viewer.VisibleExtent();
    EXPECT_NEAR(shown.CenterX(), (SouthWestX + NorthEastX) / 2, 0.01);
    EXPECT_NEAR(shown.CenterY(), (SouthWestY + NorthEastY) / 2, 0.01);
    EXPECT_GE(shown.Width(), NorthEastX - SouthWestX - 0.01);
    EXPECT_GE(shown.Height(), NorthEastY - SouthWestY - 0.01);
    EXPECT_TRUE(std::abs(shown.Width() - (NorthEastX - SouthWestX)) < 0.01 ||
                std::abs(shown.Height() - (NorthEastY - SouthWestY)) < 0.01);
}

// Needs neither a map nor a window: the search works on a bare viewer, whose coordinate system is
// the one the viewport is transformed into.
class GisAddressSearch : public ::testing::Test
{
protected:
    GisAddressSearch()
    {
        ServeGeocoding(Server);
        Viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
        Viewer.SetPixelSize(600, 400);
        Viewer.SetVisibleExtent(TGisExtent::Of(500000, 5760000, 501000, 5760400));
    }
    ~GisAddressSearch() override { FreeConfiguration(); }

    // Can be called again within a test to change the key; the search reads it for the next
    // request.
    void Configure(const QString& host, const QString& key)
    {
        ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[System]\nGeocodingServiceURL="_s + host +
                                                          u"\nGoogleAPIKey="_s + key + u"\n"_s));
    }

    QTemporaryDir FDir;
    TLoopbackHTTPServer Server;
    TW_GisViewer Viewer;
};

} // namespace GisElevationToolTestDetail

TEST_F(GisAddressSearch, TheAddressGoesPercentEncodedAndTheViewerShowsTheViewport)
{
    Configure(Server.BaseURL(), u"GKEY-INI"_s);
    // The text is encoded as UTF-8 and then percent-encoded: ß becomes the two bytes %C3%9F and
    // the space becomes %20, not a plus sign.
    EXPECT_EQ(TVEZOGoogleSearch::RequestURL(u"Bahnhofstraße 1"_s, TVEZOGoogleSearch::ServiceKey()),
              Server.BaseURL() + u"/maps/api/geocode/json?address=Bahnhofstra%C3%9Fe%201&key=GKEY-INI"_s);
    TVEZOGoogleSearch search;
    search.SetViewer(&Viewer);
    TW_GisViewer other;
    // Once a viewer is set, a second one is ignored. The search goes on moving the first.
    search.SetViewer(&other);
    EXPECT_EQ(search.Viewer(), &Viewer);
    search.SetText(u"Bahnhofstraße 1"_s);
    EXPECT_TRUE(search.Search());
    ASSERT_EQ(Server.Requests().size(), 1);
    EXPECT_EQ(Server.Requests().first(), u"/maps/api/geocode/json?address=Bahnhofstra%C3%9Fe%201&key=GKEY-INI"_s);
    EXPECT_EQ(search.State(), TVEZOGoogleSearch::gs_Found);
    // A found text counts as dealt with, and this is what lets the second call below return false
    // without a request.
    EXPECT_FALSE(search.InputChanged());
    ExpectViewport(Viewer);
    // Unchanged, the text is not asked again.
    EXPECT_FALSE(search.Search());
    EXPECT_EQ(Server.Requests().size(), 1);
}

// An answer belongs to the text that was sent. If the text has changed by the time it arrives, it
// must not mark the new one as found or not found, or the new text would be passed over.
TEST_F(GisAddressSearch, AnAnswerToATextChangedMeanwhileLeavesTheNewTextToSearch)
{
    Configure(Server.BaseURL(), u"GKEY-INI"_s);
    TVEZOGoogleSearch search;
    search.SetViewer(&Viewer);
    // The user types "Nowhere" while the answer to the first text is on its way.
    const auto answer = Server.Route;
    qsizetype typedAt = -1;
    Server.Route = [&](const QString& path, QByteArray& body, QByteArray& type) {
        // True for exactly one request per round: with 0 requests before the search, the first one
        // makes the size 1 and the text is changed during it. The next makes it 2 and is left
        // alone.
        if (Server.Requests().size() == typedAt + 1)
            search.SetText(u"Nowhere"_s);
        return answer(path, body, type);
    };
    // Found and nothing found: neither marks the new text.
    for (const QString& first : {u"Bahnhofstraße 1"_s, u"Nowhere2"_s}) {
        SCOPED_TRACE(first.toStdString());
        typedAt = Server.Requests().size();
        search.SetText(first);
        EXPECT_TRUE(search.Search());
        EXPECT_EQ(search.Text(), u"Nowhere"_s);
        // The round with a hit and the one without both end in the edited state, not in the state
        // of the answer that came.
        EXPECT_EQ(search.State(), TVEZOGoogleSearch::gs_Edited);
        EXPECT_TRUE(search.InputChanged());
        // The text typed meanwhile is asked next.
        EXPECT_TRUE(search.Search());
        ASSERT_EQ(Server.Requests().size(), typedAt + 2);
        EXPECT_TRUE(Server.Requests().last().contains(u"address=Nowhere&"_s))
            << Server.Requests().last().toStdString();
        EXPECT_EQ(search.State(), TVEZOGoogleSearch::gs_NoResults);
    }
}

TEST_F(GisAddressSearch, TheStatesAndErrorsOfTheAnswer)
{
    Configure(Server.BaseURL(), u"GKEY-INI"_s);
    TVEZOGoogleSearch search;
    search.SetViewer(&Viewer);
    // Kept as the measure for all following cases: none of them may move the map.
    const TGisExtent before = Viewer.VisibleExtent();
    // Nothing found: red, the view stays, and the same text may be asked again.
    search.SetText(u"Nowhere"_s);
    search.Search();
    EXPECT_EQ(search.State(), TVEZOGoogleSearch::gs_NoResults);
    // Unlike after a hit, the text still counts as changed, so a repeated search is possible, for
    // example once the service knows the address.
    EXPECT_TRUE(search.InputChanged());
    EXPECT_EQ(Viewer.VisibleExtent().XMin, before.XMin);
    search.SetText(u"Nowhere2"_s);
    EXPECT_EQ(search.State(), TVEZOGoogleSearch::gs_Edited);
    // Answers that are not a result at all raise errors: an empty body the hint about connection
    // and key, an array in place of an object the complaint about the value.
    const struct
    {
        const char16_t* Text;
        uint16_t Number;
        const char16_t* Message;
    } cases[] = {
        {u"Empty", 10136,
         u"The search produced no results. \r\nPlease check your online connection and the validity of your "
         u"GoogleAPIKey"},
        {u"Array", 11286, u"The input value is not a valid Object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        search.SetText(QString::fromUtf16(c.Text));
        const GisTestSupport::TRaised raised = GisTestSupport::RaisedBy([&] { search.Search(); });
        EXPECT_EQ(raised.Number, c.Number);
        EXPECT_EQ(raised.Text(), QString::fromUtf16(c.Message));
        EXPECT_EQ(Viewer.VisibleExtent().XMin, before.XMin);
    }
    // A refused key leaves the text black and the view as it was.
    Configure(Server.BaseURL(), u"GKEY-DENIED"_s);
    search.SetText(u"Bahnhofstraße 1"_s);
    // A refusal arrives as a proper answer with its own status and raises no error here. It is
    // kept apart from \"nothing found\", because it says nothing about the address.
    search.Search();
    EXPECT_EQ(search.State(), TVEZOGoogleSearch::gs_Edited);
    EXPECT_EQ(Viewer.VisibleExtent().XMin, before.XMin);
}

TEST_F(GisAddressSearch, TheSecretStoreKeyComesFirstAndAFailedRequestNamesTheAddressMasked)
{
    std::unique_ptr<TLoopbackHTTPServer> gone = std::make_unique<TLoopbackHTTPServer>();
    const QString base = gone->BaseURL();
    gone.reset();
    Configure(base, u"GKEY-INI"_s);
    // Only the entry of this key is answered from the hook, so its priority over GKEY-INI from the
    // INI file can be seen in the address built below.
    TWDOReadPasswordHook previous = SetReadSecretHook([](const QString& name, QString& secret) {
        if (name != u"System\\GoogleAPIKey"_s)
            return false;
        secret = u"G00gle-Secret"_s;
        return true;
    });
    const auto restore = qScopeGuard([&] { SetReadSecretHook(std::move(previous)); });
    EXPECT_TRUE(TVEZOGoogleSearch::RequestURL(u"x"_s, TVEZOGoogleSearch::ServiceKey())
                    .endsWith(u"&key=G00gle-Secret"_s));
    TVEZOGoogleSearch search;
    search.SetViewer(&Viewer);
    search.SetText(u"Bahnhofstraße 1"_s);
    const GisTestSupport::TRaised raised = GisTestSupport::RaisedBy([&] { search.Search(); });
    EXPECT_TRUE(raised.Text().contains(u"key=***"_s)) << raised.Text().toStdString();
    EXPECT_FALSE(raised.Text().contains(u"G00gle"_s)) << raised.Text().toStdString();
    // The failed request did not use up the text; the user can press search again without editing
    // it.
    EXPECT_TRUE(search.InputChanged());
}

// Plays a whole session with the keyboard: typing, Enter, impatient further keys, Enter again,
// then another text that is not found.
TEST_F(GisElevationWindow, TheAddressTypedAndEnteredTwiceMovesTheMapOnceAndNothingFoundTurnsRed)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    TLoopbackHTTPServer server;
    ServeGeocoding(server);
    BorlexConfig()->WriteString(u"System"_s, u"GeocodingServiceURL"_s, server.BaseURL());
    TMethVEzoWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    bool seen = false;
    Driver.OnWindow<TDlgVEZOGoogleSearch>([&](QWidget& widget) {
        seen = true;
        auto& dialog = static_cast<TDlgVEZOGoogleSearch&>(widget);
        EXPECT_EQ(dialog.windowTitle(), u"Go to..."_s);
        EXPECT_EQ(dialog.LB_Search->text(), u"Search:"_s);
        EXPECT_FALSE(dialog.BtnOk->toolTip().isEmpty());
        EXPECT_FALSE(dialog.BtnOk->icon().isNull());
        Driver.Activate(dialog.Edit_Search);
        QTest::keyClicks(dialog.Edit_Search, u"Bahnhofstraße 1"_s);
        // While the answer is on its way a second Enter and more keys go nowhere.
        const auto answer = server.Route;
        QList<bool> enabledWhileAsking;
        // Runs while the request is pending. The keys sent here must have no effect because the
        // field is disabled; a second Enter that got through would show as further entries in the
        // list.
        server.Route = [&](const QString& path, QByteArray& body, QByteArray& type) {
            enabledWhileAsking << dialog.Edit_Search->isEnabled() << dialog.BtnOk->isEnabled();
            QTest::keyClick(dialog.Edit_Search, Qt::Key_Return);
            QTest::keyClicks(dialog.Edit_Search, u"x"_s);
            return answer(path, body, type);
        };
        QTest::keyClick(dialog.Edit_Search, Qt::Key_Return);
        Driver.Settle();
        // Put back before the next search, since otherwise the wrapper would record and type again
        // during the second request.
        server.Route = answer;
        EXPECT_EQ(enabledWhileAsking, QList<bool>({false, false}));
        EXPECT_EQ(dialog.Edit_Search->text(), u"Bahnhofstraße 1"_s);
        EXPECT_TRUE(dialog.Edit_Search->isEnabled());
        // Disabling a field takes the focus away from it, so the dialog has to return it for the
        // user to go on typing.
        EXPECT_TRUE(dialog.Edit_Search->hasFocus());
        QTest::keyClick(dialog.Edit_Search, Qt::Key_Return);
        Driver.Settle();
        // Two Enters outside the request and one during it have led to a single request, because
        // the text did not change in between.
        EXPECT_EQ(server.Requests().size(), 1);
        EXPECT_TRUE(server.Requests().value(0).contains(u"address=Bahnhofstra%C3%9Fe%201&"_s))
            << server.Requests().value(0).toStdString();
        EXPECT_FALSE(dialog.BtnOk->isEnabled());
        EXPECT_EQ(dialog.Edit_Search->palette().color(QPalette::Text), QColor(Qt::darkGreen));
        ExpectViewport(window->Viewer());
        // Another text that is not found turns red; one more key turns it black again.
        QTest::keyClick(dialog.Edit_Search, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.Edit_Search, u"Nowhere"_s);
        EXPECT_TRUE(dialog.BtnOk->isEnabled());
        Driver.Click(dialog.BtnOk);
        Driver.Settle();
        EXPECT_EQ(server.Requests().size(), 2);
        EXPECT_EQ(dialog.Edit_Search->palette().color(QPalette::Text), QColor(Qt::red));
        QTest::keyClicks(dialog.Edit_Search, u"s"_s);
        EXPECT_EQ(dialog.Edit_Search->palette().color(QPalette::Text), QColor(Qt::black));
        // The map still shows the first address: neither the unsuccessful search nor the edited
        // text moves it.
        ExpectViewport(window->Viewer());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ChooseTool(*window, TEGIS_Commands::CmdSearchAddress);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    // Escape hides the window but does not delete it; the map window keeps it for the next time.
    ASSERT_NE(window->AddressSearch(), nullptr);
    EXPECT_FALSE(window->AddressSearch()->isVisible());
}

// The agency's portal settings with the fixture stylesheets, as BORLEX.INI gives them; the
// address-list stylesheet named as given.
void ConfigurePlenkPortal(const QString& baseURL, const QString& adressXmlToDS)
{
    // The settings are built in memory and read straight into the configuration, so a test can
    // call this again to exchange a stylesheet while the search window is open.
    TExtMemIniFile ini;
    ini.SetStringsFromString(
        u"[SpecialFunctions]\nNetworkPlenk=1\nURL_Gavrel_Streets="_s + baseURL +
        u"/streets\nURL_Gavrel_AdressList="_s + baseURL + u"/adr\nXTR_XmlToDS_Streets="_s +
        GisTestSupport::Fixture(u"agency/XTR_Streets_XmlToDS.xsl"_s) + u"\nXTR_DSToXML_Streets="_s +
        GisTestSupport::Fixture(u"agency/XTR_Streets_DSToXML.xsl"_s) + u"\nXTR_XmlToDS_Adress="_s +
        adressXmlToDS + u"\nXTR_DSToXML_Adress="_s +
        GisTestSupport::Fixture(u"agency/XTR_Adress_DSToXML.xsl"_s) + u"\n"_s);
    BorlexConfig()->ConfigSpecialFunctions()->ReadFromBorlexIni(ini);
}

// The agency's address search from its menu: a missing stylesheet gives 3692; the street typed key
// by key reaches the portal percent-encoded as UTF-8 and comes back as sent; a double click lists
// its addresses, and the address double-clicked is the centre at 1:5000 with the marker, which
// goes with the window and is not there when it opens again.
TEST_F(GisElevationWindow, TheAgencyAddressSearchListsStreetsAndAddressesAndMarksTheChosenOne)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Lives until the end of the test, so it also covers opening the search window a second time.
    const TNetworkPlenkScope plenk;
    TLoopbackHTTPServer server;
    TMethVEzoWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    // The target lies off the present centre, so centring on it must really move the map. Two
    // decimals are enough to carry these offsets through the portal's answer.
    const double x = window->Viewer().VisibleExtent().CenterX() + 40.5;
    const double y = window->Viewer().VisibleExtent().CenterY() - 25.25;
    server.Route = [&](const QString& path, QByteArray& body, QByteArray& type) {
        type = "text/xml";
        // The exact comparison is part of the test: a name in another encoding would not match,
        // the request would be declined and the list would stay empty.
        if (path == u"/streets?strname=M%C3%BCllerstra%C3%9Fe"_s) {
            // The literals are divided after the byte escapes because a hexadecimal escape takes
            // in every following hex digit: \\x9F directly before an e would be read as one longer
            // number.
            body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><answer>"
                   "<street name=\"M\xC3\xBCllerstra\xC3\x9F"
                   "e\" district=\"Nord\" key=\"4711\"/>"
                   "<street name=\"M\xC3\xBCllerstra\xC3\x9F"
                   "e\" district=\"S\xC3\xBC"
                   "d\" key=\"4712\"/></answer>";
            return true;
        }
        // The key of the second street. The first has 4711, so a double click that sent the wrong
        // row would get no answer.
        if (path == u"/adr?strnr=4712"_s) {
            body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><answer>"
                   "<address street=\"M\xC3\xBCllerstra\xC3\x9F"
                   "e\" number=\"1\" key=\"4712\" x=\"1\" y=\"2\"/>"
                   "<address street=\"M\xC3\xBCllerstra\xC3\x9F"
                   "e\" number=\"3a\" key=\"4712\" zip=\"30159\" x=\"" +
                   QByteArray::number(x, 'f', 2) + "\" y=\"" + QByteArray::number(y, 'f', 2) +
                   "\"/></answer>";
            return true;
        }
        return false;
    };
    // The stylesheet that is absent belongs to the address list, yet the search for streets is to
    // be refused already, before the portal is asked.
    const QString missing = GisTestSupport::Fixture(u"agency/XTR_Missing_XmlToDS.xsl"_s);
    ConfigurePlenkPortal(server.BaseURL(), missing);
    ChooseTool(*window, TEGIS_Commands::CmdAgencySearchAddress, TEGIS_Commands::CmdAgency);
    TDlgVEZOPlenkSearchAdress* dialog = window->AgencyAddressSearch();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), u"Search address... (Quendel)"_s);
    EXPECT_FALSE(dialog->btn_Search->isEnabled());
    EXPECT_FALSE(dialog->btn_Search->toolTip().isEmpty());
    EXPECT_FALSE(dialog->btn_Search->icon().isNull());

    Driver.Activate(dialog->ED_Street);
    // Enter without a name asks nothing.
    QTest::keyClick(dialog->ED_Street, Qt::Key_Return);
    Driver.Settle();
    EXPECT_TRUE(server.Requests().isEmpty());
    // Key by key; the letters beyond ASCII come as the keyboard sends them, key and text.
    for (const QChar letter : u"Müllerstraße"_s) {
        // QTest types single characters of ASCII directly. For the others key code and text are
        // sent separately: ü has the code of the capital Ü with the small letter as text, while ß
        // has no single capital and keeps its own code.
        if (letter.unicode() < 0x80) {
            QTest::keyClick(dialog->ED_Street, letter.toLatin1());
        } else {
            const auto key = Qt::Key(letter.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, dialog->ED_Street, key, QString(letter), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, dialog->ED_Street, key, QString(letter), Qt::NoModifier);
        }
    }
    EXPECT_EQ(dialog->ED_Street->text(), u"Müllerstraße"_s);
    EXPECT_TRUE(dialog->btn_Search->isEnabled());
    QStringList lines;
    Driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
    Driver.Click(dialog->btn_Search);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.join(u' ').contains(LocalizedStringFmt(3692, {TWVariant::FromString(missing)})))
        << lines.join(u" | "_s).toStdString();
    // Still no request: the settings are checked before anything goes to the portal.
    EXPECT_TRUE(server.Requests().isEmpty());

    ConfigurePlenkPortal(server.BaseURL(), GisTestSupport::Fixture(u"agency/XTR_Adress_XmlToDS.xsl"_s));
    QTest::keyClick(dialog->ED_Street, Qt::Key_Return);
    Driver.Settle();
    EXPECT_EQ(server.Requests(), QStringList{u"/streets?strname=M%C3%BCllerstra%C3%9Fe"_s});
    ASSERT_EQ(dialog->Grid_Streets->rowCount(), 2);
    EXPECT_EQ(dialog->Grid_Streets->item(1, 0)->text(), u"Müllerstraße"_s);
    EXPECT_EQ(dialog->Grid_Streets->item(1, 1)->text(), u"Süd"_s);
    // The third column holds the street's key and has no caption of its own, so it shows its
    // number.
    EXPECT_EQ(dialog->Grid_Streets->horizontalHeaderItem(2)->text(), u"Field 3"_s);
    EXPECT_EQ(dialog->Grid_Adr->rowCount(), 0);

    // A click on the row, then a double click on it, as a user chooses.
    const auto doubleClickRow = [&](QTableWidget* grid, int row) {
        // The rectangle is given in coordinates of the grid's viewport, so the mouse events go to
        // the viewport and not to the grid, whose headers would shift them.
        const QPoint at = grid->visualItemRect(grid->item(row, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        Driver.Settle();
    };
    doubleClickRow(dialog->Grid_Streets, 1);
    EXPECT_EQ(server.Requests().value(1), u"/adr?strnr=4712"_s);
    QTableWidget* adresses = dialog->Grid_Adr;
    ASSERT_EQ(adresses->rowCount(), 2);
    EXPECT_EQ(adresses->item(1, 1)->text(), u"3a"_s);
    // Listing the addresses marks nothing yet; the marker belongs to a chosen address.
    EXPECT_TRUE(window->ViewerCanvas()->Overlays().empty());

    doubleClickRow(adresses, 1);
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterX(), x, 0.01);
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterY(), y, 0.01);
    EXPECT_NEAR(window->Viewer().ScaleNumber(), 5000, 0.5);
    EXPECT_TRUE(dialog->HasAdressResult());
    double px = 0;
    double py = 0;
    // The marker is an overlay in pixels of the canvas. The expected place is therefore calculated
    // from the map coordinates after the map has been centred and scaled.
    window->Viewer().MapToClient(x, y, px, py);
    const std::vector<TGisOverlay>& overlays = window->ViewerCanvas()->Overlays();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays.front().Kind, TGisOverlay::TKind::Cross);
    EXPECT_NEAR(overlays.front().Point.x(), px, 0.5);
    EXPECT_NEAR(overlays.front().Point.y(), py, 0.5);

    // Escape closes; opened again, it shows no marker until an address is chosen.
    QTest::keyClick(dialog, Qt::Key_Escape);
    Driver.Settle();
    EXPECT_FALSE(dialog->isVisible());
    // The marker goes when the window is hidden, although the dialog object lives on. The same
    // pointer is used when it opens again, and the earlier choice must be forgotten by then.
    EXPECT_TRUE(window->ViewerCanvas()->Overlays().empty());
    ChooseTool(*window, TEGIS_Commands::CmdAgencySearchAddress, TEGIS_Commands::CmdAgency);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->HasAdressResult());
    EXPECT_TRUE(window->ViewerCanvas()->Overlays().empty());
    QTest::keyClick(dialog, Qt::Key_Escape);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
}

// An address list whose stylesheet writes ISO-8859-1 shows "Straße" and "Müller" as the portal
// sent them, in UTF-8 or in ISO-8859-1.
TEST_F(GisElevationWindow, TheAddressListOfALatin1StylesheetShowsItsLettersOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const TNetworkPlenkScope plenk;
    TLoopbackHTTPServer server;
    TMethVEzoWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    server.Route = [&](const QString& path, QByteArray& body, QByteArray& type) {
        type = "text/xml";
        if (path == u"/streets?strname=Ring"_s) {
            body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><answer>"
                   "<street name=\"Ring\" district=\"Nord\" key=\"12\"/></answer>";
            return true;
        }
        if (path == u"/adr?strnr=12"_s) {
            // This portal answer is in UTF-8, where ß takes two bytes. The stylesheet turns it
            // into ISO-8859-1 output, so the result has to be read by its declared encoding and
            // not once more as UTF-8.
            body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><answer>"
                   "<address street=\"Ringstra\xC3\x9F"
                   "e\" number=\"1\" key=\"12\" town=\"M\xC3\xBCller\" "
                   "x=\"1\" y=\"2\"/></answer>";
            return true;
        }
        if (path == u"/streets?strname=Alt"_s) {
            body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><answer>"
                   "<street name=\"Alt\" district=\"S\xC3\xBC"
                   "d\" key=\"13\"/></answer>";
            return true;
        }
        if (path == u"/adr?strnr=13"_s) {
            // The same letters as single bytes, \\xDF and \\xFC, under a declaration of
            // ISO-8859-1. Both cases must lead to the same text in the grid.
            body = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><answer>"
                   "<address street=\"Alte Stra\xDF"
                   "e\" number=\"2\" key=\"13\" town=\"M\xFCller\" "
                   "x=\"1\" y=\"2\"/></answer>";
            return true;
        }
        return false;
    };
    ConfigurePlenkPortal(server.BaseURL(),
                         GisTestSupport::Fixture(u"agency/XTR_Adress_Latin1_XmlToDS.xsl"_s));
    ChooseTool(*window, TEGIS_Commands::CmdAgencySearchAddress, TEGIS_Commands::CmdAgency);
    TDlgVEZOPlenkSearchAdress* dialog = window->AgencyAddressSearch();
    ASSERT_NE(dialog, nullptr);
    const struct
    {
        QString Typed;
        QString Street;
    } cases[] = {{u"Ring"_s, u"Ringstraße"_s}, {u"Alt"_s, u"Alte Straße"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Driver.Activate(dialog->ED_Street);
        // The field still holds the text of the previous case, so it is emptied before typing. The
        // search window itself stays open for both cases.
        dialog->ED_Street->selectAll();
        QTest::keyClick(dialog->ED_Street, Qt::Key_Delete);
        QTest::keyClicks(dialog->ED_Street, c.Typed);
        QTest::keyClick(dialog->ED_Street, Qt::Key_Return);
        Driver.Settle();
        ASSERT_EQ(dialog->Grid_Streets->rowCount(), 1);
        const QPoint at = dialog->Grid_Streets->visualItemRect(dialog->Grid_Streets->item(0, 0)).center();
        QTest::mouseClick(dialog->Grid_Streets->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dialog->Grid_Streets->viewport(), Qt::LeftButton, {}, at);
        Driver.Settle();
        QTableWidget* adresses = dialog->Grid_Adr;
        ASSERT_EQ(adresses->rowCount(), 1);
        // Street and town are compared as whole strings, so letters decoded twice or not at all
        // would be noticed in either column.
        EXPECT_EQ(adresses->item(0, 0)->text(), c.Street);
        EXPECT_EQ(adresses->item(0, 4)->text(), u"Müller"_s);
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
}

TEST_F(GisAddressSearch, TheHelpShowsASampleStreetAddress)
{
    // The dialog is made without a map or viewer. In this mode it fills in a sample for the
    // picture in the help and must not need a viewer to do so.
    TDlgVEZOGoogleSearch dialog;
    dialog.SetHelpCtrlClassMode(1);
    EXPECT_EQ(dialog.Edit_Search->text(), u"Bahnhofstraße 1, 30159 Hannover"_s);
    EXPECT_EQ(dialog.Search().Viewer(), nullptr);
}
