// The digitising of shapes in the map window's function library, without widgets: a map of a
// square area and a road, a viewer of one pixel per map unit, and the gestures of a user as the
// window hands them on.

#include "GisShapeLayerSupport.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/window/TEGIS_Functions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace GisShapeLayerSupport;

namespace GisShapeEditorTestDetail {

// One gesture at a map point.
struct TStep
{
    enum TKind : uint8_t
    {
        Click, // press and release
        Press,
        Move, // with the left button held
        Release,
        Double, // the second press of a double click
        End,    // "Stop editing"
        Delete, // Del on the viewer
        Cancel, // Escape
        Clear,  // the double-click timer has run out
    };
    TKind Kind;
    // Map units, not pixels. Steps that need no position leave both at zero.
    double X = 0;
    double Y = 0;
};

// One row of the table: the gestures, and the state they have to leave in the editor, the layer
// and the messages.
struct TCase
{
    // Also becomes the name of the test, with an underscore for whatever is not a letter or digit,
    // so two rows must still differ after that replacement.
    const char* Name;
    TWClass_VEZO_Map::TEGIS_DigiMode Mode;
    // The layer worked on: the areas (a square 0..100) or the road (a line).
    bool Road;
    std::vector<TStep> Steps;
    // What is found afterwards.
    bool Editing;
    qsizetype ShapeCount;
    // The vertices of the shape of this uid (none: not checked).
    int64_t Uid;
    std::vector<std::pair<double, double>> Vertices;
    bool SquareHidden;
    // The error the gestures end with; empty for none.
    uint16_t Error;
    // The note shown; 0 for none.
    uint16_t Note;
};

using S = TStep;
// The ring is listed without repeating its first point at the end, which is how the layer stores
// its parts.
const std::vector<std::pair<double, double>> Square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
constexpr auto ModePolygon = TWClass_VEZO_Map::digimode_Polygon;
constexpr auto ModeEdit = TWClass_VEZO_Map::digimode_Edit;

// One case a line: gestures, then what they leave.
// clang-format off
const TCase Cases[] = {
    {"three clicks and Stop editing make a polygon of three vertices", ModePolygon, false,
     {{S::Click, 10, 120}, {S::Click, 60, 120}, {S::Click, 60, 140}, {S::End}},
     false, 2, 2, {{10, 120}, {60, 120}, {60, 140}}, false, 0, 0},
    {"while editing each click adds a vertex", ModePolygon, false,
     {{S::Click, 10, 120}, {S::Click, 60, 120}},
     true, 2, 2, {{10, 120}, {60, 120}}, false, 0, 0},
    {"a double click ends the polygon and its last release starts none", ModePolygon, false,
     {{S::Click, 10, 120}, {S::Click, 60, 120}, {S::Click, 60, 140}, {S::Double, 60, 140}, {S::Release, 60, 140}},
     false, 2, 2, {{10, 120}, {60, 120}, {60, 140}}, false, 0, 0},
    {"once the double click is over a click starts the next polygon", ModePolygon, false,
     {{S::Click, 10, 120}, {S::Double, 10, 120}, {S::Release, 10, 120}, {S::Clear}, {S::Click, 70, 130}},
     true, 3, 3, {{70, 130}}, false, 0, 0},
    {"Del deletes the polygon being digitised and the next click begins a new one", ModePolygon, false,
     {{S::Click, 10, 120}, {S::Click, 60, 120}, {S::Delete}, {S::Click, 60, 140}, {S::Click, 70, 150}, {S::End}},
     false, 2, 3, {{60, 140}, {70, 150}}, false, 0, 0},
    {"Escape gives the polygon up", ModePolygon, false,
     {{S::Click, 10, 120}, {S::Click, 60, 120}, {S::Cancel}},
     false, 1, 1, Square, false, 0, 0},
    {"a line layer takes no polygon", ModePolygon, true, {{S::Click, 10, 120}}, false, 1, -1, {}, false, 11260, 0},
    {"a click on the area takes it, a drag moves the vertex nearest the press", ModeEdit, false,
     {{S::Click, 100, 50}, {S::Press, 97, 103}, {S::Move, 105, 110}, {S::Move, 110, 95}, {S::Release, 110, 95},
      {S::End}},
     false, 1, 1, {{0, 0}, {100, 0}, {110, 95}, {0, 100}}, false, 0, 0},
    {"a press 6 pixels from every vertex moves none", ModeEdit, false,
     {{S::Click, 100, 50}, {S::Press, 106, 100}, {S::Move, 120, 120}, {S::Release, 120, 120}},
     true, 1, 1, Square, false, 0, 0},
    {"a click away from every shape takes none", ModeEdit, false,
     {{S::Click, 130, 50}, {S::Press, 100, 100}, {S::Move, 120, 120}, {S::Release, 120, 120}},
     false, 1, 1, Square, false, 0, 0},
    {"Escape puts a moved vertex back", ModeEdit, false,
     {{S::Click, 100, 50}, {S::Press, 100, 100}, {S::Move, 120, 120}, {S::Release, 120, 120}, {S::Cancel}},
     false, 1, 1, Square, false, 0, 0},
    {"Del on an existing area hides it, and ending stores nothing but says so", ModeEdit, false,
     {{S::Click, 100, 50}, {S::Press, 100, 100}, {S::Move, 120, 120}, {S::Release, 120, 120}, {S::Delete}, {S::End}},
     false, 1, -1, {}, true, 0, 11262},
};
// clang-format on

class TShapeEditorFixture : public ::testing::Test
{
protected:
    TShapeEditorFixture()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        RegisterShapeLayer(Registry);
        Areas = AddShapeLayer(*Map, u"Areas"_s, {u"NAME"_s},
                              {Polygon({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, {u"A"_s})});
        // The road lies at a height of 150, well above the square, so gestures aimed at one do not
        // touch the other.
        Roads = AddShapeLayer(*Map, u"Roads"_s, {u"NAME"_s}, {Line({{0, 150, 0}, {150, 150, 0}}, {u"R1"_s})});
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        // 200 pixels for 200 map units in both directions give a zoom of exactly 1, so distances
        // in the table can be read as pixels.
        Viewer.SetPixelSize(200, 200);
        Viewer.SetVisibleExtent(TGisExtent::Of(-50, -25, 150, 175));
        Functions.SetCurrentMap(Map.get());
        // Messages are recorded instead of shown, since a real dialog would halt the test until
        // somebody closed it. White space is simplified so that line breaks in the text do not
        // matter. The hook uses this fixture and must not outlive it.
        FOldHook = SetMessageDialogHook([this](const TMessageDialogRequest& request) {
            Notes.push_back(request.Caption + u": "_s + request.Text.simplified());
            return 1;
        });
    }
    ~TShapeEditorFixture() override
    {
        // The functions let go of the map while it still exists. After that the earlier hook is
        // put back, because the recorder refers to members that are about to be destroyed.
        Functions.SetCurrentMap(nullptr);
        SetMessageDialogHook(FOldHook);
    }

