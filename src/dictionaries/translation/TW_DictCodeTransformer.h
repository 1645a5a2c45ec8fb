#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DictCodeTransformDictionaries;
class TWClass_DictCodeTransformDictionary;

// How the coded fields of a source table become fields of a destination table when objects are
// converted into another object type: the field pairs with their code mappings.
class TWClass_DictCodeTransformer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictCodeTransformer)

    enum : uint8_t
    {
        PropDictCodeTransformDictionaries = 1,
        PropDstTabName = 2,
        PropSrcTabName = 3,
        PropName = 4,
    };

    void InitProperties() override;
    // Name; "General data transformation" while it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 168; }
    // Inside a list of table conversions the tabbed frame.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    TWClass_DictCodeTransformDictionaries* DictCodeTransformDictionaries() const;
    QString DstTabName() const { return GetPVString(PropDstTabName); }
    void SetDstTabName(const QString& name) { SetPVString(PropDstTabName, name); }
    QString SrcTabName() const { return GetPVString(PropSrcTabName); }
    void SetSrcTabName(const QString& name) { SetPVString(PropSrcTabName, name); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }

    // The code of the source field as the destination gets it: the output code of the first
    // mapping of the code among the pairs of that input field (compared exactly), with its
    // alternative field and tag when it has one; the code itself when none maps it.
    void TranformCode(const QString& inputDictionary, const QString& inputCode, bool& useTags,
                      QString& alternativField, QString& outputCode) const;
    QString TranformCode(const QString& inputDictionary, const QString& inputCode) const;
    // The first pair of the table with the input and output fields (all compared ignoring case).
    TWClass_DictCodeTransformDictionary* GetDictionary(const QString& typeIn, const QString& typeOut,
                                                       const QString& tabName) const;
};
