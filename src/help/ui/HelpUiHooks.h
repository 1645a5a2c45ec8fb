#pragma once

// The help's windows behind the hooks of the help core: the help window (IBorlexHelpWindow) and
// the pictures of the topics (IBorlexHelpPictures). The shell installs them at start-up and
// removes them at the end, which frees the help window.
void HelpUi_InstallHooks();
void HelpUi_RemoveHooks();
