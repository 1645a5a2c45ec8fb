#pragma once

#include "objects/TW_BorlexObject.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class TBorlexTreeSEP3;
class TLayerStatistic;
class TSEP3TreeConverter;
class TSVO_GWaterPics;
class TWClass_DictCodeTransformer;
class TWClass_DictCodeTransformers;
class TWClass_ObjectConversion;
class TWClass_ObjectConvertOptions;
class TWClass_Record;
class TWClass_SvzCodeTransformer;
class TWClass_Table;

// The families of older borehole types, told apart by the object-type code; each names its
// master-data and layer tables in its own way.
enum class TSep1Family : uint8_t
{
    None,
    TRM,
    PLE,
    MVP,
    SH,
    KLE,
    KRU2,
    SEP3,
};

// A new location object of the destination type that takes the data of an object of another
// type. The caller initialises it as a new object in the destination project, hands it the field
// maps and calls one conversion with the loaded source; saving it is the caller's, the converter
// writes to no database. Missing tables, structures, fields and maps make a step do nothing.
class TWClass_BorlexObjectConverter : public TWClass_BorlexObject
{
    BORLEX_CLASS(TWClass_BorlexObjectConverter)

    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;

    // The field maps in force become a copy of the transformer (none for none), so that changes of
    // the configuration leave a running conversion alone.
    void CONVERT_InitTransformer(const TWClass_DictCodeTransformer* transformer);
    TWClass_DictCodeTransformer* DictTransformer() const { return FDictTransformer.get(); }

    // The field maps of the current transformer from the source table into the destination
    // table, record by record at the same positions; qualifiedOnly takes only the maps whose
    // source field names its table ("TABLE.FIELD").
    void ApplyFieldMaps(const TWClass_Table* source, TWClass_Table* destination, bool qualifiedOnly);

    // The conversion configured for other object types: master data, the tables of the same
    // descriptor, then the tables by their table type.
    void CONVERT_ObjectConvert(const TWClass_BorlexObject& source,
                               const TWClass_ObjectConversion& conversion);
    void ConvertGeneralData(const TWClass_BorlexObject& source);
    // Copies by field names every table of this type (other than master data and layers) that the
    // source holds with the same descriptor; their descriptors go to copied.
    void CopyTablesByName(const TWClass_BorlexObject& source, QStringList& copied);
    void ConvertTablesByType(const TWClass_BorlexObject& source,
                             const TWClass_DictCodeTransformers* transformers, const QStringList& copied);

    // The conversion of an older borehole into the current layer-description standard; the
    // converter is a new object of the destination type (as a rule "ABDBSEP3"). Error lines go
    // to errorList in blocks per object; the statistic collects over the caller's whole run.
    void CONVERT_SEPToSEP3(TWClass_BorlexObject& source, QStringList& errorList, TLayerStatistic& statistic,
                           const TWClass_ObjectConvertOptions& options,
                           const TWClass_SvzCodeTransformer& svzTransformer);

    // The family of an object-type code, compared ignoring case.
    static TSep1Family Sep1FamilyOf(const QString& objectType);
    // The codes whose stratigraphy rule turns them into an interpretation ("I:").
    static QStringList InterpretationCodes(const TWClass_SvzCodeTransformer& svzTransformer);
    // The drilling start date "DD.MM.YYYY" of a YYYYMMDD digit text; empty where nothing is to be
    // written (no digits, zeros, a year before 1800 or after lastYear). A missing month becomes
    // 30 June, a missing day the 15th.
    static QString DrillingStartDate(const QString& digits, int32_t lastYear);
    // The block of one object's error lines: its name heading underlined with "=".
    void AppendProtocolBlock(QStringList& errorList, const QStringList& lines) const;
    // Whether the family reports the collected lines (SH and KRU2 only more than two).
    static bool ReportsProtocol(TSep1Family family, qsizetype lineCount);

