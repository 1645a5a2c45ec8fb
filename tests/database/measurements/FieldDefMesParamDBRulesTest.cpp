// The rules of a database parameter's properties beside the system library's: the rows shown for
// each kind of parameter, the cells and their differences, and what may be taken over or edited.
#include "MeasurementDatabaseTestSupport.h"

#include "database/datatypemanager/TFieldDefMesParamDBRules.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace FieldDefMesParamDBRulesTest {

// "caption:rows" of every category, as the dialog lists them.
QStringList Layout(const TFieldDefMesParamDBRules& rules)
{
    QStringList categories;
    for (const TMesParamCategory& category : rules.Categories()) {
        QStringList rows;
        for (const int row : category.Rows)
            rows.append(QString::number(row));
        categories.append(QString::number(category.Caption) + u':' + rows.join(u','));
    }
    return categories;
}

} // namespace FieldDefMesParamDBRulesTest

using namespace FieldDefMesParamDBRulesTest;

// A number shows its decimals, the negative and inorganic marks and its unit; a text its length,
// dictionary and "Edit once"; a date neither; the calculated mark is never shown.
TEST(FieldDefMesParamDBRules, RowsOfEachKindOfParameter)
{
    std::unique_ptr<TWClass_MeasurementDescription> own = NewDescription();
    TWClass_MeasurementDataType* abc = AddDataType(*own, u"ABC"_s, 0, {u"NUM"_s, u"TXT:C"_s, u"DAY:D"_s});
    TWClass_FieldDef* text = abc->MESPARAM_DATTYPE_FindFieldDef(u"TXT"_s);
    text->SetField_Dic(u"DIC1"_s);
    struct TCase
    {
        QString Field;
        QStringList Layout;
    };
    const TCase cases[] = {
        {u"NUM"_s,
         {u"2324:1,3,4"_s, u"6317:5,6"_s, u"2416:7,8"_s, u"5232:9,10,11,13,14,15"_s, u"1804:18,19,25,26,27,28"_s}},
        {u"TXT"_s,
         {u"2324:1,2"_s, u"6317:5"_s, u"2416:7,8"_s, u"5232:9,10,11,29,14,15"_s, u"5832:16,17"_s,
          u"1804:25,26,27,28"_s}},
        {u"DAY"_s, {u"2324:1"_s, u"2416:7"_s, u"5232:9,10,11,14,15"_s, u"1804:25,26,27,28"_s}},
    };
    for (const TCase& c : cases) {
        TFieldDefMesParamDBRules rules(*abc, *abc->MESPARAM_DATTYPE_FindFieldDef(c.Field), nullptr, nullptr);
        EXPECT_EQ(Layout(rules), c.Layout) << c.Field.toStdString();
        EXPECT_FALSE(rules.RowShown(12));
    }
}

