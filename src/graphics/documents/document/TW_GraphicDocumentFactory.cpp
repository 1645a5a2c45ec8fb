#include "graphics/documents/document/TW_GraphicDocumentFactory.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"

namespace TWGraphicDocumentFactoryDetail {

TW_GraphicDocumentFactory& Factory()
{
    static TW_GraphicDocumentFactory factory;
    return factory;
}

} // namespace TWGraphicDocumentFactoryDetail

QString TW_GraphicDocumentFactory::LayoutName(const TW_Borlex& layout) const
{
    if (const auto* graphic = dynamic_cast<const TWClass_Graphic*>(&layout))
        return graphic->Description();
    return IBorlexGraphicDocumentFactory::LayoutName(layout);
}

void TW_GraphicDocumentFactory::SetLayoutName(TW_Borlex& layout, const QString& name)
{
    if (auto* graphic = dynamic_cast<TWClass_Graphic*>(&layout))
        graphic->SetDescription(name);
    else
        IBorlexGraphicDocumentFactory::SetLayoutName(layout, name);
}

void TW_GraphicDocumentFactory::SetIsLayout(TW_Borlex& layout, bool isLayout)
{
    if (auto* graphic = dynamic_cast<TWClass_Graphic*>(&layout))
        graphic->SetIsLayout(isLayout);
}

std::unique_ptr<TW_Borlex> TW_GraphicDocumentFactory::LoadLayoutForList(const QString& fileName)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->LoadFromFileExt(fileName, nullptr);
    // A member of a list is a layout of its own: the snippets it drew from other files go, and
    // it draws none again.
    layout->LAYOUTSNIPPETS_RemoveLayouts();
    if (auto* config = layout->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig))
        config->SetEnableEmbeddedLayouts(false);
    layout->SetIsLayout(true);
    return layout;
}

void TW_GraphicDocumentFactory::Install()
{
    IBorlexGraphicDocumentFactory::Install(&TWGraphicDocumentFactoryDetail::Factory());
}

void TW_GraphicDocumentFactory::Remove()
{
    if (&IBorlexGraphicDocumentFactory::Current() == &TWGraphicDocumentFactoryDetail::Factory())
        IBorlexGraphicDocumentFactory::Install(nullptr);
}