    // The steps of the conversion, each doing nothing where its tables are missing.
    void ConvertStandardMasterData(const TWClass_BorlexObject& source, TSep1Family family);
    void ConvertSHMasterData(const TWClass_BorlexObject& source);
    void ConvertSHRestWater(const TWClass_BorlexObject& source);
    void ConvertMVPMasterData(const TWClass_BorlexObject& source);
    // The groundwater levels the source's layer descriptions hold, one record per layer that
    // holds any; the layers' additional information loses its groundwater entries.
    void ConvertGroundwaterFromLayers(TWClass_BorlexObject& source, TSep1Family family);
    // The layer table the family's groundwater levels are read from; empty for none.
    static QString GroundwaterLayerTable(TSep1Family family);
    // The records of the levels into the groundwater table, which is emptied first; layers is the
    // layer table they were read from, whose additional information is cleaned.
    static void WriteGroundwaterRecords(const TSVO_GWaterPics& pictures, TWClass_Table* layers,
                                        TWClass_Table& groundwater);
    // The parts of a text from each start text up to and including the next ")".
    static QStringList SegmentsOf(const QString& text, const QString& start);
    static QString WithoutSegments(const QString& text, const QString& start);
    // Samples, well construction and soundings of the family, each copied by field names.
    void ConvertSamples(const TWClass_BorlexObject& source, TSep1Family family);
    void ConvertWellConstruction(const TWClass_BorlexObject& source, TSep1Family family);
    void ConvertSoundings(const TWClass_BorlexObject& source, TSep1Family family);
    // The current standard's code of a casing material name; other values stay.
    static QString CasingMaterialCode(const QString& material);
    // Every source table named by a qualified field map goes through its maps into the map's table.
    void ApplySourceTableMaps(const TWClass_BorlexObject& source);

    // The state of one run over a family's layer tables.
    struct TLayerRun
    {
        TSep1Family Family = TSep1Family::None;
        TLayerStatistic* Statistic = nullptr;
        TWClass_ObjectConvertOptions* Options = nullptr;
        TWClass_SvzCodeTransformer* Rules = nullptr;
        QStringList InterpretationCodes;
        // The error lines of the object, reported in one protocol block.
        QStringList Lines;
        int32_t Version = 0;
        // The number (1 to 5) of the SH table being converted.
        int32_t SHTable = 0;
        bool Cancelled = false;
    };
    // The family's layer tables into "S3SCHDAT", one version per table with its title record; a
    // table whose stratigraphy holds interpretation codes is converted a second time as an
    // interpretation. False when the user cancelled.
    bool ConvertLayerDescriptions(TWClass_BorlexObject& source, TLayerRun& run);
    // One layer table into the layer records of the current version; false when cancelled (the
    // version then stays and the record ids are not recounted).
    bool ConvertLayerTable(TWClass_Table& layers, TWClass_Table& destination, qsizetype offset,
                           bool interpretation, TLayerRun& run);
    // The title record of the current version; none without a title table.
    void WriteLayerTitle(const TWClass_BorlexObject& source, TLayerRun& run);
    // A text merged into a field: its parts not there yet (ignoring case) appended with ",".
    static QString MergedText(const QString& field, const QString& text);
    // The errata lines of a main layer go into the source record, "I:" into the destination.
    static void DistributeMainErrata(const QStringList& errata, TWClass_Record& source, qsizetype offset,
                                     TWClass_Record& destination);
    // The errata lines of a sub-layer go into its record; depth lines into its empty depths.
    static void DistributeSublayerErrata(const QStringList& errata, TWClass_Record& destination,
                                         qsizetype depthFrom, qsizetype depthTo);

