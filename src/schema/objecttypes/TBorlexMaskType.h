#pragma once

#include <cstdint>

// The kind of an input mask: which data it edits, and so which owner it may be assigned to.
enum TBorlexMaskType : uint8_t
{
    gmaskt_GeneralData = 0,
    gmaskt_GeneralDataWellDesign = 1,
    gmaskt_GeneralDataLayerData = 2,
    gmaskt_GeneralDataDataSequence = 3,
    gmaskt_GeneralDataPumpTest = 4,
    gmaskt_LayerData = 5,
    gmaskt_SubLayerData = 6,
    gmaskt_FilterData = 7,
    gmaskt_GridData = 8,
    gmaskt_GraphicAttributes = 9,
    gmaskt_Documents = 10,
    gmaskt_SearchAndReplace = 11,
};
