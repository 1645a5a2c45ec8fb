// Selections by id below a database node: the selection folder and its groups, filled by the
// automation interface, the map window and links of the portal display.
#include "shell/objectmanager/TWOMDB_Database.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelection.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionDoc.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionDocElement.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionGroup.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionSingle.h"
#include "sql/TWDO_DF_DDLCommand.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

#include <functional>

using namespace Qt::StringLiterals;

namespace TWOMDBDatabaseSelectionDetail {

constexpr uint16_t TextObjects = 2330;      // "Objects"
constexpr uint16_t TextMesPoints = 2379;    // "Measurement points"
constexpr uint16_t TextDocuments = 2857;    // "Documents"
constexpr uint16_t TextNewGroup = 2350;     // "New group"
constexpr uint16_t TextGISSelection = 4867; // "GIS selection (objects)"
// For this method number CallBorlexMethodFromURLParams turns the colon-separated parameters into
// sectioned text; other numbers get their parameters unchanged.
constexpr int32_t PluginMethodID = 14;

// Parses in 64 bits first so that a number outside the 32-bit range is refused, not cut:
// 2147483648 gives false. On failure value is left untouched, and callers rely on this by
// presetting 0 or -1.
bool TryInt(const QString& text, int32_t& value)
{
    qint64 wide = 0;
    if (!Ext_TryStrToInt64(text.trimmed(), wide) || wide < INT32_MIN || wide > INT32_MAX)
        return false;
    value = static_cast<int32_t>(wide);
    return true;
}

// The id of a line: the text before the first "=".
QString LineID(const QString& line)
{
    return line.section(u'=', 0, 0).trimmed();
}

// The first query node of the kind whose caption is the name (ignoring case) below the node.
TWOM_Elementar* FindGroupNode(TWOM_Elementar& parent, const TW_MetaClass& kind, const QString& name)
{
    // Goes depth first: a node is tested before its children, and its whole subtree before its
    // next sibling. An item that is no TWOM_Elementar is skipped.
    for (const auto& item : parent.Items()) {
        auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
        if (!node)
            continue;
        if (node->InheritsFrom(kind) && node->GetUserClassName().compare(name, Qt::CaseInsensitive) == 0)
            return node;
        if (TWOM_Elementar* found = FindGroupNode(*node, kind, name))
            return found;
    }
    return nullptr;
}

// Selects the node; an already selected node only tells the open windows.
void SelectNode(TWOM_Elementar& node)
{
    if (node.TreeViewUI_NodeIsSelected())
        BorlexMethods().TreeViewChange(&node);
    else
        node.TreeViewUI_SelectNode();
}

} // namespace TWOMDBDatabaseSelectionDetail

// Must run before AddExtendedObjectNodes, which does nothing when the selection folder is missing.
// Repeated calls are harmless, because an existing folder ends the method at once.
void TWOMDB_Database::PrepareExtendedObjectNodes()
{
    using namespace TWOMDBDatabaseSelectionDetail;
    TPJO_Database* physical = PPJO_Database();
    if (!physical || !physical->IsOpen() || FirstChildNode<TWOMDB_ObjectsSelection>())
        return;
    auto* selection = AddChildNode<TWOMDB_ObjectsSelection>();
    auto* single = selection->AddClassToCollection<TWOMDB_ObjectsSelectionSingle>();
    selection->TreeViewUI_AddChildNode(single);
    // AddExtendedObjectNodes later finds these three groups by their node type, not by caption, so
    // each type must stay a direct child of the single-id folder.
    AddRuntimeLocGroup(*single, LocalizedString(TextObjects), PR_Locations);
    AddRuntimeMesGroup(*single, LocalizedString(TextMesPoints), PR_MultiInv);
    AddRuntimeAdcGroup(*single, LocalizedString(TextDocuments));
    auto* group = selection->AddClassToCollection<TWOMDB_ObjectsSelectionGroup>();
    selection->TreeViewUI_AddChildNode(group);
}

