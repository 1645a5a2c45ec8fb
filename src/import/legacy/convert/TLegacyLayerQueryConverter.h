#pragma once

class TSObject;
class TW_Borlex;

// Fills a current layer query (TWClass_SVQ_LayerQuery) from a legacy TSVQ_Classification: object
// type, sign table and time stamp, the clauses, layer classifications, packets and sequences with
// their signs, and the classifications, generalisations, profile types and calculations. The
// query is built apart and taken over whole, so a conversion that fails leaves the target as it
// was. Another root or target is a damaged file (1631).
void ConvertLegacyLayerQuery(TSObject& root, TW_Borlex& target);
