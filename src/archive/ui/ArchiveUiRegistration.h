#pragma once

// The command windows of the document archive (the document manager).
void ArchiveUi_RegisterMethodForms();
// The archive's viewer of text and HTML documents, behind the document hooks.
void ArchiveUi_InstallHooks();
