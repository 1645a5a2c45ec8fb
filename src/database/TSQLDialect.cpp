#include "database/TSQLDialect.h"

using namespace Qt::StringLiterals;

QString QuoteSQLIdentifier(const QString& name, [[maybe_unused]] TSQLDialect dialect)
{
    // SQLite and PostgreSQL both follow the standard: double quotes, inner ones doubled.
    QString inner = name;
    inner.replace(u'"', u"\"\""_s);
    return u'"' + inner + u'"';
}
