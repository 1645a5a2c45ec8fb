/*
 * Builds, stores and evaluates a query made of numbered properties and child objects, among them
 * the configuration, the single queries and the result. The Init...Query methods fill the list of
 * single queries with tables, conditions and display fields, while the result methods add, remove,
 * sort and rename the objects found. Many questions about the whole query are answered from the
 * first single query alone. A query of execute type group counts as executed without being run and
 * keeps its objects when stored; other queries have their result taken out for the time of
 * writing. A failed load marks the query as not loaded, which blocks saving until a later load
 * succeeds.
 */
#include "querymodel/TW_WQQuery.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_FavouredQueryLayouts.h"
#include "querymodel/TW_FavouredQueryURLs.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQFieldParts.h"
#include "querymodel/TW_WQModelServices.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQQuery, TW_Borlex)

namespace TWWQQueryDetail {

// The map-layer configuration of a query (kept as stored).
constexpr uint16_t VEZOLayerConfigClassNumber = 770;
// "The project ID is invalid ! ..."
constexpr uint16_t TextBadProjectID = 2005;

// The lookup runs once, on the first call, and the reference is kept from then on. The row must be
// registered under this name, because the returned pointer is dereferenced straight away.
const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex30-LOCMESQUERY"_s);
    return row;
}

} // namespace TWWQQueryDetail

using namespace TWWQQueryDetail;

TWClass_WQQuery::TWClass_WQQuery() = default;
TWClass_WQQuery::~TWClass_WQQuery() = default;

// The numbers tie each property to its accessor: ChildAs with 5, 6, 7, 8, 9 and 12 below reads
// what is set up here. Changing a number on one side only makes the accessor look in the wrong
// place. The query name and query type get their default only when InitProperty returns true.
void TWClass_WQQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(1))
        SetQueryName(LocalizedString(1955));
    if (InitProperty<TW_PropertyByte>(2))
        SetQueryType(wqwqt_User);
    InitProperty<TW_PropertyByte>(3);
    InitProperty<TW_PropertyByte>(4);
    InitBorlexClass<TWClass_WQConfig>(5, 1);
    InitBorlexClass<TWClass_WQQueries>(6);
    InitBorlexClass<TWClass_WQResult>(7);
    InitBorlexClass<TWClass_PreSelections>(8);
    InitBorlexClass<TWClass_FavouredQueryLayouts>(9);
    InitProperty<TW_PropertyByte>(10);
    // This class is looked up in the registry by number, so this code needs no header for it.
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(VEZOLayerConfigClassNumber), 11);
    InitBorlexClass<TWClass_FavouredQueryURLs>(12);
    InitProperty<TW_PropertyByte>(13);
    InitProperty<TW_PropertyString>(14);
}

// Sets the state that is not held in numbered properties. Executed starts as false, so a query
// that is not a group needs a run, or MakeResultFromObjectID, before IsExecuted returns true.
void TWClass_WQQuery::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    Executed = false;
    RecCnt = 0;
    GetNewParams = false;
    TemplateObjID.clear();
    ObjectDescriptor.clear();
    FAllTemplates = TW_Borlex::CreateRoot<TWClass_WQSingleQueries>();
    // Templates belong to the query as the SQL builder sees them, without being stored with it.
    FAllTemplates->SetParentBorlex(this);
}

void TWClass_WQQuery::DoneRuntimeFields()
{
    // The templates have this query as their parent, so they are released before the base class
    // takes down its own runtime state.
    FAllTemplates.reset();
    TW_Borlex::DoneRuntimeFields();
}

// Copies only the template id and the object descriptor. Executed, RecCnt and the template list
// are not taken over here, and a source of another class changes nothing beyond what the base
// class does.
void TWClass_WQQuery::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* query = dynamic_cast<const TWClass_WQQuery*>(source)) {
        TemplateObjID = query->TemplateObjID;
        ObjectDescriptor = query->ObjectDescriptor;
    }
}

void TWClass_WQQuery::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7798;
}

// Takes the result out of the children before writing and remembers its position, so that
// AfterTGStore can put it back in the same place. Between the two calls QueryExecuteType and the
// other properties stay readable, but child 7 is missing.
void TWClass_WQQuery::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    // A SQL query is run again each time: only a group keeps its objects.
    if (QueryExecuteType() == wqqet_group)
        return;
    if (TW_Borlex* result = GetChildObject(7)) {
        FSavedResultsIndex = IndexOf(result);
        FSavedResults = Delete(result);
    }
}

void TWClass_WQQuery::AfterTGStore()
{
    // Runs also when writing failed (the store guard calls it), so the result always comes back.
    if (FSavedResults) {
        // The position is capped at the current number of children: a saved index of 6 with only 5
        // children left inserts at 5, the end. For a group, or a query without a result, nothing
        // was saved and this step is skipped.
        AtInsert(std::min(FSavedResultsIndex, Count()), std::move(FSavedResults));
        FSavedResultsIndex = -1;
    }
    TW_Borlex::AfterTGStore();
}

