#pragma once

// The water analyses of the chart tests as a project database stores them: W1 of hydro.R in mg/l
// by the fields of the default library's water analysis, and for every location the three samples
// W1, W1 without Cl and W1 without Ca and Mg (the chart tests and bench_charts).

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace WaterAnalysisStore {

inline const QList<std::pair<QString, QString>>& W1Analysis()
{
    static const QList<std::pair<QString, QString>> values = {
        {QStringLiteral("CA"), QStringLiteral("80")},    {QStringLiteral("MG"), QStringLiteral("24")},
        {QStringLiteral("NA"), QStringLiteral("23")},    {QStringLiteral("K"), QStringLiteral("3.9")},
        {QStringLiteral("HCO3"), QStringLiteral("244")}, {QStringLiteral("CL"), QStringLiteral("35.5")},
        {QStringLiteral("SO4"), QStringLiteral("96")},   {QStringLiteral("NO3"), QStringLiteral("6.2")},
        {QStringLiteral("PH"), QStringLiteral("7.5")},
    };
    return values;
}

// Adds the system library's water analysis to the database and stores the three samples of every
// location (sampled on the 1st, 2nd and 3rd of February 2024); raises when either is refused.
inline void StoreW1Samples(TPJO_Database& database, const TWClass_MeasurementDataType& wan,
                           const QStringList& locations)
{
    using namespace Qt::StringLiterals;
    database.MEASUREMENTS_LoadSystemData();
    if (!database.MEASUREMENTS_ROOT_AddDataType(wan, {}, nullptr, {}))
        throw EBorlexError::CreateStr(u"the water analysis was refused"_s);
    const TWClass_MeasurementDataType& stored =
        *database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    stored.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                  dtfltp_CompleteTable);
    const QList<QPair<QString, QStringList>> samples = {
        {u"W1"_s, {}}, {u"W1-Cl"_s, {u"CL"_s}}, {u"W1-CaMg"_s, {u"CA"_s, u"MG"_s}}};
    for (const QString& location : locations) {
        int day = 1;
        for (const auto& [name, without] : samples) {
            TWClass_Record* record = table->AppendRecord();
            record->SetValue(0, location);
            record->SetValue(1, location.mid(10, 3));
            record->SetValue(3, name);
            record->SetValue(4, QString::number(day++).rightJustified(2, u'0') + u".02.2024"_s);
            for (const auto& [field, value] : W1Analysis())
                if (!without.contains(field))
                    record->SetValue(field, value);
        }
    }
    if (!database.MEASUREMENTS_InsertTable(stored, *table, msop_NewSMPID, 6573))
        throw EBorlexError::CreateStr(u"the analyses were not stored"_s);
}

} // namespace WaterAnalysisStore
