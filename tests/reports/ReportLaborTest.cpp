// The laboratory report's definition: its line definitions and their names, the parameter fields it
// offers to the columns and the data types and programme it names.
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportParams.h"
#include "reports/element/TW_GReport.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportLaborTest {

// The report of a definition made as a laboratory report is this class and answers its multiple
// analyses to the definition.
TEST(ReportLabor, TheDefinitionHoldsTheLaboratoryReport)
{
    std::unique_ptr<TWClass_ReportParams> params = ReportTestSupport::NewReport();
    TWClass_Report& definition = *params->Report();
    // The definition is made a calculated report of the laboratory kind before ReportLabor() is
    // asked for; the cast then proves which class it holds.
    definition.SetReportType(TGrfReportType::grfrp_calculated);
    definition.SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    auto* labor = dynamic_cast<TWClass_ReportLabor*>(definition.ReportLabor());
    ASSERT_NE(labor, nullptr);
    EXPECT_EQ(labor->MultiAnalysesCount(), 1);
    EXPECT_FALSE(labor->UseMultiAnalyses());
    // Showing several analyses takes both settings, the switch and a count above 1. With the
    // switch on and the count still at its default of 1 the answer stays false; the count of 3
    // below turns it to true, in the report and in its definition alike.
    labor->SetShowMultiAnalyses(true);
    EXPECT_FALSE(labor->UseMultiAnalyses());
    EXPECT_FALSE(definition.IsLaborReportMultiAnalyses());
    labor->SetMultiAnalysesCount(3);
    EXPECT_TRUE(labor->UseMultiAnalyses());
    EXPECT_TRUE(definition.IsLaborReportMultiAnalyses());
}

// Each line is named by its place and its name, or by what its type shows; saved and loaded again
// the lines are what they were, byte for byte.
TEST(ReportLabor, LinesAreNamedByTheirPlaceAndKind)
{
    auto labor = TW_Borlex::CreateRoot<TWClass_ReportLabor>();
    TWClass_ReportLaborLines& lines = *labor->LaborLines();
    lines.AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"WAN:NO3"_s);
    // The text holds a backslash, a carriage return and a tab in a row. In the line's name each
    // becomes a space, and the text is cut after 30 characters: "Sample $SMPNAME$" has 16, the
    // three spaces make 19 and "from the we" makes 30, followed by "...".
    lines.AddLine(rplb_Text)->LineText()->TextParams()->SetText(
        u"Sample $SMPNAME$\\\r\tfrom the well field north"_s);
    lines.AddLine(rplb_NewPage);
    lines.AddLine(rplb_MesProg);
    lines.AddLine(rplb_DynamicCaptions);
    // The second programme line differs from the first by having a name. That name replaces the
    // text of the line's type in the list, while the data type set below does not show there.
    TWClass_ReportLaborLine* named = lines.AddLine(rplb_MesProg);
    named->SetLineName(u"Anions"_s);
    named->LineMesProg()->SetDatType(u"WAN"_s);
    QStringList names;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        names.append(lines.Line(i)->GetUserClassName());
    EXPECT_EQ(names, (QStringList{u"1: WAN:NO3"_s, u"2: Sample $SMPNAME$   from the we..."_s,
                                  u"3: "_s + LocalizedString(3685), u"4: "_s + LocalizedString(3331),
                                  u"5: "_s + LocalizedString(4067), u"6: Anions"_s}));
    // The programme part inside the line is named by its data type and not by the name of the
    // line.
    EXPECT_EQ(named->LineMesProg()->GetUserClassName(), u"WAN:"_s + LocalizedString(6367));
    EXPECT_EQ(lines.Line(1)->LineText()->BackGround()->OutLine()->GetPVByte(TWClass_Line::PropStyle), 0);
    // In the tree a line offers only the part that belongs to its type: a page break has none, and
    // a parameter line has its parameter alone.
    EXPECT_EQ(ReportTestSupport::TreeChildClasses(*lines.Line(2)), QStringList{});
    EXPECT_EQ(ReportTestSupport::TreeChildClasses(*lines.Line(0)),
              QStringList{u"TWClass_ReportLaborLineParam"_s});

    // Saving the loaded report again and comparing the bytes also finds what the count and the one
    // name would miss, such as a property lost or changed while loading.
    auto loaded = TW_Borlex::CreateRoot<TWClass_ReportLabor>();
    loaded->LoadFromBytes(labor->SaveToBytes());
    ASSERT_EQ(loaded->LaborLines()->Count(), 6);
    EXPECT_EQ(loaded->LaborLines()->Line(5)->LineName(), u"Anions"_s);
    EXPECT_EQ(loaded->SaveToBytes(), labor->SaveToBytes());
}

