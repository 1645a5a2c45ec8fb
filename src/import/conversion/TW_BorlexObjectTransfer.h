#pragma once

#include "database/TCopyObjectOption.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/model/TW_Borlex.h"
#include "import/conversion/TLayerStatistic.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TObjectDatabaseAccess;
class TWClass_BorlexObject;
class TWClass_BorlexObjectConverter;
class TWClass_Database;
class TWClass_Dictionary;
class TWClass_ObjectConvertConfig;

enum TObjectTransferMode : uint8_t
{
    ObjectTransferMode_Copy = 0,
    ObjectTransferMode_Move = 1,
};

// The layer-description conversion a transfer may apply on the way.
enum TConversionType : uint8_t
{
    tcvNoConversion = 0,
    tcvSep1_Sep3 = 1,
    tcvMvp_Sep3 = 2,
    tcvYirm_Sep3 = 3,
    tcvSah_Sep3 = 4,
    tcvSep1_Rupe = 5,
    tcvSep1_Kruv2 = 6,
    tcvSep1_Woeld = 7,
};

// One listed object of a transfer.
struct TObjectTransferEntry
{
    QString ProjectID;
    int32_t ObjectID = 0;
    QString Name;
    // The object-type code ("ObjectType").
    QString ObjectType;
    // The codes of its SEP3 layer versions ("VERSION"), for objects of the type "ABDBSEP3".
    QStringList Versions;
    // Its GUID is in the destination already: it must be removed before the transfer starts.
    bool AlreadyPresent = false;
    // The image of its line in the list (420 for an object already present).
    int32_t ImageIndex = -1;
};

// What the transfer asks its window before it changes anything. Empty members answer as a run
// without a user does: no data-type differences shown, documents dropped without asking, no
// download of a missing conversion configuration.
struct TObjectTransferQuestions
{
    // The data-type comparison of the source and destination; false stops the transfer.
    std::function<bool(TWClass_Database& source, TWClass_Database& destination,
                       const QStringList& objectTypes, TCopyObjectOptions& options)>
        CheckDataTypeDiffs;
    // Text 2972: the destination cannot keep the documents; false stops the transfer.
    std::function<bool()> ConfirmDocumentsLost;
    // The missing configuration file named; true when it is to be downloaded and installed.
    std::function<bool(const QString& fileName)> OfferConfigurationDownload;
};

// Adds existing location objects of one source database to a destination database or project:
// the engine of "Add objects" on a database and on a project. It lists the objects, holds the
// options, readies the destination and copies or moves every listed object, writing a protocol.
//
// Each object is one unit of work: within one database one transaction holds its store, its
// documents, its measurements and a move's delete; across databases the destination's transaction
// holds the store, the documents and the measurements (a failed copy leaves nothing of the object
// there) and the source object of a move is deleted after it committed. The protocol is written
// also when an object fails; that object is named in it and the error then propagates.
class TWClass_BorlexObjectTransfer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexObjectTransfer)

    enum : uint8_t
    {
        PropObjectTransferMode = 1,
        PropCopyDocuments = 2,
        PropCopyMeasurements = 3,
        PropSettingConversionType = 4,
        PropConversionType = 5,
    };

    enum class TAddResult
    {
        Added,
        // Silently refused: of the destination project, listed already, or not copied.
        Refused,
        // Of another database than the listed ones (message 5161 once per drop).
        OtherDatabase,
    };

    TWClass_BorlexObjectTransfer();
    ~TWClass_BorlexObjectTransfer() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;

    TObjectTransferMode ObjectTransferMode() const
    {
        return static_cast<TObjectTransferMode>(GetPVByte(PropObjectTransferMode));
    }
    void SetObjectTransferMode(TObjectTransferMode mode);
    bool CopyDocuments() const { return GetPVBoolean(PropCopyDocuments); }
    void SetCopyDocuments(bool value) { SetPVBoolean(PropCopyDocuments, value); }
    bool CopyMeasurements() const { return GetPVBoolean(PropCopyMeasurements); }
    void SetCopyMeasurements(bool value) { SetPVBoolean(PropCopyMeasurements, value); }
    TConversionType SettingConversionType() const
    {
        return static_cast<TConversionType>(GetPVByte(PropSettingConversionType));
    }
    void SetSettingConversionType(TConversionType type) { SetPVByte(PropSettingConversionType, type); }
    TConversionType ConversionType() const
    {
        return static_cast<TConversionType>(GetPVByte(PropConversionType));
    }

    // A move always takes documents and measurements along.
    bool NeedCopyDocuments() const;
    bool NeedCopyMeasurements() const;

    // The offered conversion from the special functions of the configuration.
    void InitializeSettingsConversionType();
    // The caption of a conversion in the options tree.
    static QString ConversionCaption(TConversionType type);
    // Whether the object type is a source type of the conversion (ASCII case ignored).
    static bool IsConversionSourceType(TConversionType type, const QString& objectType);
    // The object type a conversion makes; empty for none.
    static QString ConversionDestinationType(TConversionType type);

    // ---- The destination, set by the owning window
    TWClass_Database* DestinationDatabase() const { return FDestinationDatabase; }
    // An empty project id: the database command (no destination project).
    void SetDestination(TWClass_Database* database, const QString& projectID, bool hasProject);
    const QString& DestinationProjectID() const { return FDestinationProjectID; }
    bool HasDestinationProject() const { return FHasDestinationProject; }
    // The GUIDs of the objects in the destination database (OBJECT_GetHeadTabGUIDs).
    QHash<QString, uint8_t>& DestinationGUIDList() { return FDestinationGUIDList; }
    // Reads them from the destination.
    void ReadDestinationGUIDs();
    TObjectTransferQuestions& Questions() { return FQuestions; }
    // Told after each stored object with the object as stored (the destination project learns new
    // object types) and after each deleted source object of a move (the source's node forgets it).
    std::function<void(const TWClass_BorlexObject& stored)> OnObjectStored;
    std::function<void(const QString& projectID, int32_t objectID)> OnSourceObjectDeleted;

    // ---- The list
    TWClass_Database* SourceDatabase() const { return FSourceDatabase; }
    const std::vector<TObjectTransferEntry>& Objects() const { return FObjects; }
    bool SourceObjectsHasDocuments() const { return FSourceObjectsHasDocuments; }
    // Adds one object of the database, named as its node; nodeImage is the image of its node.
    TAddResult AddObject(TWClass_Database& database, const QString& projectID, int32_t objectID,
                         const QString& name, int32_t nodeImage = -1);
    // Removes the listed objects at the positions; an empty list frees the source database.
    void RemoveObjects(std::vector<int> positions);
    bool CanStartTransfer() const;
    bool CanAddToDestinationProject(const QString& projectID, int32_t objectID) const;
    // Sorted without duplicates.
    QStringList SourceObjectTypes() const;
    QStringList VersionCodes() const;
    // The default long text of the code in "S3INTGRP", else the code.
    QString GetVersionLong(const QString& versionCode) const;

    // ---- The options, as the options tree shows them
    // The codes of the layer versions the user unchecked.
    QStringList& RemoveLayerVersions() { return FRemoveLayerVersions; }
    bool ConversionChecked() const { return FConversionChecked; }
    void SetConversionChecked(bool checked) { FConversionChecked = checked; }
    // The layer-data group shows: versions listed and a copy.
    bool LayerVersionsVisible() const;
    // The conversion group shows: a listed type converts and a copy.
    bool ConversionVisible() const;

    // ---- The run
    // Readies the destination and decides the conversion; false: the transfer must not run.
    bool PrepareTransfer();
    // Copies or moves every listed object and writes Protokoll.
    void TransferObjects();
    const TPTO_Protokoll& Protokoll() const { return FProtokoll; }
    TCopyObjectOptions CopyObjectOptions() const { return FCopyObjectOptions; }
    const TLayerStatistic& LayerStatistic() const { return FLayerStatistic; }

