#pragma once

class TSObject;
class TW_Borlex;

// Fill a current dictionary (TWClass_Dictionary) from a legacy TWBO_DIC and a current dictionary
// registration (TWClass_DictionaryRegistration) from a legacy TWBO_DicReg. Another root or target
// is a damaged file (1631).
void ConvertLegacyDictionary(TSObject& root, TW_Borlex& target);
void ConvertLegacyDictionaryRegistration(TSObject& root, TW_Borlex& target);
