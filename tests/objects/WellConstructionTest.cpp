#include "ObjectTestSupport.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/text/TBorlexStringList.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logdata/TWellTextSettings.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WellConstructionTest {

// A well of project PRJ001, location 42 (pipes and filters share the investigation type FIL):
// borehole sections WBORE (4), backfill WFILL (5), pipes
// WPIPES (6, with wall thickness, type and material), special installations WSPEC (7), filters
// WFILTER (8), layers WLAYER (2) and a second layer table WLAYER2 (2); checked.
std::unique_ptr<TWClass_BorlexObject> TestWell(const QString& projectID = u"PRJ001"_s, int32_t location = 42)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Project and location are the first parts of each INVID made for this object: PRJ001 and 42
    // give PRJ0010042, followed by the investigation type and a three-digit number.
    object->Params()->SetProjectID(projectID);
    object->Params()->SetLocationID(location);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"WELL"_s);
    const QString code = u"WELL"_s;
    AddObjectTestTable(definitions, code, u"WHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddObjectTestTable(definitions, code, u"WBORE"_s, 4, u"ASBBOHRL"_s, QString());
    AddObjectTestTable(definitions, code, u"WFILL"_s, 5, u"ASBVERFL"_s, QString(), {u"VFTYP"_s});
    AddObjectTestTable(definitions, code, u"WPIPES"_s, 6, u"ASBRTOUR"_s, u"FIL"_s,
                       {u"ELWALL"_s, u"ELTYP"_s, u"ELMAT"_s});
    AddObjectTestTable(definitions, code, u"WSPEC"_s, 7, u"ASBSEINB"_s, QString());
    AddObjectTestTable(definitions, code, u"WFILTER"_s, 8, u"ASBFILTR"_s, u"FIL"_s);
    AddObjectTestTable(definitions, code, u"WLAYER"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    AddObjectTestTable(definitions, code, u"WLAYER2"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    // The structures are checked once all tables are declared, and the field definitions are
    // reached after that. Tables added later need another check, as VersionedWell does.
    definitions.CheckObjectTypeStructures();
    // Ties the code fields to ELCODES, the one dictionary TPipeCodes knows. Under another name
    // each lookup would report an unknown dictionary, and no pipe would count as a filter.
    object->TABLES_FindStructure(u"WPIPES"_s)->FieldDefs()->FieldDef(4)->SetField_Dic(u"ELCODES"_s);
    object->TABLES_FindStructure(u"WSPEC"_s)->FieldDefs()->FieldDef(2)->SetField_Dic(u"ELCODES"_s);
    return object;
}

// Pipe codes: "fir" a filter (measuring point), "vr" a plain pipe, "dick" a pipe whose entered
// wall thickness always counts (graphic type 18), "gw" a mark (graphic type 4).
class TPipeCodes : public IObjectDictionaryServices
{
public:
    bool IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                bool& known) const override
    {
        // known reports on the dictionary and not on the code: "vr" gives known = true and result
        // false, which means a plain pipe, while another dictionary gives false for both.
        known = dictionaryDesc == u"ELCODES"_s;
        return known && code == u"fir"_s;
    }
    bool FindCode(const QString& dictionaryDesc, const QString& code, QChar, int32_t, TObjectCodeInfo& info,
                  bool) const override
    {
        // info is reset before the early return, so a failed lookup leaves no values of an earlier
        // code. "vr" has no definition here and takes that path.
        info = TObjectCodeInfo();
        if (dictionaryDesc != u"ELCODES"_s || (code != u"dick"_s && code != u"gw"_s && code != u"fir"_s))
            return false;
        info.Code = code;
        info.HasDefinition = true;
        info.GraphicType = code == u"dick"_s ? 18 : code == u"gw"_s ? 4 : 1;
        // The intensity comes back negated as the wall thickness of a "fir" pipe without an
        // entered wall; WallThicknessRules expects -7 because of this 7.
        info.Intensity = 7;
        info.TextAlign = 2;
        info.LongWithoutComment = u"Long "_s + code;
        return true;
    }
};

// Pipe fields: 2 INVID, 3 string, 4 code, 5 top, 6 bottom, 7 diameter, 8 wall thickness.
void AddPipe(TWClass_BorlexObject& object, int string, const QString& code, double top, double bottom,
             int diameter, const QString& wall = QString(), const QString& invid = QString())
{
    // The values are placed by position, two empty ones first, so their order must follow the
    // field numbers listed above.
    AddTestRecord(*object.TABLES_TableNeeded(u"WPIPES"_s),
                  {QString(), QString(), invid, QString::number(string), code, QString::number(top),
                   QString::number(bottom), QString::number(diameter), wall});
}

// Holds the inputs and results of one WELL_CalcPictures call. The tests take a new one for each
// calculation, so widths, depths and pictures of an earlier run cannot mix in.
struct TColumn
{
    bool BackfillWidth = false;
    bool Correction = false;
    int32_t PipeStart = 0;
    int32_t PipeDistance = 0;
    int32_t MaxWidth = 0;
    double MaxDepth = 0;
    double MinDepth = 0;
    TSVO_WellTextPics Texts;
    TSVO_WellDepthPics Depths;
    TSVO_WellPics Special;
    TSVO_WellPics Pipes;
    TSVO_BackFillPics Backfill;
    bool Result = false;
};

void Calculate(TWClass_BorlexObject& object, TColumn& column,
               const TWellTextSettings& texts = TWellTextSettings(), std::array<bool, 9> hide = {})
{
    // Has to run before each calculation: the pictures are drawn from these temporary tables, and
    // pipes added since the last call would otherwise be missed.
    object.RUNTIME_PrepareTempTables();
    column.Result = object.WELL_CalcPictures(
        0, 0, column.BackfillWidth, column.Correction, column.PipeStart, column.PipeDistance, column.MaxWidth,
        column.MaxDepth, column.MinDepth, column.Texts, column.Depths, column.Special, column.Pipes,
        column.Backfill, 1.0, hide, false, false, texts, 0);
}

} // namespace WellConstructionTest

