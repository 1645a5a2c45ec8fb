#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that edits the data type of a database description: such an object answers
// this class from GetFrameClass, and the frame registry maps it to the data type frame of the database side.
// It carries nothing itself.
class TWFrame_MeasurementDataTypeDB : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_MeasurementDataTypeDB)
};
