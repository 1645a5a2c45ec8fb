#include "automationserver/service/TW_BorlexConfigWebLayouts.h"

#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfigWebLayouts, TW_Borlex)

namespace TWBorlexConfigWebLayoutsDetail {
constinit TBorlexFunctionHook<TWebLayoutFolderDialogHook> FolderDialogHook(u"WebLayoutFolderDialog");
const TBorlexHookRegistration FolderDialogHookRegistered(FolderDialogHook);
// "Folder"
constexpr uint16_t TextFolder = 1658;
} // namespace TWBorlexConfigWebLayoutsDetail

TWebLayoutFolderDialogHook SetWebLayoutFolderDialogHook(TWebLayoutFolderDialogHook hook)
{
    return TWBorlexConfigWebLayoutsDetail::FolderDialogHook.Install(std::move(hook));
}

void TWClass_BorlexConfigWebLayouts::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexConfigWebLayout::StaticClass());
}

void TWClass_BorlexConfigWebLayouts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_BorlexConfigWebLayout::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_BorlexConfigWebLayouts::GetUserClassName() const
{
    return LocalizedString(2697);
}

TWClass_BorlexConfigWebLayout* TWClass_BorlexConfigWebLayouts::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_BorlexConfigWebLayout::StaticClass())
               ? static_cast<TWClass_BorlexConfigWebLayout*>(item)
               : nullptr;
}

TWClass_BorlexConfigWebLayout* TWClass_BorlexConfigWebLayouts::AddItem()
{
    return AddClassToCollection<TWClass_BorlexConfigWebLayout>();
}

TWClass_BorlexConfigWebLayout* TWClass_BorlexConfigWebLayouts::StartLayout() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_BorlexConfigWebLayout* layout = Item(i); layout && layout->IsStartLayout())
            return layout;
    }
    return nullptr;
}

TWClass_BorlexConfigWebLayout* TWClass_BorlexConfigWebLayouts::ByURLName(const QString& name,
                                                                         Qt::CaseSensitivity cs) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_BorlexConfigWebLayout* layout = Item(i); layout && layout->URLName().compare(name, cs) == 0)
            return layout;
    }
    return nullptr;
}

qsizetype TWClass_BorlexConfigWebLayouts::ImportFolder(const QString& folder)
{
    qsizetype added = 0;
    const QDir dir(folder);
    const QString inside = dir.canonicalPath() + u'/';
    if (inside.size() == 1)
        return 0;
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (file.suffix().compare(u"WLO"_s, Qt::CaseInsensitive) != 0)
            continue;
        const QString target = file.canonicalFilePath();
        if (!target.startsWith(inside) || target.indexOf(u'/', inside.size()) >= 0)
            continue;
        TWClass_BorlexConfigWebLayout* layout = AddItem();
        layout->SetURLName(file.completeBaseName());
        layout->SetFileName(file.filePath());
        ++added;
    }
    return added;
}

bool TWClass_BorlexConfigWebLayouts::ImportCollectionClass()
{
    const TWebLayoutFolderDialogHook& dialog = TWBorlexConfigWebLayoutsDetail::FolderDialogHook.Current();
    QString folder;
    if (!dialog || !dialog(LocalizedString(TWBorlexConfigWebLayoutsDetail::TextFolder), folder))
        return false;
    ImportFolder(folder);
    TreeViewUI_RefreshChildNodes(false);
    return true;
}
