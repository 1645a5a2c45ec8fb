/*
 * Searches and maintains a collection of typed variables by linear scans. Var gives the scans an
 * item or null, so they skip entries of another class instead of failing on them. Most scans run
 * from the front, so the earliest match wins; the sort-order search and the deletion run from the
 * end. Adding a runtime variable goes through the deletion first, which keeps one variable per
 * type and value. A table's sort order is not passed on as stored: it is rebuilt word by word from
 * known field names, and a text that does not fit raises an exception.
 */
#include "schema/objecttypes/TW_ObjectTypeVars.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "sql/TSQLDialect.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectTypeVars, TW_Borlex)

namespace TWObjectTypeVarsDetail {

constexpr int32_t FieldMacroOverwriteType = 15;
constexpr int32_t FieldMacroKeepType = 24;
constexpr int32_t SQLOrderType = 27;

// The two types differ in number only as far as the searches here go: IsAutoCharIDField and
// FindFLDMACROVar accept either.
bool IsFieldMacroType(int32_t type)
{
    return type == FieldMacroOverwriteType || type == FieldMacroKeepType;
}

// Does not return, and SQLOrderFromFieldList relies on that: it reads words.first() straight after
// the size check, which would be out of range for an empty item.
[[noreturn]] void RaiseBadSQLOrder(const QString& orderText, const QString& table)
{
    throw EBorlexError::CreateStr(u"The SQL order \""_s + orderText + u"\" of table "_s + table +
                                  u" is refused: only the table's field names, separated by commas and "
                                  u"each optionally followed by ASC or DESC, are allowed."_s);
}

// The words of one order item; control characters and blanks separate them.
QStringList Words(const QString& item)
{
    QString text = item;
    for (QChar& ch : text) {
        // Codes 0 to 32 become blanks, so a tab or line break separates words just as a space
        // does. A no-break space (160) stays inside its word, and the field comparison then finds
        // no match.
        if (ch.unicode() < 33)
            ch = u' ';
    }
    // Skipping empty parts lets runs of blanks count as one separator: "  Name   DESC " gives two
    // words, and an item of blanks gives an empty list.
    return text.split(u' ', Qt::SkipEmptyParts);
}

} // namespace TWObjectTypeVarsDetail

void TWClass_ObjectTypeVars::InitProperties()
{
    TW_Borlex::InitProperties();
    // The item class named here is also the one in GetCollectionClassInfo and the one Var tests
    // for, so the three have to change together.
    LoadClassCollection(TWClass_ObjectTypeVar::StaticClass());
}

void TWClass_ObjectTypeVars::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_ObjectTypeVar::StaticClass();
}

QString TWClass_ObjectTypeVars::GetUserClassName() const
{
    return LocalizedString(9315);
}

TWClass_ObjectTypeVar* TWClass_ObjectTypeVars::Var(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class test is what makes the static_cast valid. An item of another class comes back as
    // null, just like a missing one, so callers test the result even for an index below Count().
    return item && item->InheritsFrom(TWClass_ObjectTypeVar::StaticClass())
               ? static_cast<TWClass_ObjectTypeVar*>(item)
               : nullptr;
}

TWClass_ObjectTypeVar* TWClass_ObjectTypeVars::FindObjectTypeVar(int32_t type, int32_t value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectTypeVar* var = Var(i);
        if (var && var->VarType() == type && var->VarValueAsInteger() == value)
            return var;
    }
    return nullptr;
}

void TWClass_ObjectTypeVars::DeleteObjectTypeVar(int32_t type, int32_t value)
{
    // Runs from the end because AtFree shortens the list. With matches at 2 and 3, a forward loop
    // would free 2, move the other match into its place and step past it.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_ObjectTypeVar* var = Var(i);
        if (var && var->VarType() == type && var->VarValueAsInteger() == value)
            AtFree(i);
    }
}

TWClass_ObjectTypeVar* TWClass_ObjectTypeVars::AddRuntimeObjectTypeVar(int32_t type, int32_t value,
                                                                       const QString& displayName,
                                                                       const QString& descriptor)
{
    // Has to come before the new variable is added, since the deletion would otherwise match and
    // free that one too. Pointers to an earlier variable of this type and value are invalid
    // afterwards.
    DeleteObjectTypeVar(type, value);
    auto* var = AddClassToCollection<TWClass_ObjectTypeVar>();
    var->SetDescriptor(descriptor);
    var->SetDisplayNameCLDefault(displayName);
    var->SetVarType(type);
    // Stored as decimal text, the form VarValueAsInteger reads back: 37 becomes "37", and
    // FindObjectTypeVar finds it again with 37.
    var->SetVarValue(QString::number(value));
    return var;
}

