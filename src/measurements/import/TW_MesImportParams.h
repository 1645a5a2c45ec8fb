#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_MesImportParam;

// The field assignments of an older import parameter record, in order.
class TWClass_MesImportParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesImportParams)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_MesImportParam* Param(qsizetype index) const;
};
