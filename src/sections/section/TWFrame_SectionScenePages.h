#pragma once

#include "foundation/model/TW_Borlex.h"

// Frame keys of the scenes whose element stands for the whole section: a scene of the distance
// ruler, the horizontal scale or the legend names one of them as its frame class, so that the
// scene's own page shows instead of the general scene page. They hold nothing and have no class
// number.
class TWFrame_SectionSceneObjectInfo : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_SectionSceneObjectInfo)
};

class TWFrame_SectionSceneHorScale : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_SectionSceneHorScale)
};

class TWFrame_SectionSceneLegend : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_SectionSceneLegend)
};
