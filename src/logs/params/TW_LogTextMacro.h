#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QString>

#include <cstdint>

// The text macro of the layer texts and how it is evaluated. For every kind but UserDef the log
// takes the object's default macro of that kind.
class TWClass_LogTextMacro : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogTextMacro)

    enum : uint8_t
    {
        PropTextType = 1,
        PropTextMacro = 2,
        PropIgnoreBackSlashInDBFields = 3,
        PropReduce = 4,
        PropIgnoreUnknownFields = 5,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Text macro".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 50; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The nearest graphic element above, which builds the table lists of the property page.
    TW_Borlex* GetFrameInfoHandler() override;

    TWB_WhatText TextType() const;
    void SetTextType(TWB_WhatText value) { SetPVByte(PropTextType, static_cast<uint8_t>(value)); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }
    // A backslash in a field value is no line break.
    bool IgnoreBackSlashInDBFields() const { return GetPVBoolean(PropIgnoreBackSlashInDBFields); }
    void SetIgnoreBackSlashInDBFields(bool value) { SetPVBoolean(PropIgnoreBackSlashInDBFields, value); }
    // Neighbouring layers with equal signs and texts become one.
    bool Reduce() const { return GetPVBoolean(PropReduce); }
    void SetReduce(bool value) { SetPVBoolean(PropReduce, value); }
    bool IgnoreUnknownFields() const { return GetPVBoolean(PropIgnoreUnknownFields); }
    void SetIgnoreUnknownFields(bool value) { SetPVBoolean(PropIgnoreUnknownFields, value); }
};
