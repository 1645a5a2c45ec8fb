#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/hooks/IBorlexElementReferences.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_QVC_ElementReference;

// The element references a document offers for one selector.
class TWClass_QVC_ElementReferences : public TW_Borlex, public IBorlexElementReferences
{
    BORLEX_CLASS(TWClass_QVC_ElementReferences)

    static constexpr uint16_t ClassNumber = 1050;

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_QVC_ElementReference* Reference(qsizetype index) const;
    TWClass_QVC_ElementReference* AddReference(const QString& name, TW_Borlex* element, TW_Borlex* detail);
    void AddElementReference(const QString& name, TW_Borlex* element, TW_Borlex* detail) override
    {
        AddReference(name, element, detail);
    }
    // The list emptied, then each reference's name with the reference as the list object.
    void BuildList(TBorlexStringList& list) const;
};
