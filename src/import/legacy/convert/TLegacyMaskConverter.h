#pragma once

class TSObject;
class TW_Borlex;

// Fills a current input-mask registration (TWClass_InputMaskRegistration) from a legacy
// TLTO_MaskReg. Another root or target is a damaged file (1631).
void ConvertLegacyInputMaskRegistration(TSObject& root, TW_Borlex& target);

// Fills a current input mask (TWClass_Mask) from a legacy TMasken: pages, labels, frames, input
// fields with their validations, radio buttons and buttons, at the geometry the reader scaled. The
// texts go to the language of the user interface, or to Russian for a mask read in code page 1251.
void ConvertLegacyMask(TSObject& root, TW_Borlex& target);
