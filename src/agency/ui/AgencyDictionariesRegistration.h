#pragma once

#include <functional>

class TWOM_Elementar;

// The windows of the two agency dictionary refreshes; the shell tells which node is its
// dictionaries node, the only one they accept.
void AgencyDictionariesUi_RegisterMethodForms(
    std::function<bool(const TWOM_Elementar* node)> isDictionariesNode);
