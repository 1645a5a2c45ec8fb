#pragma once

// The shell's own command windows (the system commands, and those that act across the subsystems:
// creating objects, installing object types) in the command table; removed again.
void ShellUi_RegisterMethodForms();
void ShellUi_UnregisterMethodForms();
