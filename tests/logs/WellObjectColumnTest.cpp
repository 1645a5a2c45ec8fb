// The well column on a location object of its own frame: its pictures come from the object's well
// tables, broken tables give a picture or an error frame and never a crash, and the object's
// records stay as they were.

#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpText.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace WellObjectColumnTestCases {

// Pipe codes: "cas" a casing (1), "scr" a screen (16), "sump" a closed bottom (10), "cap" a cap
// (11), "gw" a groundwater mark (4).
class TWellCodes : public IObjectDictionaryServices
{
public:
    // Sets known from the dictionary alone and returns true only for a screen code. In ELCODES
    // "cas" gives known true and result false, while the same code in another dictionary gives
    // false for both.
    bool IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                bool& known) const override
    {
        known = dictionaryDesc == u"ELCODES"_s;
        return known && code == u"scr"_s;
    }
    // Info is reset before the lookup, so a caller that gets false holds default values and not
    // those of an earlier code. The line style, intensity and alignment are the same for all
    // codes; what tells the codes apart is the graphic type, the sign and the text.
    bool FindCode(const QString& dictionaryDesc, const QString& code, QChar, int32_t, TObjectCodeInfo& info,
                  bool) const override
    {
        info = TObjectCodeInfo();
        // The two backfill codes have graphic type 0, which is also what QHash::value returns for
        // a missing key. The contains test below therefore has to come first, or an unknown code
        // would pass for a backfill.
        static const QHash<QString, int32_t> types = {{u"cas"_s, 1},  {u"scr"_s, 16}, {u"sump"_s, 10},
                                                      {u"cap"_s, 11}, {u"gw"_s, 4},   {u"ton"_s, 0},
                                                      {u"kies"_s, 0}};
        if (dictionaryDesc != u"ELCODES"_s || !types.contains(code))
            return false;
        info.Code = code;
        info.HasDefinition = true;
        info.GraphicType = types.value(code);
        info.DrawOrder = 1;
        info.LineStyle = 1;
        info.Intensity = 4;
        info.TextAlign = 2;
        info.DrawSign.Reset();
        info.DrawSign.BackColor = 0xE0E0E0;
        // Backfill: clay brown, gravel yellow, both with sign 3 of the default library.
        if (code == u"ton"_s || code == u"kies"_s) {
            // The red part is in the low byte: 0x4080B0 is red B0, green 80, blue 40, a brown, and
            // 0x60E0F0 is red F0, green E0, blue 60, a yellow.
            info.DrawSign.BackColor = code == u"ton"_s ? 0x4080B0 : 0x60E0F0;
            info.DrawSign.MainSign[0] = TSignQ{3, 1};
            info.DrawSign.MainSignC = 1;
        }
        info.LongWithoutComment = u"Long "_s + code;
        return true;
    }
};

// A well of project PRJ001, location 42 with borehole sections (4), backfill (5), pipes (6) and
// special installations (7).
std::unique_ptr<TWClass_BorlexObject> TestWell()
{
    // Builds the object type first and the records never: the tables are empty when the object is
    // returned, and the tests add rows by position. The field order given by a table's structure
    // is therefore part of the contract with AddPipe and the other record lists here.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(42);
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
    definitions.CheckObjectTypeStructures();
    // The field numbers must be those of the code values in the test records: value 4 in a pipe
    // row, value 2 in a special installation or backfill row. Without the dictionary name on that
    // field TWellCodes would not recognise the codes, since it answers for ELCODES alone.
    object->TABLES_FindStructure(u"WPIPES"_s)->FieldDefs()->FieldDef(4)->SetField_Dic(u"ELCODES"_s);
    object->TABLES_FindStructure(u"WSPEC"_s)->FieldDefs()->FieldDef(2)->SetField_Dic(u"ELCODES"_s);
    object->TABLES_FindStructure(u"WFILL"_s)->FieldDefs()->FieldDef(2)->SetField_Dic(u"ELCODES"_s);
    return object;
}

