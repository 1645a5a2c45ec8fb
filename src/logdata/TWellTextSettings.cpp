/*
 * Ties each text block to the number of its construction table.
 */
#include "logdata/TWellTextSettings.h"

TWellTextSettings::TWellTextSettings()
{
    TextBorehole.TabType = 4;
    TextBackfill.TabType = 5;
    TextWellDesign.TabType = 6;
    TextSpecial.TabType = 7;
    TextFilter.TabType = 8;
}
