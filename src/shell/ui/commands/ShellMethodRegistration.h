#pragma once

// The shell's own command windows (the system commands) in the command table; removed again.
void ShellUi_RegisterMethodForms();
void ShellUi_UnregisterMethodForms();
