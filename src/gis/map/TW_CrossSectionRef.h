#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_BufferedSectionPoints;

// A cross-section graphic a map layer shows: the document's id, its change date when its lines of
// section were copied, and the copies.
class TWClass_CrossSectionRef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CrossSectionRef)

    enum : uint8_t
    {
        PropADC_ID = 1,
        PropBufferedDate = 2,
        PropBufferedSectionPoints = 3,
    };

    void InitProperties() override;

    int32_t ADC_ID() const { return static_cast<int32_t>(GetPVWord32(PropADC_ID)); }
    void SetADC_ID(int32_t id) { SetPVWord32(PropADC_ID, static_cast<uint32_t>(id)); }
    double BufferedDate() const { return GetPVTDateTime(PropBufferedDate); }
    void SetBufferedDate(double date) { SetPVTDateTime(PropBufferedDate, date); }
    TWClass_VEZO_BufferedSectionPoints* BufferedSectionPoints() const;
};
