#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>

class TWClass_SVQ_Operation;

// The generalisations of a layer query: which layer packets a run builds.
class TWClass_SVQ_Generalisations : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Generalisations)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Generalisations".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 327; }
    // A generalisation that a calculation builds its packets in is kept, with a message.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_SVQ_Operation* Operation(qsizetype index) const;
    TWClass_SVQ_Operation* FindOperation(uint16_t id) const;
    // "<name> [<id>]" for every operation, in collection order.
    void GetOperationList(QStringList& list) const;
};
