#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/W3_TC.h"

#include <QString>

#include <cstdint>

class TWClass_BasicDrawCommands;
class TWClass_BasicDrawCommandsSet;
class TWClass_IntRectangle;

// One sign of a sign library: its number and name, how the fill engine lays it out, its cell
// (box) size, background and sign colour, drawing extent and, for each of its up to three parts,
// a list of filled and a list of outline commands.
class TWClass_BasicSign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BasicSign)

    enum : uint8_t
    {
        PropSignNumber = 1,
        PropSignName = 2,
        PropSignType = 3,
        PropSignHWide = 4,
        PropSignVWide = 5,
        PropBKColor = 6,
        PropSYColor = 7,
        PropDrawExt = 8,
        PropFillDrawCommandsSet = 9,
        PropEmptyDrawCommandsSet = 10,
    };
    static constexpr int PartCount = 3;

    void InitProperties() override;
    // Loaded signs with fewer lists get the missing ones.
    void CheckPropertyValues() override;

    uint16_t SignNumber() const { return GetPVWord16(PropSignNumber); }
    void SetSignNumber(uint16_t number) { SetPVWord16(PropSignNumber, number); }
    QString SignName() const { return GetPVString(PropSignName); }
    void SetSignName(const QString& name) { SetPVString(PropSignName, name); }
    TSgnDrawType SignType() const { return TSgnDrawType(GetPVByte(PropSignType)); }
    void SetSignType(TSgnDrawType type) { SetPVByte(PropSignType, type); }
    // The box width and height.
    uint16_t SignHWide() const { return GetPVWord16(PropSignHWide); }
    void SetSignHWide(uint16_t width) { SetPVWord16(PropSignHWide, width); }
    uint16_t SignVWide() const { return GetPVWord16(PropSignVWide); }
    void SetSignVWide(uint16_t height) { SetPVWord16(PropSignVWide, height); }
    // Colour values 0x00BBGGRR.
    uint32_t BKColor() const { return uint32_t(GetPVInt32(PropBKColor)); }
    void SetBKColor(uint32_t color) { SetPVInt32(PropBKColor, int32_t(color)); }
    uint32_t SYColor() const { return uint32_t(GetPVInt32(PropSYColor)); }
    void SetSYColor(uint32_t color) { SetPVInt32(PropSYColor, int32_t(color)); }
    TWClass_IntRectangle* DrawExt() const;
    TWClass_BasicDrawCommandsSet* FillDrawCommandsSet() const;
    TWClass_BasicDrawCommandsSet* EmptyDrawCommandsSet() const;

    // Appends empty lists until each set holds at least three; further lists stay.
    void PrepareCommandSets();
    // The list at the 0-based index of the filled (fill) or the outline set; none out of range.
    TWClass_BasicDrawCommands* GetCommands(qsizetype index, bool fill) const;
    // At least one command in the lists 0 to 2 of either set.
    bool HasCommands() const;
};
