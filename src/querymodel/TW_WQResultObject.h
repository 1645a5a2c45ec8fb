#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class TW_PropertyString;

// One object of a query result: a location or a measuring point by its 16-character ident
// (project id, four-digit location number, investigation type and number) with its display name.
// A location's ident ends in "???000".
class TWClass_WQResultObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQResultObject)

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override { return VisName(); }
    int32_t ClassImageIndex() const override { return ObjectType() == tmofot_location ? 97 : 98; }
    TWVariant GetSortValue() const override;

    // A new object of the values, declared and completed with the parent as its parent (not yet
    // inserted anywhere), as CreateChild makes it; the values are made with their content.
    static std::unique_ptr<TWClass_WQResultObject> CreateItem(TWQResultObjectType type, const QString& ident,
                                                              const QString& name, TW_Borlex* parent);

    // The values are read and written in their own typed form (no variant in between).
    TWQResultObjectType ObjectType() const;
    void SetObjectType(TWQResultObjectType type);
    QString ObjectIdent() const;
    void SetObjectIdent(const QString& ident);
    QString VisName() const;
    void SetVisName(const QString& name);

    // Characters 1 to 6 of the ident.
    QString PRJID() const { return ObjectIdent().left(6); }
    // Characters 1 to 10.
    QString SVObjectID() const { return ObjectIdent().left(10); }
    // Characters 7 to 10 as a number; raises the conversion error when they are none.
    int32_t LocationID() const;
    // The same of an ident.
    static int32_t LocationIDOf(const QString& ident);
    QString INVID() const { return ObjectIdent(); }
    // Characters 11 to 13.
    QString INVTYPE() const { return ObjectIdent().mid(10, 3); }
    bool FullLocationIDCalulated() const { return INVTYPE() != u"???"; }

    // Run-time fields, never stored.
    QString ExtendedInfo;
    // The object is kept by the sequence query that runs now.
    bool KeepSequence = false;
    // The single query whose run found the object (not owned; none for objects of a group).
    const TW_Borlex* FoundBy = nullptr;

private:
    // The text value of the ident, none when the item is no text value.
    TW_PropertyString* TextValue(uint8_t ident) const;
    // The values of a new object, not read from a stream.
    void DeclareValues(TWQResultObjectType type, const QString& ident, const QString& name);
};