    // The gestures are written in map units but the functions take window pixels, so each point
    // passes through the viewer's current extent.
    QPointF Pixel(double x, double y) const
    {
        double px = 0;
        double py = 0;
        Viewer.MapToClient(x, y, px, py);
        return QPointF(px, py);
    }
    void Run(const TStep& step)
    {
        // Computed for each step, although steps such as ending or deleting do not use it.
        const QPointF at = Pixel(step.X, step.Y);
        switch (step.Kind) {
        // Press and release fall on the same point, so no vertex is dragged by a click.
        case TStep::Click:
            Functions.MouseDown(Qt::LeftButton, {}, at.x(), at.y());
            Functions.MouseUp(Qt::LeftButton, {}, at.x(), at.y());
            break;
        case TStep::Press:
            Functions.MouseDown(Qt::LeftButton, {}, at.x(), at.y());
            break;
        case TStep::Move:
            Functions.MouseMove({}, at.x(), at.y(), true);
            break;
        case TStep::Release:
            Functions.MouseUp(Qt::LeftButton, {}, at.x(), at.y());
            break;
        // The double click is handed on without a position, so the coordinates given in such a
        // step have no effect. The vertex comes from the click before it.
        case TStep::Double:
            Functions.DblClick();
            break;
        case TStep::End:
            Functions.EndEdit();
            break;
        case TStep::Delete:
            Functions.DoDelete();
            break;
        case TStep::Cancel:
            Functions.CancelEdit();
            break;
        case TStep::Clear:
            Functions.ClearDoubleClick();
            break;
        }
    }

