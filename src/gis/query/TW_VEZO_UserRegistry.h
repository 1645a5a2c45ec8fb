#pragma once

#include <QString>

class TW_Borlex;

// The map window's settings kept per user as class XML below "ChildWindows\VEZO".
void VEZOSaveToUserRegistry(TW_Borlex& settings, const QString& value);
// An empty value does nothing; one that does not load leaves the object as it was, without a
// message.
void VEZOLoadFromUserRegistry(TW_Borlex& settings, const QString& value);
