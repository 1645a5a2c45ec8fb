// The calculation of one object by a data-sequence template, as the query method runs it for each
// object of a query: a layout's series come from the step the caller hands in, with the layout's
// file and the database's name, and land in the object's data table; a formula never asks it.
#include "ObjectTestSupport.h"

#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/config/TW_DataseqCalculations.h"
#include "foundation/util/TW_RootFolder.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TW_QueryMethod_CalcDataSequences.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CalcDataSequencesTestDetail {

// The values of the object's data table for the sequence, as "depth=value".
QStringList DataRows(const TWClass_BorlexObject& object, const QString& name)
{
    QString descriptor;
    QStringList rows;
    const TWClass_Table* data = object.TABLES_FindTableByType(11);
    if (!data || !object.DATASEQ_IsRegistered(name, descriptor))
        return rows;
    const QString id = QString::number(TWClass_BorlexObject::TTABS_GetTempTabID(descriptor));
    for (int32_t i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record& record = *data->GetRecord(i);
        if (record.GetValue(2) == id)
            rows.append(record.GetValue(3) + u'=' + record.GetValue(4));
    }
    return rows;
}

// The configuration's list with the one line read as the start reads it.
std::unique_ptr<TWClass_DataseqCalculations> Templates(const QString& line)
{
    auto list = TW_Borlex::CreateRoot<TWClass_DataseqCalculations>();
    list->LoadConfig({line});
    return list;
}

} // namespace CalcDataSequencesTestDetail

using namespace CalcDataSequencesTestDetail;

TEST(CalcDataSequences, ALayoutTemplateCalculatesThroughTheStepIntoTheDataTable)
{
    const TProgramDataFolderScope folder(u"/srv/borlex"_s);
    const auto templates = Templates(u"$%BORLEXROOT$\\layouts\\CHART.WLO"_s);
    auto sounding = TestSounding();
    QStringList asked;
    const auto step = [&asked](const QString& file, const QString& databaseName,
                               TWClass_BorlexObject& object) {
        asked.append(file + u'|' + databaseName);
        // As a chart does: its sequence, by its name.
        TWClass_Table* table = object.DATASEQ_TableNeeded(u"chart"_s);
        ASSERT_NE(table, nullptr);
        const QString id = QString::number(TWClass_BorlexObject::TTABS_GetTempTabID(table->Descriptor()));
        AddTestRecord(*table, {QString(), QString(), id, u"0.5"_s, u"7"_s});
        AddTestRecord(*table, {QString(), QString(), id, u"1.5"_s, u"9"_s});
    };
    TWClass_QueryMethod_CalcDataSequences::CalculateObject(*sounding, *templates->Calculation(0), u"Site"_s,
                                                           step);
    EXPECT_EQ(asked, QStringList{u"/srv/borlex/layouts/CHART.WLO|Site"_s});
    EXPECT_EQ(DataRows(*sounding, u"chart"_s), (QStringList{u"0.5=7"_s, u"1.5=9"_s}));

    // Without a step a layout calculates nothing.
    auto other = TestSounding();
    TWClass_QueryMethod_CalcDataSequences::CalculateObject(*other, *templates->Calculation(0), u"Site"_s, {});
    EXPECT_EQ(DataRows(*other, u"chart"_s), QStringList());
}

TEST(CalcDataSequences, AFormulaTemplateNeverAsksTheLayoutStep)
{
    const auto templates = Templates(u"$twice$ = $>DS:qc$ * 2"_s);
    ASSERT_EQ(templates->Calculation(0)->CalculationType(), tdsct_formula);
    auto sounding = TestSounding();
    TWClass_Table* qc = sounding->DATASEQ_CreateNew(u"qc"_s);
    ASSERT_NE(qc, nullptr);
    AddTestRecord(*qc, {QString(), QString(), u"1"_s, u"0.5"_s, u"3"_s});
    bool asked = false;
    TWClass_QueryMethod_CalcDataSequences::CalculateObject(
        *sounding, *templates->Calculation(0), u"Site"_s,
        [&asked](const QString&, const QString&, TWClass_BorlexObject&) { asked = true; });
    EXPECT_FALSE(asked);
    // The formula's sequence is made, its depths those of "qc", and written back with "qc".
    EXPECT_EQ(DataRows(*sounding, u"qc"_s), QStringList{u"0.5=3"_s});
    EXPECT_EQ(DataRows(*sounding, u"twice"_s).size(), 1);
}
