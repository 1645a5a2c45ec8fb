/*
 * Manages the table names of a query and derives SQL text from them. TableNames builds a fresh
 * list from the entries on each call, and the lookups, the select list and the owner prefixing all
 * work on that copy. AddDBOwnerNames sends the SQL through PrefixTableName once per distinct name,
 * each pass working on the result of the one before.
 */
#include "querymodel/TW_WQTables.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQTable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQTables, TW_Borlex)

namespace TWWQTablesDetail {

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Replaces every whole occurrence of the name (ignoring case) outside quoted literals and not
// right after a "." by owner + name; a name is whole when no name character touches it.
QString PrefixTableName(const QString& text, const QString& name, const QString& owner)
{
    // The name must not be empty, or i would stop advancing. The owner is inserted as it stands
    // and has to bring its own dot: "DBO." turns "LOCREG.DEPTH" into "DBO.LOCREG.DEPTH".
    QString result;
    result.reserve(text.size() + owner.size() * 4);
    bool inQuote = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\'') {
            // A doubled quote inside a literal flips the flag twice, so the scan is still inside
            // the literal afterwards.
            inQuote = !inQuote;
            result += c;
            ++i;
            continue;
        }
        if (!inQuote && text.mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
            // For the name LOCREG, "LOCREG2" and "X.LOCREG" stay as they are. The dot test also
            // keeps a name that already has an owner from getting a second one.
            const bool startOk = i == 0 || (!IsNameChar(text.at(i - 1)) && text.at(i - 1) != u'.');
            const qsizetype end = i + name.size();
            const bool endOk = end >= text.size() || !IsNameChar(text.at(end));
            if (startOk && endOk) {
                result += owner + text.mid(i, name.size());
                i = end;
                continue;
            }
        }
        result += c;
        ++i;
    }
    return result;
}

} // namespace TWWQTablesDetail

void TWClass_WQTables::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQTable::StaticClass());
}

void TWClass_WQTables::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6894;
}

QString TWClass_WQTables::GetUserClassName() const
{
    return LocalizedString(1137);
}

void TWClass_WQTables::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQTable::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 306;
    options.HintRes = 3256;
    options.OrderImportant = false;
}

TWClass_WQTable* TWClass_WQTables::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_WQTable*>(At(index));
}

void TWClass_WQTables::GetTableNames(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQTable* table = Item(i))
            list.append(table->TableName());
    }
}

QStringList TWClass_WQTables::TableNames() const
{
    QStringList list;
    GetTableNames(list);
    return list;
}

TWClass_WQTable* TWClass_WQTables::AddTable(const QString& name)
{
    // No check for duplicates here: adding a name twice gives two entries.
    auto* table = AddClassToCollection<TWClass_WQTable>();
    table->SetTableName(name);
    return table;
}

void TWClass_WQTables::AddTables(const QStringList& names)
{
    for (const QString& name : names)
        AddTable(name);
}

bool TWClass_WQTables::HasTable(const QString& name) const
{
    return TableNames().contains(name, Qt::CaseInsensitive);
}

QString TWClass_WQTables::TablesSelectAll() const
{
    QStringList parts;
    for (const QString& name : TableNames())
        parts.append(name + u".*"_s);
    return parts.join(u',');
}

QString TWClass_WQTables::GetFullMESTableName(const QString& prefix, const QString& dataTypeDescriptor) const
{
    static const QStringList kinds = {u"TAB01"_s, u"VAL01"_s, u"TXT01"_s, u"DAT01"_s};
    // With prefix "GW" and type "CHE", "GW_MES_CHETAB01" leaves "CHETAB01": three characters of
    // type, then five of table kind. A descriptor of another length never matches. The prefix must
    // match in case, the rest need not; the first hit wins.
    const QString start = prefix + u"_MES_"_s;
    for (const QString& name : TableNames()) {
        if (!name.startsWith(start, Qt::CaseSensitive))
            continue;
        const QString rest = name.mid(start.size());
        if (!kinds.contains(rest.mid(3, 5), Qt::CaseInsensitive))
            continue;
        if (rest.left(3).compare(dataTypeDescriptor, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

QString TWClass_WQTables::AddDBOwnerNames(const QString& owner, const QString& sql) const
{
    if (owner.isEmpty())
        return sql;
    // Empty names are left out because PrefixTableName cannot handle them, and names differing
    // only in case need one pass, as it ignores case.
    QStringList names;
    for (const QString& name : TableNames()) {
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString text = sql;
    for (const QString& name : names)
        text = TWWQTablesDetail::PrefixTableName(text, name, owner);
    return text;
}