using namespace WellConstructionTest;

TEST(WellConstruction, PipesAloneGiveTheWidthOfTheirStrings)
{
    auto well = TestWell();
    AddPipe(*well, 1, u"vr"_s, 1.5, 6, 100);
    AddPipe(*well, 2, u"vr"_s, 2, 8, 125);
    TColumn column;
    Calculate(*well, column);
    ASSERT_TRUE(column.Result);
    // n = 2 strings, D = 125: 2 x (125 + 62).
    EXPECT_EQ(column.MaxWidth, 374);
    // gap = (374 - 250) div 3 = 41.
    EXPECT_EQ(column.PipeDistance, 41 + 125);
    // Both offsets use the larger diameter for each string. The first axis lies at 41 + 62 = 103,
    // a gap plus half a pipe, and the next one 41 + 125 = 166 further, a gap plus a whole pipe.
    EXPECT_EQ(column.PipeStart, 41 + 62);
    EXPECT_FALSE(column.Correction);
    // The construction starts at 1.5: an empty piece of string 1 from 0 comes first.
    ASSERT_EQ(column.Pipes.Count(), 3);
    const TSVO_WellPic* first = column.Pipes.At(0);
    EXPECT_EQ(first->Folge, 1);
    EXPECT_DOUBLE_EQ(first->HG, 0.0);
    EXPECT_DOUBLE_EQ(first->LG, 1.5);
    EXPECT_EQ(first->Dum, 0);
    // The pipes begin at 1.5, yet the column starts at 0, as the empty piece does. String 2 begins
    // at 2 and gets no empty piece of its own, so there are three pictures and not four.
    EXPECT_DOUBLE_EQ(column.MinDepth, 0.0);
    EXPECT_DOUBLE_EQ(column.MaxDepth, 8.0);
    EXPECT_EQ(column.Pipes.At(2)->Folge, 2);
}

