#pragma once

#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"

// While it lives, the program's start loads the input masks and the data-sequence import filters
// as the program does (the window tests' start leaves those steps out); for tests whose commands
// write into the mask registration.
class TMaskLoading
{
public:
    TMaskLoading()
        : FMasks(SystemLibraryLoader(TSystemLibraryStep::sls_InputMasks)),
          FFilters(SystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters))
    {
        RegisterInputMaskAndFilterLoaders();
    }
    ~TMaskLoading()
    {
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_InputMasks, FMasks);
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters, FFilters);
    }
    TMaskLoading(const TMaskLoading&) = delete;
    TMaskLoading& operator=(const TMaskLoading&) = delete;

private:
    TSystemLibraryLoaderSlot FMasks;
    TSystemLibraryLoaderSlot FFilters;
};
