#include "automation/links/TW_WLQLSetting.h"

#include "automation/links/IBorlexPortalLinkTargets.h"
#include "automation/links/TW_WLQLSettingParams.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WLQLSetting, TW_Borlex)

void TWClass_WLQLSetting::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropQVClassID);
    InitBorlexClass<TWClass_WLQLSettingParams>(PropQVCParams, 1);
}

namespace TWWLQLSettingDetail {

// What the quick-view class of the number says of itself.
struct TQuickViewClass
{
    bool Known = false;
    QString UserName;
    int32_t ImageIndex = -1;
    int32_t ParameterCount = -1;
    QStringList Parameters;
};

TQuickViewClass QuickViewClass(uint16_t classNumber)
{
    TQuickViewClass info;
    info.Known = IBorlexPortalLinkTargets::Current().QuickViewClassInfo(
        classNumber, info.UserName, info.ImageIndex, info.ParameterCount, info.Parameters);
    return info;
}

} // namespace TWWLQLSettingDetail

QString TWClass_WLQLSetting::GetUserClassName() const
{
    const auto info = TWWLQLSettingDetail::QuickViewClass(QVClassID());
    if (!info.Known)
        return LocalizedString(3469);
    return info.UserName + u" ("_s +
           LocalizedStringFmt(5941,
                              {TWVariant::FromInt32(info.ParameterCount < 0 ? 0 : info.ParameterCount)}) +
           u')';
}

int32_t TWClass_WLQLSetting::ClassImageIndex() const
{
    const auto info = TWWLQLSettingDetail::QuickViewClass(QVClassID());
    return info.Known ? info.ImageIndex : -1;
}

TWClass_WLQLSettingParams* TWClass_WLQLSetting::QVCParams() const
{
    return ChildAs<TWClass_WLQLSettingParams>(PropQVCParams);
}

QString TWClass_WLQLSetting::QVParamDescription(qsizetype index) const
{
    const QStringList parameters = TWWLQLSettingDetail::QuickViewClass(QVClassID()).Parameters;
    return index >= 0 && index < parameters.size() ? parameters.at(index) : LocalizedString(5942);
}
