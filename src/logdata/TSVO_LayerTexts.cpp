#include "logdata/TSVO_LayerTexts.h"

void TSVO_LayerTexts::SortUp()
{
    SortPicsUpByBottom(*this);
}
