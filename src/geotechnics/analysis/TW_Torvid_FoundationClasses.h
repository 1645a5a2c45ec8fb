#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_TorvidO_Foundations;

// The preview sketch a foundation type draws.
enum class TTorvidFoundationDrawType : uint8_t
{
    torvfddt_none = 0,
    torvfddt_spudcan = 1,
};

// A foundation type of a foundation class: how the kernel names it, whether its foundations have
// sections, its sketch and its predefined foundations.
class TWClass_Torvid_FoundationType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_FoundationType)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropGeneratorName = 3,
        PropXMLParameterName = 4,
        PropXMLName = 5,
        PropHasSections = 6,
        PropSectionsName = 7,
        PropDrawType = 8,
        PropPreDefinedFoundations = 9,
    };

    void InitProperties() override;
    void AfterAddCollectionItem() override;
    // The name, else "untitled".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 342; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString GeneratorName() const { return GetPVString(PropGeneratorName); }
    void SetGeneratorName(const QString& value) { SetPVString(PropGeneratorName, value); }
    QString XMLParameterName() const { return GetPVString(PropXMLParameterName); }
    void SetXMLParameterName(const QString& value) { SetPVString(PropXMLParameterName, value); }
    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    bool HasSections() const { return GetPVBoolean(PropHasSections); }
    void SetHasSections(bool value) { SetPVBoolean(PropHasSections, value); }
    QString SectionsName() const { return GetPVString(PropSectionsName); }
    void SetSectionsName(const QString& value) { SetPVString(PropSectionsName, value); }
    TTorvidFoundationDrawType DrawType() const;
    void SetDrawType(TTorvidFoundationDrawType value) { SetPVByte(PropDrawType, static_cast<uint8_t>(value)); }
    TWClass_TorvidO_Foundations* PreDefinedFoundations() const;

    // Every predefined foundation takes the models of its analyses' types, prepares their inputs
    // and its own values.
    void PreparePreDefinedFoundations();
};

// The foundation types of one foundation class.
class TWClass_Torvid_FoundationTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_FoundationTypes)

    // Idents of the foundation type that this collection reads.
    enum : uint8_t
    {
        TypePropGUID = TWClass_Torvid_FoundationType::PropGUID,
        TypePropName = TWClass_Torvid_FoundationType::PropName,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    // The class of the items.
    static const TW_MetaClass& FoundationTypeClass();
    TWClass_Torvid_FoundationType* Item(qsizetype index) const;
    static QString FoundationTypeGUID(const TW_Borlex* foundationType);
    static QString FoundationTypeName(const TW_Borlex* foundationType);
    // The first type with the GUID, none without.
    TWClass_Torvid_FoundationType* FindFoundationType(const QString& foundationTypeGUID) const;
    // Lets every type prepare its predefined foundations.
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
    TWClass_Torvid_FoundationType* FoundFoundationType(const QString& foundationTypeGUID) const;
    // The GUID of the first class that holds the type, empty without.
    QString FoundFoundationClassGUID(const QString& foundationTypeGUID) const;
    void PreparePreDefinedFoundations();
};
