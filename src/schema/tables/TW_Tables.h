#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_Table;

// A collection of in-memory tables. Tables are found by descriptor or display name, ignoring
// case (A to Z); the first match wins.
class TWClass_Tables : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Tables)

    // --- Object-model hooks ---
    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 461; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // One node per table, in order.
    void TreeViewUI_CreateChildNodes() override;

    // --- Look-ups ---
    // None for an index outside the list.
    TWClass_Table* Table(qsizetype index) const;
    TWClass_Table* FindTableByDescriptor(const QString& descriptor) const;
    TWClass_Table* FindTableByDisplayName(const QString& displayName) const;
    // Frees the first table with the descriptor; nothing when there is none.
    void DeleteTableByDescriptor(const QString& descriptor);
};
