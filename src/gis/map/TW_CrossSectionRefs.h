#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_CrossSectionRef;

// The cross-section graphics of a map layer, in order.
class TWClass_CrossSectionRefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CrossSectionRefs)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_CrossSectionRef* Ref(qsizetype index) const;
    TWClass_CrossSectionRef* AddRef(int32_t documentID);
};
