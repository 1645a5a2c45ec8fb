// The calculation of the layer column: its layer, component and filter pictures and texts from the
// loaded location object, the equal layers merged, the base offsets and the measuring of texts.
#include "logs/elements/TW_DrawLog.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/util/TConsistencyRef.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogTextPlacer.h"
#include "logs/hooks/IBorlexLayerQueries.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/elements/TLogArchivePictures.h"
#include "logs/hooks/IBorlexLogDocuments.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersAreaParams.h"
#include "logs/params/TW_SubLayersKUBRAN.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersR1.h"
#include "logs/params/TW_SubLayersR1Layers.h"
#include "logs/params/TW_SubLayersW1.h"
#include "logs/params/TW_SubLayersW1Interbedding.h"
#include "logs/params/TW_SubLayersW1InterbeddingParams.h"
#include "logs/params/TW_SubLayersW1Layers.h"
#include "logs/params/TW_SubLayersW3.h"
#include "logs/params/TW_SubLayersW3Layers.h"
#include "logs/params/TW_SubLayersZ1.h"
#include "logs/params/TW_SubLayersZ1Layers.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <cmath>

namespace TWDrawLogCalculateDetail {

// The width of the widest depth text a log writes.
const QString DepthSample = QStringLiteral("888.00");
// The least widths of the two presentations and of the image log.
constexpr int32_t MinXWideTable = 30;
constexpr int32_t MinXWideBorehole = 400;
constexpr int32_t MinXWideImageLog = 10;
constexpr uint16_t TextNoArchivePicture = 2956;
constexpr int32_t BreakPercent = 60;

int32_t RoundUnits(double value)
{
    return std::isfinite(value) ? static_cast<int32_t>(std::nearbyint(std::clamp(value, -1e9, 1e9))) : 0;
}

// The sign levels of a parameter object onto a picture list.
template <class Pictures> void ApplySignLevels(Pictures& pictures, const TWClass_LayerSignLevel* levels)
{
    if (!levels)
        return;
    pictures.MergeLevel = levels->MergedLevel();
    pictures.BackColorLevel = levels->BackColorLevel();
    pictures.SignLevel = levels->SignLevel();
    pictures.DoMerge = levels->LevelType() == TSignLevelType::dlogsl_merge;
}

// Which variant of the object type fills the components, by the order of the codes.
struct TComponentVariant
{
    const TWClass_SubLayersAreaParams* Layers = nullptr;
    QString Field;
    bool W1 = false;
    bool Known = false;
};

TComponentVariant ComponentVariant(const TWClass_SubLayers& subLayers, const QString& code)
{
    TComponentVariant variant;
    const auto is = [&code](std::initializer_list<const char16_t*> codes) {
        for (const char16_t* candidate : codes)
            if (code.compare(QString::fromUtf16(candidate), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    const TWClass_SubLayersZ1* z1 = subLayers.SubLayersZ1();
    const TWClass_SubLayersAreaParams* z1Layers = z1 ? z1->SubLayersZ1Layers() : nullptr;
    if (is({u"ABDBKWEP", u"ADANOMS"})) {
        variant.Layers = subLayers.SubLayersKWEP() ? subLayers.SubLayersKWEP()->SubLayersKWEPLayers() : nullptr;
        variant.Field = QStringLiteral("EGART");
    } else if (is({u"Z1BORLOG"})) {
        variant.Layers = z1Layers;
        variant.Field = QStringLiteral("LAYERTYPE");
    } else if (is({u"KLENHA", u"ABDBSEP3"})) {
        variant.Layers = z1Layers;
        variant.Field = QStringLiteral("SART");
    } else if (is({u"YEMENOBJ", u"ENISOBOR", u"OENB4400"})) {
        variant.Layers = z1Layers;
        variant.Field = QStringLiteral("SUBLAYTP");
    } else if (is({u"W1BORLOG"})) {
        variant.Layers = subLayers.SubLayersW1() ? subLayers.SubLayersW1()->SubLayersW1Layers() : nullptr;
        variant.W1 = true;
    } else if (is({u"W3BORLOG", u"MEBORLOG"})) {
        variant.Layers = subLayers.SubLayersW3() ? subLayers.SubLayersW3()->SubLayersW3Layers() : nullptr;
        variant.W1 = true;
    } else if (is({u"R1BORLOG"})) {
        variant.Layers = subLayers.SubLayersR1() ? subLayers.SubLayersR1()->SubLayersR1Layers() : nullptr;
        variant.W1 = true;
    } else {
        return variant;
    }
    variant.Known = true;
    return variant;
}

} // namespace TWDrawLogCalculateDetail

namespace TWDrawLogCalculateDetail {

// The parameter objects the calculation reads, each none when its parent is missing.
struct TLogParts
{
    const TWClass_LogDataSource* Source = nullptr;
    const TWClass_LogGraphic* Graphic = nullptr;
    const TWClass_LogLayers* Layers = nullptr;
    const TWClass_MainLayers* Main = nullptr;
    const TWClass_SubLayers* Sub = nullptr;
    const TWClass_LogText* Text = nullptr;
    const TWClass_LogTextOptions* Options = nullptr;
    TWClass_LogTextMacro* Macro = nullptr;
};

TLogParts PartsOf(const TWClass_Log* parameters)
{
    TLogParts parts;
    if (!parameters)
        return parts;
    parts.Source = parameters->LogDataSource();
    parts.Graphic = parameters->LogGraphic();
    const TWClass_LogBorhole* borhole = parts.Graphic ? parts.Graphic->LogBorhole() : nullptr;
    parts.Layers = borhole ? borhole->LogLayers() : nullptr;
    parts.Main = parts.Layers ? parts.Layers->MainLayers() : nullptr;
    parts.Sub = parts.Layers ? parts.Layers->SubLayers() : nullptr;
    parts.Text = parameters->LogText();
    parts.Options = parts.Text ? parts.Text->LogTextOptions() : nullptr;
    parts.Macro = parts.Text ? parts.Text->LogTextMacro() : nullptr;
    return parts;
}

// The drawing options and range of the layer pictures before they are filled.
void PreparePictures(TSVO_LayerPics& pictures, const TLogParts& parts, const TWClass_ScaleParams& scale,
                     uint8_t signTrc, TLayerSignType mergeTrc)
{
    pictures.ATRCDrv = signTrc;
    pictures.BSDrawTrc = mergeTrc;
    ApplySignLevels(pictures, parts.Main ? parts.Main->LayerSignLevel() : nullptr);
    pictures.Von = scale.RangeFinalFrom();
    pictures.Bis = scale.RangeFinalTo();
    pictures.AutoRange = scale.AutoRange();
    pictures.BreakProz = BreakPercent;
}

} // namespace TWDrawLogCalculateDetail

namespace DrawLogC = TWDrawLogCalculateDetail;

const TWClass_TableStructure* TWClass_DrawLog::DataTableStructure() const
{
    const TWClass_BorlexObject* object = LoadedObject();
    return object ? object->TABLES_ReadStructure(DataTableDesc()) : nullptr;
}

// --- Layer parameters -----------------------------------------------------------------------------

void TWClass_DrawLog::InitLayerParams()
{
    FNullBased = false;
    FDepthDecimals = 2;
    TRCBSWide = 100;
    const TWClass_BorlexObject* object = LoadedObject();
    const TWClass_TableStructure* structure = DataTableStructure();
    if (!object || !structure || !structure->Description())
        return;
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    const TWClass_TranslationTypes& types = TranslationTypes();
    uint16_t layerTRC = structure->Description()->Tab_Language();
    if (layerTRC == 0)
        layerTRC = static_cast<uint16_t>(std::clamp(object->GetLanguageID(), 1, 255));
    FSignTRC = parts.Layers && parts.Layers->LogTRC() != 0 ? parts.Layers->LogTRC() : uint8_t(layerTRC);
    const TLayerSignType chosen =
        parts.Main && parts.Main->LayerSign() ? parts.Main->LayerSign()->SignType() : dlogst_auto;
    if (chosen != dlogst_auto) {
        FSignMergeTRC = chosen;
    } else {
        const int32_t merge = types.GetSignMergeType(FSignTRC);
        FSignMergeTRC = merge >= 0 && merge <= dlogst_mainprozent ? static_cast<TLayerSignType>(merge) : dlogst_auto;
    }
    if (parts.Layers && !parts.Layers->LogWidthAuto())
        TRCBSWide = parts.Layers->LogWidth();
    else if (const int32_t wide = types.GetBoreholeLogWide(FSignTRC); wide > 0)
        TRCBSWide = wide;
    FTextTRC = parts.Options && parts.Options->TextTRC() != 0 ? parts.Options->TextTRC() : uint8_t(layerTRC);
    if (parts.Options && parts.Options->TextAlignTRC() != 0)
        FTextAlignTC = parts.Options->TextAlignTRC();
    else
        FTextAlignTC = static_cast<uint8_t>(std::clamp(types.GetBoreholeTextAlign(layerTRC), 1, 3));
    if (FTextAlignTC < 1 || FTextAlignTC > 3)
        FTextAlignTC = 1;
    if (parts.Macro && parts.Macro->TextType() != TWB_WhatText::UserDef)
        parts.Macro->SetTextMacro(object->LAYERS_GetDefaultMacro(DataTableDesc(), DataSourceDesc(), FTextTRC,
                                                                 parts.Macro->TextType()));
    FNullBased = structure->Description()->NullBasedLayers();
    if (parts.Options && parts.Options->SetDecimals()) {
        FDepthDecimals = parts.Options->Decimals();
    } else {
        const int32_t toField = structure->GetDepthToFldNr();
        const TWClass_FieldDef* field =
            toField >= 0 && structure->FieldDefs() && toField < structure->FieldDefs()->Count()
                ? structure->FieldDefs()->FieldDef(toField)
                : nullptr;
        if (field) {
            try {
                FDepthDecimals = std::clamp(field->GetDisplayDecimals(), 0, 15);
            } catch (const EBorlexError&) {
                FDepthDecimals = 2;
            }
        }
    }
}

// --- Pictures ------------------------------------------------------------------------------------

void TWClass_DrawLog::ClearElementPictures()
{
    FLayerPics.reset();
    FWellPics.reset();
    FComponentPics.reset();
    LayerTexts.reset();
    FSubLayerTexts.reset();
    if (FGraphicADCs)
        FGraphicADCs->Clear();
    if (FArchivePictures)
        FArchivePictures->SetDocuments({});
}

void TWClass_DrawLog::CreateElementPictures()
{
    FLayerDepthIndex.Clear();
    ClearElementPictures();
    if (IsImageLog()) {
        PrepareImageLogDocuments();
    } else {
        CreateLayerPictures();
        CreateLayerTexts();
        ReduceEqualLayers();
    }
    LEGEND_FinalCalculation();
    RecalcBoreholeAngle();
    double maxElevation = 0;
    if (DATA_MFrameUseElevation(maxElevation))
        CalcElevations(maxElevation);
    CorrectBasePY(TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY()));
}

void TWClass_DrawLog::CreateLayerPictures()
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    TWClass_BorlexObject* object = LoadedObject();
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    if (!scale || !object || !parts.Source)
        return;
    // A layer query classifies a ground description by its described borehole's layers.
    const bool query = parts.Source->SignSourceType() == TSignSourceType::dlogsst_query;
    if (!object->TABLES_FindLayerDataClass(DataSourceDesc()) && !(query && IsGroundDescriptionTable(*object)))
        return;
    InitLayerParams();
    FLayerPics = std::make_unique<TSVO_LayerPics>();
    FClassError = wlqce_OK;
    if (query) {
        CreatePicturesFromQuery(*object);
    } else {
        TSVO_LayerPics& pictures = *FLayerPics;
        DrawLogC::PreparePictures(pictures, parts, *scale, FSignTRC, FSignMergeTRC);
        const QString code = object->ObjectDescriptor();
        if (parts.Sub && code.compare(u"BOKUBRAN", Qt::CaseInsensitive) == 0 && parts.Sub->SubLayersKUBRAN() &&
            parts.Sub->SubLayersKUBRAN()->SubLayersKUBRANParams()) {
            pictures.MaxInterCount = parts.Sub->SubLayersKUBRAN()->SubLayersKUBRANParams()->MaxAnzahl();
            pictures.MinInterPercent = parts.Sub->SubLayersKUBRAN()->SubLayersKUBRANParams()->MinProzent();
        } else if (parts.Sub && code.compare(u"W1BORLOG", Qt::CaseInsensitive) == 0 && parts.Sub->SubLayersW1() &&
                   parts.Sub->SubLayersW1()->SubLayersW1Interbedding() &&
                   parts.Sub->SubLayersW1()->SubLayersW1Interbedding()->SubLayersW1InterbeddingParams()) {
            pictures.MaxInterCount = parts.Sub->SubLayersW1()
                                         ->SubLayersW1Interbedding()
                                         ->SubLayersW1InterbeddingParams()
                                         ->MaxAnzahl();
        }
        if (!object->LAYERS_CalculateMergedTablePictures(DataSourceDesc(), pictures))
            FLayerPics.reset();
    }
    CreateComponentPictures(*object);
    FWellPics = std::make_unique<TSVO_WellPics>();
    if (!object->WELL_CalcFILPics(FSignTRC, *FWellPics))
        FWellPics.reset();
}

bool TWClass_DrawLog::IsGroundDescriptionTable(const TWClass_BorlexObject& object) const
{
    const TWClass_Table* table = object.TABLES_FindTable(DataTableDesc());
    const TWClass_TableStructure* structure = table ? table->ReadTableStructure() : nullptr;
    return structure && structure->Description() && structure->Description()->IsObjectGroundDescription();
}

void TWClass_DrawLog::CreatePicturesFromQuery(TWClass_BorlexObject& object)
{
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    const TWClass_Table* table = object.TABLES_FindTable(DataTableDesc());
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!table || !parts.Source || !scale)
        return;
    // A ground description is classified by the layers of its described borehole, which the
    // pictures keep their records from.
    FQueryLayerTable.reset();
    if (IsGroundDescriptionTable(object)) {
        FQueryLayerTable = TW_Borlex::CreateRoot<TWClass_Table>();
        object.SVQ_GroundDescriptionPrepareTable(DataSourceDesc(), *FQueryLayerTable);
        table = FQueryLayerTable.get();
    }
    const TWClass_LogLayerQuery* query = parts.Source->LayerQuery();
    if (!IsLayerStandardObjectType(object.ObjectDescriptor())) {
        FClassError = wlqce_loctype;
    } else if (query) {
        TSVO_LayerPics& pictures = *FLayerPics;
        DrawLogC::PreparePictures(pictures, parts, *scale, FSignTRC, FSignMergeTRC);
        try {
            FClassError = IBorlexLayerQueries::Current().CalcClassificationSign(
                object, *query, *table, scale->AutoRange(), scale->RangeFinalFrom(), scale->RangeFinalTo(), pictures);
        } catch (const EBorlexError&) {
            FClassError = wlqce_classfile;
        }
    }
    if (FLayerPics && (FLayerPics->Count() == 0 || FClassError != wlqce_OK))
        FLayerPics.reset();
}

