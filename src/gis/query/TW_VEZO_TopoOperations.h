/*
 * Declares a collection class that adds typed lookup and typed appending to the base class; a
 * lookup can return null, so callers test the result.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_TopoOperation;

// The operations of a topology process, in order.
class TWClass_VEZO_TopoOperations : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TopoOperations)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 402; }

    TWClass_VEZO_TopoOperation* Operation(qsizetype index) const;
    TWClass_VEZO_TopoOperation* AddOperation();
};
