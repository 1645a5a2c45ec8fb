// The model of the layer column element and the access to its pictures.
#include "logs/elements/TW_DrawLog.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogArchivePictures.h"
#include "logs/elements/TLogFrameObject.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "documents/TW_DocumentItems.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>

BORLEX_CLASS_IMPL(TWClass_DrawLog, TWClass_GraphicElementar)

namespace TWDrawLogDetail {

constexpr uint16_t TextBoreholeLog = 1064;
constexpr uint16_t TextBoreholeTable = 1081;
constexpr uint16_t TextMaster = 1082;
constexpr uint16_t TextNoImages = 2880;
constexpr uint16_t TextCheckDataSource = 2882;
constexpr uint16_t TextImageLogNeedsLog = 2910;
constexpr uint16_t TextTableEmpty = 1186;
constexpr uint16_t TextThickestLayer = 1187;
constexpr uint16_t TextOtherScale = 1188;
// "The layer column names the data table %s, which the object type %s does not have."
constexpr uint16_t TextTableNotInObjectType = 10893;
constexpr int32_t HelpElement = 2454;
constexpr int32_t HelpBasic = 2456;

// The problem and remedy texts of a layer-query result (0: the remedy stays as it was).
void LayerQueryResultTextIDs(uint8_t result, bool singleQuery, uint16_t& problem, uint16_t& remedy)
{
    switch (result & 0x7F) {
    case 1:
        problem = 4402;
        remedy = 4403;
        break;
    case 2:
        problem = 4404;
        remedy = 4405;
        break;
    case 3:
        problem = 4450;
        remedy = 0;
        break;
    case 4:
        problem = TextTableEmpty;
        break;
    case 5:
        problem = 4406;
        remedy = singleQuery ? 4451 : 4407;
        break;
    case 6:
        problem = 2282;
        remedy = 0;
        break;
    default:
        break;
    }
}

} // namespace TWDrawLogDetail

namespace DrawLogD = TWDrawLogDetail;

TWClass_DrawLog::TWClass_DrawLog() = default;

TWClass_DrawLog::~TWClass_DrawLog() = default;

void TWClass_DrawLog::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_Log>(PropLogParams, 2);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawLog);
}

void TWClass_DrawLog::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    TRCBSWide = 100;
    FGraphicADCs = std::make_unique<TADCGraphicADCs>();
    FArchivePictures = std::make_unique<TLogArchivePictures>();
    FLegendItems = CreateRoot<TWClass_LegendItems>();
}

std::vector<TWClass_DocumentItem*> TWClass_DrawLog::ImageLogDocuments() const
{
    std::vector<TWClass_DocumentItem*> documents;
    if (const TWClass_DocumentItems* list = FGraphicADCs ? FGraphicADCs->ADCList.get() : nullptr)
        for (qsizetype i = 0; i < list->Count(); ++i)
            documents.push_back(list->Item(i));
    return documents;
}

void TWClass_DrawLog::SetImageLogAllocator(TLogImagePage::TAllocator allocator)
{
    FArchivePictures = std::make_unique<TLogArchivePictures>(std::move(allocator));
    FArchivePictures->SetDocuments(ImageLogDocuments());
}

void TWClass_DrawLog::DoneRuntimeFields()
{
    FLayerPics.reset();
    FWellPics.reset();
    FComponentPics.reset();
    LayerTexts.reset();
    FSubLayerTexts.reset();
    FArchivePictures.reset();
    FGraphicADCs.reset();
    FLegendItems.reset();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

void TWClass_DrawLog::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawLog);
}

void TWClass_DrawLog::AfterComplete()
{
    TWClass_GraphicElementar::AfterComplete();
    FHelpClassID = DrawLogD::HelpElement;
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(DrawLogD::HelpBasic);
}

QString TWClass_DrawLog::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : LocalizedString(DrawLogD::TextBoreholeLog);
}

QString TWClass_DrawLog::GetObjName() const
{
    QString name = LocalizedString(IsTableType() ? DrawLogD::TextBoreholeTable : DrawLogD::TextBoreholeLog);
    if (IsMaster)
        name += u' ' + LocalizedString(DrawLogD::TextMaster);
    if (DATA_GetObject())
        name += QStringLiteral(" [") + DataSourceDesc() + u']';
    return name;
}

void TWClass_DrawLog::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawLog::TreeViewUI_DefaultClass()
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? static_cast<TW_Borlex*>(scale) : this;
}

