#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame of an object's analysis whose type post-processes earlier results: such an
// analysis answers this class from GetFrameClass, and the frame registry maps it to the plain hint
// frame, since it has no models or norms to choose. It carries nothing itself.
class TWFrame_TorvidO_AnalysePostProcessing : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_TorvidO_AnalysePostProcessing)
};