// Every record of every table, one line each.
QStringList Records(const TWClass_BorlexObject& object)
{
    // Writes a line as descriptor, record ID and then the field values, joined by "|". Comparing
    // two such lists notices a changed value as well as a record added, removed or moved.
    QStringList lines;
    const TWClass_Tables* tables = object.DataTables();
    for (qsizetype t = 0; t < tables->Count(); ++t) {
        const TWClass_Table* table = tables->Table(t);
        // The number of values to read comes from the structure, so a table without one cannot be
        // listed and is passed over.
        if (!table || !table->TableStructure())
            continue;
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            QStringList values{table->Descriptor(), QString::number(table->GetRecord(r)->RecordID)};
            for (qsizetype f = 0; f < table->TableStructure()->FieldDefs()->Count(); ++f)
                values << table->GetRecord(r)->GetValue(f);
            lines << values.join(u'|');
        }
    }
    return lines;
}

// Holds what a well column needs for calculating and drawing without the program around it. The
// order of use is Load, then changes to parameters or position, then Calculate, then Draw; a
// change made after Calculate is not in the pictures already made.
struct TWellFrame
{
    TWellFrame()
    {
        Graphic = TW_FakeGraphic::Create();
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Frame->ObjectCount = 1;
        // The scale is fixed at 100 while the depth range still follows the data, so the tests
        // start from the same scale whatever the depth of their well.
        Frame->Scale()->SetAutoScale(false);
        Frame->Scale()->SetScale(100);
        Frame->Scale()->SetAutoRange(true);
        Well = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawWell>());
        Well->SetElementPosition(100, 100, 900, 1200);
        Well->IsMaster = true;
    }
    // Takes over the object and leaves the caller's pointer empty. Records that a test needs are
    // added before this call, while the test still owns the object.
    void Load(std::unique_ptr<TWClass_BorlexObject> object)
    {
        // The plain pointer is taken before release() empties the unique_ptr below; afterwards it
        // is how the tests reach the object's records.
        Object = object.get();
        Object->RUNTIME_PrepareTempTables();
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(object.release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
    }
    // The pictures are created before CalcDraw runs. The context has neither painter nor recorder,
    // so this step leaves no drawing behind; its outcome is read from the column's own members
    // such as CalcOK and ASBMaxT.
    void Calculate()
    {
        Well->CreateElementPictures();
        TWO_DeviceContext information(nullptr);
        Well->CalcDraw(information);
    }
    // Draws twice from one calculation and returns the calls recorded in the first pass, one per
    // line. The second pass goes through a real painter and has no recorder; its pixels are not
    // compared, it just has to run through.
    QString Draw()
    {
        QStringList recorded;
        TWO_DeviceContext dc(nullptr, &recorded);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        // The page is A4 in tenths of a millimetre, 210 by 297 mm. The null group sends the shapes
        // to the device and not into an export.
        Well->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
        // And on a raster, as the screen shows it.
        QImage image(400, 600, QImage::Format_RGB32);
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 48, 2100, 2970, image.rect());
        TWO_DeviceContext raster(&painter);
        Well->DrawToDevice(&raster, nullptr, world, options);
        return recorded.join(u'\n');
    }

    // The order of these members matters. The registries and the code scope are set up before the
    // constructor body creates the graphic, and since members are destroyed in reverse, the
    // graphic goes while both are still in place.
    TW_SignRegistriesScope Registries;
    TWellCodes Codes;
    TObjectDictionaryServicesScope CodesScope{Codes};
    std::unique_ptr<TW_FakeGraphic> Graphic;
    // These three pointers do not own what they point to. Object stays null until Load has run, so
    // a test without Load must not use it.
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawWell* Well = nullptr;
    TWClass_BorlexObject* Object = nullptr;
};

