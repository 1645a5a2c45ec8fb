#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the page that edits only the name of a conditional link: a conditional link below a
// time-line axis or a picture answers this class from GetFrameClass, and the frame registry maps it
// to that page. It carries nothing itself.
class TWFrame_WLConditionLink_NameOnly : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_WLConditionLink_NameOnly)
};
