#pragma once

#include <cstdint>
#include <set>

class TW_ClassRegistry;

// The registry of the program as it was before the listed classes were built: every class of the
// number table that is built registered as itself, the listed ones (and every one not built) as
// the preserving stand-ins that kept their records until then. Streams written through it are
// what earlier versions of the program wrote.
void RegisterWithStandIns(TW_ClassRegistry& registry, const std::set<uint16_t>& standInNumbers);
