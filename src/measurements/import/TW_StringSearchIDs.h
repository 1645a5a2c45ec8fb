#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <vector>

class TWClass_StringSearchID;

// A search index of text keys with integer ids, sorted ascending by key (case-sensitive, by UTF-16
// code units) when created and loaded and by Sort. Entries with the same key keep the order they
// were added in.
class TWClass_StringSearchIDs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_StringSearchIDs)

    void InitProperties() override;
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_StringSearchID* Entry(qsizetype index) const;
    // Appends without sorting: the caller sorts once all are added.
    void AddStringID(const QString& text, int32_t id);
    void Sort();
    // The id of the first entry with the text; -1 when there is none.
    int32_t FindStringID(const QString& text) const;
    // The id of the entry before (after) the first entry with the text; -1 when the text is
    // absent or that entry is the first (last).
    int32_t FindPrevID(const QString& text) const;
    int32_t FindNextID(const QString& text) const;

private:
    // The index of the first entry with the text; -1.
    qsizetype FindFirst(const QString& text) const;
    int32_t IdAt(qsizetype index) const;
};
