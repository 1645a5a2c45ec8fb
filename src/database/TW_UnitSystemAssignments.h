#pragma once

#include <QString>

#include <functional>

// The door to the per-field unit assignments of the unit systems. They live with the table
// structures of the global object-type definitions and with the global measurement data types,
// both of which are built above this layer; the program installs a hook that reaches them. Without
// a hook no unit system has assignments and copying or removing them does nothing.
struct TUnitSystemAssignmentsHook
{
    // True when some field or parameter has an assignment for the unit system's GUID.
    std::function<bool(const QString& guid)> HasUnitSystem;
    // Removes every assignment of the GUID.
    std::function<void(const QString& guid)> RemoveUnitSystem;
    // Gives the GUID toGuid the same assignments as fromGuid.
    std::function<void(const QString& fromGuid, const QString& toGuid)> CopyUnitSystem;
};

// Installs a hook (an empty one restores the default) and returns the previous one. A missing
// function of the hook behaves as the default.
TUnitSystemAssignmentsHook SetUnitSystemAssignmentsHook(TUnitSystemAssignmentsHook hook);

bool UnitSystemHasAssignments(const QString& guid);
void RemoveUnitSystemAssignments(const QString& guid);
void CopyUnitSystemAssignments(const QString& fromGuid, const QString& toGuid);