void TWClass_DrawLog::CreateComponentPictures(TWClass_BorlexObject& object)
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    if (!scale || !parts.Sub || !parts.Sub->DrawSubLayers())
        return;
    const DrawLogC::TComponentVariant variant = DrawLogC::ComponentVariant(*parts.Sub, object.ObjectDescriptor());
    if (!variant.Known)
        return;
    FComponentPics = std::make_unique<TSVO_ComponentPics>();
    TSVO_ComponentPics& components = *FComponentPics;
    components.ATRCDrv = FSignTRC;
    components.BSDrawTrc = FSignMergeTRC;
    DrawLogC::ApplySignLevels(components, variant.Layers ? variant.Layers->LayerSignLevel() : nullptr);
    components.Von = scale->RangeFinalFrom();
    components.Bis = scale->RangeFinalTo();
    components.AutoRange = scale->AutoRange();
    const bool made = variant.W1 ? object.LAYERS_ComponentsW1(DataSourceDesc(), components)
                                 : object.LAYERS_ComponentsKWEP_Z1(DataSourceDesc(), variant.Field, components);
    if (!made)
        FComponentPics.reset();
}

void TWClass_DrawLog::PrepareImageLogDocuments()
{
    // The archive behind the hook reads the documents from the frame's database itself.
    if (!FGraphicADCs || !DATA_GetObject())
        return;
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    const QString documentSource = parts.Source ? parts.Source->DocumentSource() : QString();
    IBorlexLogDocuments::Current().PrepareImageLogDocuments(*this, documentSource, *FGraphicADCs);
    const std::vector<TWClass_DocumentItem*> documents = ImageLogDocuments();
    if (FArchivePictures)
        FArchivePictures->SetDocuments(documents);
    // Documents of which none shows a depth range: the source names no usable log picture.
    if (!documents.empty() && !HasPict()) {
        FGraphicADCs->ActProblem = LocalizedStringFmt(DrawLogC::TextNoArchivePicture, {documentSource});
        FGraphicADCs->ActProblemMsgID = DrawLogC::TextNoArchivePicture;
    }
}

