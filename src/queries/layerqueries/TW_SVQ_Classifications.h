#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>

class TWClass_SVQ_Operation;

// The classifications of a layer query: which layer classifications a run finds.
class TWClass_SVQ_Classifications : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Classifications)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Classifications".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 329; }

    TWClass_SVQ_Operation* Operation(qsizetype index) const;
    TWClass_SVQ_Operation* FindOperation(uint16_t id) const;
    // "<name> [<id>]" for every operation, in collection order.
    void GetOperationList(QStringList& list) const;
};
