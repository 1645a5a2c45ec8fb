/*
 * Declares the typed list of server errors, in which Item may return null and AddItem returns the
 * entry to fill.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_HTTPServerError;

// The server's errors, oldest first.
class TWClass_HTTPServerErrors : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTPServerErrors)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_HTTPServerError* Item(qsizetype index) const;
    TWClass_HTTPServerError* AddItem();
};