TEST(WellConstruction, HiddenStringsStillCount)
{
    auto well = TestWell();
    AddPipe(*well, 1, u"vr"_s, 0, 6, 100);
    AddPipe(*well, 2, u"vr"_s, 0, 12, 125);
    TColumn column;
    std::array<bool, 9> hide{};
    // The index is the string number less one, so hide[1] hides string 2. Its pipe is not drawn,
    // but its diameter 125 still sets the width and its bottom 12 the depth.
    hide[1] = true;
    Calculate(*well, column, TWellTextSettings(), hide);
    EXPECT_EQ(column.MaxWidth, 374);
    EXPECT_DOUBLE_EQ(column.MaxDepth, 12.0);
    ASSERT_EQ(column.Pipes.Count(), 1);
    EXPECT_EQ(column.Pipes.At(0)->Folge, 1);
}

TEST(WellConstruction, WallThicknessRules)
{
    struct TCase
    {
        QString Code;
        int Diameter;
        QString Wall;
        int Expected;
    };
    // An entered wall counts when the diameter is greater than two walls: 125 > 10 keeps 5, while
    // 50 and 60 are not greater than 2 x 30 and give 0. Graphic type 18 skips this test, so "dick"
    // keeps 30 at diameter 50.
    const TCase cases[] = {
        {u"vr"_s, 125, u"5"_s, 5},    // a plain wall
        {u"vr"_s, 50, u"30"_s, 0},    // not wider than two walls
        {u"vr"_s, 60, u"30"_s, 0},    // exactly two walls wide
        {u"vr"_s, 100, u"-3"_s, 0},   // negative counts as none
        {u"fir"_s, 100, u""_s, -7},   // none entered: minus the sign's intensity
        {u"dick"_s, 50, u"30"_s, 30}, // graphic type 18 keeps the entered wall
    };
    TPipeCodes codes;
    // The scope is declared after the services it refers to, so it ends before they are destroyed.
    // It covers the whole loop.
    const TObjectDictionaryServicesScope scope(codes);
    for (const TCase& c : cases) {
        // A new well for each case keeps the pipe count at one; with a shared well the pipes of
        // earlier cases would be drawn too.
        auto well = TestWell();
        AddPipe(*well, 1, c.Code, 0, 5, c.Diameter, c.Wall);
        TColumn column;
        Calculate(*well, column);
        ASSERT_EQ(column.Pipes.Count(), 1) << c.Code.toStdString();
        EXPECT_EQ(column.Pipes.At(0)->Ws, c.Expected) << c.Code.toStdString() << " " << c.Diameter;
    }
}

TEST(WellConstruction, BackfillSplitByBoreholeDiameterWithOneText)
{
    auto well = TestWell();
    TWClass_Table& bore = *well->TABLES_TableNeeded(u"WBORE"_s);
    AddTestRecord(bore, {QString(), QString(), u"0"_s, u"5"_s, u"300"_s});
    // The diameter changes at 5, inside the backfill from 2 to 8. One record therefore gives two
    // pictures, 2..5 at 300 wide and 5..8 at 200 wide.
    AddTestRecord(bore, {QString(), QString(), u"5"_s, u"10"_s, u"200"_s});
    AddTestRecord(*well->TABLES_TableNeeded(u"WFILL"_s),
                  {QString(), QString(), u"ton"_s, u"2"_s, u"8"_s, u"Tonsperre"_s});
    TWellTextSettings texts;
    texts.TextBackfill.DrawText = true;
    texts.TextBackfill.TextMacro = u"$VFTYP$"_s;
    TColumn column;
    Calculate(*well, column, texts);
    ASSERT_EQ(column.Backfill.Count(), 2);
    EXPECT_DOUBLE_EQ(column.Backfill.At(0)->HG, 2.0);
    EXPECT_DOUBLE_EQ(column.Backfill.At(0)->LG, 5.0);
    EXPECT_EQ(column.Backfill.At(0)->Dum, 300);
    EXPECT_EQ(column.Backfill.At(0)->LineType, -1);
    EXPECT_DOUBLE_EQ(column.Backfill.At(1)->HG, 5.0);
    EXPECT_DOUBLE_EQ(column.Backfill.At(1)->LG, 8.0);
    EXPECT_EQ(column.Backfill.At(1)->Dum, 200);
    ASSERT_EQ(column.Texts.Count(), 1);
    EXPECT_EQ(column.Texts.At(0)->Beschrift, u"Tonsperre"_s);
    // The text stands in the middle of the first piece, (2 + 5) / 2 = 3.5, and not in the middle
    // of the whole backfill, which would be 5. The second piece gets no text.
    EXPECT_DOUBLE_EQ(column.Texts.At(0)->Teufe, 3.5);
    // No pipes and no backfill width: the borehole's diameter is the width.
    EXPECT_EQ(column.MaxWidth, 300);
}

