#pragma once

class TBorlexFrameClasses;

// The command windows of the document archive (the document manager).
void ArchiveUi_RegisterMethodForms();
// The archive's viewer of text and HTML documents and its add-document dialog for graphics of
// other windows, behind the document hooks.
void ArchiveUi_InstallHooks();
// The pages of the file-name import formats and of the files they assign.
void RegisterArchiveFrameClasses(TBorlexFrameClasses& registry);
