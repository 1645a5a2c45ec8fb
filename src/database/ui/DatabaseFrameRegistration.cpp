#include "database/ui/DatabaseFrameRegistration.h"

#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserRestriction.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "database/ui/TWFRM_BorlexUser.h"
#include "database/ui/TWFRM_BorlexUserRestriction.h"
#include "database/ui/TWFRM_BorlexUserZIROConfig.h"
#include "database/ui/TWFRM_BorlexUsersConfig.h"
#include "database/ui/TWfrm_UnitSystem.h"
#include "database/ui/datatypemanager/TWFRM_MeasurementDatatypeDB.h"
#include "database/ui/datatypemanager/TWFRM_MeasurementDatatypesDB.h"
#include "database/ui/datatypemanager/TWFRM_MeasurementParameterGroupsDB.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "measurements/model/TWFrame_MeasurementDataTypeDB.h"
#include "measurements/model/TWFrame_MeasurementDataTypesDB.h"
#include "measurements/model/TWFrame_MeasurementParameterGroupsDB.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystems.h"

void RegisterDatabaseFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_BorlexUsersConfig, TWFRM_BorlexUsersConfig>();
    registry.RegisterClass<TWClass_BorlexUsers, TWFRM_Collection>();
    registry.RegisterClass<TWClass_BorlexUser, TWFRM_BorlexUser>();
    registry.RegisterClass<TWClass_BorlexUserZIROConfig, TWFRM_BorlexUserZIROConfig>();
    registry.RegisterClass<TWClass_BorlexUserRestriction, TWFRM_BorlexUserRestriction>();
    registry.RegisterClass<TWClass_UnitSystems, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UnitSystem, TWfrm_UnitSystem>();
    registry.RegisterClass<TWFrame_MeasurementDataTypesDB, TWFRM_MeasurementDatatypesDB>();
    registry.RegisterClass<TWFrame_MeasurementDataTypeDB, TWFRM_MeasurementDatatypeDB>();
    registry.RegisterClass<TWFrame_MeasurementParameterGroupsDB, TWFRM_MeasurementParameterGroupsDB>();
}