// The data types of parameter and programme lines and the table prefixes of text lines, each once;
// the programme is the first programme line's.
TEST(ReportLabor, DataTypesAndTheProgrammeOfTheLines)
{
    auto labor = TW_Borlex::CreateRoot<TWClass_ReportLabor>();
    TWClass_ReportLaborLines& lines = *labor->LaborLines();
    QString dataType;
    QString programme;
    // Without a programme line there is nothing to read from or write to, so both calls answer
    // false. SetMesProgram does not add a line of its own.
    EXPECT_FALSE(labor->GetMesProgram(dataType, programme));
    EXPECT_FALSE(labor->SetMesProgram(u"WAN"_s, u"Anions"_s));
    lines.AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"WAN:NO3"_s);
    // A parameter name without a colon has no data type in front and adds nothing to the list.
    lines.AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"NOTYPE"_s);
    // The text names two tables. WAN is already known from the first line, so only GWL is new to
    // the list.
    lines.AddLine(rplb_Text)->LineText()->TextParams()->SetText(u"$GWL:LEVEL$ and $WAN:CA$"_s);
    lines.AddLine(rplb_MesProg);
    lines.AddLine(rplb_MesProg)->LineMesProg()->SetDatType(u"SIE"_s);
    // The programme goes into the first programme line, which had no data type until now; the
    // second keeps its SIE. The list below therefore follows the order of the lines: WAN, GWL,
    // WAS, SIE.
    ASSERT_TRUE(labor->SetMesProgram(u"WAS"_s, u"Metals"_s));
    ASSERT_TRUE(labor->GetMesProgram(dataType, programme));
    EXPECT_EQ(dataType, u"WAS"_s);
    EXPECT_EQ(programme, u"Metals"_s);
    QStringList list;
    labor->GetUsedDatTypes(list);
    EXPECT_EQ(list, (QStringList{u"WAN"_s, u"GWL"_s, u"WAS"_s, u"SIE"_s}));
}

// The 59 parameter fields, then the list-comparison fields, then the further analyses' values.
TEST(ReportLabor, TheParameterFieldsOfALine)
{
    auto labor = TW_Borlex::CreateRoot<TWClass_ReportLabor>();
    labor->SetMultiAnalysesCount(3);
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    // One field exists beforehand, so the expected positions show that the new fields are appended
    // and that the returned starts count from the beginning of the structure.
    structure->FieldDefs()->AddTextFieldDef(u"SMPNAME"_s, 40, QString());
    qsizetype listStart = 0;
    qsizetype multiStart = 0;
    labor->AddLaborParams(*structure, {u"%LCVALUE:EXAMPLE#Class I"_s}, listStart, multiStart);
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    // A count of three analyses adds two fields, not three, because the value of the first
    // analysis has its place among the 59 parameter fields. With the sample name and one list
    // field this makes 63.
    ASSERT_EQ(fields.Count(), 1 + 59 + 1 + 2);
    const struct
    {
        qsizetype Offset;
        const char16_t* Name;
        const char16_t* Type;
        int Length;
    } cases[] = {{0, u"%MESPARAMLONG", u"C", 254},
                 {2, u"%MESPARAMVALUE", u"C", 254},
                 {15, u"%MESPARAMLABORATORY", u"C", 254},
                 {21, u"%MESPARAMLABDATE", u"D", 10},
                 {32, u"%MESPARAMDEFAULTLABORATORY", u"C", 254},
                 {46, u"%MESPARAMMATURITY", u"D", 10},
                 {47, u"%MESPARAMCREATEDATE", u"D", 10},
                 {49, u"%MESPARAMMODIFYDATE", u"D", 10},
                 {54, u"%MESPARAMQUALITYFLAG", u"C", 254},
                 {58, u"%MESPARAMAGS", u"C", 254}};
    // The offsets count from the first parameter field, hence the 1 added for the sample name. A
    // field inserted or moved among the 59 would shift the ones behind it and show here.
    for (const auto& c : cases) {
        const TWClass_FieldDef& field = *fields.FieldDef(1 + c.Offset);
        EXPECT_EQ(field.Field_Name(), QString::fromUtf16(c.Name)) << c.Offset;
        EXPECT_EQ(field.Field_Type(), QString::fromUtf16(c.Type)) << c.Offset;
        EXPECT_EQ(int(field.Field_Len()), c.Length % 256) << c.Offset;
    }
    EXPECT_EQ(fields.FieldDef(1 + 10)->Field_Long(), LocalizedString(6575) + u' ' + LocalizedString(7452));
    // The sample name is field 0 and the parameter fields are 1 to 59, so the list fields start at
    // 60 and the further values at 61. Fields 61 and 62 then belong to analyses 2 and 3.
    EXPECT_EQ(listStart, 60);
    EXPECT_EQ(fields.GetFieldName(60), u"%LCVALUE:EXAMPLE#Class I"_s);
    EXPECT_EQ(multiStart, 61);
    EXPECT_EQ(fields.GetFieldName(61), u"%MESPARAMVALUE2"_s);
    EXPECT_EQ(fields.GetFieldName(62), u"%MESPARAMVALUE3"_s);
    EXPECT_EQ(fields.FieldDef(62)->Field_Long(), LocalizedString(6151) + u" 3"_s);

    labor->SetMultiAnalysesCount(1);
    auto plain = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    // Both starts still hold 60 and 61 from the first call, so the checks prove that they are
    // written anew. Without list fields listStart is -1; multiStart is still set, to 59, which
    // equals the field count and marks an empty range.
    labor->AddLaborParams(*plain, {}, listStart, multiStart);
    EXPECT_EQ(plain->FieldDefs()->Count(), 59);
    EXPECT_EQ(listStart, -1);
    EXPECT_EQ(multiStart, 59);
}

