#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TSVO_LayerPics;
class TSVO_QSchichten;
class TSVO_QSSchicht;
struct TLayerSign;
class TWClass_BorlexObject;
class TWClass_BorlexTree;
class TWClass_InputPropertiesValues;
class TWClass_LogLayerQueryGeothermic;
class TWClass_Table;
class TWClass_TableStructure;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_SVQ_Calculation;
class TWClass_SVQ_Clausel;
class TWClass_SVQ_Definitions;
class TWClass_SVQ_Execute;
class TWClass_SVQ_Folge;
class TWClass_SVQ_Geothermic;
class TWClass_SVQ_Layer;
class TWClass_SVQ_Operation;
class TWClass_SVQ_Paket;

// A layer query (a ".WLQ" file): for one object type, which coded layers count as which layer
// classification, packet or sequence (its definitions) and what a run produces (its operations).
// While it is edited, its definitions and operations ask it for the cross-references among them.
class TBorlexTreeSEP3;
class TConditionFormulaEvaluator;
class TSVQ_ClauselCodes;

class TWClass_SVQ_LayerQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_LayerQuery)

    enum : uint8_t
    {
        PropObjectTypeDesc = 1,
        PropSignDesc = 2,
        PropModifyTimeStamp = 3,
        PropDefinitions = 4,
        PropExecute = 5,
    };

    void InitProperties() override;
    // "Layer query definition".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 22; }

    // --- The ".WLQ" file ---
    // "Borlex-WLQOBJECT" 9.0 with the old class id 3627.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Version 9 reads Unicode texts, version 8 texts of 8 bits; the older generation goes through
    // the hand-over (refused until its converter is there), a newer version or another stream type
    // is refused. A failed read leaves the query empty and raises the stream's error.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    void LoadFromWLQFile(const QString& fileName);
    // A query read from the file: its items are declared once from the stream, without making
    // the defaults the stream would replace. Raises as LoadFromWLQFile.
    static std::unique_ptr<TWClass_SVQ_LayerQuery> CreateFromWLQFile(const QString& fileName);
    // Atomic: a failed save keeps the old file.
    void SaveToWLQFile(const QString& fileName);

    QString ObjectTypeDesc() const { return GetPVString(PropObjectTypeDesc); }
    void SetObjectTypeDesc(const QString& value) { SetPVString(PropObjectTypeDesc, value); }
    // The sign table of the signs of classifications, packets and sequences.
    QString SignDesc() const { return GetPVString(PropSignDesc); }
    void SetSignDesc(const QString& value) { SetPVString(PropSignDesc, value); }
    double ModifyTimeStamp() const { return GetPVTDateTime(PropModifyTimeStamp); }
    void SetModifyTimeStamp(double value) { SetPVTDateTime(PropModifyTimeStamp, value); }
    TWClass_SVQ_Definitions* Definitions() const;
    TWClass_SVQ_Execute* Execute() const;

    // The layer table of the object type the query examines.
    QString LayerTabDesc() const;
    // Queries of agency object types that offer fewer restrictions.
    bool QueryOBA() const;
    bool QueryPESK() const;
    bool QueryKWEP() const;

    // --- Look-ups by id; none when missing ---
    TWClass_SVQ_Clausel* FindClausel(uint16_t id) const;
    TWClass_SVQ_Layer* FindLayer(uint16_t id) const;
    TWClass_SVQ_Paket* FindPaket(uint16_t id) const;
    TWClass_SVQ_Folge* FindFolge(uint16_t id) const;
    TWClass_SVQ_Operation* FindClassification(uint16_t id) const;
    TWClass_SVQ_Operation* FindGeneralisation(uint16_t id) const;
    TWClass_SVQ_Operation* FindProfileType(uint16_t id) const;
    TWClass_SVQ_Calculation* FindCalculation(uint16_t id) const;
    TWClass_SVQ_Geothermic* FindGeothermic(uint16_t id) const;

    // --- The parameters of a condition or a result formula ---
    // A clause reference: "$", its id, ":".
    static bool IsClauselID(const QString& token);
    // The id of a clause reference; -1 when it is no integer.
    static int32_t GetClauselID(const QString& token);
    // Appends the parameters of the text once each, in their order: clause references ("$1:")
    // and values ("$NAME$"); with idsOnly the clause references only. A parameter ends at the
    // first ":" or at the "$" that closes it, whichever comes first.
    static void AddLayerParamsToList(const QString& inhalt, QStringList& paramList, bool idsOnly);
    // The parameters of the layer classifications the classification lists (of all of them for
    // id 0), each condition's then its result formula's; a classification with a result formula
    // learns whether the formula uses the top or the bottom depth.
    void AddClassificationParamsToList(uint16_t classificationID, QStringList& paramList, bool idsOnly) const;

    // --- Cross-references (ids as comma-separated text) ---
    // Some classification's condition refers to the clause.
    bool ClassificationParamsHasThisID(uint16_t clauselID) const;
    // Every id of the list names an existing layer classification, packet or sequence.
    bool CheckLayerIDList(const QString& ids) const;
    bool CheckPaketIDList(const QString& ids) const;
    bool CheckFolgeIDList(const QString& ids) const;
    // False, with the name of the first packet that brings one, when two listed packets share a
    // layer classification. A part that is no number raises the conversion error.
    bool CheckGeneralSchichtIDs(const QString& ids, QString& paketName) const;
    // Some listed classification searches main layers only; layerID names the last one looked
    // at as "ID: <id> - <name>" ("?" when none exists).
    bool HasLayerWithSearchMain(const QString& ids, QString& layerID) const;
    // Some classification confines its sub-layers by the id; layerID names it as above.
    bool IsThisLayerIDInSubLayerDef(uint32_t id, QString& layerID) const;
    // 0 when the layer classification may go, else the first reason why not: 1 it confines the
    // sub-layers of a classification, 2 a classification lists it, 3 a packet combines it, 4 a
    // calculation is based on it.
    int32_t CanDeleteThisLayerID(uint16_t id) const;
    // 1 when a packet calculation builds its packets in the generalisation, else 0.
    int32_t CanDeleteThisGeneralID(uint16_t id) const;
    // 0 when the packet may go, else why not: 1 a generalisation lists it, 2 a sequence holds it,
    // 3 a calculation is based on it.
    int32_t CanDeleteThisPaketID(uint16_t id) const;
    // 1 when a profile type lists the sequence, else 0.
    int32_t CanDeleteThisFolgeID(uint16_t id) const;
    // Empty when the condition is sound, else its message and text number: a clause reference
    // without a number (4378) or without its clause (4379), a value that is no field of the layer
    // table (4380), a condition the formula language cannot read (4381) or calculate (4382). The
    // values come from made-up data of the object type's layer table; the layer's own values
    // ("$%...$", depths) count as 1, and so does every value while the object type has no
    // layer-query table.
    QString GetLayerDefSyntaxMsg(const QString& inhalt, int32_t& textNumber) const;
    // The parameters a condition or a result formula can use, as nodes of the tree: the fields of
    // the layer table, those of the object type's layer-title table when it has one, those of its
    // general-data tables, and the calculated parameters of a layer (its depths, thickness and
    // elevations and the layer-query results among the object type's variables).
    void FillFieldTreeView(TWClass_BorlexTree& tree) const;
    // The coded fields of the layer table a clause can search, as "long name [FIELD]" lines in
    // the order of the table.
    void SetupClauselFieldNames(QStringList& list) const;

    // --- Operations ---
    // "<name> [<id>]" of the operations of the kind (calculations by the filter).
    void GetOperations(TSVQ_Operation kind, QStringList& list,
                       TSVQ_CalculationBasis filter = TSVQ_CalculationBasis::qlcb_all) const;
    // The name of the operation; empty when there is none.
    QString GetOperationName(TSVQ_Operation kind, uint16_t id) const;
    // The id of the operation named so (case ignored); -1 for none.
    int32_t GetOperationID(TSVQ_Operation kind, const QString& operationName) const;

    // --- Queries made on the fly ---
    // Turns an empty query into one clause on the field (name, codes), one layer classification
    // "$1:" of that name with the vector sign of the sign table at the index in the colours, and
    // one classification listing it; each has id 1.
    void MakeSingleClausel(const QString& descriptor, const QString& signDesc, const QString& field,
                           const QString& name, const QString& definition, uint16_t layerSignIdx,
                           uint32_t layerSignCol, uint32_t layerSignBCol);
    // Opens the query's node and those of its definitions and operations in the tree.
    void ExpandNodesForEdit();

    // --- One record ---
    // The name of the first layer definition of the classification (in id order) whose condition
    // holds for the layer record, read as a main layer; empty when none holds. Conditions over
    // clauses are decided here; a definition that needs other values of the layer is passed over.
    QString FirstTrueLayerName(uint16_t classificationID, const TWClass_FieldDefs& fields,
                               const TWClass_Record& record) const;

    // --- Evaluating the layers of one object ---
    // A query evaluates one object at a time: an evaluation started while another runs raises.
    // The groundwater level of the object, the prepared clauses and the class layers.
    void SVQ_PrepareClassification(TWClass_BorlexObject& object, uint16_t classID, const QString& tabDesc);
    // Appends one main layer record with its sub-layers; the range is the layer's own without
    // hasRange. The sub-layers are taken from components where given (the table's components by
    // layer id), else found in the table.
    void SVQ_AddSchichtToQSchichten(const TWClass_BorlexObject& object, const TWClass_Table& layerTable,
                                    const TWClass_Record& record, double rangeHG, double rangeLG, bool hasRange,
                                    TSVO_QSchichten& schichten,
                                    const QHash<int32_t, QList<TWClass_Record*>>* components = nullptr) const;
    // Collects the layers (the single record when given, else all main layers; with rangeCheck
    // those in the range, or each layer's own depths with autoRange) and classifies them.
    TSVQ_ClassError SVQ_INT_CalcClassificationSchichten(TWClass_BorlexObject& object, uint16_t classID,
                                                        const TWClass_Table& layerTable,
                                                        const TWClass_Record* layerRecord, bool rangeCheck,
                                                        bool autoRange, double rangeTop, double rangeBottom,
                                                        TSVO_QSchichten& schichten);
    // The resolved parameters of the layer ("parameter" tab "value"); answers whether they could
    // not all be resolved.
    bool SVQ_INT_PrepareClassificationParamsForQSSchicht(TWClass_BorlexObject& object, uint16_t classID,
                                                         const TWClass_TableStructure& structure,
                                                         QStringList& paramList, TSVO_QSSchicht& layer);
    // Decides every class layer for the layer; false when a definition failed.
    bool SVQ_INT_CalcClassificationForQSSchicht(TWClass_BorlexObject& object, uint16_t classID,
                                                const TWClass_TableStructure& structure, TSVO_QSSchicht& layer);
    // Decides every collected layer and applies the sub-layer rules and the classification's list.
    bool SVQ_CalcClassificationForSchichten(TWClass_BorlexObject& object, uint16_t classID,
                                            const TWClass_TableStructure& structure, TSVO_QSchichten& schichten);
    // The classification's layer ids with the sub-layer definitions they refer to, ascending.
    void CreateClassLayerList(uint16_t classID);

    // --- Packets and sequences ---
    // Classifies the layers and merges them into occurrences of the generalisation's packets.
    TSVQ_ClassError SVQ_INT_CalcGeneralSchichten(TWClass_BorlexObject& object, uint16_t generalID,
                                                 const TWClass_Table& layerTable, bool rangeCheck, bool autoRange,
                                                 double rangeTop, double rangeBottom, TSVO_QSchichten& schichten);
    // Generalises the layers and merges packet occurrences into the profile type's sequences.
    TSVQ_ClassError SVQ_INT_CalcAbfolgeSchichten(TWClass_BorlexObject& object, uint16_t abfolgeID,
                                                 const TWClass_Table& layerTable, bool rangeCheck, bool autoRange,
                                                 double rangeTop, double rangeBottom, TSVO_QSchichten& schichten);
    // A classification of the layer definitions of the generalisation's packets, added for one
    // evaluation (the packets are prepared); none when the generalisation is missing.
    TWClass_SVQ_Operation* CreateTempGeneralClass(uint16_t generalID);
    // A generalisation of the packets of the profile type's sequences, whose ids go to
    // calcFolgenList in order; none when the profile type is missing.
    TWClass_SVQ_Operation* CreateTempAbfolgeGeneral(uint16_t abfolgeID, std::vector<uint16_t>& calcFolgenList);
    // The packet ids of the generalisation, ascending.
    void CreateGeneralPaketeList(uint16_t generalID);
    // --- Numbers ---
    // The classified layers cut at the groundwater level, each part with the geothermal value of
    // its first true definition; with intervals in the options, one part per interval with the
    // thickness-weighted mean.
    TSVQ_ClassError SVQ_INT_CalcGeothermicSchichten(TWClass_BorlexObject& object, uint16_t geothermicID,
                                                    const TWClass_Table& layerTable, const TWClass_Record* layerRecord,
                                                    bool rangeCheck, bool autoRange, double rangeTop,
                                                    double rangeBottom, TWClass_LogLayerQueryGeothermic& options,
                                                    const TWClass_InputPropertiesValues* values,
                                                    TSVO_QSchichten& schichten);
    // At most one item: the calculation's formula over all layers of a definition, all occurrences
    // of a packet, or the geothermal value of the top 100 m.
    TSVQ_ClassError SVQ_INT_CalcCalculationSchichten(TWClass_BorlexObject& object, uint16_t calculationID,
                                                     const TWClass_Table& layerTable, TSVO_QSchichten& schichten);
    // A classification of the one layer definition, added for one evaluation.
    TWClass_SVQ_Operation* CreateTempSingleLayerClass(uint16_t layerID);
    // The mean geothermal value of the record's parts ("." as decimal separator); empty when there
    // is none above 0.
    QString GeothermicMeanOfLayer(TWClass_BorlexObject& object, uint16_t geothermicID, const TWClass_Table& layerTable,
                                  const TWClass_Record& record);

    // --- Result rows ---
    // Appends one row per layer (and sub-layer of a classification) to resTab, a table of the
    // layer-result structure, the columns one to the left without the project with
    // qlcop_Zubax; true only for code 0. hasNotUniqueIDs tells that some layer matched more than
    // one definition.
    bool SVQ_CalcOperationLayer(TWClass_BorlexObject& object, TSVQ_Operation opType, const TWClass_Table& layerTable,
                                uint16_t operationID, const QString& prjID, uint16_t wlqID, TWClass_Table& resTab,
                                TSVQ_CalculationOptions options, bool& hasNotUniqueIDs);
    // Appends the result classes of the operation to a table of the result-description structure.
    void GetResultDescriptions(TSVQ_Operation opType, uint16_t operationID, uint16_t wlqID,
                               TWClass_Table& descriptionTable) const;

    // --- Signs of a layer column ---
    // One picture per evaluated layer of the range (whole layers with autoRange) with the signs of
    // its classes: a classification's true definitions, a packet, a sequence or a geothermal
    // value's legend sign. Pictures only for code 0; another operation kind gives code 2.
    TSVQ_ClassError SVQ_CalcClassificationSign(TWClass_BorlexObject& object, TSVQ_Operation opType,
                                               const TWClass_Table& layerTable, bool autoRange, double rangeTop,
                                               double rangeBottom, uint16_t operationID,
                                               TWClass_LogLayerQueryGeothermic* geothermicOptions,
                                               const TWClass_InputPropertiesValues* values, TSVO_LayerPics& pictures);

    // The packet's result formula over the layers of the occurrence.
    void CalcPaketExpression(TSVO_QSSchicht& layer, const TWClass_TableStructure& structure,
                             TWClass_BorlexObject& object, const TWClass_SVQ_Paket& paket) const;

    // Run-time: the file the query came from, and whether it is an object type's syntax class.
    QString SourceFile;
    bool IsSyntax = false;
    // Run-time state of the evaluation in progress.
    std::vector<uint16_t> ClassLayers;
    std::vector<uint16_t> GeneralPakete;
    bool HasGW = false;
    double GW = 0.0;

