#pragma once

#include <QString>

#include <cstdint>

// A caption of a grain-size sheet: a text and, when not 0, a unit text after a blank.
struct TGrainCaption
{
    uint16_t Text;
    uint16_t Unit;
};

QString GrainCaptionText(const TGrainCaption& caption);
