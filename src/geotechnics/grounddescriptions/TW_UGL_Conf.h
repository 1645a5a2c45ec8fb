#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TWClass_DictionaryRegistration;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_TableStructure;
class TWClass_UGL_Conf_DescriptionType;
class TWClass_UGL_Conf_Standard;
class TWClass_UGL_Conf_Standards;

// A ground-description configuration: how structured ground descriptions are entered and turned
// into text for one layer-description table. It is the file <descriptor>.UGL of the system library.
class TWClass_UGL_Conf : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf)

    enum : uint8_t
    {
        PropStandards = 1,
    };

    static const TSTMIdf& StreamIdentifier();

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    // An older file without header is read with an empty identifier once; every request clears
    // the flag, so the configuration is always written with its header.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    // Reads the file: with the "BORLEX-UGLCONFIG" header as Unicode (a newer version is refused
    // with 1627), without it as the older 8-bit form. Raises on a damaged file.
    void LoadConfigFile(const QString& fileName);
    // Writes the file with header and Unicode texts, atomically.
    void SaveConfigFile(const QString& fileName);

    TWClass_UGL_Conf_Standards* UGL_Conf_Standards() const;
    TWClass_UGL_Conf_Standard* FindStandard(uint16_t guid) const;
    TWClass_UGL_Conf_Standard* FirstStandard() const;

    // Description types.
    void ForEachDescriptionType(const std::function<void(const TWClass_UGL_Conf_DescriptionType&)>& visit) const;
    bool HasDescriptionTypes() const { return CountDescriptionTypes() > 0; }
    qsizetype CountDescriptionTypes() const;
    TWClass_UGL_Conf_DescriptionType* FindDescriptionType(const QString& macro) const;
    void GetDescriptionTypeList(QStringList& list) const;

    // The system layer table with components, described for this configuration (options 1280,
    // type 2); none without that system structure. The caller owns it.
    std::unique_ptr<TWClass_TableStructure> LayerStructureBase() const;
    // The layer table in which ground descriptions appear as layer records: the base, depth units
    // of the given field, GEOLDESC, GROUNDUNIT, UNITSYMBOL, and with the flag every property field.
    std::unique_ptr<TWClass_TableStructure> CreateLayerTableStructure(bool addStandardProperties,
                                                                      const TWClass_FieldDef* depthUnitFieldDef) const;
    void GetWLQVarNames(QStringList& list) const;
    QString GetDictionaryDescriptor(const QString& fieldName) const;
    void GetDictionaryList(QStringList& list) const;
    // Registers the dictionaries of every standard that are not registered yet.
    void AddUGLDictionaries(TWClass_DictionaryRegistration& registration) const;
    void AddSpecialTranslationStyleFields(TWClass_FieldDefs& fieldDefs) const;
    void AddSpecialTranslationStyleFieldNames(QStringList& list) const;

    // The kinds of dictionary a configuration's entries name: code lists of a standard (option 0,
    // no separators) and lists of a property's codes (option 560, its separators).
    enum TUGLDictionaryKind : uint8_t
    {
        ugldk_Codes = 1,
        ugldk_Property = 2,
    };
    // The file of the dictionary in the system library folder: folder + descriptor + ".WSD".
    static QString UGLDictionaryFileName(const QString& descriptor);
    // Writes a new empty dictionary file there (replacing one that exists; asking first is the
    // caller's task), forgets a loaded copy of it and says that the file was created.
    static void CreateUGLDictionary(TUGLDictionaryKind kind, const QString& descriptor, int32_t language,
                                    const QString& delimiters, const QString& displayName);

    // Run-time fields.
    QString ConfDescriptor;
    // The user's style per standard: standard GUID as decimal text = style macro.
    QStringList UserTranslationStyles;
    QString UserTranslationStyle(uint16_t standardGUID) const;
    void SetUserTranslationStyle(uint16_t standardGUID, const QString& style);

private:
    mutable bool FWithOutStreamVersion = false;
};
