#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TPJO_Database;
class TWClass_Database;

// One investigation type the measurement editor offers for a node, with the measuring points of
// the node that belong to it.
struct TMesEditorInvType
{
    QString Descriptor;
    QString Name;
    int32_t SampleTypeNumber = 0;
    QStringList INVIDs;
    // "INVID<tab>display name", one per INVID.
    QStringList INVIDNames;
};

// What the measurement editor needs of a node of the object tree: its kind, its databases, the
// investigation types with their measuring points, and whether the user may change the data.
// The functions reach the node only while it exists (the reader binds them to the node).
struct TMesEditorNode
{
    enum TKind : uint8_t
    {
        nk_None,   // no node
        nk_Other,  // a node without measuring points (a project, a database, ...)
        nk_Object, // a location object: several investigation types may be offered
        nk_MesPoint,
        nk_MesQuery,
        nk_MesSelection,
        nk_StartText, // the measuring points a start text names
    };
    TKind Kind = nk_None;
    TPJO_Database* PJODatabase = nullptr;
    TWClass_Database* Database = nullptr;
    bool ReadOnly = false;
    std::vector<TMesEditorInvType> InvTypes;
    // The measuring points of the query the node was found by, "INVID<tab>visible name", in the
    // order of its result (empty without a query).
    std::function<QStringList()> QueryMesPoints;
    // Measurement data of the measuring points were written: the node refreshes its details.
    std::function<void(const QStringList& invids)> MeasurementsSaved;

    bool ShowsMeasuringPoints() const { return Kind != nk_None && Kind != nk_Other; }
};
