// The depth scale, groundwater and sample columns on a location object of their own frame: the
// sample texts of the default macro and of a user macro, the choice of sample kinds, the problems
// and no-data frames of an object without elevation, readings or interval fields, and bad stored
// values that draw what they can and leave the object's records as they were.

#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_Property.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogDepthTicks.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_Samples.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace LogColumnsOnObjectTestDetail {

// The values are texts, as they go into the record, so a test can also store a depth such as "abc"
// or leave a kind empty.
struct TSample
{
    QString Invid;
    QString Top;
    QString Bottom;
    QString Name;
    QString Kind;
};

// The samples BP1 to BP5 of the kinds A, B, C, none and D.
const std::vector<TSample> Samples = {{u"S1"_s, u"0.8"_s, u"1.0"_s, u"BP1"_s, u"A"_s},
                                      {u"S2"_s, u"2.8"_s, u"3.0"_s, u"BP2"_s, u"B"_s},
                                      {u"S3"_s, u"5.0"_s, u"5.2"_s, u"BP3"_s, u"C"_s},
                                      {u"S4"_s, u"7.0"_s, u"7.4"_s, u"BP4"_s, QString()},
                                      {u"S5"_s, u"8.0"_s, u"8.5"_s, u"BP5"_s, u"D"_s}};

// A borehole of project PRJ001, location 42, with its elevation in the head table "BHHEAD" and the
// samples in "BHSAMPLE" (INVID 2, top 3, bottom 4, name 5, kind 6).
std::unique_ptr<TWClass_BorlexObject> Borehole(const QString& elevation, const std::vector<TSample>& samples)
{
    // The order matters: the object type is there before its tables are added, the structures are
    // checked before the tables are asked for, and the temporary tables are prepared once the
    // records are in.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(42);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"BOREHOLE"_s);
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"ZCOORDB"_s});
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"BHSAMPLE"_s, 9, u"LOCPRBS"_s, u"PRB"_s, {u"SAMPLETYPE"_s});
    definitions.CheckObjectTypeStructures();
    TWClass_Table& head = *object->TABLES_TableNeeded(u"BHHEAD"_s);
    TWClass_Record* record = AddTestRecord(head, {u"42"_s, u"1"_s});
    // The elevation is set by field name, so it does not depend on how many fields the table
    // structure puts before it.
    record->SetValue(head.TableStructure()->FieldDefs()->FindFieldIndex(u"ZCOORDB"_s), elevation);
    TWClass_Table& table = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    // The values go in by position; the second field is left empty so that INVID lands at index 2
    // and the kind at index 6.
    for (const TSample& sample : samples)
        AddTestRecord(table, {u"42"_s, QString(), sample.Invid, sample.Top, sample.Bottom, sample.Name, sample.Kind});
    object->RUNTIME_PrepareTempTables();
    return object;
}

// Every record of every table, one line each.
QStringList Records(const TWClass_BorlexObject& object)
{
    // Record number and state are listed along with the values, so a record that was merely marked
    // as changed, or added and left empty, also shows up when two lists are compared.
    QStringList lines;
    const TWClass_Tables* tables = object.DataTables();
    for (qsizetype t = 0; t < tables->Count(); ++t) {
        const TWClass_Table* table = tables->Table(t);
        // A table without a structure has no field definitions to walk through and is skipped.
        if (!table || !table->TableStructure())
            continue;
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            QStringList values{table->Descriptor(), QString::number(table->GetRecord(r)->RecordID),
                               QString::number(int(table->GetRecord(r)->RecordState()))};
            for (qsizetype f = 0; f < table->TableStructure()->FieldDefs()->Count(); ++f)
                values << table->GetRecord(r)->GetValue(f);
            lines << values.join(u'|');
        }
    }
    return lines;
}

