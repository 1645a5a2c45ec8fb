#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"
#include "editor/measurementeditor/TW_MesEdit_Options.h"

#include "MesEditTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Dates.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MesEditOptionsTest {

using TOwnRegistry = MesEditTestSupport::TMesEditRegistryScope;

const QString Key = u"ChildWindows\\MesEdit\\"_s;

// A data type "WAN" with the parameters PH and CL, inside a description (as the editor sees it).
struct TWaterDataType
{
    TWaterDataType()
    {
        Description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        DataType = Description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
        DataType->SetDescriptor(u"WAN"_s);
        DataType->SetDisplayNameCLDefault(u"Water analysis"_s);
        uint32_t id = 1;
        for (const QString& name : {u"PH"_s, u"CL"_s})
            MesEditTestSupport::AddNumberParameter(*DataType, name, id++);
    }
    int IndexOf(const QString& name) const
    {
        int32_t index = -1;
        DataType->FIELDDEFS_DATTYPE_FindFieldDef(name, index);
        return index;
    }
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* DataType = nullptr;
};

TEST(MesEditOptions, GeneralValuesFromAnEmptyRegistryAndBack)
{
    TOwnRegistry registry;
    auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_Options>();
    EXPECT_EQ(options->GraphicHeight(), 0); // until read
    options->ReadFromRegistry();
    EXPECT_EQ(options->LastDataType(), QString());
    EXPECT_EQ(options->LastSampleType(), 0);
    EXPECT_EQ(options->GraphicHeight(), 120);
    EXPECT_EQ(options->RulerRangeEditType(), tlre_buttoncalendar);
    EXPECT_FALSE(options->SaveRulerRangeBetweenDataType());

    options->SetLastDataType(u"WAN"_s);
    options->SetLastInvType(u"BOH"_s);
    options->SetLastSampleType(3);
    options->SetGraphicHeight(200);
    options->SetRulerRangeEditType(tlre_edit);
    options->SetSaveRulerRangeBetweenDataType(true);
    options->WriteToRegistry();
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\"_s, u"MesEdit"_s, u"ControllerEditType"_s, -1), 2);
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\"_s, u"MesEdit"_s, u"SaveControllerRange"_s, -1), 1);

    auto again = TW_Borlex::CreateRoot<TWClass_MesEdit_Options>();
    again->ReadFromRegistry();
    EXPECT_EQ(again->LastDataType(), u"WAN"_s);
    EXPECT_EQ(again->LastInvType(), u"BOH"_s);
    EXPECT_EQ(again->LastSampleType(), 3);
    EXPECT_EQ(again->GraphicHeight(), 200);
    EXPECT_EQ(again->RulerRangeEditType(), tlre_edit);
    EXPECT_TRUE(again->SaveRulerRangeBetweenDataType());
}

TEST(MesEditOptions, StoredRulerEditTypes)
{
    const struct
    {
        int32_t Stored;
        TMesEditRulerRangeEditType Read;
        int32_t Written;
    } cases[] = {{0, tlre_buttoncalendar, 0},
                 {1, tlre_buttonedit, 1},
                 {2, tlre_edit, 2},
                 {3, tlre_buttoncalendar, 0},
                 {-1, tlre_buttoncalendar, 0}};
    for (const auto& c : cases) {
        TOwnRegistry registry;
        ExtReg_WriteInteger(u"ChildWindows\\"_s, u"MesEdit"_s, u"ControllerEditType"_s, c.Stored);
        auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_Options>();
        options->ReadFromRegistry();
        EXPECT_EQ(options->RulerRangeEditType(), c.Read) << c.Stored;
        options->WriteToRegistry();
        EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\"_s, u"MesEdit"_s, u"ControllerEditType"_s, -9),
                  c.Written)
            << c.Stored;
    }
}