// The column macros of the parameter fields under "CALCPARS", sorted by field name.
TEST(ReportLabor, TheTreeOffersTheParameterFieldsSorted)
{
    auto labor = TW_Borlex::CreateRoot<TWClass_ReportLabor>();
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    labor->AddLaborParameters(*tree);
    const TWClass_BorlexTreeNode* top = tree->RootNode();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Text(), LocalizedString(3681) + u"   [CALCPARS]"_s);
    QStringList descriptors;
    // A node's text ends with its field name in square brackets. section() takes what follows the
    // last "[" and chopped(1) drops the closing "]", so a text ending in "[%MESPARAMAGS]" gives
    // "%MESPARAMAGS".
    for (const TWClass_BorlexTreeNode* node = top->GetFirstChild(); node; node = top->GetNextChild(node))
        descriptors.append(node->Text().section(u'[', -1).chopped(1));
    ASSERT_EQ(descriptors.size(), 59);
    QStringList sorted = descriptors;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(descriptors, sorted);
    EXPECT_EQ(descriptors.first(), u"%MESPARAMADDCHAR"_s);
    EXPECT_TRUE(descriptors.contains(u"%MESPARAMDEFAULTLABTIME"_s));
}

} // namespace ReportLaborTest

namespace ReportLaborTest {

// Samples with nitrate values, a report of four columns over them.
class ReportLaborRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Labor = TW_Borlex::CreateRoot<TWClass_ReportLabor>();
        Columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
        // The four widths differ, and so do the sums of neighbours, so a cell's width tells which
        // columns it spans.
        ReportTestSupport::SetColumns(*Columns, {100, 200, 300, 400});
        Table = TW_Borlex::CreateRoot<TWClass_Table>();
        TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
        // The order of the two fields is fixed: AddSamples writes the name to index 0 and the
        // nitrate value to index 1, and tests that add records themselves rely on it too.
        fields.AddTextFieldDef(u"SMPNAME"_s, 40, QString());
        TWClass_FieldDef* nitrate = fields.AddField(u"WAN:NO3"_s, u"N"_s, u"Nitrate"_s, 2, 10);
        nitrate->SetField_Unit(u"mg/l"_s);
    }

    // Sample i is named "S" and i and has the nitrate value 10 times i: a count of 3 gives S1 with
    // 10, S2 with 20 and S3 with 30. A value in a result thus names its sample.
    void AddSamples(int count)
    {
        for (int i = 1; i <= count; ++i) {
            TWClass_Record* record = Table->AppendRecord();
            record->SetValue(0, u"S"_s + QString::number(i));
            record->SetValue(1, QString::number(i * 10));
        }
    }

    TWClass_ReportLaborLine* AddText(const QString& text, bool removeHeaders)
    {
        TWClass_ReportLaborLine* line = Labor->LaborLines()->AddLine(rplb_Text);
        line->LineText()->TextParams()->SetText(text);
        line->SetRemoveHeaders(removeHeaders);
        return line;
    }

    // The name is that of a field of the table, data type included. A name the table lacks is
    // allowed, and several tests add one on purpose.
    void AddParameter(const QString& name)
    {
        Labor->LaborLines()->AddLine(rplb_MesParam)->LineParam()->SetParameterName(name);
    }

    // The first cell's text of every rendered line, "#" for a page break.
    QStringList FirstCells()
    {
        // No object is given, and empty measurement lines are kept. If no report is made, the loop
        // condition stops at the null pointer and the result is an empty list.
        std::unique_ptr<TWClass_GReport> rows =
            Labor->CreateGReportFromData(nullptr, Table.get(), Columns.get(), false);
        QStringList texts;
        for (qsizetype i = 0; rows && i < rows->LineCount(); ++i) {
            const TWClass_GReportCell* cell = rows->GetCell(0, i);
            texts.append(cell->CellType() == TGReportCellType::rpct_NewPage ? u"#"_s : cell->CellText());
        }
        return texts;
    }

    // The description is the system's measurement settings until the test ends.
    void UseSystemDescription(std::unique_ptr<TWClass_MeasurementDescription> description)
    {
        // The current settings are copied at the first call only. At a second call the system
        // already holds a description of the test, and saving that one would lose the settings to
        // be restored.
        if (!FSwapped && SystemMeasurementDescription()) {
            FPrevious = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
            FPrevious->AssignClass(SystemMeasurementDescription());
        }
        // Set even when there was nothing to save: FPrevious is then null, and TearDown puts the
        // system back to having no description.
        FSwapped = true;
        SetSystemMeasurementDescription(std::move(description));
    }

    void TearDown() override
    {
        // A test that never swapped must leave the system settings alone; without this check it
        // would replace them with the null FPrevious.
        if (FSwapped)
            SetSystemMeasurementDescription(std::move(FPrevious));
    }

    std::unique_ptr<TWClass_ReportLabor> Labor;
    std::unique_ptr<TWClass_ReportCols> Columns;
    // This table is input and output at once. CreateGReportFromData adds the "%MESPARAM..." fields
    // to its structure and writes the values of the lines into its records, so the tests read
    // their results from here after the call. Field positions are therefore looked up by name and
    // only after the report is made.
    std::unique_ptr<TWClass_Table> Table;

