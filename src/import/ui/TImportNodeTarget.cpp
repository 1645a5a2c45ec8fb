/*
 * Gathers what several import windows share: reading the start node, listing fields and object
 * types to choose from, holding the chosen files, and showing the results. Knowledge of the nodes
 * stays outside: a reader installed through SetImportNodeReader fills a TImportNodeTarget, whose
 * callbacks ImportRunAndShow later uses. The lists carry captions of the form "caption [NAME]",
 * and ImportTextInLastBrackets gets the name back from such a caption. TImportFileChoice keeps its
 * file list and its kind of choice in step, which its Text method depends on.
 */
#include "import/ui/TImportNodeTarget.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/Ext_Files.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQTypes.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QBoxLayout>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace TImportNodeTargetDetail {
// constinit makes the hook ready before any dynamic initialisation runs, so the registration below
// and start-up code in other units find it constructed.
constinit TBorlexFunctionHook<TImportNodeReader> Hook(u"SetImportNodeReader");
const TBorlexHookRegistration Registered(Hook);
} // namespace TImportNodeTargetDetail

TImportNodeReader SetImportNodeReader(TImportNodeReader reader)
{
    return TImportNodeTargetDetail::Hook.Install(std::move(reader));
}

// A null node, or no installed reader, gives a default target: no database and empty callbacks.
// Callers therefore have to test Database and each callback before using them.
TImportNodeTarget ReadImportNodeTarget(TWOM_Elementar* node)
{
    const TImportNodeReader& reader = TImportNodeTargetDetail::Hook.Current();
    return node && reader ? reader(node) : TImportNodeTarget();
}

QStringList ImportGeneralDataFieldLines(const TWClass_ObjectTypeDefinitions& definitions,
                                        const QString& objectType, bool textOnly)
{
    constexpr int GeneralDataTableType = 1;
    QStringList types;
    if (!objectType.isEmpty()) {
        types.append(objectType);
    } else if (const TWClass_ObjectTypes* all = definitions.ObjectTypes()) {
        for (qsizetype i = 0; i < all->Count(); ++i)
            types.append(all->ObjectType(i)->Descriptor());
    }
    QStringList lines;
    for (const QString& type : types) {
        for (const TWClass_TableStructure* structure : definitions.TablesOf(type)) {
            const TWClass_TableDescription* description = structure->Description();
            const TWClass_FieldDefs* fields = structure->FieldDefs();
            if (!description || !fields || description->Tab_Type() != GeneralDataTableType)
                continue;
            for (qsizetype f = 0; f < fields->Count(); ++f) {
                const TWClass_FieldDef* field = fields->FieldDef(f);
                if (textOnly && field->FieldTypeType() != brlxft_Text)
                    continue;
                lines.append(field->Field_Long() + u" ["_s + field->Field_Name() + u']');
            }
        }
    }
    // The same field can occur in several tables or types and is then listed once. Sorting ignores
    // case but the duplicate check does not, so lines that differ only in case both stay.
    lines.sort(Qt::CaseInsensitive);
    lines.removeDuplicates();
    return lines;
}

// Taking the last pair lets a caption contain brackets of its own: in "Depth [m] [DEPTH]" the
// positions are 10 and 16, so the 5 characters from 11 on give "DEPTH". A closing bracket before
// the last opening one, as in "a] [b", counts as no pair and returns the whole text; "[]" returns
// an empty one.
QString ImportTextInLastBrackets(const QString& text)
{
    const qsizetype open = text.lastIndexOf(u'[');
    const qsizetype close = text.lastIndexOf(u']');
    if (open < 0 || close < open)
        return text;
    return text.mid(open + 1, close - open - 1);
}

std::vector<std::pair<QString, QString>> ImportObjectTypeEntries(bool sepOnly)
{
    std::vector<std::pair<QString, QString>> entries;
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectTypes* types = system ? system->ObjectTypes() : nullptr;
    // The test of types in the loop condition covers missing system definitions, which give an
    // empty list.
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_ObjectType* type = types->ObjectType(i);
        if (!type || !type->CanCreate())
            continue;
        // The enumerator is a bit number, not a mask, hence the shift before the test.
        if (sepOnly && (type->Options() & (1u << TWClass_ObjectType::otopt_SEPCompatible)) == 0)
            continue;
        entries.push_back({type->DisplayNameUILocalized() + u" ["_s + type->Descriptor() + u']', type->Descriptor()});
    }
    return entries;
}

