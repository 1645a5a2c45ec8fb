#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that edits the parameter groups of a database data type: such an object answers
// this class from GetFrameClass, and the frame registry maps it to the parameter group frame of the database
// side. It carries nothing itself.
class TWFrame_MeasurementParameterGroupsDB : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_MeasurementParameterGroupsDB)
};
