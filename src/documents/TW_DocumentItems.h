#pragma once

#include "foundation/model/TW_Borlex.h"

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
};
