/*
 * Gives each undo step its own stream from the start.
 */
#include "graphics/elements/layouts/TWLO_BackStep.h"

#include "foundation/model/TBorlexStream.h"

TWLO_BackStep::TWLO_BackStep() : TheStream(std::make_unique<TBorlexStream>()) {}

TWLO_BackStep::~TWLO_BackStep() = default;
