#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>

class TWClass_WLObjectID;

// The objects handed to a link's target.
class TWClass_WLObjectIDs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLObjectIDs)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 158; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_WLObjectID* Item(qsizetype index) const;
    TWClass_WLObjectID* AddItem();
    // All items replaced by one per line of list, in list order.
    void SetFromList(const QStringList& list);
};