private:
    std::unique_ptr<TWClass_MeasurementDescription> FPrevious;
    bool FSwapped = false;
};

// Three analyses per line over seven samples: groups of three, three and one, the values of the
// further samples in the further-value fields.
TEST_F(ReportLaborRows, SeveralAnalysesPerLineGroupTheSamples)
{
    // Seven samples with three per line need three lines, as 3 + 3 + 1 = 7, and the one parameter
    // line is repeated for each group.
    AddSamples(7);
    Labor->SetShowMultiAnalyses(true);
    Labor->SetMultiAnalysesCount(3);
    AddParameter(u"WAN:NO3"_s);
    const QStringList macros{u"$%MESPARAMSHORT$"_s, u"$%MESPARAMVALUE$"_s, u"$%MESPARAMVALUE2$"_s,
                             u"$%MESPARAMVALUE3$"_s};
    for (qsizetype c = 0; c < 4; ++c)
        Columns->Column(c)->TextParams()->SetText(macros[c]);
    std::unique_ptr<TWClass_GReport> rows =
        Labor->CreateGReportFromData(nullptr, Table.get(), Columns.get(), false);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->LineCount(), 3);
    const TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
    const qsizetype value2 = fields.FindFieldIndex(u"%MESPARAMVALUE2"_s);
    const qsizetype value3 = fields.FindFieldIndex(u"%MESPARAMVALUE3"_s);
    const qsizetype value = fields.FindFieldIndex(u"%MESPARAMVALUE"_s);
    ASSERT_GE(value2, 0);
    QStringList groups;
    // A group's values are gathered in the record of its first sample, which is record 0, 3 or 6.
    // Record 3 holds its own 40 and, in the further fields, 50 and 60 of records 4 and 5; record 6
    // has no followers, so its further fields are empty.
    for (const int r : {0, 3, 6})
        groups.append(Table->GetRecord(r)->GetValue(value) + u'|' + Table->GetRecord(r)->GetValue(value2) +
                      u'|' + Table->GetRecord(r)->GetValue(value3));
    EXPECT_EQ(groups, (QStringList{u"10|20|30"_s, u"40|50|60"_s, u"70||"_s}));
    EXPECT_EQ(Table->GetRecord(0)->GetValue(fields.FindFieldIndex(u"%MESPARAMUNIT"_s)), u"mg/l"_s);
    EXPECT_EQ(Table->GetRecord(0)->GetValue(fields.FindFieldIndex(u"%MESPARAMLONG"_s)), u"Nitrate"_s);
}

