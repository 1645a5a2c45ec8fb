#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_MesImportInvid;

// The measuring-point assignments of an older import parameter record, in order.
class TWClass_MesImportInvidlist : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesImportInvidlist)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_MesImportInvid* Invid(qsizetype index) const;
};
