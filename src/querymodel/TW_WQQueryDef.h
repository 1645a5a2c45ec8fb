#pragma once

#include "foundation/model/TW_Borlex.h"

#include <memory>

class TWClass_WQQuery;

// The record of a stored query: id, descriptor, name and owner. A query can ride along under
// ident 5: it is written with the record, but ident 5 is not declared, so it is dropped when the
// record is read back.
class TWClass_WQQueryDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQQueryDef)

    void InitProperties() override;

    int32_t ID() const { return GetPVInt32(1); }
    void SetID(int32_t value) { SetPVInt32(1, value); }
    QString Descriptor() const { return GetPVString(2); }
    void SetDescriptor(const QString& value) { SetPVString(2, value); }
    QString Name() const { return GetPVString(3); }
    void SetName(const QString& value) { SetPVString(3, value); }
    QString Owner() const { return GetPVString(4); }
    void SetOwner(const QString& value) { SetPVString(4, value); }

    TWClass_WQQuery* WQQuery() const;
    void SetWQQuery(std::unique_ptr<TWClass_WQQuery> query);
};
