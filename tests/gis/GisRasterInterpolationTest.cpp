// The raster interpolation: the nearest-neighbour estimates against numpy's brute force
// (tests/fixtures/gis/ref/knn.txt), the grid search against the walk over every point, the
// resolution, the grid and its ESRI ASCII file (read back by gdalinfo), the colours, and the window
// opened from the legend of a map in the running program, on a SQLite file, PostgreSQL and MariaDB.

#include "DatabaseTestServers.h"
#include "GisShapeLayerSupport.h"
#include "GisTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_OutsideTools.h"

#include "archive/commands/TDocumentDescriptionRegistration.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TBorlexStream.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/ui/tools/TDlgVEZORasterInterpol.h"
#include "gis/ui/window/TMethVEzoWindow.h"
#include "gis/window/TEGIS_Commands.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexSpinEdit.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/tools/TInterpolation.h"
#include "gis/tools/TVEZORasterInterpolation.h"

#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

using namespace Qt::StringLiterals;
using namespace GisShapeLayerSupport;

namespace GisRasterInterpolationTestDetail {

// A click on the spin edit's up button.
void ClickSpinUp(TBorlexSpinEdit* spin)
{
    // The style can only place the up button from a filled option, and the spin box's own filling
    // method is protected, so the option is put together by hand from the widget's state. Symbols,
    // frame and rectangle must match what is on screen, or the computed button lies beside the
    // painted one and the click misses.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = spin->rect();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = spin->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = spin->hasFrame();
    const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
    // An invalid rectangle means the style gives no up button. The assertion then leaves this
    // helper alone; the calling test goes on and fails at its next value check.
    ASSERT_TRUE(up.isValid());
    QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
}

// Types the text key by key into the edit and leaves it by Tab.
void TypeAndTab(TBorlexWindowDriver& driver, TBorlexSpinEdit* edit, const QString& text)
{
    driver.Type(edit, text);
    // The Tab goes to the inner editor that holds the text, not to the spin edit around it.
    // Leaving the field is what makes it accept or refuse the typed value, so a test of a refusal
    // needs this key and not just the typing.
    QTest::keyClick(edit->Editor(), Qt::Key_Tab);
    driver.Settle();
}

// A click on the window's save button, and in the menu it opens one on the entry of the object
// name; the captions of the menu noted when asked for.
void ChooseSaveEntry(TBorlexWindowDriver& driver, TDlgVEZORasterInterpol& dialog, const QString& objectName,
                     QStringList* captions)
{
    // The choice is queued before the click below, so it runs from whichever event loop turns
    // while the menu is open. Queued after the click it would come too late if that click returns
    // only once the menu has closed. The dialog is the timer's context, so the call is dropped if
    // the dialog is gone. The captions pointer must stay valid until this has run.
    QTimer::singleShot(0, &dialog, [&driver, &dialog, objectName, captions] {
        QMenu* menu = dialog.FPopup_Save;
        ASSERT_TRUE(driver.WaitFor([menu] { return menu->isVisible(); }, 3000)) << "the menu did not open";
        for (QAction* action : menu->actions()) {
            EXPECT_FALSE(action->icon().isNull());
            if (captions)
                captions->append(action->text());
        }
        // The entry is found by its object name and not by its caption, so a changed text shows up
        // in the caption check alone. It is clicked with the mouse at its place in the menu, which
        // closes the menu the way a user's choice does.
        for (QAction* action : menu->actions())
            if (action->objectName() == objectName) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        ADD_FAILURE() << "the menu has no " << objectName.toStdString();
        // Without the wanted entry the menu is closed here, so that the test reports the failure
        // instead of waiting on an open menu.
        menu->close();
    });
    driver.Click(dialog.TBtn_Save);
    driver.Settle();
}

// Three parallel columns: index i of X, Y and Z together is one point. Fill takes the count from
// X, so the three must be equally long.
struct TPointSet
{
    std::vector<double> X;
    std::vector<double> Y;
    std::vector<double> Z;
};

// The sets of knn.py, made the same way.
std::map<QString, TPointSet> ReferenceSets()
{
    std::map<QString, TPointSet> sets;
    sets[u"corners"_s] = {{0, 100, 0, 100}, {0, 0, 100, 100}, {10, 20, 30, 40}};
    // Four points in one place: every distance ties, so the order of the neighbours rests on the
    // tie rule alone. The mean of the values is 12 / 4 = 3 and their median (2 + 3) / 2 = 2.5.
    sets[u"same"_s] = {{10, 10, 10, 10}, {10, 10, 10, 10}, {1, 2, 3, 6}};
    TPointSet& scatter = sets[u"scatter"_s];
    // No random numbers, so the script can make the same points. 101 and 67 are both prime, so a
    // pair of remainders returns only after 101 * 67 = 6767 steps and the 300 places all differ.
    // For i = 1 the point is (111, 106) with the value 14 - 5 + 0.25 = 9.25.
    for (int i = 0; i < 300; ++i) {
        scatter.X.push_back((i * 37 % 101) * 3.0);
        scatter.Y.push_back((i * 53 % 67) * 2.0);
        scatter.Z.push_back(double((i * 31) % 17) - 5 + 0.25 * i);
    }
    return sets;
}

void Fill(TInterpolation& interpolation, const TPointSet& set)
{
    // The count comes first, because AddXYZ writes into a numbered slot and raises an error for an
    // index outside the count.
    interpolation.SetCount(int(set.X.size()));
    for (size_t i = 0; i < set.X.size(); ++i)
        interpolation.AddXYZ(int(i), set.X[i], set.Y[i], set.Z[i]);
}

// Each line of the reference file holds seven cells: set, k, weighting, x, y, the expected
// estimate, and the indexes of the neighbours joined by commas. A fresh interpolation is filled
// for each line, so no setting carries over from the line before.
TEST(GisInterpolation, TheEstimatesAreThoseOfNumpysBruteForce)
{
    const std::map<QString, TPointSet> sets = ReferenceSets();
    QFile file(GisTestSupport::Fixture(u"ref/knn.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::map<QString, TWeightMode> modes = {
        {u"Gauss"_s, wmGauss}, {u"Average"_s, wmAverage}, {u"Median"_s, wmMedian}};
    int lines = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(line.toStdString());
        const QStringList cells = line.split(u' ');
        ASSERT_EQ(cells.size(), 7);
        TInterpolation interpolation;
        // at() throws on a set name that ReferenceSets does not make, so a mismatch between the
        // file and this code fails the test instead of comparing with an empty set.
        Fill(interpolation, sets.at(cells[0]));
        interpolation.NearestNeighbors = cells[1].toInt();
        interpolation.WeightingMode = modes.at(cells[2]);
        const double x = cells[3].toDouble();
        const double y = cells[4].toDouble();
        EXPECT_NEAR(interpolation.EstimateAtPoint(x, y), cells[5].toDouble(), 1e-9);
        // The neighbours are compared besides the estimate, in their order. An average hides a
        // wrong order, and where points tie for the last place a different choice could still give
        // a close estimate.
        std::vector<TInterpolation::TNeighbor> found;
        interpolation.NearestPoints(x, y, interpolation.NearestNeighbors, found);
        QStringList indexes;
        for (const TInterpolation::TNeighbor& neighbor : found)
            indexes.append(QString::number(neighbor.Index));
        EXPECT_EQ(indexes.join(u','), cells[6]);
        ++lines;
    }
    // The fixed count guards against a cut or empty reference file, with which the loop would pass
    // without checking anything.
    EXPECT_EQ(lines, 738);
}

// Clusters, a line, duplicates and a lattice of ties, asked inside and far outside.
TEST(GisInterpolation, TheGridSearchFindsExactlyTheNeighboursOfTheWalkOverEveryPoint)
{
    // The fixed seed gives the same points and nodes on each run of a build, so a failure can be
    // repeated.
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> unit(0, 1);
    // Points at distance 1 in rows of ten: point 37 lies at (7, 3). Many of them are equally far
    // from a node on the lattice, so both searches must settle ties alike. The lattice of 7 is a
    // single row with fewer points than the larger k ask for.
    const auto lattice = [](int n) {
        TPointSet set;
        for (int i = 0; i < n; ++i) {
            set.X.push_back(i % 10);
            set.Y.push_back(i / 10);
            set.Z.push_back(i);
        }
        return set;
    };
    std::vector<TPointSet> sets = {lattice(100), lattice(7)};
    TPointSet clusters;
    // The first two groups fill squares of 10 x 10 at x = 0 and x = 5000, the third a strip 10
    // wide and 4000 high at x = 10000. Most of the extent is empty, so a search that starts in a
    // gap has to widen far before it meets a point.
    for (int i = 0; i < 2000; ++i) {
        const double cx = (i % 3) * 5000.0;
        clusters.X.push_back(cx + unit(random) * 10);
        clusters.Y.push_back(unit(random) * (i % 3 == 2 ? 4000 : 10));
        clusters.Z.push_back(unit(random));
    }
    sets.push_back(clusters);
    TPointSet line;
    // The set has no width at all, and points i and i + 250 share a place, so just their indexes
    // tell them apart. The large coordinates are of the size real projected ones have.
    for (int i = 0; i < 500; ++i) {
        line.X.push_back(3500000.0);
        line.Y.push_back(5800000.0 + (i % 250) * 2.0);
        line.Z.push_back(i);
    }
    sets.push_back(line);
    // Nearly on one line: the ratio of the sides lies far beyond any bucket count.
    TPointSet flat;
    // The sides are 998000 and 2e-200, a ratio of about 5e205. Turned into an integer unchecked,
    // such a ratio overflows, so a bucket count must be limited before the conversion.
    for (int i = 0; i < 500; ++i) {
        flat.X.push_back(i * 2000.0);
        flat.Y.push_back((i % 3) * 1e-200);
        flat.Z.push_back(i);
    }
    sets.push_back(flat);
    for (size_t s = 0; s < sets.size(); ++s) {
        TInterpolation interpolation;
        Fill(interpolation, sets[s]);
        const auto [xLow, xHigh] = std::minmax_element(sets[s].X.begin(), sets[s].X.end());
        const auto [yLow, yHigh] = std::minmax_element(sets[s].Y.begin(), sets[s].Y.end());
        // The sides are taken as at least 1, so that the nodes also spread around the sets that
        // have no width or next to no height. A factor of unit * 3 - 1 runs from -1 to 2, which
        // puts the nodes up to one full side outside the extent in each direction.
        const double w = std::max(*xHigh - *xLow, 1.0);
        const double h = std::max(*yHigh - *yLow, 1.0);
        for (int q = 0; q < 300; ++q) {
            // A third of the nodes on the points themselves, the rest around them, some far away.
            double x = *xLow + (unit(random) * 3 - 1) * w;
            double y = *yLow + (unit(random) * 3 - 1) * h;
            // On a point itself the nearest distance is 0, and for the lattice the neighbours
            // around it tie. The random pair above is drawn all the same, so the sequence for the
            // later nodes does not depend on this branch. The remainder wraps around in small
            // sets: with 7 points q = 9 takes point 2.
            if (q % 3 == 0) {
                x = sets[s].X[size_t(q) % sets[s].X.size()];
                y = sets[s].Y[size_t(q) % sets[s].Y.size()];
            }
            // 100 is the cap on k. It takes in the whole of the first lattice and more than the
            // second one holds, where both searches must stop at the 7 points there are.
            for (const int k : {1, 3, 4, 10, 100}) {
                std::vector<TInterpolation::TNeighbor> grid;
                std::vector<TInterpolation::TNeighbor> walk;
                interpolation.NearestPoints(x, y, k, grid);
                interpolation.NearestPointsBruteForce(x, y, k, walk);
                // The lists must agree in length and order, not just in the points they contain,
                // since NearestPoints promises the same result as the plain walk.
                ASSERT_EQ(grid, walk) << "set " << s << " at " << x << " " << y << " k " << k;
            }
        }
    }
}

TEST(GisInterpolation, TheTableAndItsLimits)
{
    TInterpolation interpolation;
    // With no points there is no error but a NaN, for the estimate as well as for the range. The
    // range variables start at 0 to show that GetMinMaxRange overwrites them.
    EXPECT_TRUE(std::isnan(interpolation.EstimateAtPoint(0, 0)));
    double min = 0;
    double max = 0;
    interpolation.GetMinMaxRange(min, max);
    EXPECT_TRUE(std::isnan(min) && std::isnan(max));
    interpolation.SetCount(2);
    // Index 2 is the first one past a table of two. Both bad indexes raise a one-line error, and
    // the table can still be filled afterwards.
    EXPECT_EQ(GisTestSupport::RaisedBy([&] { interpolation.AddXYZ(2, 0, 0, 0); }).Lines.size(), 1);
    EXPECT_EQ(GisTestSupport::RaisedBy([&] { interpolation.AddXYZ(-1, 0, 0, 0); }).Lines.size(), 1);
    // Two points and k = 4: the two, and Average their mean everywhere.
    interpolation.AddXYZ(0, 0, 0, 3);
    interpolation.AddXYZ(1, 100, 50, 8);
    interpolation.WeightingMode = wmAverage;
    // Fewer points than k are no error: the mean of all there are is taken, (3 + 8) / 2 = 5.5, on
    // a point, between the two and far outside alike.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {50.0, 25.0}, {-300.0, 900.0}})
        EXPECT_DOUBLE_EQ(interpolation.EstimateAtPoint(x, y), 5.5);
    interpolation.GetMinMaxRange(min, max);
    EXPECT_EQ(min, 3);
    EXPECT_EQ(max, 8);
    // The corners (0,0,10), (100,0,20), (0,100,30), (100,100,40) at (25, 25).
    TInterpolation corners;
    Fill(corners, ReferenceSets().at(u"corners"_s));
    // The nearest corner holds 10 and pulls the Gauss estimate far below the plain mean of 25. The
    // median of an even number of values is the mean of the middle two, (20 + 30) / 2 = 25.
    EXPECT_NEAR(corners.EstimateAtPoint(25, 25), 14.45, 0.005);
    corners.WeightingMode = wmAverage;
    EXPECT_DOUBLE_EQ(corners.EstimateAtPoint(25, 25), 25);
    corners.WeightingMode = wmMedian;
    EXPECT_DOUBLE_EQ(corners.EstimateAtPoint(25, 25), 25);
    // k is capped at 100 whatever is asked.
    TInterpolation many;
    many.SetCount(150);
    // The nearest 100 points to (0, 0) hold 1 and the 50 behind them 1000. A single neighbour
    // beyond the cap would lift the mean from 1 to 1100 / 101, about 10.9.
    for (int i = 0; i < 150; ++i)
        many.AddXYZ(i, i, 0, i < 100 ? 1 : 1000);
    many.NearestNeighbors = 150;
    many.WeightingMode = wmAverage;
    EXPECT_DOUBLE_EQ(many.EstimateAtPoint(0, 0), 1);
    // Emptied, it estimates nothing.
    many.SetCount(0);
    EXPECT_TRUE(std::isnan(many.EstimateAtPoint(0, 0)));
}

// Works on the model classes without a window: a map in EPSG 25832 and a viewer, into which
// AddPoints loads a layer of known points and values.
class GisRasterInterpolation : public ::testing::Test
{
protected:
    GisRasterInterpolation()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        RegisterShapeLayer(Registry);
        Map->MapSettings()->SetEPSGCode(25832);
    }

