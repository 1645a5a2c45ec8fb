
/*
 * Implements the stored query object, a record of numbered properties and child objects with its
 * configuration, query parts and result under fixed idents. InitProperties sets up that layout,
 * and the getters and GetChildObject calls rely on the same numbers. Loading checks the stream
 * version and picks the string format before the record is read. BeforeTGStore and AfterTGStore
 * work as a pair around a store: one takes the result out, the other puts it back. Further methods
 * adapt the results and SQL texts when objects are deleted or a project id changes.
 */
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQQuery, TW_Borlex)

namespace TWWQQueryDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // The lookup runs once, at the first call, and its result is dereferenced at once, so the
    // identifier must be registered by then.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex30-LOCMESQUERY"_s);
    return row;
}

// The single queries of a query part: its single and its sequence queries.
void ForEachUserSQL(TW_Borlex* queries, const std::function<void(TW_Borlex& userSQL)>& visit)
{
    if (!queries)
        return;
    // List 1 is visited before list 4; a missing list is skipped, so a query part with only one of
    // them still works.
    for (const uint8_t listIdent : {uint8_t(1), uint8_t(4)}) {
        TW_Borlex* list = queries->GetChildObject(listIdent);
        if (!list)
            continue;
        for (const auto& item : list->Items()) {
            auto* single = dynamic_cast<TW_Borlex*>(item.get());
            // Only entries with ident 0 count as single queries; other children of the list are
            // passed over, as are entries without a child 7.
            if (!single || single->Ident() != 0)
                continue;
            if (TW_Borlex* userSQL = single->GetChildObject(7))
                visit(*userSQL);
        }
    }
}

} // namespace TWWQQueryDetail

using namespace TWWQQueryDetail;

void TWClass_WQQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is set only when InitProperty returns true; the same holds for the query type
    // below.
    if (InitProperty<TW_PropertyString>(1))
        SetQueryName(LocalizedString(1955));
    if (InitProperty<TW_PropertyByte>(2))
        SetQueryType(wqwqt_User);
    InitProperty<TW_PropertyByte>(3);
    InitProperty<TW_PropertyByte>(4);
    InitBorlexClass<TWClass_WQConfig>(5, 1);
    // Classes given by number come from the current registry at run time, so this code knows such
    // children only as TW_Borlex and reaches them by ident, as ChangeQueryPrjID does with 6.
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(415), 6);
    InitBorlexClass<TWClass_WQResult>(7);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(425), 8);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(632), 9);
    InitProperty<TW_PropertyByte>(10);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(770), 11);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(751), 12);
    InitProperty<TW_PropertyByte>(13);
    InitProperty<TW_PropertyString>(14);
}

void TWClass_WQQuery::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The descriptor is copied here in addition to what the base copies; a source of another class
    // leaves it unchanged.
    if (const auto* query = dynamic_cast<const TWClass_WQQuery*>(source))
        ObjectDescriptor = query->ObjectDescriptor;
}

void TWClass_WQQuery::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7798;
}

void TWClass_WQQuery::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    // A SQL query is run again each time: only a group keeps its objects.
    if (QueryExecuteType() == wqqet_group)
        return;
    if (TW_Borlex* result = GetChildObject(7)) {
        // The position must be read before Delete takes the result out of the list, because
        // AfterTGStore needs it to restore the order of the children.
        FSavedResultsIndex = IndexOf(result);
        FSavedResults = Delete(result);
    }
}

void TWClass_WQQuery::AfterTGStore()
{
    if (FSavedResults) {
        // The index is capped at the current count: a result saved from position 4 goes in at 3
        // when only three children are left. For a group nothing was set aside, and this block is
        // skipped.
        AtInsert(std::min(FSavedResultsIndex, Count()), std::move(FSavedResults));
        FSavedResultsIndex = -1;
    }
    // The base runs last, so it finds the result back among the children.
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

void TWClass_WQQuery::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(StreamIdentifier().Idf);
    // The oldest object format needs the legacy query converter, which comes with the query
    // editing; until then such a query is refused rather than read wrongly.
    if (version.VHi <= 2)
        throw EBorlexError::CreateRes(1631);
    // The format depends on the version just read: 3 means ANSI strings, anything higher Unicode.
    // The scope object has to live until ReadObjectRecord is done.
    TWStringFormatScope format(version.VHi == 3 ? sfAnsiSystem : sfUnicode);
    TSReader reader(stream);
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
}

