#pragma once

// The command windows of the file imports.
void ImportUi_RegisterMethodForms();

class TBorlexFrameClasses;
// The property frames of the object conversion configuration and its rules.
void RegisterImportFrameClasses(TBorlexFrameClasses& registry);
