#pragma once

#include "export/ui/publish/TMeth_Publication.h"

// Registers the window of "Publish and export"; the shell hands over how a tree node becomes a
// node of the publication methods.
void ExportUi_RegisterPublicationForms(const TPublicationNodeFactory& nodeFactory);
