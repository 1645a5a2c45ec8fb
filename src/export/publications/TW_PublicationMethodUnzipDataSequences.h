#pragma once

#include "export/publications/TW_PublicationMethod.h"

class TWClass_Database;
class TWClass_WQQuery;

// Writes the data sequences that objects of a query keep compressed as blobs also as individual
// records of their value tables, where other programs read them.
class TWClass_PublicationMethodUnzipDataSequences : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodUnzipDataSequences)

    void Execute() override;

    // The unpacking of the query's objects; objects whose type keeps no blobs, or that have no
    // value table, are neither loaded for saving nor saved. Returns the number of objects saved.
    static int32_t ExtractDataSequences(TWClass_Database& database, const TWClass_WQQuery& query);
};
