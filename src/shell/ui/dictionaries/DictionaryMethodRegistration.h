#pragma once

// Registers the command windows of the dictionary nodes of the system tree (edit, delete, export
// one or all dictionaries, properties of an outside dictionary) with the command handler.
void DictionaryUi_RegisterMethodForms();
