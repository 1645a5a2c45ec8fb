/*
 * Lists layouts and layout lists for a portal tree and collects names for links into layouts. The
 * tree is built around the graphic's source file: an element inside a layout collection lists the
 * layouts of that collection, otherwise the matching files in the same folder are listed. Without
 * a source file nothing is added. The name lists are appended to what the caller passes in, and a
 * tab list request for a WLQL setting is turned into such a name request.
 */
#include "graphics/elements/base/TW_GraphicElementar.h"

#include "automation/links/IBorlexPortalLinkTargets.h"
#include "automation/links/TW_WLQLSetting.h"
#include "foundation/model/TW_BorlexTree.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/portal/TW_PortalLinkMap.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWGraphicElementarPortalDetail {

// These are the image numbers passed with the tree nodes, one for layouts and one for layout
// lists.
constexpr int32_t LayoutImage = 145;
constexpr int32_t LayoutListImage = 144;

// The base names of the folder's files matching the patterns, sorted, no sub-folders.
QStringList FileBaseNames(const QString& folder, const QStringList& patterns)
{
    QDir dir(folder);
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList names;
    // completeBaseName cuts only the last suffix, so "Plan.v2.WLO" is listed as "Plan.v2".
    for (const QFileInfo& info : dir.entryInfoList())
        names.append(info.completeBaseName());
    return names;
}

} // namespace TWGraphicElementarPortalDetail

// The value 1 asks for layouts and 2 for layout lists; any other value leaves the tree as it is.
// The root node carries the path as its last argument, while the children carry their bare names.
void TWClass_GraphicElementar::PORTAL_AddPortalInformation(TWClass_BorlexTree& tree, int32_t what) const
{
    using namespace TWGraphicElementarPortalDetail;
    const QString sourceFile = GetGraphSourceFileName();
    if (sourceFile.isEmpty())
        return;
    const QString folder = QFileInfo(sourceFile).absolutePath();
    if (what == 1) {
        if (const auto* collection = static_cast<const TWClass_LayoutCollection*>(
                GetParentClass(TWClass_LayoutCollection::StaticClass()))) {
            QStringList names;
            for (qsizetype i = 0; i < collection->Count(); ++i)
                if (const TW_Borlex* layout = collection->Layout(i))
                    names.append(collection->LayoutName(*layout));
            // Case is ignored here as in FileBaseNames, so both sources of layout names appear in
            // the same kind of order.
            std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
            TWClass_BorlexTreeNode* root =
                tree.AddNameDescriptorNode(nullptr, uint16_t(3511), nullptr, LayoutImage, sourceFile);
            for (const QString& name : names)
                tree.AddNameDescriptorNode(root, name, nullptr, LayoutImage, name);
            return;
        }
        TWClass_BorlexTreeNode* root =
            tree.AddNameDescriptorNode(nullptr, uint16_t(3511), nullptr, LayoutImage, folder);
        for (const QString& name : FileBaseNames(folder, {u"*.WLO"_s}))
            tree.AddNameDescriptorNode(root, name, nullptr, LayoutImage, name);
    } else if (what == 2) {
        TWClass_BorlexTreeNode* root =
            tree.AddNameDescriptorNode(nullptr, uint16_t(5930), nullptr, LayoutListImage, folder);
        for (const QString& name : FileBaseNames(folder, {u"*.WLL"_s, u"*.WLC"_s}))
            tree.AddNameDescriptorNode(root, name, nullptr, LayoutListImage, name);
    }
}

// An empty destination adds nothing; otherwise the names come from the current link targets and
// existing entries stay.
void TWClass_GraphicElementar::PORTAL_AddLayoutQVCNames(const QString& destinationLayout,
                                                        QStringList& list) const
{
    if (!destinationLayout.isEmpty())
        list.append(IBorlexPortalLinkTargets::Current().LayoutQVCNames(*this, destinationLayout));
}

void TWClass_GraphicElementar::PORTAL_AddLayoutQVCNames(const TW_Borlex& wlqlSetting, QStringList& list) const
{
    TW_PortalLinkMap::AddLayoutQVCNames(wlqlSetting, list);
}

// For a WLQL setting propId plays no part. A null source and other classes go on to the inherited
// method.
void TWClass_GraphicElementar::TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list)
{
    if (source && source->InheritsFrom(TWClass_WLQLSetting::StaticClass())) {
        PORTAL_AddLayoutQVCNames(*source, list);
        return;
    }
    TW_Borlex::TabList_AddListItems(source, propId, list);
}