// Each call makes a new definition, even for a name already in use; reusing a group is decided by
// the caller. An empty name becomes the "New group" text. The definition list takes ownership, so
// the returned pointer must not be deleted by the caller.
TPJO_PrjDefObj* TWOMDB_Database::AddDBExtObjGroup(TPJO_Database& physical, TWQ_QueryResultType resultType,
                                                  const QString& groupName)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(resultType);
    query->SetQueryExecuteType(wqqet_group);
    query->SetQueryType(wqwqt_ExtObj);
    query->SetQueryName(groupName.isEmpty() ? LocalizedString(TWOMDBDatabaseSelectionDetail::TextNewGroup)
                                            : groupName);
    auto definition = std::make_unique<TPJO_PrjDefObj>();
    definition->Obj_Ident = -1;
    definition->Obj_Desc = resultType == wqqrt_mes ? u"MESEXGRP"_s : u"LOCEXGRP"_s;
    // Has to come before the move in the next step, after which query is empty.
    definition->Obj_Name = query->QueryName();
    definition->Obj_TWData = std::move(query);
    return physical.DatabaseDEF().Add(std::move(definition));
}

TWOMDB_ObjectQuery* TWOMDB_Database::AddRuntimeLocGroup(TWOM_Elementar& parent, const QString& name,
                                                        int32_t image)
{
    // The definition comes first because the node is built on it; without a physical database
    // neither is made and the result is null.
    TPJO_Database* physical = PPJO_Database();
    TPJO_PrjDefObj* definition = physical ? AddDBExtObjGroup(*physical, wqqrt_loc, name) : nullptr;
    return definition ? parent.AddLocQueryKnoten(definition, image) : nullptr;
}

TWOMDB_MesQuery* TWOMDB_Database::AddRuntimeMesGroup(TWOM_Elementar& parent, const QString& name,
                                                     int32_t image)
{
    TPJO_Database* physical = PPJO_Database();
    TPJO_PrjDefObj* definition = physical ? AddDBExtObjGroup(*physical, wqqrt_mes, name) : nullptr;
    return definition ? parent.AddMesQueryKnoten(definition, image) : nullptr;
}

// Unlike the object and measuring-point groups, this one has no query definition: it is a plain
// node that AddExtendedObjectNodes fills with document elements.
TWOMDB_ObjectsSelectionDoc* TWOMDB_Database::AddRuntimeAdcGroup(TWOM_Elementar& parent, const QString& name)
{
    auto* node = parent.AddClassToCollection<TWOMDB_ObjectsSelectionDoc>();
    node->WOMName = name.isEmpty() ? LocalizedString(TWOMDBDatabaseSelectionDetail::TextDocuments) : name;
    parent.TreeViewUI_AddChildNode(node);
    return node;
}

// Cuts the id by position: characters 1 to 6 are the project, 7 to 10 the object number, 11 to 13
// the measuring-point type. "ABCDEF0012" therefore means object 12 of project "ABCDEF". An object
// part that is no number gives an empty name.
QString TWOMDB_Database::ExtendedObjectName(const QString& invid, uint8_t objectType)
{
    TPJO_Database* physical = PPJO_Database();
    if (!physical)
        return QString();
    int32_t objectID = 0;
    if (!TWOMDBDatabaseSelectionDetail::TryInt(invid.mid(6, 4), objectID))
        return QString();
    // For an object these defaults stay and the id list is empty. For a measuring point the type
    // is looked up from the id and the full id is passed along.
    TMesPointRegType regType = mprt_LocReg;
    QStringList ids;
    if (objectType == 1) {
        const TWClass_MeasurementDescription* description = physical->MEASUREMENTS_Description();
        regType = description ? description->InvTypes()->GetRegType(invid.mid(10, 3)) : mprt_Unknown;
        ids.append(invid);
    }
    QStringList names;
    TObjectDatabaseAccess(*physical, FDatabase)
        .OBJECT_ReadMesPointNames(invid.left(6), objectID, regType, 0, ids, names, mponlt_simple);
    return names.isEmpty() ? QString() : names.first();
}

