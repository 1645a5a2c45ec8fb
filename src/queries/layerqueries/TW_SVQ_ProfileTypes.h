#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>

class TWClass_SVQ_Operation;

// The profile types of a layer query: which layer packet sequences a run finds.
class TWClass_SVQ_ProfileTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_ProfileTypes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Profile types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 252; }

    TWClass_SVQ_Operation* Operation(qsizetype index) const;
    TWClass_SVQ_Operation* FindOperation(uint16_t id) const;
    // "<name> [<id>]" for every operation, in collection order.
    void GetOperationList(QStringList& list) const;
};
