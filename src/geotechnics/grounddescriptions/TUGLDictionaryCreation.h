#pragma once

#include <QString>

#include <cstdint>

class TW_Borlex;

// What the Create buttons of a standard's and a property's configuration page do: the new empty
// dictionary file of the descriptor the page shows, in the system library folder.
class TUGLDictionaryCreation
{
public:
    enum TTarget : uint8_t
    {
        udc_Property,     // a property's code list
        udc_Interbedded,  // a standard's types of interbedding
        udc_UnitSymbol,   // a standard's unit symbols
    };

    // The descriptor the object names for the target; empty for an object of another class.
    static QString Descriptor(const TW_Borlex& object, TTarget target);
    // A file can be made: the object lies inside a configuration (a property also inside a
    // standard) and names a descriptor that is a plain file name.
    static bool CanCreate(const TW_Borlex& object, TTarget target);
    // Asks before an existing file is replaced (anything but Yes keeps it); true when the file
    // was written.
    static bool Create(const TW_Borlex& object, TTarget target);
};
