/*
 * Backs a graphic document with plain fields: layer questions are answered from sets and a name
 * map, while the factory method attaches a page that the graphic owns apart from its child
 * elements.
 */
#include "TW_FakeGraphic.h"

#include "graphics/elements/groups/TW_GraphicPage.h"

BORLEX_CLASS_IMPL(TW_FakeGraphic, TW_Borlex)

TW_FakeGraphic::TW_FakeGraphic() = default;

TW_FakeGraphic::~TW_FakeGraphic()
{
    // The elements ask their graphic while they go; they go first.
    FreeAll();
}

std::unique_ptr<TW_FakeGraphic> TW_FakeGraphic::Create()
{
    std::unique_ptr<TW_FakeGraphic> graphic = CreateRoot<TW_FakeGraphic>();
    graphic->FPage = CreateRoot<TWClass_GraphicPage>();
    graphic->FPage->SetParentBorlex(graphic.get());
    graphic->FPage->PageInformation.CurrentPage = 1;
    graphic->FPage->PageInformation.PageCount = 1;
    return graphic;
}

void TW_FakeGraphic::AddElement(std::unique_ptr<TW_Borlex> element)
{
    element->SetParentBorlex(this);
    element->SetIdent(0);
    Insert(std::move(element));
}

int32_t TW_FakeGraphic::LAYER_NumberByName(const QString& name) const
{
    for (auto it = LayerNames.cbegin(); it != LayerNames.cend(); ++it) {
        // Names match regardless of case; the map is walked by ascending number, so the lowest
        // layer wins when names repeat.
        if (it.value().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return -1;
}

bool TW_FakeGraphic::LAYER_IsNormal(uint8_t layer) const
{
    return !LAYER_IsSectionObjectLayer(layer) && !LAYER_IsSitePlanLayer(layer) &&
           !LAYER_IsEmbeddedLayoutLayer(layer);
}

bool TW_FakeGraphic::LAYER_IsWork(uint8_t layer) const
{
    // The active layer counts even when it is not visible; other layers need both AllEnabled and
    // visibility. A section object, site plan or embedded layout layer is refused in either case.
    return (layer == Active || (AllEnabled && LAYER_Visible(layer))) && LAYER_IsNormal(layer);
}

bool TW_FakeGraphic::LAYER_OutputEnabled(uint8_t layer, TWL_DestType) const
{
    return LAYER_Visible(layer);
}

void TW_FakeGraphic::ClearUpdRectNew()
{
    ++ClearedUpdRectsNew;
    UpdRectsNew.clear();
}
