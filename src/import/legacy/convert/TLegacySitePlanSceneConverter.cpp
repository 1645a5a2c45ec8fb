#include "import/legacy/convert/TLegacySitePlanSceneConverter.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "import/legacy/TColl.h"
#include "import/legacy/TLegacyRead.h"
#include "import/legacy/TLegacyScenes.h"
#include "import/legacy/convert/TLegacyDrawingConverter.h"
#include "import/legacy/convert/TLegacySceneConverter.h"
#include "sections/siteplan/TW_SitePlanBorders.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/siteplan/TW_SitePlanGridText.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "sections/siteplan/TW_SitePlanSymbol.h"
#include "sections/siteplan/TW_SitePlanSymbolType.h"

#include <algorithm>

namespace TLegacySitePlanSceneConverterDetail {

void ConvertFrame(const TWLP_LPRahmDef& legacy, TWClass_SitePlanFrame& frame)
{
    if (TWClass_SitePlanBorders* borders = frame.Borders()) {
        if (TWClass_Line* line = borders->BorderLine())
            ConvertLegacyLine(legacy.RahmLineP, *line);
        borders->SetDrawLeftBorder(legacy.RahmDraw[0]);
        borders->SetDrawTopBorder(legacy.RahmDraw[1]);
        borders->SetDrawRightBorder(legacy.RahmDraw[2]);
        borders->SetDrawBottomBorder(legacy.RahmDraw[3]);
    }
    if (TWClass_SitePlanGrid* grid = frame.Grid()) {
        if (TWClass_Line* line = grid->GridLine())
            ConvertLegacyLine(legacy.GittLineP, *line);
        grid->SetDrawVerticalGrid(legacy.GittDraw[0]);
        grid->SetDrawHorizontalGrid(legacy.GittDraw[1]);
        grid->SetGridStep(legacy.GittStep);
        grid->SetUseStepCount(false);
    }
    if (TWClass_SitePlanGridText* text = frame.GridText()) {
        if (TWClass_Font* font = text->Font())
            ConvertLegacyFont(legacy.TextFontP, legacy.TextFontC, *font);
        text->SetBottomGridText(legacy.TextDraw[0]);
        text->SetLeftGridText(legacy.TextDraw[1]);
    }
}

void ConvertSymbol(const TWLP_LPSymDef& legacy, TWClass_SitePlanSymbol& symbol)
{
    if (TWClass_SitePlanSymbolType* type = symbol.SymbolType()) {
        type->SetSymbTab(legacy.SymbolP.SymbTab);
        type->SetIndex(uint16_t(std::max<int16_t>(legacy.SymbolP.SymbNr, 0)));
        type->SetReadFromData(legacy.SymType);
        type->SetDataSource(legacy.SymFld);
    }
}

void ConvertScene(const TWLO_PScene& legacy, TWClass_SitePlanScene& scene)
{
    scene.SetUserWide(legacy.UsrWide);
    scene.SetOffsetX(legacy.OffX);
    scene.SetOffsetY(legacy.OffY);
    TW_Borlex* object = scene.SceneObject();
    if (auto* frame = dynamic_cast<TWClass_SitePlanFrame*>(object))
        ConvertFrame(legacy.LPRahmP, *frame);
    else if (auto* symbol = dynamic_cast<TWClass_SitePlanSymbol*>(object))
        ConvertSymbol(legacy.LPSymP, *symbol);
    else if (auto* line = dynamic_cast<TWClass_Line*>(object))
        ConvertLegacyLine(legacy.AnstrichP, *line);
    else if (auto* text = dynamic_cast<TWClass_TextOut*>(object)) {
        if (TWClass_Font* font = text->Font())
            ConvertLegacyTextFont(legacy.VTextP, *font);
    }
}

bool IsSitePlanKind(int kind)
{
    return kind == TWClass_SitePlanScene::KindFrame || kind == TWClass_SitePlanScene::KindText ||
           kind == TWClass_SitePlanScene::KindLine || kind == TWClass_SitePlanScene::KindSymbol;
}

} // namespace TLegacySitePlanSceneConverterDetail

void ConvertLegacySitePlanScenes(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacySitePlanSceneConverterDetail;
    const auto* legacy = LegacyCastOrBad<TWLO_PScenen>(root);
    auto* scenes = LegacyCastOrBad<TWClass_SitePlanScenes>(target);
    scenes->Clear();
    const TColl* list = legacy->SceneList.get();
    for (int i = 0; list && i < list->Count(); ++i) {
        const auto* scene = list->AtAs<TWLO_PScene>(i);
        if (!scene)
            continue;
        const int kind = LegacySitePlanSceneKind(scene->ScType);
        if (!IsSitePlanKind(kind))
            continue;
        if (TWClass_SitePlanScene* converted = scenes->AddScene(scene->ScName, uint8_t(kind)))
            ConvertScene(*scene, *converted);
    }
}