// --- Texts ---------------------------------------------------------------------------------------

void TWClass_DrawLog::CreateLayerTexts()
{
    LayerTexts.reset();
    FSubLayerTexts.reset();
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    TWClass_BorlexObject* object = LoadedObject();
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    if (!scale || !object || !parts.Source || !parts.Macro)
        return;
    const TWClass_LogLayerQuery* query = parts.Source->LayerQuery();
    const TWClass_LogLayerQueryOperation* operation = query ? query->LayerQueryOperation() : nullptr;
    const bool queryTexts = parts.Source->SignSourceType() == TSignSourceType::dlogsst_query && query &&
                            query->LayerQueryType() == TLayerQueryType::dloglqt_operation && operation &&
                            operation->OperationType() != TLayerQueryOperationType::dloglct_classification;
    if (queryTexts) {
        LayerTexts = std::make_unique<TSVO_LayerTexts>();
        if (!object->SVQ_CalcWLQTexte(parts.Macro->TextMacro(), FLayerPics.get(), *LayerTexts))
            LayerTexts.reset();
        return;
    }
    InitLayerParams();
    LayerTexts = std::make_unique<TSVO_LayerTexts>();
    if (parts.Options && parts.Options->DepthRelatedComponents())
        FSubLayerTexts = std::make_unique<TSVO_SubLayerTexts>();
    TSVO_TransOpts options = TSVO_TransOpt::to_UseChar13;
    if (parts.Macro->IgnoreBackSlashInDBFields())
        options |= TSVO_TransOpt::to_DBBackSlashTag;
    if (parts.Macro->IgnoreUnknownFields())
        options |= TSVO_TransOpt::to_IgnoreUnknownFields;
    object->LAYERS_CalculateMacro(nullptr, DataSourceDesc(), FTextTRC, scale->RangeFinalFrom(),
                                  scale->RangeFinalTo(), scale->AutoRange(), options, parts.Macro->TextMacro(),
                                  scale->AngleFactor, *LayerTexts, FSubLayerTexts.get(), FDepthDecimals);
}

