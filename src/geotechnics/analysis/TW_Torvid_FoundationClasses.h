#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;

// The foundation types of one foundation class. The type class itself comes with the foundations
// of the analyses; until then its objects keep what the file holds.
class TWClass_Torvid_FoundationTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_FoundationTypes)

    // Idents of the foundation type that this collection reads.
    enum : uint8_t
    {
        TypePropGUID = 1,
        TypePropName = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    // The class of the items.
    static const TW_MetaClass& FoundationTypeClass();
    TW_Borlex* Item(qsizetype index) const;
    static QString FoundationTypeGUID(const TW_Borlex* foundationType);
    static QString FoundationTypeName(const TW_Borlex* foundationType);
    // The first type with the GUID, none without.
    TW_Borlex* FindFoundationType(const QString& foundationTypeGUID) const;
    // Lets every type prepare its predefined foundations; the types of the foundations do nothing yet.
    void PreparePreDefinedFoundations();
};

// A foundation class: a named group of foundation types.
class TWClass_Torvid_FoundationClass : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_FoundationClass)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropFoundationTypes = 3,
        PropIsActive = 4,
    };

    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    bool IsActive() const { return GetPVBoolean(PropIsActive); }
    void SetIsActive(bool value) { SetPVBoolean(PropIsActive, value); }
    TWClass_Torvid_FoundationTypes* FoundationTypes() const;
};

class TWClass_Torvid_FoundationClasses : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_FoundationClasses)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_FoundationClass* Item(qsizetype index) const;
    // Appends the name and object of every foundation type of every class, class by class.
    void GetFoundationTypesList(TBorlexStringList& list) const;
    // The first type with the GUID in class order, none without.
    TW_Borlex* FoundFoundationType(const QString& foundationTypeGUID) const;
    // The GUID of the first class that holds the type, empty without.
    QString FoundFoundationClassGUID(const QString& foundationTypeGUID) const;
    void PreparePreDefinedFoundations();
};
