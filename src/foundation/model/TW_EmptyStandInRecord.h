#pragma once

#include <QByteArray>

class TSWriter;
class TW_Borlex;

// A record that a stand-in made without content wrote: its class number and no items. A class
// built since declares its defaults from such a record; it writes the empty record again as long
// as its items are what it declared then, so that re-saving a file written before changes no byte.
// A class whose objects stand-ins may have written empty holds one and calls it from its
// AfterComplete and Store.
class TW_EmptyStandInRecord
{
public:
    // At the end of the declaration: notes whether the object was declared from an empty stored
    // record, and its items as they were declared.
    void Declared(const TW_Borlex& object);
    // Writes the empty record while the items are as declared; false otherwise (the object then
    // writes itself).
    bool StoreKept(const TW_Borlex& object, TSWriter& writer) const;

private:
    static QByteArray ItemBytes(const TW_Borlex& object);
    bool FFromEmptyRecord = false;
    QByteArray FDeclaredItems;
};