TWRect TWClass_DrawLog::CalculateScreenRefreshRectangle()
{
    TWRect rectangle = TWClass_GraphicElementar::CalculateScreenRefreshRectangle();
    if (!IsImageLog())
        return rectangle;
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (const auto* element = dynamic_cast<const TWClass_GraphicElementar*>(parent)) {
            if (element->Basic())
                rectangle.Top = std::min(rectangle.Top, element->Basic()->YPos());
            break;
        }
    }
    ScreenRefreshRectangle = rectangle;
    return rectangle;
}

void TWClass_DrawLog::LoadSgnSymTabs(const QString& /*changeBRLXDEF*/)
{
    if (const TWClass_Log* parameters = LogParams())
        parameters->LoadSgnSymTabs();
}

TWClass_Log* TWClass_DrawLog::LogParams() const
{
    return ChildAs<TWClass_Log>(PropLogParams);
}

bool TWClass_DrawLog::IsTableType() const
{
    const TWClass_Log* parameters = LogParams();
    const TWClass_LogGraphic* graphic = parameters ? parameters->LogGraphic() : nullptr;
    return graphic && graphic->DrawType() == TLogDrawType::dlogdt_table;
}

bool TWClass_DrawLog::IsImageLog() const
{
    const TWClass_Log* parameters = LogParams();
    return parameters && parameters->LogDataSource() && parameters->LogDataSource()->BuildFromDocuments();
}

QString TWClass_DrawLog::DataSourceDesc() const
{
    const TWClass_Log* parameters = LogParams();
    return GetFinalLogDataSourceDesc(parameters && parameters->LogDataSource()
                                         ? parameters->LogDataSource()->DataSource()
                                         : QString());
}

QString TWClass_DrawLog::DataTableDesc() const
{
    const TWClass_Log* parameters = LogParams();
    return GetFinalLogDataTableDesc(parameters && parameters->LogDataSource()
                                        ? parameters->LogDataSource()->DataSource()
                                        : QString());
}

TWClass_LoadedBorlexObject* TWClass_DrawLog::DATA_GetObject() const
{
    const TWClass_Log* parameters = LogParams();
    return TWClass_GraphicElementar::DATA_GetObject(LogFrameObjectIndex(parameters ? parameters->LogDataSource() : nullptr));
}

TWClass_BorlexObject* TWClass_DrawLog::LoadedObject() const
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

void TWClass_DrawLog::MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers)
{
    const TWClass_Log* parameters = LogParams();
    AddLogFrameObjectNumber(*this, parameters ? parameters->LogDataSource() : nullptr, objectNumbers);
}

// --- Picture access ----------------------------------------------------------------------------------

bool TWClass_DrawLog::HasPict() const
{
    if (IsImageLog())
        return FArchivePictures && FArchivePictures->Pictures().Count() > 0;
    return FLayerPics != nullptr;
}

int32_t TWClass_DrawLog::PictCount() const
{
    return FLayerPics ? static_cast<int32_t>(FLayerPics->Count()) : 0;
}

double TWClass_DrawLog::PictLG(int32_t nr) const
{
    return FLayerPics && nr >= 0 && nr < FLayerPics->Count() ? FLayerPics->At(nr)->LG : 0;
}

double TWClass_DrawLog::PictHG(int32_t nr) const
{
    return FLayerPics && nr >= 0 && nr < FLayerPics->Count() ? FLayerPics->At(nr)->HG : 0;
}

double TWClass_DrawLog::GetMinTiefe() const
{
    return PictCount() > 0 ? PictHG(0) : 0;
}

double TWClass_DrawLog::GetMaxTiefe() const
{
    return PictCount() > 0 ? PictLG(PictCount() - 1) : 0;
}

double TWClass_DrawLog::GetMaxTiefeParams() const
{
    const TWClass_BorlexObject* object = LoadedObject();
    if (!object)
        return 0;
    const QString table = DataTableDesc();
    QList<TWClass_Record*> records;
    object->LAYERS_GetLayerRecordPointers(table, false, records);
    double deepest = 0;
    for (const TWClass_Record* record : records) {
        double from = 0;
        double to = 0;
        object->LAYERS_GetLayerBegEnd(table, record, from, to);
        if (std::isfinite(to))
            deepest = std::max(deepest, to);
    }
    return deepest;
}

void TWClass_DrawLog::GetSumAndMae(double& sumM, double& maecht) const
{
    sumM = 0;
    maecht = 0;
    if (!FLayerPics)
        return;
    for (const TSVO_LayerPic* picture : *FLayerPics) {
        const double thickness = picture->LG - picture->HG;
        if (!std::isfinite(thickness) || thickness <= 0)
            continue;
        sumM += thickness;
        maecht = std::max(maecht, thickness);
    }
}

