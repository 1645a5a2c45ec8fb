#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TWLO_BackStep;

// The undo steps of one graphic, oldest first. ActStep is the number (from 1) of the current step;
// the steps are kept within the editor's undo step count and memory limit, oldest dropped first.
class TWLO_BackSteps
{
public:
    TWLO_BackSteps();
    ~TWLO_BackSteps();
    TWLO_BackSteps(const TWLO_BackSteps&) = delete;
    TWLO_BackSteps& operator=(const TWLO_BackSteps&) = delete;

    std::vector<std::unique_ptr<TWLO_BackStep>> TheSteps;
    int32_t ActStep = 0;

    qsizetype Count() const { return qsizetype(TheSteps.size()); }
    void Clear();
    // The byte sizes of the steps, of all or of all but the newest.
    int64_t Memory(bool withLast) const;
    // Drops the oldest steps beyond the undo step count (one more without the last) and beyond
    // the memory limit; ActStep follows and stays at least 1.
    void Freeze(bool withLast);
    // A new step after ActStep (the steps that could be redone go first); nothing while the undo
    // step count is 1 or less, or when the graphic of graphicSize bytes does not fit the memory
    // limit beside at most one step. True when it was stored.
    bool AddStep(const QByteArray& graphic, const QString& stepName);

private:
    void FreeOldest();
};
