#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One visited help topic.
struct TW_BorlexHelpHistoryEntry
{
    int32_t HelpID = 0;
    QString HelpName;
};

// The topics the help window showed, to go back and forward: the entries with the current one,
// and every visit in order (at most 11). It lives as long as the program and is not stored.
class TW_BorlexHelpHistory
{
public:
    // Makes the topic the current entry: the entries after the current one go; the same topic as
    // the last entry adds nothing.
    void AddEntry(int32_t helpId, const QString& helpName);
    // Whether there is an entry before the current one; hint becomes "Previous them" and, when
    // there is, ": " and its name.
    bool CanGoPrev(QString& hint) const;
    // The id of the entry before the current one, which becomes current; -1 when there is none.
    int32_t GoPrev();
    bool CanGoNext(QString& hint) const;
    int32_t GoNext();

    qsizetype Count() const { return static_cast<qsizetype>(FEntries.size()); }
    int ActEntry() const { return FActEntry; }
    int32_t LastHelpClass() const { return FLastHelpClass; }
    const std::vector<TW_BorlexHelpHistoryEntry>& LinearHistory() const { return FLinearHistory; }

private:
    std::vector<TW_BorlexHelpHistoryEntry> FEntries;
    std::vector<TW_BorlexHelpHistoryEntry> FLinearHistory;
    int FActEntry = -1;
    int32_t FLastHelpClass = -1;
};
