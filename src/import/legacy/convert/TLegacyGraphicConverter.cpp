#include "import/legacy/convert/TLegacyGraphicConverter.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/graphics/TW_Font.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/groups/TW_ProjectionUnit.h"
#include "graphics/elements/groups/TW_ProjectionUnits.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_DrawCircle.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyRead.h"
#include "import/legacy/TLegacyScenes.h"
#include "import/legacy/convert/TLegacyDrawingConverter.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace TLegacyGraphicConverterDetail {

// "The older graphic holds parts this program version does not convert yet: %s. ..."
constexpr uint16_t TextPartsNotConverted = 10651;

enum class TKindRole : uint8_t
{
    Converted,    // an element of its own
    Group,        // a group: its members go into it
    KindGroup,    // a group of one element kind: its members go where the group would
    NotConverted, // has a counterpart this version does not convert yet
};

struct TKindRow
{
    uint8_t Kind;
    TKindRole Role;
    uint16_t NameText;
};

// The element kinds of the older generation that have a counterpart now. A kind not listed has
// none and is left out, as it was never drawn by a current element.
constexpr TKindRow KindTable[] = {
    {5, TKindRole::Converted, 1004},     {7, TKindRole::Converted, 1006},
    {8, TKindRole::Converted, 1007},     {9, TKindRole::Converted, 1008},
    {10, TKindRole::Converted, 1027},    {11, TKindRole::Converted, 1005},
    {13, TKindRole::NotConverted, 1200}, {14, TKindRole::NotConverted, 1064},
    {15, TKindRole::NotConverted, 1065}, {16, TKindRole::NotConverted, 1214},
    {17, TKindRole::NotConverted, 1068}, {18, TKindRole::NotConverted, 1069},
    {19, TKindRole::NotConverted, 1155}, {20, TKindRole::Group, 1063},
    {21, TKindRole::KindGroup, 0},       {22, TKindRole::KindGroup, 0},
    {23, TKindRole::KindGroup, 0},       {24, TKindRole::KindGroup, 0},
    {25, TKindRole::KindGroup, 0},       {26, TKindRole::KindGroup, 0},
    {27, TKindRole::KindGroup, 0},       {28, TKindRole::NotConverted, 1032},
    {35, TKindRole::NotConverted, 1066}, {37, TKindRole::Converted, 1061},
    {38, TKindRole::KindGroup, 0},       {39, TKindRole::NotConverted, 10652},
    {41, TKindRole::NotConverted, 1511}, {43, TKindRole::NotConverted, 10653},
    {45, TKindRole::NotConverted, 3033},
};

constexpr uint16_t TextSection = 3769;
constexpr uint16_t TextSitePlan = 2397;
constexpr uint16_t TextAttributes = 1981;
constexpr uint16_t TextLineAttributes = 2814;

std::optional<TKindRow> RowOf(uint8_t kind)
{
    for (const TKindRow& row : KindTable)
        if (row.Kind == kind)
            return row;
    return std::nullopt;
}

void AddName(QStringList& names, uint16_t text)
{
    const QString name = LocalizedString(text);
    if (!names.contains(name))
        names.append(name);
}

bool HasItems(const TColl* list)
{
    return list && list->Count() > 0;
}

void CollectNotConverted(const TColl* elements, QStringList& names)
{
    for (int i = 0; elements && i < elements->Count(); ++i) {
        const auto* element = elements->AtAs<TWLO_EBasis>(i);
        if (!element)
            continue;
        const std::optional<TKindRow> row = RowOf(element->Ident);
        if (!row)
            continue;
        if (row->Role == TKindRole::NotConverted)
            AddName(names, row->NameText);
        // The attribute records of lines wait for their query conversion.
        else if (const auto* line = dynamic_cast<const TWLO_ELine*>(element); line && line->AttrDS)
            AddName(names, TextLineAttributes);
        else if (const auto* polyline = dynamic_cast<const TWLO_EPolyline*>(element); polyline && polyline->AttrDS)
            AddName(names, TextLineAttributes);
        else if (row->Role == TKindRole::Group || row->Role == TKindRole::KindGroup)
            if (const auto* group = dynamic_cast<const TWLO_EGroup*>(element))
                CollectNotConverted(group->TheObjects.get(), names);
    }
}