// A frame at 1:100 showing 0 to 10 m: a depth scale, the sample column (its master) and a
// groundwater column, on the object given (none when null).
struct TObjectColumns
{
    explicit TObjectColumns(std::unique_ptr<TWClass_BorlexObject> object)
    {
        // The frame and its columns are handed over to the tree under Graphic; the members keep
        // plain pointers to them, which are valid as long as Graphic lives.
        Graphic = TW_FakeGraphic::Create();
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Frame->Scale()->SetAutoScale(false);
        Frame->Scale()->SetScale(100);
        Frame->Scale()->SetAutoRange(false);
        Frame->Scale()->SetRangeFrom(0);
        Frame->Scale()->SetRangeTo(10);
        if (object) {
            // The plain pointer is taken before release() empties the unique_ptr. It lets the
            // tests read the records while the loaded object in the frame holds the borehole.
            Object = object.get();
            auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
            loaded->Initialize(object.release(), false, QString());
            Frame->SetFirstObject(std::move(loaded));
            Frame->ObjectCount = 1;
        }
        Depth = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawDepthScale>());
        // At 1:100 a column height of 1000 holds the 10 m of the range, so depth d lies at y = 100
        // + 100 * d.
        Depth->SetElementPosition(100, 100, 150, 1000);
        Column = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSamples>());
        Column->SetElementPosition(300, 100, 300, 1000);
        Column->IsMaster = true;
        Water = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawGWater>());
        Water->SetElementPosition(650, 100, 170, 1000);
    }
    // Makes the pictures first, since CalcDraw lays out what they hold, then calculates the sample
    // column before the other two because it is their master. Tests call this again after changing
    // a parameter, which builds the pictures anew.
    void Calculate()
    {
        Column->CreateElementPictures();
        Water->CreateElementPictures();
        TWO_DeviceContext information(nullptr);
        Column->CalcDraw(information);
        Depth->CalcDraw(information);
        Water->CalcDraw(information);
    }
    TWClass_SampleSourceOptions& Source() const { return *Column->SampleParams()->SampleSourceOptions(); }
    TWClass_SampleTextMacro& Macro() const { return *Column->SampleParams()->SampleText()->SampleTextMacro(); }
    QStringList Texts() const
    {
        // Gives the label texts in picture order without surrounding blanks, or an empty list when
        // the column has no pictures. It reads the pictures, not the page, so it also works after
        // a failed calculation.
        QStringList texts;
        if (Column->PRBPics)
            for (const TSVO_SamplePic* picture : *Column->PRBPics)
                texts.append(picture->LabelText.trimmed());
        return texts;
    }
    // What the element records on the page, and the pixels it paints in the no-data colours.
    QString Recorded(TWClass_GraphicElementar& element) const
    {
        QStringList recorded;
        TWO_DeviceContext dc(nullptr, &recorded);
        element.DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), Options());
        return recorded.join(u'\n');
    }
    // Pixel counts: magenta marks an object that lacks the data, blue a column without an object,
    // and Other collects whatever else is not white, such as ticks, labels and smoothed edges.
    struct TColours
    {
        int Magenta = 0;
        int Blue = 0;
        int Other = 0;
    };
    TColours Painted(TWClass_GraphicElementar& element) const
    {
        // A page of 210 x 120 mm at 96 dpi gives 793 by 453 pixels; the columns end at 1100 and so
        // lie inside its height of 1200.
        QImage image(2100 * 96 / 254, 1200 * 96 / 254, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 2100, 1200, image.rect());
            TWO_DeviceContext dc(&painter);
            element.DrawToDevice(&dc, nullptr, world, Options());
        }
        painter.end();
        TColours colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // pixel() returns the alpha byte too, and qRgb() sets it; both sides are masked so
                // that colour alone is compared.
                const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
                if (pixel == (qRgb(255, 0, 255) & 0xFFFFFF))
                    ++colours.Magenta;
                else if (pixel == (qRgb(0, 0, 255) & 0xFFFFFF))
                    ++colours.Blue;
                else if (pixel != 0xFFFFFF)
                    ++colours.Other;
            }
        return colours;
    }
    static TWL_DrawOptions Options()
    {
        // Screen output with the no-data display switched on is what the magenta and blue counts
        // of the tests rely on.
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Screen;
        options.NoDataScreen = true;
        return options;
    }

    // Members are destroyed in reverse order, so the registries declared first exist before the
    // graphic is built and outlast it. Moving this line below Graphic would end them while the
    // elements still live.
    TW_SignRegistriesScope Registries;
    std::unique_ptr<TW_FakeGraphic> Graphic;
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_BorlexObject* Object = nullptr;
    TWClass_DrawDepthScale* Depth = nullptr;
    TWClass_DrawSamples* Column = nullptr;
    TWClass_DrawGWater* Water = nullptr;
};

