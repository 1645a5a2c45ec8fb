#pragma once

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "foundation/model/TW_Borlex.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TBorlexStringList;
class TTW_ValidInfo;
class TWClass_DictionaryCodeDef;
class TWClass_DictionaryRegistrationItem;

// The registry of the system's dictionaries: one registration item per dictionary of the system
// library ("DICREG.SYS") and the dictionaries loaded so far, which it owns.
//
// A dictionary that is unloaded or replaced while the program runs is retired, not freed: field
// validations, pick lists and query helpers may still hold its code objects. Retired dictionaries
// are freed with the registration; DictionariesChangeCount tells caches when to refill.
class TWClass_DictionaryRegistration : public TW_Borlex,
                                       public IBorlexDictionaryRegistration,
                                       public IBorlexDictionaryRegistrationFiles
{
    BORLEX_CLASS(TWClass_DictionaryRegistration)

    enum : uint8_t
    {
        PropRegistrationItems = 1,
    };

    static constexpr char16_t FileName[] = u"DICREG.SYS";
    static constexpr int16_t OldStreamClassId = 2051;

    TWClass_DictionaryRegistration();
    ~TWClass_DictionaryRegistration() override;

    // --- Object model ---
    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Files of major version 0 and 1 are read through the legacy hand-over and converted.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Class 878: the registered dictionary named by the step, loaded.
    TW_Borlex* ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem) override;

    // The folder of the system library the files are read from; the configured one by default.
    QString SyslibFolder() const;
    void SetSyslibFolder(const QString& folder);
    // Loads folder + "DICREG.SYS" with header check. A file that exists and fails to load leaves
    // the registration empty and marked: it then refuses to be saved, so that the user's file is
    // never overwritten with nothing.
    void LoadRegistrationFile(const QString& folder);
    bool LoadFailed() const { return FLoadFailed; }
    // Items sorted by display name, case ignored.
    void SortItemsByDisplayName();

    // --- Registration items ---
    TWClass_DictionaryRegistrationItems* RegistrationItems() const override;
    TWClass_DictionaryRegistrationItem* GetRegistrationItemByDescriptor(const QString& descriptor) const;
    bool HasRegistrationItem(const QString& descriptor) const;
    TWClass_DictionaryRegistrationItem* GetRegistrationItemByDisplayName(const QString& displayName) const;
    TWClass_DictionaryRegistrationItem* AddRegistrationItem(const QString& descriptor,
                                                            const QString& displayName,
                                                            const QString& uglConfigDescriptor,
                                                            uint16_t classLanguage, uint32_t options,
                                                            const QString& delimiters);
    void UpdateObjectRegistrationItem(const TWClass_DictionaryRegistrationItem& item);
    void RemoveRegistrationItemByDescriptor(const QString& descriptor) override;
    QString GetDictionaryName(const QString& descriptor) const;
    QString GetDictionaryNameIPLocalized(const QString& descriptor) const;
    bool IsSEP3Dictionary(const QString& descriptor) const override;
    bool IsKA4Dictionary(const QString& descriptor) const;
    // "display name [descriptor]" with the item, for every item.
    void GetDictionaryNameDescList(TBorlexStringList& list) const;
    QString DatabaseLoadError(const QString& descriptor) const;
    bool CanUseDictionary(const QString& descriptor) const override;
    bool GetRegistrationItem(const QString& descriptor, TDictionaryRegistrationInfo& item) const override;

    // --- Loaded dictionaries ---
    TWClass_Dictionary* GetDictionaryByDescriptor(const QString& descriptor) const override;
    // Loaded on demand; none for an empty or "$" descriptor. Raises when a file fails to load.
    TWClass_Dictionary* LoadDictionary(const QString& descriptor, TW_Borlex* database);
    TWClass_Dictionary* LoadDictionary(const QString& descriptor) override
    {
        return LoadDictionary(descriptor, nullptr);
    }
    TWClass_Dictionary* TryLoadDictionary(const QString& descriptor, TW_Borlex* database);
    void LoadDictionaryList(const QStringList& list, TW_Borlex* database) override;
    TWClass_Dictionary* NeedStreamDictionary(const QString& descriptor);
    TWClass_Dictionary* LoadStreamDictionary(const QString& descriptor);
    TWClass_Dictionary* LoadDatabaseDictionary(const QString& descriptor, TW_Borlex* database);
    // Retires the loaded dictionary with the descriptor (see the class comment).
    void UnLoadDictionary(const QString& descriptor);
    void UnLoadDatabaseDictionaries();
    void CheckReLoadDBLocTypeDictionary(const QString& descriptor, TW_Borlex* database);
    void CheckNewDBLocTypeDictionary(TW_Borlex* database, const QStringList& dbDictionaries);
    void CheckLoadCUWADictionaries(TW_Borlex* database);
    // In-memory dictionaries from lines "code TAB long [TAB norm]" (none: no codes) or from a table.
    TWClass_Dictionary* CreateInMemDic(const QString& descriptor, const QString& name,
                                       const QStringList* items, uint16_t translationLanguage);
    TWClass_Dictionary* CreateInMemDBDic(const QString& descriptor, const QString& name, TW_Borlex* database,
                                         const QString& fieldNorm, const QString& fieldLong,
                                         const QString& fieldCode, const QString& tableName,
                                         uint16_t translationLanguage);
    void UGL_AddDictionaries();
    TWClass_Dictionary* UGL_GetDictionary(const QString& uglDescriptor, const QString& fieldName);
    qsizetype LoadedDictionaryCount() const { return static_cast<qsizetype>(FLoaded.size()); }
    TWClass_Dictionary* LoadedDictionary(qsizetype index) const
    {
        return FLoaded.at(static_cast<size_t>(index)).get();
    }
    // Counts every change of the loaded dictionaries (load, unload, replace).
    uint64_t DictionariesChangeCount() const { return FChangeCount; }

    // --- Writing ---
    // Writes destinationFolder + "DICREG.SYS" without the ground-description and agency run-time
    // items, which are registered again afterwards. Refused after a failed load.
    void SaveDictionaryRegistration(bool holdUGLDictionaries, bool refreshUGLDictionariesOnly,
                                    const QString& destinationFolder);
    void SaveDictionaryRegistration(const QString& folder) override;
    // Writes a loaded dictionary to folder + descriptor + ".WSD"; 1868 on failure.
    void SaveDictionary(const QString& descriptor, const QString& folder);
    void CopyDictionariesByList(const QStringList& list, const TWClass_DictionaryRegistration* source,
                                const QString& destinationFolder, const QString& sourceFolder);
    void CopyDictionariesByList(const QStringList& list, IBorlexDictionaryRegistrationFiles& source,
                                const QString& destinationFolder, const QString& sourceFolder) override;
    // An empty dictionary file for every item (or the one item) that has none yet.
    void CreateEmptyFiles(const QString& folderName, const QString& singleDicDescriptor);

    // --- Agency and conversion dictionaries ---
    void AddRuntimeDictionaries();
    void RemoveRuntimeDictionaries();
    // The switch of the agency network; the configuration's unless set here.
    bool NetworkYIRM() const;
    void SetNetworkYIRM(std::optional<bool> value) { FNetworkYIRM = value; }
    void SEP3_PrepareDicsForConv();

    // --- Look-ups in loaded dictionaries (never loading) ---
    void GetDefaultLongs(const QString& descriptor, TBorlexStringList& list, bool addEmptyEntry) const;
    TWClass_DictionaryCodeDef* SIGN_CalculateSingleSign(const QString& code, const QString& descriptor,
                                                        bool& topDepthOnly, TDrawSign& createdSign,
                                                        int32_t translateLanguage) const;
    QString GetDefaultNormText(const QString& code, const QString& descriptor) const;
    bool CODEIsMeasurementPointCode(const QString& code, const QString& descriptor) const;
    bool CODEIsWellDesignPoint(const QString& code, const QString& descriptor) const;

    // --- Checks and translation of field contents ---
    // The check of one field content by the field's dictionary input type (TVAL_InpFldType).
    bool ValidateDictionary(int inpFldType, const QString& fieldData, TTW_ValidInfo& validInfo) const;
    // A code string of a dictionary checked as a field of up to 254 characters; errorMsg gets the
    // message of the error number found (also when valid).
    bool ValidateMultiCode(const QString& fieldData, const QString& dictionary, QString& errorMsg) const;
    // The message for a class restriction that admits no code.
    QString ValidateMessage_EmptyClass(const TTW_ValidInfo& validInfo) const;
    // The content translated by the loaded dictionary; unchanged when it is not loaded.
    QString TRANSLATE_Content(const QString& dicDesc, const QString& content, TSVO_TransOpts options,
                              TWB_WhatText what) const;
    // The Russian adjective endings from the text tables.
    static void PrepareRussianGrammatik();

    // The file of a dictionary in the folder; empty when the descriptor is no plain file name.
    static QString DictionaryFileName(const QString& folder, const QString& descriptor);

private:
    void AppendLoaded(std::unique_ptr<TWClass_Dictionary> dictionary);
    void Retire(qsizetype index);

    // The loaded dictionaries by descriptor with the letters A to Z folded; rebuilt when the list
    // changes, and when a dictionary was renamed since.
    void RebuildLoadedIndex() const;

    std::vector<std::unique_ptr<TWClass_Dictionary>> FLoaded;
    mutable QHash<QString, TWClass_Dictionary*> FLoadedIndex;
    std::vector<std::unique_ptr<TWClass_Dictionary>> FRetired;
    uint64_t FChangeCount = 0;
    QString FSyslibFolder;
    bool FLoadFailed = false;
    std::optional<bool> FNetworkYIRM;
};