// Without records only the text lines and page breaks, once.
TEST_F(ReportLaborRows, WithoutRecordsOnlyTextsAndPageBreaks)
{
    AddText(u"Head"_s, false);
    AddParameter(u"WAN:NO3"_s);
    Labor->LaborLines()->AddLine(rplb_NewPage);
    // The caption holds no macro and could be shown without a record, yet it is missing from the
    // result: caption lines go with the records, whatever their text.
    Labor->LaborLines()->AddLine(rplb_DynamicCaptions)->DynamicCaptions()->AddCaption(u"Caption"_s);
    AddText(u"Foot"_s, false);
    EXPECT_EQ(FirstCells(), (QStringList{u"Head"_s, u"#"_s, u"Foot"_s}));
}

// A removable text line and page break before a fixed text line go; before a parameter line they
// stay.
TEST_F(ReportLaborRows, HeadersWithoutParametersBelowThemGo)
{
    AddSamples(1);
    AddText(u"Removable"_s, true);
    // The break is removable too, so the text above it finds no parameter line before "Fixed" ends
    // the search, and both go.
    Labor->LaborLines()->AddLine(rplb_NewPage)->SetRemoveHeaders(true);
    AddText(u"Fixed"_s, false);
    // This line has the same setting as "Removable" above. It stays only because a parameter line
    // follows it, so the position of a removable line decides and not the setting alone.
    AddText(u"Kept"_s, true);
    AddParameter(u"WAN:NO3"_s);
    // The constant text makes the parameter row recognisable among the text lines in the result.
    Columns->Column(0)->TextParams()->SetText(u"row"_s);
    EXPECT_EQ(FirstCells(), (QStringList{u"Fixed"_s, u"Kept"_s, u"row"_s}));
}

// A parameter the table does not have still gives its row, with the parameter fields cleared.
TEST_F(ReportLaborRows, AMissingParameterGivesARowOfClearedFields)
{
    AddSamples(1);
    AddParameter(u"WAN:NO3"_s);
    // Both parameters write to the same fields of record 0, and this one comes last. The table has
    // no calcium, so the nitrate's 10 and its long name must be cleared; left standing, they would
    // appear in the calcium row as if they were its own.
    AddParameter(u"WAN:CA"_s);
    std::unique_ptr<TWClass_GReport> rows =
        Labor->CreateGReportFromData(nullptr, Table.get(), Columns.get(), false);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->LineCount(), 2);
    const TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
    EXPECT_TRUE(Table->GetRecord(0)->GetValue(fields.FindFieldIndex(u"%MESPARAMVALUE"_s)).isEmpty());
    EXPECT_TRUE(Table->GetRecord(0)->GetValue(fields.FindFieldIndex(u"%MESPARAMLONG"_s)).isEmpty());
    // With empty measurement lines removed the missing parameter gives none.
    auto again = TW_Borlex::CreateRoot<TWClass_Table>();
    // The second run works on a copy, so the two runs do not write to the same records. There only
    // the nitrate has a value, so one row remains of the two.
    again->AssignClass(Table.get());
    std::unique_ptr<TWClass_GReport> kept =
        Labor->CreateGReportFromData(nullptr, again.get(), Columns.get(), true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->LineCount(), 1);
}

