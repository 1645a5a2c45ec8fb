#pragma once

class TBorlexFrameClasses;

// The property frames of the measurement settings: data types and their load options, display units,
// measuring-point types, measurement programmes, the methods, matrices and laboratories of the measured-value
// extensions, the named groups of sub data types and comparison lists.
void RegisterMeasurementsFrameClasses(TBorlexFrameClasses& registry);