// Chooses the folder for single ids or for named groups, then takes one of two paths. Documents
// are read from the database and become element nodes directly. Objects and measuring points are
// added to the result of a group's query, and the group's nodes are then built from that result.
void TWOMDB_Database::AddExtendedObjectNodes(const QString& invids, uint8_t objectType,
                                             const QString& groupName, TExtendedObjectNodesOptions options)
{
    using namespace TWOMDBDatabaseSelectionDetail;
    auto* selection = FirstChildNode<TWOMDB_ObjectsSelection>();
    if (invids.trimmed().isEmpty() || !selection || !FDatabase)
        return;
    QStringList lines;
    for (const QString& line : invids.split(QRegularExpression(u"\\r\\n|\\n|\\r"_s), Qt::SkipEmptyParts)) {
        if (!LineID(line).isEmpty())
            lines.append(line);
    }
    if (lines.isEmpty())
        return;
    const bool select = !(options & teon_noTreeSelection);
    // Lines are counted before duplicates are noticed, so the same id given twice already leads to
    // a named group.
    const bool named = lines.size() > 1 || (options & teon_NoSingleObjects);
    TWOM_Elementar* holder = nullptr;
    for (const auto& item : selection->Items()) {
        auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
        if (node && node->InheritsFrom(named ? TWOMDB_ObjectsSelectionGroup::StaticClass()
                                             : TWOMDB_ObjectsSelectionSingle::StaticClass()))
            holder = node;
    }
    if (!holder)
        return;
    if (objectType == 3) {
        if (!FDatabase->DOCUMENTS_CanUse())
            return;
        TWOMDB_ObjectsSelectionDoc* documents = named ? AddRuntimeAdcGroup(*holder, groupName)
                                                      : holder->FirstChildNode<TWOMDB_ObjectsSelectionDoc>();
        if (!documents)
            return;
        // Document ids are plain numbers; lines that do not parse are dropped without a message.
        QList<int32_t> ids;
        for (const QString& line : lines) {
            int32_t id = 0;
            if (TWOMDBDatabaseSelectionDetail::TryInt(LineID(line), id))
                ids.append(id);
        }
        TPJO_Database* physical = PPJO_Database();
        std::unique_ptr<TWClass_Table> table =
            physical ? physical->CreateTableFromDatabaseStr(u"ADCDATA"_s) : std::unique_ptr<TWClass_Table>();
        if (!table)
            return;
        if (!ids.isEmpty())
            FDatabase->DOCUMENTS_ReadADCData(*table, ids);
        // Looked up once before the loop, since the field position is the same for all records of
        // the table.
        const auto guidField =
            static_cast<int32_t>(table->TableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s));
        TWOM_Elementar* first = nullptr;
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            // Values are read by column position: column 0 holds the document id, and a record
            // with an empty column 1 gets no node.
            const TWClass_Record& record = *table->GetRecord(r);
            if (record.GetValue(qsizetype{1}).isEmpty())
                continue;
            const int32_t id = Ext_StrToIntOrZero(record.GetValue(qsizetype{0}));
            // A document already listed keeps its node and is not added twice. It still counts for
            // first, so asking again for a known document selects it.
            TWOMDB_ObjectsSelectionDocElement* element = documents->HasADCID(id);
            if (!element) {
                element = documents->AddClassToCollection<TWOMDB_ObjectsSelectionDocElement>();
                element->ADCObject = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
                FDatabase->DOCUMENTS_DocumentItemFromRecord(*element->ADCObject, record, guidField, QString(),
                                                            QString());
                documents->TreeViewUI_AddChildNode(element);
            }
            if (!first)
                first = element;
        }
        if (named)
            documents->TreeViewUI_ExpandNode(true);
        // A named group is selected itself, even when no document was found; in the single-id
        // folder the first document is selected, or nothing without one.
        if (select && (named ? static_cast<TWOM_Elementar*>(documents) : first))
            SelectNode(named ? *documents : *first);
        return;
    }
    // Type 3 was handled above, so any other value, such as 2 or 255, ends here without a change.
    if (objectType != 0 && objectType != 1)
        return;
    const bool mesPoints = objectType == 1;
    TWOM_Elementar* groupNode = nullptr;
    if (named) {
        // The search starts at the selection folder, so it covers the groups in both of its
        // subfolders. Without the option a new group is made even if one has the same name.
        if (options & teon_UseExistingGroup)
            groupNode = FindGroupNode(
                *selection, mesPoints ? TWOMDB_MesQuery::StaticClass() : TWOMDB_ObjectQuery::StaticClass(),
                groupName);
        if (!groupNode)
            groupNode =
                mesPoints
                    ? static_cast<TWOM_Elementar*>(AddRuntimeMesGroup(*holder, groupName, I_ExtObjGroup))
                    : static_cast<TWOM_Elementar*>(AddRuntimeLocGroup(*holder, groupName, I_ExtObjGroup));
    } else {
        groupNode = mesPoints ? static_cast<TWOM_Elementar*>(holder->FirstChildNode<TWOMDB_MesQuery>())
                              : static_cast<TWOM_Elementar*>(holder->FirstChildNode<TWOMDB_ObjectQuery>());
    }
    // The ids are written straight into this query's result, so the query must be there before the
    // loop starts.
    TWClass_WQQuery* query = groupNode ? groupNode->ExecutedObjectQueryNeeded() : nullptr;
    if (!query)
        return;
    TWClass_WQResult& result = *query->QueryResult();
    bool added = false;
    QString lastID;
    for (const QString& line : lines) {
        const QString id = LineID(line);
        const QString projectID = id.left(6);
        // Stays -1 when the four characters are no number. Only the object path uses it; measuring
        // points are compared by their full id.
        int32_t objectID = -1;
        TWOMDBDatabaseSelectionDetail::TryInt(id.mid(6, 4), objectID);
        FDatabase->PROJECT_Needed(projectID);
        const QString name = ExtendedObjectName(id, objectType);
        // Set before the duplicate checks, so that an id already in the group can still be
        // selected at the end.
        lastID = id;
        if (mesPoints) {
            if (result.Objects()->FindMesPointObject(id))
                continue;
            result.CheckAddProject(projectID, GetDatabaseName());
            result.Objects()->AddMesPointObject(id, name);
        } else {
            if (result.Objects()->FindLocationObject(projectID, objectID))
                continue;
            result.CheckAddProject(projectID, GetDatabaseName());
            result.Objects()->AddLocationObject(projectID, objectID, name);
        }
        added = true;
    }
    if (named) {
        // One refresh after the loop shows all new ids together, and it comes before the
        // selection.
        groupNode->Refresh(true, false);
        if (select)
            SelectNode(*groupNode);
        return;
    }
    // The lookup below needs the child nodes. A new id therefore refreshes the group after
    // selecting it; with nothing new, the group is only expanded if it has no children yet.
    // processEvents runs waiting events here, so other handlers can run in the middle of this
    // method.
    if (added) {
        groupNode->TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        groupNode->Refresh(true, false);
    } else if (groupNode->Count() == 0) {
        groupNode->Expand();
    }
    if (!select || lines.size() != 1)
        return;
    TWOM_Elementar* target = nullptr;
    if (mesPoints) {
        // The cast fits because groupNode was fetched by the same mesPoints flag; a caller
        // changing one choice must change the other.
        target = static_cast<TWOMDB_MesQuery*>(groupNode)->GetMesPointNode(lastID);
    } else {
        int32_t objectID = -1;
        TWOMDBDatabaseSelectionDetail::TryInt(lastID.mid(6, 4), objectID);
        target = static_cast<TWOMDB_ObjectQuery*>(groupNode)->GetLocationNode(lastID.left(6), objectID);
    }
    if (target)
        SelectNode(*target);
}

