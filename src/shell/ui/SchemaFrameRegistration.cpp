/*
 * Pairs the schema's classes with the property frames that display them, all in the registry
 * passed in. The first type of a pair is the class being shown and the second is its frame, so a
 * class added here needs both.
 */
#include "shell/ui/SchemaFrameRegistration.h"

#include "dictionaries/ui/TWFRM_TableStructure.h"
#include "editor/ui/TWFRM_InputMasksRef.h"
#include "editor/ui/TWFRM_ObjectType.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "schema/fields/TWFrame_FieldDefUnits.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_InputMasksRef.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/tables/TWFrame_SingleRecordView.h"
#include "schema/tables/TWFrame_TableCompareView.h"
#include "schema/tables/TWFrame_TableStructuresCollection.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TWFRM_FieldDef_FieldUnit.h"
#include "schema/ui/TWFRM_FieldDefs_LocStrs.h"
#include "schema/ui/TWFRM_LocalizeStrings.h"
#include "schema/ui/TWFRM_ObjectTypeInputCategory.h"
#include "schema/ui/TWFRM_ObjectTypeVars.h"
#include "schema/ui/TWFRM_ObjectTypeVersionOptionSet.h"
#include "schema/ui/TWFRM_SingleRecordView.h"
#include "schema/ui/TWFRM_StringResourceEntry.h"
#include "schema/ui/TWFRM_Table.h"
#include "schema/ui/TWFRM_TableCompareView.h"

void RegisterSchemaFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_FieldDefs, TWFRM_FieldDefs_LocStrs>();
    // Despite its prefix, TWFrame_FieldDefUnits stands on the side of the shown class. The same
    // holds for the other TWFrame_ types below, whose frames carry the prefix TWFRM_.
    registry.RegisterClass<TWFrame_FieldDefUnits, TWFRM_FieldDef_FieldUnit>();
    registry.RegisterClass<TWClass_TableStructure, TWFRM_TableStructure>();
    // Uses the general collection frame from gui instead of one of its own.
    registry.RegisterClass<TWFrame_TableStructuresCollection, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Table, TWFRM_Table>();
    registry.RegisterClass<TWFrame_TableCompareView, TWFRM_TableCompareView>();
    registry.RegisterClass<TWFrame_SingleRecordView, TWFRM_SingleRecordView>();
    registry.RegisterClass<TWClass_ObjectType, TWFRM_ObjectType>();
    registry.RegisterClass<TWClass_ObjectTypeVars, TWFRM_ObjectTypeVars>();
    registry.RegisterClass<TWClass_ObjectTypeInputCategory, TWFRM_ObjectTypeInputCategory>();
    registry.RegisterClass<TWClass_ObjectTypeVersionOptionSet, TWFRM_ObjectTypeVersionOptionSet>();
    registry.RegisterClass<TWClass_InputMasksRef, TWFRM_InputMasksRef>();
    // This class and the next come from the foundation, but their frames belong to the schema UI,
    // so they are paired here; RegisterFoundationFrameClasses handles the single
    // TWClass_LocalizeString.
    registry.RegisterClass<TWClass_LocalizeStrings, TWFRM_LocalizeStrings>();
    registry.RegisterClass<TWClass_StringResourceEntry, TWFRM_StringResourceEntry>();
}