// A caption above a further analysis's column is told by that analysis's sample: with three
// analyses per line, column "$%MESPARAMVALUE3$" by the group's third sample, and by none in the
// last group of one sample, where a caption with macros stays empty.
TEST_F(ReportLaborRows, ACaptionAboveAFurtherAnalysisNamesItsOwnSample)
{
    // Four samples with three per line make a full group and a group of one, so both cases of the
    // caption line occur in one report.
    AddSamples(4);
    Labor->SetShowMultiAnalyses(true);
    Labor->SetMultiAnalysesCount(3);
    TWClass_ReportLaborDynamicCaptions& captions =
        *Labor->LaborLines()->AddLine(rplb_DynamicCaptions)->DynamicCaptions();
    // One caption per column, in column order. Columns 1 to 3 ask for the same sample name, so
    // different texts in them can only come from the analysis each column shows.
    for (const QString& caption : {u"Parameter"_s, u"$SMPNAME$"_s, u"$SMPNAME$/$WAN:NO3$"_s, u"$SMPNAME$"_s})
        captions.AddCaption(caption);
    AddParameter(u"WAN:NO3"_s);
    const QStringList macros{u"$%MESPARAMSHORT$"_s, u"$%MESPARAMVALUE$"_s, u"$%MESPARAMVALUE2$"_s,
                             u"$%MESPARAMVALUE3$"_s};
    for (qsizetype c = 0; c < 4; ++c)
        Columns->Column(c)->TextParams()->SetText(macros[c]);
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    std::unique_ptr<TWClass_GReport> rows =
        Labor->CreateGReportFromData(borehole.get(), Table.get(), Columns.get(), false);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->LineCount(), 4);
    const auto captionLine = [&](qsizetype line) {
        QStringList cells;
        for (qsizetype c = 0; c < 4; ++c)
            cells.append(rows->GetCell(c, line)->CellText());
        return cells.join(u'|');
    };
    // The column of the second value takes its macros from S2, whose nitrate of 20 appears as
    // "20.00" in the caption. The first caption has no macro and reads the same in both groups.
    EXPECT_EQ(captionLine(0), u"Parameter|S1|S2/20.00|S3"_s);
    // The second group is S4 alone. The columns of the second and third value have no sample to
    // ask, and an empty cell is expected rather than a repeated S4 or a macro left as text.
    EXPECT_EQ(captionLine(2), u"Parameter|S4||"_s);
}

// Captions for columns 1 and 3 of four: the first cell spans columns 1 and 2, the third 3 and 4.
TEST_F(ReportLaborRows, ACaptionSpansTheColumnsWithoutCaption)
{
    AddSamples(1);
    TWClass_ReportLaborLine* line = Labor->LaborLines()->AddLine(rplb_DynamicCaptions);
    TWClass_ReportLaborDynamicCaptions& captions = *line->DynamicCaptions();
    captions.AddCaption(u"Value"_s);
    captions.AddCaption(QString());
    // The fourth column gets no caption at all and the second an empty one; both count as having
    // none and are joined to the caption on their left.
    captions.AddCaption(u"Limit"_s);
    AddParameter(u"WAN:NO3"_s);
    std::unique_ptr<TWClass_GReport> rows =
        Labor->CreateGReportFromData(nullptr, Table.get(), Columns.get(), false);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->LineCount(), 2);
    QStringList cells;
    for (qsizetype c = 0; c < 4; ++c) {
        const TWClass_GReportCell* cell = rows->GetCell(c, 0);
        // Text, width and, for a null cell, a mark are joined into one string, so a single
        // comparison covers the whole line.
        cells.append(cell->CellText() + u'/' + QString::number(cell->CellDesign()->CellWide()) +
                     (cell->CellType() == TGReportCellType::rpct_Null ? u"/null"_s : QString()));
    }
    // The widths add up: 100 + 200 = 300 under "Value" and 300 + 400 = 700 under "Limit". The
    // covered cells remain as null cells of width 0, so a cell's index in the line is still its
    // column's index.
    EXPECT_EQ(cells, (QStringList{u"Value/300"_s, u"/0/null"_s, u"Limit/700"_s, u"/0/null"_s}));
    EXPECT_EQ(rows->GetCell(0, 0)->LaborCellFlag, TGReportLaborCellFlag::grcf_ReportLaborDynCaptionFixed);
}

} // namespace ReportLaborTest