constexpr uint8_t TextTypeUser = 1;

// Runs the same object twice, first with the default macro and then with a user macro, to show
// that a new calculation replaces the labels.
TEST(LogColumnsOnObject, AUserMacroPrintsTheSampleNamesAndTheDefaultTheirBottoms)
{
    TObjectColumns columns(Borehole(u"45.30"_s, Samples));
    // The default macro names field 4 of the sample table, counted from 0: the bottom depth.
    EXPECT_EQ(columns.Column->GetDefaultTextMacro(), u"$INVZEND$"_s);
    columns.Calculate();
    ASSERT_TRUE(columns.Column->CalcOK) << int(columns.Column->CalcError);
    // The stored bottoms have one decimal, the labels two: "1.0" is printed as "1.00".
    EXPECT_EQ(columns.Texts(), (QStringList{u"1.00"_s, u"3.00"_s, u"5.20"_s, u"7.40"_s, u"8.50"_s}));

    columns.Macro().SetTextType(TextTypeUser);
    columns.Macro().SetTextMacro(u"$INVNAME$"_s);
    columns.Calculate();
    ASSERT_TRUE(columns.Column->CalcOK) << int(columns.Column->CalcError);
    EXPECT_EQ(columns.Texts(), (QStringList{u"BP1"_s, u"BP2"_s, u"BP3"_s, u"BP4"_s, u"BP5"_s}));
    const QString drawn = columns.Recorded(*columns.Column);
    for (const QString& name : {u"BP1"_s, u"BP2"_s, u"BP3"_s, u"BP4"_s, u"BP5"_s})
        EXPECT_TRUE(drawn.contains(name)) << name.toStdString() << "\n" << drawn.toStdString();
    // The depth scale follows the sample column, whose page ends with its last sample at 8.5 m:
    // labels every metre and a tick at the end.
    ASSERT_TRUE(columns.Depth->CalcOK) << int(columns.Depth->CalcError);
    const QString scale = columns.Recorded(*columns.Depth).replace(u',', u'.');
    EXPECT_TRUE(scale.contains(u" 0.0\n"_s)) << scale.toStdString();
    EXPECT_TRUE(scale.contains(u" 8.0\n"_s)) << scale.toStdString();
    EXPECT_FALSE(scale.contains(u" 9.0"_s)) << scale.toStdString();
    // The closing tick lies at 100 + 8.5 * 100 = 950, the bottom of the last sample, and starts at
    // the left edge of the scale, x = 100.
    EXPECT_TRUE(scale.endsWith(u"Line 100 950 187 950"_s)) << scale.toStdString();
}

