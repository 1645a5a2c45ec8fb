#pragma once

#include <QList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_IDList;
class TWClass_Record;
class TWClass_SVQ_Layer;
class TWClass_SVQ_LayerQuery;

// The run-time layers of one evaluation of a layer query: what each layer definition decided for
// each layer record, and the layers merged into packets and sequences. Never stored; each list owns
// what it holds.

// The decision of one layer definition for one layer record.
struct TSVQ_CalculatedSingleLayer
{
    uint16_t LayerID = 0;
    bool LayerErr = false;
    bool LayerTrue = false;
    bool ExprErr = true;
    double ExprValue = 0.0;
};

// The decisions of all layer definitions of a classification for one layer record, in the order
// of the query's class layers (ascending ids).
class TSVQ_CalculatedLayers
{
public:
    // The clause ids found true; 0 for the reference that always holds.
    QList<int32_t> TrueClausels;
    std::vector<TSVQ_CalculatedSingleLayer> CalculatedLayers;

    int32_t TrueCount() const;
    // The first true entry; none without one.
    const TSVQ_CalculatedSingleLayer* FirstTrue() const;
};

// What one layer (or a merged packet or sequence occurrence) gives as a result.
struct TSVO_WLQExecuteResult
{
    const TWClass_Record* PLayerRecord = nullptr;
    double SHG = 0.0;
    double SLG = 0.0;
    uint16_t MainID = 0;
    bool Unique = true;
    double ExprValue = 0.0;
    bool ExprError = true;
};

// One entry of a merged layer's details: the result of one of the layers it took in.
class TSVO_WLQExeResult
{
public:
    TSVO_WLQExecuteResult Result;
};

// One evaluated layer record (a main layer or a sub-layer).
class TSVO_QSSchicht
{
public:
    // Not owned.
    const TWClass_Record* PLayerRecord = nullptr;
    int32_t RECID = 0;
    double HG = 0.0;
    double LG = 0.0;
    double RangeHG = 0.0;
    double RangeLG = 0.0;
    bool IsSub = false;
    // The top or the bottom depth was taken from the main layer.
    bool HGTCalc = false;
    bool LGTCalc = false;
    TSVQ_CalculatedLayers CalcLay;
    uint16_t PaketID = 0;
    std::vector<std::unique_ptr<TSVO_WLQExeResult>> GenDetails;
    int32_t StockNr = 0;
    double PaketExprValue = 0.0;
    bool PaketExprError = true;
    uint16_t FolgeID = 0;
    double GeothermicValue = 0.0;
    double GeothermicValueText = 0.0;
    bool GeothermicValueError = true;

    double Thickness() const { return LG - HG; }

    // The record, its depths and the first true definition's id and value; unique when exactly
    // one definition holds.
    TSVO_WLQExecuteResult GetExecuteResult() const;
    // The layer as a packet occurrence: the packet id, unique when every detail is.
    TSVO_WLQExecuteResult GetGeneralResult() const;
    // The layer as a sequence occurrence.
    TSVO_WLQExecuteResult GetFolgeResult() const;
    void AddExecuteResultToGenDetails(const TSVO_QSSchicht& source);
    void AddGeneralResultToGenDetails(const TSVO_QSSchicht& source);
    // Moves every detail of source to the end of this layer's details.
    void MoveGenDetails(TSVO_QSSchicht& source);

    bool IsOneTrueLayerIDInList(const TWClass_IDList& ids) const;
    // At least one true entry, and every true entry listed.
    bool AllTrueLayerIDsInList(const TWClass_IDList& ids) const;
    // The definition of the first true entry; none without one.
    TWClass_SVQ_Layer* FirstTrueLayer(const TWClass_SVQ_LayerQuery& query) const;

private:
    // The record and depths with the id; unique, without value.
    TSVO_WLQExecuteResult DepthResult(uint16_t mainID) const;
    bool AllDetailsUnique() const;
};

// A main layer with its sub-layers.
class TSVO_QMSchicht
{
public:
    TSVO_QMSchicht();

    std::unique_ptr<TSVO_QSSchicht> MSchicht;
    std::vector<std::unique_ptr<TSVO_QSSchicht>> SubSchichten;

    double RangeMaecht() const { return MSchicht->RangeLG - MSchicht->RangeHG; }
    void SetHGLG(double top, double bottom);
};

// The layers of one evaluation, from top to bottom.
class TSVO_QSchichten
{
public:
    std::vector<std::unique_ptr<TSVO_QMSchicht>> Schichten;

    qsizetype Count() const { return static_cast<qsizetype>(Schichten.size()); }
    TSVO_QMSchicht* Item(qsizetype index) const { return Schichten[static_cast<size_t>(index)].get(); }
    TSVO_QMSchicht* Add();
    // Appends all of other's layers; other is left empty.
    void AddFrom(TSVO_QSchichten& other);
};
