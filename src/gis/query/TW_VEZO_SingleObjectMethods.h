#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_ObjectMethod;

// The commands offered on the objects of a map layer; the first is the layer's hotlink method.
class TWClass_VEZO_SingleObjectMethods : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_SingleObjectMethods)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 178; }

    TWClass_VEZO_ObjectMethod* Method(qsizetype index) const;
    // Appends the methods of the table that the place of the collection offers: below a query
    // layer those offered there, below a cross-section layer only those offered there, elsewhere
    // all five.
    void PrepareMethodes();
};