namespace ReportLaborTest {

// The defaults of a parameter come from its field properties in the system measurement settings,
// the keys as they are stored ("DEFAULTLABORATY"); a parameter the table lacks still takes its
// defaults' turn.
TEST_F(ReportLaborRows, TheDefaultsOfAParameterFillItsFields)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    TWClass_MeasurementDataType& water =
        *MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"CA"_s, u"NO3"_s});
    // Calcium has a default laboratory of its own although the table has no calcium field. It is
    // there to show that the nitrate row does not end up with the default of the line before it.
    water.MESPARAM_DATTYPE_FindFieldDef(u"CA"_s)->SetField_Prp(u"DEFAULTLABORATY=Lab CA"_s);
    // One string carries both defaults, as key=value entries parted by a line break. The spelling
    // of the keys is part of what is looked up, so a key written differently would not be found.
    water.MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->SetField_Prp(
        u"DEFAULTLABORATY=Lab North\r\nDFEAULTLABDATE=01.02.2020"_s);
    // The description is complete before it is handed over, because the report reads its defaults
    // from the system settings while it is being made.
    UseSystemDescription(std::move(description));
    AddSamples(1);
    AddParameter(u"WAN:CA"_s);
    AddParameter(u"WAN:NO3"_s);
    // No column asks for a parameter field, so the check shows that the fields are filled
    // regardless of what the columns display.
    for (qsizetype c = 0; c < 4; ++c)
        Columns->Column(c)->TextParams()->SetText(QString());
    std::unique_ptr<TWClass_GReport> rows =
        Labor->CreateGReportFromData(nullptr, Table.get(), Columns.get(), false);
    ASSERT_NE(rows, nullptr);
    // There is one entry per parameter line, including the calcium the table lacks.
    ASSERT_EQ(Labor->LaborParameters.size(), 2u);
    const TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
    const TWClass_Record& row = *Table->GetRecord(0);
    // The last row written is the nitrate's: its own defaults, not the calcium's.
    EXPECT_EQ(row.GetValue(fields.FindFieldIndex(u"%MESPARAMLABORATORY"_s)), u"Lab North"_s);
    // The value has no extension of its own here, so the default appears both in the laboratory
    // field and in the field that names the default.
    EXPECT_EQ(row.GetValue(fields.FindFieldIndex(u"%MESPARAMDEFAULTLABORATORY"_s)), u"Lab North"_s);
    EXPECT_EQ(row.GetValue(fields.FindFieldIndex(u"%MESPARAMDEFAULTLABDATE"_s)), u"01.02.2020"_s);
}

} // namespace ReportLaborTest

namespace ReportLaborTest {

// A column asking for "%LCVALUE:EXAMPLE#Class I" gets the list's limit of the parameter in the
// parameter's unit: 10 mg/l for a parameter in µg/l is 10000.
TEST_F(ReportLaborRows, AListComparisonValueInTheParametersUnit)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    TWClass_MeasurementDataType& water =
        *MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s});
    // The table's own nitrate field is in mg/l, and the settings say µg/l. The expected 10000
    // shows that the limit is converted to the unit of the settings; the unit of the table would
    // have left it at 10.
    water.MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->SetField_Unit(u"µg/l"_s);
    TWClass_CompList& list =
        *water.CompareLists()->AddGroup(u"EXAMPLE"_s)->CompLists()->AddList(u"Class I"_s);
    auto* limit = list.CompListFields()->AddClassToCollection<TWClass_CompListField>();
    // The limit's field starts as a copy of the parameter's, which ties the limit to WAN:NO3. The
    // unit must be set after the copy, which would otherwise overwrite it with µg/l.
    limit->Field()->AssignClass(water.MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s));
    limit->Field()->SetField_Unit(u"mg/l"_s);
    limit->SetValue(10.0);
    UseSystemDescription(std::move(description));
    AddSamples(1);
    AddParameter(u"WAN:NO3"_s);
    Columns->Column(0)->TextParams()->SetText(u"$%MESPARAMSHORT$"_s);
    Columns->Column(1)->TextParams()->SetText(u"$%LCVALUE:EXAMPLE#Class I$"_s);
    // The group exists but the list does not. Such a column gives no reference and no field, so
    // one reference is counted below for the two list columns.
    Columns->Column(2)->TextParams()->SetText(u"$%LCVALUE:EXAMPLE#No such list$"_s);
    std::unique_ptr<TWClass_GReport> rows =
        Labor->CreateGReportFromData(nullptr, Table.get(), Columns.get(), false);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(Labor->ListCompareReferences.size(), 1u);
    const TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
    const qsizetype value = fields.FindFieldIndex(u"%LCVALUE:EXAMPLE#Class I"_s);
    ASSERT_GE(value, 0);
    // 10 mg/l is 10 times 1000 µg/l, written without decimals.
    EXPECT_EQ(Table->GetRecord(0)->GetValue(value), u"10000"_s);
    EXPECT_LT(fields.FindFieldIndex(u"%LCVALUE:EXAMPLE#No such list"_s), 0);
}

} // namespace ReportLaborTest