// The legacy group rectangle's corner is where the element's own position counts from.
int32_t OffsetX(const TWLO_EBasis& legacy)
{
    return legacy.GroupRect.Left;
}

int32_t OffsetY(const TWLO_EBasis& legacy)
{
    return legacy.GroupRect.Top;
}

void ConvertBasis(const TWLO_EBasis& legacy, TWClass_GraphicBasic& basic)
{
    basic.SetSelected(legacy.Selecte);
    basic.SetLayer(legacy.Layer);
    basic.SetStyle(legacy.Style);
    basic.SetXPos(legacy.XPos + OffsetX(legacy));
    basic.SetYPos(legacy.YPos + OffsetY(legacy));
    basic.SetRXPos(legacy.RXPos);
    basic.SetRYPos(legacy.RYPos);
}

template <class TLegacySize> void ConvertSize(const TLegacySize& legacy, TWClass_GraphicBasic& basic)
{
    basic.SetXWide(legacy.XWide);
    basic.SetYWide(legacy.YWide);
    basic.SetMinXWide(legacy.MinXWide);
    basic.SetMinYWide(legacy.MinYWide);
    basic.SetRXWide(legacy.RXWide);
    basic.SetRYWide(legacy.RYWide);
}

void ConvertFill(const TWLBT_BaseFillParam& legacy, TWClass_GraphicElementar& element)
{
    TWClass_SignOutLine* fill = element.GetSignOutLine();
    if (!fill || !fill->Sign())
        TSReader::BadBlock();
    ConvertLegacyFill(legacy, *fill->Sign(), fill->OutLine());
}

void ConvertText(const TWLBT_TextParam& legacy, TWClass_DrawText& text)
{
    TWClass_TextOut* out = text.TextO();
    TWClass_TextParams* params = text.TextParams();
    if (!out || !out->Font() || !params)
        TSReader::BadBlock();
    ConvertLegacyTextFont(legacy, *out->Font());
    params->SetText(legacy.TheText);
    params->SetTranslation(legacy.TrcNumb);
    params->SetWordBreak(legacy.WordBreak);
    params->SetIgnoreDBBackSlash(legacy.IgnDBBS);
    params->SetReplaceDBBackSlash(legacy.ReplBS);
}

void ConvertElements(const TColl* elements, TW_Borlex& list);

