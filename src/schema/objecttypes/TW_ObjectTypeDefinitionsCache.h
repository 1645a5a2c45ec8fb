#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_ObjectTypeDefinitions;

// Definitions of single object types: each item holds one object type with the structures it
// lists, taken from some larger definitions.
class TWClass_ObjectTypeDefinitionsCache : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeDefinitionsCache)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_ObjectTypeDefinitions* Item(qsizetype index) const;
    // The first item whose first object type has the descriptor (ignoring case); items without
    // object types are passed over.
    TWClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& objectTypeDescriptor) const;
    // The item of the object type; a new one with a copy of the object type and its structures
    // from the source when there is none yet.
    TWClass_ObjectTypeDefinitions* AddObjectTypeDefinitions(const TWClass_ObjectTypeDefinitions& source,
                                                            const QString& objectTypeDescriptor);
};
