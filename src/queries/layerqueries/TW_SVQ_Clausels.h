#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_SVQ_Clausel;

// The clauses of a layer query.
class TWClass_SVQ_Clausels : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Clausels)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Single conditions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 322; }
    // A clause that a layer classification's condition names is kept, with a message.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_SVQ_Clausel* Clausel(qsizetype index) const;
    // The clause of the id; none without one.
    TWClass_SVQ_Clausel* FindClausel(uint16_t id) const;
    // Prepares every clause, in collection order.
    void Prepare();
};
