#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QWidget>

#include <functional>
#include <memory>

class TBorlexFrameClasses;
class TW_Borlex;
class TW_MetaClass;

// A frame of the class bound to the object and filled, as the frame handler makes it, in a shown
// owner of the given size.
template <class TFrame, int Width = 600, int Height = 800> struct TPropertyFrameOn
{
    QWidget Owner;
    TFrame* Frame = nullptr;

    explicit TPropertyFrameOn(TW_Borlex* object)
    {
        Owner.resize(Width, Height);
        Frame = static_cast<TFrame*>(FrameClassOf<TFrame>().Create(&Owner));
        Frame->SetPropertyClassObject(object, nullptr);
        Frame->RunSetupEdits();
        Owner.show();
    }
};

// A fresh object that shows the frame of the class; the holder keeps it (or what it lies in).
using TSampleObjectOf =
    std::function<TW_Borlex*(const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder)>;

// Every frame of the registry opens on the sample object of its class and, filled and left alone,
// is valid and writes nothing into it; the program's registry holds the same rows.
void ExpectEveryFrameOpensAndWritesNothing(const TBorlexFrameClasses& registry,
                                           const TSampleObjectOf& sampleObjectOf);
