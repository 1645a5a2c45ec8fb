#pragma once

#include <cstdint>

// How a new design profile takes its depth boundaries, or that a dialog renames an existing
// sequence instead.
enum TSVO_DesignProfilType : uint8_t
{
    dpt_user = 0,        // boundaries entered by the user
    dpt_singleLayer = 1, // single boundaries from the layer data
    dpt_doubleLayer = 2, // double boundaries from the layer data
    dpt_rename = 3,      // no new profile: an existing sequence gets a new name
};
