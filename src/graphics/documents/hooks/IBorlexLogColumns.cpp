#include "graphics/documents/hooks/IBorlexLogColumns.h"

#include <utility>

namespace IBorlexLogColumnsDetail {

const IBorlexLogColumns*& Installed()
{
    static const IBorlexLogColumns* hook = nullptr;
    return hook;
}

} // namespace IBorlexLogColumnsDetail

bool IBorlexLogColumns::FindSectionToolLayer(TWClass_GraphicElementar&, TGO_SectionTool&,
                                             TWClass_GraphicPage*, const QPoint&, bool) const
{
    return false;
}

void IBorlexLogColumns::LayerPreviewInit(TWClass_GraphicElementar&, const QString&, const QString&,
                                         const TWClass_GraphicElementar*, int32_t) const
{
}

void IBorlexLogColumns::SetLogTextTranslation(TWClass_GraphicElementar&, int32_t) const {}

QString IBorlexLogColumns::LogTextMacro(TWClass_GraphicElementar&) const
{
    return QString();
}

void IBorlexLogColumns::LayerPreviewChange(TWClass_BorlexObject&, TWClass_BorlexObject*, const QString&,
                                           double, int32_t, TW_Borlex*, const QString&) const
{
}

const IBorlexLogColumns& IBorlexLogColumns::Current()
{
    static const IBorlexLogColumns quiet;
    const IBorlexLogColumns* hook = IBorlexLogColumnsDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexLogColumns* IBorlexLogColumns::Install(const IBorlexLogColumns* hook)
{
    return std::exchange(IBorlexLogColumnsDetail::Installed(), hook);
}