    // A point layer over the extent, with the float field "VALUE" (and the text field "NAME").
    TWClass_GisTestShapeLayer* AddPoints(const std::vector<std::tuple<double, double, double>>& points)
    {
        // Every feature carries the same text for the one text field. The values come in later, as
        // a numeric field on the loaded vector layer.
        std::vector<TFeature> features;
        for (const auto& [x, y, z] : points)
            features.push_back(Point(x, y, {u"P"_s}));
        TWClass_GisTestShapeLayer* layer = AddShapeLayer(*Map, u"Points"_s, {u"NAME"_s}, features);
        // The map is loaded into the viewer before the vector layer is asked for, since the field
        // and its values are added to the layer that this loading brings up.
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        TW_GisLayerVector* vector = layer->TatukVectorLayer();
        // A check that returns a value cannot use ASSERT, which is for void functions, so the
        // failure is noted and the function left by hand.
        EXPECT_NE(vector, nullptr);
        if (!vector)
            return layer;
        vector->SetCRS(TW_GisCRS::FromEPSG(25832));
        const qsizetype field = vector->AddField(u"VALUE"_s, TGisFieldType::Float, 12, 3);
        // Shape() counts from 0 in the order the features were given, so shape i belongs to
        // points[i].
        for (size_t i = 0; i < points.size(); ++i)
            vector->Shape(qsizetype(i))->SetAttribute(field, std::get<2>(points[i]));
        return layer;
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // map goes before the viewer it was loaded into, and the scope before the registry it refers
    // to.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
};

// The two figures are tied by cell size = width / sqrt(count): 1000 / sqrt(10000) = 10, for 2500
// it is 20, and back from 50 it is (1000 / 50)^2 = 400. The count thus stands for a square on the
// width and is not the number of nodes, which here would be 101 * 51 = 5151.
TEST_F(GisRasterInterpolation, ALayer1000By500OpensWithCount10000AndCell10AndTheTwoEditsFollowEachOther)
{
    TWClass_GisTestShapeLayer* layer =
        AddPoints({{500000, 5700000, 1}, {501000, 5700500, 2}, {500300, 5700200, 4}});
    TVEZORasterInterpolation interpolation;
    interpolation.SetupFromLayer(layer);
    // The text field "NAME" is left out, as just numeric fields can be interpolated.
    EXPECT_EQ(interpolation.FieldNames(), QStringList{u"VALUE"_s});
    EXPECT_EQ(interpolation.Width(), 1000);
    EXPECT_EQ(interpolation.Height(), 500);
    EXPECT_EQ(interpolation.LayerEPSG(), 25832);
    EXPECT_EQ(interpolation.GridCount, 10000);
    EXPECT_EQ(interpolation.CellSize, 10);
    // No field chosen: nothing to run.
    EXPECT_FALSE(interpolation.CanRun());
    // The return value says whether the partner was recalculated.
    EXPECT_TRUE(interpolation.CountChanged(2500));
    EXPECT_DOUBLE_EQ(interpolation.CellSize, 20);
    EXPECT_TRUE(interpolation.CellSizeChanged(50));
    EXPECT_EQ(interpolation.GridCount, 400);
    // 0 or less leaves the partner.
    EXPECT_FALSE(interpolation.CellSizeChanged(0));
    EXPECT_FALSE(interpolation.CountChanged(-4));
    EXPECT_EQ(interpolation.GridCount, 400);
    EXPECT_DOUBLE_EQ(interpolation.CellSize, 50);
    // (1000 / 400)^2 = 6.25 rounds to 6.
    EXPECT_TRUE(interpolation.CellSizeChanged(400));
    EXPECT_EQ(interpolation.GridCount, 6);
}

TEST_F(GisRasterInterpolation, ARunGives101By51NodesAndTheFileThatGdalinfoReads)
{
    TWClass_GisTestShapeLayer* layer =
        AddPoints({{500000, 5700000, 1}, {501000, 5700500, 2}, {500300, 5700200, 4}});
    TVEZORasterInterpolation interpolation;
    interpolation.SetupFromLayer(layer);
    interpolation.LoadPoints(u"VALUE"_s);
    ASSERT_TRUE(interpolation.CanRun());
    EXPECT_EQ(interpolation.MinVal(), 1);
    EXPECT_EQ(interpolation.MaxVal(), 4);
    std::vector<int> rows;
    // The callback comes once per row with the number of rows as its second argument, which is
    // what a progress display needs.
    interpolation.CalculateGrid([&](int row, int count) {
        rows.push_back(row);
        EXPECT_EQ(count, 51);
    });
    EXPECT_EQ(rows.size(), 51u);
    const TCalcResults& results = interpolation.Results();
    // Nodes stand on both edges of the extent, so there is one more than there are cells: 1000 /
    // 10 + 1 = 101 and 500 / 10 + 1 = 51.
    EXPECT_EQ(results.Width, 101);
    EXPECT_EQ(results.Height, 51);
    EXPECT_EQ(results.ResultCount, 101 * 51);
    EXPECT_TRUE(interpolation.CanSave());
    EXPECT_EQ(interpolation.OutImage().size(), QSize(101, 51));
    // The south-west node lies on the point of value 1: the Gauss weights give it the most.
    TInterpolation check;
    // A second interpolation with the same points and the default settings gives the expected
    // values. The grid is indexed by column and then by row, with rows counted from the south:
    // [0][0] is the south-west node and [100][50] the north-east one.
    check.SetCount(3);
    check.AddXYZ(0, 500000, 5700000, 1);
    check.AddXYZ(1, 501000, 5700500, 2);
    check.AddXYZ(2, 500300, 5700200, 4);
    EXPECT_DOUBLE_EQ(results.Grid[0][0], check.EstimateAtPoint(500000, 5700000));
    EXPECT_DOUBLE_EQ(results.Grid[100][50], check.EstimateAtPoint(501000, 5700500));

    QTemporaryDir folder;
    const QString file = folder.filePath(u"grid.grd"_s);
    interpolation.WriteGridFile(file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    // Six header lines, 51 rows, and the empty piece that split leaves after the last line break.
    // The lines end in CR LF, so each piece keeps its CR.
    ASSERT_EQ(lines.size(), 6 + 51 + 1);
    EXPECT_EQ(lines[0], "NCOLS        101\r");
    EXPECT_EQ(lines[1], "NROWS        51\r");
    // The header names the outer corner of the first cell while the node is its centre, so half a
    // cell is taken off: 500000 - 5 and 5700000 - 5.
    EXPECT_EQ(lines[2], "XLLCORNER    499995\r");
    EXPECT_EQ(lines[3], "YLLCORNER    5699995\r");
    EXPECT_EQ(lines[4], "CELLSIZE     10\r");
    EXPECT_EQ(lines[5], "NODATA_VALUE -9999\r");
    EXPECT_EQ(lines.last(), "");
    const TOutsideToolRun info = RunOutsideTool(u"gdalinfo"_s, {file});
    ASSERT_TRUE(OutsideToolSucceeded(info)) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Driver: AAIGrid"_s)) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Size is 101, 51"_s)) << info.Output.toStdString();
    // The tool reports the upper left corner. Its northing is the lower edge plus all rows,
    // 5699995 + 51 * 10 = 5700505, so a row too many or too few would show here.
    EXPECT_TRUE(info.Output.contains(u"Origin = (499995.000000000000000,5700505.000000000000000)"_s))
        << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Pixel Size = (10.000000000000000,-10.000000000000000)"_s))
        << info.Output.toStdString();
    // The cell size changed after the run does not change the file until the next run.
    interpolation.CountChanged(2500);
    EXPECT_EQ(interpolation.GridFileText().split('\n').at(4), "CELLSIZE     10\r");
}

