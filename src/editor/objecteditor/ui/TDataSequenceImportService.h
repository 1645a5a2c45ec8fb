#pragma once

// The data-sequence page's import through the program's import filters and dialogs; installed
// with the program's windows and removed with them.
void InstallDataSequenceImportService();
void RemoveDataSequenceImportService();
