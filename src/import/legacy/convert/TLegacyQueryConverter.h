#pragma once

#include <QString>

class TIVO_DatSelection;
class TIVO_Selections;
class TIVO_Selector;
class TPJO_BasicPrjParam;
class TSObject;
class TWClass_MeasurementDataType;
class TWClass_PreSelection;
class TWClass_PreSelections;
class TWClass_ProjectParams;
class TWClass_WQQuery;
class TWQ_Abfrage;
class TW_Borlex;

// The object queries, pre-selections and document folder trees of the older generation, turned
// into the current model. None of them raises on what it does not know: kinds outside the known
// values keep the defaults, conditions on fields nobody has are dropped.

// A legacy object query (TWQ_ObjQuery) into a TWClass_WQQuery: kinds, single queries, their
// order, the objects and projects of a group, the data selections.
void ConvertLegacyQuery(TSObject& root, TW_Borlex& target);
// Adds one single query; joinOption is the query's preview of table values.
void ConvertLegacySingleQuery(const TWQ_Abfrage& legacy, TWClass_WQQuery& query, bool joinOption);
// The project parameters, emptied first.
void ConvertLegacyProjectParams(const TPJO_BasicPrjParam& legacy, TWClass_ProjectParams& target);
// One pre-selection per legacy data selection, appended.
void ConvertLegacyPreSelections(const TIVO_Selections& legacy, TWClass_PreSelections& target);
void ConvertLegacyPreSelection(const TIVO_DatSelection& legacy, TWClass_PreSelection& target);
// The condition of a legacy selector in the current syntax; empty without a data type.
QString ConvertLegacySelectorCondition(const TWClass_MeasurementDataType* dataType,
                                       const TIVO_Selector& selector);
// A legacy document folder tree (TADCDocumentTree) into a TWClass_DocumentStructure.
void ConvertLegacyDocumentStructure(TSObject& root, TW_Borlex& target);