TEST_F(GisRasterInterpolation, ThreeByTwoNodesGiveTwoLinesOfThreeValuesTheNorthernRowFirst)
{
    // Values rising to the north-east; the extent 20 x 10 at cell size 10.
    TWClass_GisTestShapeLayer* layer =
        AddPoints({{0, 0, 1}, {10, 0, 2}, {20, 0, 3}, {0, 10, 4}, {10, 10, 5}, {20, 10, 6}});
    TVEZORasterInterpolation interpolation;
    interpolation.SetupFromLayer(layer);
    interpolation.LoadPoints(u"VALUE"_s);
    // Set directly, without CellSizeChanged, so the count does not follow. The run goes by the
    // cell size: 20 / 10 + 1 = 3 columns and 10 / 10 + 1 = 2 rows.
    interpolation.CellSize = 10;
    // One neighbour: each node takes its own point.
    interpolation.Interpolation().NearestNeighbors = 1;
    interpolation.CalculateGrid();
    const QList<QByteArray> lines = interpolation.GridFileText().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "NCOLS        3\r");
    EXPECT_EQ(lines[1], "NROWS        2\r");
    EXPECT_EQ(lines[2], "XLLCORNER    -5\r");
    // Values have two decimals and a blank after each, the last one included. The grid is stored
    // from the south, so the writer has to turn the rows round: the points at y = 10 come first.
    EXPECT_EQ(lines[6], "4.00 5.00 6.00 \r");
    EXPECT_EQ(lines[7], "1.00 2.00 3.00 \r");
    // North up in the picture: the start colour at the south-west, the end colour at the north-east.
    const QImage& image = interpolation.OutImage();
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(0, 128, 255));
    EXPECT_EQ(image.pixelColor(2, 0), QColor(255, 255, 0));
    // Another start colour repaints from the stored grid.
    interpolation.SetColors(0x000000FF, 0x00FF0000);
    EXPECT_EQ(interpolation.OutImage().pixelColor(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(interpolation.OutImage().pixelColor(2, 0), QColor(0, 0, 255));
    // The sample blends column by column up to the end colour.
    const QImage sample = interpolation.SampleImage(4, 2);
    EXPECT_EQ(sample.pixelColor(3, 1), QColor(0, 0, 255));
    // Column x of w takes the fraction (x + 1) / w of the way. Column 1 of 4 is at 2 / 4, where
    // red and blue both come to 127.5 and round to 128; the last column reaches the end colour
    // exactly.
    EXPECT_EQ(sample.pixelColor(1, 0), QColor(128, 0, 128));
}

TEST_F(GisRasterInterpolation, EqualValuesPaintTheStartColourAndAValueThatIsNoNumberStopsTheLoading)
{
    TWClass_GisTestShapeLayer* layer = AddPoints({{0, 0, 7}, {100, 0, 7}, {0, 50, 7}});
    TVEZORasterInterpolation interpolation;
    interpolation.SetupFromLayer(layer);
    interpolation.LoadPoints(u"VALUE"_s);
    // The lowest and the highest value are equal, so the fraction between the colours would be 0 /
    // 0. The painting has to catch this case and stay at the start colour.
    interpolation.CalculateGrid();
    for (int y = 0; y < interpolation.OutImage().height(); ++y)
        for (int x = 0; x < interpolation.OutImage().width(); ++x)
            ASSERT_EQ(interpolation.OutImage().pixelColor(x, y), QColor(0, 128, 255)) << x << " " << y;
    // An empty value: the conversion error, and nothing to run.
    TW_GisLayerVector* vector = layer->TatukVectorLayer();
    vector->Shape(1)->SetAttribute(vector->FindField(u"VALUE"_s), QVariant());
    const GisTestSupport::TRaised raised =
        GisTestSupport::RaisedBy([&] { interpolation.LoadPoints(u"VALUE"_s); });
    EXPECT_FALSE(raised.Lines.isEmpty());
    // A failed loading leaves an empty table, not the points of the earlier loading or those read
    // before the bad value. CanRun therefore refuses until a loading succeeds.
    EXPECT_EQ(interpolation.Interpolation().Count(), 0);
    EXPECT_FALSE(interpolation.CanRun());
    // The values as stored, all their digits; a text that is a number counts, another stops the
    // loading.
    const qsizetype value = vector->FindField(u"VALUE"_s);
    vector->Shape(0)->SetAttribute(value, 1234567.123456789);
    vector->Shape(1)->SetAttribute(value, u"-0.000123456789012345"_s);
    // This is 2^53 + 1, which a double cannot hold; it becomes 9007199254740992, the maximum
    // expected below. The other two values come back with all their digits, although the field is
    // declared with three decimals.
    vector->Shape(2)->SetAttribute(value, qlonglong(9007199254740993LL));
    interpolation.LoadPoints(u"VALUE"_s);
    EXPECT_EQ(interpolation.MaxVal(), 9007199254740992.0);
    EXPECT_EQ(interpolation.MinVal(), -0.000123456789012345);
    interpolation.SetWeightingMode(wmAverage);
    // With one neighbour the average is that point's own value, so the stored digits can be
    // compared exactly.
    interpolation.Interpolation().NearestNeighbors = 1;
    EXPECT_EQ(interpolation.Interpolation().EstimateAtPoint(0, 0), 1234567.123456789);
    // A stored text with a decimal comma is refused, unlike a comma typed into the window's cell
    // size edit.
    vector->Shape(1)->SetAttribute(value, u"12,5"_s);
    EXPECT_EQ(GisTestSupport::RaisedBy([&] { interpolation.LoadPoints(u"VALUE"_s); }).Text(),
              u"'12,5' is not a valid floating point value"_s);
    EXPECT_EQ(interpolation.Interpolation().Count(), 0);
    // A cell size of 0 is refused with its message.
    vector->Shape(1)->SetAttribute(vector->FindField(u"VALUE"_s), 8.0);
    // The points have to be loaded again first, since the failure above emptied the table. The
    // cell size is then set directly, past CellSizeChanged with its refusal of 0, to show that
    // CalculateGrid checks it itself.
    interpolation.LoadPoints(u"VALUE"_s);
    interpolation.CellSize = 0;
    EXPECT_EQ(GisTestSupport::RaisedBy([&] { interpolation.CalculateGrid(); }).Text(),
              u"The size of the grid cells must be greater than 0."_s);
}

// Without a map window to take the layer the grid file is written all the same, and the user hears
// why no layer came.
TEST_F(GisRasterInterpolation, SavedIntoTheMapWithoutAMapWindowTheFileIsWrittenAndTheUserToldWhy)
{
    TBorlexWindowDriver driver;
    TWClass_GisTestShapeLayer* layer = AddPoints({{0, 0, 1}, {100, 0, 2}, {0, 50, 3}});
    TDlgVEZORasterInterpol dialog;
    dialog.SetupFromLayer(layer);
    dialog.show();
    // Choosing the field loads the points and thereby enables the run, and the run enables saving.
    // The steps cannot change places.
    driver.Choose(dialog.Cb_FieldList, u"VALUE"_s);
    driver.Click(dialog.TBtn_Run);
    ASSERT_TRUE(dialog.TBtn_Save->isEnabled());
    const QString file = driver.Folder() + u"grid.grd"_s;
    // The answer is set up before the entry is chosen, because the file dialog opens while that
    // choice is still being handled.
    driver.OnFileDialog(file);
    // The message the program shows for an error of a click.
    QString message;
    // The hook writes into a local variable, so the earlier hook has to be put back before this
    // test ends. Until then an error raised by the click ends up in the message.
    const TApplicationExceptionHook previous =
        SetApplicationExceptionHook([&](const std::exception& e) { message = QString::fromUtf8(e.what()); });
    ChooseSaveEntry(driver, dialog, u"MI_SaveAndTransfer"_s, nullptr);
    SetApplicationExceptionHook(previous);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, u"Layers are added to the open map: open a map first."_s);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The whole grid is in the file although the transfer failed, so writing comes before the
    // search for a map window.
    EXPECT_EQ(written.readAll(), dialog.Interpolation().GridFileText());
}

