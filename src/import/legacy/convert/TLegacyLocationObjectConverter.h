#pragma once

class TSObject;
class TW_Borlex;

// Fills a current location object (TWClass_BorlexObject) from a legacy TSVO_LOCOBJ: its parameters
// (project, location number, investigation id, units), its own object-type definitions and its
// table data, record by record. Nothing of the run time is prepared. Another root or target is a
// damaged file (1631).
void ConvertLegacyLocationObject(TSObject& root, TW_Borlex& target);
// The same; with prepare the object's run-time tables are prepared afterwards (an object that is
// drawn at once rather than loaded).
void ConvertLegacyLocationObject(TSObject& root, TW_Borlex& target, bool prepare);
