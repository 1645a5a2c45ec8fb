#include "import/legacy/convert/TLegacyConverters.h"

void RegisterLegacyConverters() {}
