#pragma once

// The described object type of the AGS tests, its objects stored with described boreholes, the
// export definition the AGS method reads, and the groups of a written file as the outside checker
// reads them.
#include "GroundDescriptionTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_OutsideTools.h"

#include "foundation/model/TW_Borlex.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "foundation/model/TW_IDList.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

namespace AGSExportSupport {

inline const QString DescribedType = QStringLiteral("GDTYPE");
inline const QString GroundTable = QStringLiteral("GDESC");

// The type with its head table and the ground-description table (class data with components).
inline std::unique_ptr<TWClass_ObjectTypeDefinitions> DescribedTypeDefinitions()
{
    using namespace Qt::StringLiterals;
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(DescribedType);
    AddObjectTestTable(*source, DescribedType, u"GDHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    TWClass_TableStructure* ground =
        AddObjectTestTable(*source, DescribedType, GroundTable, 2, u"LOCDEPTN"_s, QString());
    ground->Description()->SetIsClassData(true);
    ground->Description()->SetLayerHasComponents(true);
    return source;
}

// (bottom, ground unit, unit symbol, description) of a layer.
using TDescribedLayer = std::tuple<double, QString, QString, QString>;

// An object of the project with a described borehole of the layers; no borehole without layers.
// The callback completes each layer.
inline void StoreDescribedObject(TObjectDatabaseAccess& access, const QString& projectID, int32_t objectID,
                                 const QList<TDescribedLayer>& layers,
                                 const std::function<void(TWClass_UGL_Layer&, qsizetype)>& complete = {},
                                 const QString& longName = QString())
{
    using namespace Qt::StringLiterals;
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Life"_s, projectID, objectID, *access.Database().DatabaseOTD(),
                                               DescribedType);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, longName.isEmpty() ? u"B"_s + QString::number(objectID) : longName,
                                    true);
    auto* description =
        dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(object->TABLES_TableNeeded(GroundTable)->TableClassData());
    ASSERT_NE(description, nullptr);
    if (!layers.isEmpty()) {
        auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
        borehole->SetStandardGUID(1);
        qsizetype index = 0;
        for (const auto& [bottom, unit, symbol, text] : layers) {
            TWClass_UGL_Layer& layer = AddDescribedLayer(*borehole, bottom, 1, u"sand"_s);
            layer.SetGroundUnit(unit);
            layer.SetUnitSymbol(symbol);
            layer.SetDescription(text);
            if (complete)
                complete(layer, index);
            ++index;
        }
    }
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    access.OBJECT_SaveData(*object, {});
}

// An export definition: the report "AGSExport" over layouts of the comment parameters, and an id
// that no layout has.
inline QString SaveAGSDefinition(const QString& folder, const QStringList& comments)
{
    using namespace Qt::StringLiterals;
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    QList<uint32_t> ids;
    for (const QString& comment : comments) {
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(comment.section(u'=', 1));
        layout->QVConfig()->SetComments(comment);
        layout->SetGRLPagesC();
        ids.append(list->AddLayout(*layout));
    }
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"AGSExport"_s);
    for (uint32_t id : ids)
        report->LayoutIDs()->AddID(id);
    report->LayoutIDs()->AddID(99);
    const QString file = QDir(folder).filePath(u"AGSExport.AED"_s);
    list->SaveToFileExt(file);
    return file;
}

// The groups of the file as the outside checker reads them; a broken rule fails.
inline QJsonObject CheckedGroups(const QString& file, const QString& version)
{
    using namespace Qt::StringLiterals;
    const TOutsideToolRun run =
        RunOutsideTool(u"/usr/bin/python3"_s,
                       {QStringLiteral(BORLEX_SOURCE_DIR "/tests/scripts/ags_check.py"), u"--version"_s, version, file});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return QJsonDocument::fromJson(run.Output.toUtf8()).object();
}

inline QList<QStringList> Rows(const QJsonObject& groups, const QString& name)
{
    using namespace Qt::StringLiterals;
    QList<QStringList> rows;
    for (const QJsonValue& row : groups.value(name).toObject().value(u"rows"_s).toArray()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}

} // namespace AGSExportSupport