void ConvertElement(const TWLO_EBasis& legacy, TW_Borlex& list)
{
    const std::optional<TKindRow> row = RowOf(legacy.Ident);
    if (!row)
        return;
    TWClass_GraphicElementar* made = nullptr;
    switch (row->Role) {
    case TKindRole::KindGroup:
        ConvertElements(LegacyCastOrBad<const TWLO_EGroup>(legacy)->TheObjects.get(), list);
        return;
    case TKindRole::Group: {
        const auto* group = LegacyCastOrBad<const TWLO_EGroup>(legacy);
        auto* converted = list.AddClassToCollection<TWClass_GraphicGroup>();
        ConvertBasis(*group, *converted->Basic());
        ConvertSize(*group, *converted->Basic());
        ConvertElements(group->TheObjects.get(), *converted->Children());
        converted->Children()->SetSortIDsByOrder();
        made = converted;
        break;
    }
    case TKindRole::Converted:
        if (legacy.Ident == 5) {
            const auto* rectangle = LegacyCastOrBad<const TWLO_ERectangle>(legacy);
            made = list.AddClassToCollection<TWClass_DrawRectangle>();
            ConvertSize(*rectangle, *made->Basic());
            ConvertFill(rectangle->DrawParam, *made);
        } else if (legacy.Ident == 7) {
            const auto* ellipse = LegacyCastOrBad<const TWLO_EEllipse>(legacy);
            made = list.AddClassToCollection<TWClass_DrawEllipse>();
            ConvertSize(*ellipse, *made->Basic());
            ConvertFill(ellipse->DrawParam, *made);
        } else if (legacy.Ident == 10) {
            const auto* line = LegacyCastOrBad<const TWLO_ELine>(legacy);
            auto* converted = list.AddClassToCollection<TWClass_DrawLine>();
            ConvertSize(*line, *converted->Basic());
            if (!converted->GetOutLine())
                TSReader::BadBlock();
            ConvertLegacyLine(line->DrawParam, *converted->GetOutLine());
            made = converted;
        } else if (legacy.Ident == 11) {
            const auto* polyline = LegacyCastOrBad<const TWLO_EPolyline>(legacy);
            auto* converted = list.AddClassToCollection<TWClass_DrawPolyLine>();
            ConvertSize(*polyline, *converted->Basic());
            ConvertFill(polyline->DrawParam, *converted);
            if (!converted->PolyPoints())
                TSReader::BadBlock();
            for (int i = 0; polyline->PP && i < polyline->PP->Count(); ++i)
                if (const auto* point = polyline->PP->AtAs<TWLO_EPolyPoint>(i))
                    converted->PolyPoints()->AddPoint(point->X, point->Y, point->RX, point->RY, false);
            made = converted;
        } else if (legacy.Ident == 37) {
            const auto* symbol = LegacyCastOrBad<const TWLO_ESymbol>(legacy);
            auto* converted = list.AddClassToCollection<TWClass_DrawSymbol>();
            ConvertSize(*symbol, *converted->Basic());
            if (!converted->GetSymbol() || !converted->GetSymbol()->SignOutLine())
                TSReader::BadBlock();
            ConvertLegacySymbol(symbol->DrawParam, *converted->GetSymbol());
            made = converted;
        } else if (legacy.Ident == 9) {
            const auto* text = LegacyCastOrBad<const TWLO_EText>(legacy);
            auto* converted = list.AddClassToCollection<TWClass_DrawText>();
            ConvertSize(*text, *converted->Basic());
            ConvertText(text->TextParam, *converted);
            made = converted;
        } else {
            const auto* circle = LegacyCastOrBad<const TWLO_ECircle>(legacy);
            made = list.AddClassToCollection<TWClass_DrawCircle>();
            made->Basic()->SetXWide(circle->Radius);
            made->Basic()->SetRXWide(circle->RRadius);
            made->Basic()->SetMinXWide(circle->MinRadius);
            ConvertFill(circle->DrawParam, *made);
        }
        ConvertBasis(legacy, *made->Basic());
        break;
    case TKindRole::NotConverted:
        // Refused before the conversion began.
        TSReader::BadBlock();
    }
    made->SetExtention();
}

void ConvertElements(const TColl* elements, TW_Borlex& list)
{
    for (int i = 0; elements && i < elements->Count(); ++i)
        if (const auto* element = elements->AtAs<TWLO_EBasis>(i))
            ConvertElement(*element, list);
}

void ConvertLayers(const TWL_Coll& legacy, TWClass_Graphic& graphic)
{
    TWClass_Layers* layers = graphic.Layers();
    if (!layers || !graphic.GraphicLayers())
        TSReader::BadBlock();
    layers->Clear();
    for (int i = 0; legacy.GraphLayer && i < legacy.GraphLayer->Count(); ++i) {
        const auto* layer = legacy.GraphLayer->AtAs<TWLO_Layer>(i);
        if (!layer)
            continue;
        auto* added = layers->AddClassToCollection<TWClass_Layer>();
        added->SetNumber(layer->Number);
        added->SetName(layer->Name);
        added->SetVisible(layer->IsVisible());
    }
    graphic.GraphicLayers()->SetActLayer(legacy.ActLayer);
    layers->CreateVisTab();
}

