/*
 * Sets up the web settings with their defaults, rescales the picture resolution when the page size
 * changes and resolves the HTML template against the layout's folder.
 */
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/elements/portal/TW_WLGraphicWebCacheConfig.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

BORLEX_CLASS_IMPL(TWClass_WLGraphicWebConfig, TW_Borlex)

void TWClass_WLGraphicWebConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    // A default is written only when InitProperty returns true; properties without such a test get
    // no explicit value here.
    if (InitProperty<TW_PropertyInt16>(PropResolution))
        SetResolution(800);
    InitProperty<TW_PropertyInt16>(PropRefreshIntervall);
    if (InitProperty<TW_PropertyInt32>(PropBKColor))
        SetBKColor(0xFFFFFF);
    InitProperty<TW_PropertyString>(PropHTMLTemplateFile);
    InitProperty<TW_PropertyByte>(PropPortalImageType);
    if (InitProperty<TW_PropertyByte>(PropImageAlign))
        SetImageAlign(2);
    InitProperty<TW_PropertyByte>(PropUseWebCache);
    InitBorlexClass<TWClass_WLGraphicWebCacheConfig>(PropWebCacheConfig);
}

QString TWClass_WLGraphicWebConfig::GetUserClassName() const
{
    return LocalizedString(5915);
}

TWClass_WLGraphicWebCacheConfig* TWClass_WLGraphicWebConfig::WebCacheConfig() const
{
    return ChildAs<TWClass_WLGraphicWebCacheConfig>(PropWebCacheConfig);
}

void TWClass_WLGraphicWebConfig::PageSizeChanged(int32_t oldPageX, int32_t oldPageY, int32_t newPageX,
                                                 int32_t newPageY)
{
    if (oldPageX == 0 || oldPageY == 0 || newPageX == 0 || newPageY == 0)
        return;
    // The longer sides are compared, so turning 2100 x 2970 to landscape changes nothing, while
    // doubling it takes 800 to 1600. The cast comes first so that the product is formed in
    // floating point. A resolution of 801 at half size gives 400.5 and becomes 400; 803 gives
    // 401.5 and becomes 402.
    const double scaled =
        static_cast<double>(std::max(newPageX, newPageY)) * Resolution() / std::max(oldPageX, oldPageY);
    // Halves to even, as the stored layouts were computed.
    SetResolution(static_cast<int16_t>(std::nearbyint(scaled)));
}

QString TWClass_WLGraphicWebConfig::TemplateFilePath(const QString& layoutFileName) const
{
    const QString name = HTMLTemplateFile().trimmed();
    if (name.isEmpty())
        return QString();
    // Backslashes become slashes before joining, so "web\page.html" names a file in the subfolder
    // web. The replacement works on a copy because name is const.
    return Ext_SafeJoinRelativePath(QFileInfo(layoutFileName).absolutePath(),
                                    QString(name).replace(u'\\', u'/'));
}
