#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Where the ruler writes an object's text: under the object, or midway to the next one with a
// separator at every object.
enum class TSectionObjectInfoTextPosition : uint8_t
{
    spoitp_BelowObject,
    spoitp_BetweenObjects,
};

// The labelling of the distance ruler: caption, ends, the macro written per object.
class TWClass_SectionObjectInfoOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionObjectInfoOptions)

    enum : uint8_t
    {
        PropTextCaption = 1,
        PropTextLineStartOffsetX = 2,
        PropTextLineEndOffsetX = 3,
        PropTextMacro = 4,
        PropTranslateTRC = 5,
        PropTextPositionType = 6,
    };

    void InitProperties() override;
    // "Labeling".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 50; }
    // The ruler the labelling belongs to (in a scene: the element the scene stands for), so that
    // the macro editor offers that ruler's parameters.
    TW_Borlex* GetFrameInfoHandler() override;

    QString TextCaption() const { return GetPVString(PropTextCaption); }
    void SetTextCaption(const QString& value) { SetPVString(PropTextCaption, value); }
    int16_t TextLineStartOffsetX() const { return GetPVInt16(PropTextLineStartOffsetX); }
    void SetTextLineStartOffsetX(int16_t value) { SetPVInt16(PropTextLineStartOffsetX, value); }
    int16_t TextLineEndOffsetX() const { return GetPVInt16(PropTextLineEndOffsetX); }
    void SetTextLineEndOffsetX(int16_t value) { SetPVInt16(PropTextLineEndOffsetX, value); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }
    uint8_t TranslateTRC() const { return GetPVByte(PropTranslateTRC); }
    TSectionObjectInfoTextPosition TextPositionType() const;
    void SetTextPositionType(TSectionObjectInfoTextPosition value)
    {
        SetPVByte(PropTextPositionType, uint8_t(value));
    }
};
