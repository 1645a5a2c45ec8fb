#pragma once

#include <QString>

struct TSTMIdf;
class TW_Borlex;

// Reads a configuration file into object: a file that starts with the identifier's header is
// checked (a newer version is refused with 1627) and read with Unicode texts; any other is read as
// the older form without header, with 8-bit texts and withoutHeader set for that one read (the
// object's GetStmIdf answers an empty identifier while it is set and clears it). The string format
// and the flag are restored on every path; errors pass on to the caller.
void LoadHeaderedOrOlderFile(TW_Borlex& object, const QString& fileName, const TSTMIdf& identifier,
                             bool& withoutHeader);
