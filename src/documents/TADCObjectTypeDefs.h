#pragma once

#include "documents/TADCObjectTypeDef.h"
#include "documents/TADC_Types.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TBorlexCustomIniFile;

// The settings of a document archive: whether it is on, the size limits, the kinds of tree node
// that carry documents, the document types that may be added with their rules, the root folder's
// name and the default folder trees of the four link levels. They are read from the main INI file
// or from a database's own configuration file (sections "Documents", "DocumentLinks",
// "DocumentTypes", one section per type and the four tree sections); the list owns its type
// entries in the order read.
inline constexpr int32_t DefaultMaxDocumentUnpackSize = 512;

class TADCObjectTypeDefs : public TBorlexObjectCollection<TADCObjectTypeDef>
{
public:
    TADCObjectTypeDefs();
    ~TADCObjectTypeDefs() override;

    // Every setting back to its default except RootFolderName; no type entries, no default trees.
    void Init();
    // Init, then the sections of the file; a missing file gives the defaults.
    void ReadFromConfigFile(const QString& iniFileName);
    void ReadFromConfigFile(const TBorlexCustomIniFile& iniFile);

    // The entry of the type (ignoring case), else the last "*" entry; none without entries or
    // when neither exists.
    TADCObjectTypeDef* GetTypeDef(const QString& type) const;
    // The open-dialog filter of the types that may be added.
    QString GetDocumentTypeIncludeFilter() const;
    // The raw lines of the default tree of the link level; none for other levels or when the
    // section had no lines.
    const QStringList* GetDefTree(TADC_TreeEntryType linkLevel) const;
    // The rules of the type as a database resolves them.
    TADCAddObjectInfo GetTypeInfo(const QString& type) const;
    // MaxDocumentUnpackSize in bytes, at most what an archive entry may unpack to at all; a value
    // below 1 MB counts as the default.
    int64_t MaxDocumentUnpackBytes() const;

    bool Enabled = true;
    int32_t MaxDBDocSize = 2048;
    // The largest content, in MB, a packed document may unpack to when it is read back; the
    // stored-size limit above applies to the packed bytes and says nothing about this.
    int32_t MaxDocumentUnpackSize = DefaultMaxDocumentUnpackSize;
    int32_t SmallCompression = 5;
    bool RegisterDocDesc = true;
    bool EditAliasNames = true;
    bool EditDocument = true;
    bool AutoFolderStructure = true;
    bool FolderStructureReadOnly = false;
    QString RootFolderName;
    TADCObjectNodes ObjectNodes = ADCAllObjectNodes;
    std::unique_ptr<QStringList> DefTreeDataBase;
    std::unique_ptr<QStringList> DefTreeProject;
    std::unique_ptr<QStringList> DefTreeLocation;
    std::unique_ptr<QStringList> DefTreeMPoint;
};

// The settings of the configuration root, read from the main INI file on first use (defaults
// when the configuration root has none).
TADCObjectTypeDefs& ConfigADCObjectTypeDefs();
// Reads the configuration's settings again from the main INI file.
void ReloadConfigADCObjectTypeDefs();