    // The functions are declared after the viewer and the map they work on, and so are destroyed
    // before them.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    TWClass_GisTestShapeLayer* Areas = nullptr;
    TWClass_GisTestShapeLayer* Roads = nullptr;
    TEGIS_Functions Functions;
    std::vector<QString> Notes;

private:
    TMessageDialogHook FOldHook;
};

class GisShapeEditor : public TShapeEditorFixture, public ::testing::WithParamInterface<TCase>
{
};

TEST_P(GisShapeEditor, TheGesturesGiveTheShape)
{
    const TCase& row = GetParam();
    // The case with a press 6 pixels from a vertex holds only at this scale, so any other zoom
    // stops the test at once.
    ASSERT_DOUBLE_EQ(Viewer.Zoom(), 1.0);
    TW_GisLayerVector& layer = *(row.Road ? Roads : Areas)->TatukVectorLayer();
    // Layer and mode are set first, then the method that switches digitising on, so the first
    // gesture finds all three in place.
    Map->SetActiveLayer(&layer);
    Map->DigiMode = row.Mode;
    Map->SetCurrentMethod(TWClass_VEZO_Map::methDigitize);
    // The two counters and the number of cancelled edits have to balance. In the row where a click
    // follows a finished double click, two edits were started, one ended and one is still open: 1
    // + 0 = 2 - 1. For Escape it is 0 + 1 = 1 - 0.
    int started = 0;
    int ended = 0;
    Functions.OnStartEdit = [&] { ++started; };
    Functions.OnEndEdit = [&] { ++ended; };
    QString error;
    int cancelled = 0;
    for (const TStep& step : row.Steps) {
        // Asked before the step runs, because cancelling ends the edit and the editor would then
        // say that nothing is open. An Escape without an open edit is not counted.
        if (step.Kind == TStep::Cancel && Functions.Editor().Editing())
            ++cancelled;
        // An error ends the gestures, as the layer refusing a polygon does in the row with the
        // road. The state is still checked afterwards, so a refused click must leave no half-begun
        // shape.
        try {
            Run(step);
        } catch (const EBorlexError& e) {
            error = e.Message();
            break;
        }
    }
    EXPECT_EQ(error, row.Error ? LocalizedString(row.Error) : QString());
    EXPECT_EQ(Functions.Editor().Editing(), row.Editing);
    EXPECT_EQ(layer.ShapeCount(), row.ShapeCount);
    // Rows with -1 check no vertices. A deleted shape's number is not given out again: after Del
    // the next polygon has uid 3 although the layer holds only two shapes.
    if (row.Uid > 0) {
        const TW_GisShape* shape = layer.ShapeByUid(row.Uid);
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(shape->Parts().size(), 1u);
        std::vector<std::pair<double, double>> vertices;
        for (const TGisPoint3D& p : shape->Parts().front())
            vertices.emplace_back(p.X, p.Y);
        EXPECT_EQ(vertices, row.Vertices);
    }
    // The square always has uid 1 in its layer. Del only hides an existing shape, so it can still
    // be found here and still counts in ShapeCount.
    if (!row.Road) {
        EXPECT_EQ(layer.ShapeByUid(1)->Hidden, row.SquareHidden);
    }
    // Every edit that started and ended was told to the window once; one given up is not.
    EXPECT_EQ(ended + cancelled, started - (row.Editing ? 1 : 0));
    // A row with a note expects exactly one message, with the common caption 3189 in front. Other
    // rows expect none, so an unexpected dialog makes them fail.
    if (row.Note) {
        EXPECT_EQ(Notes, std::vector<QString>({LocalizedString(3189) + u": "_s + LocalizedString(row.Note)}));
    } else {
        EXPECT_TRUE(Notes.empty());
    }
}

// GoogleTest allows only letters, digits and underscores in these names: "Escape gives the polygon
// up" turns into Escape_gives_the_polygon_up. The cast is needed because isalnum is undefined for
// negative values of char.
INSTANTIATE_TEST_SUITE_P(Cases, GisShapeEditor, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.Name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

class GisShapeEditorOverlay : public TShapeEditorFixture
{
};

TEST_F(GisShapeEditorOverlay, TheOverlayShowsTheShapeBeingEditedAndGoesWithIt)
{
    TW_GisLayerVector& layer = *Areas->TatukVectorLayer();
    Map->SetActiveLayer(&layer);
    Map->DigiMode = TWClass_VEZO_Map::digimode_Polygon;
    Map->SetCurrentMethod(TWClass_VEZO_Map::methDigitize);
    // The corners are converted once and kept as pixels of the first view; the later check of the
    // moved view compares with these old positions.
    const QPointF corners[] = {Pixel(10, 120), Pixel(60, 120), Pixel(60, 140)};
    for (const QPointF& at : corners) {
        Functions.MouseDown(Qt::LeftButton, {}, at.x(), at.y());
        Functions.MouseUp(Qt::LeftButton, {}, at.x(), at.y());
    }
    // A mark on each vertex and the ring shown closed.
    const std::vector<TGisOverlay>& overlays = Functions.Overlays();
    // Three crosses for the vertices and one line, in that order, make four overlays.
    ASSERT_EQ(overlays.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(overlays[size_t(i)].Kind, TGisOverlay::TKind::Cross);
        EXPECT_EQ(overlays[size_t(i)].Point, corners[i]);
    }
    EXPECT_EQ(overlays[3].Kind, TGisOverlay::TKind::Line);
    // The line has four points for three vertices, because the first corner is repeated to close
    // the ring on the screen.
    EXPECT_EQ(overlays[3].Line, QVector<QPointF>({corners[0], corners[1], corners[2], corners[0]}));
    // The view moves: the marks follow.
    Viewer.SetVisibleExtent(TGisExtent::Of(-40, -25, 160, 175));
    // The extent moved 10 units to the right, so at zoom 1 the marks must sit 10 pixels further
    // left. They are recalculated by this call from the map coordinates of the shape.
    Functions.UpdateEditOverlays();
    EXPECT_EQ(Functions.Overlays().front().Point, Pixel(10, 120));
    EXPECT_EQ(Functions.Overlays().front().Point, corners[0] - QPointF(10, 0));
    Functions.EndEdit();
    EXPECT_TRUE(Functions.Overlays().empty());
    EXPECT_TRUE(Functions.InDoubleClick());
    // Not digitising, Del and a click leave the shapes alone.
    Functions.ClearDoubleClick();
    // Ending the edit left the double-click state on, and it has just been cleared. So it is the
    // change of method, not that state, which makes the release and Del below do nothing.
    Map->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
    Functions.MouseUp(Qt::LeftButton, {}, corners[0].x(), corners[0].y());
    Functions.DoDelete();
    EXPECT_FALSE(Functions.Editor().Editing());
    // The square and the polygon finished above are both still there.
    EXPECT_EQ(layer.ShapeCount(), 2);
}

} // namespace GisShapeEditorTestDetail
