#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_FavouredURL;

// The portal links of a node, in their order.
class TWClass_FavouredURLs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FavouredURLs)

    void InitProperties() override;
    void AfterComplete() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Portal links"; below a query's favoured links "For query" or "For results of the query".
    QString GetUserClassName() const override;

    // None outside the list.
    TWClass_FavouredURL* FavouredURL(qsizetype index) const;
    TWClass_FavouredURL* AddFavouredURL();
};