TEST(MesEditDatTypOptions, DeclaredDefaultsAndAnEmptyRegistry)
{
    TOwnRegistry registry;
    TWaterDataType water;
    auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    EXPECT_EQ(options->MesProgram(), u"NULL"_s);
    EXPECT_EQ(options->RecordDefault(), 1);
    EXPECT_TRUE(options->CurrentUserUseRuler());
    EXPECT_FALSE(options->ShowParameterGroups());

    options->ReadFromRegistry(*water.DataType);
    EXPECT_EQ(options->MesProgram(), u"NULL"_s);
    EXPECT_TRUE(options->ShowParameterGroups());
    EXPECT_FALSE(options->ShowGraphics());
    EXPECT_EQ(options->GraphicsPage(), u"ColumnChart"_s);
    EXPECT_EQ(options->GraphicPageIndex(), 0);
    EXPECT_EQ(options->RecordDefault(), 0);
    EXPECT_TRUE(options->CurrentUserUseRuler());
    EXPECT_FALSE(options->SaveRulerRangeBetweenMesPoints());
    EXPECT_FALSE(options->FastInput());
    EXPECT_FALSE(options->BelowLimitColor());
    EXPECT_EQ(options->ColorList()->Count(), 3);
    EXPECT_TRUE(options->DataDefaults().IsEmpty());
}

TEST(MesEditDatTypOptions, StoredValuesOfTheDataType)
{
    TOwnRegistry registry;
    TWaterDataType water;
    ExtReg_WriteString(Key, u"WAN"_s, u"MesProg"_s, u"<all parameters>"_s);
    ExtReg_WriteInteger(Key, u"WAN"_s, u"ShowStfGrp"_s, 0);
    ExtReg_WriteInteger(Key, u"WAN"_s, u"ShowGraphics"_s, 1);
    ExtReg_WriteString(Key, u"WAN"_s, u"GraphicPage"_s, u"formulas"_s);
    ExtReg_WriteString(Key, u"WAN"_s, u"CompareList"_s, u"EXAMPLE: Class I"_s);
    ExtReg_WriteInteger(Key, u"WAN"_s, u"FastInput"_s, 1);
    ExtReg_WriteInteger(Key, u"WAN"_s, u"FastInput_Day"_s, 1);
    ExtReg_WriteInteger(Key, u"WAN"_s, u"UseTimeRangeController"_s, 0);
    ExtReg_WriteInteger(Key, u"WAN"_s, u"Defaults"_s, 1);
    ExtReg_WriteString(Key, u"WAN"_s, u"DefaultValues"_s,
                       u"[MESDEFAULTS]\r\n[WAN]\r\nSMPNAME=W1\r\nPH=7,2\r\nCL=12.5\r\n"_s);
    // Another data type's section stays apart.
    ExtReg_WriteString(Key, u"GWS"_s, u"MesProg"_s, u"Standard"_s);

    auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    options->ReadFromRegistry(*water.DataType);
    EXPECT_EQ(options->MesProgram(), u"NULL"_s);
    EXPECT_FALSE(options->ShowParameterGroups());
    EXPECT_TRUE(options->ShowGraphics());
    EXPECT_EQ(options->GraphicPageIndex(), 3);
    EXPECT_EQ(options->CompListName(), u"EXAMPLE: Class I"_s);
    EXPECT_TRUE(options->FastInput());
    EXPECT_EQ(options->TimeSpanDay, 1);
    EXPECT_FALSE(options->CurrentUserUseRuler());
    EXPECT_EQ(options->RecordDefault(), 1);
    EXPECT_EQ(options->DataDefaults().GetValue(water.IndexOf(u"PH"_s)), u"7,2"_s);
    EXPECT_EQ(options->DataDefaults().GetValue(water.IndexOf(u"CL"_s)), u"12.5"_s);

    // A copy keeps the run-time values.
    auto copy = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    copy->AssignClass(options.get());
    EXPECT_EQ(copy->TimeSpanDay, 1);
    EXPECT_EQ(copy->DataDefaults().GetValue(water.IndexOf(u"PH"_s)), u"7,2"_s);

    // A start text's programme is kept: nothing is read.
    ExtReg_WriteString(Key, u"WAN"_s, u"MesProg"_s, u"Standard"_s);
    auto adHoc = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    adHoc->SetMesProgram(u"ad hoc"_s);
    adHoc->ReadFromRegistry(*water.DataType);
    EXPECT_EQ(adHoc->MesProgram(), u"ad hoc"_s);
    EXPECT_FALSE(adHoc->ShowParameterGroups());
}