// Cells of both sides, their differences and what the buttons may do: without a system parameter
// every system cell is "-" and nothing can be taken over or edited; row 28 is neither, row 19 only
// taken over.
TEST(FieldDefMesParamDBRules, CellsDifferencesAndWhatCanBeDone)
{
    std::unique_ptr<TWClass_MeasurementDescription> own = NewDescription();
    TWClass_MeasurementDataType* abc = AddDataType(*own, u"ABC"_s, 0, {u"NUM"_s});
    std::unique_ptr<TWClass_MeasurementDescription> system = NewDescription();
    TWClass_MeasurementDataType* sysAbc = AddDataType(*system, u"ABC"_s, 0, {u"NUM"_s});
    TWClass_FieldDef& field = *abc->MESPARAM_DATTYPE_FindFieldDef(u"NUM"_s);
    TWClass_FieldDef& sysField = *sysAbc->MESPARAM_DATTYPE_FindFieldDef(u"NUM"_s);
    sysField.SetField_Unit(u"mg/l"_s);
    sysField.SetMesParamInorganic(true);
    sysField.SetIsEventField_RecordID(true);

    TFieldDefMesParamDBRules alone(*abc, field, nullptr, nullptr);
    TFieldDefMesParamDBRules beside(*abc, field, &sysField, nullptr);
    struct TCase
    {
        int Row;
        QString Database;
        QString System;
        bool Differs;
        bool TakeOver;
        bool Edit;
    };
    const QString yes = LocalizedString(3025);
    const QString no = LocalizedString(3026);
    const TCase cases[] = {
        {1, field.FieldTypeName(), field.FieldTypeName(), false, true, true},
        {3, u"2"_s, u"2"_s, false, true, true},
        {5, QString(), u"mg/l"_s, true, true, true},
        {7, u"NUM"_s, u"NUM"_s, false, true, true},
        {19, no, yes, true, true, false},
        {28, no, yes, true, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Row);
        EXPECT_EQ(TFieldDefMesParamDBRules::CellText(c.Row, &field), c.Database);
        EXPECT_EQ(TFieldDefMesParamDBRules::CellText(c.Row, &sysField), c.System);
        EXPECT_EQ(TFieldDefMesParamDBRules::CellText(c.Row, nullptr), u"-"_s);
        EXPECT_EQ(beside.Differs(c.Row), c.Differs);
        EXPECT_EQ(beside.CanTakeOver(c.Row), c.TakeOver);
        EXPECT_EQ(beside.CanEditSystem(c.Row), c.Edit);
        EXPECT_FALSE(alone.Differs(c.Row));
        EXPECT_FALSE(alone.CanTakeOver(c.Row));
        EXPECT_FALSE(alone.CanEditSystem(c.Row));
    }
    EXPECT_FALSE(beside.CanTakeOver(0));
    EXPECT_FALSE(beside.CanTakeOver(30));
}

// Refusals: a type change while values exist or may exist (not counted, count failed), different
// types for length and decimals, a shorter text while values may exist; a longer text and a
// valueless parameter are taken.
TEST(FieldDefMesParamDBRules, RefusalsFollowTheCounts)
{
    std::unique_ptr<TWClass_MeasurementDescription> own = NewDescription();
    TWClass_MeasurementDataType* abc = AddDataType(*own, u"ABC"_s, 0, {u"NUM"_s, u"TXT:C"_s});
    std::unique_ptr<TWClass_MeasurementDescription> system = NewDescription();
    TWClass_MeasurementDataType* sysAbc = AddDataType(*system, u"ABC"_s, 0, {u"NUM:C"_s, u"TXT:C"_s});
    TWClass_FieldDef& number = *abc->MESPARAM_DATTYPE_FindFieldDef(u"NUM"_s);
    TWClass_FieldDef& text = *abc->MESPARAM_DATTYPE_FindFieldDef(u"TXT"_s);
    TWClass_FieldDef& sysText = *sysAbc->MESPARAM_DATTYPE_FindFieldDef(u"TXT"_s);
    TFieldDefMesParamDBRules numberRules(*abc, number, sysAbc->MESPARAM_DATTYPE_FindFieldDef(u"NUM"_s), nullptr);
    TFieldDefMesParamDBRules textRules(*abc, text, &sysText, nullptr);
    const QString typeRefused =
        LocalizedStringFmt(5252, {TWVariant(u"NUM"_s)}) + u"\r\n"_s + LocalizedString(5254);
    const QString shorterRefused =
        LocalizedStringFmt(5252, {TWVariant(u"TXT"_s)}) + u"\r\n"_s + LocalizedString(5255);
    struct TCase
    {
        int Count;
        int SystemLength;
        QString Type;
        QString Length;
    };
    const TCase cases[] = {
        {0, 20, QString(), QString()},
        {3, 20, typeRefused, shorterRefused},
        {-1, 20, typeRefused, shorterRefused},
        {-2, 20, typeRefused, shorterRefused},
        {-2, 60, typeRefused, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Count);
        number.ValueCount = c.Count;
        text.ValueCount = c.Count;
        sysText.SetField_Len(static_cast<uint8_t>(c.SystemLength));
        EXPECT_EQ(numberRules.TakeOverRefusal(1), c.Type);
        EXPECT_EQ(textRules.TakeOverRefusal(2), c.Length);
    }
    // The decimals of a number beside a text of the system library.
    EXPECT_EQ(numberRules.TakeOverRefusal(3), LocalizedString(5253));
    EXPECT_EQ(numberRules.TakeOverRefusal(7), QString());
}
