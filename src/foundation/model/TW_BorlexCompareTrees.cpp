// Object comparison of TW_Borlex: two result trees that mirror both compared objects, one per
// side, and the synchronisation of single differences between the two sides.
//
// Links on a result node: CompareClass is the compared object of the other side, CompareResultClass
// the partner node in the other result tree.
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_BorlexCompareResult.h"
#include "foundation/model/TW_Property.h"

#include <algorithm>

namespace TWBorlexCompareTreesDetail {

TW_BorlexCompare* Info(TW_Borlex* object)
{
    return object->Compare_BorlexCompareNeeded();
}

void SetState(TW_Borlex* object, TClassCompareState state)
{
    Info(object)->CompareState = state;
}

bool IsCollection(const TW_Borlex* object)
{
    return object->CollectionClassType() != nullptr;
}

TW_Borlex* LinkedObject(const TW_Borlex* node)
{
    const TW_BorlexCompare* info = node->Compare_CompareInfo();
    return info ? info->CompareClass : nullptr;
}

bool AllObjectItemsSame(const TW_Borlex* node)
{
    for (const auto& item : node->Items()) {
        const TW_Borlex* child = item->AsBorlex();
        if (child && child->Compare_GetCompareState() != ccmpst_SameClass)
            return false;
    }
    return true;
}

// A result node for x, appended to parent; it starts empty, the walk or a copy fills it.
TW_Borlex* MakeResultNode(const TW_Borlex* x, TW_Borlex* parent)
{
    std::unique_ptr<TW_Borlex> node = TW_Borlex::CreateShell(x->ClassType(), parent);
    TW_Borlex* placed = node.get();
    parent->Insert(std::move(node));
    placed->SetIdent(x->Ident());
    placed->SortID = x->SortID != 0 ? static_cast<int32_t>(parent->Count()) : 0;
    placed->InitRuntimeFields();
    placed->AssignRuntime(x);
    return placed;
}

void LinkPair(TW_Borlex* x, TW_Borlex* rx, TW_Borlex* y, TW_Borlex* ry)
{
    TW_BorlexCompare* xInfo = Info(x);
    xInfo->CompareClass = y;
    xInfo->CompareResultClass = ry;
    xInfo->OwnResultClass = rx;
    TW_BorlexCompare* yInfo = Info(y);
    yInfo->CompareClass = x;
    yInfo->CompareResultClass = rx;
    yInfo->OwnResultClass = ry;
}

// rx and everything below it get the state; the nodes of both subtrees at equal positions become
// each other's partners.
void MarkSubtree(TW_Borlex* rx, TW_Borlex* ry, TClassCompareState state)
{
    SetState(rx, state);
    Info(rx)->CompareResultClass = ry;
    Info(ry)->CompareResultClass = rx;
    const qsizetype n = std::min(rx->Count(), ry->Count());
    for (qsizetype i = 0; i < n; ++i) {
        TW_Borlex* a = rx->At(i)->AsBorlex();
        TW_Borlex* b = ry->At(i)->AsBorlex();
        if (a && b)
            MarkSubtree(a, b, state);
    }
}

// Parents that differed only below become equal once everything below them is.
void PropagateUp(TW_Borlex* node)
{
    for (TW_Borlex* parent = node->ParentBorlex();
         parent && parent->Compare_GetCompareState() == ccmpst_SameClassChildsDifferent;
         parent = parent->ParentBorlex()) {
        if (!AllObjectItemsSame(parent))
            return;
        SetState(parent, ccmpst_SameClass);
    }
}

// Two collections whose items now all match but whose objects still differ differ in order.
// Only where order matters, and only for collections whose own properties are equal: a property
// difference must stay visible.
void CheckParentsOrder(TW_Borlex* node, TW_Borlex* counterpart)
{
    TW_Borlex* a = node->ParentBorlex();
    TW_Borlex* b = counterpart->ParentBorlex();
    if (!a || !b || !IsCollection(a) || !IsCollection(b) || !a->CollectionOrderImportant())
        return;
    if (a->Compare_GetCompareState() != ccmpst_SameClassChildsDifferent ||
        b->Compare_GetCompareState() != ccmpst_SameClassChildsDifferent)
        return;
    if (!AllObjectItemsSame(a) || !AllObjectItemsSame(b))
        return;
    TW_Borlex* linkedA = LinkedObject(a);
    TW_Borlex* linkedB = LinkedObject(b);
    if (linkedA && linkedB && !linkedA->Compare_ClassIdenticalWith(linkedB)) {
        SetState(a, ccmpst_DifferentItemsOrder);
        SetState(b, ccmpst_DifferentItemsOrder);
    }
}

// The node takes over the items and the compare information of a freshly built result node.
void TakeOverResult(TW_Borlex* node, TW_Borlex* fresh)
{
    if (!fresh)
        return;
    node->FreeAll();
    for (auto& item : fresh->DeleteAll()) {
        if (TW_Borlex* child = item->AsBorlex())
            child->SetParentBorlex(node);
        node->Insert(std::move(item));
    }
    if (const TW_BorlexCompare* info = fresh->Compare_CompareInfo())
        Info(node)->Assign(*info);
}

// A node whose partner subtree is about to be freed keeps no links into it.
void DetachSubtree(TW_Borlex* node, bool isTop)
{
    TW_BorlexCompare* info = Info(node);
    info->CompareResultClass = nullptr;
    if (!isTop)
        info->CompareState = ccmpst_SameClass;
    for (const auto& item : node->Items()) {
        if (TW_Borlex* child = item->AsBorlex())
            DetachSubtree(child, false);
    }
}

// The partner of x on the other side. The two temporary holders pair their single objects
// whatever their idents, so that any two objects of one class can be compared.
TW_Borlex* FindPartner(TW_Borlex* x, TW_Borlex* other, bool paired, bool holders, bool& equal)
{
    equal = false;
    if (paired)
        return x->FindCollectionCompareItem(other, equal);
    TW_Borlex* y = nullptr;
    if (holders) {
        y = other->Count() > 0 ? other->At(0)->AsBorlex() : nullptr;
    } else if (TW_Object* item = other->GetObject(x->Ident())) {
        y = item->AsBorlex();
    }
    if (!y || &y->ClassType() != &x->ClassType())
        return nullptr;
    equal = x->Compare_ClassIdenticalOneWay(y);
    return y;
}

void Walk(TW_Borlex* source, TW_Borlex* other, TW_Borlex* result, bool secondPass, TW_Borlex* otherResult,
          bool holders)
{
    const bool paired = IsCollection(source) && IsCollection(other);
    for (qsizetype i = 0; i < source->Count(); ++i) {
        TW_Object* item = source->At(i);
        if (const TW_Property* value = item->AsProperty()) {
            result->Insert(value->Clone());
            continue;
        }
        TW_Borlex* x = item->AsBorlex();
        if (!x)
            continue;
        if (x->Compare_HasCompareInfo()) {
            // Paired on the first pass; the second pass adds what only this side has below it.
            const TW_BorlexCompare* info = x->Compare_CompareInfo();
            if (info->CompareState != ccmpst_SameClass && info->CompareClass && info->OwnResultClass &&
                info->CompareResultClass)
                Walk(x, info->CompareClass, info->OwnResultClass, secondPass, info->CompareResultClass,
                     false);
            continue;
        }
        TW_Borlex* rx = MakeResultNode(x, result);
        bool equal = false;
        TW_Borlex* y = FindPartner(x, other, paired, holders, equal);
        if (!y) {
            rx->AssignClass(x);
            TW_Borlex* ry = MakeResultNode(x, otherResult);
            ry->AssignClass(x);
            MarkSubtree(rx, ry, ccmpst_NewChildClass);
            SetState(rx, ccmpst_NewClass);
            MarkSubtree(ry, rx, ccmpst_MissingChildClass);
            SetState(ry, ccmpst_MissingClass);
            Info(ry)->CompareClass = x;
            continue;
        }
        TW_Borlex* ry = MakeResultNode(y, otherResult);
        LinkPair(x, rx, y, ry);
        if (equal) {
            rx->AssignClass(x);
            ry->AssignClass(y);
            for (TW_Borlex* object : {x, rx, y, ry})
                SetState(object, ccmpst_SameClass);
            Info(rx)->CompareClass = y;
            Info(ry)->CompareClass = x;
            MarkSubtree(rx, ry, ccmpst_SameClass);
            MarkSubtree(ry, rx, ccmpst_SameClass);
            continue;
        }
        const TClassCompareState state = x->Compare_ClassPropertiesIdentical(y)
                                             ? ccmpst_SameClassChildsDifferent
                                             : ccmpst_SameClassPropsDifferent;
        for (TW_Borlex* object : {x, rx, y, ry})
            SetState(object, state);
        Info(rx)->CompareClass = y;
        Info(ry)->CompareClass = x;
        Info(rx)->CompareResultClass = ry;
        Info(ry)->CompareResultClass = rx;
        Walk(x, y, rx, secondPass, ry, false);
    }
    // Only after both passes is it known that nothing is new or missing below a collection.
    if (secondPass && paired && result->Compare_GetCompareState() == ccmpst_SameClassChildsDifferent &&
        AllObjectItemsSame(result)) {
        if (source->CollectionOrderImportant()) {
            SetState(result, ccmpst_DifferentItemsOrder);
            SetState(otherResult, ccmpst_DifferentItemsOrder);
        } else {
            SetState(result, ccmpst_SameClass);
            SetState(otherResult, ccmpst_SameClass);
            PropagateUp(result);
            PropagateUp(otherResult);
        }
    }
    result->CheckPropertyValues();
    otherResult->CheckPropertyValues();
}

// Holds a compared object as its only item without owning it, and clears the compare
// information of the object when the comparison ends, also when it fails.
class CompareHolder
{
public:
    explicit CompareHolder(TW_Borlex* object)
        : FHolder(TW_Borlex::CreateRoot(TW_Borlex::StaticClass())), FObject(object)
    {
        FHolder->Insert(std::unique_ptr<TW_Object>(object));
    }
    ~CompareHolder()
    {
        for (auto& item : FHolder->DeleteAll())
            static_cast<void>(item.release());
        FObject->Compare_BorlexCompareClear();
    }
    CompareHolder(const CompareHolder&) = delete;
    CompareHolder& operator=(const CompareHolder&) = delete;

