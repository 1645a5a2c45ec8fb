#pragma once

// The command windows of the file imports.
void ImportUi_RegisterMethodForms();
