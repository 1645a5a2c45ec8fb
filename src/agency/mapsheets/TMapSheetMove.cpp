/*
 * Distributes the boreholes of one project over the map sheet projects of a destination database
 * and returns a German log of what happened. Move checks each object in turn, converts the older
 * object type where needed, imports the result and only then deletes the original. A failed check
 * logs a line and goes on with the next object, whereas an exception ends the whole move. How a
 * target project is found is left to a callback, for which ProjectListFinder supplies a version
 * based on the destination's project list.
 */
#include "agency/mapsheets/TMapSheetMove.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

namespace TMapSheetMoveDetail {

constexpr uint16_t TextCaption = 9016;

const QString Underline(60, u'_');

// The code is a zero-terminated UTF-16 string, and case is ignored.
bool SameType(const QString& objectType, const char16_t* code)
{
    return objectType.compare(QString::fromUtf16(code), Qt::CaseInsensitive) == 0;
}

} // namespace TMapSheetMoveDetail

// Pads the id to four digits: "B 1", 42 and "KRUVSTV2" give "B 1 [0042][KRUVSTV2]: ". Longer ids
// are written in full. Only the id passes through arg, so a percent sign in the long name is left
// alone.
QString TMapSheetMove::ObjectPrefix(const QString& longName, int32_t objectID, const QString& objectType)
{
    return longName + u" ["_s + QStringLiteral("%1").arg(objectID, 4, 10, QLatin1Char('0')) + u"]["_s +
           objectType + u"]: "_s;
}

QString TMapSheetMove::EntryText(const TWClass_DatabaseProject& project)
{
    return project.ProjectID() + u"  "_s + project.ProjectName();
}

// Collects the projects held in the caches of all databases except the destination, in list order.
// The pointers still belong to those caches, so they are valid only as long as the cached projects
// are. Databases without a cache contribute nothing.
std::vector<TWClass_DatabaseProject*> TMapSheetMove::OfferedProjects(const TWClass_Databases& databases,
                                                                     const TWClass_Database* destination)
{
    std::vector<TWClass_DatabaseProject*> projects;
    for (qsizetype i = 0; i < databases.Count(); ++i) {
        TWClass_Database* database = databases.Item(i);
        if (!database || database == destination)
            continue;
        const TWClass_DatabaseProjectsCache* cache = database->DatabaseProjectsCache();
        for (qsizetype p = 0; cache && p < cache->Count(); ++p)
            if (TWClass_DatabaseProject* project = cache->Item(p))
                projects.push_back(project);
    }
    return projects;
}

// The returned function holds the destination by reference and must not outlive it. Its result
// tells two failures apart: NodeFound unset means the project isn't listed, NodeFound set with a
// null Project means it is listed but couldn't be provided. Move logs a different line for each.
TMapSheetTargetFinder TMapSheetMove::ProjectListFinder(TWClass_Database& destination)
{
    return [&destination](const QString& projectID) {
        TMapSheetTarget target;
        const TWClass_ProjectList* list = destination.ProjectList();
        if (!list || !list->FindProjectParams(projectID))
            return target;
        target.NodeFound = true;
        target.Project = destination.PROJECT_Needed(projectID);
        return target;
    };
}

