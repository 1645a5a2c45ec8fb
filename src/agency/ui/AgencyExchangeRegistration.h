#pragma once

// The command windows of the archive exchange: the archive update by key, the move into the
// archive and the update of layer-description versions.
void AgencyUi_RegisterExchangeForms();
