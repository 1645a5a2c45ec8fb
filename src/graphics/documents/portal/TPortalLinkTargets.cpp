#include "graphics/documents/portal/TPortalLinkTargets.h"

#include "automation/links/IBorlexPortalLinkTargets.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace TPortalLinkTargetsDetail {

QStringList ReportNames(const TWClass_LayoutReports* reports)
{
    QStringList names;
    if (!reports)
        return names;
    for (qsizetype i = 0; i < reports->Count(); ++i)
        if (const TWClass_LayoutReport* report = reports->Item(i))
            names.append(report->GetUserClassName());
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
           !name.contains(u".."_s);
}

// The layout of the name in the layout list that holds the graphic of context; none.
const TWClass_Graphic* DestinationLayout(const TW_Borlex& context, const QString& layoutName)
{
    if (!IsPlainName(layoutName))
        return nullptr;
    const auto* graphic =
        static_cast<const TWClass_Graphic*>(context.GetParentClass(TWClass_Graphic::StaticClass()));
    const auto* list = graphic ? static_cast<const TWClass_LayoutList*>(
                                     graphic->GetParentClass(TWClass_LayoutList::StaticClass()))
                               : nullptr;
    if (!list)
        return nullptr;
    const int32_t id = list->GetLListIDByName(layoutName);
    return id < 0 ? nullptr : list->GetLayoutByLListID(uint16_t(id), false);
}

void SortNames(QStringList& names)
{
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
}

class TProgramPortalLinkTargets final : public IBorlexPortalLinkTargets
{
public:
    QStringList LayoutListReportNames(const TW_Borlex& context, const QString& listName) override
    {
        // Only a plain name beside the layout: a stored name never reaches another folder.
        if (listName.contains(u'/') || listName.contains(u'\\') || listName.contains(u':') ||
            listName.contains(u".."_s))
            return {};
        const auto* graphic =
            static_cast<const TWClass_Graphic*>(context.GetParentClass(TWClass_Graphic::StaticClass()));
        if (!graphic)
            return {};
        QString file = graphic->ClassFileName();
        if (file.isEmpty())
            file = graphic->GetGraphSourceFileName();
        if (file.isEmpty())
            return {};
        const QString stem = QFileInfo(file).absolutePath() + u'/' + listName;
        if (const QString name = stem + u".WLL"_s; QFileInfo::exists(name)) {
            auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
            list->LoadFromFileExt(name);
            return ReportNames(list->Reports());
        }
        if (const QString name = stem + u".WLC"_s; QFileInfo::exists(name)) {
            auto list = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
            list->LoadFromFileExt(name);
            return ReportNames(list->Reports());
        }
        return {};
    }

    QStringList LayoutQueryNames(const TW_Borlex& context, const QString& layoutName) override
    {
        QStringList names;
        if (const TWClass_Graphic* layout = DestinationLayout(context, layoutName))
            layout->PORTAL_GetFrameQueryNames(names);
        SortNames(names);
        return names;
    }

    QStringList LayoutQVCNames(const TW_Borlex& context, const QString& layoutName) override
    {
        QStringList names;
        const TWClass_Graphic* layout = DestinationLayout(context, layoutName);
        const TWClass_GraphicQVClasses* classes = layout ? layout->QVClasses() : nullptr;
        for (qsizetype i = 0; classes && i < classes->Count(); ++i)
            if (const TWClass_GraphicQVClass* cls = classes->QVClass(i))
                names.append(cls->GetUserClassName());
        SortNames(names);
        return names;
    }

    void AppendMacroParameters(const TW_Borlex& context, TLTO_CalculatedLocTypeVars& calcVars) override
    {
        if (auto* element = dynamic_cast<IBorlexGraphicElementar*>(context.GetParentGraphicElementar()))
            element->INFO_AppendMacroParameters(calcVars);
    }

    bool QuickViewClassInfo(uint16_t classNumber, QString& userName, int32_t& imageIndex,
                            int32_t& parameterCount, QStringList& parameters) override
    {
        const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
        const TW_MetaClass* cls = registry.GetBorlexClass(classNumber);
        if (!cls || !cls->InheritsFrom(TWClass_QVC_Elementar::StaticClass()))
            return false;
        const std::unique_ptr<TW_Borlex> object = registry.CreateClassByNumber(classNumber);
        const auto* selector = dynamic_cast<const TWClass_QVC_Elementar*>(object.get());
        if (!selector)
            return false;
        userName = selector->GetUserClassName();
        imageIndex = selector->ClassImageIndex();
        parameters.clear();
        parameterCount = selector->GetPortalParameterInfo(&parameters);
        return true;
    }
};

} // namespace TPortalLinkTargetsDetail

void InstallPortalLinkTargets()
{
    static TPortalLinkTargetsDetail::TProgramPortalLinkTargets targets;
    IBorlexPortalLinkTargets::Install(&targets);
}
