#include "foundation/model/TW_IDList.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_IDList, TW_Borlex)

namespace TWIDListDetail {

constexpr uint16_t LayoutGroupClassNumber = 213;
constexpr uint16_t LayoutReportClassNumber = 214;

// Only Word32 values are ids; anything else a caller may have put in reads as 0.
TW_PropertyWord32* AsIDValue(TW_Object* item)
{
    TW_Property* value = item->AsProperty();
    return value && value->InheritsFrom(TW_PropertyWord32::StaticClass())
               ? static_cast<TW_PropertyWord32*>(value)
               : nullptr;
}

uint32_t IDOf(TW_Object* item)
{
    const TW_PropertyWord32* value = AsIDValue(item);
    return value ? value->Value() : 0;
}

// Accepts exactly what an id list can hold, so that every list reads back from its own text; a
// negative number is no id.
bool TryTextToID(const QString& text, uint32_t& id)
{
    qint64 value = 0;
    if (!Ext_TryStrToInt64(text, value) || value < 0 || value > qint64(UINT32_MAX))
        return false;
    id = static_cast<uint32_t>(value);
    return true;
}

} // namespace TWIDListDetail

void TWClass_IDList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitPropertyCollection(TW_PropertyWord32::StaticClass());
}

void TWClass_IDList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.PropertyClass = &TW_PropertyWord32::StaticClass();
}

void TWClass_IDList::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_IDList::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    TW_Borlex* owner = GetParentClass(TWIDListDetail::LayoutGroupClassNumber);
    if (!owner)
        owner = GetParentClass(TWIDListDetail::LayoutReportClassNumber);
    if (owner)
        owner->ListViewUI_AddClasses(collector);
    else
        TW_Borlex::ListViewUI_AddClasses(collector);
}

void TWClass_IDList::AddID(uint32_t id)
{
    AtInsertID(-1, id);
}

void TWClass_IDList::AddIDs(const std::vector<uint32_t>& ids)
{
    for (uint32_t id : ids)
        AddID(id);
}

bool TWClass_IDList::AddNotExistingID(uint32_t id)
{
    if (HasID(id))
        return false;
    AddID(id);
    return true;
}

void TWClass_IDList::AtInsertID(qsizetype index, uint32_t id)
{
    if (index != -1 && (index < 0 || index > Count()))
        BorlexCollections::RaiseListIndexError(index);
    TW_Property* value = AddPropertyCollectionItem(TW_PropertyWord32::StaticClass(), index);
    static_cast<TW_PropertyWord32*>(value)->SetValue(id);
}

bool TWClass_IDList::DeleteID(uint32_t id)
{
    const qsizetype index = IndexOfID(id);
    if (index < 0)
        return false;
    AtFree(index);
    return true;
}

qsizetype TWClass_IDList::IndexOfID(uint32_t id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWIDListDetail::AsIDValue(At(i)) && TWIDListDetail::IDOf(At(i)) == id)
            return i;
    }
    return -1;
}

uint32_t TWClass_IDList::GetID(qsizetype index) const
{
    return TWIDListDetail::IDOf(At(index));
}

bool TWClass_IDList::SetIDValueAt(qsizetype index, uint32_t value)
{
    if (index < 0 || index >= Count())
        return false;
    if (TW_PropertyWord32* item = TWIDListDetail::AsIDValue(At(index)))
        item->SetValue(value);
    return true;
}

QString TWClass_IDList::GetSeparatedIDs(QChar separator) const
{
    QString text;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (i > 0)
            text += separator;
        text += QString::number(GetID(i));
    }
    return text;
}

void TWClass_IDList::SetSeparatedIDs(const QString& text, QChar separator, bool sortIDs,
                                     bool ignoreExceptions)
{
    FreeAll();
    QStringList parts;
    Ext_SplitByChar(text, separator, parts, true, true);
    std::vector<uint32_t> ids;
    for (const QString& part : parts) {
        uint32_t id = 0;
        if (TWIDListDetail::TryTextToID(part, id)) {
            AddID(id);
            ids.push_back(id);
        } else if (!ignoreExceptions) {
            Ext_RaiseNotAnInteger(part);
        }
    }
    if (!sortIDs)
        return;
    std::sort(ids.begin(), ids.end());
    for (qsizetype i = 0; i < Count(); ++i)
        SetIDValueAt(i, ids[static_cast<size_t>(i)]);
}

bool TWClass_IDList::ParseSeparatedIDs(const QString& text, QChar separator, std::vector<uint32_t>& ids,
                                       QString& badPart)
{
    ids.clear();
    badPart.clear();
    QStringList parts;
    Ext_SplitByChar(text, separator, parts, true, true);
    for (const QString& part : parts) {
        uint32_t id = 0;
        if (!TWIDListDetail::TryTextToID(part, id)) {
            ids.clear();
            badPart = part;
            return false;
        }
        ids.push_back(id);
    }
    return true;
}

void TWClass_IDList::SetIDsFromList(const TBorlexStringList& list)
{
    FreeAll();
    for (int i = 0; i < list.Count(); ++i) {
        uint32_t id = 0;
        if (TWIDListDetail::TryTextToID(list.Strings(i), id))
            AddID(id);
    }
}

void TWClass_IDList::GetIDsToList(TBorlexStringList& list) const
{
    list.Clear();
    for (qsizetype i = 0; i < Count(); ++i)
        list.Add(QString::number(GetID(i)));
}

void TWClass_IDList::CopyIds(TBorlexIntegerCollection& list) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        list.Add(static_cast<int32_t>(GetID(i)));
}
