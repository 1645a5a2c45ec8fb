#pragma once

// The map window reads the nodes of the object tree through this reader.
void MapNodeReader_Install();
void MapNodeReader_Remove();
