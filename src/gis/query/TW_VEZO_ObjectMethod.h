#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One entry of the fixed table of object methods: the command a click on an object of a map layer
// starts in hotlink mode.
struct TVEZOObjectMethodInfo
{
    uint8_t MethodID;
    uint16_t TextNumber;
    int32_t SmallIcon;
    int32_t Tag;
    int32_t CursorID;
    bool OnQueryLayers;
    bool OnCrossSectionLayers;
};

// The five methods in the order the frame lists them.
const TVEZOObjectMethodInfo* VEZOObjectMethodTable(qsizetype& count);

// A command offered on the objects of a map layer.
class TWClass_VEZO_ObjectMethod : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_ObjectMethod)

    enum : uint8_t
    {
        PropMethodID = 1,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // The text of the method's table entry; empty for an id the table does not list.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }

    uint8_t MethodID() const { return GetPVByte(PropMethodID); }
    void SetMethodID(uint8_t id) { SetPVByte(PropMethodID, id); }
    // -1 each for an id the table does not list.
    int32_t SmallMethodIcon() const;
    int32_t Tag() const;
    int32_t CursorID() const;

private:
    const TVEZOObjectMethodInfo* Info() const;
};
