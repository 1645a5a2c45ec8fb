/*
 * Checks which shapes of a vector layer a condition lets through, and how a layer's parameter text
 * is read, changed and given back. The fixture fills a small layer; Matching parses a condition,
 * walks the layer with it and returns the uids, so a table row is just a text and its expected
 * uids. Input that cannot be read is caught with RaisedBy and compared by error number and text,
 * 10974 for conditions and 10975 for parameters. The parameter tests work on the text alone and
 * need no layer.
 */
#include "GisTestSupport.h"

#include "gis/kernel/TW_GisCondition.h"
#include "gis/kernel/TW_GisLayerParams.h"
#include "gis/kernel/TW_GisLayerVector.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisConditionsTest {

// A layer of three shapes: NAME, DEPTH, TYPE, ID and a qualified field; the second is selected.
class GisConditions : public ::testing::Test
{
protected:
    // Builds four shapes, whose uids 1 to 4 follow the order of the rows. The fields come first
    // because AddField returns the index under which SetAttribute stores a value.
    void SetUp() override
    {
        const qsizetype name = Layer.AddField(u"NAME"_s, TGisFieldType::String, 20);
        const qsizetype depth = Layer.AddField(u"DEPTH"_s, TGisFieldType::Float);
        const qsizetype type = Layer.AddField(u"TYPE"_s, TGisFieldType::String, 5);
        const qsizetype id = Layer.AddField(u"ID"_s, TGisFieldType::Number);
        const qsizetype qualified = Layer.AddField(u"BORLEX_LOC_S3ASBFI.INVHYAS"_s, TGisFieldType::String, 16);
        // The rows carry the edge cases: an apostrophe in a name, a depth given as text, names
        // that differ in the case of their first letter, and empty values in the fourth shape.
        const struct
        {
            QVariant Name, Depth, Type, Id, Qualified;
        } rows[] = {{u"bore"_s, 12.5, u"X"_s, 1, u"1234"_s},
                    {u"Brunnen"_s, 8.0, u"Y"_s, 2, u"2234"_s},
                    {u"O'Brien"_s, u"20"_s, u"Z"_s, 3, u"1299"_s},
                    {QVariant(), 30.0, u"Y"_s, 4, QVariant()}};
        for (const auto& row : rows) {
            TW_GisShape* shape = Layer.CreateShape(TGisShapeType::Point);
            shape->AddPoint(shape->Uid(), 0);
            shape->SetAttribute(name, row.Name);
            shape->SetAttribute(depth, row.Depth);
            shape->SetAttribute(type, row.Type);
            shape->SetAttribute(id, row.Id);
            shape->SetAttribute(qualified, row.Qualified);
        }
        // Shape() counts from 0 and the uids from 1, so this selects uid 2.
        Layer.Shape(1)->Selected = true;
        Layer.ShapesChanged();
    }
    // The uids of the shapes the condition holds for, as "1,3".
    QString Matching(const QString& text)
    {
        // The condition is owned here and only lent to the walk, so it must live until
        // ForEachShape returns.
        const std::unique_ptr<TW_GisCondition> condition = TW_GisCondition::Parse(text);
        QStringList uids;
        // The default extent sets no limit. Returning true keeps the walk going to the next shape.
        Layer.ForEachShape(condition.get(), TGisExtent(), [&](TW_GisShape& shape) {
            uids.append(QString::number(shape.Uid()));
            return true;
        });
        return uids.join(u',');
    }

    TW_GisLayerVector Layer{u"Conditions"_s};
};