void ConvertUnits(const TWLO_Units* legacy, TWClass_ProjectionUnits* units)
{
    if (!units)
        return;
    units->Clear();
    for (int i = 0; legacy && i < legacy->Count(); ++i)
        if (const auto* unit = legacy->AtAs<TWLO_Unit>(i))
            units->AddUnit(unit->ProjectionUnitName, unit->Faktor);
}

void ConvertPage(const TWLO_PrjSystem* legacy, TWClass_Graphic& graphic)
{
    TWClass_GraphicPage* page = graphic.Page();
    if (!legacy || !page)
        return;
    if (TWClass_ProjectionParams* projection = page->GetProjectionParams()) {
        projection->SetPaperPosX(legacy->PrjParams.PapX);
        projection->SetPaperPosY(legacy->PrjParams.PapY);
        projection->SetWorldPosX(double(legacy->PrjParams.WldX));
        projection->SetWorldPosY(double(legacy->PrjParams.WldY));
        projection->SetScaleX(double(legacy->PrjParams.WldXS));
        projection->SetScaleY(double(legacy->PrjParams.WldYS));
        projection->SetXDirectionRight(legacy->PrjParams.ToRight);
        projection->SetYDirectionDown(legacy->PrjParams.ToDown);
        projection->SetUseProjection(legacy->PrjParams.IsOn);
    }
    if (TWClass_PageParams* params = page->GetPageParams()) {
        params->SetPageSizeX(legacy->PageParams.PageFX);
        params->SetPageSizeY(legacy->PageParams.PageFY);
    }
    page->SetPVReal(TWClass_GraphicPage::PropDefaultUnitFactor, legacy->DefFaktor);
    page->SetPVString(TWClass_GraphicPage::PropDefaultUnitName, legacy->DefUnit);
    ConvertUnits(legacy->PosUnits.get(), page->GetPositionUnits());
    ConvertUnits(legacy->SizeUnits.get(), page->GetSizeUnits());
}

} // namespace TLegacyGraphicConverterDetail

QStringList LegacyGraphicPartsNotConverted(const TWL_Coll& legacy)
{
    using namespace TLegacyGraphicConverterDetail;
    QStringList names;
    CollectNotConverted(&legacy, names);
    if (const TWLO_Schnitt* section = legacy.SchnittParams.get()) {
        if (HasItems(section->BrgList.get()) || HasItems(section->PrjList.get()) ||
            HasItems(section->SchnittL.get()) || (section->Scenen && HasItems(section->Scenen->SceneList.get())))
            AddName(names, TextSection);
    }
    if (const TWLO_Plan* plan = legacy.PlanParams.get()) {
        if (HasItems(plan->BrgList.get()) || HasItems(plan->PrjList.get()) ||
            (plan->Scenen && HasItems(plan->Scenen->SceneList.get())))
            AddName(names, TextSitePlan);
    }
    if (legacy.AttributeDef)
        AddName(names, TextAttributes);
    return names;
}

void ConvertLegacyGraphic(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyGraphicConverterDetail;
    const auto* legacy = LegacyCastOrBad<TWL_Coll>(root);
    auto* graphic = LegacyCastOrBad<TWClass_Graphic>(target);
    const QStringList notConverted = LegacyGraphicPartsNotConverted(*legacy);
    if (!notConverted.isEmpty())
        throw EBorlexError::CreateResFmt(TextPartsNotConverted, {notConverted.join(u", "_s)});

    graphic->SetLListID(uint16_t(legacy->LListID));
    graphic->SetDescription(legacy->LongName);
    ConvertLayers(*legacy, *graphic);
    ConvertPage(legacy->PrjSystem.get(), *graphic);
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    if (!objects)
        TSReader::BadBlock();
    objects->Clear();
    ConvertElements(legacy, *objects);
    graphic->RenumberElements();
}
