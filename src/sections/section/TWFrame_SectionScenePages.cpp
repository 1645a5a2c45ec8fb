#include "sections/section/TWFrame_SectionScenePages.h"

BORLEX_CLASS_IMPL(TWFrame_SectionSceneObjectInfo, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_SectionSceneHorScale, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_SectionSceneLegend, TW_Borlex)
