#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_InputProperty;

// A list of input-property definitions.
class TWClass_InputProperties : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputProperties)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Input parameters".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_InputProperty* Property(qsizetype index) const;
    // The property with the GUID; none.
    TWClass_InputProperty* FindPropertyByGUID(const QString& guid) const;
    // The position of the property in the list; -1.
    qsizetype IndexOfGUID(const QString& guid) const;
    // The field definition of every property takes its unit.
    void PrepareUnitFieldDef();
};