// A layer in Gauss-Krueger zone 3 on a map in UTM: the grid, its file and the layer it becomes
// stay in the layer's own coordinates and system.
TEST_F(GisRasterInterpolation, ALayerInAnotherSystemThanTheMapsKeepsItsOwnCoordinates)
{
    TWClass_GisTestShapeLayer* layer = AddPoints({{3500000, 5800000, 1}, {3500200, 5800100, 2}});
    // This changes the system the layer names and leaves its numbers as they are. AddPoints had
    // set 25832, the map's system, which would not tell the layer's code from the map's.
    layer->TatukVectorLayer()->SetCRS(TW_GisCRS::FromEPSG(31467));
    TVEZORasterInterpolation interpolation;
    interpolation.SetupFromLayer(layer);
    EXPECT_EQ(interpolation.LayerEPSG(), 31467);
    EXPECT_EQ(interpolation.Extent().XMin, 3500000);
    EXPECT_EQ(interpolation.Extent().YMax, 5800100);
    // The width of 200 over sqrt(10000) gives 2, hence 101 x 51 nodes again and a corner half a
    // cell to the west, at 3500000 - 1.
    EXPECT_EQ(interpolation.CellSize, 2);
    interpolation.LoadPoints(u"VALUE"_s);
    interpolation.CalculateGrid();
    EXPECT_EQ(interpolation.Results().Width, 101);
    EXPECT_EQ(interpolation.Results().Height, 51);
    EXPECT_EQ(interpolation.GridFileText().split('\n').at(2), "XLLCORNER    3499999\r");
}

