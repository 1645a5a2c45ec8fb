/*
 * Reads boreholes from tab-separated fixture text and writes boreholes to a fresh SQLite file.
 * ReadFixture sorts the lines into one TFixtureBorehole by their first cell; StoreBoreholes
 * prepares the database and numbers the boreholes by their position in the vector. Both report
 * problems as test failures, so they belong inside a running test.
 */
#include "BoreholeLogStore.h"

#include "foundation/text/Ext_Numbers.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace LayerColumnFixture {

TFixtureBorehole ReadFixture(const QString& fileName)
{
    TFixtureBorehole borehole;
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/logs/") + fileName);
    // A file that does not open fails the test without ending it: readAll then gives nothing and
    // the caller gets a borehole with default values.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << fileName.toStdString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        // The branches also check the cell count, so a known key on a short line ends in the
        // failure below: "LAYER" with only a depth has 2 cells and needs more than 2. Cells read
        // with value() may be missing and give an empty string.
        if (cells[0] == u"NAME"_s && cells.size() > 1)
            borehole.Name = cells[1];
        else if (cells[0] == u"ELEVATION"_s && cells.size() > 1)
            borehole.Elevation = Ext_StrToFloatOrZero(cells[1]);
        else if (cells[0] == u"LAYER"_s && cells.size() > 2)
            borehole.Layers.push_back(
                {Ext_StrToFloatOrZero(cells[1]), cells[2], cells.value(3), cells.value(4)});
        else if (cells[0] == u"SEP3LAYER"_s && cells.size() > 2)
            borehole.Sep3Layers.push_back(
                {Ext_StrToFloatOrZero(cells[1]), cells[2], cells.value(3), QString()});
        else if (cells[0] == u"TITLE"_s && cells.size() > 1)
            borehole.Title = cells[1];
        else if (cells[0] == u"EAST"_s && cells.size() > 1)
            borehole.East = cells[1];
        else if (cells[0] == u"NORTH"_s && cells.size() > 1)
            borehole.North = cells[1];
        else if (cells[0] == u"FINALDEPTH"_s && cells.size() > 1)
            borehole.FinalDepth = cells[1];
        else if (cells[0] == u"GWFIRST"_s && cells.size() > 1)
            borehole.GwFirst = cells[1];
        else if (cells[0] == u"SAMPLE"_s && cells.size() > 3)
            borehole.Samples.push_back({cells[1], cells[2], cells[3]});
        else if (cells[0] == u"WELL"_s && cells.size() > 3)
            borehole.WellParts.push_back({cells[1], cells[2], cells[3]});
        else if (cells[0] == u"BACKFILL"_s && cells.size() > 3)
            borehole.Backfill.push_back({cells[1], cells[2], cells[3]});
        else if (cells[0] == u"DATASEQ"_s && cells.size() > 3) {
            // Lines of one sequence need not be adjacent: for the names A, B, A the third line
            // finds the first entry again, so A gets two values and B one, and A stays first.
            auto sequence = std::find_if(borehole.DataSequences.begin(), borehole.DataSequences.end(),
                                         [&cells](const auto& entry) { return entry.first == cells[1]; });
            if (sequence == borehole.DataSequences.end())
                sequence = borehole.DataSequences.insert(borehole.DataSequences.end(), {cells[1], {}});
            sequence->second.push_back({cells[2], cells[3]});
        }
        else
            ADD_FAILURE() << "fixture line not read: " << line.toStdString();
    }
    return borehole;
}

} // namespace LayerColumnFixture

namespace BoreholeLogStore {

// A failed ASSERT_TRUE returns from this function only; the caller runs on, perhaps with a file
// that lacks the later boreholes.
void StoreBoreholes(const QString& file, const std::vector<TFixtureBorehole>& boreholes)
{
    QFile::remove(file);
    {
        QFile empty(file);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    TPJO_Database database(FDC_DataBase, u"FixtureSetup"_s);
    database.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + file, QString(), true);
    // Must come before the loop: storing a borehole needs the BOREHOLE type registered here.
    PrepareBoreholeDatabase(database);
    TObjectDatabaseAccess access(database);
    for (size_t i = 0; i < boreholes.size(); ++i)
        ASSERT_TRUE(StoreFixtureBorehole(access, int32_t(i + 1), boreholes[i])) << boreholes[i].Title.toStdString();
}

} // namespace BoreholeLogStore