TEST(LogColumnsOnObject, AListOfKindsChoosesOrExcludesAndAnEmptyKindIsNeverShown)
{
    struct Case
    {
        QString Kinds;
        bool Exclude;
        QStringList Expected;
    };
    // BP4 has no kind. It is missing when A and B are chosen and also when they are excluded,
    // which leaves BP3 and BP5. An empty list switches the choice off, and then BP4 appears with
    // the others.
    const Case cases[] = {
        {u"A,B"_s, false, {u"BP1"_s, u"BP2"_s}},
        {u"A,B"_s, true, {u"BP3"_s, u"BP5"_s}},
        {u"D"_s, true, {u"BP1"_s, u"BP2"_s, u"BP3"_s}},
        {QString(), false, {u"BP1"_s, u"BP2"_s, u"BP3"_s, u"BP4"_s, u"BP5"_s}},
    };
    for (const Case& c : cases) {
        // A new object and frame for each case keep the choice of one case from reaching the next.
        TObjectColumns columns(Borehole(u"45.30"_s, Samples));
        columns.Macro().SetTextType(TextTypeUser);
        columns.Macro().SetTextMacro(u"$INVNAME$"_s);
        columns.Source().SetProbenarten(c.Kinds);
        columns.Source().SetProbenartenExl(c.Exclude);
        columns.Source().SetProbenartenField(u"SAMPLETYPE"_s);
        columns.Calculate();
        EXPECT_EQ(columns.Texts(), c.Expected) << c.Kinds.toStdString() << " " << c.Exclude;
    }
}

TEST(LogColumnsOnObject, AMissingIntervalFieldGivesNoPicturesAndSaysWhy)
{
    // The two passes break different ends of the interval in different ways: a begin field that
    // the table does not have, and an end field with an empty name. Both have to end in the same
    // result and problem.
    for (const bool begin : {true, false}) {
        TObjectColumns columns(Borehole(u"45.30"_s, Samples));
        if (begin)
            columns.Source().SetSampleBeginField(u"NOSUCH"_s);
        else
            columns.Source().SetSampleEndField(QString());
        const QStringList before = Records(*columns.Object);
        columns.Calculate();
        EXPECT_FALSE(columns.Column->HasPict());
        EXPECT_FALSE(columns.Column->CalcOK);
        // The result -2 says that no samples could be selected, and differs from -1, where samples
        // were selected but none lies in the range.
        EXPECT_EQ(columns.Column->CalcRes, -2);
        TWL_ProblemInfo problem;
        columns.Column->GetProblemInfo(problem);
        EXPECT_EQ(problem.TheProblem, 6227);
        EXPECT_EQ(problem.TheLoesung, 6228);
        // An object without pictures: the fuchsia frame, never a sample.
        const TObjectColumns::TColours colours = columns.Painted(*columns.Column);
        // A lower bound is enough to prove the frame is there, and does not tie the test to line
        // width or smoothing.
        EXPECT_GT(colours.Magenta, 20);
        EXPECT_EQ(colours.Blue, 0);
        EXPECT_FALSE(columns.Recorded(*columns.Column).contains(u"BP1"_s));
        EXPECT_EQ(Records(*columns.Object), before);
    }
    // Samples chosen but none in the range drawn: "This object does not contain any sample data."
    TObjectColumns deep(Borehole(u"45.30"_s, {{u"S1"_s, u"20"_s, u"21"_s, u"BP1"_s, u"A"_s}}));
    // The one sample lies at 20 to 21 m, outside the range of 0 to 10 m.
    deep.Calculate();
    EXPECT_FALSE(deep.Column->HasPict());
    EXPECT_EQ(deep.Column->CalcRes, -1);
    TWL_ProblemInfo problem;
    deep.Column->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1238);
    // No sample to choose is no selection either.
    TObjectColumns empty(Borehole(u"45.30"_s, {}));
    // A sample table without records gives the same result as a missing interval field.
    empty.Calculate();
    EXPECT_EQ(empty.Column->CalcRes, -2);
    empty.Column->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 6227);
}

