/*
 * Registers a marker class on top of TW_Borlex that adds no behaviour.
 */
#include "measurements/model/TWFrame_MeasurementParameterGroupsDB.h"

BORLEX_CLASS_IMPL(TWFrame_MeasurementParameterGroupsDB, TW_Borlex)
