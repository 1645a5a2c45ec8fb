#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DictionaryParamDefs;

// A named free parameter of a dictionary: a text per translation language that the translation
// of code strings uses ("$TRMINUS", "$TRNUMB1", ...).
class TWClass_DictionaryParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryParam)

    enum : uint8_t
    {
        PropParamName = 1,
        PropParamDefs = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return ParamName(); }
    int32_t ClassImageIndex() const override { return 110; }
    // A new parameter gets its default definition.
    void AfterAddCollectionItem() override;

    QString ParamName() const { return GetPVString(PropParamName); }
    void SetParamName(const QString& value) { SetPVString(PropParamName, value); }
    TWClass_DictionaryParamDefs* ParamDefs() const;

    // Content of the default definition; empty (and writing does nothing) without one.
    QString DefaultContent() const;
    void SetDefaultContent(const QString& value);
    // The name begins with "$TRNUMB", case ignored.
    bool IsTRNUMBVar() const;
};