// Pipe fields: 2 INVID, 3 string, 4 code, 5 top, 6 bottom, 7 diameter, 8 wall thickness.
void AddPipe(TWClass_BorlexObject& object, int string, const QString& code, double top, double bottom,
             const QString& diameter)
{
    // The first three values, INVID among them, stay empty, and the wall thickness is left out at
    // the end. The diameter is passed as text so that a test can write any value into the field.
    AddTestRecord(*object.TABLES_TableNeeded(u"WPIPES"_s),
                  {QString(), QString(), QString(), QString::number(string), code, QString::number(top),
                   QString::number(bottom), diameter});
}

// The borehole goes to 12 m and the pipes end at 11 m, so the two depths checked below cannot be
// mistaken for each other.
TEST(WellObjectColumn, TheColumnDrawsTheObjectsConstruction)
{
    TWellFrame frame;
    auto well = TestWell();
    AddTestRecord(*well->TABLES_TableNeeded(u"WBORE"_s), {QString(), QString(), u"0"_s, u"12"_s, u"300"_s});
    AddTestRecord(*well->TABLES_TableNeeded(u"WFILL"_s), {QString(), QString(), u"ton"_s, u"0"_s, u"3"_s});
    AddPipe(*well, 1, u"cas"_s, 0, 6, u"125"_s);
    AddPipe(*well, 1, u"scr"_s, 6, 10, u"125"_s);
    AddPipe(*well, 1, u"sump"_s, 10, 11, u"125"_s);
    frame.Load(std::move(well));
    frame.Calculate();
    ASSERT_TRUE(frame.Well->AnyASBExist);
    ASSERT_TRUE(frame.Well->CalcOK) << int(frame.Well->CalcError);
    // The greatest depth and diameter come from the borehole: 12 against 11 m for the pipes, 300
    // against 125 mm.
    EXPECT_DOUBLE_EQ(frame.Well->ASBMaxT, 12.0);
    EXPECT_EQ(frame.Well->ASBMaxDum, 300);
    ASSERT_NE(frame.Well->ASBRPics, nullptr);
    // The string's length adds up its three parts: 6 m of casing, 4 m of screen and 1 m of sump
    // make 11.
    EXPECT_EQ(frame.Well->GetRohrFolgenLen(1), 11.0);
    // Each depth once, ascending.
    ASSERT_NE(frame.Well->ASBTeufen, nullptr);
    EXPECT_TRUE(std::is_sorted(frame.Well->ASBTeufen->begin(), frame.Well->ASBTeufen->end()));
    // adjacent_find sees equal neighbours only, so it proves that there are no duplicates at all
    // just because the list was found sorted before. Depth 6 is a likely duplicate: the casing
    // ends and the screen starts there.
    EXPECT_EQ(std::adjacent_find(frame.Well->ASBTeufen->begin(), frame.Well->ASBTeufen->end()),
              frame.Well->ASBTeufen->end());
    EXPECT_TRUE(frame.Well->ASBTeufen->contains(6.0));
    const QString drawn = frame.Draw();
    // The depth labels of the part boundaries.
    for (const QString& depth : {u"6.00"_s, u"10.00"_s, u"11.00"_s})
        EXPECT_TRUE(drawn.contains(depth) || drawn.contains(QString(depth).replace(u'.', u',')))
            << depth.toStdString() << "\n"
            << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(u"Polygon"_s));
}