TEST(MesEditDatTypOptions, RecordDefaultKinds)
{
    const struct
    {
        int32_t Stored;
        int16_t Read;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {-1, 0}};
    TWaterDataType water;
    for (const auto& c : cases) {
        TOwnRegistry registry;
        ExtReg_WriteInteger(Key, u"WAN"_s, u"Defaults"_s, c.Stored);
        auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
        options->ReadFromRegistry(*water.DataType);
        EXPECT_EQ(options->RecordDefault(), c.Read) << c.Stored;
    }
}

TEST(MesEditDatTypOptions, GraphicPageNames)
{
    auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    const struct
    {
        QString Name;
        int Index;
    } read[] = {{u"ColumnChart"_s, 0}, {u"rowchart"_s, 1},    {u"PLAUSIBILITIES"_s, 2},
                {u"Formulas"_s, 3},    {u"ListCompare"_s, 4}, {u"IonBalance"_s, 5},
                {u"Pie"_s, 0},         {QString(), 0}};
    for (const auto& c : read) {
        options->SetGraphicsPage(c.Name);
        EXPECT_EQ(options->GraphicPageIndex(), c.Index) << c.Name.toStdString();
    }
    const struct
    {
        int Index;
        QString Stored;
    } written[] = {{0, u"ColumnChart"_s},
                   {1, u"RowChart"_s},
                   {5, u"IonBalance"_s},
                   {6, u"ColumnChart"_s},
                   {-1, u"ColumnChart"_s}};
    for (const auto& c : written) {
        options->SetGraphicPageIndex(c.Index);
        EXPECT_EQ(options->GraphicsPage(), c.Stored) << c.Index;
    }
}

TEST(MesEditDatTypOptions, ColourRules)
{
    using O = TWClass_MesEdit_DatTypOptions;
    const QColor black(0, 0, 0);
    const QColor green(0, 128, 0);
    const QColor red(255, 0, 0);
    const struct
    {
        QStringList Rules;
        QString Field;
        double Value;
        bool Holds;
        QColor Color;
        int Style;
    } cases[] = {
        {{u"GREEN;PH>8.5;PH<6.5@BU"_s}, u"PH"_s, 9.0, true, green, 0},
        {{u"GREEN;PH>8.5;PH<6.5@BU"_s}, u"PH"_s, 6.0, true, green, O::StyleBold | O::StyleUnderline},
        {{u"GREEN;PH>8.5;PH<6.5@BU"_s}, u"PH"_s, 7.0, false, black, 0},
        {{u"RED;CL>=250@B;CL<10@I"_s}, u"CL"_s, 250.0, true, red, O::StyleBold},
        {{u"RED;CL>=250@B;CL<10@I"_s}, u"CL"_s, 9.5, true, red, O::StyleItalic},
        {{u"RED;cl>=250"_s}, u"CL"_s, 250.0, true, red, 0},
        {{u"RED;CL=abc"_s}, u"CL"_s, 0.0, false, black, 0},
        {{u"RED; CL = 3,5 @S"_s}, u"CL"_s, 3.5, true, red, O::StyleStrikeOut},
        {{u"RED;CL<=2"_s, u"BLUE;CL<=1@i"_s}, u"CL"_s, 1.0, true, QColor(0, 0, 255), 0},
        {{u"RED;CL<=2"_s, u"Yellow;CL<=1@UB"_s}, u"CL"_s, 1.5, true, red, 0},
        {{u"PINK;CL>0"_s}, u"CL"_s, 1.0, true, black, 0},
        {{QString(), u"RED;CL>0"_s}, u"CL"_s, 1.0, false, black, 0},
        {{u"RED;CL>0"_s, u"RED"_s, u"BLUE;CL>0"_s}, u"CL"_s, 1.0, true, red, 0},
        {{u"RED;PH>0"_s}, u"CL"_s, 1.0, false, black, 0},
        {{u"RED;CL~1"_s}, u"CL"_s, 1.0, false, black, 0},
    };
    for (const auto& c : cases) {
        auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
        for (const QString& rule : c.Rules)
            options->ColorList()->AddString(rule);
        QColor color = black;
        int style = O::StyleBold | O::StyleItalic | 64;
        const std::string label = c.Rules.join(u" | "_s).toStdString() + " @ " + std::to_string(c.Value);
        EXPECT_EQ(options->GetColorByExpr(c.Field, color, style, c.Value), c.Holds) << label;
        EXPECT_EQ(color, c.Color) << label;
        EXPECT_EQ(style, c.Style | 64) << label; // other bits stay
    }
}