private:
    // The object at the position transferred; false when it was skipped or refused.
    bool TransferObject(const TObjectTransferEntry& entry, TObjectDatabaseAccess& source,
                        TObjectDatabaseAccess& destination, int32_t& lockedCount);
    // The conversion by configuration; false when the object is not to be stored.
    bool ConvertByConfiguration(TWClass_BorlexObject& source, TWClass_BorlexObjectConverter& destination);
    // The completion checks of "SEP1/DELMO -> SEP3"; false when the object is not to be stored.
    bool CompleteSahObject(TWClass_BorlexObject& source, TWClass_BorlexObjectConverter& destination,
                           TObjectDatabaseAccess& destinationAccess);
    void StoreObject(const TObjectTransferEntry& entry, TWClass_BorlexObject& source,
                     TWClass_BorlexObject& destination, TObjectDatabaseAccess& sourceAccess,
                     TObjectDatabaseAccess& destinationAccess, const QString& projectID, int32_t objectID);
    // The entries the protocol starts with once the objects are done.
    void WriteProtocolHead(int32_t lockedCount);
    bool PrepareConfiguration();
    // The conversion's destination type in the destination, from the system's definitions; with its
    // code lists when loadLists.
    void PrepareConversionObjectType(const QString& objectType, bool loadLists);
    // The code lists and the three conversion lists of "SEP1 -> RUPE"; false when one is missing.
    bool PrepareRupe();
    // The translation list and the own configuration of "SEP1 -> KRUV2"; false without the list.
    bool PrepareKruv2();
    // The regional conversions; false when the object is not to be stored.
    bool ConvertRegional(TWClass_BorlexObject& source, TWClass_BorlexObjectConverter& destination);
    // The reason of a file that does not read, for the window's protocol.
    void ReportPrepareError(const std::exception& e);
    bool SameDatabase() const;

    TWClass_Database* FSourceDatabase = nullptr;
    TWClass_Database* FDestinationDatabase = nullptr;
    QString FDestinationProjectID;
    bool FHasDestinationProject = false;
    QHash<QString, uint8_t> FDestinationGUIDList;
    std::vector<TObjectTransferEntry> FObjects;
    bool FSourceObjectsHasDocuments = false;
    // Held by the code-list registry; none when it cannot be loaded.
    TWClass_Dictionary* FSEP3INTGRPDictionary = nullptr;
    std::unique_ptr<TWClass_ObjectConvertConfig> FObjectConvertConfig;
    TLayerStatistic FLayerStatistic;
    QStringList FRupePetroConvList;
    QStringList FRupeGeneseConvList;
    QStringList FRupeStratConvList;
    TPTO_Protokoll FProtokoll;
    QStringList FRemoveLayerVersions;
    TCopyObjectOptions FCopyObjectOptions = 0;
    bool FConversionChecked = false;
    TObjectTransferQuestions FQuestions;
    // The object types ("TYPE|project") prepared in the destination during the run.
    QSet<QString> FPreparedTypes;
    // The source object types of the run, taken once at its start for the measurement copies.
    QStringList FRunObjectTypes;
};
