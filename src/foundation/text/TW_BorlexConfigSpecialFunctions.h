#pragma once

#include "foundation/model/TW_Borlex.h"

class TBorlexCustomIniFile;

// The special-function switches of the configuration root (its child 3), read from the section
// "SpecialFunctions" of the main INI file. It has no numbered properties; every switch is false
// at creation. Only the switches the foundation and the schema ask for are read so far.
class TWClass_BorlexConfigSpecialFunctions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigSpecialFunctions)

    void InitRuntimeFields() override;

    // A key holding "true" or "1" (ignoring case) switches on, any other value off; a missing or
    // empty key leaves the switch as it is.
    void ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile);

    // The laboratory solution.
    bool LaborSolution() const { return FLaborSolution; }
    // Switches the fixed dictionaries of "S3STAMM" and "ABDBSEP3".
    bool NetworkYIRM() const { return FNetworkYIRM; }

private:
    bool FLaborSolution = false;
    bool FNetworkYIRM = false;
};
