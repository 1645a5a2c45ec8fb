#include "graphicswindow/quickview/TQVConfig.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/util/TW_RootFolder.h"
#include "graphicswindow/quickview/TQVLayoutEntry.h"
#include "graphicswindow/quickview/TQVPageObjects.h"
#include "graphicswindow/quickview/TQVTree.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVLayoutsConfig, TW_Borlex)

namespace TWQVLayoutsConfigDetail {

const QString SubKey = u"ChildWindows\\GRFMAIN"_s;
const QString ListsSection = u"QVLayoutLists"_s;
const QString FoldersSection = u"QVLayoutFolders"_s;
const QString FullOptionsSection = u"QVLayoutOptions"_s;
const QString SingleOptionsSection = u"LayoutList"_s;
const QString LastLayoutListValue = u"QVLastLayoutList"_s;
const QString LastLayoutParentValue = u"QVLastLayoutParent"_s;
const QString LastLayoutValue = u"QVLastLayout"_s;
const QString FullScreenValue = u"QVFullScreenMode"_s;
constexpr int32_t FullScreenWhenMissing = 3;

const QString& OptionsSection(QVLConfigRegOption option)
{
    return option == QVLConfigRegOption::CRG_FullSave ? FullOptionsSection : SingleOptionsSection;
}

bool ContainsIgnoringCase(const QStringList& list, const QString& text)
{
    return list.contains(text, Qt::CaseInsensitive);
}

// Removes every item of the list that one of the texts names (ignoring case).
void RemoveAll(TWClass_StringList& list, const QStringList& texts)
{
    for (const QString& text : texts) {
        while (list.HasString(text, true))
            list.DeleteString(text, true);
    }
}

struct TEntryTexts
{
    QString List;
    QString Parent;
    QString Layout;
    bool operator==(const TEntryTexts&) const = default;
};

TEntryTexts TextsOf(const IQVLayoutEntry& entry)
{
    if (entry.IsFolderLayout())
        return {QString(), QString(), entry.LayoutFileName()};
    QString parent;
    switch (entry.ParentKind()) {
    case IQVLayoutEntry::TParentKind::Report:
        parent = u"REPORT:"_s + entry.ParentDisplayName();
        break;
    case IQVLayoutEntry::TParentKind::Group:
        parent = u"GROUP:"_s + entry.ParentDisplayName();
        break;
    case IQVLayoutEntry::TParentKind::Plain:
        break;
    }
    return {entry.ListFileName(), parent, entry.DisplayName()};
}

} // namespace TWQVLayoutsConfigDetail

void TWClass_QVLayoutsConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_StringList>(PropLayoutLists);
    InitBorlexClass<TWClass_StringList>(PropLayoutFolders);
}

void TWClass_QVLayoutsConfig::InitRuntimeFields()
{
    using namespace TWQVLayoutsConfigDetail;
    TW_Borlex::InitRuntimeFields();
    const QString defaultList = ExtReg_ReadString(SubKey, u"LayoutList"_s, u"Default"_s, QString());
    if (!defaultList.isEmpty())
        LayoutLists()->AddString(defaultList);
    if (const QString data = ProgramDataFolder(); !data.isEmpty())
        LayoutFolders()->AddString(data + u"LAYOUTS/"_s);
}

const TW_MetaClass& TWClass_QVLayoutsConfig::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (const TWClass_QVLayouts* tree = QVLayoutsRoot(); tree && tree->ShowFavouredLayouts)
        return TWFrame_QVLayoutsFavoured::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

TWClass_StringList* TWClass_QVLayoutsConfig::LayoutLists() const
{
    return ChildAs<TWClass_StringList>(PropLayoutLists);
}

TWClass_StringList* TWClass_QVLayoutsConfig::LayoutFolders() const
{
    return ChildAs<TWClass_StringList>(PropLayoutFolders);
}

QStringList TWClass_QVLayoutsConfig::IniLayoutLists() const
{
    if (FIniEntriesSet)
        return FIniLists;
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->SystemLayoutLists() : QStringList();
}

QStringList TWClass_QVLayoutsConfig::IniLayoutFolders() const
{
    if (FIniEntriesSet)
        return FIniFolders;
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->SystemLayoutFolders() : QStringList();
}

void TWClass_QVLayoutsConfig::SetIniEntries(const QStringList& lists, const QStringList& folders)
{
    FIniEntriesSet = true;
    FIniLists = lists;
    FIniFolders = folders;
}

bool TWClass_QVLayoutsConfig::IsListFromIniFile(const QString& fileName) const
{
    return TWQVLayoutsConfigDetail::ContainsIgnoringCase(IniLayoutLists(), fileName);
}

bool TWClass_QVLayoutsConfig::IsFolderFromIniFile(const QString& folder) const
{
    return TWQVLayoutsConfigDetail::ContainsIgnoringCase(IniLayoutFolders(), folder);
}

