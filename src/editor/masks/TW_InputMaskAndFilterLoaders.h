#pragma once

// Puts the loaders of the data editors' definitions into the system library load: the input-mask
// registration ("MSKREG.SYS") and the data-sequence import filters ("SONIFLTR.SYS"). The program
// calls it once at start-up before the load; tests call it to load as the program does.
void RegisterInputMaskAndFilterLoaders();
