#pragma once

// The command windows of the document archive (the document manager).
void ArchiveUi_RegisterMethodForms();
