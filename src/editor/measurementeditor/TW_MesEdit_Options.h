#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How the start and end of the time-line ruler's range are entered.
enum TMesEditRulerRangeEditType : uint8_t
{
    tlre_buttoncalendar = 0,
    tlre_buttonedit = 1,
    tlre_edit = 2,
};

// The measurement editor's general choices of one user: the last data type, investigation type and
// sample type, the height of the preview area and how the ruler's range is entered. One object per
// editor window, read from the per-user registry ("ChildWindows\", section "MesEdit") when the
// window is made and written back when it goes.
class TWClass_MesEdit_Options : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesEdit_Options)

    enum : uint8_t
    {
        PropLastDataType = 1,
        PropLastInvType = 2,
        PropLastSampleType = 3,
        PropGraphicHeight = 4,
        PropRulerRangeEditType = 5,
        PropSaveRulerRangeBetweenDataType = 6,
    };

    void InitProperties() override;

    QString LastDataType() const { return GetPVString(PropLastDataType); }
    void SetLastDataType(const QString& descriptor) { SetPVString(PropLastDataType, descriptor); }
    QString LastInvType() const { return GetPVString(PropLastInvType); }
    void SetLastInvType(const QString& descriptor) { SetPVString(PropLastInvType, descriptor); }
    int16_t LastSampleType() const { return GetPVInt16(PropLastSampleType); }
    void SetLastSampleType(int16_t sampleType) { SetPVInt16(PropLastSampleType, sampleType); }
    int16_t GraphicHeight() const { return GetPVInt16(PropGraphicHeight); }
    void SetGraphicHeight(int16_t height) { SetPVInt16(PropGraphicHeight, height); }
    TMesEditRulerRangeEditType RulerRangeEditType() const;
    void SetRulerRangeEditType(TMesEditRulerRangeEditType editType);
    bool SaveRulerRangeBetweenDataType() const { return GetPVBoolean(PropSaveRulerRangeBetweenDataType); }
    void SetSaveRulerRangeBetweenDataType(bool save)
    {
        SetPVBoolean(PropSaveRulerRangeBetweenDataType, save);
    }

    void ReadFromRegistry();
    void WriteToRegistry() const;

    // The stored integer of "ControllerEditType" and back: 1 and 2 as named, anything else the
    // calendar button.
    static TMesEditRulerRangeEditType RulerRangeEditTypeOfStored(int32_t stored);
    static int32_t StoredOfRulerRangeEditType(TMesEditRulerRangeEditType editType);

    static const QString RegistryKey;
    static const QString RegistrySection;
};
