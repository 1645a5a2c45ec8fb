/*
 * Ties the class information of the database group node to its base TWOM_Elementar.
 */
#include "shell/objectmanager/TWOMDB_DatabaseGroup.h"

BORLEX_CLASS_IMPL(TWOMDB_DatabaseGroup, TWOM_Elementar)
