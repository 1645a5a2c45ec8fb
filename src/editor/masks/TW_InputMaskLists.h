#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_InputMaskList;

// The mask lists of the mask registration, one per object type or table.
class TWClass_InputMaskLists : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputMaskLists)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_InputMaskList* List(qsizetype index) const;
    // The first list for the descriptor: case ignored, or exactly.
    TWClass_InputMaskList* FindList(const QString& descriptor, bool ignoreCase) const;
    TWClass_InputMaskList* AddList(const QString& descriptor);
};
