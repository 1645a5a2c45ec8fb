#include "graphics/elements/pictures/TW_DrawPicture.h"

#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLLinkParams.h"
#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/hooks/IBorlexVEZOOverlayManager.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"
#include "graphics/elements/portal/TW_PortalLinkMap.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawPicture, TWClass_GraphicElementar)

namespace TWDrawPictureDetail {

constexpr uint16_t TextImage = 1200;
constexpr uint16_t TextNoDocumentForPage = 1029;
constexpr uint16_t TextNoLayoutListPicture = 2953;
constexpr uint16_t TextNoPictureFile = 2951;
constexpr uint16_t TextPictureFileBroken = 2816;
constexpr uint16_t TextCheckDataSource = 3164;

const QString FrameQueryArrow = u"-> "_s;

} // namespace TWDrawPictureDetail

TWClass_DrawPicture::TWClass_DrawPicture() = default;
TWClass_DrawPicture::~TWClass_DrawPicture() = default;

void TWClass_DrawPicture::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_Picture>(PropPicture, 2);
    Basic()->SetIdent(WLOT_DrawPicture);
}

void TWClass_DrawPicture::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    FGraphicADCs = std::make_unique<TADCGraphicADCs>();
    LastDrawOK = false;
}

void TWClass_DrawPicture::DoneRuntimeFields()
{
    FGraphicADCs.reset();
    FWLLinkParams.reset();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

void TWClass_DrawPicture::CreateElementPictures()
{
    TWClass_GraphicElementar::CreateElementPictures();
    const TWClass_Picture* picture = Picture();
    const TWClass_WLPortalLink* portalLink = picture ? picture->WLPortalLink() : nullptr;
    const TWClass_PictureDataSource* source = PictureDataSource();
    if (!portalLink) {
        FWLLinkParams.reset();
        return;
    }
    int32_t fontColor = 0;
    TW_PortalLinkMap::CalculateLink(*this, source ? source->MacroDataSource() : QString(),
                                    portalLink->MFrameObjIndex(), fontColor, FWLLinkParams, QString(),
                                    portalLink->WLConditionLinks());
}

void TWClass_DrawPicture::PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items)
{
    const TWClass_Picture* picture = Picture();
    const TWClass_WLPortalLink* portalLink = picture ? picture->WLPortalLink() : nullptr;
    if (!portalLink)
        return;
    int32_t fontColor = 0;
    TW_PortalLinkMap::BasicLinkMap(*this, portalLink->WLConditionLinks(), QString(), fontColor, FWLLinkParams,
                                   items, world);
}

bool TWClass_DrawPicture::BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& /*infoHint*/,
                                             TWClass_BorlexTree* tree)
{
    const TWClass_PictureDataSource* dataSource = PictureDataSource();
    if (tree)
        TW_PortalLinkMap::BuildLinkParameters(*this, DATA_GetObject(),
                                              dataSource ? dataSource->MacroDataSource() : QString(), *tree,
                                              source, propId);
    return true;
}

void TWClass_DrawPicture::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawPicture);
    // Help ids of the element and the parts its property tree shows.
    SetHelpClassID(1039);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(1041);
    if (TWClass_Picture* picture = Picture()) {
        picture->SetHelpClassID(1043);
        if (TW_Borlex* source = picture->GetChildObject(TWClass_Picture::PropPictureDataSource))
            source->SetHelpClassID(1045);
        if (TW_Borlex* options = picture->GetChildObject(TWClass_Picture::PropPictureDrawOptions))
            options->SetHelpClassID(1047);
    }
}

QString TWClass_DrawPicture::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawPicture::GetObjName() const
{
    return LocalizedString(TWDrawPictureDetail::TextImage);
}

void TWClass_DrawPicture::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                           TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawPicture::TreeViewUI_DefaultClass()
{
    return PictureDataSource();
}

TWClass_Picture* TWClass_DrawPicture::Picture() const
{
    return ChildAs<TWClass_Picture>(PropPicture);
}

TWClass_PictureDataSource* TWClass_DrawPicture::PictureDataSource() const
{
    const TWClass_Picture* picture = Picture();
    return picture ? picture->PictureDataSource() : nullptr;
}

