#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// What a result object names.
enum TWQResultObjectType : uint8_t
{
    tmofot_location,
    tmofot_mespoint,
};

// One object of a query result: a location or a measuring point by its 16-character ident
// (project id, four-digit location number, investigation type and number) with its display name.
class TWClass_WQResultObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQResultObject)

    void InitProperties() override;
    QString GetUserClassName() const override { return VisName(); }
    int32_t ClassImageIndex() const override { return ObjectType() == tmofot_location ? 97 : 98; }
    TWVariant GetSortValue() const override;

    TWQResultObjectType ObjectType() const { return static_cast<TWQResultObjectType>(GetPVByte(1)); }
    void SetObjectType(TWQResultObjectType type) { SetPVByte(1, type); }
    QString ObjectIdent() const { return GetPVString(2); }
    void SetObjectIdent(const QString& ident) { SetPVString(2, ident); }
    QString VisName() const { return GetPVString(3); }
    void SetVisName(const QString& name) { SetPVString(3, name); }

    // Characters 1 to 6 of the ident.
    QString PRJID() const { return ObjectIdent().left(6); }
    // Characters 1 to 10.
    QString SVObjectID() const { return ObjectIdent().left(10); }
    // Characters 7 to 10 as a number; raises the conversion error when they are none.
    int32_t LocationID() const;
};