// The dialog fills local variables, so a cancel keeps the earlier choice. ifc_Files is set only
// with at least one file, because Text calls first() on the list.
bool TImportFileChoice::ChooseFiles(const QString& filter, const QString& registryKey)
{
    QStringList files;
    QString first;
    if (!OpenFilesDialog(filter, files, first, true, registryKey))
        return false;
    Files = files;
    Choose = Files.isEmpty() ? ifc_Nothing : ifc_Files;
    return true;
}

// True means a folder was picked, not that it holds matching files; HasFiles tells that. Folder is
// stored before Rescan, which reads it.
bool TImportFileChoice::ChooseFolder(const QString& masks, const QString& registryKey)
{
    QString folder;
    if (!SelectFolderDialogSimple(LocalizedString(1658), folder, registryKey))
        return false;
    Folder = folder;
    Rescan(masks);
    return true;
}

bool TImportFileChoice::ChooseOneFile(const QString& filter, const QString& registryKey)
{
    QString file;
    if (!ExecuteOpenFileDialog(filter, file, registryKey))
        return false;
    Files = QStringList{file};
    Choose = ifc_OneFile;
    return true;
}

// A folder without matches becomes ifc_Nothing, but Folder itself is kept, so a later call with
// other masks can still find files there.
void TImportFileChoice::Rescan(const QString& masks)
{
    QStringList files;
    FindFilesInFolders(Folder, masks, files, false);
    Files = files;
    Choose = Files.isEmpty() ? ifc_Nothing : ifc_Folder;
}

void TImportFileChoice::Clear()
{
    Files.clear();
    Choose = ifc_Nothing;
}

QString TImportFileChoice::Text() const
{
    switch (Choose) {
    case ifc_Files:
        return Files.first() + u"  ..."_s;
    case ifc_Folder:
        return Folder;
    case ifc_OneFile:
        return Files.first();
    default:
        return LocalizedString(2454);
    }
}

std::unique_ptr<TWClass_WQQuery> ImportNewObjectsGroup()
{
    auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    group->SetQueryResultType(TWQ_QueryResultType::wqqrt_loc);
    group->SetQueryExecuteType(TWQ_QueryExecuteType::wqqet_group);
    group->SetQueryName(LocalizedString(1597) + u' ' + Ext_DateTimeToStrLocal(Ext_NowDateTime()));
    return group;
}

// Objects stored before an error remain visible to the user: show runs on both paths, and the
// error is then passed on. The group is tested only after the run, since it may be filled during
// it.
void ImportRunAndShow(const TImportNodeTarget& node, const QString& objectType, const TWClass_WQQuery* group,
                      const std::function<bool()>& anyStored, const std::function<void()>& run)
{
    const auto show = [&] {
        if (group && group->ObjectCount() > 0 && node.AddGroup)
            node.AddGroup(*group);
        if (anyStored() && node.ObjectsStored)
            node.ObjectsStored(objectType);
    };
    try {
        run();
    } catch (...) {
        show();
        throw;
    }
    // Stands outside the try block, so an exception from show itself does not lead to a second
    // call.
    show();
}

TImportButtonRow ImportAddButtonRow(QWidget& window, QBoxLayout& layout)
{
    TImportButtonRow row;
    auto* bottom = new QHBoxLayout();
    row.Help = TBorlexButton::AddToRow(&window, *bottom, u"BTHelp"_s, 2684, GlyphI_Help);
    bottom->addStretch(1);
    row.Import = TBorlexButton::AddToRow(&window, *bottom, u"BTImport"_s, 1688, GlyphI_StartWork);
    row.Close = TBorlexButton::AddToRow(&window, *bottom, u"BTClose"_s, 1659, GlyphI_PropClose);
    layout.addLayout(bottom);
    // Qt makes push buttons in a dialog auto-default, so Return could press one of them. The
    // search covers all buttons that exist in the window by now, including this row; buttons
    // created later are not reached, so this belongs at the end of building the window.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->setAutoDefault(false);
    return row;
}
