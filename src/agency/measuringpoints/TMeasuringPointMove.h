#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TPJO_Database;

// A measuring point of the move: its investigation id and the object type of its object.
struct TMovePoint
{
    QString INVID;
    QString ObjectType;
};

// Why a move does not start: Unknown (a registration type is not known; nothing happens, nothing
// is said) or a refusal with its text number and arguments.
struct TMoveRefusal
{
    bool Unknown = false;
    uint16_t Text = 0;
    QStringList Arguments;
    bool Refused() const { return Unknown || Text != 0; }
};

// Moves a measuring point (a filter with its casing rows, or a sample) with its measured values
// onto another measuring point of the same kind: the target's values and rows are deleted, and
// the source's rows and values take the target's project, object and investigation id. Every key
// is bound; the four steps are one unit of work, so a failure leaves the target as it was.
class TMeasuringPointMove
{
public:
    explicit TMeasuringPointMove(TPJO_Database& database);

    // The checks before the confirmation: registration types known, equal, no object, and the
    // same tables on both sides.
    TMoveRefusal Check(const TMovePoint& source, const TMovePoint& target) const;
    // The four steps; each step's text number is told before it runs.
    void Execute(const TMovePoint& source, const TMovePoint& target,
                 const std::function<void(uint16_t stepText)>& onStep = {});

    // Runs inside the unit after each step (1 to 4).
    std::function<void(int step)> AfterStep;

private:
    QStringList MovedTables(const QString& objectType, int regType) const;
    void DeleteTargetValues(const TMovePoint& target);
    int32_t DeleteTargetRows(const TMovePoint& target, int regType);
    void MoveRows(const TMovePoint& source, const TMovePoint& target, int regType, int32_t tourID);

    TPJO_Database& FDatabase;
};
