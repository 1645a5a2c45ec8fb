#pragma once

class TWClass_VEZO_Map;

// "Boreholes" of the agency menu: the prepared borehole layer (per user "ChildWindows\VEZO",
// value "PlenkBrgQueryName") built anew and shown whole.
class TEGIS_PlenkSearchBRG
{
public:
    // A layer the map does not hold gives 8131 with its name; false when nothing was shown.
    static bool Setup(TWClass_VEZO_Map& map);
};