QString TWClass_WQQuery::GetUserClassName() const
{
    return LocalizedString(2384);
}

TSTMIdf TWClass_WQQuery::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = static_cast<int16_t>(StreamIdentifier().OldStreamClassID);
    return StreamIdentifier().Idf;
}

void TWClass_WQQuery::SaveBorlexClassToStream(TBorlexStream& stream)
{
    // What could not be read is never written over with defaults.
    if (FNotLoaded)
        throw EBorlexError::CreateRes(1631);
    TW_Borlex::SaveBorlexClassToStream(stream);
}

// Reads either through the legacy converter or as a current object record, and both ways clear the
// not-loaded mark and the kept bytes. On any exception the query falls back to its reset
// properties, keeps the raw bytes and passes the same exception on to the caller.
void TWClass_WQQuery::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // Noted before anything is read, because the failure branch copies the bytes from here,
    // whatever position reading had reached by then.
    const qint64 start = stream.Position();
    try {
        const TSTMVersion version = stream.CheckStream(StreamIdentifier().Idf);
        // The oldest object format is read through the legacy hand-over; without its converter the
        // query is refused rather than read wrongly.
        if (TW_LegacyHandOver::IsLegacy(StreamIdentifier().Idf.STM_ID, version)) {
            TW_LegacyHandOver::Load(StreamIdentifier().Idf.STM_ID, version, stream, *this);
            FNotLoaded = false;
            FUnloadedBytes.clear();
            return;
        }
        // Version 3 stored 8-bit strings; the scope restores UTF-16 however reading ends.
        TWStringFormatScope format(version.VHi == 3 ? sfAnsiSystem : sfUnicode);
        TSReader reader(stream);
        SkipStreamHeader(reader);
        ReadObjectRecord(reader);
        FNotLoaded = false;
        FUnloadedBytes.clear();
    } catch (...) {
        // The copy runs from the starting position to the end of the stream's data, so it may also
        // hold whatever follows this query in the same stream.
        const QByteArray bytes = stream.Data().mid(start);
        ResetProperties();
        FNotLoaded = true;
        FUnloadedBytes = bytes;
        throw;
    }
}

// The file name is set before the file is checked, so the query carries the new name even when the
// file is missing or cannot be read.
void TWClass_WQQuery::LoadFromWSQFile(const QString& fileName)
{
    SetClassFileName(fileName);
    if (!QFile::exists(fileName))
        throw EBorlexError::CreateResFmt(3692, {fileName});
    TBorlexStream stream;
    stream.LoadFromFile(fileName);
    LoadBorlexClassFromStream(stream);
}

void TWClass_WQQuery::SaveToWSQFile(const QString& fileName)
{
    SaveBorlexClassToFile(fileName);
}

void TWClass_WQQuery::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(QueryConfig());
    TreeViewUI_AddChildClass(SingleQueries());
    // A comparison of two objects shows only configuration and single queries.
    if (Compare_HasCompareInfo())
        return;
    TreeViewUI_AddChildClass(FavouredQueryLayouts());
    TreeViewUI_AddChildClass(VEZO_LayerConfig());
    TreeViewUI_AddChildClass(FavouredQueryURLs());
}

TWClass_WQConfig* TWClass_WQQuery::QueryConfig() const
{
    return ChildAs<TWClass_WQConfig>(5);
}

TWClass_WQQueries* TWClass_WQQuery::Queries() const
{
    return ChildAs<TWClass_WQQueries>(6);
}

// Can be missing while a query that is not a group is being stored, since BeforeTGStore holds the
// result outside the children. Code that may run in that span must expect null.
TWClass_WQResult* TWClass_WQQuery::QueryResult() const
{
    return ChildAs<TWClass_WQResult>(7);
}

TWClass_PreSelections* TWClass_WQQuery::QuerySelections() const
{
    return ChildAs<TWClass_PreSelections>(8);
}

TWClass_FavouredQueryLayouts* TWClass_WQQuery::FavouredQueryLayouts() const
{
    return ChildAs<TWClass_FavouredQueryLayouts>(9);
}

TWClass_FavouredQueryURLs* TWClass_WQQuery::FavouredQueryURLs() const
{
    return ChildAs<TWClass_FavouredQueryURLs>(12);
}

TWClass_WQSingleQueries* TWClass_WQQuery::SingleQueries() const
{
    const TWClass_WQQueries* queries = Queries();
    return queries ? queries->SingleQueries() : nullptr;
}

// Returns null for a missing or an empty list, so callers need only one check. The methods built
// on it ignore every single query after the first.
TWClass_WQSingleQuery* TWClass_WQQuery::FirstSingleQuery() const
{
    const TWClass_WQSingleQueries* singles = SingleQueries();
    return singles && singles->Count() > 0 ? singles->Item(0) : nullptr;
}

