#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TPJO_PrjDefObj;

// An owning list of stored definitions, in the order read or inserted.
class TPJO_PrjDefs
{
public:
    TPJO_PrjDefs();
    ~TPJO_PrjDefs();
    TPJO_PrjDefs(const TPJO_PrjDefs&) = delete;
    TPJO_PrjDefs& operator=(const TPJO_PrjDefs&) = delete;

    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    TPJO_PrjDefObj* At(qsizetype index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TPJO_PrjDefObj* Add(std::unique_ptr<TPJO_PrjDefObj> item);
    TPJO_PrjDefObj* Insert(qsizetype index, std::unique_ptr<TPJO_PrjDefObj> item);
    // The items from the index on move to the head of the list, in their order.
    void MoveToHead(qsizetype first);
    // Frees the item when it is in the list.
    void Free(const TPJO_PrjDefObj* item);
    void Clear();

    // The first definition of the ident; for -1 the first whose Obj_EnhDesc equals the extended
    // descriptor without regard to case. None when nothing matches.
    TPJO_PrjDefObj* GetDefObjByIdent(int32_t ident, const QString& enhDesc) const;
    // A definition of the kind exists (without regard to case).
    bool HasObjects(const QString& kind) const;
    // The run-time object query of the object type (without regard to case).
    TPJO_PrjDefObj* QUERREL_HasObjectTypeQuery(const QString& objectType) const;
    // The run-time measuring-point query of the investigation type (compared exactly).
    TPJO_PrjDefObj* QUERREL_HasInvTypeQuery(const QString& invType) const;

private:
    std::vector<std::unique_ptr<TPJO_PrjDefObj>> FItems;
};