// Works in three steps: split the text into key and value pairs, show the ids as a selection, then
// queue the command. The selection is made first, so it remains even when the command is refused
// afterwards.
void TWOMDB_Database::CallBorlexMethodFromURLParams(const QString& urlParams)
{
    using namespace TWOMDBDatabaseSelectionDetail;
    QHash<QString, QString> values;
    // Only "%20" is decoded; other escapes stay as they are. Keys are lower-cased, a repeated key
    // keeps its last value, and a value may itself contain "=" because everything after the first
    // one is kept.
    for (const QString& part : QString(urlParams).replace(u"%20"_s, u" "_s).split(u'&')) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        values.insert(trimmed.section(u'=', 0, 0).trimmed().toLower(), trimmed.section(u'=', 1).trimmed());
    }
    PrepareExtendedObjectNodes();
    const QString groupName = LocalizedString(TextGISSelection);
    const QString objectIDs = values.value(u"objectid"_s);
    // A colon means a list of ids, which replaces the previous map selection instead of growing
    // beside it. A single id goes to the single-id folder and leaves the old group in place.
    if (objectIDs.contains(u':')) {
        if (TWOM_Elementar* existing = FindGroupNode(*this, TWOMDB_ObjectQuery::StaticClass(), groupName)) {
            if (auto* parent = existing->ParentKnoten())
                parent->TreeViewUI_RemoveChildNode(existing);
        }
    }
    // Ids are data: only those of the id form reach the database.
    QStringList ids;
    for (const QString& id : objectIDs.split(u':', Qt::SkipEmptyParts)) {
        if (TWOMDB_Databases::IsRequestObjectID(id.trimmed()))
            ids.append(id.trimmed());
    }
    // Clamping comes before the narrowing cast: 256 would otherwise wrap to 0 and be taken for
    // objects, whereas 255 is ignored by AddExtendedObjectNodes. A missing type counts as 0,
    // objects.
    const int32_t objectType = Ext_StrToIntOrZero(values.value(u"objecttype"_s));
    AddExtendedObjectNodes(ids.join(u"\r\n"_s), static_cast<uint8_t>(std::clamp(objectType, 0, 255)),
                           groupName, 0);
    const QString methodText = values.value(u"methodid"_s);
    // Without a method id the link only shows the selection.
    if (methodText.isEmpty())
        return;
    int32_t methodID = 0;
    if (!TWOMDBDatabaseSelectionDetail::TryInt(methodText, methodID))
        return;
    QString params = values.value(u"methodparams"_s);
    QStringList parts;
    for (const QString& part : params.split(u':')) {
        // Blank parts are dropped, so the parameters numbered below have no gaps.
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    }
    // A part starting a section or holding a line break would add sections or keys (a password)
    // to the plug-in's text.
    for (const QString& part : parts) {
        // One such part drops the whole command, whatever its method number.
        if (TExtMemIniFile::ChangesRequestText(part))
            return;
    }
    if (methodID == PluginMethodID && !parts.isEmpty()) {
        // The first part names the plug-in and the rest are numbered from 1: "12:a:b" gives
        // Plugin=12, then Param1=a and Param2=b in the second section.
        params = u"[Params]\r\nPlugin="_s + parts.first() + u"\r\n[PluginParams]\r\n"_s;
        for (qsizetype n = 1; n < parts.size(); ++n)
            params += u"Param"_s + QString::number(n) + u'=' + parts[n] + u"\r\n"_s;
    } else if (params.contains(u'\n') || params.contains(u'\r')) {
        return;
    }
    PostBorlexMessage({bmc_ExecuteURLMethod, methodID, params});
}