// A group has no statement to run: its stored objects are its result, so it counts as executed
// whatever the flag says.
bool TWClass_WQQuery::IsExecuted() const
{
    return QueryExecuteType() == wqqet_group || Executed;
}

bool TWClass_WQQuery::HasParams() const
{
    if (QueryExecuteType() == wqqet_group)
        return false;
    const TWClass_WQSingleQueries* singles = SingleQueries();
    return singles && singles->HasParams();
}

// For a query by object type the answer depends on ObjectDescriptor, which is runtime state and
// empty after InitRuntimeFields, so it must be set before this is asked. Query types not named
// here are refused.
bool TWClass_WQQuery::CanCreateLoc() const
{
    switch (QueryType()) {
    case wqwqt_AllObjects:
    case wqwqt_AllObjectsReplace:
        return true;
    case wqwqt_LocTypes: {
        const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
        return definitions && definitions->HasObjectType(ObjectDescriptor, true);
    }
    default:
        return false;
    }
}

// Queries of other types pass without a look at the descriptor. For a query by object type one
// descriptor is refused outright, in any letter case, and the model services decide about the
// rest.
bool TWClass_WQQuery::CanSEPExport() const
{
    if (QueryType() != wqwqt_LocTypes)
        return true;
    if (ObjectDescriptor.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0)
        return false;
    return IWQModelServices::Current().HasSEPFilter(ObjectDescriptor);
}

bool TWClass_WQQuery::CanLocTypeExport(const QString& objectTypeDescriptor) const
{
    return QueryType() == wqwqt_LocTypes &&
           ObjectDescriptor.compare(objectTypeDescriptor, Qt::CaseInsensitive) == 0;
}

// Works as a list of permitted types: a query type added later is refused until it is entered
// here. Anything but a SQL select is refused first.
bool TWClass_WQQuery::CanDuplicateLoc() const
{
    if (QueryExecuteType() != wqqet_sqlselect)
        return false;
    switch (QueryType()) {
    case wqwqt_AllObjects:
    case wqwqt_LocTypes:
    case wqwqt_User:
    case wqwqt_UserSys:
    case wqwqt_SysExecute:
    case wqwqt_AllObjectsReplace:
        return true;
    default:
        return false;
    }
}

bool TWClass_WQQuery::HasEPSGField() const
{
    const TWClass_WQSingleQuery* first = FirstSingleQuery();
    return first && !first->TemplateDef()->TemplateDestFields()->DestEPSGField().isEmpty();
}

// Looks at the single query at index 0, as the other LastSQuery methods do, and not at the one at
// the end of the list.
bool TWClass_WQQuery::LastSQuerySysTemplate() const
{
    const TWClass_WQSingleQuery* first = FirstSingleQuery();
    return first && first->QueryType() == wqsqt_UserTemplate;
}

QString TWClass_WQQuery::LastSQueryExecuteSQL() const
{
    const TWClass_WQSingleQuery* first = FirstSingleQuery();
    return first ? first->LastExecuteSQL : QString();
}

// Builds a text section with CR LF line ends, closed by an empty line. A single parameter line A=1
// gives "[Query]", "A=1" and an empty line; without parameters the heading and the empty line
// remain. Without a single query the text is completely empty.
QString TWClass_WQQuery::LastSQueryPluginParams(const QString& databaseUser) const
{
    TWClass_WQSingleQuery* first = FirstSingleQuery();
    if (!first)
        return QString();
    QStringList lines;
    first->GetTemplateSQLParams(databaseUser, lines);
    QString text = u"[Query]\r\n"_s;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    return text + u"\r\n"_s;
}

// Strings the display fields together as placeholders, each followed by its own extension text. A
// field LOCREG.LONGNAME with the extension " : " gives "{LOCREG.LONGNAME} : " with table names and
// "{LONGNAME} : " without.
QString TWClass_WQQuery::GetQueryLabelMacro(bool withTableNames) const
{
    if (QueryExecuteType() == wqqet_group)
        return u"{SHORTNAME}"_s;
    const TWClass_WQSingleQuery* first = FirstSingleQuery();
    if (!first)
        return QString();
    QString macro;
    const TWClass_WQVisuals* visuals = first->Visuals();
    for (qsizetype i = 0; i < visuals->Count(); ++i) {
        const TWClass_WQVisual* visual = visuals->Item(i);
        QString field = visual->FieldName();
        if (!withTableNames) {
            // Cuts at the first dot only, so a name with two dots keeps its second part and all
            // that follows; a name without a dot stays whole.
            const qsizetype dot = field.indexOf(u'.');
            if (dot >= 0)
                field = field.mid(dot + 1);
        }
        macro += u'{' + field + u'}' + visual->ExtendText();
    }
    return macro;
}

