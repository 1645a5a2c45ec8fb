#pragma once

class TSObject;
class TW_Borlex;

// Fills a current input-mask registration (TWClass_InputMaskRegistration) from a legacy
// TLTO_MaskReg. Another root or target is a damaged file (1631).
void ConvertLegacyInputMaskRegistration(TSObject& root, TW_Borlex& target);