TEST(WellConstruction, CloseTextsMoveOnceTowardsTheBottom)
{
    auto well = TestWell();
    TSVO_WellTextPics texts;
    QString placed;
    // The last two arguments are the bottom and the top of the piece, and a text normally goes
    // halfway: 2.0 and 0.0 give 1.0.
    well->WELL_InsertWellText(texts, 1, placed, true, u"a"_s, -1, -1, 2.0, 0.0);
    well->WELL_InsertWellText(texts, 1, placed, true, u"b"_s, -1, -1, 2.0, 0.2);
    well->WELL_InsertWellText(texts, 1, placed, true, u"c"_s, -1, -1, 2.2, 0.0);
    // After each call placed holds the text just inserted, so the last one remains.
    EXPECT_EQ(placed, u"c"_s);
    ASSERT_EQ(texts.Count(), 3);
    EXPECT_DOUBLE_EQ(texts.At(0)->Teufe, 1.0);
    // The middle of 0.2..2.0 is 1.1, too close to the text at 1.0. The text moves to three
    // quarters of its piece: 0.2 + 0.75 x 1.8 = 1.55.
    EXPECT_DOUBLE_EQ(texts.At(1)->Teufe, 1.55);
    // Near 1.0 and then near 1.55 as well: moved only once.
    EXPECT_DOUBLE_EQ(texts.At(2)->Teufe, 1.65);
}

TEST(WellConstruction, ImportersAppendConstructionRecords)
{
    auto well = TestWell();
    // The importers take the bottom before the top, while the records store the top first. Swapped
    // arguments would still compile, as both are numbers.
    well->WELL_AddBohrloch(324, 12.346, 0);
    well->WELL_AddVerfullung(1, 3, 1.005);
    well->WELL_AddVerfullung(2, 9, 3);
    well->WELL_AddVerfullung(7, 12, 9);
    well->WELL_AddFilter(1, u"PVC"_s, 125.4, 9, 3);
    well->WELL_AddFilter(2, QString(), 50, 12, 10);

    const TWClass_Table& bore = *well->TABLES_FindTable(u"WBORE"_s);
    ASSERT_EQ(bore.RecordCount(), 1);
    EXPECT_EQ(bore.GetRecord(0)->GetValue(2), u"0.00"_s);
    // Depths are stored as text with two decimals, so 12.346 becomes 12.35.
    EXPECT_EQ(bore.GetRecord(0)->GetValue(3), u"12.35"_s);
    EXPECT_EQ(bore.GetRecord(0)->GetValue(4), u"324"_s);

    const TWClass_Table& fill = *well->TABLES_FindTable(u"WFILL"_s);
    ASSERT_EQ(fill.RecordCount(), 3);
    EXPECT_EQ(fill.GetRecord(0)->GetValue(2), u"ts"_s);
    EXPECT_EQ(fill.GetRecord(0)->GetValue(u"VFTYP"_s), u"Wassersperre"_s);
    EXPECT_EQ(fill.GetRecord(1)->GetValue(2), u"fik"_s);
    EXPECT_EQ(fill.GetRecord(1)->GetValue(u"VFTYP"_s), u"Kiesschüttung"_s);
    // Kind 7 has no code. The record is appended all the same, with its depths and an empty code,
    // so the backfilled section is not lost.
    EXPECT_EQ(fill.GetRecord(2)->GetValue(2), QString());
    EXPECT_EQ(fill.GetRecord(2)->GetValue(3), u"9.00"_s);

    const TWClass_Table& pipes = *well->TABLES_FindTable(u"WPIPES"_s);
    const TWClass_Table& filters = *well->TABLES_FindTable(u"WFILTER"_s);
    // One WELL_AddFilter call writes two records, a pipe with the code "fir" and a filter, and
    // gives both the same INVID. The diameter is rounded to a whole number: 125.4 is stored as
    // 125.
    ASSERT_EQ(pipes.RecordCount(), 2);
    ASSERT_EQ(filters.RecordCount(), 2);
    const TWClass_Record& pipe = *pipes.GetRecord(0);
    EXPECT_EQ(pipe.GetValue(2), u"PRJ0010042FIL001"_s);
    EXPECT_EQ(pipe.GetValue(3), u"1"_s);
    EXPECT_EQ(pipe.GetValue(4), u"fir"_s);
    EXPECT_EQ(pipe.GetValue(u"ELTYP"_s), u"Filterrohr"_s);
    EXPECT_EQ(pipe.GetValue(u"ELMAT"_s), u"PVC"_s);
    EXPECT_EQ(pipe.GetValue(7), u"125"_s);
    EXPECT_EQ(pipes.GetRecord(1)->GetValue(2), u"PRJ0010042FIL002"_s);
    EXPECT_EQ(pipes.GetRecord(1)->GetValue(u"ELMAT"_s), QString());
    EXPECT_EQ(filters.GetRecord(0)->GetValue(2), u"PRJ0010042FIL001"_s);
    EXPECT_EQ(filters.GetRecord(0)->GetValue(3), u"3.00"_s);
    EXPECT_EQ(filters.GetRecord(0)->GetValue(4), u"9.00"_s);

    // An object type without construction tables takes nothing.
    auto borehole = TestBorehole();
    borehole->WELL_AddBohrloch(100, 2, 0);
    borehole->WELL_AddVerfullung(1, 2, 0);
    EXPECT_EQ(borehole->TABLES_GetRecordCount(u"BHPIPES"_s), 0);
}

