#pragma once

#include <cstdint>

// The kinds of input validation of a field. The ordinals are stored. An input field of a mask
// uses VNoV to VDictComboV; the later kinds come from the table structure.
enum TVAL_VType : uint8_t
{
    VNoV,        // none
    VPxPV,       // edit picture
    VRangeV,     // integer range
    VStrLV,      // list of values
    VRealV,      // real number
    VDictV,      // dictionary with search button
    VDictComboV, // dictionary drop-down list
    VMemoV,
    VPxDate,
    VPxDateTime,
    VPxTime,
    VLinkV,
    VUserBtn,
};

// How a field bound to a dictionary is entered. The ordinals are stored.
enum TVAL_InpFldType : uint8_t
{
    TV_NoDict,
    TVQC_Single,
    TVQC_Multi,
    TVQK_Single,
    TVQK_SingleNorm,
    TVQK_Multi,
    TVKK_NoEditC,
    TVKK_NoEditK,
    TVKK_EditK,
};

// Character case of a text input. The ordinals are stored.
enum TMaskItem_Edit_CharCase : uint8_t
{
    miechc_Normal,
    miechc_Lowercase,
    miechc_Uppercase,
};