// The same damaged range and diameter go into the borehole, pipes and special installations, and
// the range into the backfill too, so one case reaches all these parts of the column.
TEST(WellObjectColumn, BadWellTablesGiveAPictureOrAnErrorAndLeaveTheRecords)
{
    struct TCase
    {
        const char* Name;
        QString Diameter;
        double Top;
        double Bottom;
        int16_t Percent;
    };
    // The first four cases break the tables and keep the percentage at 0; the last has sound
    // tables and a bad parameter. A diameter of 10^9 still fits a 32-bit integer, whose limit is
    // 2147483647, but three times that value does not.
    const TCase cases[] = {
        {"diameter 0", u"0"_s, 1, 5, 0},
        {"diameter -1", u"-1"_s, 1, 5, 0},
        {"diameter 10^9", u"1000000000"_s, 1, 5, 0},
        {"top below bottom", u"200"_s, 6, 2, 0},
        {"percent -500", u"200"_s, 1, 5, -500},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWellFrame frame;
        auto well = TestWell();
        AddTestRecord(*well->TABLES_TableNeeded(u"WBORE"_s),
                      {QString(), QString(), QString::number(c.Top), QString::number(c.Bottom), c.Diameter});
        AddTestRecord(*well->TABLES_TableNeeded(u"WFILL"_s),
                      {QString(), QString(), u"ton"_s, QString::number(c.Top), QString::number(c.Bottom)});
        AddPipe(*well, 1, u"cas"_s, c.Top, c.Bottom, c.Diameter);
        AddPipe(*well, 2, u"scr"_s, c.Top, c.Bottom, c.Diameter);
        // The sump hangs on the lower end of the screen: with a range of 1 to 5 it lies from 5 to
        // 6, and with the reversed range of 6 to 2 from 2 to 3.
        AddPipe(*well, 2, u"sump"_s, c.Bottom, c.Bottom + 1, c.Diameter);
        AddTestRecord(
            *well->TABLES_TableNeeded(u"WSPEC"_s),
            {QString(), QString(), u"cap"_s, QString::number(c.Top), QString::number(c.Bottom), c.Diameter});
        frame.Load(std::move(well));
        frame.Well->WellParams()->WellHorScale()->SetBoreHolePercent(c.Percent);
        // Taken after Load, so that the temporary tables prepared there do not count as a change,
        // and before Calculate, so that both calculating and drawing are covered by the
        // comparison.
        const QStringList before = Records(*frame.Object);
        frame.Calculate();
        const QString drawn = frame.Draw();
        EXPECT_EQ(Records(*frame.Object), before);
        // The percentage of -500 must still be there afterwards: the column may limit it for its
        // own use but not write a corrected value back into the parameters.
        EXPECT_EQ(frame.Well->WellParams()->WellHorScale()->BoreHolePercent(), c.Percent);
        // Each still makes a column of its own width that draws.
        EXPECT_TRUE(frame.Well->AnyASBExist);
        ASSERT_TRUE(frame.Well->CalcOK) << int(frame.Well->CalcError);
        EXPECT_GE(frame.Well->WellParams()->WellHorScale()->LastGraphicWidth(), 0);
        EXPECT_TRUE(drawn.contains(u"TextOut"_s)) << drawn.toStdString();
    }
}

// The object has its well tables but no rows in them. That is a state of its own with its own
// problem number, different from the one for a page that is too low, and the depth range is then 0
// to 0.
TEST(WellObjectColumn, AnObjectWithoutWellDataHasNoPicturesAndSaysSo)
{
    TWellFrame frame;
    frame.Load(TestWell());
    frame.Calculate();
    EXPECT_FALSE(frame.Well->HasPict());
    EXPECT_FALSE(frame.Well->CalcOK);
    EXPECT_EQ(frame.Well->GetMinTiefe(), 0);
    EXPECT_EQ(frame.Well->GetMaxTiefe(), 0);
    TWL_ProblemInfo problem;
    frame.Well->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1197);
    // The default table macros come from the object; without one they are emptied.
    frame.Well->WellParams()->WellText()->TextBorehole()->SetTextMacro(u"#stale"_s);
    // This column is a root of its own, with no frame and no object above it, so neither a default
    // macro nor a version name can be found for it.
    auto alone = TW_Borlex::CreateRoot<TWClass_DrawWell>();
    alone->SetDefaultTextMacro(*alone->WellParams()->WellText()->TextBorehole());
    EXPECT_TRUE(alone->WellParams()->WellText()->TextBorehole()->TextMacro().isEmpty());
    EXPECT_EQ(alone->GetWellVersionName(), QString());
}

// A well of 12 m in a 300 mm borehole: clay and gravel backfill, a cap, a casing and screen with a
// sump in string 1, a short casing and screen in string 2; the pipes are described by material.
void DrawWellPage(TWellFrame& frame, TWO_DeviceContext& dc, const TWO_System& world, TWL_DestType destination)
{
    // The raster and the PDF page both go through here, so their drawing options differ in the
    // destination alone. The destination is set after InitDrawOptions has filled the structure.
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = destination;
    frame.Well->DrawToDevice(&dc, nullptr, world, options);
}

