#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_BufferedSectionPoints;

// A cross-section graphic a map layer shows: the document's id, its change date when its lines of
// section were copied, the copies, and the system (EPSG code, 0 for none) the graphic placed them by.
class TWClass_CrossSectionRef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CrossSectionRef)

    enum : uint8_t
    {
        PropADC_ID = 1,
        PropBufferedDate = 2,
        PropBufferedSectionPoints = 3,
        PropBufferedEPSG = 4,
    };

    void InitProperties() override;

    int32_t ADC_ID() const { return static_cast<int32_t>(GetPVWord32(PropADC_ID)); }
    void SetADC_ID(int32_t id) { SetPVWord32(PropADC_ID, static_cast<uint32_t>(id)); }
    double BufferedDate() const { return GetPVTDateTime(PropBufferedDate); }
    void SetBufferedDate(double date) { SetPVTDateTime(PropBufferedDate, date); }
    TWClass_VEZO_BufferedSectionPoints* BufferedSectionPoints() const;
    // Maps saved before the system was kept read it as 0.
    uint32_t BufferedEPSG() const { return GetPVWord32(PropBufferedEPSG); }
    void SetBufferedEPSG(uint32_t epsg) { SetPVWord32(PropBufferedEPSG, epsg); }
};