// Returns the first template whose object type and data type both match. An empty table descriptor
// accepts every table, so with several candidates the order of the list decides. Object type and
// table are compared without regard to letter case, and no match gives null.
TWClass_WQSingleQuery* TWClass_WQQuery::FindObjectDataQueryTemplate(const QString& objectTypeDescriptor,
                                                                    const QString& tableDescriptor,
                                                                    int32_t dataType) const
{
    const TWClass_WQSingleQueries* templates = AllTemplates();
    for (qsizetype i = 0; templates && i < templates->Count(); ++i) {
        TWClass_WQSingleQuery* single = templates->Item(i);
        if (!single || single->TempTemplateLocType.compare(objectTypeDescriptor, Qt::CaseInsensitive) != 0 ||
            single->TempTemplateTabType != dataType)
            continue;
        if (!tableDescriptor.isEmpty() &&
            single->TempTemplateTabDesc.compare(tableDescriptor, Qt::CaseInsensitive) != 0)
            continue;
        return single;
    }
    return nullptr;
}

void TWClass_WQQuery::ChangeQueryPrjID(const QString& oldID, const QString& newID)
{
    if (oldID == newID)
        return;
    // The ids go into the users' statements: only ids of the project-id form are written there.
    static const QRegularExpression projectID(u"^[A-Za-z0-9_]{6}$"_s);
    // Both ids are checked before the first statement is touched, so a refused id leaves all
    // single queries unchanged. Two equal ids return earlier and are not checked at all.
    for (const QString& id : {oldID, newID}) {
        if (!projectID.match(id).hasMatch())
            throw EBorlexError::CreateRes(TWWQQueryDetail::TextBadProjectID);
    }
    // Covers the united single queries and the sequence queries alike. Either list may be null,
    // which the loop condition treats as empty.
    for (TWClass_WQSingleQueries* list :
         {SingleQueries(), Queries() ? Queries()->SequenceQueries() : nullptr}) {
        for (qsizetype i = 0; list && i < list->Count(); ++i) {
            if (TWClass_WQSingleQuery* single = list->Item(i))
                single->ChangeQueryPrjID(oldID, newID);
        }
    }
}

// Adds the condition to the first group, which is created if there is none; further groups stay as
// they are. Without a single query the call has no effect.
void TWClass_WQQuery::AddCondition(const QString& fieldName, const QString& condition)
{
    TWClass_WQSingleQuery* first = FirstSingleQuery();
    if (!first)
        return;
    TWClass_WQWhere* where = first->Where();
    TWClass_WQOr* group = where->Count() > 0 ? where->Item(0) : where->AddOr();
    group->AddAnd(fieldName, condition, true);
}

// Needs a sort type other than wqsqs_NoSort and at least one object, otherwise the present order
// stays.
void TWClass_WQQuery::ReSortResultObjects()
{
    const TWClass_WQQueries* queries = Queries();
    TWClass_WQResult* result = QueryResult();
    if (!queries || !result || queries->SortType() == wqsqs_NoSort || result->Objects()->Count() == 0)
        return;
    TWClass_WQResultObjects* objects = result->Objects();
    if (queries->SortType() == wqsqs_AscSort)
        objects->SortUp(false);
    else
        objects->SortDown(false);
    // Sort ids are taken from the order just produced, so this must follow the sort. The index is
    // dropped last, since the objects have moved to other positions.
    objects->SetSortIDsByOrder();
    objects->InvalidateIndex();
}

// Without a configuration for system execution the value is dropped silently, and
// OnlyIfResultsExists then goes on returning false.
void TWClass_WQQuery::SetOnlyIfResultsExists(bool value)
{
    TWClass_WQConfig* config = QueryConfig();
    if (TWClass_WQConfigSysExecute* sysExecute = config ? config->ConfigSysExecute() : nullptr)
        sysExecute->SetOnlyIfResultsExists(value);
}

bool TWClass_WQQuery::OnlyIfResultsExists() const
{
    const TWClass_WQConfig* config = QueryConfig();
    const TWClass_WQConfigSysExecute* sysExecute = config ? config->ConfigSysExecute() : nullptr;
    return sysExecute && sysExecute->OnlyIfResultsExists();
}

qsizetype TWClass_WQQuery::ObjectCount() const
{
    const TWClass_WQResult* result = QueryResult();
    return result ? result->Objects()->Count() : 0;
}

// Relies on an existing result and a valid index. Loops limited by ObjectCount keep to this,
// because the count is 0 when there is no result.
TWClass_WQResultObject* TWClass_WQQuery::ObjectAt(qsizetype index) const
{
    return QueryResult()->Objects()->Item(index);
}

