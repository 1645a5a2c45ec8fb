/*
 * Keeps the back and forward positions of the help window and, separately, a short log of visits.
 * AddEntry cuts off the forward entries and appends, while GoPrev and GoNext only move the index
 * and leave the log and the last topic alone.
 */
#include "help/TW_BorlexHelpHistory.h"

#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

namespace TWBorlexHelpHistoryDetail {

constexpr uint16_t TextPrevious = 3335; // "Previous them"
constexpr uint16_t TextNext = 3336;     // "Next theme"
constexpr size_t LinearHistoryKept = 10;

} // namespace TWBorlexHelpHistoryDetail

void TW_BorlexHelpHistory::AddEntry(int32_t helpId, const QString& helpName)
{
    FLastHelpClass = helpId;
    // With three entries and the first one current, the second and third go. The current entry is
    // then the last, so the check below compares with it.
    if (FActEntry + 1 < Count())
        FEntries.erase(FEntries.begin() + (FActEntry + 1), FEntries.end());
    if (!FEntries.empty() && FEntries.back().HelpID == helpId)
        return;
    FEntries.push_back({helpId, helpName});
    FActEntry = static_cast<int>(Count()) - 1;
    // Trimming to ten happens before the append, hence the maximum of eleven.
    while (FLinearHistory.size() > TWBorlexHelpHistoryDetail::LinearHistoryKept)
        FLinearHistory.erase(FLinearHistory.begin());
    FLinearHistory.push_back(FEntries.back());
}

bool TW_BorlexHelpHistory::CanGoPrev(QString& hint) const
{
    // The hint gets its base text even when the result is false.
    hint = LocalizedString(TWBorlexHelpHistoryDetail::TextPrevious);
    if (FActEntry < 1 || FActEntry >= Count())
        return false;
    hint += u": "_s + FEntries[static_cast<size_t>(FActEntry - 1)].HelpName;
    return true;
}

int32_t TW_BorlexHelpHistory::GoPrev()
{
    QString hint;
    if (!CanGoPrev(hint))
        return -1;
    // CanGoPrev has ensured an index of at least 1.
    --FActEntry;
    return FEntries[static_cast<size_t>(FActEntry)].HelpID;
}

bool TW_BorlexHelpHistory::CanGoNext(QString& hint) const
{
    hint = LocalizedString(TWBorlexHelpHistoryDetail::TextNext);
    if (FActEntry < 0 || FActEntry >= Count() - 1)
        return false;
    hint += u": "_s + FEntries[static_cast<size_t>(FActEntry + 1)].HelpName;
    return true;
}

int32_t TW_BorlexHelpHistory::GoNext()
{
    QString hint;
    if (!CanGoNext(hint))
        return -1;
    ++FActEntry;
    return FEntries[static_cast<size_t>(FActEntry)].HelpID;
}
