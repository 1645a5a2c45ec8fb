#pragma once

#include <QString>

class TWClass_InputMaskRegistration;

// The input-mask part of loading the system library, without any window: the process-wide mask
// registration read from "MSKREG.SYS" of the folder, installed as the mask-registration hook, with
// the editors' remembered mask choices and mask size option read from the user's settings.
//
// A registration file that exists but does not load is reported (the error is raised) while the
// registration is installed empty and refuses to be saved, so the user's file stays as it is. A
// missing file gives an empty registration that may be saved.
void LoadInputMaskRegistration(const QString& systemLibraryFolder);
// Writes the remembered mask choices back, frees the registration with its loaded masks and
// restores the quiet default.
void FreeInputMaskRegistration();
// The process-wide registration; none before LoadInputMaskRegistration.
TWClass_InputMaskRegistration* InputMaskRegistration();