bool TWClass_DrawLog::LayersEqual(const TSVO_LayerPic& upper, const TSVO_LayerPic& lower, int32_t index) const
{
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    const bool textsEqual = GetLayerText(index - 1) == GetLayerText(index);
    if (IsTableType())
        return textsEqual;
    if (!upper.FillSign.EqualWith(lower.FillSign, FLayerPics->BreakProz, FSignMergeTRC))
        return false;
    const TWClass_LogGraphic* graphic = parts.Graphic;
    const TWClass_LogSpecialElements* special = graphic ? graphic->LogSpecialElements() : nullptr;
    if (special && special->LogPlasticity() && special->LogPlasticity()->DrawPlasticity() &&
        !ConsistencyRefsEqual(upper.Konsistenz, lower.Konsistenz))
        return false;
    if (parts.Options && parts.Options->DrawData() && !textsEqual)
        return false;
    return true;
}

void TWClass_DrawLog::ReduceEqualLayers()
{
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    if (!parts.Macro || !parts.Macro->Reduce() || !FLayerPics || !LayerTexts)
        return;
    int32_t i = 1;
    // A null-based table has one text more than pictures; its closing text is never merged.
    while (i < LayerTexts->Count() && i < FLayerPics->Count()) {
        TSVO_LayerPic* upper = FLayerPics->At(i - 1);
        const TSVO_LayerPic* lower = FLayerPics->At(i);
        if (upper->DrawType == svoldt_nodraw || lower->DrawType == svoldt_nodraw || !LayersEqual(*upper, *lower, i)) {
            ++i;
            continue;
        }
        upper->LG = lower->LG;
        FLayerPics->AtFree(i);
        LayerTexts->AtFree(i);
    }
}

