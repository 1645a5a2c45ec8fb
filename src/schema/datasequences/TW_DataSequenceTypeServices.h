#pragma once

// Makes the object types' data-sequence types answer the object model and the editor: how many
// types an object type has, the display names and units of its sequences and the types of one
// list. Installed once at start-up.
void InstallDataSequenceTypeServices();