    // --- Regional borehole types ---
    // The agency's first borehole version into its second ("KRUVSTV1" into "KRUVSTV2").
    void CONVERT_KRUV1ToKRUV2(TWClass_BorlexObject& source);
    // An older borehole into the agency's second version; the translation list "SEPTOKRUV2.INI"
    // of the system library is read before anything is written (a missing file raises 1044).
    void CONVERT_SEPToKRUV2(TWClass_BorlexObject& source, const TWClass_ObjectConversion* conversion);
    // An older borehole into the Woeldau type ("WDUD4022").
    void CONVERT_SEPToWoeldau(TWClass_BorlexObject& source);
    // The source's layer table as the next layer version of this object, with its title fields 3
    // to 8 from the master-data fields with the suffix; the title record, none without layers or
    // title. The version number grows when a version was made.
    TWClass_Record* CopyLayerVersion(TWClass_BorlexObject& source, const QString& sourceDescriptor,
                                     const TWClass_ObjectConversion* conversion, int32_t& version,
                                     int32_t suffix);
    // The "code=translation" lines of a translation list; the translation of the first line whose
    // code equals the code ignoring case, empty for none.
    static QString TranslatedCode(const QStringList& translations, const QString& code);
    // The code translations of the agency's well tables, source and destination records paired
    // by record id (an empty source record is not copied and must not shift the others).
    void TranslateKRUV2Codes(const TWClass_BorlexObject& source, const QString& sourceDescriptor,
                             const QString& destinationDescriptor, const QStringList& translations);
    // The Woeldau groundwater records of the pictures (kinds 1, 2, 3, 4, 7); the pictures are
    // used up.
    static void WriteWoeldauGroundwater(TSVO_GWaterPics& pictures, TWClass_Table& groundwater);
    // The master table of an older borehole type for the two regional conversions.
    static QString RegionalMasterTable(const QString& objectType);
    // The lines of a text list of the system library folder; a file that does not read raises 1044
    // with its path.
    static QStringList ReadSystemLibraryList(const QString& name);

    // --- The customer's borehole database format ("RUPEGEOA") ---
    // An older borehole of the "TRM" family: master data, the layers spread over the fields of
    // "RUPESCHV" from the rows of the three conversion lists (only with the code list "S3PETRO"
    // loaded) and the well construction. One protocol block per object with conversion errors.
    void CONVERT_SEPToRUPE(TWClass_BorlexObject& source, const QStringList& petroConvList,
                           const QStringList& geneseConvList, const QStringList& stratConvList,
                           QStringList& errList, TLayerStatistic* statistic);
    // One conversion row ("code|...|item n|...") spread over a layer record as a whole: false, and
    // the record unchanged, when an item finds no place.
    static bool SpreadRUPERow(TWClass_Record& record, const QString& row);
    // The translations of the well construction; empty where no row matches.
    static QString RUPEDrillingMethod(const QString& text);
    static QString RUPEDrillingTool(const QString& text);
    static QString RUPEBackfill(const QString& code);
    static QString RUPECasingMaterial(const QString& text);
    // Whether the casing element has a translation (which may be empty: the field is emptied).
    static bool RUPECasingElement(const QString& code, QString& translation);

    const QString& Sep3ShortName() const { return FSep3ShortName; }
    const QString& Sep3LocName() const { return FSep3LocName; }

private:
    // The source table copied by field names into the table and mapped into it.
    // A missing or empty source table leaves the destination alone.
    void CopyAndMap(const TWClass_BorlexObject& source, const QString& from, const QString& to,
                    bool withMaps = true, const QStringList* renames = nullptr);
    bool HasMapsInto(const QString& destination) const;
    void TakeNames(const TWClass_Record& from, TWClass_Record& to, bool writeNames);
    QString MasterDataDescriptor(const TWClass_BorlexObject& object) const;

    QString FSep3ShortName;
    QString FSep3LocName;
    std::unique_ptr<TWClass_DictCodeTransformer> FDictTransformer;
    // The source and destination tables ("SOURCE|DESTINATION", upper case) whose field maps ran
    // with the copy, which the pass over the source tables leaves alone.
    QSet<QString> FMappedPairs;
};