TWClass_WQResult* TWClass_WQQuery::QueryResult() const
{
    return ChildAs<TWClass_WQResult>(7);
}

void TWClass_WQQuery::InitLocTypeQuery(const QString& /*objectType*/, const QString& /*prefix*/)
{
    SetQueryResultType(wqqrt_loc);
    SetQueryExecuteType(wqqet_sqlselect);
}

void TWClass_WQQuery::InitInvTypeQuery(const QString& /*invType*/, uint8_t /*registerType*/,
                                       bool /*withUnits*/, const QString& /*prefix*/)
{
    SetQueryResultType(wqqrt_mes);
    SetQueryExecuteType(wqqet_sqlselect);
}

void TWClass_WQQuery::SetOnlyIfResultsExists(bool value)
{
    // Without a configuration or its system part the value is dropped silently, and the getter
    // below answers false.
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

TWClass_WQConfig* TWClass_WQQuery::QueryConfig() const
{
    return ChildAs<TWClass_WQConfig>(5);
}

bool TWClass_WQQuery::DeleteResultObj(const QString& projectID, int32_t objectID)
{
    TWClass_WQResult* result = QueryResult();
    if (!result)
        return false;
    TWClass_WQResultObjects* objects = result->Objects();
    bool removed = false;
    // Runs from the end because AtFree shifts the later entries down; going forward would skip the
    // entry after each deleted one.
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        const TWClass_WQResultObject* object = objects->Item(i);
        if (!object || object->PRJID() != projectID)
            continue;
        // An object id of -1 matches all objects of the project.
        if (objectID != -1 && object->LocationID() != objectID)
            continue;
        objects->AtFree(i);
        removed = true;
    }
    // Runs after the loop, since only then is it known which projects have no objects left.
    result->DeleteUnUsedProjects();
    return removed;
}

void TWClass_WQQuery::ChangeGroupProjectParams(const QString& databaseName, const QString& projectID)
{
    TWClass_WQResult* result = QueryResult();
    if (!result || result->Projects()->Count() == 0)
        return;
    TWClass_ProjectParams* first = result->Projects()->Item(0);
    // With an application the change goes through its database list; a query that stands alone
    // gets the two values set directly.
    if (TWClass_BorlexApplication* application = BorlexApplication())
        application->Databases()->ChangeProjectParams(databaseName, projectID, *first);
    else {
        first->SetPrjDatabaseName(databaseName);
        first->SetPrjID(projectID);
    }
    TWClass_WQResultObjects* objects = result->Objects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_WQResultObject* object = objects->Item(i);
        // The first six characters of the ident are replaced by the new project id: with "P00002",
        // "P0000147" becomes "P0000247". Idents must therefore start with a project id of six
        // characters.
        object->SetObjectIdent(projectID + object->ObjectIdent().mid(6));
    }
}

void TWClass_WQQuery::ChangeQueryPrjID(const QString& oldID, const QString& newID)
{
    if (oldID == newID)
        return;
    // The quotes are part of the search text, so only a complete SQL literal matches: replacing
    // P00001 leaves 'P000012' and an unquoted P00001 as they are.
    const QString oldText = u'\'' + oldID + u'\'';
    const QString newText = u'\'' + newID + u'\'';
    ForEachUserSQL(GetChildObject(6), [&](TW_Borlex& userSQL) {
        const QString sql = userSQL.GetPVString(1);
        if (!sql.isEmpty())
            userSQL.SetPVString(1, QString(sql).replace(oldText, newText, Qt::CaseSensitive));
    });
}
