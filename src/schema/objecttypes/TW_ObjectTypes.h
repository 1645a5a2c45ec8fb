#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_BorlexConfigInputCategories;
class TWClass_ObjectType;

// The object types of object-type definitions. Descriptors (of object types, tables and
// dictionaries) are compared ignoring case (A to Z).
class TWClass_ObjectTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Object types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 170; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Asks the parent definitions whether other object types link into the object type; when they
    // do, the user is told why (8728) and the deletion is refused. Without parent definitions the
    // deletion is refused silently.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    // None for an index outside the list.
    TWClass_ObjectType* ObjectType(qsizetype index) const;
    // The first object type with the descriptor; none.
    TWClass_ObjectType* ObjectTypeByDescriptor(const QString& descriptor) const;
    // In every object type whose TableNames hold the old descriptor: with keepOldReference the new
    // descriptor is appended, otherwise the first entry equal to the old one is replaced.
    void SetTableDescs(const QString& oldDescriptor, const QString& newDescriptor, bool keepOldReference);
    // Removes the first entry equal to the descriptor from every object type's TableNames.
    void DeleteTable(const QString& tableDescriptor);
    // Replaces the first entry equal to the old descriptor in every ObjectTypeDictionaries.
    void ChangeDictionaryItemDescriptor(const QString& oldDescriptor, const QString& newDescriptor);
    // Every object type chooses its input category in force (TWClass_ObjectType::InitalizeInputCategory).
    void InitalizeInputCategories(const TWClass_BorlexConfigInputCategories* configInputCategories);
};