// An elevation of 9999 counts as none. The absolute scale then fails with its own problem, while a
// scale of depths on the same object still draws.
TEST(LogColumnsOnObject, AnElevationScaleOfAnObjectWithoutElevationIsAMagentaFrameWithItsProblem)
{
    TObjectColumns columns(Borehole(u"9999"_s, Samples));
    columns.Depth->DrawParam()->Axis()->SetDirection(TDepthScaleDirection::dsc_absolute);
    columns.Calculate();
    // The master column has to succeed here, otherwise the scale could fail for its master's sake
    // and not for the missing elevation.
    ASSERT_TRUE(columns.Column->CalcOK);
    EXPECT_FALSE(columns.Depth->CalcOK);
    EXPECT_EQ(columns.Depth->CalcError, 11);
    TWL_ProblemInfo problem;
    columns.Depth->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1588);
    EXPECT_EQ(problem.TheLoesung, 1589);
    TObjectColumns::TColours colours = columns.Painted(*columns.Depth);
    EXPECT_GT(colours.Magenta, 20);
    EXPECT_EQ(colours.Blue, 0);
    EXPECT_EQ(colours.Other, 0) << "no ticks or labels";

    // Depths below the top need no elevation.
    columns.Depth->DrawParam()->Axis()->SetDirection(TDepthScaleDirection::dsc_down);
    // The direction takes effect on CalcOK only through a new calculation.
    columns.Calculate();
    EXPECT_TRUE(columns.Depth->CalcOK);
    colours = columns.Painted(*columns.Depth);
    EXPECT_EQ(colours.Magenta, 0);
    EXPECT_GT(colours.Other, 0);

    // Without an object the scale has no master either: the blue frame.
    TObjectColumns none(nullptr);
    none.Depth->DrawParam()->Axis()->SetDirection(TDepthScaleDirection::dsc_absolute);
    none.Calculate();
    EXPECT_FALSE(none.Depth->CalcOK);
    colours = none.Painted(*none.Depth);
    EXPECT_GT(colours.Blue, 20);
    EXPECT_EQ(colours.Magenta, 0);
}

// The borehole has head, layer and sample tables but none with groundwater readings, so the water
// column finds nothing although its master is fine.
TEST(LogColumnsOnObject, GroundwaterOfAnObjectWithoutReadingsIsAMagentaFrameWithItsProblem)
{
    TObjectColumns columns(Borehole(u"45.30"_s, Samples));
    const QStringList before = Records(*columns.Object);
    columns.Calculate();
    ASSERT_TRUE(columns.Column->CalcOK);
    EXPECT_FALSE(columns.Water->HasPict());
    EXPECT_FALSE(columns.Water->CalcOK);
    TWL_ProblemInfo problem;
    columns.Water->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1239);
    const TObjectColumns::TColours colours = columns.Painted(*columns.Water);
    EXPECT_GT(colours.Magenta, 20);
    EXPECT_EQ(colours.Blue, 0);
    EXPECT_EQ(Records(*columns.Object), before);

    TObjectColumns none(nullptr);
    none.Calculate();
    EXPECT_GT(none.Painted(*none.Water).Blue, 20);
    none.Water->GetProblemInfo(problem);
    // Without an object the column must not report 1239, the problem of an object that has no
    // readings.
    EXPECT_NE(problem.TheProblem, 1239);
}