TEST(WellConstruction, TakingOverAConstructionRewritesTheINVIDs)
{
    auto source = TestWell(u"PRJ002"_s, 7);
    source->WELL_AddBohrloch(300, 10, 0);
    source->WELL_AddFilter(1, u"PVC"_s, 125, 9, 3);
    auto well = TestWell();
    // This pipe is there to be replaced: after the transfer one pipe is left, the source's, and
    // number 005 is gone.
    AddPipe(*well, 1, u"vr"_s, 0, 3, 80, QString(), u"PRJ0010042FIL005"_s);
    well->WELL_AssignData(*source);
    const TWClass_Table& pipes = *well->TABLES_FindTable(u"WPIPES"_s);
    ASSERT_EQ(pipes.RecordCount(), 1);
    // The project and location parts change from PRJ002 and 7 to those of this object, while the
    // number 001 stays. Pipe and filter are rewritten alike, which keeps them linked.
    EXPECT_EQ(pipes.GetRecord(0)->GetValue(2), u"PRJ0010042FIL001"_s);
    EXPECT_EQ(pipes.GetRecord(0)->GetValue(u"ELMAT"_s), u"PVC"_s);
    EXPECT_EQ(well->TABLES_FindTable(u"WFILTER"_s)->GetRecord(0)->GetValue(2), u"PRJ0010042FIL001"_s);
    EXPECT_EQ(well->TABLES_GetRecordCount(u"WBORE"_s), 1);
    // The pipe strings are rebuilt from the copied pipes.
    int32_t string = 0;
    int32_t recordID = 0;
    int32_t row = 0;
    // The lookup uses the new INVID. String number 1 is reported as index 0, and the first pipe as
    // row 0.
    well->WELL_FindInvIDInRTTabs(u"PRJ0010042FIL001"_s, string, recordID, row);
    EXPECT_EQ(string, 0);
    EXPECT_EQ(row, 0);
    // The source's filters, moved to this object, hold all of this object's filters.
    EXPECT_TRUE(well->WELL_CheckFilters(*source));
    // The new filter 002 has no counterpart in the source, so the same check now fails.
    well->WELL_AddFilter(2, QString(), 50, 12, 10);
    EXPECT_FALSE(well->WELL_CheckFilters(*source));
}

