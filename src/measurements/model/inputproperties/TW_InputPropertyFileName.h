#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Whether the file of a file-name input is read or written.
enum class TInputPropertyFileType : uint8_t
{
    ipfnt_In = 0,
    ipfnt_Out = 1,
};

// The file-name definition of an input property.
class TWClass_InputPropertyFileName : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyFileName)

    enum : uint8_t
    {
        PropFileType = 1,
        PropFileExtensions = 2,
        PropAllowInputTypeNoValue = 3,
    };

    void InitProperties() override;
    // "File name".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    TInputPropertyFileType FileType() const
    {
        return GetPVByte(PropFileType) == 1 ? TInputPropertyFileType::ipfnt_Out : TInputPropertyFileType::ipfnt_In;
    }
    void SetFileType(TInputPropertyFileType value) { SetPVByte(PropFileType, static_cast<uint8_t>(value)); }
    QString FileExtensions() const { return GetPVString(PropFileExtensions); }
    void SetFileExtensions(const QString& value) { SetPVString(PropFileExtensions, value); }
    bool AllowInputTypeNoValue() const { return GetPVBoolean(PropAllowInputTypeNoValue); }
    void SetAllowInputTypeNoValue(bool value) { SetPVBoolean(PropAllowInputTypeNoValue, value); }
};
