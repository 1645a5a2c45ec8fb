#pragma once

// The layer queries' step of the system-library load as the program's start registers it, loaded
// while the scope lives: the program's layer-query registry reads the files that log columns and
// object-type variables name.

#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "objects/IBorlexLayerQueryServices.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"

#include <QString>

class TW_LayerQueryStepScope
{
public:
    TW_LayerQueryStepScope()
    {
        RegisterLayerQuerySystemLibraryStep();
        SystemLibraryLoader(TSystemLibraryStep::sls_LayerQueries).Load(QString());
    }
    ~TW_LayerQueryStepScope()
    {
        SystemLibraryLoader(TSystemLibraryStep::sls_LayerQueries).Free();
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_LayerQueries, {});
        IBorlexLayerQueryServices::Install(nullptr);
    }
    TW_LayerQueryStepScope(const TW_LayerQueryStepScope&) = delete;
    TW_LayerQueryStepScope& operator=(const TW_LayerQueryStepScope&) = delete;
};
