#pragma once

// Installs the investigation-link dialog for the tree's object creation; RemoveLinkDialogHook puts
// the previous one back.
void InstallLinkDialogHook();
void RemoveLinkDialogHook();