TEST(WellConstruction, TakenOverFiltersStayWithTheirPipes)
{
    // The pipes table names the filters' investigation type, or another one.
    for (const QString& pipeType : {u"FIL"_s, u"ROH"_s}) {
        SCOPED_TRACE(pipeType.toStdString());
        auto source = TestWell(u"PRJ002"_s, 7);
        auto well = TestWell();
        // Both objects get the type, as the source uses it to make the INVID and the target to
        // rewrite it.
        for (TWClass_BorlexObject* object : {source.get(), well.get()})
            object->TABLES_FindStructure(u"WPIPES"_s)->Description()->SetTab_InvestigationType(pipeType);
        source->WELL_AddFilter(1, QString(), 125, 9, 3);
        // A filter record without a pipe takes the filter table's type.
        AddTestRecord(*source->TABLES_FindTable(u"WFILTER"_s),
                      {QString(), u"9"_s, u"PRJ0020007FIL009"_s, u"12"_s, u"14"_s});
        well->WELL_AssignData(*source);
        // A filter with a pipe follows the pipes table's type even though its own table says FIL.
        // With ROH the result is PRJ0010042ROH001; rewriting it with FIL would cut the filter off
        // from its pipe.
        const QString linked = u"PRJ0010042"_s + pipeType + u"001"_s;
        EXPECT_EQ(well->TABLES_FindTable(u"WPIPES"_s)->GetRecord(0)->GetValue(2), linked);
        const TWClass_Table& filters = *well->TABLES_FindTable(u"WFILTER"_s);
        ASSERT_EQ(filters.RecordCount(), 2);
        EXPECT_EQ(filters.GetRecord(0)->GetValue(2), linked);
        // The rewritten filter has to be marked as changed.
        EXPECT_EQ(filters.GetRecord(0)->RecordState(), trst_update);
        EXPECT_EQ(filters.GetRecord(1)->GetValue(2), u"PRJ0010042FIL009"_s);
        TWClass_Record* filter = nullptr;
        TWClass_TableStructure* structure = nullptr;
        // The lookup by the pipe's INVID has to reach the filter record; this is the link the
        // rewriting must keep.
        EXPECT_TRUE(well->WELL_FindFilterByInvID(linked, filter, structure));
    }
}

TEST(WellConstruction, ChangedINVIDsGiveFiltersTheirRecordIDs)
{
    auto well = TestWell();
    well->WELL_AddFilter(1, QString(), 125, 9, 3);
    // The first list maps the old INVID to the new one, the second maps the new INVID to a record
    // id. The second must therefore use the names that result from the first.
    well->WELL_ChangeInvIds({u"PRJ0010042FIL001=PRJ0010042FIL009"_s}, {u"PRJ0010042FIL009=17"_s});
    EXPECT_EQ(well->TABLES_FindTable(u"WPIPES"_s)->GetRecord(0)->GetValue(2), u"PRJ0010042FIL009"_s);
    const TWClass_Record& filter = *well->TABLES_FindTable(u"WFILTER"_s)->GetRecord(0);
    EXPECT_EQ(filter.GetValue(2), u"PRJ0010042FIL009"_s);
    // The id is held twice, as text in field 1 and in the member RecordID, and both have to change
    // together.
    EXPECT_EQ(filter.GetValueInt(1), 17);
    EXPECT_EQ(filter.RecordID, 17);
    EXPECT_EQ(filter.RecordState(), trst_update);
}

