#pragma once

class TBorlexFrameClasses;

// The command windows of the geotechnical evaluations (grain-size configuration and its import).
void GeotechnicsUi_RegisterMethodForms();
// The property frames of the grain-size configuration.
void RegisterGeotechnicsFrameClasses(TBorlexFrameClasses& registry);
// The dialogs the geotechnical model asks for through its hooks.
void GeotechnicsUi_InstallHooks();
void GeotechnicsUi_RemoveHooks();
