#pragma once

#include "measurementdata/import/TW_GMesImport.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <memory>
#include <utility>
#include <vector>

class TBorlexImportHelper;
class TWClass_Database;
class TWClass_DataEditNodeInfo;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;
class TWClass_TableStructure;

// What the measurement import needs of the node it starts on (read by the shell).
struct TImportMeasurementDataNode
{
    TWClass_Database* Database = nullptr;
    // The node's investigation types and object type; none without them.
    std::shared_ptr<TWClass_DataEditNodeInfo> NodeInfo;
    // "INVID<tab>name" of the measuring points the import may write to.
    QStringList MesPoints;
    // The one measuring point of a measuring-point node; empty for a query.
    QString DestinationMesPoint;
    // The measurement data of the node's points were written.
    std::function<void()> DataChanged;
    // An object query imports samples into its objects' sample table (of the first object's type).
    bool ImportSamples = false;
    // A copy of that sample table's structure; none when the object type has none.
    std::shared_ptr<TWClass_TableStructure> SampleTableStructure;
    // The investigation type of the sample ids and the descriptor of the sample table.
    QString SampleINVTypeDesc;
    QString SampleTableDesc;
    QString ObjectTypeDesc;
};

// The rules of the measurement import window without its widgets: the source file and its table,
// the data type, the links of measuring points and parameters, the options, the preview with its
// filter and the run. Everything the user sets lives in one TWClass_GMesImport; only Execute writes
// to the database.
class TImportMeasurementDataController
{
public:
    // A data type the import may fill, shown by its name.
    struct TDataTypeEntry
    {
        QString Caption;
        QString Descriptor;
    };
    // A parameter that may still be linked.
    struct TFreeParameter
    {
        QString LongName;
        QString FieldName;
        QString Unit;
        // Not one of the data type's own parameters (a value field or a sample field).
        bool Extra = false;
    };
    enum class TExecuteCheck
    {
        Ready,
        NothingToImport,
    };

    explicit TImportMeasurementDataController(const TImportMeasurementDataNode& node);
    ~TImportMeasurementDataController();
    TImportMeasurementDataController(const TImportMeasurementDataController&) = delete;
    TImportMeasurementDataController& operator=(const TImportMeasurementDataController&) = delete;

    // Text number of why the import cannot start on the node (with a second line, or 0); 0 when
    // it can. Fills the measuring points and the data types.
    std::pair<uint16_t, uint16_t> Prepare();
    // The data type the measurement editor started the import for, and its parent sample.
    void RestrictToDataType(const QString& descriptor, int32_t parentSample);
    bool RestrictedToDataType() const { return FRestricted; }

    TBorlexImportHelper& Helper() const { return *FHelper; }
    TWClass_GMesImport& Model() const { return *FModel; }
    TWClass_Database& Database() const { return *FNode.Database; }
    const TImportMeasurementDataNode& Node() const { return FNode; }
    bool OnMesPoint() const { return !FNode.DestinationMesPoint.isEmpty(); }
    bool ImportSamples() const { return FNode.ImportSamples; }
    // Text number of the window caption: "Import samples" or "Import measurement data".
    uint16_t CaptionText() const;
    // The caption text, with ": " and the file once one is open.
    QString Caption() const;

    // ---- The data source. Errors of the file pass on and leave no rows.
    void OpenFile(const QString& fileName);
    void SelectTable(const QString& tableName);
    void SetFirstLineHeader(bool firstLineHeader);
    void SetDateFormat(const QString& dateFormat);
    // The layout of the rows was changed in the data source's settings: the rows as read are
    // reshaped anew.
    void ImportFormatChanged();
    // The rows were changed in the preview (deleted ones take no part).
    void SourceRowsChanged();
    // The source's columns; the link column.
    QStringList SourceColumns() const;
    void SetLinkField(const QString& column);

    // ---- Data types
    const std::vector<TDataTypeEntry>& DataTypes() const { return FDataTypes; }
    int SelectedDataType() const;
    void ChooseDataType(int index);
    const TWClass_MeasurementDataType* DataType() const;

    // ---- Measuring-point links
    // (INVID, name) of the measuring points without link whose name holds the search text.
    std::vector<std::pair<QString, QString>> FreeMesPoints(const QString& search) const;
    QStringList FreeMesPointValues(const QString& search) const;
    void LinkMesPoint(const QString& invid, const QString& sourceValue);
    // The name of the measuring point; the INVID when it has none.
    QString MesPointName(const QString& invid) const;

    // ---- Parameter links
    std::vector<TFreeParameter> FreeParameters(const QString& search) const;
    QStringList FreeParameterColumns(const QString& search) const;
    void LinkParameter(const QString& fieldName, const QString& column);
    // The factor typed into the link (decimal comma or point); false, nothing changed, when the
    // text is no number or the parameter is no number.
    bool SetFactor(int32_t link, const QString& typed);
    bool FactorEditable(int32_t link) const;
    // The lines "field=source" or "field=factor*source" of the file's section "Import parameter
    // links" in the place of all links.
    void ImportParameterLinks(const QString& fileName);

    // ---- Both link pages: page 1 measuring points, page 2 parameters.
    TWClass_Table* LinkItems(int page) const;
    bool IsValidLink(int page, int32_t link) const;
    void RemoveLink(int page, int32_t link);
    void RemoveAllLinks(int page);
    // False when there was no invalid link.
    bool RemoveInvalidLinks(int page);
    // False when no link was added.
    bool AutoLink(int page);

    // ---- Configuration files
    void SaveConfiguration(const QString& fileName) const;
    // The parts chosen of a stored job take the place of the current ones; a file that does not
    // read leaves everything as it was.
    void LoadConfiguration(const QString& fileName, TGMesImportLoadConfigs parts);
    // A job text file: its links and options, and its file and table opened. The error lines of a
    // job that does not read; everything then stays as it was.
    QStringList PrepareFromParams(const QString& fileName);

    // ---- Preview and run
    void BuildPreview();
    // The columns of the import table the preview shows, in their order.
    std::vector<qsizetype> PreviewColumns(bool allParameters) const;
    // The records of the import table the filter entry shows (GMesImportRecStateFilters).
    std::vector<int32_t> VisibleRecords(int filter) const;
    TExecuteCheck CheckExecute() const;
    // Writes the built records; false when the user cancelled. The preview is built again before
    // an error passes on.
    bool Execute();
    bool Executed() const { return FExecuted; }
    // Leaving the import page lets a new import start.
    void ResetExecuted() { FExecuted = false; }

private:
    const TWClass_MeasurementDescription* Description() const;
    // The file's columns into both links and the data source's settings.
    void TakeDataSource();
    void FillDataTypes();
    void SetupParameterFields();
    // A sample import always adds its samples and never updates others.
    void ForceSampleRecordOptions();
    std::pair<uint16_t, uint16_t> PrepareSamples();

    TImportMeasurementDataNode FNode;
    std::unique_ptr<TBorlexImportHelper> FHelper;
    std::unique_ptr<TWClass_GMesImport> FModel;
    std::vector<TDataTypeEntry> FDataTypes;
    bool FRestricted = false;
    bool FPrepared = false;
    bool FExecuted = false;
    // The temporary data type of the sample import was added to the measurement description.
    bool FSampleTypeAdded = false;
};
