#pragma once

#include <QString>

#include <functional>

// The per-field unit assignments of the unit systems. They live with the table structures of the
// system object-type definitions, which this layer reaches itself, and with the data types of the
// system measurement description, which is built above this layer: the measurement subsystem
// installs a hook that reaches them. Without the hook the measurement description counts as empty:
// it has no assignments, and copying or removing them there does nothing.
struct TUnitSystemAssignmentsHook
{
    // True when some parameter has an assignment for the unit system's GUID.
    std::function<bool(const QString& guid)> HasUnitSystem;
    // Removes every assignment of the GUID.
    std::function<void(const QString& guid)> RemoveUnitSystem;
    // Gives the GUID toGuid the same assignments as fromGuid.
    std::function<void(const QString& fromGuid, const QString& toGuid)> CopyUnitSystem;
};

// Installs a hook (an empty one restores the default) and returns the previous one. A missing
// function of the hook behaves as the default.
TUnitSystemAssignmentsHook SetUnitSystemAssignmentsHook(TUnitSystemAssignmentsHook hook);

// Over the table structures of the system object-type definitions (when loaded) and the measurement
// data types.
bool UnitSystemHasAssignments(const QString& guid);
void RemoveUnitSystemAssignments(const QString& guid);
void CopyUnitSystemAssignments(const QString& fromGuid, const QString& toGuid);
