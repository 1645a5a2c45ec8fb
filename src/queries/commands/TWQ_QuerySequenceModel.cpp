/*
 * Edits the sequence of a query in a private working list and copies that list back only on
 * Accept. The constructor fills it from the query's present sequence; Add, Delete, MoveUp,
 * MoveDown and ChangeParams then work on these copies alone. Entries are addressed by their
 * position in the list, so a caller has to take new positions after each change. Add, Delete and
 * the moves renumber the sort IDs whenever they have removed or reordered entries.
 */
#include "queries/commands/TWQ_QuerySequenceModel.h"

#include "foundation/resources/LocalizedString.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"

#include <algorithm>

namespace TWQQuerySequenceModelDetail {

constexpr uint16_t TextExplanation = 2131;
constexpr uint16_t TextUsedQueries = 2107;

} // namespace TWQQuerySequenceModelDetail

using namespace TWQQuerySequenceModelDetail;

TWQ_QuerySequenceModel::TWQ_QuerySequenceModel(TPJO_Database* database, TWClass_WQQuery& query)
    : FDatabase(database), FQuery(query), FWork(TW_Borlex::CreateRoot<TWClass_WQSingleQueries>())
{
    // A query without a sequence starts with an empty working list.
    if (const TWClass_WQSingleQueries* sequence = query.Queries()->SequenceQueries())
        FWork->AssignClass(sequence);
    // The copies find their query through the working list, so that the parameter dialog and the
    // SQL builder look their fields up as in the query's own sequence.
    FWork->SetParentBorlex(query.Queries());
}

// Defined here because the header only forward-declares the list class, and the unique_ptr needs
// the complete type to delete it.
TWQ_QuerySequenceModel::~TWQ_QuerySequenceModel() = default;

TWClass_WQSingleQueries* TWQ_QuerySequenceModel::Available() const
{
    return FQuery.Queries()->SingleQueries();
}

QString TWQ_QuerySequenceModel::Explanation()
{
    return LocalizedStringFmt(TextExplanation, {LocalizedString(TextUsedQueries)});
}

QString TWQ_QuerySequenceModel::AvailableDescription(int index) const
{
    const TWClass_WQSingleQueries* available = Available();
    if (!available || index < 0 || index >= available->Count() || !available->Item(index))
        return QString();
    return available->Item(index)->QueryDescription();
}

// Gives null for a position outside the list, so callers can pass a selection without checking it
// first.
TWClass_WQSingleQuery* TWQ_QuerySequenceModel::UsedAt(int index) const
{
    return index >= 0 && index < FWork->Count() ? FWork->Item(index) : nullptr;
}

QString TWQ_QuerySequenceModel::UsedDescription(int index) const
{
    TWClass_WQSingleQuery* single = UsedAt(index);
    if (!single)
        return QString();
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    return helper->GetConditionDescription(FDatabase, *single);
}

bool TWQ_QuerySequenceModel::CanChangeParams(const std::vector<int>& selected) const
{
    if (selected.size() != 1)
        return false;
    const TWClass_WQSingleQuery* single = UsedAt(selected.front());
    return single && single->Where()->HasParams();
}

bool TWQ_QuerySequenceModel::Add(int availableIndex, const TAskParams& ask)
{
    const TWClass_WQSingleQueries* available = Available();
    if (!available || availableIndex < 0 || availableIndex >= available->Count())
        return false;
    const TWClass_WQSingleQuery* source = available->Item(availableIndex);
    if (!source)
        return false;
    // The copy joins the working list before its parameters are asked, so that it already has its
    // place under the query while the callback runs. It is taken out again when the callback is
    // missing or returns false.
    TWClass_WQSingleQuery* copy = FWork->AddSingleQuery();
    copy->AssignClass(source);
    if (copy->Where()->HasParams() && !(ask && ask(*copy))) {
        FWork->FreeI(copy);
        FWork->SetSortIDsByOrder();
        return false;
    }
    return true;
}

void TWQ_QuerySequenceModel::Delete(const std::vector<int>& selected)
{
    // Pointers are collected before anything is freed, because each removal shifts the positions
    // behind it. Deleting 0 and 1 from A, B, C by position would remove A and then C.
    std::vector<const TW_Object*> gone;
    for (const int index : selected) {
        if (TWClass_WQSingleQuery* single = UsedAt(index))
            gone.push_back(single);
    }
    for (const TW_Object* single : gone)
        FWork->FreeI(single);
    FWork->SetSortIDsByOrder();
}

std::vector<int> TWQ_QuerySequenceModel::MoveUp(const std::vector<int>& selected)
{
    // Working from the top down lets a selected block move as one. An entry stays when it is first
    // or when the place above is held by a selected entry already handled: from A, B, C, D with 0,
    // 1 and 3 selected, only D moves, giving A, B, D, C and the positions 0, 1, 2.
    std::vector<int> sorted = selected;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> moved;
    for (const int index : sorted) {
        if (index <= 0 || index >= FWork->Count() ||
            std::find(moved.begin(), moved.end(), index - 1) != moved.end()) {
            moved.push_back(index);
            continue;
        }
        FWork->MoveItem(index, index - 1);
        moved.push_back(index - 1);
    }
    FWork->SetSortIDsByOrder();
    return moved;
}

std::vector<int> TWQ_QuerySequenceModel::MoveDown(const std::vector<int>& selected)
{
    std::vector<int> sorted = selected;
    // Mirror image of MoveUp, so the lowest entry goes first; in ascending order an entry would
    // run into its selected neighbour.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    std::vector<int> moved;
    for (const int index : sorted) {
        if (index < 0 || index + 1 >= FWork->Count() ||
            std::find(moved.begin(), moved.end(), index + 1) != moved.end()) {
            moved.push_back(index);
            continue;
        }
        FWork->MoveItem(index, index + 1);
        moved.push_back(index + 1);
    }
    FWork->SetSortIDsByOrder();
    // The positions were gathered from the bottom up and are returned in ascending order, as
    // MoveUp does.
    std::sort(moved.begin(), moved.end());
    return moved;
}

void TWQ_QuerySequenceModel::ChangeParams(int index, const TAskParams& ask)
{
    if (TWClass_WQSingleQuery* single = UsedAt(index); single && ask)
        ask(*single);
}

// An empty working list is refused, so the query's sequence cannot be emptied this way. The list
// is copied, not handed over, and the model can still be used afterwards.
bool TWQ_QuerySequenceModel::Accept()
{
    if (FWork->Count() == 0)
        return false;
    TWClass_WQSingleQueries* sequence = FQuery.Queries()->SequenceQueries();
    if (!sequence)
        return false;
    sequence->AssignClass(FWork.get());
    return true;
}