TEST(LogColumnsOnObject, BrokenSamplesAndLevelsDrawWhatTheyCanAndLeaveTheRecords)
{
    const std::vector<TSample> broken = {
        {u"S1"_s, u"3.0"_s, u"2.0"_s, u"upside"_s, u"A"_s},  // begin below its end
        {u"S2"_s, u"-4"_s, u"-1"_s, u"above"_s, u"A"_s},     // above the top of the log
        {u"S3"_s, u"1e12"_s, u"2e12"_s, u"far"_s, u"A"_s},   // far below the log
        {u"S4"_s, u"abc"_s, u"1.5"_s, u"letters"_s, u"A"_s}, // no number
        {u"S5"_s, u"4.0"_s, u"4.5"_s, u"BP5"_s, u"A"_s},
    };
    for (const bool automatic : {false, true}) {
        TObjectColumns columns(Borehole(u"45.30"_s, broken));
        // Replaces the fixed range that the constructor has set; with false the depths stay cut to
        // 0 to 10 m.
        columns.Frame->Scale()->SetAutoRange(automatic);
        columns.Macro().SetTextType(TextTypeUser);
        columns.Macro().SetTextMacro(u"$INVNAME$"_s);
        const QStringList before = Records(*columns.Object);
        columns.Calculate();
        const QString drawn = columns.Recorded(*columns.Column);
        // The counts are not used: the calls show that painting gets through the broken depths,
        // also after a calculation that failed.
        columns.Painted(*columns.Column);
        columns.Painted(*columns.Depth);
        if (!automatic) {
            // Cut to the range 0 to 10 m: the samples above and far below it are left out, the
            // reversed one keeps its two depths, a begin that is no number reads as 0.
            EXPECT_TRUE(columns.Column->CalcOK) << int(columns.Column->CalcError);
            EXPECT_EQ(columns.Texts(), (QStringList{u"upside"_s, u"letters"_s, u"BP5"_s}));
            EXPECT_TRUE(drawn.contains(u"BP5"_s)) << drawn.toStdString();
        } else {
            // Every sample at its own depths: the one of a million kilometres fits no page.
            EXPECT_EQ(columns.Texts().size(), 5);
            // The five pictures exist, yet the calculation fails, so failure here does not mean
            // that pictures are missing.
            EXPECT_FALSE(columns.Column->CalcOK);
            TWL_ProblemInfo problem;
            columns.Column->GetProblemInfo(problem);
            EXPECT_EQ(problem.TheProblem, 1237);
            EXPECT_EQ(problem.TheLoesung, 1188);
            EXPECT_FALSE(drawn.contains(u"BP5"_s));
        }
        double sum = 0;
        double thickness = 0;
        // The sum runs over reversed and unreadable depths too and must still be a number, whether
        // or not the calculation succeeded.
        columns.Column->GetSumAndMae(sum, thickness);
        EXPECT_FALSE(std::isnan(sum));
        EXPECT_EQ(Records(*columns.Object), before) << automatic;
    }

    // Levels at no depth, far below and above the log: only the one on the page is drawn.
    TObjectColumns columns(Borehole(u"45.30"_s, Samples));
    columns.Calculate();
    // The levels replace the pictures after Calculate has prepared the master. From here just the
    // water column is calculated, because another Calculate would call CreateElementPictures on it
    // again.
    columns.Water->GWPics = std::make_unique<TSVO_GWaterPics>();
    const double levels[] = {std::numeric_limits<double>::quiet_NaN(), 1e12, -5.0,
                             std::numeric_limits<double>::infinity(), 3.2};
    int32_t observation = 0;
    // Raising the observation number for each level makes five separate observations, so none of
    // the odd depths is paired with the good one at 3.2 m.
    for (const double depth : levels)
        columns.Water->GWPics->Insert(new TSVO_GWaterPic(depth, 1, {}, u"\r12.03.2024"_s, {}, ++observation, -1));
    TWO_DeviceContext information(nullptr);
    columns.Water->CalcDraw(information);
    ASSERT_TRUE(columns.Water->CalcOK);
    // The limit works out to 30 + 15300 + 65 = 15395 units; depths without bounds must not widen
    // the column beyond it.
    EXPECT_LE(columns.Water->Basic()->XWide(), 2 * 15 + 255 * 60 + 65);
    const QString drawn = columns.Recorded(*columns.Water);
    EXPECT_TRUE(drawn.contains(u"3.20"_s)) << drawn.toStdString();
    EXPECT_FALSE(drawn.contains(u"nan"_s, Qt::CaseInsensitive)) << drawn.toStdString();
    EXPECT_FALSE(drawn.contains(u"inf"_s, Qt::CaseInsensitive)) << drawn.toStdString();
    EXPECT_GT(columns.Painted(*columns.Water).Other, 0);
}

