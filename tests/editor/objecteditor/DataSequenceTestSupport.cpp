/*
 * Builds sounding objects in the test database and drives the editor's data-sequence page for the
 * tests. A test registers the type first, then adds soundings from short texts such as
 * "qc:0.5=1.25", and opens the page on the returned id. From then on, the list and grid helpers
 * read what the editor shows, while StoredSequences loads the object again and shows what was
 * saved. Both write points in the same "depth=value" form, so the texts can be compared directly.
 * Two scope classes change global state, the auto-save flag and the progress hooks, and restore it
 * when they end.
 */
#include "DataSequenceTestSupport.h"

#include "ObjectTestSupport.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TDlgInputNameSimple.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace DataSequenceTestSupport {

// The old value is read in the initializer list, before the body overwrites it, so the destructor
// can restore it and nested scopes work.
TSequenceAutoSave::TSequenceAutoSave() : FPrevious(BorlexConfigDatabase().AutoSave)
{
    BorlexConfigDatabase().AutoSave = true;
}

TSequenceAutoSave::~TSequenceAutoSave()
{
    BorlexConfigDatabase().AutoSave = FPrevious;
}

void RegisterSoundingType(TEditorSite& site, const QString& objectType)
{
    // The definitions are owned here and only lent to the calls below, so they have to live until
    // the type is prepared.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(objectType);
    type->SetDisplayNameCLDefault(u"Sounding"_s);
    AddObjectTestTable(*definitions, objectType, u"SHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddObjectTestTable(*definitions, objectType, u"SREG"_s, 10, u"SNDREG"_s, QString(), {u"PARDESC"_s});
    AddObjectTestTable(*definitions, objectType, u"SDATA"_s, 11, u"SNDDATA"_s, QString());
    site.InstallFixtureType(*definitions, objectType);
    TObjectDatabaseAccess(*site.Physical, site.Database)
        .OBJECT_PrepareObjectType(objectType, definitions.get(), ProjectID,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

int32_t AddSounding(TEditorSite& site, const QString& name, const QStringList& sequences,
                    const QString& objectType)
{
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t id = access.OBJECT_AddNewToProject(objectType, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME="_s + name});
    // The object is fetched after its general data was written; the sequences are then added to
    // this copy and saved with it.
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(id);
    for (const QString& sequence : sequences) {
        // Everything before the last colon is the name, so a name may contain colons itself:
        // "a:b:1=2" gives the name "a:b" and the point "1=2".
        const QString sequenceName = sequence.section(u':', 0, -2);
        TWClass_Table* table = object->DATASEQ_CreateNew(sequenceName);
        // Each record carries this id at index 2, which ties it to its sequence's table.
        const QString tableID =
            QString::number(TWClass_BorlexObject::TTABS_GetTempTabID(table->Descriptor()));
        // "0.5=1.25,1=2.5" gives two records, with the depth at index 3 and the value at index 4,
        // where StoredSequences and GridRecords read them. Empty parts are skipped, so "u2:" makes
        // a sequence without records.
        for (const QString& point : sequence.section(u':', -1).split(u',', Qt::SkipEmptyParts))
            AddTestRecord(*table,
                          {QString(), QString(), tableID, point.section(u'=', 0, 0), point.section(u'=', 1)});
    }
    object->DATASEQ_UpdatedTempTables();
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    return id;
}

// The names of the stored object's sequences, sorted, each with its values ("qc:0.5=1.2,1=2").
QStringList StoredSequences(TEditorSite& site, int32_t objectID)
{
    // A newly fetched object shows only what has reached the database, not changes still open in
    // an editor.
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(objectID);
    object->DATASEQ_CheckLoadData();
    QStringList names;
    object->DATASEQ_AddNames(names, false, 0, true, true);
    QStringList lines;
    for (const QString& name : names) {
        QStringList points;
        if (const TWClass_Table* table = object->DATASEQ_FindTableByName(name))
            for (int32_t i = 0; i < table->RecordCount(); ++i)
                points.append(table->GetRecord(i)->GetValue(3) + u'=' + table->GetRecord(i)->GetValue(4));
        lines.append(name + u':' + points.join(u','));
    }
    // Sorted, so that a test doesn't depend on the order in which the names are stored.
    lines.sort();
    return lines;
}

// The editor on the sounding's data-sequence page. The type has no general-data mask: opening
// tells so.
TBAS_EDITOR* OpenSequencePage(TEditorSite& site, int32_t objectID)
{
    // The answer is registered first because the message appears while the editor is opening.
    site.Driver.OnMessageBox([](const QString&) {});
    TBAS_EDITOR* editor = site.OpenEditor(objectID);
    // Callers have to check for null before they use the editor.
    if (!editor)
        return nullptr;
    TBorlexSpeedButton* button = editor->Button(TB_SND);
    EXPECT_TRUE(button && button->isVisibleTo(editor) && button->isEnabled());
    ClickButton(site.Driver, *editor, TB_SND);
    EXPECT_EQ(editor->Controller().GBActEditor, SNDEditor);
    return editor;
}

QStringList ListedSequences(TBAS_EDITOR& editor)
{
    QStringList lines;
    for (int i = 0; i < editor.SequenceList()->topLevelItemCount(); ++i)
        lines.append(editor.SequenceList()->topLevelItem(i)->text(0));
    return lines;
}

QStringList SelectedSequences(TBAS_EDITOR& editor)
{
    QStringList lines;
    // The selection's order need not follow the rows, so the names are sorted below.
    for (QTreeWidgetItem* item : editor.SequenceList()->selectedItems())
        lines.append(item->text(0));
    lines.sort();
    return lines;
}

void ClickSequence(TEditorSite& site, TBAS_EDITOR& editor, const QString& name,
                   Qt::KeyboardModifiers modifiers)
{
    QTreeWidget* list = editor.SequenceList();
    const QList<QTreeWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    // A fatal assertion leaves only this helper; the calling test runs on unless it checks for the
    // failure itself.
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(items.front()).center());
    site.Driver.Settle();
}

// The grid's records as "depth=value" and whether it takes input.
QStringList GridRecords(TBAS_EDITOR& editor)
{
    QStringList lines;
    const TWClass_Table* table = editor.Controller().PageGrid().Table();
    // Without a table the loop doesn't run, so no table and an empty table both give an empty
    // list.
    for (int32_t i = 0; table && i < table->RecordCount(); ++i)
        lines.append(table->GetRecord(i)->GetValue(3) + u'=' + table->GetRecord(i)->GetValue(4));
    return lines;
}

// Answers the name dialog with the text.
void AnswerName(TEditorSite& site, const QString& name)
{
    // The handler runs after this function has returned. The name is therefore captured by value,
    // since the caller's string may be a temporary, while the site outlives the dialog.
    site.Driver.OnWindow<TDlgInputNameSimple>([&site, name](TDlgInputNameSimple& dialog) {
        site.Driver.Type(dialog.Edit(), name);
        site.Driver.Click(dialog.ButtonOK());
    });
}

TProgressCount::TProgressCount()
{
    // The setter returns the hook that was installed before. The lambda reads FStart through this
    // only when it is called, after the assignment is done, and passes the call on if there was a
    // hook.
    FStart = SetProgressStartHook([this](uint16_t caption, int32_t steps, bool allowCancel) {
        Captions.append(caption);
        if (FStart)
            FStart(caption, steps, allowCancel);
    });
    FStop = SetProgressStopHook([this] {
        ++Stops;
        if (FStop)
            FStop();
    });
}

// Puts the earlier hooks back, so nested counters have to end in the reverse order of their
// creation.
TProgressCount::~TProgressCount()
{
    SetProgressStartHook(FStart);
    SetProgressStopHook(FStop);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as empty, so callers can't tell the two apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace DataSequenceTestSupport