// Resets the record count along with the objects but leaves Executed as it is, so an executed
// query with an empty result still counts as executed.
void TWClass_WQQuery::ClearResult()
{
    if (TWClass_WQResult* result = QueryResult())
        result->Clear();
    RecCnt = 0;
}

// Appends to the list without clearing it first. For locations an entry joins project id and
// location id, such as "ABC123,17"; for other result types it is the INVID alone.
void TWClass_WQQuery::GetObjectList(TWQ_QueryResultType resultType, QStringList& list) const
{
    for (qsizetype i = 0; i < ObjectCount(); ++i) {
        const TWClass_WQResultObject* object = ObjectAt(i);
        if (resultType == wqqrt_loc)
            list.append(object->PRJID() + u',' + QString::number(object->LocationID()));
        else
            list.append(object->INVID());
    }
}

// An objectID of -1 stands for all objects of the project; any other value removes only objects
// with that location id. Returns whether at least one object went.
bool TWClass_WQQuery::DeleteResultObj(const QString& projectID, int32_t objectID)
{
    TWClass_WQResult* result = QueryResult();
    if (!result)
        return false;
    TWClass_WQResultObjects* objects = result->Objects();
    bool removed = false;
    // Runs from the end because each removal shifts the later objects down by one: going forwards,
    // the object after a removed one would be skipped.
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        const TWClass_WQResultObject* object = objects->Item(i);
        if (!object || object->PRJID() != projectID)
            continue;
        if (objectID != -1 && object->LocationID() != objectID)
            continue;
        objects->FreeObjectAt(i);
        removed = true;
    }
    // Comes after the loop, because only then is it settled which projects still have objects in
    // the result.
    result->DeleteUnUsedProjects();
    return removed;
}

// Returns null in two cases: this query's result does not know the object's project, or the
// destination already holds the object. Locations count as equal by project id and location id
// together, other objects by INVID.
TWClass_WQResultObject* TWClass_WQQuery::AddResultObject(const TWClass_WQResultObject& object,
                                                         TWClass_WQResult& destination) const
{
    const TWClass_WQResult* own = QueryResult();
    const TW_Borlex* project = own ? own->FindProject(object.PRJID()) : nullptr;
    if (!project)
        return nullptr;
    TWClass_WQResultObjects* objects = destination.Objects();
    if (object.ObjectType() == tmofot_location) {
        if (objects->FindLocationObject(object.PRJID(), object.LocationID()))
            return nullptr;
    } else if (objects->FindMesPointObject(object.INVID())) {
        return nullptr;
    }
    // The project is entered only once the object is known to be new, so a rejected duplicate does
    // not touch the destination's projects.
    destination.CheckAddProject(*project);
    if (object.ObjectType() == tmofot_location)
        return objects->AddLocationObject(object.ObjectIdent(), object.VisName());
    return objects->AddMesPointObject(object.ObjectIdent(), object.VisName());
}

void TWClass_WQQuery::MakeResultFromObjectID(const QString& databaseName, const QString& objectIdent,
                                             bool clearFirst)
{
    TWClass_WQResult* result = QueryResult();
    if (clearFirst)
        result->Clear();
    if (objectIdent.size() != 16 || objectIdent.contains(u'$'))
        throw EBorlexError::CreateResFmt(5931, {objectIdent});
    // The last three characters decide the kind: "ABC1230000012000" ends in "000" and is added as
    // a location, while "ABC1230000012001" becomes a measuring point. In both cases the first six
    // characters, here ABC123, are the project id. The identifier also serves as the display name.
    if (objectIdent.right(3) != u"000"_s) {
        result->Objects()->AddMesPointObject(objectIdent, objectIdent);
        SetQueryResultType(wqqrt_mes);
    } else {
        result->Objects()->AddLocationObject(objectIdent, objectIdent);
        SetQueryResultType(wqqrt_loc);
    }
    result->CheckAddProject(objectIdent.left(6), databaseName);
    Executed = true;
}

// Clears once and then adds with clearFirst off, since clearing on each pass would leave only the
// last object. The result type is set anew by each identifier, so the last one determines it.
void TWClass_WQQuery::MakeResultFromObjectIDs(const QString& databaseName, const QStringList& objectIdents)
{
    QueryResult()->Clear();
    for (const QString& ident : objectIdents)
        MakeResultFromObjectID(databaseName, ident, false);
}

// Passes the first project to the model services and puts the new id in front of every object, so
// it fits results with a single project. With the new id XYZ789, "ABC1230000012000" becomes
// "XYZ7890000012000"; an id of another length than six would shift the rest of the identifier.
void TWClass_WQQuery::ChangeGroupProjectParams(const QString& databaseName, const QString& projectID)
{
    TWClass_WQResult* result = QueryResult();
    if (!result || result->ProjectCount() == 0)
        return;
    IWQModelServices::Current().ChangeProjectParams(databaseName, projectID, *result->ProjectAt(0));
    TWClass_WQResultObjects* objects = result->Objects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_WQResultObject* object = objects->Item(i);
        object->SetObjectIdent(projectID + object->ObjectIdent().mid(6));
    }
    // The identifiers have just changed, so an index built on the old ones must not be used for
    // later lookups.
    objects->InvalidateIndex();
}