namespace WellConstructionTest {

// TestWell with its construction in versions: titles WVTITLE (26), pipes WVPIPES (29: version 2,
// INVID 3, string 4, code 5, top 6, bottom 7) and filters WVFILTER (31: version 2, INVID 3, top 4,
// bottom 5).
std::unique_ptr<TWClass_BorlexObject> VersionedWell()
{
    auto object = TestWell();
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    AddObjectTestTable(definitions, u"WELL"_s, u"WVTITLE"_s, 26, u"ASBVTI"_s, QString());
    AddObjectTestTable(definitions, u"WELL"_s, u"WVPIPES"_s, 29, u"ASBVRT"_s, u"FIL"_s);
    AddObjectTestTable(definitions, u"WELL"_s, u"WVFILTER"_s, 31, u"ASBVFI"_s, u"FIL"_s);
    // TestWell has already checked its structures, but the three tables added here need a check of
    // their own before the field definition below is reached.
    definitions.CheckObjectTypeStructures();
    // The version takes field 2 and moves the later fields up by one, so the pipe code is field 5
    // here and not 4 as in WPIPES.
    object->TABLES_FindStructure(u"WVPIPES"_s)->FieldDefs()->FieldDef(5)->SetField_Dic(u"ELCODES"_s);
    return object;
}

// The filter records as "version:INVID:top-bottom", in their order.
QStringList VersionFilters(const TWClass_BorlexObject& object)
{
    QStringList lines;
    // A missing filter table gives an empty list, so a test can compare before any filter record
    // has been created.
    const TWClass_Table* filters = object.TABLES_FindTable(u"WVFILTER"_s);
    for (int32_t i = 0; filters && i < filters->RecordCount(); ++i) {
        const TWClass_Record* record = filters->GetRecord(i);
        lines.append(record->GetValue(2) + u':' + record->GetValue(3) + u':' + record->GetValue(4) + u'-' +
                     record->GetValue(5));
    }
    return lines;
}

} // namespace WellConstructionTest

// Two versions of one filter pipe with one INVID: each version keeps its own filter record and
// its depths.
TEST(WellConstruction, VersionedFiltersKeepTheirVersionsDepths)
{
    TPipeCodes codes;
    const TObjectDictionaryServicesScope scope(codes);
    auto well = VersionedWell();
    TWClass_Table& pipes = *well->TABLES_TableNeeded(u"WVPIPES"_s);
    const QString invid = u"PRJ0010042FIL001"_s;
    AddTestRecord(pipes, {QString(), QString(), u"1"_s, invid, u"1"_s, u"fir"_s, u"10"_s, u"12"_s});
    AddTestRecord(pipes, {QString(), QString(), u"2"_s, invid, u"1"_s, u"fir"_s, u"20"_s, u"22"_s});
    // The filter table is empty so far: the check creates a record for each filter pipe and copies
    // its version, INVID and depths. It returns true when something changed. Version and INVID
    // together identify a record; by INVID alone the second pipe would overwrite the first one's
    // depths.
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"WVPIPES"_s));
    EXPECT_EQ(VersionFilters(*well),
              (QStringList{u"1:"_s + invid + u":10-12"_s, u"2:"_s + invid + u":20-22"_s}));
    // Checked again nothing changes.
    EXPECT_FALSE(well->WELL_CheckINVIDs(u"WVPIPES"_s));
    EXPECT_EQ(VersionFilters(*well).size(), 2);

    // A version whose pipe is no filter any more loses its own filter record only.
    pipes.GetRecord(1)->SetValue(5, u"vr"_s);
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"WVPIPES"_s));
    EXPECT_EQ(VersionFilters(*well), QStringList{u"1:"_s + invid + u":10-12"_s});
}