TEST_F(GisRasterInterpolation, ALayerWhoseLastUidExceedsItsShapesUsesOnlyItsShapes)
{
    TWClass_GisTestShapeLayer* layer =
        AddPoints({{100, 100, 10}, {200, 100, 20}, {150, 200, 30}, {300, 300, 40}});
    TW_GisLayerVector* vector = layer->TatukVectorLayer();
    // The last shape goes: the last uid stays 4 for three shapes, and none lies at (0, 0).
    vector->DeleteShape(4);
    ASSERT_EQ(vector->ShapeCount(), 3);
    ASSERT_EQ(vector->LastUid(), 4);
    TVEZORasterInterpolation interpolation;
    interpolation.SetupFromLayer(layer);
    interpolation.LoadPoints(u"VALUE"_s);
    EXPECT_EQ(interpolation.Interpolation().Count(), 3);
    EXPECT_EQ(interpolation.MinVal(), 10);
    EXPECT_EQ(interpolation.MaxVal(), 30);
    interpolation.SetWeightingMode(wmAverage);
    // The three points are fewer than k, so this is the mean of all: (10 + 20 + 30) / 3 = 20. An
    // empty fourth entry at (0, 0) would pull it down to 15 and the minimum to 0.
    EXPECT_DOUBLE_EQ(interpolation.Interpolation().EstimateAtPoint(0, 0), 20);
    // Inside the online help the window shows its sample figures.
    TVEZORasterInterpolation help;
    // Needs no layer. The figures keep the usual rule: 10016 / sqrt(10000) = 100.16.
    help.SetupHelpSample();
    EXPECT_EQ(help.Width(), 10016);
    EXPECT_EQ(help.Height(), 8085);
    EXPECT_EQ(help.GridCount, 10000);
    EXPECT_EQ(help.CellSize, 100.16);
}

