/*
 * Holds undo steps in order and limits them by number and stream size, with ActStep as the
 * position in the list.
 */
#include "graphics/documents/document/TWLO_BackSteps.h"

#include <algorithm>

qint64 TWLO_BackSteps::TotalSize() const
{
    qint64 total = 0;
    for (const auto& step : TheSteps)
        total += step->TheStream.size();
    return total;
}

qint64 TWLO_BackSteps::SizeWithoutNewest() const
{
    return TheSteps.empty() ? 0 : TotalSize() - TheSteps.back()->TheStream.size();
}

void TWLO_BackSteps::Clear()
{
    TheSteps.clear();
    ActStep = 0;
}

void TWLO_BackSteps::DropAfterActStep()
{
    // ActStep counts from 1, so begin() + ActStep is the step after the current one: of 5 steps
    // with ActStep 3, steps 4 and 5 go.
    if (ActStep >= 0 && ActStep < Count())
        TheSteps.erase(TheSteps.begin() + ActStep, TheSteps.end());
}

void TWLO_BackSteps::Trim(int32_t maxCount, qint64 maxMemory)
{
    while (Count() > std::max(maxCount, 0) && !TheSteps.empty()) {
        TheSteps.erase(TheSteps.begin());
        // Removing the front step moves the others down by one.
        --ActStep;
    }
    while (!TheSteps.empty() && TotalSize() > maxMemory) {
        TheSteps.erase(TheSteps.begin());
        --ActStep;
    }
    ActStep = std::max(ActStep, 1);
}
