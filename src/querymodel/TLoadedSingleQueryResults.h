#pragma once

#include "querymodel/TW_WQTypes.h"

#include <QString>

#include <memory>
#include <vector>

class TWClass_Table;

// The cached result of a frame query for one frame object.
struct TLoadedSingleQueryResult
{
    TLoadedSingleQueryResult();
    ~TLoadedSingleQueryResult();
    TLoadedSingleQueryResult(const TLoadedSingleQueryResult&) = delete;
    TLoadedSingleQueryResult& operator=(const TLoadedSingleQueryResult&) = delete;

    TWQResultObjectType ResultObjectType = tmofot_location;
    // The object ident of the frame object.
    QString ResultINVID;
    // Created with the entry.
    std::unique_ptr<TWClass_Table> ResultTable;
};

// The cache of frame results of a single query, one entry per frame object.
class TLoadedSingleQueryResults
{
public:
    TLoadedSingleQueryResults();
    ~TLoadedSingleQueryResults();
    TLoadedSingleQueryResults(const TLoadedSingleQueryResults&) = delete;
    TLoadedSingleQueryResults& operator=(const TLoadedSingleQueryResults&) = delete;

    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    TLoadedSingleQueryResult* At(qsizetype index) const
    {
        return FItems.at(static_cast<size_t>(index)).get();
    }
    // A new entry with an empty table.
    TLoadedSingleQueryResult* Add(TWQResultObjectType objectType, const QString& invid);
    // The first entry of the type and ident (case-sensitive); none when absent.
    TLoadedSingleQueryResult* FindResult(TWQResultObjectType objectType, const QString& invid) const;
    // Frees every entry without an ident.
    void ClearEmptyINVIDResults();
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TLoadedSingleQueryResult>> FItems;
};