void TWClass_WQQuery::HandleGroupDBName(const QString& databaseName)
{
    TWClass_WQResult* result = QueryResult();
    if (QueryExecuteType() != wqqet_group || !result)
        return;
    for (qsizetype i = 0; i < result->ProjectCount(); ++i)
        result->ProjectAt(i)->SetPVString(7, databaseName);
}

// The ids must be sorted ascending by plain, case-sensitive QString comparison, because the binary
// search can miss entries in a list ordered otherwise. Queries that are not groups are left alone.
void TWClass_WQQuery::RemoveObjectsFromHiddenProjects(const QStringList& sortedProjectIDs)
{
    TWClass_WQResult* result = QueryResult();
    if (QueryExecuteType() != wqqet_group || !result)
        return;
    TWClass_WQResultObjects* objects = result->Objects();
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        const QString projectID = objects->Item(i)->PRJID();
        if (std::binary_search(sortedProjectIDs.cbegin(), sortedProjectIDs.cend(), projectID))
            objects->FreeObjectAt(i);
    }
}

// Types 2 and 3 are the same values that InitInvTypeQuery maps to the FILREG and PRBREG tables.
// The search ends at the first object of either type.
bool TWClass_WQQuery::ObjectsHasFILPRBRegType(const TW_Borlex& measurementDescription) const
{
    const IWQModelServices& services = IWQModelServices::Current();
    for (qsizetype i = 0; i < ObjectCount(); ++i) {
        const int32_t type = services.GetRegType(measurementDescription, ObjectAt(i)->INVTYPE());
        if (type == 2 || type == 3)
            return true;
    }
    return false;
}

// Rebuilds the display name of an object from current data. If the single query has an update
// macro, the services translate it and found is true; otherwise the name is assembled from the
// display fields. An empty string with found false means there was no single query to go by.
QString TWClass_WQQuery::GetChangedObjectName(const TWClass_WQResultObject& object, TW_Borlex& locationObject,
                                              bool& found) const
{
    found = false;
    // The single query that found the object (the result holds the objects of all of them), else
    // the first one.
    const auto* single = static_cast<const TWClass_WQSingleQuery*>(
        object.GetParentClass(TWClass_WQSingleQuery::StaticClass()));
    if (!single)
        single = dynamic_cast<const TWClass_WQSingleQuery*>(object.FoundBy);
    if (!single)
        single = FirstSingleQuery();
    if (!single)
        return QString();
    const IWQModelServices& services = IWQModelServices::Current();
    if (!single->VisualUpdateMacro().isEmpty()) {
        found = true;
        return services.Translate_GeneralData(locationObject, single->VisualUpdateMacro(), object.INVID());
    }
    QString name;
    const TWClass_WQVisuals* visuals = single->Visuals();
    for (qsizetype i = 0; i < visuals->Count(); ++i) {
        const TWClass_WQVisual* visual = visuals->Item(i);
        if (visual->FieldName().isEmpty())
            continue;
        const QString field = WQFieldNamePart(visual->FieldName());
        QString content;
        if (field == u"LOCID"_s) {
            name += QString::number(object.LocationID());
            found = true;
        } else if (field == u"PRJ_ID"_s) {
            // The project id goes into the name but does not set found. A location 17 of project
            // ABC123, shown as LOCID with the extension " - " and then PRJ_ID, gives "17 -
            // ABC123", and found is true only because of LOCID.
            name += object.PRJID();
        } else if (!field.isEmpty() && services.GeneralDataField(locationObject, field, content)) {
            name += content;
            found = true;
        }
        // The extension text is added even when the field yielded nothing, so separators stay in
        // the name although the value between them is missing.
        name += visual->ExtendText();
    }
    return name;
}

namespace TWWQQuerySetupDetail {

QString LocationRegister(const QString& prefix)
{
    return prefix + u"_LOC_LOCREG"_s;
}

// Doubles each single quote so that the value stays one SQL literal: O'Neil becomes 'O''Neil'.
QString Quoted(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', u"''"_s) + u'\'';
}

} // namespace TWWQQuerySetupDetail

// Adds a location query on the register of the given prefix. An empty object type adds no
// condition, so the query then covers locations of every type. The condition text carries its own
// operator, here the equals sign before the quoted value.
void TWClass_WQQuery::InitLocTypeQuery(const QString& objectType, const QString& prefix)
{
    using namespace TWWQQuerySetupDetail;
    SetQueryResultType(wqqrt_loc);
    SetQueryExecuteType(wqqet_sqlselect);
    TWClass_WQSingleQuery* single = SingleQueries()->AddSingleQuery();
    single->InitLocRegQuery(prefix);
    if (!objectType.isEmpty())
        single->Where()->AddOr()->AddAnd(LocationRegister(prefix) + u".LOCTYPE"_s, u'=' + Quoted(objectType),
                                         true);
}

