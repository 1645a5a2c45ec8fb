#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_TSQSource;

// The sources of a topology operation: A first, then B.
class TWClass_VEZO_TSQSources : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TSQSources)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_VEZO_TSQSource* Source(qsizetype index) const;
    TWClass_VEZO_TSQSource* AddSource();
};