    TW_Borlex* Get() const { return FHolder.get(); }

private:
    std::unique_ptr<TW_Borlex> FHolder;
    TW_Borlex* FObject;
};

} // namespace TWBorlexCompareTreesDetail

TClassCompareState TW_Borlex::Compare_GetCompareState() const
{
    const TW_BorlexCompare* info = Compare_CompareInfo();
    return info ? info->CompareState : ccmpst_Unknown;
}

void TW_Borlex::Compare_BorlexCompareClear()
{
    Compare_BorlexCompareFree();
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex())
            child->Compare_BorlexCompareClear();
    }
}

void TW_Borlex::Compare_CompareClasses(TW_Borlex* other, TWClass_BorlexCompareResult* leftResult,
                                       TWClass_BorlexCompareResult* rightResult)
{
    namespace Cmp = TWBorlexCompareTreesDetail;
    if (!other || !leftResult || !rightResult || leftResult == rightResult)
        return;
    leftResult->FreeAll();
    rightResult->FreeAll();
    {
        Cmp::CompareHolder left(this);
        Cmp::CompareHolder right(other);
        Cmp::Walk(left.Get(), right.Get(), leftResult, false, rightResult, true);
        Cmp::Walk(right.Get(), left.Get(), rightResult, true, leftResult, true);
    }
    leftResult->SetParentBorlex(ParentBorlex());
    rightResult->SetParentBorlex(other->ParentBorlex());
}

