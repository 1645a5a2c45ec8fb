/*
 * Keeps texts as the string properties of a collection and offers them as a plain list, as
 * "name=value" pairs and as filter conditions. Reads go through ItemText, and the searches scan
 * from the front and answer the first hit or -1, so the order of the items decides between
 * duplicates. Replacing, deleting and the name/value access are built on those searches, while
 * SetText and the registry read both end in SetItems, which drops the old content first.
 */
#include "foundation/model/TW_StringList.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_StringList, TW_Borlex)

namespace TWStringListDetail {

constexpr uint16_t ObjectTypeClassNumber = 818;
constexpr int RegistryMaxItems = 100;

QString RegistryPrefix()
{
    return u"E"_s;
}

// With ignoreCase, "Abc" equals "aBC", but "Ä" and "ä" stay different.
bool SameItem(const QString& a, const QString& b, bool ignoreCase)
{
    return ignoreCase ? Ext_SameTextAZ(a, b) : a == b;
}

} // namespace TWStringListDetail

void TWClass_StringList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitPropertyCollection(TW_PropertyString::StaticClass());
}

void TWClass_StringList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // The same property class is created by AddString and AtInsertString and named in
    // InitProperties, so these places have to change together.
    options.PropertyClass = &TW_PropertyString::StaticClass();
}

QString TWClass_StringList::GetUserClassName() const
{
    return HasAsDirectParent(TWStringListDetail::ObjectTypeClassNumber) ? LocalizedString(1946) : QString();
}

int32_t TWClass_StringList::ClassImageIndex() const
{
    return HasAsDirectParent(TWStringListDetail::ObjectTypeClassNumber) ? 476 : 0;
}

void TWClass_StringList::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    for (const auto& item : Items())
        collector.push_back(item.get());
}

// An item that is not a property reads as an empty text, so the scans below pass over it without
// failing.
QString TWClass_StringList::ItemText(qsizetype index) const
{
    const TW_Property* value = At(index)->AsProperty();
    return value ? value->GetVariantValue().ToString() : QString();
}

void TWClass_StringList::AddString(const QString& value)
{
    AddPropertyCollectionItem(TW_PropertyString::StaticClass())->SetVariantValue(TWVariant(value));
}

void TWClass_StringList::AtInsertString(qsizetype index, const QString& value)
{
    AddPropertyCollectionItem(TW_PropertyString::StaticClass(), index)->SetVariantValue(TWVariant(value));
}

QString TWClass_StringList::GetString(qsizetype index) const
{
    return ItemText(index);
}

void TWClass_StringList::SetString(qsizetype index, const QString& value)
{
    // An item that is not a property is left as it is.
    if (TW_Property* item = At(index)->AsProperty())
        item->SetVariantValue(TWVariant(value));
}

void TWClass_StringList::ReplaceString(const QString& oldValue, const QString& newValue, bool ignoreCase)
{
    const qsizetype index = IndexOfString(oldValue, ignoreCase);
    if (index >= 0)
        SetString(index, newValue);
}

void TWClass_StringList::DeleteString(const QString& value, bool ignoreCase)
{
    const qsizetype index = IndexOfString(value, ignoreCase);
    if (index >= 0)
        AtFree(index);
}

bool TWClass_StringList::HasString(const QString& value, bool ignoreCase) const
{
    return IndexOfString(value, ignoreCase) >= 0;
}

// Whole items are compared, so searching for "a" does not find "a=1"; IndexOfName does that.
qsizetype TWClass_StringList::IndexOfString(const QString& value, bool ignoreCase) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWStringListDetail::SameItem(ItemText(i), value, ignoreCase))
            return i;
    }
    return -1;
}

qsizetype TWClass_StringList::IndexOfName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString text = ItemText(i);
        const qsizetype equals = text.indexOf(u'=');
        // An item without "=" has no name and is skipped, while "=x" has the empty name and is
        // found by it.
        if (equals >= 0 && Ext_SameTextAZ(text.left(equals), name))
            return i;
    }
    return -1;
}

QString TWClass_StringList::GetValue(const QString& name) const
{
    const qsizetype index = IndexOfName(name);
    if (index < 0)
        return QString();
    const QString text = ItemText(index);
    // IndexOfName has made sure that there is a "=". Only the first one separates, so "Path=a=b"
    // gives "a=b".
    return text.mid(text.indexOf(u'=') + 1);
}

