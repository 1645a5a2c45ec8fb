#pragma once

// Ground descriptions for tests outside the ground-description subsystem: a small configuration
// and described layers made through the description model, as the ground-description editor
// makes them.

#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_UGL_Borehole;
class TWClass_UGL_Layer;

// Standard 1 "Example": property 1 "Principal soil type"; ground types 1 "Coarse soil" and
// 2 "Fine soil", both describing property 1.
std::unique_ptr<TWClass_UGL_Conf> MinimalGroundConfiguration();

// A main layer of the borehole down to the bottom, of the ground type, with the principal soil
// type (none when empty).
TWClass_UGL_Layer& AddDescribedLayer(TWClass_UGL_Borehole& borehole, double bottom, uint16_t groundType,
                                     const QString& soil);