// The parts join without gaps: backfill 0 to 3 and 3 to 12 m, string 1 from 0.4 over 6 and 10 to
// 11 m, string 2 from 0.4 over 4 to 5 m. Both strings begin at 0.4 m, where the cap ends. Tests
// look for these depths and materials as text, so a change here changes their results and the
// reference pictures.
std::unique_ptr<TWClass_BorlexObject> ConstructedWell()
{
    auto well = TestWell();
    AddTestRecord(*well->TABLES_TableNeeded(u"WBORE"_s), {QString(), QString(), u"0"_s, u"12"_s, u"300"_s});
    TWClass_Table& fill = *well->TABLES_TableNeeded(u"WFILL"_s);
    AddTestRecord(fill, {QString(), QString(), u"ton"_s, u"0"_s, u"3"_s});
    AddTestRecord(fill, {QString(), QString(), u"kies"_s, u"3"_s, u"12"_s});
    AddTestRecord(*well->TABLES_TableNeeded(u"WSPEC"_s),
                  {QString(), QString(), u"cap"_s, u"0"_s, u"0.4"_s, u"280"_s});
    TWClass_Table& pipes = *well->TABLES_TableNeeded(u"WPIPES"_s);
    const struct
    {
        int String;
        QString Code;
        double Top;
        double Bottom;
        int Diameter;
        QString Material;
    } parts[] = {
        {1, u"cas"_s, 0.4, 6, 110, u"PVC casing"_s}, {1, u"scr"_s, 6, 10, 110, u"PVC screen"_s},
        {1, u"sump"_s, 10, 11, 110, u"Sump"_s},      {2, u"cas"_s, 0.4, 4, 60, u"HDPE casing"_s},
        {2, u"scr"_s, 4, 5, 60, u"HDPE screen"_s},
    };
    // The material has to land in value 10, the field ELMAT; the two empty values before it stand
    // for ELWALL and ELTYP. Dropping one would put the material into the wrong field and leave the
    // $ELMAT$ macro without text.
    for (const auto& part : parts)
        AddTestRecord(pipes, {QString(), QString(), QString(), QString::number(part.String), part.Code,
                              QString::number(part.Top), QString::number(part.Bottom),
                              QString::number(part.Diameter), QString(), QString(), part.Material});
    return well;
}

// Brings the frame to the state before Draw: object loaded, text and place set, column calculated.
// Calculate comes last because it has to see the macro and the new place.
void PrepareWellPage(TWellFrame& frame)
{
    frame.Load(ConstructedWell());
    TWClass_WellText& text = *frame.Well->WellParams()->WellText();
    text.TextWellDesign()->SetTextType(1);
    // The macro is replaced by the ELMAT value of the pipe records, which is how "PVC casing" and
    // the other materials get onto the page.
    text.TextWellDesign()->SetTextMacro(u"$ELMAT$"_s);
    // The column's own left margin for its depth labels comes off the left of this place.
    frame.Well->SetElementPosition(300, 100, 750, 1400);
    frame.Calculate();
}

TEST(WellObjectColumn, ATableTextOffersTheFieldsOfItsTable)
{
    TWellFrame frame;
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString hint;
    // The text belongs to the column's parameters and not to the object, so the same reference
    // serves before and after Load.
    TWClass_WellText& text = *frame.Well->WellParams()->WellText();
    // Without an object nothing, but the hint why.
    EXPECT_TRUE(frame.Well->BuildParameterTree(text.TextWellDesign(), 3, hint, tree.get()));
    // The call returns true in both situations, so the hint and the empty tree are what show that
    // there is no object. Comparing with LocalizedString keeps the check independent of the
    // language.
    EXPECT_EQ(hint, LocalizedString(2715));
    EXPECT_EQ(tree->Items()->Count(), 0);
    frame.Load(ConstructedWell());
    EXPECT_TRUE(frame.Well->BuildParameterTree(text.TextWellDesign(), 3, hint, tree.get()));
    ASSERT_NE(tree->RootNode(), nullptr);
    EXPECT_TRUE(tree->RootNode()->Text().contains(u"WPIPES"_s)) << tree->RootNode()->Text().toStdString();
}

