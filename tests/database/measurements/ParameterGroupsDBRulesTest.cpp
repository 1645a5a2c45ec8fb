// The rows of the parameter list of a database data type: the system library's parameters beside
// the database's, with their use and difference, for every filter, programme and search.
#include "MeasurementDatabaseTestSupport.h"

#include "database/datatypemanager/TParameterGroupsDBRules.h"
#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "schema/fields/TW_FieldDef.h"

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace ParameterGroupsDBRulesTest {

// The system library's ABC (P1, P2, P3) while it lives.
struct TSystemLibrary
{
    TWClass_MeasurementDataType* Abc = nullptr;

    TSystemLibrary()
    {
        std::unique_ptr<TWClass_MeasurementDescription> system = NewDescription();
        Abc = AddDataType(*system, u"ABC"_s, 0, {u"P1"_s, u"P2"_s, u"P3"_s});
        SetSystemMeasurementDescription(std::move(system));
    }
    ~TSystemLibrary() { SetSystemMeasurementDescription(nullptr); }
    TSystemLibrary(const TSystemLibrary&) = delete;
    TSystemLibrary& operator=(const TSystemLibrary&) = delete;
};

// "field name, ticked" of every row, group by group.
QStringList Shown(const std::vector<TParameterGroupsDBGroup>& groups)
{
    QStringList rows;
    for (const TParameterGroupsDBGroup& group : groups)
        for (const TParameterGroupsDBParam& param : group.Params)
            rows.append(param.Field->Field_Name() + (param.Used ? u"+"_s : u"-"_s) +
                        (param.Used && param.DiffersFromSystem ? u"!"_s : QString()));
    return rows;
}

} // namespace ParameterGroupsDBRulesTest

using namespace ParameterGroupsDBRulesTest;

// The database's ABC has P1 (as in the system library, 4 values), P2 with another unit (values not
// counted) and its own P4 (no values); P3 is offered from the system library.
TEST(ParameterGroupsDBRules, RowsByFilterProgrammeAndSearch)
{
    ASSERT_EQ(SystemMeasurementDescription(), nullptr);
    TSystemLibrary library;
    std::unique_ptr<TWClass_MeasurementDescription> own = NewDescription();
    TWClass_MeasurementDataType* abc = AddDataType(*own, u"ABC"_s, 0, {u"P1"_s, u"P2"_s, u"P4"_s});
    abc->MESPARAM_DATTYPE_FindFieldDef(u"P1"_s)->ValueCount = 4;
    abc->MESPARAM_DATTYPE_FindFieldDef(u"P2"_s)->SetField_Unit(u"mg/l"_s);
    abc->MESPARAM_DATTYPE_FindFieldDef(u"P4"_s)->ValueCount = 0;
    auto* program = library.Abc->MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
    program->FieldList()->AddString(u"p3"_s);
    program->FieldList()->AddString(u"P4"_s);
    TParameterGroupsDBRules rules(*abc->MeasurementParameterGroups(), nullptr);
    ASSERT_EQ(rules.SysDataType(), library.Abc);
    using enum TParamFilterMode;
    struct TCase
    {
        TParamFilterMode Mode;
        const TWClass_MesProgram* Program;
        QString Search;
        QStringList Rows;
    };
    const TCase cases[] = {
        {dispmo_all, nullptr, QString(), {u"P1+"_s, u"P2+!"_s, u"P3-"_s, u"P4+!"_s}},
        {dispmo_used, nullptr, QString(), {u"P1+"_s, u"P2+!"_s, u"P4+!"_s}},
        {dispmo_notused, nullptr, QString(), {u"P3-"_s}},
        // Not counted counts as holding values.
        {dispmo_usedwithmes, nullptr, QString(), {u"P1+"_s, u"P2+!"_s}},
        {dispmo_usedwithoutmes, nullptr, QString(), {u"P2+!"_s, u"P4+!"_s}},
        {dispmo_usedwithoutsysconfig, nullptr, QString(), {u"P4+!"_s}},
        {dispmo_useddifferentsys, nullptr, QString(), {u"P2+!"_s, u"P4+!"_s}},
        {dispmo_all, program, QString(), {u"P3-"_s, u"P4+!"_s}},
        {dispmo_used, program, QString(), {u"P4+!"_s}},
        {dispmo_all, nullptr, u"p2"_s, {u"P2+!"_s}},
        {dispmo_all, nullptr, u"nothing"_s, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(QString::number(static_cast<int>(c.Mode)) + u' ' + c.Search).toStdString());
        EXPECT_EQ(Shown(rules.Rows(c.Mode, c.Program, c.Search)), c.Rows);
    }
    // Every count other than 0 holds values.
    for (const auto& [count, holds] : {std::pair{0, false}, std::pair{3, true}, std::pair{-1, true}, std::pair{-2, true}}) {
        TWClass_FieldDef* field = abc->MESPARAM_DATTYPE_FindFieldDef(u"P1"_s);
        field->ValueCount = count;
        EXPECT_EQ(TParameterGroupsDBRules::HoldsValues(*field), holds) << count;
    }
}
