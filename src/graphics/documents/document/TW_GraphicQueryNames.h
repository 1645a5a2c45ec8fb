#pragma once

// A frame query renamed in its property page: the layout that holds it renames every reference of
// its elements from the old name to the new one. Installed once at the program's start.
void InstallFrameQueryRenaming();