// The versions of a filter share its INVID and so its id in the map: no two records of the
// table end up with one record id.
TEST(WellConstruction, ChangedINVIDsGiveVersionedFiltersDistinctRecordIDs)
{
    auto well = VersionedWell();
    TWClass_Table& filters = *well->TABLES_TableNeeded(u"WVFILTER"_s);
    const QString invid = u"PRJ0010042FIL001"_s;
    AddTestRecord(filters, {QString(), QString(), u"1"_s, invid, u"10"_s, u"12"_s});
    AddTestRecord(filters, {QString(), QString(), u"2"_s, invid, u"20"_s, u"22"_s});
    // A record without INVID whose id the map gives to another one.
    TWClass_Record* other = AddTestRecord(filters, {QString(), QString(), u"3"_s});
    // Sets the member but leaves field 1 empty. The id 17 is taken on purpose, to force a clash
    // with the map below.
    other->RecordID = 17;
    well->WELL_ChangeInvIds({invid + u"=PRJ0010042FIL009"_s}, {u"PRJ0010042FIL009=17"_s});
    // A set drops duplicates, so three entries for three records prove that the ids differ. The
    // member and the field are collected apart, as each could clash without the other.
    QSet<int32_t> ids;
    QSet<int32_t> fieldIDs;
    for (int32_t i = 0; i < filters.RecordCount(); ++i) {
        const TWClass_Record* record = filters.GetRecord(i);
        ids.insert(record->RecordID);
        fieldIDs.insert(record->GetValueInt(1));
    }
    EXPECT_EQ(ids.size(), 3);
    EXPECT_EQ(fieldIDs.size(), 3);
    // The first record with the INVID takes the mapped id 17. The second version gets the new
    // INVID but another id, and the record that held 17 before has to give it up.
    EXPECT_EQ(filters.GetRecord(0)->RecordID, 17);
    EXPECT_EQ(filters.GetRecord(0)->GetValueInt(1), 17);
    EXPECT_EQ(filters.GetRecord(1)->GetValue(3), u"PRJ0010042FIL009"_s);
    EXPECT_EQ(filters.GetRecord(1)->RecordState(), trst_update);
    EXPECT_NE(other->RecordID, 17);
}

TEST(WellConstruction, FilterLegendAndGroundwaterOfMeasuringPoints)
{
    TPipeCodes codes;
    // Without these services no pipe would be recognised as a measuring point, so the scope has to
    // be in place before the tables are prepared.
    const TObjectDictionaryServicesScope scope(codes);
    auto well = TestWell();
    AddPipe(*well, 1, u"vr"_s, 0, 3, 125);
    AddPipe(*well, 1, u"fir"_s, 3, 9, 125);
    // Called directly here because the test does not go through Calculate, which would otherwise
    // do it.
    well->RUNTIME_PrepareTempTables();
    TSVO_WellPics legend;
    EXPECT_TRUE(well->WELL_CalcFILPics(0, legend));
    ASSERT_EQ(legend.Count(), 1);
    // The text is the dictionary's LongWithoutComment, "Long " plus the code. The plain pipe from
    // 0 to 3 gives no entry, so the legend covers the filter's 3..9 alone.
    EXPECT_EQ(legend.At(0)->LegendText, u"Long fir"_s);
    EXPECT_DOUBLE_EQ(legend.At(0)->HG, 3.0);
    EXPECT_DOUBLE_EQ(legend.At(0)->LG, 9.0);
}

TEST(WellConstruction, LayerTableChosenAutomatically)
{
    auto well = TestWell();
    // With no filled layer table there is nothing to choose, and the name is empty.
    EXPECT_EQ(well->LAYERS_AutoFindTable(), QString());
    // The only filled layer table is not a main table: it is still the one to use.
    AddTestRecord(*well->TABLES_TableNeeded(u"WLAYER2"_s), {QString(), QString(), u"3"_s, u"Sand"_s});
    // WLAYER now exists but has no records. An empty table must not win over the filled WLAYER2,
    // although it was declared first.
    well->TABLES_TableNeeded(u"WLAYER"_s);
    EXPECT_EQ(well->LAYERS_AutoFindTable(), u"WLAYER2"_s);
    // A filled main table goes before it.
    well->TABLES_FindStructure(u"WLAYER"_s)->Description()->SetIsMainTab(true);
    // Both tables are filled from here on, so the main-table mark decides. The mark is set on the
    // structure, not on the table.
    AddTestRecord(*well->TABLES_FindTable(u"WLAYER"_s), {QString(), QString(), u"2"_s, u"Ton"_s});
    EXPECT_EQ(well->LAYERS_AutoFindTable(), u"WLAYER"_s);

    TBorlexStringList list;
    well->LAYERS_AddTableNames(list, false);
    // Both layer tables are listed in the order of their declaration, whichever of them was chosen
    // above. The table's own name stands in brackets after its description.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], u"WLAYER name [WLAYER]"_s);
    EXPECT_EQ(list[1], u"WLAYER2 name [WLAYER2]"_s);
}
