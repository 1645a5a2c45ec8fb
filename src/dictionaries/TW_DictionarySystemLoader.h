#pragma once

#include <QString>

class TWClass_DictionaryRegistration;

// The dictionary part of loading the system library, without any window: the process-wide
// dictionary registration read from "DICREG.SYS" of the folder, with the agency run-time items and
// the ground-description dictionaries registered and the items sorted by display name. Once it is
// loaded the registration, the translation types and the dictionary look-ups of tables are what
// the rest of the program asks; before and after, the quiet defaults answer.
//
// A registration file that exists but does not load is reported (the error is raised) while the
// registration is installed empty and refuses to be saved, so the user's file stays as it is. A
// missing file gives an empty registration that may be saved.
void LoadDictionaryRegistration(const QString& systemLibraryFolder);
// Frees the registration with every loaded dictionary and restores the quiet defaults.
void FreeDictionaryRegistration();
// The process-wide registration; none before LoadDictionaryRegistration.
TWClass_DictionaryRegistration* DictionaryRegistration();

// Takes over the dictionaries' step of the system library load (once per process; later calls do
// nothing): "DICREG.SYS" is loaded, then the step's former loader (the ground-description
// configurations), whose dictionaries are registered afterwards. Freeing frees the registration
// first, then what the former loader made.
void RegisterDictionarySystemLibraryStep();
