#pragma once

#include <QStringList>

// The extra data of a tree node that fills the columns of a tree list itself (a parameter tree
// shows name, descriptor, unit and, where the list has a fourth column, the CAS number).
class IBorlexTreeColumns
{
public:
    virtual ~IBorlexTreeColumns() = default;
    // The texts of the columns, left to right, for a list of columnCount columns.
    virtual QStringList TreeColumnTexts(int columnCount) const = 0;
};