QStringList TMapSheetMove::Move(TWClass_DatabaseProject& source, TWClass_Database& destination,
                                const TMapSheetTargetFinder& findTarget)
{
    using namespace TMapSheetMoveDetail;
    QStringList lines;
    TWClass_Database* sourceDatabase = source.OwnerDatabase();
    // Without both physical databases the result is an empty list, not even the heading.
    if (!sourceDatabase || !sourceDatabase->WDODatabase() || !destination.WDODatabase())
        return lines;
    const QString sourceID = source.ProjectID();
    lines << u"Import von \"["_s + sourceID + u"] "_s + source.ProjectName() + u"\":"_s << Underline
          << QString();

    // Opened with a maximum of 1, because the number of objects is known only after the list has
    // been read; it is corrected below.
    TProgressActionScope progress(TextCaption, 1, true);
    auto list = TW_Borlex::CreateRoot<TWClass_Table>();
    sourceDatabase->PROJECT_GetLocationList(sourceID, *list);
    const int32_t count = list->RecordCount();
    lines << u"Das Projekt enthält %1 Lokation(en)."_s.arg(count) << QString() << u"Einzelaufstellung:"_s
          << Underline << QString();
    ProgressAction_SetMax(count);

    TPJO_Database& destinationDatabase = *destination.WDODatabase();
    TObjectDatabaseAccess sourceAccess(*sourceDatabase->WDODatabase(), sourceDatabase);
    TObjectDatabaseAccess destinationAccess(destinationDatabase, &destination);
    const QString newType = QString::fromUtf16(ObjectType);
    if (count > 0) {
        // The destination's tables of the new type, once for all objects.
        try {
            // Done ahead of the loop because creating tables can commit an open transaction on
            // some servers. If it fails, the messages are returned before any object was loaded or
            // moved.
            destinationDatabase.TABLES_CheckObjectTypeLOCTables(newType);
        } catch (const std::exception& e) {
            GetErrorMessages(e, lines);
            return lines;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        // A cancel takes effect between two objects, so none is left half moved by it.
        if (UserAbortRequested())
            break;
        const TWClass_Record& row = *list->GetRecord(i);
        const QString longName = row.GetValue(u"LONGNAME"_s);
        const QString objectType = row.GetValue(u"LOCTYPE"_s);
        const int32_t objectID = row.GetValue(u"LOCID"_s).toInt();
        const QString prefix = ObjectPrefix(longName, objectID, objectType);
        ProgressAction_SetActionTxtInc(longName);
        const bool oldType = SameType(objectType, OldObjectType);
        // Two types are accepted: the current one, which is taken over as it is, and the old one,
        // which is converted further down.
        if (!oldType && !SameType(objectType, ObjectType)) {
            lines << prefix + u"Aufschlusstyp ist nicht KRUV2 oder KRUV1"_s;
            continue;
        }
        try {
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            sourceAccess.OBJECT_LoadData(*object, sourceID, objectID);
            const QString archiveID = object->GENDATA_GetFieldContent(u"GA_IDENT"_s);
            // A filled GA_IDENT marks the borehole as one that already has an archive identity, so
            // it stays in the source project.
            if (!archiveID.isEmpty()) {
                lines << prefix + u"Bohrung hat bereits GA_IDENT: "_s + archiveID;
                continue;
            }
            const QString sheet = object->GENDATA_GetFieldContent(u"TK25"_s);
            if (sheet.isEmpty()) {
                lines << prefix + u"TK25 ist nicht ausgefüllt."_s;
                continue;
            }
            // Y is the northing, X the easting.
            const QString computed = TK25SheetNumberText(object->GENDATA_GetY(), object->GENDATA_GetX());
            // Compared as exact text, so the entered sheet has to be written just as the computed
            // number is. This also means that the target below follows from the coordinates and
            // the entry alike.
            if (computed != sheet) {
                lines << prefix + u"Koordinaten liegen nicht auf der eingegebenen TK25."_s;
                continue;
            }
            // A computed sheet "6617" leads to the project "MB6617".
            const QString targetID = u"MB"_s + computed;
            // Without a finder the default target is used, the same value ProjectListFinder
            // returns for an unlisted project.
            const TMapSheetTarget target = findTarget ? findTarget(targetID) : TMapSheetTarget();
            if (!target.NodeFound) {
                lines << prefix + u"Koordinaten eventuell fehlerhaft, berechnete PRJID="_s + targetID;
                continue;
            }
            if (!target.Project) {
                lines << prefix + u"Zielprojekt "_s + targetID + u" konnte nicht geöffnet werden."_s;
                continue;
            }
            // Receives the data in the new type by one of two ways, and is what gets imported. The
            // loaded object stays the source of the registration options.
            auto converter = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
            if (oldType) {
                // The converter must be set up as an object of the new type in the target project
                // before the conversion fills it.
                converter->RUNTIME_InitialisationNewInProject(target.Project->DatabaseName(), targetID, 0,
                                                              *destinationDatabase.DatabaseOTD(), newType);
                converter->CONVERT_KRUV1ToKRUV2(*object);
            } else {
                // No conversion is needed here; the data are only carried over to the type
                // versions of the target project.
                destinationAccess.OBJECT_AssignObjectTypeVersions(*object, *converter, targetID, false);
            }
            // Object id 0 is passed rather than the source's id, and automatic ids are calculated
            // anew for the destination.
            destinationAccess.OBJECT_Import(*converter, targetID, 0,
                                            ImportLOCOption(ilo_RemoveLink) |
                                                ImportLOCOption(ilo_CalculateNewAutoIDs) |
                                                ImportLOCOption(ilo_KeepOriginalData),
                                            object->LocRegOptions);
            lines << prefix + u"wurde importiert nach: "_s + targetID;
            // Reached only when the import didn't throw, so a failed import leaves the original in
            // place. The log line above is written first and therefore remains even if this
            // deletion fails.
            sourceAccess.OBJECT_DeleteObject(sourceID, objectID,
                                             TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
        } catch (const std::exception& e) {
            // The move ends here; what was moved stays moved.
            GetErrorMessages(e, lines);
            break;
        }
    }
    // After a cancel or an error the list still holds the lines of the objects handled up to then.
    return lines;
}