void TWClass_ObjectTypeVars::ChangeLongNames()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectTypeVar* var = Var(i);
        if (!var || var->VarType() != 1)
            continue;
        const int32_t value = var->VarValueAsInteger();
        // The values map in sequence onto the texts 4560 to 4562, so 37 takes 4560 + 37 - 36 =
        // 4561. The range check also keeps the narrowing to uint16_t free of loss.
        if (value >= 36 && value <= 38)
            var->SetDisplayNameCLDefault(LocalizedString(static_cast<uint16_t>(4560 + value - 36)));
    }
}

bool TWClass_ObjectTypeVars::IsAutoCharIDField(const QString& table, const QString& field) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectTypeVar* var = Var(i);
        if (!var || !TWObjectTypeVarsDetail::IsFieldMacroType(var->VarType()) ||
            var->GetCalcMacroType() != cmt_autocharid)
            continue;
        const QString target = var->DisplayNameCLDefault();
        // Splits at the first dot: "Orders.ID" is table "Orders" and field "ID", while "A.B.C"
        // would be table "A" and field "B.C". A target without a dot matches no table.
        const qsizetype dot = target.indexOf(u'.');
        if (dot >= 0 && Ext_SameTextAZ(target.left(dot), table) && Ext_SameTextAZ(target.mid(dot + 1), field))
            return true;
    }
    return false;
}

TWClass_ObjectTypeVar* TWClass_ObjectTypeVars::FindFLDMACROVar(const QString& targetField) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectTypeVar* var = Var(i);
        // Compares the whole display name without splitting it, so the caller passes the target in
        // its stored form, including the table part where there is one.
        if (var && TWObjectTypeVarsDetail::IsFieldMacroType(var->VarType()) &&
            Ext_SameTextAZ(var->DisplayNameCLDefault(), targetField))
            return var;
    }
    return nullptr;
}

bool TWClass_ObjectTypeVars::FindDefaultMacro(const QString& table, bool isMainTable, QString& value,
                                              int16_t language, int32_t type) const
{
    value.clear();
    // Kept apart from value because a matching variable may hold an empty text; the result is then
    // true with an empty value.
    bool found = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectTypeVar* var = Var(i);
        if (!var || var->VarType() != type || var->VarLanguage() != language)
            continue;
        const bool ownText = Ext_SameTextAZ(var->Descriptor(), table);
        // For a main table each text of the type and language is taken provisionally and a later
        // one overwrites it. With texts for A, C, B and D, main table B passes through A and C and
        // ends with B; main table X ends with D. When isMainTable is false, B takes just its own
        // text and X gets none.
        if (isMainTable || ownText) {
            value = var->VarValue();
            found = true;
        }
        // Stops at the table's own text, so that no later fallback overwrites it and the first of
        // several own texts wins.
        if (ownText)
            break;
    }
    return found;
}

TWClass_ObjectTypeVar* TWClass_ObjectTypeVars::FindObjectTypeVarByDescriptor(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectTypeVar* var = Var(i);
        // The type plays no part here, so if variables of different types share a descriptor, the
        // earliest one is returned.
        if (var && Ext_SameTextAZ(var->Descriptor(), descriptor))
            return var;
    }
    return nullptr;
}

TWClass_ObjectTypeVar* TWClass_ObjectTypeVars::FindObjectTypeVarByType(int32_t type) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectTypeVar* var = Var(i);
        if (var && var->VarType() == type)
            return var;
    }
    return nullptr;
}

bool TWClass_ObjectTypeVars::GetObjectTypeVarValueByType(int32_t type, QString& value) const
{
    const TWClass_ObjectTypeVar* var = FindObjectTypeVarByType(type);
    if (!var)
        return false;
    value = var->VarValue();
    return true;
}

bool TWClass_ObjectTypeVars::GetObjectTypeVarInfoByTypeAndValue(int32_t type, QString& name,
                                                                QString& descriptor,
                                                                const QString& value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectTypeVar* var = Var(i);
        // Compares VarValue as text, not as a number, so "7" and "07" are different here. Both
        // output strings keep their content when nothing matches.
        if (var && var->VarType() == type && Ext_SameTextAZ(var->VarValue(), value)) {
            name = var->DisplayNameCLDefault();
            descriptor = var->Descriptor();
            return true;
        }
    }
    return false;
}

