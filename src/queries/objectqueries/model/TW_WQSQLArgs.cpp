/*
 * Names each bound value by its index; the third gets ":P2".
 */
#include "queries/objectqueries/model/TW_WQSQLArgs.h"

using namespace Qt::StringLiterals;

QString TWQ_SQLArgs::Add(const TWVariant& value)
{
    FValues.push_back(value);
    return u":P"_s + QString::number(FValues.size() - 1);
}
