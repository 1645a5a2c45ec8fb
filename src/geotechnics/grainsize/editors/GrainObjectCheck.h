#pragma once

class TW_Borlex;

// The object's own check when its page is left; a finding is shown in the message dialog (a
// warning or an error). True when it passes.
bool ShowObjectCheck(TW_Borlex* object);