bool TWClass_DrawLog::UseAbsoluteTiefenText() const
{
    const TWClass_Log* parameters = LogParams();
    const TWClass_LogText* text = parameters ? parameters->LogText() : nullptr;
    return text && text->LogTextOptions() && text->LogTextOptions()->AbsoluteDepth();
}

bool TWClass_DrawLog::UseAngleTiefenText() const
{
    const TWClass_Log* parameters = LogParams();
    const TWClass_LogText* text = parameters ? parameters->LogText() : nullptr;
    return text && text->LogTextOptions() && text->LogTextOptions()->UseObjectAngle();
}

bool TWClass_DrawLog::GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd)
{
    objXWide = 0;
    objYBeg = 0;
    objYEnd = 0;
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !FLayerPics)
        return false;
    objXWide = aUserWide == -1 ? DefaultUserWide : aUserWide;
    const auto units = [](double depth) {
        return std::isfinite(depth) ? static_cast<int32_t>(std::nearbyint(std::clamp(depth, -1e9, 1e9))) : 0;
    };
    if (scale->AutoRange()) {
        objYEnd = units(GetMaxTiefe());
    } else {
        objYBeg = units(scale->RangeFrom());
        objYEnd = units(scale->RangeTo());
    }
    return true;
}

QString TWClass_DrawLog::GetLayerText(int32_t index) const
{
    return LayerTexts && index >= 0 && index < LayerTexts->Count() ? LayerTexts->At(index)->TheText : QString();
}

QString TWClass_DrawLog::GetDefaultTextMacro() const
{
    TWClass_BorlexObject* object = LoadedObject();
    const TWClass_Log* parameters = LogParams();
    const TWClass_LogText* text = parameters ? parameters->LogText() : nullptr;
    if (!object || !text || !text->LogTextMacro())
        return QString();
    const TWClass_LogTextOptions* options = text->LogTextOptions();
    const uint8_t translation = options && options->TextTRC() != 0 ? options->TextTRC() : FTextTRC;
    return object->LAYERS_GetDefaultMacro(DataTableDesc(), DataSourceDesc(), translation,
                                          text->LogTextMacro()->TextType());
}

void TWClass_DrawLog::CheckPrintable() const
{
    const TWClass_BorlexObject* object = LoadedObject();
    if (!object || IsImageLog())
        return;
    const QString table = DataTableDesc();
    if (!table.isEmpty() && !object->TABLES_ReadStructure(table))
        throw EBorlexError::CreateResFmt(TWDrawLogDetail::TextTableNotInObjectType,
                                         {table, object->ObjectDescriptor()});
}

QString TWClass_DrawLog::GetBoreholeVersionName() const
{
    const TWClass_BorlexObject* object = LoadedObject();
    return object ? object->LAYERS_GetVersionNameBySVDesc(DataSourceDesc()) : QString();
}

void TWClass_DrawLog::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    GetProblemInfoFrameObjects(problemInfo);
    if (!DATA_GetObject() || CalcOK)
        return;
    const auto set = [&problemInfo](uint16_t problem, uint16_t remedy) {
        problemInfo.TheProblem = problem;
        problemInfo.TheLoesung = remedy;
    };
    const TWClass_Log* parameters = LogParams();
    const TWClass_LogDataSource* source = parameters ? parameters->LogDataSource() : nullptr;
    if (IsImageLog()) {
        if (CALC_GetMaster())
            set(DrawLogD::TextNoImages, DrawLogD::TextCheckDataSource);
        else
            set(DrawLogD::TextImageLogNeedsLog, 0);
        if (FGraphicADCs && !FGraphicADCs->ActProblem.isEmpty())
            problemInfo.TheProblemStr = FGraphicADCs->ActProblem;
        return;
    }
    if (source && source->SignSourceType() == TSignSourceType::dlogsst_query && FClassError != wlqce_OK) {
        const TWClass_LogLayerQuery* query = source->LayerQuery();
        DrawLogD::LayerQueryResultTextIDs(
            FClassError, query && query->LayerQueryType() == TLayerQueryType::dloglqt_singlequery,
            problemInfo.TheProblem, problemInfo.TheLoesung);
        return;
    }
    if (!FLayerPics)
        set(DrawLogD::TextTableEmpty, 0);
    else if (CalcError == CalcErrorRangeDoesNotFit)
        set(DrawLogD::TextThickestLayer, DrawLogD::TextOtherScale);
}
