/*
 * Holds the draw flag and the offset of a single piezometer as properties that the accessors read
 * and write by id. The list class creates nine of these and reads the draw flag to fill its hide
 * flags.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One pipe string of a well column: whether it is drawn and its horizontal offset.
class TWClass_Piezometer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Piezometer)

    enum : uint8_t
    {
        PropDrawPiezometer = 1,
        PropPiezometerOffset = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 81; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool DrawPiezometer() const { return GetPVBoolean(PropDrawPiezometer); }
    void SetDrawPiezometer(bool value) { SetPVBoolean(PropDrawPiezometer, value); }
    // Signed, so an offset can go either way from zero.
    int16_t PiezometerOffset() const { return GetPVInt16(PropPiezometerOffset); }
    void SetPiezometerOffset(int16_t value) { SetPVInt16(PropPiezometerOffset, value); }
};
