#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <vector>

class TBorlexIntegerCollection;
class TBorlexStringList;

// A list of numeric identifiers (unsigned 32-bit), kept as bare Word32 values in list order:
// hidden commands of a solution design and many lists of ids of other classes.
class TWClass_IDList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_IDList)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // An id list offers no clipboard commands.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Shows what the nearest parent layout group shows, else what the nearest parent layout
    // report shows.
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;

    void AddID(uint32_t id);
    void AddIDs(const std::vector<uint32_t>& ids);
    // Appends unless the id is present; true when it did.
    bool AddNotExistingID(uint32_t id);
    // -1 appends; any other index outside 0..Count raises the list-index error.
    void AtInsertID(qsizetype index, uint32_t id);

    // Frees the first item with the id; true when there was one.
    bool DeleteID(uint32_t id);
    bool HasID(uint32_t id) const { return IndexOfID(id) >= 0; }
    // -1 when absent.
    qsizetype IndexOfID(uint32_t id) const;
    // Raises the list-index error for an index outside 0..Count-1.
    uint32_t GetID(qsizetype index) const;
    // False, and nothing changed, for an index outside 0..Count-1.
    bool SetIDValueAt(qsizetype index, uint32_t value);

    // The decimal ids joined by the separator; empty for an empty list.
    QString GetSeparatedIDs(QChar separator) const;
    // Replaces the ids by the parts of text (trimmed, empty parts skipped). A part that is no id
    // raises a conversion error (the ids before it stay) or, with ignoreExceptions, is skipped.
    // With sortIDs the result is sorted ascending.
    void SetSeparatedIDs(const QString& text, QChar separator, bool sortIDs, bool ignoreExceptions);
    // The ids of text read as SetSeparatedIDs reads them, but all or nothing: false at the first
    // part that is no id, which badPart then holds (ids is then empty).
    static bool ParseSeparatedIDs(const QString& text, QChar separator, std::vector<uint32_t>& ids,
                                  QString& badPart);
    // Replaces the ids by the lines of the list; lines that are no id are skipped.
    void SetIDsFromList(const TBorlexStringList& list);
    // Clears the list, then adds every id as decimal text.
    void GetIDsToList(TBorlexStringList& list) const;
    // Appends the ids to the integer list (as their 32-bit patterns).
    void CopyIds(TBorlexIntegerCollection& list) const;
};