// Two versions of the construction: "Original" (1) with a casing to 10 m, "Rebuilt" (2) with one
// to 20 m.
std::unique_ptr<TWClass_BorlexObject> VersionedWell()
{
    // The plain pipe table of TestWell stays empty here, so the depths found by a test can only
    // come from the version tables.
    auto object = TestWell();
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    AddObjectTestTable(definitions, u"WELL"_s, u"WVTITLE"_s, 26, u"ASBVTI"_s, QString());
    AddObjectTestTable(definitions, u"WELL"_s, u"WVPIPES"_s, 29, u"ASBVRT"_s, u"FIL"_s);
    definitions.CheckObjectTypeStructures();
    // The code is value 5 here and not 4 as in the plain pipe table, because the version number
    // comes in ahead of it as value 2. That number ties a pipe to its title: 1 to "Original", 2 to
    // "Rebuilt".
    object->TABLES_FindStructure(u"WVPIPES"_s)->FieldDefs()->FieldDef(5)->SetField_Dic(u"ELCODES"_s);
    TWClass_Table& titles = *object->TABLES_TableNeeded(u"WVTITLE"_s);
    AddTestRecord(titles, {QString(), QString(), u"1"_s, u"Original"_s});
    AddTestRecord(titles, {QString(), QString(), u"2"_s, u"Rebuilt"_s});
    TWClass_Table& pipes = *object->TABLES_TableNeeded(u"WVPIPES"_s);
    AddTestRecord(pipes,
                  {QString(), QString(), u"1"_s, QString(), u"1"_s, u"cas"_s, u"0"_s, u"10"_s, u"100"_s});
    AddTestRecord(pipes,
                  {QString(), QString(), u"2"_s, QString(), u"1"_s, u"cas"_s, u"0"_s, u"20"_s, u"100"_s});
    return object;
}

// The depths of 10 and 20 m tell which version was calculated. No choice and an unknown name both
// give the 10 m of "Original", but the name reported differs: "Original" for no choice, and the
// unknown name itself for "No such".
TEST(WellObjectColumn, TheChosenVersionIsDrawnAndTheObjectKeepsItsOwn)
{
    const struct
    {
        QString Version;
        double Depth;
    } cases[] = {{QString(), 10}, {u"Original"_s, 10}, {u"Rebuilt"_s, 20}, {u"No such"_s, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Version.toStdString());
        TWellFrame frame;
        frame.Load(VersionedWell());
        // The version is chosen before Calculate, which picks the records for the pictures.
        frame.Well->WellParams()->WellSourceOptions()->SetVersion(c.Version);
        const QStringList before = Records(*frame.Object);
        frame.Calculate();
        ASSERT_TRUE(frame.Well->AnyASBExist);
        EXPECT_DOUBLE_EQ(frame.Well->ASBMaxT, c.Depth);
        EXPECT_EQ(Records(*frame.Object), before);
        EXPECT_EQ(frame.Well->GetWellVersionName(), c.Version.isEmpty() ? u"Original"_s : c.Version);
    }
}

