#pragma once

#include <QString>

class TWClass_BorlexObject;
class TWClass_DataSeqImportFilter;

// Imports depth series from text files into the data sequences of one location object, driven by
// an import filter: column files, CSV files, UNIPLOT files and the file set of a ROST sounding.
// The whole file is read and checked before the object is touched, so that a failed import leaves
// the object's sequences as they were.
class TDataSeqImport
{
public:
    // The ROST import for the filter "ROSTSOND", else the text import.
    static void DATASEQ_Import(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter);
    // Failures gain the line 2082 with the file name.
    static void DATASEQ_ImportASCII(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter);
    // Gives every series of the filter its target sequence (DataTable, SkipImport). Raises 5601
    // for existing names in the mode that refuses them, before anything changes.
    static void DATASEQ_PrepareImport(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter);
    // Failures gain the line 1629 with the file name.
    static void DATASEQ_ImportROST(TWClass_BorlexObject& object, TWClass_DataSeqImportFilter& filter);
    static bool DATASEQ_CanChangeRostBasis(const TWClass_BorlexObject& object);
    // The two ratio sequences for another base line; 2648 without a band or total sequence, 2081
    // when they exist already.
    static void DATASEQ_ChangeRostBasis(TWClass_BorlexObject& object, double newBaseLine);
    // The display decimals of the depth of the object's data sequences; 2 without structure.
    static int DepthDecimals(const TWClass_BorlexObject& object);
};