void TWClass_StringList::SetValue(const QString& name, const std::optional<QString>& value)
{
    const qsizetype index = IndexOfName(name);
    // No value and an empty value differ: the first removes the item, the second stores "name=".
    // If the name occurs twice, removing the first item makes the second one the answer of
    // GetValue.
    if (!value) {
        if (index >= 0)
            AtFree(index);
        return;
    }
    // The whole item is rebuilt, so the name takes the spelling passed in: "color=1" set with
    // "Color" and "2" becomes "Color=2" and keeps its position.
    const QString item = name + u'=' + *value;
    if (index >= 0)
        SetString(index, item);
    else
        AddString(item);
}

int TWClass_StringList::GetConditionList(const QString& conditionType, TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString text = ItemText(i);
        // Only the beginning is compared, not the whole name. For the type "T", the items "T=a",
        // "T1=b" and "T" add "a", "b" and an empty text.
        if (!Ext_SameTextAZ(text.left(conditionType.size()), conditionType))
            continue;
        const qsizetype equals = text.indexOf(u'=');
        list.Add(equals >= 0 ? text.mid(equals + 1) : QString());
    }
    return list.Count();
}

bool TWClass_StringList::ConditionOR(const QString& conditionType, const QString& value) const
{
    TBorlexStringList conditions;
    // The list starts empty, so a count of 0 means that no item restricts this type. With "T=a"
    // and "T=b", the value "B" passes and "c" does not.
    if (GetConditionList(conditionType, conditions) == 0)
        return true;
    for (int i = 0; i < conditions.Count(); ++i) {
        if (Ext_SameTextAZ(conditions[i], value))
            return true;
    }
    return false;
}

bool TWClass_StringList::ConditionContains(const QString& conditionType, const QString& value) const
{
    TBorlexStringList conditions;
    GetConditionList(conditionType, conditions);
    // Without conditions the loop does not run and the answer is true. With "T=ab" and "T=cd", the
    // value "abcd" passes and "ab" fails at the second condition.
    for (int i = 0; i < conditions.Count(); ++i) {
        if (!Ext_ContainsText(conditions[i], value))
            return false;
    }
    return true;
}

void TWClass_StringList::GetItems(TBorlexStringList& items, bool ignoreDuplicates) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString text = ItemText(i);
        // The check is made against the growing target, so repeats within this list are skipped as
        // well as texts that were there before.
        if (!ignoreDuplicates || items.IndexOf(text) < 0)
            items.Add(text);
    }
}

void TWClass_StringList::SetItems(const TBorlexStringList& items)
{
    FreeAll();
    AddItems(items);
}

void TWClass_StringList::AddItems(const TBorlexStringList& items)
{
    for (int i = 0; i < items.Count(); ++i)
        AddString(items[i]);
}

void TWClass_StringList::AddItems(const TBorlexStringList& items, bool noDuplicate)
{
    for (int i = 0; i < items.Count(); ++i) {
        // HasString sees the texts added in earlier rounds, so "a", "a" adds a single "a". Each
        // check scans the whole list again, which counts for long lists.
        if (!noDuplicate || !HasString(items[i], false))
            AddString(items[i]);
    }
}

QString TWClass_StringList::Text() const
{
    QString text;
    // "a" and "b" give "a\r\nb\r\n", and an empty list gives an empty text. An item that itself
    // contains a line break comes back from SetText as several items.
    for (qsizetype i = 0; i < Count(); ++i)
        text += ItemText(i) + u"\r\n"_s;
    return text;
}

void TWClass_StringList::SetText(const QString& text)
{
    TBorlexStringList lines;
    lines.SetText(text);
    SetItems(lines);
}

void TWClass_StringList::GetParamList(TBorlexStringList& list) const
{
    TBorlexStringListUpdate update(list);
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString text = ItemText(i);
        const qsizetype equals = text.indexOf(u'=');
        // Position 0 means an empty name and -1 means no "=" at all; both are left out.
        if (equals > 0)
            list.Add(text.left(equals));
    }
}

void TWClass_StringList::REGWriteStrings(const QString& path, const QString& section) const
{
    QStringList lines;
    lines.reserve(Count());
    for (qsizetype i = 0; i < Count(); ++i)
        lines.append(ItemText(i));
    ExtReg_WriteStringList(path, section, TWStringListDetail::RegistryPrefix(), lines);
}

void TWClass_StringList::REGReadStrings(const QString& path, const QString& section)
{
    QStringList lines;
    ExtReg_ReadStringList(path, section, TWStringListDetail::RegistryPrefix(),
                          TWStringListDetail::RegistryMaxItems, lines);
    // The old items are replaced even when nothing was read, so a section without values leaves
    // the list empty.
    SetItems(TBorlexStringList(lines));
}