// The program started on a database of the backend whose project holds a point shapefile of
// 1000 x 500 m (EPSG:25832, a float field "VALUE") and the map "Grid map" that shows it.
class GisRasterInterpolationWindow : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // Returns false with the reason in whyNot when the database cannot be had, which lets the test
    // end for that backend instead of failing on missing data. On success the project holds both
    // documents, but no window is open yet.
    bool Open(QString& whyNot)
    {
        Database = GisTestSupport::StartWithMapsDatabase(
            Driver, GetParam(), u"borlex_test_gis_interpolation"_s, ProjectID, whyNot);
        if (!Database)
            return false;
        TW_GisLayerVector points(u"points"_s);
        points.SetCRS(TW_GisCRS::FromEPSG(25832));
        const qsizetype value = points.AddField(u"VALUE"_s, TGisFieldType::Float, 12, 3);
        points.AddField(u"NAME"_s, TGisFieldType::String, 10);
        // The first two points span the extent of 1000 x 500 and the others lie inside it. The
        // values run from 1 to 4, which the window shows as its range.
        for (const auto& [x, y, z] : {std::tuple{500000.0, 5700000.0, 1.0},
                                      {501000.0, 5700500.0, 2.0},
                                      {500300.0, 5700200.0, 4.0},
                                      {500800.0, 5700100.0, 3.0}}) {
            TW_GisShape* shape = points.CreateShape(TGisShapeType::Point);
            shape->AddPoint(x, y);
            shape->SetAttribute(value, z);
        }
        points.ShapesChanged();
        const QString file = Driver.Folder() + u"points.shp"_s;
        TW_GisFiles::WriteVector(points, file, TGisVectorFormat::Shapefile, 25832);
        auto link = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        link->SetADC_NAME(u"points.shp"_s);
        link->SetADC_TYPE(u"SHP"_s);
        link->SetADC_FILE(file);
        Link(*link);
        // The shapefile's document goes in before the map is built, because the map's layer refers
        // to it by its ADC_ID. It names a file on disk, while the map's document further down
        // carries its content in ADC_DATA.
        Database->DOCUMENTS_AddDocument(*link, false);

        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->MapSettings()->SetEPSGCode(25832);
        TWClass_VEZO_LayerADC* layer = map->AddLayerFromDocument(link->ADC_ID(), u"SHP"_s, u"Points"_s);
        EXPECT_NE(layer, nullptr);
        if (layer)
            layer->LayerBasic()->SetActive(true);
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(u"Grid map"_s);
        item->SetADC_TYPE(u"WGM"_s);
        Link(*item);
        const QByteArray content = map->SaveToBytes();
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        item->SetADC_DATETIME(46020.25);
        Database->DOCUMENTS_AddDocument(*item, true);
        return true;
    }

    static void Link(TWClass_DocumentItem& item)
    {
        // Both documents are tied to the same project and database, so they end up under the one
        // project node that OpenMap searches.
        item.SetADCLink_PRJID(ProjectID);
        item.SetADCLink_INVID(u"PROJECT"_s);
        item.SetADCLink_DatabaseName(u"Maps"_s);
    }

    // The map opened by a double click on its node; the window once its map has loaded.
    TMethVEzoWindow* OpenMap()
    {
        const QStringList database{u"Databases"_s, u"Maps"_s};
        Driver.ExpandNode(database);
        QStringList project;
        // The full caption of the project's node is not known here, so it is recognised by a part
        // of it.
        for (const QString& caption : Driver.ChildCaptions(database))
            if (caption.contains(u"Site"_s))
                project = database + QStringList{caption};
        EXPECT_FALSE(project.isEmpty()) << "the project's node";
        TGraphicsWindowLinkSteps links(Driver);
        const QStringList path = links.FindDocumentNode(project, u"Grid map"_s);
        EXPECT_FALSE(path.isEmpty()) << "the map document's node";
        if (path.isEmpty())
            return nullptr;
        links.DoubleClickNode(path);
        TMethVEzoWindow* window = nullptr;
        // The double click returns no window, so the map window is picked out of the open forms by
        // its type. If there were several, the last in the list would be taken.
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (auto* found = dynamic_cast<TMethVEzoWindow*>(form))
                window = found;
        EXPECT_NE(window, nullptr) << "the map window opened";
        if (!window)
            return nullptr;
        // The window exists before its map is ready. A non-zero status of the select command is
        // taken as the sign that loading is done; using the legend earlier could find it empty.
        EXPECT_TRUE(Driver.WaitFor([&] {
            return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect) != 0;
        })) << "the map loaded";
        Driver.Settle();
        return window;
    }

    // The legend's "Interpolation..." entry, from the menu the right mouse button opens on the layer.
    QAction* InterpolationEntry(TMethVEzoWindow& window)
    {
        QTreeView* legend = window.Legend();
        const QModelIndex layer = legend->model()->index(0, 0);
        const QPoint at = legend->visualRect(layer).center();
        // The event is sent to the viewport with a position in the viewport's own coordinates,
        // which is where the tree view receives it and looks up the row. The first row is the
        // layer, as the map has just one.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, legend->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(legend->viewport(), &event);
        Driver.Settle();
        EXPECT_TRUE(window.LegendMenu()->isVisible());
        // The search calls itself for each submenu, so it does not depend on where the entry sits.
        // An entry that opens a submenu is passed over as a match even if its number fits.
        const std::function<QAction*(QMenu&)> find = [&](QMenu& menu) -> QAction* {
            for (QAction* action : menu.actions()) {
                if (action->data().toInt() == TEGIS_LegendCommands::CmdInterpolation && !action->menu())
                    return action;
                if (QMenu* sub = action->menu())
                    if (QAction* found = find(*sub))
                        return found;
            }
            return nullptr;
        };
        QAction* entry = find(*window.LegendMenu());
        // The menu is only hidden, so the returned action stays usable and the test can trigger it
        // later. It belongs to the window's menu and must not be used once the window is gone.
        window.LegendMenu()->hide();
        return entry;
    }

    // Static, because the static Link needs it as well as the call that starts the database.
    static inline const QString ProjectID = u"GIS002"_s;
    TBorlexWindowDriver Driver;
    TWClass_Database* Database = nullptr;
};

