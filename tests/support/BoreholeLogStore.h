#pragma once

// Fixture boreholes as the borehole log prints them: their values as a fixture file of
// tests/fixtures/logs writes them, and how they are stored as objects of the default borehole type
// in a project database through the database and object layers (the log and graphics-window tests
// and bench_log_pdf).

#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace LayerColumnFixture {

// One layer of a fixture borehole: its bottom depth, soil codes and (where given) its colour and
// consistency codes.
struct TFixtureLayer
{
    double Bottom = 0;
    QString Petro;
    QString Colour;
    QString Consistency;
};

// A sample or a well part of a fixture borehole: its name (or kind) and depths as the file writes
// them, in metres below ground.
struct TFixtureInterval
{
    QString Name;
    QString Top;
    QString Bottom;
};

// A borehole read from a fixture file of tests/fixtures/logs: "NAME", "ELEVATION", "LAYER" and
// "SEP3LAYER" lines, and the head values ("TITLE", "EAST", "NORTH", "FINALDEPTH", "GWFIRST", kept as
// written), "SAMPLE", "WELL", "BACKFILL" and "DATASEQ" lines.
struct TFixtureBorehole
{
    QString Name;
    double Elevation = 0;
    std::vector<TFixtureLayer> Layers;
    // Layers coded after SEP 3 ("SEP3LAYER" lines: bottom, petrography, kind of layer), stored in
    // the type's SEP 3 layer table; the kind of layer is kept in Colour.
    std::vector<TFixtureLayer> Sep3Layers;
    QString Title;
    QString East;
    QString North;
    QString FinalDepth;
    QString GwFirst;
    std::vector<TFixtureInterval> Samples;
    std::vector<TFixtureInterval> WellParts;
    // The annulus fill: the code of the default backfill code list and its depths.
    std::vector<TFixtureInterval> Backfill;
    // Further head values, field name and value (fields a test or benchmark adds to the type).
    std::vector<std::pair<QString, QString>> HeadValues;
    // Data sequences ("DATASEQ" lines: name, depth, value), each with its depths and values as the
    // file writes them, in file order.
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> DataSequences;
};

// Reads a fixture file of tests/fixtures/logs ("B1.tsv"); a line it does not know fails the test
// (BoreholeLogStore.cpp of the test support, not part of the header-only store).
TFixtureBorehole ReadFixture(const QString& fileName);

} // namespace LayerColumnFixture

