#pragma once

// The command windows of the project conversion and the map-sheet move.
void AgencyProjectsUi_RegisterMethodForms();