// Register types 2 and 3 join the location table with an investigation register and display name
// and depth range; any other type works on the location table alone. An empty investigation type
// leaves out the restriction.
void TWClass_WQQuery::InitInvTypeQuery(const QString& invType, uint8_t registerType, bool withUnits,
                                       const QString& prefix)
{
    using namespace TWWQQuerySetupDetail;
    SetQueryResultType(wqqrt_mes);
    SetQueryExecuteType(wqqet_sqlselect);
    const QString locations = LocationRegister(prefix);
    TWClass_WQSingleQuery* single = SingleQueries()->AddSingleQuery();
    single->SetQueryType(wqsqt_UserTemplate);
    QString registerTable = locations;
    if (registerType == 2 || registerType == 3) {
        const QString bare = registerType == 2 ? u"FILREG"_s : u"PRBREG"_s;
        registerTable = prefix + u"_LOC_"_s + bare;
        single->Tables()->AddTable(registerTable);
        // Both columns are joined, since LOCID alone would pair rows of different projects that
        // share a number. The two-argument form of arg fills %1 and %2 in one pass, so text inside
        // a table name is not taken for a placeholder.
        single->TemplateDef()->TemplateJoin()->SetFrom(
            u"%1 INNER JOIN %2 ON (%1.LOCID = %2.LOCID) AND (%1.PRJ_ID = %2.PRJ_ID)"_s.arg(locations,
                                                                                           registerTable));
        const QString& t = locations;
        const QString& r = registerTable;
        TWClass_WQVisuals* visuals = single->Visuals();
        visuals->AddVisual(t + u".SHORTNAME"_s, u" : "_s);
        visuals->AddVisual(r + u".INVNAME"_s, u" ("_s);
        visuals->AddVisual(r + u".INVZBEG"_s, u" - "_s);
        visuals->AddVisual(r + u".INVZEND"_s, withUnits ? u"m)"_s : u")"_s);
        const QString depthEnd = withUnits ? u"$"_s + r + u".INVZEND~US$)"_s : u")"_s;
        // With prefix P, register type 2 and no units this gives "$P_LOC_LOCREG.SHORTNAME$ :
        // $P_LOC_FILREG.INVNAME$ ($P_LOC_FILREG.INVZBEG$ - $P_LOC_FILREG.INVZEND$)". With units, a
        // second INVZEND placeholder ending in ~US stands before the closing bracket.
        single->SetVisualMacro(u"$"_s + t + u".SHORTNAME$ : $"_s + r + u".INVNAME$ ($"_s + r +
                               u".INVZBEG$ - $"_s + r + u".INVZEND$"_s + depthEnd);
        const QString s = bare + u"(%INVID)."_s;
        const QString updateEnd = withUnits ? u"$"_s + s + u"INVZEND~US$)"_s : u")"_s;
        // The update macro follows the same layout but addresses the register by its bare name
        // with (%INVID), without prefix. GetChangedObjectName passes it to the services together
        // with the object's INVID.
        single->SetVisualUpdateMacro(u"$SHORTNAME$ : $"_s + s + u"INVNAME$ ($"_s + s + u"INVZBEG$ - $"_s + s +
                                     u"INVZEND$"_s + updateEnd);
        for (const QString& field :
             QStringList{t + u".SHORTNAME"_s, r + u".INVNAME"_s, r + u".INVZBEG"_s, r + u".INVZEND"_s})
            single->ResultFields()->AddResultField(field);
    } else {
        single->TemplateDef()->TemplateJoin()->SetFrom(locations);
        single->Visuals()->AddVisual(locations + u".LONGNAME"_s);
        single->ResultFields()->AddResultField(locations + u".LONGNAME"_s);
    }
    single->Tables()->AddTable(locations);
    single->SetDefaultTemplateFieldsToTable(locations, templateFields_Where);
    // The object's place from the location table, its id from the investigation register.
    single->SetDefaultTemplateFieldsToTable(locations, templateFields_Dest);
    TWClass_WQTemplateDestFields* dest = single->TemplateDef()->TemplateDestFields();
    // Set after the defaults, so that these two assignments are the ones that last. Without a join
    // registerTable is still the location table, and INVID is then read from there.
    dest->SetDestINVIDField(registerTable + u".INVID"_s);
    dest->SetDestOIDField(registerTable + u".INVID"_s);
    // The investigation type stands at characters 11 to 13 of an investigation id.
    if (!invType.isEmpty())
        single->Where()->AddOr()->AddAnd(registerTable + u".INVID"_s,
                                         u" LIKE "_s + Quoted(QString(10, u'_') + invType + u"___"_s), true);
}