TEST_P(GisRasterInterpolationWindow, TheLegendsInterpolationComputesTheGridAndSavesItIntoTheMap)
{
    {
        QString whyNot;
        if (!Open(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    // The map's layer documents keep their display settings in the document description.
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
    TMethVEzoWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer().LayerCount(), 1);
    QAction* entry = InterpolationEntry(*window);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), u"Interpolation..."_s);
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_FALSE(entry->icon().isNull());

    const QString file = Driver.Folder() + u"grid.grd"_s;
    bool shown = false;
    // This only registers what to do with the dialog; it runs while entry->trigger() further down
    // is being handled. A failed ASSERT in it leaves the lambda and not the test, so the flag and
    // the checks after the trigger stand on their own.
    Driver.OnWindow<TDlgVEZORasterInterpol>([&](TDlgVEZORasterInterpol& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), u"Interpolation..."_s);
        EXPECT_EQ(dialog.LB_XWidth->text(), u"x: 1000"_s);
        EXPECT_EQ(dialog.LB_YHeight->text(), u"y: 500"_s);
        EXPECT_EQ(dialog.LB_XMin->text(), u"500000"_s);
        EXPECT_EQ(dialog.LB_YMax->text(), u"5700500"_s);
        EXPECT_EQ(dialog.Edit_Count->IntValue(), 10000);
        EXPECT_DOUBLE_EQ(dialog.Edit_CellSize->Value(), 10);
        EXPECT_TRUE(dialog.RB_Gauss->isChecked());
        EXPECT_EQ(dialog.Cb_FieldList->currentIndex(), -1);
        EXPECT_EQ(dialog.Cb_FieldList->count(), 1);
        // Every button says what it does and shows a picture.
        for (QToolButton* button :
             {dialog.TBtn_Run, dialog.TBtn_Save, dialog.Panel_StartCol, dialog.Panel_EndCol}) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        EXPECT_EQ(dialog.TBtn_Run->toolTip(), u"Calculation"_s);
        // No field chosen, no result: neither runs nor saves.
        EXPECT_FALSE(dialog.TBtn_Run->isEnabled());
        EXPECT_FALSE(dialog.TBtn_Save->isEnabled());

        // The two edits follow each other as the user types.
        Driver.Type(dialog.Edit_Count, u"2500"_s);
        EXPECT_DOUBLE_EQ(dialog.Edit_CellSize->Value(), 20);
        Driver.Type(dialog.Edit_CellSize, u"50"_s);
        EXPECT_EQ(dialog.Edit_Count->IntValue(), 400);
        Driver.Type(dialog.Edit_CellSize, u"10"_s);
        EXPECT_EQ(dialog.Edit_Count->IntValue(), 10000);

        Driver.Choose(dialog.Cb_FieldList, u"VALUE"_s);
        EXPECT_EQ(dialog.LB_MinVal->text(), u"1"_s);
        EXPECT_EQ(dialog.LB_MaxVal->text(), u"4"_s);
        ASSERT_TRUE(dialog.TBtn_Run->isEnabled());
        Driver.Click(dialog.TBtn_Run);
        EXPECT_FALSE(dialog.ProgressBar1->isVisible());
        EXPECT_EQ(dialog.Interpolation().Results().Width, 101);
        EXPECT_EQ(dialog.Interpolation().Results().Height, 51);
        EXPECT_FALSE(dialog.PreviewImage->pixmap().isNull());
        ASSERT_TRUE(dialog.TBtn_Save->isEnabled());
        // The south-west node lies a third of the way up the ramp from blue (0, 128, 255) to yellow.
        const QColor before = dialog.Interpolation().OutImage().pixelColor(0, 50);
        EXPECT_GT(before.red(), 0);
        EXPECT_LT(before.red(), 255);
        // (Both channels are rounded on their own, so they agree within one step.)
        EXPECT_NEAR(before.green(), 128 + before.red() / 255.0 * 127, 1);
        EXPECT_NEAR(before.blue(), 255 - before.red(), 1);

        // A red start colour chosen in the colour dialog repaints the stored grid.
        const TColorDialogRun previous = SetColorDialogRun([](QColorDialog& colors) {
            colors.setCurrentColor(QColor(255, 0, 0));
            return int(QDialog::Accepted);
        });
        Driver.Click(dialog.Panel_StartCol);
        SetColorDialogRun(previous);
        EXPECT_EQ(dialog.Interpolation().StartColor(), 0x000000FFu);
        // From red to yellow only green rises, by the same fraction as red did before.
        const QColor after = dialog.Interpolation().OutImage().pixelColor(0, 50);
        // Green now runs from 0 to 255 as red did before, so the same fraction gives the same
        // number. This holds only if the stored grid is repainted and not computed anew with other
        // values.
        EXPECT_EQ(after, QColor(255, before.red(), 0));
        EXPECT_EQ(dialog.PreviewImage->pixmap().toImage().pixelColor(0, 50), after);
        const QImage sample = dialog.SampleColors->pixmap().toImage();
        EXPECT_EQ(sample.pixelColor(sample.width() - 1, 0), QColor(255, 255, 0));
        EXPECT_EQ(sample.pixelColor(0, 0).red(), 255);

        // The spin's Up key and its up button change the resolution as typing does, and the run
        // takes the cell size shown.
        Driver.Activate(dialog.Edit_CellSize);
        dialog.Edit_CellSize->setFocus();
        QTest::keyClick(dialog.Edit_CellSize, Qt::Key_Up);
        EXPECT_DOUBLE_EQ(dialog.Edit_CellSize->Value(), 11);
        // (1000 / 11)^2 is 8264.46 and rounds to 8264. One step up on the count gives 8265 and a
        // cell size just below 11, which must not be rounded back to 11.
        EXPECT_EQ(dialog.Edit_Count->IntValue(), 8264);
        ClickSpinUp(dialog.Edit_Count);
        EXPECT_EQ(dialog.Edit_Count->IntValue(), 8265);
        EXPECT_NEAR(dialog.Edit_CellSize->Value(), 1000 / std::sqrt(8265.0), 1e-6);
        Driver.Click(dialog.TBtn_Run);
        // The sides are divided by about 10.9996 and rounded, plus one node: 90.91 becomes 91 + 1
        // = 92, and 45.46 becomes 45 + 1 = 46.
        EXPECT_EQ(dialog.Interpolation().Results().Width, 92);
        EXPECT_EQ(dialog.Interpolation().Results().Height, 46);
        // A decimal comma, left by Tab.
        TypeAndTab(Driver, dialog.Edit_CellSize, u"12,5"_s);
        // (1000 / 12.5)^2 = 6400. The run then has 80 + 1 = 81 by 40 + 1 = 41 nodes.
        EXPECT_EQ(dialog.Edit_Count->IntValue(), 6400);
        Driver.Click(dialog.TBtn_Run);
        EXPECT_EQ(dialog.Interpolation().Results().Width, 81);
        EXPECT_EQ(dialog.Interpolation().Results().Height, 41);
        // A cell size or count of 0 is refused at its field, which shows its old value again.
        {
            // The recorder lives for this block, so it takes up the two refusals and nothing after
            // them. Each refusal brings one message and leaves both edits as they were, the
            // partner included.
            TMessageDialogRecorder messages;
            TypeAndTab(Driver, dialog.Edit_CellSize, u"0"_s);
            EXPECT_EQ(messages.Requests.size(), 1u);
            EXPECT_DOUBLE_EQ(dialog.Edit_CellSize->Value(), 12.5);
            EXPECT_EQ(dialog.Edit_Count->IntValue(), 6400);
            TypeAndTab(Driver, dialog.Edit_Count, u"0"_s);
            EXPECT_EQ(messages.Requests.size(), 2u);
            EXPECT_EQ(dialog.Edit_Count->IntValue(), 6400);
            EXPECT_DOUBLE_EQ(dialog.Edit_CellSize->Value(), 12.5);
        }
        // Back to 10 with a new run, because the saved files checked below come from the last run
        // and not from the value in the edit.
        TypeAndTab(Driver, dialog.Edit_CellSize, u"10"_s);
        EXPECT_EQ(dialog.Edit_Count->IntValue(), 10000);
        Driver.Click(dialog.TBtn_Run);
        EXPECT_EQ(dialog.Interpolation().Results().Width, 101);

        const auto chooseSaveEntry = [&](const QString& objectName, QStringList* captions) {
            ChooseSaveEntry(Driver, dialog, objectName, captions);
        };
        QStringList captions;
        // A cancelled save dialog writes nothing.
        Driver.OnWindow<QFileDialog>([&](QFileDialog& files) { Driver.Dismiss(files); });
        chooseSaveEntry(u"MI_SaveGrid"_s, &captions);
        EXPECT_EQ(captions, (QStringList{u"Arcinfo ASCII Grid (GRD)"_s, u"Save and transfer into map"_s}));
        EXPECT_FALSE(QFile::exists(file));
        // The grid alone, written from its entry.
        const QString alone = Driver.Folder() + u"alone.grd"_s;
        Driver.OnFileDialog(alone);
        chooseSaveEntry(u"MI_SaveGrid"_s, nullptr);
        QFile aloneFile(alone);
        EXPECT_TRUE(aloneFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(aloneFile.readAll(), dialog.Interpolation().GridFileText());
        EXPECT_TRUE(dialog.Interpolation().GridFileText().startsWith("NCOLS        101\r\nNROWS        51\r\n"));
        EXPECT_EQ(window->Viewer().LayerCount(), 1) << "the grid alone adds no layer";
        Driver.OnFileDialog(file);
        chooseSaveEntry(u"MI_SaveAndTransfer"_s, nullptr);
        // The dialog stays open after saving. Escape closes it, which lets the trigger below come
        // to its end.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The whole conversation above takes place within this call. What follows checks the state
    // after the dialog has closed: the file, the map, the database and the legend.
    entry->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown);

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], "NCOLS        101\r");
    EXPECT_EQ(lines[1], "NROWS        51\r");
    EXPECT_EQ(lines[2], "XLLCORNER    499995\r");
    EXPECT_EQ(lines[3], "YLLCORNER    5699995\r");
    // The grid is the map's second layer, in the source layer's system, and a document of the
    // map's documents that links the file.
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    // Layer 0 is the point layer, so the new one has index 1. It must have loaded without an
    // error, not merely have been entered in the map.
    auto* grid = dynamic_cast<TWClass_VEZO_LayerADC*>(window->Map()->GetLayer(1));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ErrorText(), QString());
    EXPECT_EQ(grid->EPSGCode(), 25832u);
    ASSERT_NE(grid->TatukLayer(), nullptr);
    // The grid came in as a pixel layer. Its extent is that of the cells and not of the points,
    // half a cell larger on each side: 500000 - 5 and 5700500 + 5.
    EXPECT_NE(grid->TatukLayer()->AsPixel(), nullptr);
    EXPECT_EQ(grid->TatukLayer()->CRS().EPSG(), 25832);
    const TGisExtent extent = grid->TatukLayer()->Extent();
    EXPECT_DOUBLE_EQ(extent.XMin, 499995);
    EXPECT_DOUBLE_EQ(extent.YMax, 5700505);
    // Read back from the database by the layer's id, which shows that the document was stored and
    // not just created in memory. The type is trimmed and put in capitals, so padding or case in
    // the column does not matter.
    std::unique_ptr<TWClass_DocumentItem> document = Database->DOCUMENTS_ReadDocumentItem(grid->ADC_ID());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->ADC_TYPE().trimmed().toUpper(), u"GRD"_s);
    EXPECT_EQ(QFileInfo(document->ADC_FILE()).fileName(), u"grid.grd"_s);
    EXPECT_EQ(window->Legend()->model()->rowCount(), 2);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GisRasterInterpolationWindow);

} // namespace GisRasterInterpolationTestDetail
