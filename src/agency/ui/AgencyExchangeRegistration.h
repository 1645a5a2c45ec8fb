#pragma once

// The command windows of the archive exchange: the archive updates by key, the move into the
// archive and the update of layer-description versions; and the agency's drilling form.
void AgencyUi_RegisterExchangeForms();