void TWClass_DrawLog::RecalcBoreholeAngle()
{
    const auto apply = [this](double factor) {
        if (FLayerPics)
            FLayerPics->RecalcBoreholeAngle(factor);
        if (FComponentPics)
            FComponentPics->RecalcBoreholeAngle(factor);
        if (FWellPics)
            FWellPics->RecalcBoreholeAngle(factor);
        if (FSubLayerTexts)
            FSubLayerTexts->RecalcBoreholeAngle(factor);
    };
    if (UseAngleInGraphic())
        apply(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic())
        apply(GetDepthFactorFromFrame());
}

void TWClass_DrawLog::CalcElevations(double maxElevation)
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    if (!loaded)
        return;
    const double offset = maxElevation - loaded->Elevation();
    if (!std::isfinite(offset))
        return;
    if (FLayerPics)
        FLayerPics->RecalcElevation(offset);
    if (FComponentPics)
        FComponentPics->RecalcElevation(offset);
    if (FWellPics)
        FWellPics->RecalcElevation(offset);
    if (FSubLayerTexts)
        FSubLayerTexts->RecalcElevation(offset);
    // The gap above the shifted first layer gets no text.
    if (LayerTexts && offset > 0)
        LayerTexts->AtInsert(0, new TSVO_LayerText(nullptr, offset));
}

