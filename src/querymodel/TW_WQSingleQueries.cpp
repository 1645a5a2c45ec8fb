/*
 * Holds the single queries of a query and passes requests on to each of them, such as clearing
 * parameters or loaded results. Queries are found by name without regard to case, and data source
 * names for graphics are built from and resolved to these names. Item gives null for an entry of
 * another class, so the loops test each entry before using it.
 */
#include "querymodel/TW_WQSingleQueries.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQSingleQueries, TW_Borlex)

void TWClass_WQSingleQueries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQSingleQuery::StaticClass());
}

QString TWClass_WQSingleQueries::GetUserClassName() const
{
    // GetParentClass searches for exactly the class that the cast names. A list without such a
    // parent gets the same caption as one below a wqwqt_SysExecute query.
    const auto* query = static_cast<const TWClass_WQQuery*>(GetParentClass(TWClass_WQQuery::StaticClass()));
    if (query && query->QueryType() != wqwqt_SysExecute)
        return LocalizedString(3489);
    return LocalizedString(2398);
}

void TWClass_WQSingleQueries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQSingleQuery::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 305;
    options.HintRes = 3256;
    options.OrderImportant = false;
}

// Appends to the collector; the pointers stay owned by this list.
void TWClass_WQSingleQueries::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WQSingleQuery* single = Item(i);
        if (single && !single->IsInEmbeddedLayout())
            collector.push_back(single);
    }
}

TWClass_WQSingleQuery* TWClass_WQSingleQueries::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_WQSingleQuery*>(At(index));
}

TWClass_WQSingleQuery* TWClass_WQSingleQueries::AddSingleQuery()
{
    return AddClassToCollection<TWClass_WQSingleQuery>();
}

// Stops at the first single query whose conditions have parameters; an empty list has none.
bool TWClass_WQSingleQueries::HasParams() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQSingleQuery* single = Item(i); single && single->Where()->HasParams())
            return true;
    }
    return false;
}

void TWClass_WQSingleQueries::ClearParams()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_WQSingleQuery* single = Item(i))
            single->Where()->ClearParams();
    }
}

void TWClass_WQSingleQueries::ClearLoadedResults()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_WQSingleQuery* single = Item(i))
            single->ClearLoadedResults();
    }
}

TWClass_WQSingleQuery* TWClass_WQSingleQueries::FindQuery(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WQSingleQuery* single = Item(i);
        // The first match in list order is returned. The search relies on the names being unique,
        // which each single query asks for when it is added.
        if (single && single->QueryName().compare(name, Qt::CaseInsensitive) == 0)
            return single;
    }
    return nullptr;
}

// For a query named Wells the line is the localized caption followed by [-> Wells].
void TWClass_WQSingleQueries::GetFrameQueryDataSources(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQSingleQuery* single = Item(i))
            TabList_AddListItem(list, LocalizedString(5883) + u" ["_s + u"-> "_s + single->QueryName() + u']',
                                90);
    }
}

TWClass_WQSingleQuery*
TWClass_WQSingleQueries::FindByGraphicDataSourceName(const QString& dataSourceName) const
{
    const QString mark = u"-> "_s;
    if (!dataSourceName.startsWith(mark, Qt::CaseSensitive))
        return nullptr;
    // "-> Wells" gives Wells. Everything after the mark counts as the name, so a caller has to
    // take the caption and both square brackets off a line of GetFrameQueryDataSources first.
    return FindQuery(dataSourceName.mid(dataSourceName.indexOf(mark) + mark.size()));
}

// A layer of -1 would match every query that was never given a layer, because -1 is the value a
// single query starts with.
void TWClass_WQSingleQueries::RemoveEmbeddedLayoutQueries(int32_t layer)
{
    // Backwards, so that freeing an entry does not shift the ones still to be visited.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        if (const TWClass_WQSingleQuery* single = Item(i); single && single->EmbeddedLayoutLayer == layer)
            AtFree(i);
    }
}
