#pragma once

// Registers the windows of the publication commands of the system tree (new, edit, delete) and
// of "Publish and export".
void PublicationsShellUi_RegisterMethodForms();
