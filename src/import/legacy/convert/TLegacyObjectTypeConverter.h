#pragma once

class TLTO_TblFldEntry;
class TSObject;
class TWClass_FieldDef;
class TW_Borlex;

// Fills a current field definition from a legacy field entry: the twelve fields map one to one.
void ConvertLegacyFieldEntry(const TLTO_TblFldEntry& entry, TWClass_FieldDef& field);

// Empties the object types and table structures of current definitions
// (TWClass_ObjectTypeDefinitions) and builds them anew from a legacy TLTO_LTP, one per legacy entry
// whose descriptor is not there yet; then checks the values of the definitions. Another root or
// target is a damaged file (1631).
void ConvertOldObjectTypeDefinitions(TSObject& root, TW_Borlex& target);