namespace BoreholeLogStore {

using LayerColumnFixture::TFixtureBorehole;

// The project the boreholes are stored in.
inline const QString& Project()
{
    static const QString project = QStringLiteral("P00001");
    return project;
}

// The number, user and name the project manager lists for the project.
struct TProjectNames
{
    QString Number = QStringLiteral("L-1");
    QString User = QStringLiteral("log");
    QString Name = QStringLiteral("Logs");
};

// A database without the tables of an earlier run: its system tables, the default borehole type
// registered for the project (Project() unless another is given) and the project in the project
// manager. `adjustType`, when given, changes the type's definitions before they are registered.
inline void
PrepareBoreholeDatabase(TPJO_Database& database,
                        const std::function<void(TWClass_ObjectTypeDefinitions&)>& adjustType = {},
                        const TProjectNames& names = {}, const QString& projectID = Project())
{
    using namespace Qt::StringLiterals;
    database.TABLES_CheckSystemTables(true);
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
    if (adjustType)
        adjustType(*definitions);
    database.LOCTYPE_AddToDatabase(u"BOREHOLE"_s, *definitions);
    TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
        u"BOREHOLE"_s, definitions.get(), projectID,
        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    database.PRJMAN_Prepare();
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    database.PRJMAN_PrepareProjectParams(*params, projectID, message, false, QString(), QString(), QString(),
                                         QString(), QString(), QString(), QString(), names.Number, names.User,
                                         names.Name);
    database.PRJMAN_HandleProjectParams(tecmd_insert, *params);
}

// The part code of the default code list for a fixture's well part ("casing", "screen", "cap",
// "sump").
inline QString WellPartCode(const QString& kind)
{
    using namespace Qt::StringLiterals;
    if (kind == u"screen"_s)
        return u"fir"_s;
    if (kind == u"cap"_s)
        return u"kp"_s;
    if (kind == u"sump"_s)
        return u"sr"_s;
    return u"vr"_s;
}

// Stores the borehole as object `number` of the project (Project() unless another is given): its
// head, layers, samples, well and data sequences; the registry row and the save are one transaction. False when the
// save failed.
inline bool StoreFixtureBorehole(TObjectDatabaseAccess& access, int32_t number,
                                 const TFixtureBorehole& borehole, const QString& projectID = Project())
{
    using namespace Qt::StringLiterals;
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Test"_s, projectID, number, *access.Database().DatabaseOTD(),
                                               u"BOREHOLE"_s);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, borehole.Title, true);
    object->GENDATA_SetFieldContent(u"XCOORD"_s, borehole.East, true);
    object->GENDATA_SetFieldContent(u"YCOORD"_s, borehole.North, true);
    object->GENDATA_SetFieldContent(u"ZCOORDB"_s, QString::number(borehole.Elevation, 'f', 2), true);
    object->GENDATA_SetFieldContent(u"INVZEND"_s, borehole.FinalDepth, true);
    if (!borehole.GwFirst.isEmpty())
        object->GENDATA_SetFieldContent(u"GWFIRST"_s, borehole.GwFirst, true);
    for (const auto& [field, value] : borehole.HeadValues)
        object->GENDATA_SetFieldContent(field, value, true);
    // A layer table's records: bottom, soil codes, colour (after SEP 3: the kind of layer) and
    // consistency, as many of them as the table has.
    const auto storeLayers = [&object](const QString& table,
                                       const std::vector<LayerColumnFixture::TFixtureLayer>& list,
                                       int fields) {
        TWClass_Table& target = *object->TABLES_TableNeeded(table);
        for (const auto& layer : list) {
            TWClass_Record& record = *target.AppendObjectRecord(false);
            const QString values[] = {QString::number(layer.Bottom, 'f', 2), layer.Petro, layer.Colour,
                                      layer.Consistency};
            for (int i = 0; i < fields; ++i)
                record.SetValue(2 + i, values[i]);
        }
    };
    storeLayers(u"BHLAYER"_s, borehole.Layers, 4);
    if (!borehole.Sep3Layers.empty())
        storeLayers(u"BHSEP3"_s, borehole.Sep3Layers, 3);
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    for (const auto& sample : borehole.Samples) {
        const QString invid = object->TABLES_GetNewInvID(&samples, 2);
        TWClass_Record& record = *samples.AppendObjectRecord(false);
        record.SetValue(2, invid);
        record.SetValue(3, sample.Top);
        record.SetValue(4, sample.Bottom);
        record.SetValue(5, sample.Name);
    }
    if (!borehole.WellParts.empty()) {
        TWClass_Table& pipes = *object->TABLES_TableNeeded(u"BHPIPE"_s);
        for (const auto& part : borehole.WellParts) {
            TWClass_Record& record = *pipes.AppendObjectRecord(false);
            const QStringList values{QString(), u"1"_s, WellPartCode(part.Name), part.Top, part.Bottom,
                                     u"115"_s,  u"5"_s};
            for (qsizetype i = 0; i < values.size(); ++i)
                record.SetValue(2 + i, values[i]);
        }
        // A screen is a measuring point: it gets its INVID and filter record.
        object->WELL_CheckINVIDs(u"BHPIPE"_s);
    }
    if (!borehole.Backfill.empty()) {
        TWClass_Table& fill = *object->TABLES_TableNeeded(u"BHFILL"_s);
        for (const auto& part : borehole.Backfill) {
            TWClass_Record& record = *fill.AppendObjectRecord(false);
            record.SetValue(2, part.Name);
            record.SetValue(3, part.Top);
            record.SetValue(4, part.Bottom);
        }
    }
    // Data sequences through the object's own operations: registered, then their values.
    for (const auto& [name, values] : borehole.DataSequences) {
        TWClass_Table* sequence = object->DATASEQ_CreateNew(name);
        if (!sequence)
            return false;
        for (const auto& [depth, value] : values) {
            TWClass_Record& record = *sequence->AppendObjectRecord(false);
            record.SetValue(3, depth);
            record.SetValue(4, value);
        }
    }
    if (!borehole.DataSequences.empty())
        object->DATASEQ_UpdatedTempTables();
    object->TABLES_SetAllUpdStatus();
    access.Database().WDO_RunInTransaction([&] {
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    });
    return !access.LastSaveObjectFailed();
}

// Stores the boreholes as objects 1, 2 ... of a new SQLite file (the system tables, the default
// borehole type and its project as PrepareBoreholeDatabase makes them; BoreholeLogStore.cpp).
void StoreBoreholes(const QString& file, const std::vector<TFixtureBorehole>& boreholes);

} // namespace BoreholeLogStore
