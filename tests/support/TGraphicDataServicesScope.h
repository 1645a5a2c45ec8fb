#pragma once

#include "graphics/elements/base/TGraphicDataServices.h"

// The program's loading of objects and measurement data for graphics, which its start installs
// (a test executable's start does not), for the scope's lifetime; the one before comes back.
class TGraphicDataServicesScope
{
public:
    TGraphicDataServicesScope() : FPrevious(IBorlexGraphicDataServices::Install(nullptr))
    {
        InstallGraphicDataServices();
    }
    ~TGraphicDataServicesScope() { IBorlexGraphicDataServices::Install(FPrevious); }
    TGraphicDataServicesScope(const TGraphicDataServicesScope&) = delete;
    TGraphicDataServicesScope& operator=(const TGraphicDataServicesScope&) = delete;

private:
    IBorlexGraphicDataServices* FPrevious;
};
