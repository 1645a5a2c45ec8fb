// The rows an operation of a layer query writes for one object: one per layer (and sub-layer), and
// the descriptions of its result classes.
#include "TextTestPrinters.h"

#include "LayerQueryFixture.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "schema/tables/TW_SystemStructures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerResultRowsTest {

class LayerResultRows : public LayerQueryFixture
{
protected:
    // A table of the built-in structure.
    static std::unique_ptr<TWClass_Table> ResultTable(const QString& structure)
    {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        table->TableStructure()->AssignClass(SystemStructures().GetSystemStructure(structure));
        return table;
    }
    static QStringList Rows(const TWClass_Table& table, int columns)
    {
        QStringList rows;
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells.append(table.GetRecord(r)->GetValue(c));
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    bool Run(TSVQ_Operation kind, uint16_t id, TWClass_Table& rows, TSVQ_CalculationOptions options,
             bool& notUnique)
    {
        return Query->SVQ_CalcOperationLayer(*Object, kind, *Object->TABLES_FindTable(u"S3LAYERS"_s), id, u"PRJ001"_s,
                                             12, rows, options, notUnique);
    }
};

TEST_F(LayerResultRows, LayersSubLayersAndDoubleMatches)
{
    AddLayers({{1, 0, u"0", u"4", u"G", u"1"}, {1, 1, u"", u"3", u"S", u"2"}, {2, 0, u"4", u"6.5", u"S", u"2"}});
    AddDefinition(u"Gravel"_s, u"$1:"_s)->LayerResult()->SetResultExpression(u"$SAND$ * 10"_s);
    AddDefinition(u"Sand"_s, u"$SAND$ >= 1"_s);
    const uint16_t all = AddClassification({});
    const TWClass_Table& layers = *Object->TABLES_FindTable(u"S3LAYERS"_s);
    const QString id0 = QString::number(layers.GetRecord(0)->RecordID);
    const QString id1 = QString::number(layers.GetRecord(1)->RecordID);
    const QString id2 = QString::number(layers.GetRecord(2)->RecordID);
    const std::unique_ptr<TWClass_Table> rows = ResultTable(u"WLQLAYER"_s);
    bool notUnique = false;
    ASSERT_TRUE(Run(TSVQ_Operation::wlqo_class, all, *rows, 0, notUnique));
    EXPECT_TRUE(notUnique);
    EXPECT_EQ(Rows(*rows, 10),
              (QStringList{u"PRJ001|7|"_s + id0 + u"|12|0.0000|4.0000|4.0000|1|10.0000|1"_s,
                           u"PRJ001|7|"_s + id1 + u"|12|0.0000|3.0000||2||0"_s,
                           u"PRJ001|7|"_s + id2 + u"|12|4.0000|6.5000|2.5000|2||0"_s}));
    const std::unique_ptr<TWClass_Table> plain = ResultTable(u"WLQLAYER"_s);
    const auto zubax = static_cast<TSVQ_CalculationOptions>(TSVQ_CalculationOption::qlcop_Zubax) |
                       static_cast<TSVQ_CalculationOptions>(TSVQ_CalculationOption::qlcop_WithoutSubLayers);
    ASSERT_TRUE(Run(TSVQ_Operation::wlqo_class, all, *plain, zubax, notUnique));
    EXPECT_EQ(Rows(*plain, 9), (QStringList{u"7|"_s + id0 + u"|12|0.0000|4.0000|4.0000|1|10.0000|1"_s,
                                            u"7|"_s + id2 + u"|12|4.0000|6.5000|2.5000|2||0"_s}));

    const std::unique_ptr<TWClass_Table> descriptions = ResultTable(u"WLQDESC"_s);
    Query->GetResultDescriptions(TSVQ_Operation::wlqo_class, all, 12, *descriptions);
    EXPECT_EQ(Rows(*descriptions, 5), (QStringList{u"12|1|Gravel|$SAND$ * 10|0"_s, u"12|2|Sand||0"_s}));
}

TEST_F(LayerResultRows, ACalculationWritesOneRowWithoutDepths)
{
    AddLayers({{1, 0, u"0", u"4", u"G", u"1"}, {2, 0, u"4", u"6", u"S", u"3"}});
    AddDefinition(u"Sandy"_s, u"$SAND$ >= 1"_s);
    auto* calculation = Query->Execute()->Calculations()->AddClassToCollection<TWClass_SVQ_Calculation>();
    calculation->SetCalculationName(u"Sand sum"_s);
    calculation->SetCalculationBasis(TSVQ_CalcBasis::qlc_layer);
    calculation->SetBasisID(1);
    calculation->SetExpression(u"$SAND@SUM$"_s);
    const std::unique_ptr<TWClass_Table> rows = ResultTable(u"WLQLAYER"_s);
    bool notUnique = true;
    ASSERT_TRUE(Run(TSVQ_Operation::wlqo_calculation, calculation->CalculationID(), *rows, 0, notUnique));
    EXPECT_FALSE(notUnique);
    const QString id0 = QString::number(Object->TABLES_FindTable(u"S3LAYERS"_s)->GetRecord(0)->RecordID);
    EXPECT_EQ(Rows(*rows, 10), (QStringList{u"PRJ001|7|"_s + id0 + u"|12||||1|4.0000|0"_s}));
    const std::unique_ptr<TWClass_Table> descriptions = ResultTable(u"WLQDESC"_s);
    Query->GetResultDescriptions(TSVQ_Operation::wlqo_calculation, calculation->CalculationID(), 12, *descriptions);
    EXPECT_EQ(Rows(*descriptions, 5), (QStringList{u"12|1|Sand sum|$SAND@SUM$|"_s}));
    // A missing operation writes nothing.
    EXPECT_FALSE(Run(TSVQ_Operation::wlqo_general, 9, *rows, 0, notUnique));
    EXPECT_EQ(rows->RecordCount(), 1);
}

} // namespace LayerResultRowsTest
