#pragma once

// Makes the object types' data-sequence types answer the object model: how many types an object
// type has and the display names of its sequences. Installed once at start-up.
void InstallDataSequenceTypeServices();
