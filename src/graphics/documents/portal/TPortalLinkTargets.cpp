/*
 * Answers what a portal link can be pointed at: reports of a layout list, queries and quick-view
 * classes of a destination layout, and the parameters of a quick-view class. The layout lookups
 * start from a context object, climb to the graphic that holds it and search its layout list or
 * the folder of its file. Anything read from disk lives for one call only, and the answers are
 * collected as strings before it is released. InstallPortalLinkTargets registers the one service
 * object.
 */
#include "graphics/documents/portal/TPortalLinkTargets.h"

#include "automation/links/IBorlexPortalLinkTargets.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/Ext_FileNames.h"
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

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TPortalLinkTargetsDetail {

// Sorts without regard to case but keeps reports of the same name as separate entries, unlike
// SortNames.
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

// A colon could name a drive on Windows. Two dots are refused anywhere, so "a..b" is not accepted
// either.
bool IsPlainName(const QString& name)
{
    return Ext_IsPlainFileName(name) && !name.contains(u':') && !name.contains(u".."_s);
}

// The destination layout of a link in the graphic of context: the layout of that name in the
// layout list that holds the graphic; for a graphic outside a list the layout file of that name
// beside the graphic's file, read (not calculated) for as long as this lives. None for a name
// that is not plain, a missing layout or a file that does not read: the choice lists offer
// nothing then, and the link check names the fault.
class TDestinationLayout
{
public:
    // Does not throw for a standard exception while reading; the result is then a null Layout(),
    // which callers must test.
    TDestinationLayout(const TW_Borlex& context, const QString& layoutName)
    {
        const auto* graphic =
            static_cast<const TWClass_Graphic*>(context.GetParentClass(TWClass_Graphic::StaticClass()));
        if (!graphic || !IsPlainName(layoutName))
            return;
        if (const TW_Borlex* list = graphic->GetLayoutList();
            list && list->InheritsFrom(TWClass_LayoutList::StaticClass())) {
            // The list keeps ownership. If the name is not found there, the folder is not searched
            // as well, because a graphic in a list links within that list.
            FLayout = static_cast<const TWClass_LayoutList*>(list)->GetLayoutByName(layoutName);
            return;
        }
        // A graphic without a file name has no folder to search.
        if (graphic->ClassFileName().isEmpty())
            return;
        const QString fileName =
            Ext_SafeJoinFileName(QFileInfo(graphic->ClassFileName()).absolutePath(), layoutName + u".WLO"_s);
        if (!QFileInfo(fileName).isFile())
            return;
        try {
            // Read into a local first, so FLoaded is filled only after the whole file has been
            // read; a failed read releases the half-filled object on the way out.
            auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
            loaded->ReadFromFile(fileName);
            FLoaded = std::move(loaded);
            FLayout = FLoaded.get();
        } catch (const std::exception&) {
            FLayout = nullptr;
        }
    }

    // Valid only while this object lives, since the layout may be the one it loaded itself.
    // Callers keep the object in a local variable until they have taken what they need.
    const TWClass_Graphic* Layout() const { return FLayout; }

private:
    // Set only for a layout read from a file. FLayout points either to this object or into the
    // context's layout list.
    std::unique_ptr<TWClass_Graphic> FLoaded;
    const TWClass_Graphic* FLayout = nullptr;
};

// Duplicates are compared with case, the order is not: "Plan" and "plan" both stay and end up side
// by side.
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
        if (!IsPlainName(listName))
            return {};
        const auto* graphic =
            static_cast<const TWClass_Graphic*>(context.GetParentClass(TWClass_Graphic::StaticClass()));
        if (!graphic)
            return {};
        QString file = graphic->ClassFileName();
        // A graphic without a file of its own uses the folder of its source file instead; with
        // neither, there is no place to search and the answer is empty.
        if (file.isEmpty())
            file = graphic->GetGraphSourceFileName();
        if (file.isEmpty())
            return {};
        const QString stem = QFileInfo(file).absolutePath() + u'/' + listName;
        // The .WLL file is tried first and wins if a .WLC file of the same name lies beside it.
        // Exceptions while loading are not caught here and reach the caller.
        if (const QString name = stem + u".WLL"_s; QFileInfo::exists(name)) {
            auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
            list->LoadFromFileExt(name);
            // The names are copied into the result before the loaded list is destroyed at the end
            // of this block.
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
        const TDestinationLayout destination(context, layoutName);
        if (const TWClass_Graphic* layout = destination.Layout())
            layout->PORTAL_GetFrameQueryNames(names);
        SortNames(names);
        return names;
    }

    QStringList LayoutQVCNames(const TW_Borlex& context, const QString& layoutName) override
    {
        const TDestinationLayout destination(context, layoutName);
        const TWClass_GraphicQVClasses* classes =
            destination.Layout() ? destination.Layout()->QVClasses() : nullptr;
        // The page reads the class number back from the last brackets of the chosen caption.
        std::vector<std::pair<QString, int32_t>> entries;
        for (qsizetype i = 0; classes && i < classes->Count(); ++i)
            if (const TWClass_GraphicQVClass* cls = classes->QVClass(i)) {
                QString caption = cls->GetUserClassName();
                caption += u" ["_s + QString::number(cls->QVClassID()) + u']';
                entries.emplace_back(caption, cls->ClassImageIndex());
            }
        // Sorted before the lines are built, because a line also carries the image index. The
        // comparison is by text, so "Door [10]" comes before "Door [9]"; captions equal but for
        // case keep the order of the class list.
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
        QStringList lines;
        for (const auto& [caption, image] : entries)
            TW_Borlex::TabList_AddListItem(lines, caption, image);
        lines.removeDuplicates();
        return lines;
    }

    // Appends nothing when the context has no graphic element above it or that element lacks the
    // interface.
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
        // The class is tested before an object is made, so a number that belongs to some other
        // kind of class creates nothing.
        if (!cls || !cls->InheritsFrom(TWClass_QVC_Elementar::StaticClass()))
            return false;
        // The name, image and parameters come from methods of an instance, so a temporary one is
        // created and released on return. The cast below also catches a creation that gave null.
        // On false, the output arguments keep their values.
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
    // Made at the first call and kept until the program ends, so the installed pointer stays
    // valid; a further call installs the same object again.
    static TPortalLinkTargetsDetail::TProgramPortalLinkTargets targets;
    IBorlexPortalLinkTargets::Install(&targets);
}
