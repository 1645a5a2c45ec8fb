/*
 * Keeps whole-graphic snapshots for undo within a step count and a memory limit read from the
 * editor options. AddStep drops the redo part, makes room through Freeze and then appends, so the
 * new step becomes the current one.
 */
#include "graphics/elements/layouts/TWLO_BackSteps.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/elements/layouts/TWLO_BackStep.h"

TWLO_BackSteps::TWLO_BackSteps() = default;
TWLO_BackSteps::~TWLO_BackSteps() = default;

int64_t TWLO_BackSteps::Memory(bool withLast) const
{
    int64_t sum = 0;
    const qsizetype counted = withLast ? Count() : Count() - 1;
    for (qsizetype i = 0; i < counted; ++i)
        sum += TheSteps[size_t(i)]->TheStream->Size();
    return sum;
}

void TWLO_BackSteps::Clear()
{
    TheSteps.clear();
    ActStep = 0;
}

void TWLO_BackSteps::FreeOldest()
{
    TheSteps.erase(TheSteps.begin());
    // The remaining steps move down by one, so ActStep must follow to name the same step.
    --ActStep;
}

void TWLO_BackSteps::Freeze(bool withLast)
{
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    // With a step count of 20, withLast leaves 19 steps, room for one more; without it 20 may
    // stay.
    const qsizetype limit = withLast ? options.UndoStepCount : options.UndoStepCount + 1;
    while (!TheSteps.empty() && Count() >= limit)
        FreeOldest();
    while (!TheSteps.empty() && Memory(true) > options.UndoStepMemory)
        FreeOldest();
    if (ActStep <= 0)
        ActStep = 1;
}

bool TWLO_BackSteps::AddStep(const QByteArray& graphic, const QString& stepName)
{
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    if (options.UndoStepCount <= 1)
        return false;
    if (graphic.size() + Memory(true) > options.UndoStepMemory && Count() <= 1)
        return false;
    // With ActStep 2 of 5, steps 3 to 5 are removed.
    while (Count() > ActStep && !TheSteps.empty())
        TheSteps.pop_back();
    Freeze(true);
    auto step = std::make_unique<TWLO_BackStep>();
    step->TheStream->SetData(graphic);
    step->StepName = stepName;
    TheSteps.push_back(std::move(step));
    ActStep = int32_t(Count());
    return true;
}
