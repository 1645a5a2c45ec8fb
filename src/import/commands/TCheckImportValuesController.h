#pragma once

// The check of imported measurements by a calculation series of an archived time-line graphic: the
// graphics of the node's archive, the regression, generator or checked fixed line chosen in one,
// the events the series raises for single records while the graphic calculates, and the records
// those events prescribe, written to the measurement tables as one unit of work.

#include "documents/TADC_Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TW_Borlex;
class TWClass_Database;
class TWClass_DocumentItem;
class TWClass_DocumentsOfObject;
class TWClass_Graphic;
class TWClass_Record;
class TWClass_Table;
class TWClass_TimeLineSourceLink;
class TWClass_WDTimeLineSerie;
class TWClass_WDTimeLineSeries;

// What the check needs of the object or measuring-point node it starts on (read by the shell).
struct TCheckImportValuesNode
{
    TWClass_Database* Database = nullptr;
    QString ProjectID;
    // The owner of the archive documents: the object's or the measuring point's INVID.
    QString INVID;
    TADC_TreeEntryType LinkType = AdcTet_Unknown;
    // The INVIDs of every measuring point the node lists, of every investigation type.
    QStringList AllInvIDs;
    bool Valid() const { return Database != nullptr && !INVID.isEmpty(); }
};

// One line of the event list.
struct TCheckImportEvent
{
    enum TKind : int32_t
    {
        Good = 364,
        Info = 406,
        Warning = 420,
        Alarm = 442,
    };
    TKind Kind = Good;
    int32_t Number = 0;
    int32_t SmpId = 0;
    QString Description;
};

// One influencing source of the chosen series: its name, and its object and parameter (2893
// "unknown" when they cannot be told).
struct TCheckImportInfluence
{
    QString Name;
    QString Object;
    QString Parameter;
};

class TCheckImportValuesController
{
public:
    explicit TCheckImportValuesController(const TCheckImportValuesNode& node);
    ~TCheckImportValuesController();
    TCheckImportValuesController(const TCheckImportValuesController&) = delete;
    TCheckImportValuesController& operator=(const TCheckImportValuesController&) = delete;

    const TCheckImportValuesNode& Node() const { return FNode; }
    // The names of the node's archived graphics ("WGF"), in the archive's order.
    QStringList GraphicNames() const;
    int32_t GraphicIndex() const { return FGraphicIndex; }
    // Prepares the graphic of the index (-1 for none) and lists its calculation series; the same
    // index again does nothing. Raises what preparing the document raises.
    void ChooseGraphic(int32_t index);
    TWClass_Graphic* Graphic() const { return FGraphic; }
    // The regressions, generators and checked fixed lines of the chosen graphic.
    const QStringList& SeriesNames() const { return FSeriesNames; }
    // Binds the event receivers to the named series (an empty name unbinds them all). Raises 8568
    // for a series without checked source. When the checked measurement's object cannot be told,
    // or is no measuring point of the node, Message() says so and the check cannot go on.
    void ChooseSeries(const QString& name);
    const QString& SeriesName() const { return FSeriesName; }
    bool LinkedObjOK() const { return FLinkedObjOK; }
    // The note to show after choosing a series (8597 or the source's problem); empty when none.
    const QString& Message() const { return FMessage; }
    // The checked source as the labels show it.
    const QString& SourceProjectID() const { return FSourceProjectID; }
    const QString& SourceName() const { return FSourceName; }
    const QString& SourceObject() const { return FSourceObject; }
    const QString& SourceParam() const { return FSourceParam; }
    const std::vector<TCheckImportInfluence>& Influences() const { return FInfluences; }
    const QString& EventDataTypeDesc() const { return FEventDataTypeDesc; }
    const QString& EventParam() const { return FEventParam; }

    // Calculates the graphic with its events on; the events and the to-do records of this run.
    void Calculate();
    const std::vector<TCheckImportEvent>& Events() const { return FEvents; }
    // The records waiting to be written, over every target data type.
    int32_t TodoCount() const;
    // The target data types in the order their first record came.
    QStringList TodoDataTypes() const;
    const TWClass_Table* TodoTable(const QString& descriptor) const;
    // Writes every to-do record in one transaction: the checked data type's records are updated
    // keeping their sample ids and the register, the others inserted with new sample ids. Nothing
    // is stored when one write fails.
    void Write();

    // The whole check without a window, from the automation's parameter text (section
    // "Regression", keys "LAYOUT" and "SeriesName"). Raises 10167/10168 with automation code 4,
    // 8568/8597 with code 5.
    void RunAutomation(const QString& parameters);

private:
    struct TTodo;
    void ResetSeries();
    void UnbindAll();
    TWClass_WDTimeLineSerie* FindSerie(const QString& name) const;
    void ValueCheck(int32_t violationType, int32_t smpid, const QString& dataTypeDesc, const QStringList& values);
    void Merged(int32_t smpid, const QString& sourceParam, double mean, int32_t count);
    void Missing(int32_t smpid, const QString& paramName);
    void AddEvent(TCheckImportEvent::TKind kind, int32_t smpid, const QString& description);
    void AddTodo(const QString& descriptor, const TWClass_Record& record);

    TCheckImportValuesNode FNode;
    std::unique_ptr<TWClass_DocumentsOfObject> FADCObjects;
    std::vector<TWClass_DocumentItem*> FGraphicItems;
    TWClass_DocumentItem* FLastADCObj = nullptr;
    TWClass_Graphic* FGraphic = nullptr;
    TWClass_WDTimeLineSeries* FTimeLineSeries = nullptr;
    int32_t FGraphicIndex = -1;
    QStringList FSeriesNames;
    QString FSeriesName;
    bool FLinkedObjOK = false;
    QString FMessage;
    QString FSourceProjectID;
    QString FSourceName;
    QString FSourceObject;
    QString FSourceParam;
    std::vector<TCheckImportInfluence> FInfluences;
    QString FEventDataTypeDesc;
    QString FEventParam;
    std::vector<TCheckImportEvent> FEvents;
    std::vector<std::unique_ptr<TTodo>> FTodoList;
    bool FAutomation = false;
};
