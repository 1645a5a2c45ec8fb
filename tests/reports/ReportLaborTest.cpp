// The laboratory report's definition: its line definitions and their names, the parameter fields it
// offers to the columns and the data types and programme it names.
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructure.h"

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
    definition.SetReportType(TGrfReportType::grfrp_calculated);
    definition.SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    auto* labor = dynamic_cast<TWClass_ReportLabor*>(definition.ReportLabor());
    ASSERT_NE(labor, nullptr);
    EXPECT_EQ(labor->MultiAnalysesCount(), 1);
    EXPECT_FALSE(labor->UseMultiAnalyses());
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
    lines.AddLine(rplb_Text)->LineText()->TextParams()->SetText(
        u"Sample $SMPNAME$\\\r\tfrom the well field north"_s);
    lines.AddLine(rplb_NewPage);
    lines.AddLine(rplb_MesProg);
    lines.AddLine(rplb_DynamicCaptions);
    TWClass_ReportLaborLine* named = lines.AddLine(rplb_MesProg);
    named->SetLineName(u"Anions"_s);
    named->LineMesProg()->SetDatType(u"WAN"_s);
    QStringList names;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        names.append(lines.Line(i)->GetUserClassName());
    EXPECT_EQ(names, (QStringList{u"1: WAN:NO3"_s, u"2: Sample $SMPNAME$   from the we..."_s,
                                  u"3: "_s + LocalizedString(3685), u"4: "_s + LocalizedString(3331),
                                  u"5: "_s + LocalizedString(4067), u"6: Anions"_s}));
    EXPECT_EQ(named->LineMesProg()->GetUserClassName(), u"WAN:"_s + LocalizedString(6367));
    EXPECT_EQ(lines.Line(1)->LineText()->BackGround()->OutLine()->GetPVByte(TWClass_Line::PropStyle), 0);
    EXPECT_EQ(ReportTestSupport::TreeChildClasses(*lines.Line(2)), QStringList{});
    EXPECT_EQ(ReportTestSupport::TreeChildClasses(*lines.Line(0)),
              QStringList{u"TWClass_ReportLaborLineParam"_s});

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
    EXPECT_FALSE(labor->GetMesProgram(dataType, programme));
    EXPECT_FALSE(labor->SetMesProgram(u"WAN"_s, u"Anions"_s));
    lines.AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"WAN:NO3"_s);
    lines.AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"NOTYPE"_s);
    lines.AddLine(rplb_Text)->LineText()->TextParams()->SetText(u"$GWL:LEVEL$ and $WAN:CA$"_s);
    lines.AddLine(rplb_MesProg);
    lines.AddLine(rplb_MesProg)->LineMesProg()->SetDatType(u"SIE"_s);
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
    structure->FieldDefs()->AddTextFieldDef(u"SMPNAME"_s, 40, QString());
    qsizetype listStart = 0;
    qsizetype multiStart = 0;
    labor->AddLaborParams(*structure, {u"%LCVALUE:EXAMPLE#Class I"_s}, listStart, multiStart);
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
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
    for (const auto& c : cases) {
        const TWClass_FieldDef& field = *fields.FieldDef(1 + c.Offset);
        EXPECT_EQ(field.Field_Name(), QString::fromUtf16(c.Name)) << c.Offset;
        EXPECT_EQ(field.Field_Type(), QString::fromUtf16(c.Type)) << c.Offset;
        EXPECT_EQ(int(field.Field_Len()), c.Length % 256) << c.Offset;
    }
    EXPECT_EQ(fields.FieldDef(1 + 10)->Field_Long(), LocalizedString(6575) + u' ' + LocalizedString(7452));
    EXPECT_EQ(listStart, 60);
    EXPECT_EQ(fields.GetFieldName(60), u"%LCVALUE:EXAMPLE#Class I"_s);
    EXPECT_EQ(multiStart, 61);
    EXPECT_EQ(fields.GetFieldName(61), u"%MESPARAMVALUE2"_s);
    EXPECT_EQ(fields.GetFieldName(62), u"%MESPARAMVALUE3"_s);
    EXPECT_EQ(fields.FieldDef(62)->Field_Long(), LocalizedString(6151) + u" 3"_s);

    labor->SetMultiAnalysesCount(1);
    auto plain = TW_Borlex::CreateRoot<TWClass_TableStructure>();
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
