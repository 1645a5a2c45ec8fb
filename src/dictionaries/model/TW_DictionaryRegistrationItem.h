#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_LocalizeStrings;

// What DoObjectTypeDictionary does with an object type's dictionary list.
enum TOTD_Action : uint8_t
{
    otd_Add,
    otd_Delete,
    otd_Find,
};

// The registration of one dictionary: its descriptor, display names, options, class language and
// delimiters, and for a database dictionary the table and fields its codes come from.
class TWClass_DictionaryRegistrationItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryRegistrationItem)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayNameCLDefault = 2,
        PropOptions = 3,
        PropClassLanguage = 4,
        PropDelimiters = 5,
        PropIsDatabaseDictionary = 6,
        PropDatabaseSource = 7,
        PropDatabaseFieldCode = 8,
        PropDatabaseFieldLong = 9,
        PropDatabaseFieldNorm = 10,
        PropDisplayName_LocalizeStrings = 11,
    };

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override { return DisplayNameCLDefault(); }
    int32_t ClassImageIndex() const override { return 169; }
    TWVariant GetSortValue() const override { return TWVariant(DisplayNameCLDefault()); }
    QString ObjectPathCollectionItemIdentifier() const override { return Descriptor(); }
    int32_t GetLanguageID() const override { return ClassLanguage(); }

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& value) { SetPVString(PropDescriptor, value); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& value) { SetPVString(PropDisplayNameCLDefault, value); }
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t value) { SetPVWord32(PropOptions, value); }
    uint16_t ClassLanguage() const { return GetPVWord16(PropClassLanguage); }
    void SetClassLanguage(uint16_t value) { SetPVWord16(PropClassLanguage, value); }
    QString Delimiters() const { return GetPVString(PropDelimiters); }
    void SetDelimiters(const QString& value) { SetPVString(PropDelimiters, value); }
    bool IsDatabaseDictionary() const { return GetPVBoolean(PropIsDatabaseDictionary); }
    void SetIsDatabaseDictionary(bool value) { SetPVBoolean(PropIsDatabaseDictionary, value); }
    QString DatabaseSource() const { return GetPVString(PropDatabaseSource); }
    void SetDatabaseSource(const QString& value) { SetPVString(PropDatabaseSource, value); }
    QString DatabaseFieldCode() const { return GetPVString(PropDatabaseFieldCode); }
    void SetDatabaseFieldCode(const QString& value) { SetPVString(PropDatabaseFieldCode, value); }
    QString DatabaseFieldLong() const { return GetPVString(PropDatabaseFieldLong); }
    void SetDatabaseFieldLong(const QString& value) { SetPVString(PropDatabaseFieldLong, value); }
    QString DatabaseFieldNorm() const { return GetPVString(PropDatabaseFieldNorm); }
    void SetDatabaseFieldNorm(const QString& value) { SetPVString(PropDatabaseFieldNorm, value); }
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;

    bool Option(int bit) const { return GetItemOption(PropOptions, bit); }
    bool IsSEP3() const;
    bool IsKA4() const;
    bool ClassXMLFormat() const;
    bool UniqueCodeInput() const;
    bool AllowCodeChange() const;
    // Bits 0-2 as a number 0-7.
    int32_t DictionaryType() const { return static_cast<int32_t>(Options() & 7u); }
    // The item belongs to a ground-description configuration.
    bool Dic_UGLDict() const { return !Dic_UGLConfigDescriptor.isEmpty(); }
    QString DisplayNameUILocalized() const;
    QString DisplayNameIPLocalized() const;
    const QStringList& InTables() const { return FInTables; }
    const QStringList& InDataTypes() const { return FInDataTypes; }
    QStringList& InTablesForChange() { return FInTables; }
    QStringList& InDataTypesForChange() { return FInDataTypes; }

    // Lists with its dictionary registered in the object type's own dictionary list (otd_Add
    // appends the descriptor, otd_Delete removes the entries equal to it, otd_Find tells whether the
    // list holds it, case ignored); false for an object type that does not exist and for the
    // other actions.
    bool DoObjectTypeDictionary(const QString& objectTypeDescriptor, TOTD_Action action) const;
    // The object types of the system definitions.
    static void GetPossibleObjectTypeDesc(QStringList& list);
    // InDataTypes: the data types that use the dictionary; InTables: the table structures with a
    // field bound to it.
    void PrepareUsageLists();
    // A ground-description configuration of a class-data table lists the dictionary.
    bool IsUGLDictionary() const;

    // Run-time fields (not stored).
    bool Dic_DatabaseSuccLoad = false;
    QString Dic_DatabaseLoadError;
    QString Dic_DatabaseName;
    QString Dic_UGLConfigDescriptor;
    bool ThreadLoaderException = false;

private:
    QStringList FInTables;
    QStringList FInDataTypes;
};