private:
    friend class TSVQ_EvaluationScope;
    TSVQ_ClassError CalcClassificationSchichten(TWClass_BorlexObject& object, uint16_t classID,
                                                const TWClass_Table& layerTable, const TWClass_Record* layerRecord,
                                                bool rangeCheck, bool autoRange, double rangeTop, double rangeBottom,
                                                TSVO_QSchichten& schichten);
    TSVQ_ClassError CalcGeneralSchichten(TWClass_BorlexObject& object, uint16_t generalID,
                                         const TWClass_Table& layerTable, bool rangeCheck, bool autoRange,
                                         double rangeTop, double rangeBottom, TSVO_QSchichten& schichten);
    TSVQ_ClassError CalcAbfolgeSchichten(TWClass_BorlexObject& object, uint16_t abfolgeID,
                                         const TWClass_Table& layerTable, bool rangeCheck, bool autoRange,
                                         double rangeTop, double rangeBottom, TSVO_QSchichten& schichten);
    TSVQ_ClassError CalcGeothermicSchichten(TWClass_BorlexObject& object, uint16_t geothermicID,
                                            const TWClass_Table& layerTable, const TWClass_Record* layerRecord,
                                            bool rangeCheck, bool autoRange, double rangeTop, double rangeBottom,
                                            TWClass_LogLayerQueryGeothermic& options,
                                            const TWClass_InputPropertiesValues* values, TSVO_QSchichten& schichten);
    // The signs of a classified layer's true definitions, with their ids and names (fields 0 and 1)
    // and the value of a single class (field 2); a ground description's layer keeps them too.
    void ClassSignOf(const TSVO_QSSchicht& layer, TLayerSign& sign, TWClass_Record& record) const;
    // The parameters of the class layers, each definition's then its result formula's.
    void AddClassLayerParamsToList(const TWClass_BorlexObject& object, QStringList& paramList);
    bool FEvaluating = false;
    // The parameters of the class layers, listed once per class-layer list rather than per layer.
    QStringList FClassLayerParams;
    bool FClassLayerParamsListed = false;
    // What each listed parameter stands for in the layer table of the evaluation: a clause (id 0:
    // always true) with the number of its field (-1: the field is unknown), or a value of the
    // layer of the given field type. Found once per listing and table structure.
    struct TClassLayerParam
    {
        bool IsClausel = false;
        int32_t ClauselID = -1;
        TWClass_SVQ_Clausel* Clausel = nullptr;
        int32_t FieldNr = -1;
        uint8_t ValueType = 0;
    };
    std::vector<TClassLayerParam> FClassLayerParamKinds;
    // The definitions of ClassLayers as CreateClassLayerList found them (id and definition).
    std::vector<std::pair<uint16_t, TWClass_SVQ_Layer*>> FClassLayerDefinitions;
    TWClass_SVQ_Layer* ClassLayerDefinition(size_t index);
    const TWClass_TableStructure* FClassLayerParamsStructure = nullptr;
    // The values of the listed parameters for the layer (one per parameter; none where it was not
    // resolved); answers whether they could not all be resolved, as
    // SVQ_INT_PrepareClassificationParamsForQSSchicht does.
    bool ResolveClassLayerParams(TWClass_BorlexObject& object, const TWClass_TableStructure& structure,
                                 std::vector<std::optional<QString>>& values, TSVO_QSSchicht& layer);
    // The condition trees of the evaluation in progress (its scope's): the definitions' texts
    // recur from layer to layer once their values are put in, and are parsed once.
    TConditionFormulaEvaluator* FConditions = nullptr;
    // The code tree the clauses of the evaluation in progress match in, rebuilt for each field
    // value rather than made anew for every layer.
    TBorlexTreeSEP3* FClauselTree = nullptr;
    // The codes of the nodes met in that tree, kept for the evaluation's other layer values.
    TSVQ_ClauselCodes* FClauselCodes = nullptr;
};

// Marks the query busy for one evaluation; raises when it already is.
class TSVQ_EvaluationScope
{
public:
    explicit TSVQ_EvaluationScope(TWClass_SVQ_LayerQuery& query);
    ~TSVQ_EvaluationScope();
    TSVQ_EvaluationScope(const TSVQ_EvaluationScope&) = delete;
    TSVQ_EvaluationScope& operator=(const TSVQ_EvaluationScope&) = delete;

private:
    TWClass_SVQ_LayerQuery& FQuery;
    std::unique_ptr<TConditionFormulaEvaluator> FConditions;
    std::unique_ptr<TBorlexTreeSEP3> FClauselTree;
    std::unique_ptr<TSVQ_ClauselCodes> FClauselCodes;
};
