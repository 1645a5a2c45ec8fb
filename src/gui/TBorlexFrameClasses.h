#pragma once

#include "gui/TW3PropertyFrame.h"

#include <vector>

class TW_Borlex;
class TW_MetaClass;

// One row of the frame registry: the model class and the frame class that edits it.
struct TBorlexFrameClass
{
    const TW_MetaClass* TheType = nullptr;
    const TW3PropertyFrameClass* TheFrame = nullptr;
};

// The registry of property frames: rows of model class and frame class in registration order.
// Each subsystem's window layer registers its rows once at start-up; afterwards it is only read.
class TBorlexFrameClasses
{
public:
    // Appends a row; a class registered again keeps the frame of its first row.
    void RegisterClass(const TW_MetaClass& theType, const TW3PropertyFrameClass& theFrame);
    template <class TModel, class TFrame> void RegisterClass()
    {
        RegisterClass(TModel::StaticClass(), FrameClassOf<TFrame>());
    }
    // The frame of the class the object wants (GetFrameClass with the tree's root): the first row
    // of exactly that class, none without one (no match through base classes).
    const TW3PropertyFrameClass* FindClass(const TW_Borlex* forType, const TW_Borlex* referenceType) const;
    // The frame of the first row of exactly that model class.
    const TW3PropertyFrameClass* FindFrameOfClass(const TW_MetaClass& theType) const;
    const std::vector<TBorlexFrameClass>& Entries() const { return FEntries; }
    void Clear() { FEntries.clear(); }

private:
    std::vector<TBorlexFrameClass> FEntries;
};

// The program's registry.
TBorlexFrameClasses& FrameClassRegistry();