// Uses table names without a prefix and leaves result type and execute type as they are, unlike
// InitLocTypeQuery. Both conditions go into one group: a layer query id of 12 gives "=12" on
// WLQ_ID, and withResultID adds "<>0" on RES_ID.
void TWClass_WQQuery::InitWLQQuery(uint16_t layerQueryID, bool withResultID)
{
    TWClass_WQSingleQuery* single = SingleQueries()->AddSingleQuery();
    single->SetQueryType(wqsqt_UserJoin);
    single->Tables()->AddTables({u"LOCREG"_s, u"WLQLAYER"_s});
    TWClass_WQOr* group = single->Where()->AddOr();
    group->AddAnd(u"WLQLAYER.WLQ_ID"_s, u'=' + QString::number(layerQueryID), true);
    if (withResultID)
        group->AddAnd(u"WLQLAYER.RES_ID"_s, u"<>0"_s, true);
    single->Visuals()->AddVisual(u"LOCREG.LONGNAME"_s);
}

// Common base of the simple location queries. The table must have the columns PRJ_ID and LOCID,
// from which each row's object is identified. The new single query is appended to the list, and
// callers add conditions and display fields to it.
TWClass_WQSingleQuery* TWClass_WQQuery::AddSimpleLocSingleQuery(const QString& table)
{
    SetQueryResultType(wqqrt_loc);
    SetQueryExecuteType(wqqet_sqlselect);
    TWClass_WQSingleQuery* single = SingleQueries()->AddSingleQuery();
    single->SetQueryType(wqsqt_UserTemplate);
    single->Tables()->AddTable(table);
    single->TemplateDef()->TemplateJoin()->SetFrom(table);
    TWClass_WQTemplateDestFields* dest = single->TemplateDef()->TemplateDestFields();
    dest->SetDestPRJIDField(table + u".PRJ_ID"_s);
    dest->SetDestLOCIDField(table + u".LOCID"_s);
    return single;
}

void TWClass_WQQuery::InitSimpleLocQuery(const QString& table, const QString& conditionField,
                                         const QString& condition, bool addViewField)
{
    // Replaces all single queries present, whereas the other Init...Query methods add theirs to
    // the list. Pointers obtained earlier to single queries must not be used after this.
    SingleQueries()->FreeAll();
    TWClass_WQSingleQuery* single = AddSimpleLocSingleQuery(table);
    // Without a field name the condition text is ignored. Otherwise it is passed on unquoted, so
    // the caller supplies the operator and any quotes, for example "=5".
    if (!conditionField.isEmpty())
        single->Where()->AddOr()->AddAnd(conditionField, condition, true);
    if (addViewField)
        single->Visuals()->AddVisual(table + u'.' + u"LONGNAME"_s);
}

// The current day is written into the condition as eight digits, year first, when this method
// runs. A query kept beyond midnight therefore still asks for the earlier day.
void TWClass_WQQuery::InitCreateLocNowQuery(const QString& locationRegister)
{
    using namespace TWWQQuerySetupDetail;
    TWClass_WQSingleQuery* single = AddSimpleLocSingleQuery(locationRegister);
    single->Where()->AddOr()->AddAnd(locationRegister + u".PHYSFILE"_s,
                                     u'=' + Quoted(QDate::currentDate().toString(u"yyyyMMdd"_s)), true);
    single->Visuals()->AddVisual(locationRegister + u".LONGNAME"_s);
}

// The display field comes with its leading dot, as in ".LONGNAME", because it is appended directly
// to the view name. With prefix P and project 7 the statement selects P_MIRD_PRJLOC.PRJ_ID, LOCID
// and LONGNAME of that view where PNR = 7. A malformed field raises an error before the query is
// changed.
void TWClass_WQQuery::InitMIRDProjectQuery(int32_t projectNumber, const QString& prefix,
                                           const QString& displayField)
{
    // The field goes into the statement's text.
    if (!displayField.startsWith(u'.') || !TWClass_FieldDef::IsSQLIdentifier(displayField.mid(1)))
        throw EBorlexError::CreateResFmt(10274, {displayField});
    SetQueryType(wqwqt_VirtualProjekt);
    const QString view = prefix + u"_MIRD_PRJLOC"_s;
    TWClass_WQSingleQuery* single = SingleQueries()->AddSingleQuery();
    single->SetQueryType(wqsqt_UserSQL);
    single->UserSQL()->SetSQL(u"SELECT "_s + view + u".PRJ_ID"_s + u',' + view + u".LOCID"_s + u',' + view +
                              displayField + u" FROM "_s + view + u" WHERE "_s + view + u".PNR"_s + u" = "_s +
                              QString::number(projectNumber));
    single->Visuals()->AddVisual(view + displayField);
}
