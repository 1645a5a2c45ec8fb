#include "graphics/documents/hooks/IBorlexLogColumns.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexLogColumnsDetail {

constinit TBorlexHook<const IBorlexLogColumns> Hook(u"IBorlexLogColumns");
const TBorlexHookRegistration HookRegistered(Hook);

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
    return IBorlexLogColumnsDetail::Hook.Current();
}

const IBorlexLogColumns* IBorlexLogColumns::Install(const IBorlexLogColumns* hook)
{
    return IBorlexLogColumnsDetail::Hook.Install(hook);
}
