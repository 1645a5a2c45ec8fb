/*
 * Declares the record list, whose Item gives a typed pointer, or null for an entry of another
 * class.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_WQQueryDef;

// A list of stored-query records.
class TWClass_WQQueryDefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQQueryDefs)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQQueryDef* Item(qsizetype index) const;
};
