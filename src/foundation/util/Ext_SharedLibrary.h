#pragma once

// System libraries that only some features need, opened when such a feature is first used rather
// than with the program: the start-up does not pay for their loading and memory.

// Opens the library by its file name (for example "libproj.so.25"); raises an EBorlexError naming
// it, with the loader's message, when it cannot be opened. Opening it again gives the same handle.
void* Ext_OpenSharedLibrary(const char* fileName);
// A function of the opened library; raises an EBorlexError naming both when it is missing.
void* Ext_SharedLibraryFunction(void* library, const char* fileName, const char* functionName);

// An opened library (raises as Ext_OpenSharedLibrary) whose functions are taken one by one into
// a table of function pointers; a missing function raises as Ext_SharedLibraryFunction.
class TSharedLibrary
{
public:
    explicit TSharedLibrary(const char* fileName)
        : FFileName(fileName), FHandle(Ext_OpenSharedLibrary(fileName))
    {
    }

    template <typename TFunction> void Take(const char* functionName, TFunction& function) const
    {
        function = reinterpret_cast<TFunction>(Ext_SharedLibraryFunction(FHandle, FFileName, functionName));
    }

private:
    const char* FFileName;
    void* FHandle;
};
