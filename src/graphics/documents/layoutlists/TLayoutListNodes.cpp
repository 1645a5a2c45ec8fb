#include "graphics/documents/layoutlists/TLayoutListNodes.h"

#include "foundation/model/TW_BorlexTree.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void AddLayoutListNodes(TWClass_BorlexTree& tree, const QString& fileName, bool withLayouts, bool withPrefix,
                        bool withReports)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->LoadFromFileExt(fileName);
    TWClass_BorlexTreeNode* root =
        tree.AddNameDescriptorNode(nullptr, uint16_t(1552), nullptr, 144, fileName);
    if (withLayouts) {
        TWClass_BorlexTreeNode* layouts =
            tree.AddNameDescriptorNode(root, uint16_t(3511), nullptr, 145, QString());
        QStringList names;
        for (qsizetype i = 0; i < list->LayoutCount(); ++i)
            if (const TWClass_Graphic* layout = list->Layout(i))
                names.append(layout->Description());
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& name : names)
            tree.AddNameDescriptorNode(layouts, name, nullptr, 145, withPrefix ? u"LAYOUT:"_s + name : name);
    }
    if (withReports) {
        TWClass_BorlexTreeNode* reports =
            tree.AddNameDescriptorNode(root, uint16_t(5944), nullptr, 266, QString());
        const TWClass_LayoutReports* all = list->Reports();
        for (qsizetype i = 0; all && i < all->Count(); ++i)
            if (const TWClass_LayoutReport* report = all->Item(i)) {
                const QString name = report->GetUserClassName();
                tree.AddNameDescriptorNode(reports, name, nullptr, 266,
                                           withPrefix ? u"REPORT:"_s + name : name);
            }
    }
}