TW_Borlex* TW_Borlex::FindCollectionCompareItem(TW_Borlex* sourceCollection, bool& itemsEqual)
{
    itemsEqual = false;
    if (!sourceCollection)
        return nullptr;
    TWVariant key;
    const bool keyed = CollectionCompareItemID(key);
    for (const auto& item : sourceCollection->Items()) {
        TW_Borlex* candidate = item->AsBorlex();
        if (!candidate || candidate->Compare_HasCompareInfo())
            continue;
        if (keyed) {
            TWVariant candidateKey;
            if (candidate->CollectionCompareItemID(candidateKey) && candidateKey == key) {
                itemsEqual = Compare_ClassIdenticalOneWay(candidate);
                return candidate;
            }
        } else if (Compare_ClassIdenticalOneWay(candidate)) {
            itemsEqual = true;
            return candidate;
        }
    }
    return nullptr;
}

bool TW_Borlex::Compare_CanShowDifferenceDetails() const
{
    namespace Cmp = TWBorlexCompareTreesDetail;
    if (GetDisplayCompareFrame())
        return true;
    if (Cmp::IsCollection(this))
        return Compare_GetCompareState() == ccmpst_DifferentItemsOrder;
    return Compare_GetCompareState() != ccmpst_SameClassChildsDifferent;
}

