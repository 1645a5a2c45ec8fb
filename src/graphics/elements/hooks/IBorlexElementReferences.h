#pragma once

#include <QString>

class TW_Borlex;

// The list of elements a quick-view setting may act on, as the elements fill it: each adds itself
// under the name the list shows (the list lives with the quick view of the graphic documents).
class IBorlexElementReferences
{
public:
    IBorlexElementReferences() = default;
    virtual ~IBorlexElementReferences() = default;
    IBorlexElementReferences(const IBorlexElementReferences&) = delete;
    IBorlexElementReferences& operator=(const IBorlexElementReferences&) = delete;

    // The element (and a part of it, none for the whole) under the name.
    virtual void AddElementReference(const QString& name, TW_Borlex* element, TW_Borlex* detail) = 0;
};
