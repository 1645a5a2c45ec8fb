#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TWClass_UGL_Borehole;

// The user's choice among the description styles of a standard (each entry a name with its style
// macro in brackets): true on OK with description holding the chosen entry, changed set when it
// differs from the preselected one. While nothing is installed the stored style stays.
using TUGLStyleChoiceHook = std::function<bool(const QStringList& entries, uint16_t captionId,
                                               QString& description, bool& changed)>;
TUGLStyleChoiceHook SetUGLStyleChoiceHook(TUGLStyleChoiceHook hook);

// Offers the borehole's standard's styles with the stored one preselected ("$GEOLDESC$" when none
// is stored) and keeps the user's choice in the configuration and the user's settings. False when
// nothing changed.
bool UGL_DoSelectStyleSheet(TWClass_UGL_Borehole& borehole);