bool TWClass_DrawLog::TableDepthDiffers() const
{
    return DATA_GetObject() && GetMaxTiefeParams() != GetMaxTiefe();
}

// --- Calculation ----------------------------------------------------------------------------------

void TWClass_DrawLog::CalcDraw(TWO_DeviceContext& calcDC)
{
    FLayerDepthIndex.Clear();
    AddRectToUpdNew(ScreenRefreshRectangle);
    TWClass_GraphicBasic* basic = Basic();
    if (IsImageLog()) {
        if (FGraphicADCs)
            FGraphicADCs->ClearPictureLogPages();
        if (FArchivePictures)
            FArchivePictures->Clear();
        if (basic)
            basic->SetMinXWide(DrawLogC::MinXWideImageLog);
        CalcError = CalcErrorNone;
        CalcOK = HasPict() && CALC_GetMaster() != nullptr;
    } else {
        if (basic)
            basic->SetMinXWide(IsTableType() ? DrawLogC::MinXWideTable : DrawLogC::MinXWideBorehole);
        DoCalculation(calcDC, FNullBased);
    }
    CalcWorldCoord();
    TWClass_GraphicElementar::CalcDraw(calcDC);
    FrameCALC_ChildUpdated(IsMaster ? WLPU_Master : WLPU_NoMaster);
}