bool TWClass_ObjectTypeVars::FindObjectTypeVarDefs(const QString& descriptor, QString& value,
                                                   int32_t& type) const
{
    // The outputs are written only after a hit, so a caller may preset defaults and ignore a false
    // result.
    const TWClass_ObjectTypeVar* var = FindObjectTypeVarByDescriptor(descriptor);
    if (!var)
        return false;
    value = var->VarValue();
    type = var->VarType();
    return true;
}

void TWClass_ObjectTypeVars::GetSpecialObjectTypeVarList(int32_t type1, QStringList& list,
                                                         int32_t type2) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectTypeVar* var = Var(i);
        if (!var)
            continue;
        const int32_t type = var->VarType();
        // One combined condition, so a variable is appended once even when type1 and type2 are
        // equal. Entries already in the list stay.
        if ((type1 != -1 && type == type1) || (type2 != -1 && type == type2))
            list.append(var->ParameterListName());
    }
}

void TWClass_ObjectTypeVars::AddObjectTypeVarsToList(int32_t type, QStringList& list, int32_t value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectTypeVar* var = Var(i);
        if (var && var->VarType() == type && var->VarValueAsInteger() == value)
            list.append(u'%' + var->Descriptor());
    }
}

const TWClass_ObjectTypeVar* TWClass_ObjectTypeVars::FindSQLOrderVar(const QString& table) const
{
    // Searches from the end so that a sort order added later takes precedence over an earlier one
    // for the same table.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_ObjectTypeVar* var = Var(i);
        if (var && var->VarType() == TWObjectTypeVarsDetail::SQLOrderType &&
            Ext_SameTextAZ(var->DisplayNameCLDefault(), table))
            return var;
    }
    return nullptr;
}

QString TWClass_ObjectTypeVars::GetObjectTypeVarsSQLOrder(const QString& table,
                                                          const QStringList& fieldNames) const
{
    const TWClass_ObjectTypeVar* var = FindSQLOrderVar(table);
    // An empty result covers both a table without a sort-order variable and one whose text is
    // blank. Exceptions from the check pass through to the caller.
    return var ? SQLOrderFromFieldList(var->VarValue(), fieldNames, table) : QString();
}

TWClass_ObjectTypeVar* TWClass_ObjectTypeVars::FindMesEditObjectNameVar(const QString& objectTypeDescriptor,
                                                                        TMesPointRegType registerType) const
{
    // Type 19 serves mprt_LocReg and also mprt_Unknown, since neither is tested below.
    int32_t type = 19;
    if (registerType == mprt_FilReg)
        type = 20;
    else if (registerType == mprt_PrbReg)
        type = 21;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectTypeVar* var = Var(i);
        // Both tests rank equally: a "Default" variable standing before the one with the object
        // type's descriptor is the one returned.
        if (var && var->VarType() == type &&
            (Ext_SameTextAZ(var->DisplayNameCLDefault(), u"Default"_s) ||
             Ext_SameTextAZ(var->Descriptor(), objectTypeDescriptor)))
            return var;
    }
    return nullptr;
}

QString TWClass_ObjectTypeVars::SQLOrderFromFieldList(const QString& orderText, const QStringList& fieldNames,
                                                      const QString& table)
{
    using namespace TWObjectTypeVarsDetail;
    // Handled up front because splitting an empty text still gives one empty item, which the loop
    // would refuse.
    if (Ext_TrimBlanks(orderText).isEmpty())
        return QString();
    QStringList items;
    // With the fields ID and Name, "name desc, id" becomes "Name" DESC, "ID" with the quotes
    // included. Nothing is copied from orderText: names come from fieldNames, and directions are
    // one of two checked words.
    for (const QString& item : orderText.split(u',')) {
        const QStringList words = Words(item);
        // No words means a doubled, leading or trailing comma, as in "A,,B"; more than two means
        // something beyond a direction, as in "Name DESC LIMIT".
        if (words.isEmpty() || words.size() > 2)
            RaiseBadSQLOrder(orderText, table);
        QString field;
        for (const QString& name : fieldNames) {
            if (Ext_SameTextAZ(name, words.first())) {
                field = name;
                break;
            }
        }
        if (field.isEmpty())
            RaiseBadSQLOrder(orderText, table);
        QString rebuilt = QuoteSQLIdentifier(field, TSQLDialect::SQLite);
        if (words.size() == 2) {
            // Raised to upper case before the comparison, so "desc" is accepted and written as
            // DESC.
            const QString direction = Ext_UpperCaseAZ(words.last());
            if (direction != u"ASC"_s && direction != u"DESC"_s)
                RaiseBadSQLOrder(orderText, table);
            rebuilt += u' ' + direction;
        }
        items.append(rebuilt);
    }
    return items.join(u", "_s);
}
