#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QHash>
#include <QString>

class TWClass_DocumentItem;

// The document items of one owner, in order.
class TWClass_DocumentItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_DocumentItem* Item(qsizetype index) const;
    // The name of the item at the index; empty outside the list.
    QString GetDocumentName(qsizetype index) const;
    // Appends a new item that carries only the name.
    TWClass_DocumentItem* AddDocumentName(const QString& name);
    // Appends a new empty item.
    TWClass_DocumentItem* AddItem();
    // The first item with the id; none. Sets of thousands of documents look their items up by id
    // for every node of their folder tree, so the answer comes from an index of the ids.
    TWClass_DocumentItem* FindItemByID(int32_t documentID) const;

protected:
    void ItemListChanged() override { FIndexValid = false; }

private:
    void RebuildIndex() const;

    // Ids change after an item was added (a new document gets its id when it is stored): an
    // entry is checked against its item's id before it is trusted.
    mutable QHash<int32_t, TWClass_DocumentItem*> FIndex;
    mutable bool FIndexValid = false;
};
