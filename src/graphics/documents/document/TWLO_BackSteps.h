#pragma once

#include "graphics/documents/document/TWLO_BackStep.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <vector>

// The undo steps of a document in the order they were written (oldest first) and the 1-based
// position of the step that describes the document's current state (0 while there are none).
class TWLO_BackSteps
{
public:
    std::vector<std::unique_ptr<TWLO_BackStep>> TheSteps;
    int32_t ActStep = 0;

    int32_t Count() const { return int32_t(TheSteps.size()); }
    // The sizes of the stored streams of all steps.
    qint64 TotalSize() const;
    // The sizes of all but the newest.
    qint64 SizeWithoutNewest() const;
    void Clear();
    // Frees the steps after ActStep (the redo branch).
    void DropAfterActStep();
    // Frees the oldest steps while more than maxCount remain, then while the total exceeds
    // maxMemory; ActStep follows and stays at least 1.
    void Trim(int32_t maxCount, qint64 maxMemory);
};