void TWClass_DrawPicture::CalcDraw(TWO_DeviceContext& calcDC)
{
    FGraphicADCs->ActProblemMsgID = 0;
    PreparePictureElement();
    if (TWClass_Picture* picture = Picture())
        picture->PrepareEffects();
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

void TWClass_DrawPicture::PreparePictureElement()
{
    using namespace TWDrawPictureDetail;
    TWClass_PictureDataSource* source = PictureDataSource();
    if (!source)
        return;
    TADCGraphicADCs& adcs = *FGraphicADCs;
    try {
        TWClass_DocumentItems* list = adcs.ADCList.get();
        if (list && list->Count() > 0) {
            qsizetype index = GetGraphActPage() - 1;
            if (list->Count() == 1 && source->ShowSingleDocOnEveryPage())
                index = 0;
            if (index < 0 || index >= list->Count()) {
                source->CurrentADCObject = nullptr;
                adcs.ActProblem = LocalizedString(TextNoDocumentForPage);
                adcs.LastLoadedFile.clear();
                return;
            }
            TWClass_DocumentItem* document = list->Item(index);
            const QString name = document ? document->ADC_NAME() : QString();
            switch (source->PictureType()) {
            case gpt_Layoutlist:
                adcs.ActProblem.clear();
                source->SetDataSourceName(name);
                PrepareLayoutListPicture(name);
                break;
            case gpt_adc:
                source->CurrentADCObject = document;
                if (document) {
                    DOCUMENTS_FindCachedADCDATA(*document);
                    CheckADCPrepare();
                }
                break;
            default:
                // An unchanged name keeps the picture loaded for the page before.
                if (name != adcs.LastLoadedFile) {
                    adcs.ActProblem.clear();
                    adcs.LastLoadedFile = name;
                    CheckLoadGraphDisplayFile(name);
                }
                break;
            }
            return;
        }
        switch (source->PictureType()) {
        case gpt_Layoutlist:
            PrepareLayoutListPicture(source->DataSourceName());
            break;
        case gpt_adc:
        case gpt_classdata:
            break;
        default:
            Picture()->PreparePicture();
            break;
        }
    } catch (const EBorlexError& error) {
        adcs.ActProblem = error.Message();
    }
}

void TWClass_DrawPicture::PrepareLayoutListPicture(const QString& name)
{
    using namespace TWDrawPictureDetail;
    TWClass_Picture* named = TWClass_Picture::FindLayoutListPicture(INFO_GetPictureLayoutList(), name);
    if (!named) {
        FGraphicADCs->ActProblem = LocalizedStringFmt(TextNoLayoutListPicture, {name});
        return;
    }
    FGraphicADCs->ActProblem.clear();
    named->PreparePicture();
}

void TWClass_DrawPicture::CheckLoadGraphDisplayFile(const QString& pictureName)
{
    using namespace TWDrawPictureDetail;
    if (pictureName.isEmpty())
        return;
    const QString found = FindPictureFileVariant(pictureName, true);
    if (found.isEmpty()) {
        FGraphicADCs->ActProblem = LocalizedStringFmt(TextNoPictureFile, {pictureName});
        return;
    }
    try {
        PictureDataSource()->NewPictureFromFile(found);
        Picture()->PreparePicture();
    } catch (const std::exception&) {
        FGraphicADCs->ActProblem = LocalizedStringFmt(TextPictureFileBroken, {found});
    }
}

void TWClass_DrawPicture::CheckADCPrepare()
{
    TWClass_PictureDataSource* source = PictureDataSource();
    TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    if (!document)
        return;
    document->ADC_PRINTICON = source->PrintIcon();
    TWClass_Database* database = DATA_Database();
    if (!database)
        return;
    FGraphicADCs->ActProblem.clear();
    BeforeADCPrepare();
    database->DOCUMENTS_ADCPrepare(*document, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_GraphicDisplay) |
                                                  TADC_PrepareOption::AdcPo_WithoutUnLoad);
    if (const TADCInfo* info = document->PreparedInfo()) {
        FGraphicADCs->ActProblem = info->ADC_Info;
        FGraphicADCs->ActProblemMsgID = info->ADC_MsgID;
    }
    DOCUMENTS_CacheADCDATA(*document);
}

void TWClass_DrawPicture::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                       const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (parentClass || !drawDC)
        return;
    LastDrawOK = false;
    PreparePictureElement();
    const TWClass_PictureDataSource* source = PictureDataSource();
    if (!source)
        return;
    const TGraphPictureType type = source->PictureType();
    const bool noProblem = FGraphicADCs->ActProblem.isEmpty();
    if (type == gpt_classdata)
        LastDrawOK = DrawClassData(*drawDC, world, *source);
    else if (noProblem || type == gpt_adc)
        LastDrawOK = Picture()->WorldDrawDC(world, *drawDC, drawOpt, ExtR);
    if (LastDrawOK || !DrawOptionsNoData(drawOpt))
        return;
    uint32_t colour = PlaceholderFailed;
    if (type == gpt_empty && noProblem)
        colour = PlaceholderEmpty;
    else if (type == gpt_classdata)
        colour = PlaceholderClassData;
    DrawErrorFaks(*drawDC, world, colour);
}

