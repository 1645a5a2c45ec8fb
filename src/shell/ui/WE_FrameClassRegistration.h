#pragma once

// Fills the program's frame registry with the frames of every subsystem, once, when the main
// window is first activated (after the system library is loaded). A second call adds nothing.
void RegisterFrameClasses();