TEST(LogColumnsOnObject, StoredTickCountsAndAWrongValueClassDrawBoundedScales)
{
    // 0 and 255 are the ends of what a uint8_t can hold, so they are the extreme counts that can
    // be stored.
    for (const uint8_t count : {uint8_t(0), uint8_t(255)}) {
        TObjectColumns columns(Borehole(u"45.30"_s, Samples));
        auto stored = TW_Borlex::CreateRoot<TWClass_DrawDepthScale>();
        stored->DrawParam()->Axis()->SetAnzahlTeil(count);
        // Over 10 m a step of 1e-9 would ask for 1e10 ticks, which the limit MaxTicks has to stop.
        stored->DrawParam()->Axis()->SetStep(1e-9);
        columns.Depth->LoadFromBytes(stored->SaveToBytes());
        // The loaded bytes come from an element that was never placed, so the position is set
        // again after loading.
        columns.Depth->SetElementPosition(100, 100, 150, 1000);
        // Makes sure the extreme count survived loading; a count replaced by a default would leave
        // the limits below untested.
        ASSERT_EQ(columns.Depth->DrawParam()->Axis()->AnzahlTeil(), count);
        columns.Calculate();
        ASSERT_TRUE(columns.Depth->CalcOK) << int(count);
        TLogDepthTicks ticks;
        ASSERT_TRUE(columns.Depth->LayoutPage(1, ticks));
        EXPECT_LE(ticks.Ticks.size(), size_t(TLogDepthTicks::MaxTicks));
        EXPECT_LE(ticks.HelpTicks.size(), size_t(TLogDepthTicks::MaxTicks));
        // A count of 0 gives no help ticks at all, while 255 must still give some, though within
        // the limit.
        EXPECT_EQ(ticks.HelpTicks.empty(), count == 0);
        EXPECT_GT(columns.Painted(*columns.Depth).Other, 0);
    }

    // The tick count and the step written as values of other classes load as their defaults.
    auto wrong = TW_Borlex::CreateRoot<TWClass_DrawDepthScale>();
    TWClass_DepthScaleAxis& axis = *wrong->DrawParam()->Axis();
    // The property is taken out before one of another class goes in under the same number, so the
    // axis does not hold two values for it. The step gets the same treatment below.
    axis.FreeObject(TWClass_DepthScaleAxis::PropAnzahlTeil);
    axis.Insert(TW_Property::CreateValue(TW_PropertyString::StaticClass(), TWClass_DepthScaleAxis::PropAnzahlTeil));
    axis.SetPVString(TWClass_DepthScaleAxis::PropAnzahlTeil, u"many"_s);
    axis.FreeObject(TWClass_DepthScaleAxis::PropStep);
    axis.Insert(TW_Property::CreateValue(TW_PropertyInt16::StaticClass(), TWClass_DepthScaleAxis::PropStep));
    axis.SetPVInt16(TWClass_DepthScaleAxis::PropStep, -3);
    TObjectColumns columns(Borehole(u"45.30"_s, Samples));
    ASSERT_NO_THROW(columns.Depth->LoadFromBytes(wrong->SaveToBytes()));
    // Neither "many" nor -3 is converted: the count falls back to 0 and the step to 1.0, and the
    // scale is then calculated with these.
    EXPECT_EQ(columns.Depth->DrawParam()->Axis()->AnzahlTeil(), 0);
    EXPECT_EQ(columns.Depth->DrawParam()->Axis()->Step(), 1.0);
    columns.Depth->SetElementPosition(100, 100, 150, 1000);
    columns.Calculate();
    EXPECT_TRUE(columns.Depth->CalcOK);
    TLogDepthTicks ticks;
    ASSERT_TRUE(columns.Depth->LayoutPage(1, ticks));
    EXPECT_LE(ticks.Ticks.size(), size_t(TLogDepthTicks::MaxTicks));
}

} // namespace LogColumnsOnObjectTestDetail