TEST(MesEditDatTypOptions, TimeSpans)
{
    const struct
    {
        QString From;
        int32_t Year, Month, Day, Hour, Minute;
        QString To;
    } cases[] = {
        {u"31.01.2023 12:00"_s, 0, 1, 0, 0, 0, u"28.02.2023 12:00"_s},
        {u"31.01.2024 12:00"_s, 0, 1, 0, 0, 0, u"29.02.2024 12:00"_s},
        {u"31.01.2023 12:00"_s, 0, 0, 1, 0, 0, u"01.02.2023 12:00"_s},
        {u"31.01.2024 12:00"_s, 0, 0, 1, 0, 0, u"01.02.2024 12:00"_s},
        {u"29.02.2024 08:30"_s, 1, 0, 0, 0, 0, u"28.02.2025 08:30"_s},
        {u"30.11.2023 23:00"_s, 0, 2, 0, 2, 30, u"31.01.2024 01:30"_s},
        {u"15.03.2023 10:00"_s, 0, 0, 0, 0, 90, u"15.03.2023 11:30"_s},
        {u"31.12.2023 00:00"_s, 0, 14, 0, 0, 0, u"28.02.2025 00:00"_s},
    };
    for (const auto& c : cases) {
        auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
        options->TimeSpanYear = c.Year;
        options->TimeSpanMonth = c.Month;
        options->TimeSpanDay = c.Day;
        options->TimeSpanHour = c.Hour;
        options->TimeSpanMinute = c.Minute;
        const double from = Ext_StrToDateTimeDMY(c.From + u":00:000"_s);
        EXPECT_EQ(Ext_DateTimeToDMYHM(options->AddTimeSpan(from)), c.To) << c.From.toStdString();
    }
}

TEST(MesEditDatTypOptions, SingleValuesWrittenWhereTheUserChangesThem)
{
    TOwnRegistry registry;
    TWaterDataType water;
    TWClass_MesEdit_DatTypOptions::WriteRegistryString(u"WAN"_s, u"MesProg"_s, u"Standard"_s);
    TWClass_MesEdit_DatTypOptions::WriteRegistryBool(u"WAN"_s, u"ShowStfGrp"_s, false);
    TWClass_MesEdit_DatTypOptions::WriteRegistryBool(u"WAN"_s, u"BelowLimitColor"_s, true);
    EXPECT_EQ(ExtReg_ReadInteger(Key, u"WAN"_s, u"ShowStfGrp"_s, -1), 0);
    auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    options->ReadFromRegistry(*water.DataType);
    EXPECT_EQ(options->MesProgram(), u"Standard"_s);
    EXPECT_FALSE(options->ShowParameterGroups());
    EXPECT_TRUE(options->BelowLimitColor());
}

TEST(MesEditOptions, BothAreRealClassesOfTheirNumbers)
{
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(1334), &TWClass_MesEdit_Options::StaticClass());
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(848), &TWClass_MesEdit_DatTypOptions::StaticClass());
}

} // namespace MesEditOptionsTest
