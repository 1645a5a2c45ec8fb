#pragma once

// libpq's functions for the statements a PostgreSQL connection runs itself (see
// TWDOQtConnection::PostgreSQLHandle), taken from the library that Qt's PostgreSQL driver has loaded
// already: the start-up never loads it.
#include <libpq-fe.h>

struct TLibPQLibrary
{
    decltype(&::PQclear) PQclear;
    decltype(&::PQcmdTuples) PQcmdTuples;
    decltype(&::PQdescribePrepared) PQdescribePrepared;
    decltype(&::PQerrorMessage) PQerrorMessage;
    decltype(&::PQexec) PQexec;
    decltype(&::PQexecPrepared) PQexecPrepared;
    decltype(&::PQfmod) PQfmod;
    decltype(&::PQfname) PQfname;
    decltype(&::PQfsize) PQfsize;
    decltype(&::PQftype) PQftype;
    decltype(&::PQgetisnull) PQgetisnull;
    decltype(&::PQgetlength) PQgetlength;
    decltype(&::PQgetvalue) PQgetvalue;
    decltype(&::PQnfields) PQnfields;
    decltype(&::PQnparams) PQnparams;
    decltype(&::PQntuples) PQntuples;
    decltype(&::PQprepare) PQprepare;
    decltype(&::PQresultErrorField) PQresultErrorField;
    decltype(&::PQresultStatus) PQresultStatus;
    decltype(&::PQtransactionStatus) PQtransactionStatus;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TLibPQLibrary& LibPQ();