namespace ReportLaborTest {

// The extension of a value fills the laboratory fields; its empty entries clear what a default
// wrote, and a quality flag of 0 (none stored) stays empty.
TEST_F(ReportLaborRows, TheValuesExtensionFillsTheLaboratoryFields)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    TWClass_MeasurementDataType& water =
        *MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s});
    water.MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->SetField_Prp(u"DEFAULTLABORATY=Lab North"_s);
    UseSystemDescription(std::move(description));
    AddSamples(1);
    // Index 1 is the nitrate field, so the extension belongs to that one value of the sample and
    // not to the whole record.
    TMEMClass_MesValueExtension& extension = *Table->GetRecord(0)->GetValueExtWrite(1);
    extension.SetMesChar(u"<"_s);
    extension.SetMesLabNr(u"L-17"_s);
    // The text is read as day, month, year: 3 February 2020. The report writes the date in the
    // same form, which the check below compares as text.
    extension.SetMesDate(Ext_StrToDateDMY(u"03.02.2020"_s));
    extension.SetQualiText(u"checked"_s);
    AddParameter(u"WAN:NO3"_s);
    std::unique_ptr<TWClass_GReport> rows =
        Labor->CreateGReportFromData(nullptr, Table.get(), Columns.get(), false);
    ASSERT_NE(rows, nullptr);
    const TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
    const TWClass_Record& row = *Table->GetRecord(0);
    // Looks a field up by name at each call. The position is not known beforehand, since the
    // report adds these fields after the two of the fixture.
    const auto value = [&](const char16_t* name) {
        return row.GetValue(fields.FindFieldIndex(QString::fromUtf16(name)));
    };
    EXPECT_EQ(value(u"%MESPARAMADDCHAR"), u"<"_s);
    EXPECT_EQ(value(u"%MESPARAMSAMPLENR"), u"L-17"_s);
    EXPECT_EQ(value(u"%MESPARAMLABDATE"), u"03.02.2020"_s);
    EXPECT_EQ(value(u"%MESPARAMQUALITYTEXT"), u"checked"_s);
    EXPECT_TRUE(value(u"%MESPARAMQUALITYFLAG").isEmpty());
    // The extension names no laboratory, so the "Lab North" that the default wrote here is
    // cleared. The field of the default itself keeps it, and a report can still show which
    // laboratory was expected.
    EXPECT_TRUE(value(u"%MESPARAMLABORATORY").isEmpty());
    EXPECT_EQ(value(u"%MESPARAMDEFAULTLABORATORY"), u"Lab North"_s);
}

} // namespace ReportLaborTest

namespace ReportLaborTest {

// A cell design of a parameter row compares the value as a number ("10" and "40" above 9, "5"
// not, where texts would put "10" below "9"); afterwards the value field is text again.
TEST_F(ReportLaborRows, CellDesignsCompareTheValueAsANumber)
{
    // The samples are made here because AddSamples gives 10, 20 and 30, which all lie above 9. The
    // 5 is needed as a value that fails the condition, and 10 as one where text and number order
    // disagree.
    for (const QString& value : {u"5"_s, u"10"_s, u"40"_s}) {
        TWClass_Record* record = Table->AppendRecord();
        record->SetValue(0, u"S"_s + value);
        record->SetValue(1, value);
    }
    Labor->SetShowMultiAnalyses(false);
    AddParameter(u"WAN:NO3"_s);
    Columns->Column(0)->TextParams()->SetText(u"$%MESPARAMVALUE$"_s);
    TWClass_GReportCellDesign* design = Columns->Column(0)->CellDesigns()->AddCellDesign();
    design->SetCellConditionType(Tcdtype::tcd_recordcondition);
    design->SetCondition(u"$%MESPARAMVALUE$ > 9"_s);
    // The font size serves as a mark: it is read back below to tell which rows received this
    // design.
    design->Font()->SetFontSize(17);
    std::unique_ptr<TWClass_GReport> rows = Labor->CreateGReportFromData(nullptr, Table.get(), Columns.get(), false);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->LineCount(), 3);
    QStringList designed;
    for (qsizetype i = 0; i < rows->LineCount(); ++i) {
        const TWClass_GReportCell* cell = rows->GetCell(0, i);
        // A cell to which no design applies may have a null pointer, which counts as 0.
        designed.append(QString::number(cell->CellDesign() ? int(cell->CellDesign()->Font()->FontSize()) : 0));
    }
    // The rows of the values 5, 10 and 40.
    EXPECT_EQ(designed, (QStringList{u"0"_s, u"17"_s, u"17"_s}));
    const TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
    const TWClass_FieldDef* value = fields.FieldDef(fields.FindFieldIndex(u"%MESPARAMVALUE"_s));
    ASSERT_NE(value, nullptr);
    // The number type holds only while the conditions are tested. Afterwards the field is again
    // what AddLaborParams made it, a text of 254 characters.
    EXPECT_EQ(value->Field_Type(), u"C"_s);
    EXPECT_EQ(int(value->Field_Len()), 254);
}

} // namespace ReportLaborTest