TEST(WellObjectColumn, AnExportTakesTheShapesIntoTheElementsGroup)
{
    TWellFrame frame;
    PrepareWellPage(frame);
    ASSERT_TRUE(frame.Well->CalcOK);
    auto exported = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = WLDT_DXF;
    QStringList recorded;
    TWO_DeviceContext dc(nullptr, &recorded);
    // The recorder and the group are both passed, so the checks below can tell where the output
    // went: what is in the group must be missing from the recorded calls.
    frame.Well->DrawToDevice(&dc, exported.get(), TWO_System::CreatePage(2100, 2970), options);
    EXPECT_TRUE(exported->HasExportItems());
    // The shapes and the texts went into the group, nothing to the device: a DXF keeps the depths
    // and the texts of the well.
    EXPECT_TRUE(recorded.filter(u"Polygon"_s).isEmpty()) << recorded.join(u'\n').toStdString();
    EXPECT_TRUE(recorded.filter(u"TextOut"_s).isEmpty()) << recorded.join(u'\n').toStdString();
    QStringList texts;
    // Groups can lie inside groups, so the texts are gathered recursively. A std::function is used
    // because the lambda has to call itself by name. A group without an element list adds nothing,
    // and elements that are neither text nor group are skipped.
    const std::function<void(const TWClass_GrfExpGroup&)> collect = [&](const TWClass_GrfExpGroup& group) {
        const TWClass_GrfExpElements* elements = group.Elements();
        for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
            if (const auto* text = dynamic_cast<const TWClass_GrfExpText*>(elements->At(i)))
                texts.append(text->Text());
            else if (const auto* sub = dynamic_cast<const TWClass_GrfExpGroup*>(elements->At(i)))
                collect(*sub);
        }
    };
    collect(*exported);
    // The pattern takes a whole text of digits, a point and two decimals: "6.00" and "10.00"
    // match, "PVC casing" does not.
    EXPECT_FALSE(texts.filter(QRegularExpression(u"^\\d+\\.\\d\\d$"_s)).isEmpty())
        << texts.join(u'|').toStdString();
    // More texts than depth labels means that at least one text is something else, so an export
    // with nothing but depths fails here.
    EXPECT_GT(texts.size(), texts.filter(QRegularExpression(u"^\\d+\\.\\d\\d$"_s)).size())
        << "the well's texts beside its depths: " << texts.join(u'|').toStdString();
}

TEST(WellObjectColumn, APageTooLowNamesTheScaleAsTheRemedy)
{
    TWellFrame frame;
    frame.Load(ConstructedWell());
    // The well is the same as on the good page, but the last value is 90 in place of 1400. The
    // place is set before Calculate, which is where the failure arises.
    frame.Well->SetElementPosition(300, 100, 750, 90);
    frame.Calculate();
    EXPECT_FALSE(frame.Well->CalcOK);
    TWL_ProblemInfo problem;
    frame.Well->GetProblemInfo(problem);
    // The problem and its remedy are separate numbers, and both are checked, so a right diagnosis
    // with the wrong advice fails too.
    EXPECT_EQ(problem.TheProblem, 1187);
    EXPECT_EQ(problem.TheLoesung, 1188);
    // Not drawn but as the frame of an element whose object has well data (red).
    QStringList recorded;
    TWO_DeviceContext dc(nullptr, &recorded);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    frame.Well->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    EXPECT_TRUE(recorded.filter(u"Polygon"_s).isEmpty()) << recorded.join(u'\n').toStdString();
}