void TWClass_QVLayoutsConfig::REGRestore(QVLConfigRegOption option)
{
    using namespace TWQVLayoutsConfigDetail;
    FLastLayoutObject = nullptr;
    if (option == QVLConfigRegOption::CRG_FullSave) {
        if (Ext_RegSectionExists(SubKey, ListsSection))
            LayoutLists()->REGReadStrings(SubKey, ListsSection);
        if (Ext_RegSectionExists(SubKey, FoldersSection))
            LayoutFolders()->REGReadStrings(SubKey, FoldersSection);
    }
    const QString& section = OptionsSection(option);
    FLastLayoutList = ExtReg_ReadString(SubKey, section, LastLayoutListValue, QString());
    FLastLayoutParent = ExtReg_ReadString(SubKey, section, LastLayoutParentValue, QString());
    FLastLayout = ExtReg_ReadString(SubKey, section, LastLayoutValue, QString());
    const int32_t mode = ExtReg_ReadInteger(SubKey, section, FullScreenValue, FullScreenWhenMissing);
    if (mode >= 0 && mode <= 3)
        FAutoFullScreenType = static_cast<QVLConfigAutoFullScreenType>(mode);

    for (const QString& list : IniLayoutLists()) {
        if (QFileInfo(list).isFile() && !LayoutLists()->HasString(list, true))
            LayoutLists()->AddString(list);
    }
    for (const QString& folder : IniLayoutFolders()) {
        if (QFileInfo(folder).isDir() && !LayoutFolders()->HasString(folder, true))
            LayoutFolders()->AddString(folder);
    }
}

void TWClass_QVLayoutsConfig::REGSave(QVLConfigRegOption option)
{
    using namespace TWQVLayoutsConfigDetail;
    RemoveAll(*LayoutFolders(), IniLayoutFolders());
    RemoveAll(*LayoutLists(), IniLayoutLists());
    if (option == QVLConfigRegOption::CRG_FullSave) {
        const auto writeList = [](const TWClass_StringList& list, const QString& section) {
            if (list.Count() == 0)
                Ext_RegResetSection(SubKey, section);
            else
                list.REGWriteStrings(SubKey, section);
        };
        writeList(*LayoutLists(), ListsSection);
        writeList(*LayoutFolders(), FoldersSection);
    }
    const QString& section = OptionsSection(option);
    ExtReg_WriteString(SubKey, section, LastLayoutListValue, FLastLayoutList);
    ExtReg_WriteString(SubKey, section, LastLayoutParentValue, FLastLayoutParent);
    ExtReg_WriteString(SubKey, section, LastLayoutValue, FLastLayout);
    ExtReg_WriteInteger(SubKey, section, FullScreenValue, static_cast<int32_t>(FAutoFullScreenType));
}

void TWClass_QVLayoutsConfig::MerkeLastLayout(IQVLayoutEntry* entry)
{
    FLastLayoutObject = entry;
    if (!entry)
        return;
    const TWQVLayoutsConfigDetail::TEntryTexts texts = TWQVLayoutsConfigDetail::TextsOf(*entry);
    FLastLayoutList = texts.List;
    FLastLayoutParent = texts.Parent;
    FLastLayout = texts.Layout;
}

bool TWClass_QVLayoutsConfig::OfferTreeEntry(IQVLayoutEntry* entry)
{
    using namespace TWQVLayoutsConfigDetail;
    if (!entry || FLastLayoutObject || FLastLayout.isEmpty())
        return false;
    if (!(TextsOf(*entry) == TEntryTexts{FLastLayoutList, FLastLayoutParent, FLastLayout}))
        return false;
    FLastLayoutObject = entry;
    return true;
}

QString TWClass_QVLayoutsConfig::FolderOptionsSection(const QString& folder)
{
    QString key = folder;
    key.replace(u'\\', u'_').replace(u'/', u'_');
    return TWQVLayoutsConfigDetail::FullOptionsSection + u"\\FolderOptions\\"_s + key;
}

bool TWClass_QVLayoutsConfig::FolderImmediateCalculate(const QString& folder)
{
    return ExtReg_ReadBool(TWQVLayoutsConfigDetail::SubKey, FolderOptionsSection(folder),
                           u"ImmediateCalculate"_s, true);
}

void TWClass_QVLayoutsConfig::SetFolderImmediateCalculate(const QString& folder, bool value)
{
    ExtReg_WriteBool(TWQVLayoutsConfigDetail::SubKey, FolderOptionsSection(folder), u"ImmediateCalculate"_s,
                     value);
}

void TWClass_QVLayoutsConfig::WriteDisplayGroups(bool value)
{
    GraphicEditorOptions().QVDisplayGroups = value;
    ExtReg_WriteBool(TWQVLayoutsConfigDetail::SubKey, u"Graphic"_s, u"QVDisplayGroups"_s, value);
}

void TWClass_QVLayoutsConfig::WriteDisplayEmpty(bool value)
{
    GraphicEditorOptions().QVDisplayEmpty = value;
    ExtReg_WriteBool(TWQVLayoutsConfigDetail::SubKey, u"Graphic"_s, u"QVDisplayEmpty"_s, value);
}
