#include "foundation/text/TBorlexStringList.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Strings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TBorlexStringList::TBorlexStringList(const QStringList& lines)
{
    AddStrings(lines);
}

void TBorlexStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EBorlexError::CreateStr(u"List index out of bounds (%1)"_s.arg(index));
}

void TBorlexStringList::CheckNotSorted() const
{
    if (FSorted)
        throw EBorlexError::CreateStr(u"Operation not allowed on sorted list"_s);
}

const QString& TBorlexStringList::Strings(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].Text;
}

void TBorlexStringList::SetString(int index, const QString& text)
{
    CheckNotSorted();
    CheckIndex(index);
    FItems[static_cast<size_t>(index)].Text = text;
}

void* TBorlexStringList::Objects(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].Object;
}

void TBorlexStringList::SetObject(int index, void* object)
{
    CheckIndex(index);
    FItems[static_cast<size_t>(index)].Object = object;
}

int TBorlexStringList::Add(const QString& text)
{
    return AddObject(text, nullptr);
}

int TBorlexStringList::AddObject(const QString& text, void* object)
{
    int index = Count();
    if (FSorted && Find(text, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EBorlexError::CreateStr(u"String list does not allow duplicates"_s);
    }
    InsertItem(index, text, object);
    return index;
}

void TBorlexStringList::AddStrings(const QStringList& lines)
{
    const TBorlexStringListUpdate update(*this);
    for (const QString& line : lines)
        Add(line);
}

void TBorlexStringList::AddStrings(const TBorlexStringList& other)
{
    if (&other == this) {
        const TBorlexStringList copy = other;
        AddStrings(copy);
        return;
    }
    const TBorlexStringListUpdate update(*this);
    for (const Item& item : other.FItems)
        AddObject(item.Text, item.Object);
}

void TBorlexStringList::Insert(int index, const QString& text)
{
    InsertObject(index, text, nullptr);
}

void TBorlexStringList::InsertObject(int index, const QString& text, void* object)
{
    CheckNotSorted();
    if (index < 0 || index > Count())
        throw EBorlexError::CreateStr(u"List index out of bounds (%1)"_s.arg(index));
    InsertItem(index, text, object);
}

void TBorlexStringList::InsertItem(int index, const QString& text, void* object)
{
    FItems.insert(FItems.begin() + index, Item{text, object});
}

void TBorlexStringList::Delete(int index)
{
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
}

void TBorlexStringList::Clear()
{
    FItems.clear();
}

void TBorlexStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(FItems[static_cast<size_t>(index1)], FItems[static_cast<size_t>(index2)]);
}

void TBorlexStringList::Move(int currentIndex, int newIndex)
{
    if (currentIndex == newIndex)
        return;
    CheckNotSorted();
    CheckIndex(currentIndex);
    CheckIndex(newIndex);
    Item item = std::move(FItems[static_cast<size_t>(currentIndex)]);
    FItems.erase(FItems.begin() + currentIndex);
    FItems.insert(FItems.begin() + newIndex, std::move(item));
}

int TBorlexStringList::CompareStrings(const QString& a, const QString& b) const
{
    if (FCaseSensitive) {
        const int c = a.compare(b, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return Ext_CompareTextAZ(a, b);
}

int TBorlexStringList::IndexOf(const QString& text) const
{
    if (FSorted) {
        int index = -1;
        return Find(text, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[static_cast<size_t>(i)].Text, text) == 0)
            return i;
    return -1;
}

int TBorlexStringList::IndexOfObject(const void* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].Object == object)
            return i;
    return -1;
}

bool TBorlexStringList::Find(const QString& text, int& index) const
{
    // Lower bound: the first line not less than text.
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CompareStrings(FItems[static_cast<size_t>(middle)].Text, text) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    index = low;
    return low < Count() && CompareStrings(FItems[static_cast<size_t>(low)].Text, text) == 0;
}

int TBorlexStringList::IndexOfName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString& line = FItems[static_cast<size_t>(i)].Text;
        const qsizetype p = line.indexOf(u'=');
        if (p >= 0 && p == name.size() && Ext_CompareTextAZ(line.left(p), name) == 0)
            return i;
    }
    return -1;
}

QString TBorlexStringList::Names(int index) const
{
    const QString& line = Strings(index);
    const qsizetype p = line.indexOf(u'=');
    return p < 0 ? QString() : line.left(p);
}

QString TBorlexStringList::ValueFromIndex(int index) const
{
    const QString& line = Strings(index);
    const qsizetype p = line.indexOf(u'=');
    return p < 0 ? QString() : line.mid(p + 1);
}

QString TBorlexStringList::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : ValueFromIndex(i);
}

void TBorlexStringList::SetValue(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    const QString line = name + u'=' + value;
    if (i < 0) {
        Add(line);
    } else if (FSorted) {
        // A sorted list takes the changed line at its sorted place.
        void* object = Objects(i);
        Delete(i);
        AddObject(line, object);
    } else {
        FItems[static_cast<size_t>(i)].Text = line;
    }
}

QString TBorlexStringList::Text() const
{
    QString result;
    for (const Item& item : FItems)
        result += item.Text + u"\r\n"_s;
    return result;
}

void TBorlexStringList::SetText(const QString& text)
{
    const TBorlexStringListUpdate update(*this);
    Clear();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        Add(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        Add(text.mid(start));
}

QStringList TBorlexStringList::ToQStringList() const
{
    QStringList result;
    result.reserve(Count());
    for (const Item& item : FItems)
        result.append(item.Text);
    return result;
}

void TBorlexStringList::SetSorted(bool sorted)
{
    if (sorted == FSorted)
        return;
    if (sorted)
        Sort();
    FSorted = sorted;
}

void TBorlexStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == FCaseSensitive)
        return;
    FCaseSensitive = caseSensitive;
    if (FSorted)
        Sort();
}

void TBorlexStringList::Sort()
{
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const Item& a, const Item& b) { return CompareStrings(a.Text, b.Text) < 0; });
}

void TBorlexStringList::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
}

std::unique_ptr<TBorlexStringList> Ext_CreateSortedList()
{
    auto list = std::make_unique<TBorlexStringList>();
    list->SetCaseSensitive(true);
    list->SetDuplicates(dupIgnore);
    list->SetSorted(true);
    return list;
}