uint8_t TWClass_DrawLog::PrepareCalculation(const TWO_System& world)
{
    InitLayerParams();
    CorrectBasePX(world);
    const TWClass_GraphicBasic* basic = Basic();
    if (basic)
        InnerRight = IsTableType() ? basic->XWide() - 20 : basic->BasePX() + TRCBSWide;
    return CalcErrorNone;
}

int32_t TWClass_DrawLog::CalculateBasePX(const TWO_System& world)
{
    if (IsTableType())
        return 50;
    const TWClass_Log* parameters = LogParams();
    const TWClass_Font* font = parameters && parameters->LogText() ? parameters->LogText()->Schriftart() : nullptr;
    int32_t high = 0;
    int32_t wide = 0;
    if (font)
        font->GetTextExtend(&world, DrawLogC::DepthSample, high, wide);
    return wide + 50;
}

int32_t TWClass_DrawLog::CalculateBasePY(const TWO_System& /*world*/)
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || PictCount() == 0)
        return 0;
    const double top = PictHG(0);
    if (!scale->AutoRange() && top > 0)
        return 0;
    const double outScale = GetOutScaleFromFrame();
    return outScale > 0 ? DrawLogC::RoundUnits(std::fabs(top) / outScale) : 0;
}

int32_t TWClass_DrawLog::CALC_GetYBaseOffset() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic ? basic->BasePY() : 0;
}

int32_t TWClass_DrawLog::WideForText() const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return 0;
    return IsTableType() ? basic->XWide() - 40 : basic->XWide() - InnerRight - 120;
}

bool TWClass_DrawLog::CalculatePlace(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t pictNr,
                                     double /*pictHigh*/, QString& theText)
{
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    theText = parts.Options && parts.Options->DrawData() && LayerTexts ? GetLayerText(pictNr) : QString();
    return MeasureAndAlign(calcDC, world, theText);
}

bool TWClass_DrawLog::MeasureAndAlign(TWO_DeviceContext& dc, const TWO_System& world, const QString& text)
{
    RealMLineTextXWide = 0;
    ScreenTextBlockHigh = 0;
    const DrawLogC::TLogParts parts = DrawLogC::PartsOf(LogParams());
    TWClass_Font* font = parts.Text ? parts.Text->Schriftart() : nullptr;
    if (!font || !parts.Options)
        return true;
    const int32_t wideForText = WideForText();
    int32_t textHigh = 0;
    if (!text.isEmpty() && font->FontAngle() == 0) {
        // Measured as the text element writes it: wrapped at the room, one line height per line.
        font->SelectFont(&world, dc, false, false);
        TWRect area{world.ConWX(0), world.ConWY(0), world.ConWX(wideForText), world.ConWY(0)};
        const int32_t written = font->DrawMultiLineText(dc, world, TWClass_Font::NoMaxLines, true, area, text);
        font->ReleaseFont(dc);
        textHigh = DrawLogC::RoundUnits(std::fabs(world.ConToW(written)));
        RealMLineTextXWide = DrawLogC::RoundUnits(std::fabs(world.ConToW(area.Right - area.Left)));
    }
    int32_t depthHigh = 0;
    if (parts.Options->DrawDepth()) {
        int32_t wide = 0;
        font->GetTextExtend(&world, DrawLogC::DepthSample, depthHigh, wide);
    }
    ScreenTextBlockHigh = TLogTextPlacer::BlockHeight(textHigh, depthHigh);
    const bool fits = TLogTextPlacer::Fits(RealMLineTextXWide, wideForText);
    int32_t top = 0;
    CheckTextAlign(FTextAlignTC, false, ScreenTextBlockHigh, ScreenTextBlockHigh, top);
    return fits;
}