TEST(WellObjectColumn, ThePositionPointStandsOnTheTopOfTheColumnAxis)
{
    TWellFrame frame;
    PrepareWellPage(frame);
    ASSERT_TRUE(frame.Well->CalcOK);
    const TWClass_GraphicBasic& basic = *frame.Well->Basic();
    frame.Well->SetPosPoint(0, 0, 0, 0);
    // A reference into the page, so it shows what SetPosPoint has just written, and the values
    // assigned further down reach DrawPositionFaks through it.
    TWL_ObjPKoord& point = frame.Graphic->Page()->ObjPosPoint;
    // The axis is halfway between the column's left edge, BasePX, and InnerRight, moved by the
    // element's position. With XPos 300, BasePX 50 and InnerRight 250 it is 300 + 50 + 100 = 450.
    const int32_t axisX = basic.XPos() + basic.BasePX() + (frame.Well->InnerRight - basic.BasePX()) / 2;
    EXPECT_EQ(point.ObjPointX1, axisX);
    EXPECT_EQ(point.ObjPointY1, basic.YPos() + basic.BasePY());
    // And back: the element's origin of that point.
    int32_t x = 0;
    int32_t y = 0;
    // The results come back with y before x, unlike the point passed in. Both are int32_t, so the
    // compiler would not notice them swapped; the two checks below do.
    frame.Well->PosPoint2XY(point.ObjPointX1, point.ObjPointY1, y, x);
    EXPECT_EQ(x, basic.XPos());
    EXPECT_EQ(y, basic.YPos());
    // The column drawn at a new point: its corners and its column band.
    point.ChangeStatus = 0;
    // The point moves 40 to the right at the same height, so the column band is expected exactly
    // 40 further right as well. The second pair of values carries the width and height, not
    // another point.
    point.NewPointX1 = axisX + 40;
    point.NewPointY1 = point.ObjPointY1;
    point.NewPointX2 = basic.XWide();
    point.NewPointY2 = basic.YWide();
    QStringList recorded;
    TWO_DeviceContext dc(nullptr, &recorded);
    frame.Well->DrawPositionFaks(dc, TWO_System::CreatePage(2100, 2970));
    // Four corners with two lines each make 8.
    EXPECT_EQ(recorded.filter(u"Line"_s).size(), 8);
    // The space after the number ends it, so that a left edge of 39 does not also match 390.
    EXPECT_EQ(recorded.filter(u"Rectangle %1 "_s.arg(basic.XPos() + 40 + basic.BasePX())).size(), 1)
        << recorded.join(u'\n').toStdString();
}

// Width and height are in tenths of a millimetre, so this page is 110 by 160 mm and holds the
// element placed by PrepareWellPage: 300 + 750 = 1050 and 100 + 1400 = 1500.
constexpr int32_t WellPageWidth = 1100;
constexpr int32_t WellPageHeight = 1600;

TEST(WellObjectColumn, AWellPageMatchesItsReferenceOnARasterAndThroughPdf)
{
    TWellFrame frame;
    PrepareWellPage(frame);
    ASSERT_TRUE(frame.Well->CalcOK) << int(frame.Well->CalcError);
    ASSERT_NE(frame.Well->ASBElemente, nullptr);

    // An inch is 254 tenths of a millimetre, so at 96 dpi the image has 415 by 604 pixels.
    // Multiplying first matters: 96 / 254 alone would be 0 in integers.
    QImage image(WellPageWidth * 96 / 254, WellPageHeight * 96 / 254, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the comparison with the reference
    // would depend on chance.
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, WellPageWidth, WellPageHeight, image.rect());
        TWO_DeviceContext dc(&painter);
        DrawWellPage(frame, dc, world, WLDT_Screen);
    }
    // The device context has gone with its block by now, and the painter is ended before the image
    // is read.
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"well-page"_s));

    QTemporaryDir folder;
    const QString file = folder.filePath(u"well-page.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(WellPageWidth, WellPageHeight);
    // File name and page size are set before the document begins, and the canvas is drawn on
    // between BeginDoc and EndDoc.
    job.BeginDoc();
    {
        const TWO_System world = PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(),
                                                             WellPageWidth, WellPageHeight, {});
        TWO_DeviceContext dc(job.Canvas());
        DrawWellPage(frame, dc, world, WLDT_Printer);
    }
    // The file is complete only after this call, so the tools that read it come afterwards.
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"well-page-pdf"_s));
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // The decimal sign may be a comma, so commas become points before the search; none of the
    // expected texts contains a comma.
    const QString output = QString(text.Output).replace(u',', u'.');
    // The materials come from both pipe strings and the depths are part boundaries of string 1, so
    // the page must carry them as real text and not just as shapes.
    for (const QString& expected :
         {u"PVC casing"_s, u"PVC screen"_s, u"HDPE screen"_s, u"6.00"_s, u"11.00"_s})
        EXPECT_TRUE(output.contains(expected)) << expected.toStdString() << "\n" << output.toStdString();
}

} // namespace WellObjectColumnTestCases
