/*
 * Keeps the definitions in an ordered list that owns them and finds them by id, kind or the object
 * their query describes. The pointers it returns are borrowed and end with Clear or Free of the
 * entry.
 */
#include "database/schema/TPJO_PrjDefs.h"

#include "database/schema/TPJO_PrjDefObj.h"
#include "querymodel/TW_WQQuery.h"

#include <algorithm>

TPJO_PrjDefs::TPJO_PrjDefs() = default;
TPJO_PrjDefs::~TPJO_PrjDefs() = default;

TPJO_PrjDefObj* TPJO_PrjDefs::Add(std::unique_ptr<TPJO_PrjDefObj> item)
{
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

TPJO_PrjDefObj* TPJO_PrjDefs::Insert(qsizetype index, std::unique_ptr<TPJO_PrjDefObj> item)
{
    // An index out of range is moved to the nearest end, so -1 inserts at the front.
    index = std::clamp<qsizetype>(index, 0, Count());
    return FItems.insert(FItems.begin() + index, std::move(item))->get();
}

void TPJO_PrjDefs::MoveToHead(qsizetype first)
{
    first = std::clamp<qsizetype>(first, 0, Count());
    // The entries from first onwards move to the front and both parts keep their order: A B C D
    // with first 2 becomes C D A B.
    std::rotate(FItems.begin(), FItems.begin() + first, FItems.end());
}

void TPJO_PrjDefs::Clear()
{
    FItems.clear();
}

void TPJO_PrjDefs::Free(const TPJO_PrjDefObj* item)
{
    // Destroys the entry, so item dangles afterwards. A pointer not in the list removes nothing.
    std::erase_if(FItems,
                  [item](const std::unique_ptr<TPJO_PrjDefObj>& entry) { return entry.get() == item; });
}

TPJO_PrjDefObj* TPJO_PrjDefs::GetDefObjByIdent(int32_t ident, const QString& enhDesc) const
{
    for (const auto& item : FItems) {
        if (item->Obj_Ident != ident)
            continue;
        // Run-time definitions all share the id -1, so only the enhanced description tells them
        // apart; for other ids it is ignored.
        if (ident != -1 || item->Obj_EnhDesc.compare(enhDesc, Qt::CaseInsensitive) == 0)
            return item.get();
    }
    return nullptr;
}

bool TPJO_PrjDefs::HasObjects(const QString& kind) const
{
    return std::any_of(FItems.begin(), FItems.end(), [&kind](const std::unique_ptr<TPJO_PrjDefObj>& item) {
        return item->Obj_Desc.compare(kind, Qt::CaseInsensitive) == 0;
    });
}

TPJO_PrjDefObj* TPJO_PrjDefs::QUERREL_HasObjectTypeQuery(const QString& objectType) const
{
    for (const auto& item : FItems) {
        const TWClass_WQQuery* query = item->Query();
        // Only definitions built at run time count; a stored query for the same object type is
        // passed over.
        if (item->Obj_Ident == -1 && item->IsLocQuery() && query &&
            query->ObjectDescriptor.compare(objectType, Qt::CaseInsensitive) == 0)
            return item.get();
    }
    return nullptr;
}

TPJO_PrjDefObj* TPJO_PrjDefs::QUERREL_HasInvTypeQuery(const QString& invType) const
{
    for (const auto& item : FItems) {
        const TWClass_WQQuery* query = item->Query();
        if (item->Obj_Ident == -1 && item->IsMesQuery() && query && query->ObjectDescriptor == invType)
            return item.get();
    }
    return nullptr;
}
