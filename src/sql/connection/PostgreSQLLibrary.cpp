/*
 * Fetches libpq functions by name at run time into a table of typed pointers and hands out that
 * one table. The first call to LibPQ fills it through Open, and later calls from whatever thread
 * get a reference to the same constant object.
 */
#include "sql/connection/PostgreSQLLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace PostgreSQLLibraryDetail {

TLibPQLibrary Open()
{
    const TSharedLibrary library(BORLEX_LIBPQ_LIBRARY_NAME);
    // Value-initialised, so a pointer is null until its Take call has run. A function added to the
    // struct needs its own Take line here as well; without one its pointer stays null.
    TLibPQLibrary functions{};
    library.Take("PQclear", functions.PQclear);
    library.Take("PQcmdTuples", functions.PQcmdTuples);
    library.Take("PQdescribePrepared", functions.PQdescribePrepared);
    library.Take("PQerrorMessage", functions.PQerrorMessage);
    library.Take("PQexec", functions.PQexec);
    library.Take("PQexecPrepared", functions.PQexecPrepared);
    library.Take("PQfmod", functions.PQfmod);
    library.Take("PQfname", functions.PQfname);
    library.Take("PQfsize", functions.PQfsize);
    library.Take("PQftype", functions.PQftype);
    library.Take("PQgetisnull", functions.PQgetisnull);
    library.Take("PQgetlength", functions.PQgetlength);
    library.Take("PQgetvalue", functions.PQgetvalue);
    library.Take("PQnfields", functions.PQnfields);
    library.Take("PQnparams", functions.PQnparams);
    library.Take("PQntuples", functions.PQntuples);
    library.Take("PQprepare", functions.PQprepare);
    library.Take("PQresultErrorField", functions.PQresultErrorField);
    library.Take("PQresultStatus", functions.PQresultStatus);
    library.Take("PQtransactionStatus", functions.PQtransactionStatus);
    return functions;
}

} // namespace PostgreSQLLibraryDetail

const TLibPQLibrary& LibPQ()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TLibPQLibrary functions = PostgreSQLLibraryDetail::Open();
    // The reference stays valid until the program's static objects are destroyed, so callers need
    // not copy the table.
    return functions;
}
