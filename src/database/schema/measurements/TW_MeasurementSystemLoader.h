#pragma once

#include <QString>

// The measurement part of loading the system library, without any window: the system's
// measurement description read from "INVDEF.SYS" of the folder, its parameters bound to their
// groups and its names stored as texts of their languages. Once it is loaded it answers the
// measurement questions of the lower layers (the definitions holder's children, the use of
// dictionaries by data types, the unit-system assignments of the data types, the measurement
// description of a project database); before and after, the quiet defaults answer.
//
// A file that does not load (damaged, or of the older generation that waits for the converters)
// is reported (the error is raised) while an empty description is installed that refuses to be
// saved, so the file stays as it is.
void LoadSystemMeasurementDescription(const QString& systemLibraryFolder);
// Frees the description and restores the quiet defaults.
void FreeSystemMeasurementDescription();
// Makes the system library load read the measurement description in its step. The program and
// the tests call it once at start-up.
void RegisterMeasurementSystemLibraryLoader();