TW_Borlex* TW_Borlex::Compare_FindParentClass(TClassCompareState state) const
{
    for (TW_Borlex* parent = FParentBorlex; parent && parent->Compare_HasCompareInfo();
         parent = parent->FParentBorlex) {
        if (parent->Compare_GetCompareState() == state)
            return parent;
    }
    return nullptr;
}

void TW_Borlex::Compare_AssignCompareRightClass(TW_Borlex* counterpart)
{
    namespace Cmp = TWBorlexCompareTreesDetail;
    if (!counterpart)
        return;
    TW_Borlex* shown = Cmp::LinkedObject(this);
    TW_Borlex* target = Cmp::LinkedObject(counterpart);
    if (!shown || !target)
        return;
    target->AssignClass(shown);

    auto first = TW_Borlex::CreateRoot<TWClass_BorlexCompareResult>();
    auto second = TW_Borlex::CreateRoot<TWClass_BorlexCompareResult>();
    shown->Compare_CompareClasses(target, first.get(), second.get());
    // Each node keeps mirroring its own side: this node stands for the object that was just
    // overwritten (target), the counterpart for the one copied from.
    Cmp::TakeOverResult(this, second->ResultNode());
    Cmp::TakeOverResult(counterpart, first->ResultNode());
    Cmp::Info(this)->CompareResultClass = counterpart;
    Cmp::Info(counterpart)->CompareResultClass = this;

    Cmp::CheckParentsOrder(this, counterpart);
    Cmp::PropagateUp(this);
    Cmp::PropagateUp(counterpart);
}

void TW_Borlex::Compare_SynchronizeRightClass(TW_Borlex* counterpart)
{
    namespace Cmp = TWBorlexCompareTreesDetail;
    if (!counterpart || counterpart == this)
        return;
    switch (Compare_GetCompareState()) {
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent:
    case ccmpst_MissingClass:
    case ccmpst_DifferentItemsOrder: {
        TW_Borlex* shown = Cmp::LinkedObject(this);
        if (!shown)
            return;
        if (Compare_GetCompareState() == ccmpst_MissingClass && !Cmp::LinkedObject(counterpart)) {
            // The object exists only on the other side: a copy joins the collection of this side.
            TW_Borlex* parent = counterpart->ParentBorlex();
            TW_Borlex* collection = parent ? Cmp::LinkedObject(parent) : nullptr;
            if (!collection || !Cmp::IsCollection(collection))
                return;
            Cmp::Info(counterpart)->CompareClass = collection->AddClassCopyToCollection(shown);
        }
        Compare_AssignCompareRightClass(counterpart);
        break;
    }
    case ccmpst_NewClass: {
        // The object exists only on this side and is removed from it.
        TW_Borlex* onlyHere = Cmp::LinkedObject(counterpart);
        TW_Borlex* owner = onlyHere ? onlyHere->ParentBorlex() : nullptr;
        if (!owner)
            return;
        owner->FreeI(onlyHere);
        if (Cmp::IsCollection(owner))
            owner->SetSortIDsByOrder();
        Cmp::Info(counterpart)->CompareClass = nullptr;
        Cmp::SetState(this, ccmpst_SameClass);
        Cmp::SetState(counterpart, ccmpst_SameClass);
        Cmp::CheckParentsOrder(this, counterpart);
        Cmp::PropagateUp(this);
        Cmp::PropagateUp(counterpart);
        Cmp::DetachSubtree(this, true);
        if (counterpart->ParentBorlex())
            counterpart->FreeMySelf();
        break;
    }
    default:
        break;
    }
}
