#pragma once

// Installs the service that tells the link classes the report names of layout lists and the
// portal parameters of quick-view classes. Installed once at the program's start.
void InstallPortalLinkTargets();
