#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDataSequenceObjectData;
class TDataSequenceSeriesData;
class TSVO_DataSeqPics;
class TWClass_BorlexObject;
class TWClass_DataSeqGraphic;
class TWClass_DataSeqParam;
class TWClass_LegendMacros;
class TWClass_PreSelection;
class TWClass_Table;
class TWClass_ValueAxisParams;
class TWO_System;

// The kind of a serie; every serie is a normal one.
enum class TDataSeqSerieType : uint8_t
{
    dsst_normal,
    dsst_statistic,
};

// One curve, bar row, value table or symbol row of a measured-curve element: its parameter, its
// drawing, its own value axis, a caption and its legend texts; at calculation time the values and
// pictures of every drawn object.
class TWClass_DataSeqSerie : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqSerie)

    enum : uint8_t
    {
        PropParamDef = 1,
        PropGraphic = 2,
        PropParamAxisSerie = 3,
        PropUserCaption = 4,
        PropLegendMacros = 5,
    };

    TWClass_DataSeqSerie();
    ~TWClass_DataSeqSerie() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AfterComplete() override;
    int32_t ClassChangeMsg() const override { return 203; }
    // By the drawing type.
    int32_t ClassImageIndex() const override;
    // Inside measured-curve parameters: the parameter, the own axis unless the element's axis is
    // the master scale, the drawing and the legend texts.
    void TreeViewUI_CreateChildNodes() override;
    // The parameter name or "(Automatic)", and the caption in parentheses.
    QString GetUserClassName() const override;
    // A serie added to an element whose value axis is the master scale starts with that scale.
    void AfterAddCollectionItem() override;
    bool CollectionCompareItemID(TWVariant& id) const override;

    TWClass_DataSeqParam* ParamDef() const;
    TWClass_DataSeqGraphic* Graphic() const;
    TWClass_ValueAxisParams* ParamAxisSerie() const;
    QString UserCaption() const { return GetPVString(PropUserCaption); }
    void SetUserCaption(const QString& value) { SetPVString(PropUserCaption, value); }
    TWClass_LegendMacros* LegendMacros() const;
    TDataSeqSerieType SerieType() const { return TDataSeqSerieType::dsst_normal; }
    void SetSerieType(TDataSeqSerieType) {}
    uint16_t MFrameObjIndex() const;
    TDataSequenceSeriesData& SeriesData() const;

    // --- Names ---
    // An empty name: the object's first data sequence; a name starting with "$": expanded against
    // the object's general data; any other as it stands.
    static QString GetFinalParamName(const QString& aParamDefParamName, TWClass_BorlexObject* aBorlexObject);
    QString GetFinalFirstParamName(TWClass_BorlexObject* aBorlexObject) const;
    QString GetFinalSecondParamName(TWClass_BorlexObject* aBorlexObject) const;
    // The caption, or the final name (of a derived parameter only the part after its ":").
    QString GetCaptionParamName(TWClass_BorlexObject* aBorlexObject) const;
    // The table of a layer parameter "-|  TABLE:FIELD".
    static QString GetLayerTabName(const QString& finalParamName);
    bool IsBasedOnGeneralData() const;
    // Display name and unit of the parameter from the data-sequence types of the object's type.
    void PrepareParamDefUnit(const QString& unitSystemGUID, const TWClass_BorlexObject* aBorlexObject);

    // --- State ---
    bool UseChartLegend() const;
    bool UseSeriesLegend() const;
    bool HasColorLegend() const { return UseChartLegend() || UseSeriesLegend(); }
    // Inside a multi-object frame with the object number 0.
    bool ShowAllMFrameObjects() const;
    bool DrawSeparateParamAxis() const;
    bool ShouldUseOptionalMacro() const;
    bool IsEmptySerie() const;

    // --- Calculation ---
    // The pictures of one object from its loaded values, for the whole range (autoRange) or the
    // page von..bis; whether any picture was made.
    bool CalcSONPic(TDataSequenceObjectData& objectData, double von, double bis, bool autoRange) const;
    // The values of a data sequence of the object (bottom depth in column 3, value in 4) that its
    // pre-selection selects, with a gap record where records were left out.
    static void AddValuesFromSndTable(TWClass_Table& destTable, const TWClass_BorlexObject* aBorlexObject,
                                      const TWClass_PreSelection* preSelection,
                                      const TWClass_Table& sourceTable);
    // Breaks curves over intervals at least the distance long (the serie's own setting unless cutAll).
    void SchneideLeerStellen(TSVO_DataSeqPics* pictures, bool cutAll, double cutAllDistance) const;
    // The colours of the master pictures from the object's data sequence of the curve legend;
    // false when the user cancelled.
    bool CalculateSeriesLegend(const TWClass_BorlexObject* aBorlexObject,
                               const TUserAbortRequestedHook& cancelled = &UserAbortRequested);
    // The widths of the longest picture text in the table font and in the peak-values font.
    void GetMaxTxtLen(const TWO_System* world, int32_t& einzelwerte, int32_t& ausreisser) const;

private:
    std::unique_ptr<TDataSequenceSeriesData> FSeriesData;
};