bool TWClass_DrawPicture::DrawClassData(TWO_DeviceContext& drawDC, const TWO_System& world,
                                        const TWClass_PictureDataSource& source) const
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return false;
    const TWO_DeviceContextState keep(drawDC);
    const TWClass_PictureDrawOptions* options = Picture() ? Picture()->PictureDrawOptions() : nullptr;
    if (const TWClass_Line* line = options ? options->BorlexObjectLineStyle() : nullptr)
        drawDC.SetPen(line->CreatePen(world));
    const int32_t l = world.ConWX(ExtR.Left);
    const int32_t t = world.ConWY(ExtR.Top);
    const int32_t r = world.ConWX(ExtR.Right);
    const int32_t b = world.ConWY(ExtR.Bottom);
    const QRect destination(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r), std::max(t, b)));
    return object->TABLES_DrawBorlexClass(source.MacroDataSource(), drawDC, destination);
}

void TWClass_DrawPicture::DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                                     QStringList& list)
{
    using namespace TWDrawPictureDetail;
    TWClass_PictureDataSource* source = PictureDataSource();
    if (!source || !source->MacroDataSource().startsWith(FrameQueryArrow))
        return;
    if (!oldName.isEmpty() && source->MacroDataSource() == FrameQueryArrow + oldName)
        source->SetMacroDataSource(FrameQueryArrow + newName);
    list.append(source->MacroDataSource());
}

void TWClass_DrawPicture::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    TWClass_GraphicElementar::GetProblemInfo(problemInfo);
    if (FGraphicADCs->ActProblem.isEmpty())
        return;
    problemInfo.TheProblem = 1;
    problemInfo.TheProblemStr = FGraphicADCs->ActProblem;
    problemInfo.TheLoesung = TWDrawPictureDetail::TextCheckDataSource;
}

TWRect TWClass_DrawPicture::CalculateScreenRefreshRectangle()
{
    ScreenRefreshRectangle = TWClass_GraphicElementar::CalculateScreenRefreshRectangle();
    return ScreenRefreshRectangle;
}

bool TWClass_DrawPicture::BeforeUserDelete()
{
    if (FOVLManager)
        FOVLManager->OVLManager_DeleteDrawPicture(this);
    return TWClass_GraphicElementar::BeforeUserDelete();
}

void TWClass_DrawPicture::ScaleToPage()
{
    TWClass_GraphicBasic* basic = Basic();
    basic->SetXPos(0);
    basic->SetYPos(0);
    basic->SetXWide(GetGraphPageFX());
    basic->SetYWide(GetGraphPageFY());
    SetExtention();
    CalcWorldCoord();
}

void TWClass_DrawPicture::ScaleToPortalResolution(int32_t portalWidth, int32_t portalHeight)
{
    int32_t width = 0;
    int32_t height = 0;
    const TWClass_PictureDataSource* source = PictureDataSource();
    if (portalWidth == 0 || portalHeight == 0 || !source || !source->GetImageSize(width, height))
        return;
    TWClass_GraphicBasic* basic = Basic();
    basic->SetXWide(Ext_RoundEven32(double(GetGraphPageFX()) / portalWidth * width));
    basic->SetYWide(Ext_RoundEven32(double(GetGraphPageFY()) / portalHeight * height));
    SetExtention();
    CalcWorldCoord();
}

void TWClass_DrawPicture::PictureEffectsChanged()
{
    Picture()->PictureEffectsChanged();
    PictureEffectsShadowChanged();
    PictureEffectsColoringChanged();
    PictureEffectsVignetteChanged();
}

void TWClass_DrawPicture::PictureEffectsShadowChanged()
{
    Picture()->RemovePictureEffectShadow();
    Picture()->PreparePictureEffectShadow();
}

void TWClass_DrawPicture::PictureEffectsColoringChanged()
{
    Picture()->RemovePictureEffectColoring();
    Picture()->PreparePictureEffectColoring();
    PictureEffectsVignetteChanged();
    PictureEffectsTransparencyChanged();
}

void TWClass_DrawPicture::PictureEffectsVignetteChanged()
{
    Picture()->RemovePictureEffectVignette();
    Picture()->PreparePictureEffectVignette();
    PictureEffectsTransparencyChanged();
}

void TWClass_DrawPicture::PictureEffectsTransparencyChanged()
{
    Picture()->RemovePictureEffectTransparency();
    Picture()->PreparePictureEffectTransparency();
}
