#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that edits the data type list of a database description: such an object answers
// this class from GetFrameClass, and the frame registry maps it to the data type list frame of the database
// side. It carries nothing itself.
class TWFrame_MeasurementDataTypesDB : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_MeasurementDataTypesDB)
};
