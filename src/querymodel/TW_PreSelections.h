/*
 * Declares a collection node that holds pre-selections, with typed lookup and adding on top of the
 * untyped item access of TW_Borlex.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_PreSelection;

// The named pre-selections of a measuring-point query.
class TWClass_PreSelections : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PreSelections)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_PreSelection* Item(qsizetype index) const;
    TWClass_PreSelection* AddPreSelection();
};