TEST_F(GisConditions, TheKernelSyntax)
{
    // In "DEPTH >= 10 AND NOT (TYPE = 'X')" the depths leave 1, 3 and 4, and the type then takes
    // out 1. An empty name meets neither LIKE nor NOT LIKE: 'b%' gives 1 and 2, its negation only
    // 3, and shape 4 is in neither. Field names, keywords and patterns all ignore case.
    const struct
    {
        QString Condition;
        QString Uids;
    } cases[] = {
        {u"GIS_SELECTED = True"_s, u"2"_s},
        {u"gis_selected = true"_s, u"2"_s},
        {u"GIS_SELECTED = False"_s, u"1,3,4"_s},
        {u"NAME LIKE 'b%'"_s, u"1,2"_s},
        {u"NAME LIKE '_ore'"_s, u"1"_s},
        {u"NAME NOT LIKE 'b%'"_s, u"3"_s},
        {u"DEPTH >= 10 AND NOT (TYPE = 'X')"_s, u"3,4"_s},
        {u"NAME IS NULL"_s, u"4"_s},
        {u"NAME IS NOT NULL"_s, u"1,2,3"_s},
        {u"ID IN (1, 3)"_s, u"1,3"_s},
        {u"ID NOT IN (1, 3)"_s, u"2,4"_s},
        {u"False"_s, QString()},
        {u"True"_s, u"1,2,3,4"_s},
        {QString(), u"1,2,3,4"_s},
        {u"BORLEX_LOC_S3ASBFI.INVHYAS LIKE '12%'"_s, u"1,3"_s},
        {u"NAME = 'O''Brien'"_s, u"3"_s},
        // A text field holding a number compares as a number: "20" > 9.5.
        {u"DEPTH > 9.5"_s, u"1,3,4"_s},
        {u"DEPTH <> 8"_s, u"1,3,4"_s},
        {u"DEPTH < 8.5 OR GIS_UID = 4"_s, u"2,4"_s},
        {u"gis_uid <= 2"_s, u"1,2"_s},
        {u"GIS_HIDDEN = False AND (TYPE = 'Y' OR TYPE = 'Z')"_s, u"2,3,4"_s},
        // Texts compare without regard to case.
        {u"TYPE = 'y'"_s, u"2,4"_s},
        // A name no field carries is empty.
        {u"UNKNOWN = 1"_s, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Matching(c.Condition), c.Uids) << c.Condition.toStdString();
}

TEST_F(GisConditions, AConditionThatDoesNotParseNamesThePosition)
{
    // Positions count from 1. Where something is lacking at the end, the position is one behind
    // the last character: "(DEPTH > 1" has 10 characters and gives 11. An open text is reported at
    // its opening quote, 8 in "NAME = 'open", and an unexpected sign at its own place, 6 for the
    // "#".
    const struct
    {
        QString Condition;
        int Position;
    } cases[] = {
        {u"NAME = "_s, 8},          {u"NAME = 'open"_s, 8},  {u"(DEPTH > 1"_s, 11},
        {u"ID IN (1, 3"_s, 12},     {u"NAME LIKE 5"_s, 11},  {u"DEPTH > 1 AND"_s, 14},
        {u"NAME # 1"_s, 6},         {u"NAME IS 1"_s, 9},     {u"DEPTH > 1 )"_s, 11},
    };
    for (const auto& c : cases) {
        // The parsed condition is dropped at once; only the error matters here.
        const TRaised raised = RaisedBy([&] { TW_GisCondition::Parse(c.Condition); });
        EXPECT_EQ(raised.Number, 10974) << c.Condition.toStdString();
        EXPECT_EQ(raised.Text(), u"The condition "_s + c.Condition + u" cannot be read at position "_s +
                                     QString::number(c.Position) + u'.')
            << raised.Text().toStdString();
    }
    // Deep nesting is refused, never a crash.
    EXPECT_EQ(RaisedBy([] { TW_GisCondition::Parse(QString(5000, u'(') + u"1"_s); }).Number, 10974);
}

TEST_F(GisConditions, AScopeConditionHidesWhatItDoesNotHold)
{
    Layer.SetScopeCondition(u"TYPE = 'Y'"_s);
    EXPECT_EQ(Matching(QString()), u"2,4"_s);
    // On its own the condition holds for 1, 3 and 4; the scope leaves 2 and 4, so 4 remains.
    EXPECT_EQ(Matching(u"DEPTH > 10"_s), u"4"_s);
    // The new text is refused before it replaces the old one, so a failed call leaves the layer
    // with its former scope.
    EXPECT_EQ(RaisedBy([&] { Layer.SetScopeCondition(u"TYPE ="_s); }).Number, 10974);
    EXPECT_EQ(Layer.ScopeCondition(), u"TYPE = 'Y'"_s);
}

// The sample lines of the layer-settings frame and of the elevation-profile style, with an unknown
// key and section, come back byte for byte; their values read by the names.
TEST(GisLayerParams, TextsRoundTripByteForByte)
{
    // The first text ends its lines with CR LF, the second with LF and has no line end after its
    // last entry. Blanks around a key, an empty line and a comment must survive too, so the text
    // cannot be rebuilt from keys and values alone.
    const QString texts[] = {
        u"[TatukGIS Layer]\r\nArea.Bitmap=\r\nArea.Color=GRAY\r\nArea.OutlineBitmap=\r\nArea.OutlineColor=$10101\r\n"
        u"Area.OutlineGap=0\r\nArea.OutlinePattern=SOLID\r\nArea.OutlineRotate=0\r\nArea.OutlineStyle=SOLID\r\n"
        u"Area.OutlineSymbol=\r\n"_s,
        u"[TatukGIS Layer]\nLabel.Color=WHITE\nLabel.Font.Size=7\nLabel.OutlineWidth=2\nLabel.Position=UPCENTER\n"
        u"Marker.Color=RENDER\nMarker.OutlineWidth=0\nMarker.ShowLegend=YES\nRender.ColorDefault=WHITE\n"
        u"Render.StartColor=$FF8000\nRender.EndColor=YELLOW\nRender.Expression=Elevation\nRender.MaxVal=12.5\n"
        u"Render.MinVal=0.25\nRender.Zones=5\nVisible=YES\n; a comment\nMy.Own.Key = kept  \n\n"
        u"[Unknown Section]\nWhatever=1\n[TatukGIS Layer1]\nMinScale=0.0001\nMaxScale=0.001\nLine.Width=-3"_s,
    };
    for (const QString& text : texts) {
        TW_GisLayerParams params;
        params.SetText(text);
        EXPECT_EQ(params.Text(), text);
    }
    TW_GisLayerParams params;
    params.SetText(texts[1]);
    EXPECT_EQ(params.Value(u"render.startcolor"_s), u"$FF8000"_s);
    // The value comes without the blanks around it, although the text keeps them.
    EXPECT_EQ(params.Value(u"MY.OWN.KEY"_s), u"kept"_s);
    EXPECT_TRUE(params.Visible());
    EXPECT_EQ(params.SectionCount(), 3);
    // Sections count from 0 and are found ignoring case.
    EXPECT_EQ(params.FindSection(u"tatukgis layer1"_s), 2);
    // Section 2 names a smallest and a largest scale and does not apply here; section 0 names none
    // and does.
    EXPECT_FALSE(params.SectionAppliesAt(2, 25000));
    EXPECT_TRUE(params.SectionAppliesAt(0, 25000));
    // A changed value changes its line only; a new key goes behind the section's last entry.
    params.SetValue(u"Visible"_s, u"NO"_s);
    params.SetValue(u"Area.Color"_s, u"RED"_s, 1);
    QString expected = texts[1];
    expected.replace(u"Visible=YES\n"_s, u"Visible=NO\n"_s);
    expected.replace(u"Whatever=1\n"_s, u"Whatever=1\nArea.Color=RED\n"_s);
    EXPECT_EQ(params.Text(), expected);
    EXPECT_FALSE(params.Visible());
}

TEST(GisLayerParams, ColoursAndSizes)
{
    QColor color;
    // The digits behind "$" are blue, green, red: FF is blue 255, 80 is green 128, 00 is red 0.
    // Leading zeros may be left out, so $10101 reads as 010101.
    ASSERT_TRUE(TW_GisLayerParams::ParseColor(u"$FF8000"_s, color));
    EXPECT_EQ(color, QColor(0, 128, 255));
    ASSERT_TRUE(TW_GisLayerParams::ParseColor(u"$10101"_s, color));
    EXPECT_EQ(color, QColor(1, 1, 1));
    ASSERT_TRUE(TW_GisLayerParams::ParseColor(u"gray"_s, color));
    EXPECT_EQ(color, QColor(128, 128, 128));
    // RENDER stands in parameter texts where a colour is expected but is no colour itself, so a
    // caller has to handle it before or after this refusal.
    EXPECT_FALSE(TW_GisLayerParams::ParseColor(u"RENDER"_s, color));
    EXPECT_FALSE(TW_GisLayerParams::ParseColor(u"$XYZ"_s, color));
    // A negative size is in pixels and ignores the resolution. A positive one is in twips, 1440 to
    // the inch: 120 * 96 / 1440 = 8, and at 192 dpi 16.
    EXPECT_EQ(TW_GisLayerParams::SizeToPixels(-8, 96), 8);
    EXPECT_EQ(TW_GisLayerParams::SizeToPixels(120, 96), 8);
    EXPECT_EQ(TW_GisLayerParams::SizeToPixels(120, 192), 16);
}

TEST(GisLayerParams, ALineThatDoesNotParseNamesItsNumber)
{
    // Lines count from 1, and the content is quoted without its line end. Besides a line without
    // "=", an entry before the first section, a section name without its closing bracket and an
    // entry without a key are refused.
    const struct
    {
        QString Text;
        int Line;
        QString Content;
    } cases[] = {
        {u"[TatukGIS Layer]\r\nArea.Color=RED\r\nno equals sign\r\n"_s, 3, u"no equals sign"_s},
        {u"Visible=YES\n[TatukGIS Layer]\n"_s, 1, u"Visible=YES"_s},
        {u"[TatukGIS Layer\n"_s, 1, u"[TatukGIS Layer"_s},
        {u"[TatukGIS Layer]\n=value\n"_s, 2, u"=value"_s},
    };
    for (const auto& c : cases) {
        TW_GisLayerParams params;
        // A valid text goes in first, so that the last check can tell a refused text from a
        // half-read one.
        params.SetText(u"[TatukGIS Layer]\nVisible=YES\n"_s);
        const TRaised raised = RaisedBy([&] { params.SetText(c.Text); });
        EXPECT_EQ(raised.Number, 10975);
        EXPECT_EQ(raised.Text(), u"The layer parameters cannot be read in line "_s + QString::number(c.Line) +
                                     u": "_s + c.Content);
        // The old text stays.
        EXPECT_EQ(params.Text(), u"[TatukGIS Layer]\nVisible=YES\n"_s);
    }
}

} // namespace GisConditionsTest

#include "FuzzCheckSupport.h"
#include "GisConditionFuzzCheck.h"
#include "GisParamsFuzzCheck.h"

namespace GisConditionsTest {

// The fuzzers' corpora: conditions and parameter texts are read or refused with their errors.
TEST(GisKernelRobustness, FuzzCorporaAreReadOrRefused)
{
    // The lower bounds keep the test from passing on a corpus that is missing or nearly empty.
    EXPECT_GT(RunFuzzCorpus(u"gis_condition_corpus"_s, CheckGisConditionInput), 10);
    EXPECT_GT(RunFuzzCorpus(u"gis_params_corpus"_s, CheckGisParamsInput), 8);
}

} // namespace GisConditionsTest
