// The dialogs of the layer page and the DIN 4022 print, as a user meets them: the duplicate of a
// layer and the DIN 4022 preview from the editor's buttons, the print command from the command
// list of an object query. A small object type with a table marked for the DIN 4022 print is
// registered beside the default borehole type.
#include "../MaskTestSupport.h"
#include "ButtonHintCheck.h"
#include "FixtureMasks.h"
#include "ObjectEditorTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_ImageCheck.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "editor/dialogs/TDin4022Print.h"
#include "editor/dialogs/ui/TDlgDin4022.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "editor/ui/TDlgSelMaske.h"
#include "editor/ui/TDlg_Edit_DuplicateRecord.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgSelDesc.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/ui/commands/TPrnSVZDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTest>
#include <QLocale>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"
#include "TW_OutsideTools.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace LayerPageDialogsTestDetail {

// Edits are saved without asking while the test runs.
class TSaveWithoutAsking
{
public:
    TSaveWithoutAsking() : FPrevious(BorlexConfigDatabase().AutoSave)
    {
        BorlexConfigDatabase().AutoSave = true;
    }
    ~TSaveWithoutAsking() { BorlexConfigDatabase().AutoSave = FPrevious; }

private:
    bool FPrevious;
};

// The object type "DINBORE": a head table and a layer table "DBLAYER" marked for the DIN 4022
// print, registered in the site's database; its objects are named by the list. Their ids in
// the order of the names.
std::vector<int32_t> AddDinBoreholes(TEditorSite& site, const QStringList& names)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"DINBORE"_s);
    type->SetDisplayNameCLDefault(u"DIN borehole"_s);
    const auto addTable = [&](const QString& descriptor, uint16_t tableType, const QString& system) {
        auto* structure = definitions->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
        TWClass_TableDescription* description = structure->Description();
        description->SetTab_Desc(descriptor);
        description->SetDisplayNameCLDefault(descriptor + u" name"_s);
        description->SetTab_Type(tableType);
        description->SetIsMainTab(tableType == 1);
        structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(system)->FieldDefs(), {});
        type->TableNames()->AddString(descriptor);
        return structure;
    };
    addTable(u"DBHEAD"_s, 1, u"LOCHEAD"_s);
    addTable(u"DBLAYER"_s, 2, u"LOCDEPTH"_s)->Description()->SetCanPrintDIN4022(true);
    site.InstallFixtureType(*definitions, u"DINBORE"_s);
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    access.OBJECT_PrepareObjectType(u"DINBORE"_s, definitions.get(), ProjectID,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    std::vector<int32_t> ids;
    for (const QString& name : names) {
        const int32_t id = access.OBJECT_AddNewToProject(u"DINBORE"_s, ProjectID);
        access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME="_s + name});
        ids.push_back(id);
    }
    return ids;
}

// Stores layers of the depths (as typed) in the object's table "DBLAYER".
void StoreDinLayers(TEditorSite& site, int32_t objectID, const QStringList& depths)
{
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, ProjectID, objectID);
    for (const QString& depth : depths)
        AddTestRecord(*object->TABLES_TableNeeded(u"DBLAYER"_s), {})->SetValue(u"DEPTH"_s, depth);
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
}

// A fixture object type beside the default borehole: the borehole's general data and layer
// tables of its own (field PETRO, and SOIL with soil codes that no mask shows), registered in the
// site's database with one object "C 1". Its masks are read from a copy of the system library's
// masks while the fixture lives.
class TLayerTypeSite
{
public:
    struct TLayerTable
    {
        QString Descriptor;
        bool Components = false;
        // 2 layers, 18 the titles of the versions (INTGRUPPE, TITLE), 19 the layers of the versions;
        // 22 the pumping tests (TESTNAME) and 23 their steps (RATE).
        uint16_t TableType = 2;
    };
    using TMask = TFixtureMask;

    TLayerTypeSite(TEditorSite& site, const QString& objectType, const std::vector<TLayerTable>& tables,
                   std::vector<TMask> masks)
        : FSite(site), FObjectType(objectType), FMasks(std::move(masks))
    {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->SetDescriptor(objectType);
        type->SetDisplayNameCLDefault(objectType + u" name"_s);
        type->TableNames()->AddString(u"BHHEAD"_s);
        for (const TLayerTable& table : tables) {
            type->TableNames()->AddString(table.Descriptor);
            auto* structure = definitions->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
            TWClass_TableDescription* description = structure->Description();
            description->SetTab_Desc(table.Descriptor);
            description->SetDisplayNameCLDefault(table.Descriptor + u" name"_s);
            description->SetTab_Type(table.TableType);
            description->SetLayerHasComponents(table.Components);
            const bool pumping = table.TableType == 22 || table.TableType == 23;
            const QString system = table.TableType == 18   ? u"LOCSVZN"_s
                                   : table.TableType == 19 ? u"LOCDEPTV"_s
                                   : pumping               ? u"LOCHNM"_s
                                   : table.Components      ? u"LOCDEPTN"_s
                                                           : u"LOCDEPTH"_s;
            structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(system)->FieldDefs(),
                                                 {});
            if (pumping) {
                structure->FieldDefs()->AddTextFieldDef(table.TableType == 22 ? u"TESTNAME"_s : u"RATE"_s, 40,
                                                        QString());
                continue;
            }
            if (table.TableType == 18) {
                structure->FieldDefs()->AddTextFieldDef(u"INTGRUPPE"_s, 10, QString());
                structure->FieldDefs()->AddTextFieldDef(u"TITLE"_s, 40, QString());
                continue;
            }
            structure->FieldDefs()->AddTextFieldDef(u"PETRO"_s, 40, QString());
            structure->FieldDefs()->AddTextFieldDef(u"SOIL"_s, 80, QString())->SetField_Dic(u"DINBODEN"_s);
        }
        site.InstallFixtureType(*definitions, objectType);
        TObjectDatabaseAccess access(*site.Physical, site.Database);
        access.OBJECT_PrepareObjectType(objectType, definitions.get(), ProjectID,
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        ObjectID = access.OBJECT_AddNewToProject(objectType, ProjectID);
        access.OBJECT_ReplaceObjectGeneralData(ProjectID, ObjectID, {u"LONGNAME=C 1"_s});
    }
    TLayerTypeSite(const TLayerTypeSite&) = delete;
    TLayerTypeSite& operator=(const TLayerTypeSite&) = delete;

    // The masks, once the object's node is shown (showing it reads the registration anew); then
    // the editor of the object.
    TBAS_EDITOR* OpenEditor()
    {
        FSite.ObjectPath(ObjectID);
        FInstalled = std::make_unique<TFixtureMasks>(FSite.Driver.Folder() + u"masks/"_s, FObjectType,
                                                     u"BHHEAD"_s, FMasks);
        return FSite.OpenEditor(ObjectID);
    }

    // The layers of the table as the database holds them: "main" or "component" and PETRO, sorted
    // (the order of the rows is the database's).
    QStringList StoredLayers(const QString& table)
    {
        QStringList layers;
        std::unique_ptr<TWClass_BorlexObject> object = FSite.Stored(ObjectID);
        const TWClass_Table* records = object ? object->TABLES_FindTable(table) : nullptr;
        const int32_t counter = records ? records->TableStructure()->GetDepthLayerCntFld() : -1;
        for (int32_t i = 0; records && i < records->RecordCount(); ++i) {
            const TWClass_Record* record = records->GetRecord(i);
            const bool component = counter >= 0 && record->GetValueInt(counter) > 0;
            layers.append((component ? u"component "_s : u"main "_s) + record->GetValue(u"PETRO"_s));
        }
        layers.sort();
        return layers;
    }

    int32_t ObjectID = 0;

private:
    TEditorSite& FSite;
    QString FObjectType;
    std::vector<TMask> FMasks;
    std::unique_ptr<TFixtureMasks> FInstalled;
};

// The fixture type "COMPBORE" with the layer table "DBCOMP" whose layers have components.
struct TComponentSite : TLayerTypeSite
{
    explicit TComponentSite(TEditorSite& site)
        : TLayerTypeSite(site, u"COMPBORE"_s, {{u"DBCOMP"_s, true}},
                         {{u"DBCOMPM"_s, gmaskt_LayerData, {u"DEPTHTO"_s, u"PETRO"_s}, u"DBCOMP"_s},
                          {u"DBCOMPS"_s, gmaskt_SubLayerData, {u"PETRO"_s}, u"DBCOMP"_s}})
    {
    }
    QStringList StoredLayers() { return TLayerTypeSite::StoredLayers(u"DBCOMP"_s); }
};

// On the layer page in edit mode, the main layer "Sand" down to 2 m in the layer mask.
void EnterSandLayer(TEditorSite& site, TBAS_EDITOR& editor)
{
    ClickButton(site.Driver, editor, TB_SVZ);
    ClickButton(site.Driver, editor, TB_Edit);
    site.Driver.Type(FieldEdit(editor, u"DEPTHTO"_s), u"2"_s);
    site.Driver.Type(FieldEdit(editor, u"PETRO"_s), u"Sand"_s);
}

// The "All objects" node of the site's project.
QStringList AllObjectsPath(TEditorSite& site)
{
    QStringList path = site.ObjectPath(1);
    if (!path.isEmpty())
        path.removeLast();
    return path;
}

QStringList ListedNames(const QListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names.append(list.item(i)->text());
    return names;
}

// Three layers with the depths 1, 2 and 3 entered in the layer mask; the first one is shown.
void EnterThreeLayers(TEditorSite& site, TBAS_EDITOR& editor)
{
    ClickButton(site.Driver, editor, TB_SVZ);
    ClickButton(site.Driver, editor, TB_Edit);
    for (const QString& depth : {u"3"_s, u"2"_s, u"1"_s}) {
        if (depth != u"3"_s)
            ClickButton(site.Driver, editor, TB_InsertLine);
        site.Driver.Type(FieldEdit(editor, u"DEPTH"_s), depth);
    }
}

// Dark pixels of the image in the small square around the point.
bool InkNear(const QImage& image, QPointF point)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint at(qRound(point.x()) + dx, qRound(point.y()) + dy);
            if (image.rect().contains(at) && qGray(image.pixel(at)) < 128)
                return true;
        }
    return false;
}

// The next mask choice: the masks it offers, then the one named is taken.
void ChooseMask(TBorlexWindowDriver& driver, const QString& name, QStringList& offered)
{
    driver.OnWindow<TDlgSelMaske>([&driver, &offered, name](TDlgSelMaske& dialog) {
        offered.clear();
        for (int i = 0; i < dialog.LBMasks->count(); ++i)
            offered.append(dialog.LBMasks->item(i)->text());
        dialog.LBMasks->setCurrentRow(int(offered.indexOf(name)));
        driver.Click(dialog.ButtonOK);
    });
}

} // namespace LayerPageDialogsTestDetail

using namespace LayerPageDialogsTestDetail;

// Only objects with a table for the sheet are listed; OK asks for the printer and, printing to a
// file, writes the sheet of the chosen object as PDF.
TEST(Din4022Print, OnlyObjectsWithAPrintTableAreListedAndOKPrintsTheChosenObjectsSheet)
{
    TEditorSite site;
    site.AddBorehole(u"BH 2"_s);
    const std::vector<int32_t> ids = AddDinBoreholes(site, {u"D 1"_s, u"D 2"_s, u"D 3"_s});
    for (int32_t id : ids)
        StoreDinLayers(site, id, {u"1.5"_s, u"4.25"_s});
    const QStringList all = AllObjectsPath(site);
    ASSERT_FALSE(all.isEmpty());
    site.Driver.SelectNode(all);
    // The names the query shows for the objects of the fixture type.
    QStringList printable = site.Driver.ChildCaptions(all);
    printable.removeIf([](const QString& caption) { return caption.startsWith(u"BH "_s); });
    ASSERT_EQ(printable.size(), 3);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"sheet.pdf"_s);
    QString note;
    site.Driver.OnMessageBox([&](const QString& text) { note = text; });
    QStringList listed;
    QString table;
    site.Driver.OnWindow<TPrnSVZDlg>([&](TPrnSVZDlg& form) {
        listed = ListedNames(*form.ObjectList());
        table = TDin4022PrintList::TableDescriptorOf(form.TableList()->currentText());
        site.Driver.Type(form.ProjectEdit(), u"Site: $Projekt$"_s);
        // The first object only.
        ASSERT_EQ(form.ObjectList()->count(), 3);
        form.ObjectList()->clearSelection();
        form.ObjectList()->item(0)->setSelected(true);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        site.Driver.Click(form.ButtonOK());
    });
    site.Driver.OnWindow<QPrintDialog>([&](QPrintDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>(u"printers"_s);
        ASSERT_NE(printers, nullptr);
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(u"PDF"_s))
                printers->setCurrentIndex(i);
        auto* fileName = dialog.findChild<QLineEdit*>(u"filename"_s);
        ASSERT_NE(fileName, nullptr);
        fileName->clear();
        site.Driver.Type(fileName, pdf);
        dialog.accept();
    });
    site.Driver.ClickCommand(LocalizedString(2391));
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(note.simplified(), LocalizedStringFmt(2539, {TWVariant(2)}).simplified());
    EXPECT_EQ(listed, printable);
    EXPECT_EQ(table, u"DBLAYER"_s);
    EXPECT_EQ(ExtReg_ReadString(QString(), u"DIN4022"_s, u"ProjectText"_s, QString()), u"Site: $Projekt$"_s);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_TRUE(text.Output.contains(u"Schichtenverzeichnis"_s)) << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(u"Seite: 1"_s));
    for (double depth : {1.5, 4.25})
        EXPECT_TRUE(text.Output.contains(QLocale().toString(depth, 'f', 2))) << depth;
}

// The font size and the depth decimals are whole numbers, whatever the user's decimal separator:
// "3,5" is refused with its message when the field is left and the number shown before comes back,
// never 35 or 3; a whole number typed then is taken.
TEST(Din4022Print, TheWholeNumberOptionsAreWrittenAsTypedOrRefusedAtTheField)
{
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    const TWFormatSettingsScope scope(german);
    TEditorSite site;
    AddDinBoreholes(site, {u"D 1"_s});
    const QStringList all = AllObjectsPath(site);
    ASSERT_FALSE(all.isEmpty());
    site.Driver.SelectNode(all);
    // The note on the object left out (the fixture's borehole has no DIN 4022 table), and the
    // refusal.
    QStringList messages;
    site.Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
    QString decimalsBefore;
    QString decimalsAfterRefusal;
    QString fontSize;
    site.Driver.OnWindow<TPrnSVZDlg>([&](TPrnSVZDlg& form) {
        // The form is the active window, so that its fields see their focus come and go.
        form.activateWindow();
        ASSERT_TRUE(site.Driver.WaitFor([&] { return QApplication::activeWindow() == &form; }));
        EXPECT_EQ(ButtonsThatSayNothing(form), QStringList());
        decimalsBefore = form.DecimalsEdit()->Text();
        site.Driver.Type(form.DecimalsEdit(), u"3,5"_s);
        EXPECT_EQ(form.DecimalsEdit()->Text(), u"3,5"_s) << "the comma stays for the check";
        site.Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        QTest::keyClick(form.DecimalsEdit()->Editor(), Qt::Key_Tab);
        site.Driver.Settle();
        decimalsAfterRefusal = form.DecimalsEdit()->Text();
        site.Driver.Type(form.FontSizeEdit(), u"7"_s);
        QTest::keyClick(form.FontSizeEdit()->Editor(), Qt::Key_Tab);
        site.Driver.Settle();
        fontSize = form.FontSizeEdit()->Text();
        site.Driver.Dismiss(form);
    });
    site.Driver.ClickCommand(LocalizedString(2391));
    site.Driver.ExpectAllWindowsSeen();
    QStringList expected{LocalizedStringFmt(2539, {TWVariant(1)}), LocalizedString(6067)};
    for (QStringList* texts : {&messages, &expected}) {
        for (QString& text : *texts)
            text = text.simplified();
        texts->sort();
    }
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(decimalsAfterRefusal, decimalsBefore);
    EXPECT_EQ(fontSize, u"7"_s);
}

TEST(Din4022Preview, ThePreviewShowsTheEmptyRowAndTheEditorGoesToTheChosenLayer)
{
    TEditorSite site;
    // The borehole's layer table is one of the DIN 4022 sheet here.
    site.Physical->DatabaseOTD()
        ->TableStructureByDescriptor(u"BHLAYER"_s)
        ->Description()
        ->SetCanPrintDIN4022(true);
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Only the layer page offers the preview.
    EXPECT_FALSE(editor->Button(TB_PrevDIN)->isVisibleTo(editor));
    EnterThreeLayers(site, *editor);
    ASSERT_TRUE(editor->Button(TB_PrevDIN)->isVisibleTo(editor));
    ASSERT_TRUE(editor->Button(TB_PrevDIN)->isEnabled());
    ASSERT_EQ(editor->MaskEditor()->Controller().CurrentRecordIndex(), 1);

    // Closed: the editor stays where it was.
    site.Driver.OnWindow<TDlgDin4022>([&](TDlgDin4022& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2658));
        EXPECT_EQ(dialog.RecordNumber(), 1);
        EXPECT_EQ(dialog.LayerCount(), 3);
        EXPECT_FALSE(dialog.ButtonPrevious()->isEnabled());
        EXPECT_TRUE(dialog.ButtonNext()->isEnabled());
        site.Driver.Click(dialog.ButtonNext());
        site.Driver.Click(dialog.ButtonNext());
        EXPECT_EQ(dialog.RecordNumber(), 3);
        EXPECT_FALSE(dialog.ButtonNext()->isEnabled());
        site.Driver.Click(dialog.ButtonClose());
    });
    ClickButton(site.Driver, *editor, TB_PrevDIN);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(editor->MaskEditor()->Controller().CurrentRecordIndex(), 1);

    // The row's frame, field lines and labels are drawn, and the layer as the sheet draws it in its
    // first block: the depth of its lower boundary with two decimals; the empty fields stay empty.
    site.Driver.OnWindow<TDlgDin4022>([&](TDlgDin4022& dialog) {
        site.Driver.Click(dialog.ButtonNext());
        TDin4022RowBox& box = *dialog.RowBox();
        const QImage image = box.grab().toImage();
        EXPECT_TRUE(InkNear(image, box.MapWorld(300, 1100)));
        EXPECT_TRUE(InkNear(image, box.MapWorld(1400, 1000)));
        EXPECT_TRUE(InkNear(image, box.MapWorld(900, 1205)));
        EXPECT_TRUE(InkNear(image, box.MapWorld(1260, 1250)));
        EXPECT_FALSE(InkNear(image, box.MapWorld(1550, 1100)));
        EXPECT_FALSE(InkNear(image, box.MapWorld(1000, 975)));
        bool depthDrawn = false;
        for (double x = 330; x <= 390 && !depthDrawn; x += 2)
            for (double y = 1080; y <= 1110 && !depthDrawn; y += 2)
                depthDrawn = InkNear(image, box.MapWorld(x, y));
        EXPECT_TRUE(depthDrawn);
        EXPECT_TRUE(ImageMatchesReference(image, u"din4022-preview"_s));
        site.Driver.Click(dialog.ButtonToLayer());
    });
    ClickButton(site.Driver, *editor, TB_PrevDIN);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(editor->MaskEditor()->Controller().CurrentRecordIndex(), 2);
    EXPECT_EQ(FieldText(*editor, u"DEPTH"_s).toDouble(), 2.0);
}

TEST(LayerDuplicate, TheDuplicateGoesLastOrRightAfterTheShownLayer)
{
    TEditorSite site;
    TSaveWithoutAsking autoSave;
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    EnterThreeLayers(site, *editor);
    site.Driver.Type(FieldEdit(*editor, u"GEOLOGY"_s), u"Terrace"_s);
    TMaskEditorController& mask = editor->MaskEditor()->Controller();

    const auto duplicate = [&](bool asLast, bool confirm) {
        site.Driver.OnWindow<TDlg_Edit_DuplicateRecord>([&](TDlg_Edit_DuplicateRecord& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(2667));
            EXPECT_EQ(dialog.RBLast->text(), LocalizedString(2677));
            EXPECT_EQ(dialog.RBNext->text(), LocalizedString(2676));
            site.Driver.Click(asLast ? dialog.RBLast : dialog.RBNext);
            site.Driver.Click(confirm ? dialog.ButtonOK : dialog.ButtonCancel);
        });
        ClickButton(site.Driver, *editor, TB_CopyLine);
        site.Driver.ExpectAllWindowsSeen();
    };
    // Cancelled: nothing.
    duplicate(true, false);
    EXPECT_EQ(mask.CurrentRecordIndex(), 1);
    EXPECT_EQ(mask.RecordCount(), 3);
    // As the last layer: the layer's values without its depth.
    duplicate(true, true);
    EXPECT_EQ(mask.CurrentRecordIndex(), 4);
    EXPECT_EQ(mask.RecordCount(), 4);
    EXPECT_EQ(FieldText(*editor, u"GEOLOGY"_s), u"Terrace"_s);
    EXPECT_TRUE(FieldText(*editor, u"DEPTH"_s).isEmpty());
    site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), u"4"_s);
    // Right after the shown first layer.
    ClickButton(site.Driver, *editor, TB_TopDS);
    ASSERT_EQ(mask.CurrentRecordIndex(), 1);
    duplicate(false, true);
    EXPECT_EQ(mask.CurrentRecordIndex(), 2);
    EXPECT_EQ(mask.RecordCount(), 5);
    EXPECT_EQ(FieldText(*editor, u"GEOLOGY"_s), u"Terrace"_s);
    site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), u"1.5"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored();
    const TWClass_Table* layers = stored->TABLES_FindTable(u"BHLAYER"_s);
    ASSERT_NE(layers, nullptr);
    QStringList saved;
    for (int32_t i = 0; i < layers->GetTypeDependedRecordCount(-1); ++i) {
        const TWClass_Record* record = layers->FindTypeDependedRecord(i);
        saved.append(QString::number(record->GetValueReal(u"DEPTH"_s)) + u' ' +
                     record->GetValue(u"GEOLOGY"_s));
    }
    EXPECT_EQ(saved, (QStringList{u"1 Terrace"_s, u"1.5 Terrace"_s, u"2 "_s, u"3 "_s, u"4 Terrace"_s}));
    InputMaskRegistration()->LastUsedLayerTable.clear();
}

TEST(LayerComponents, ComponentsAreEnteredInEditModeAndRefusedOutsideItWhenThereAreNone)
{
    TEditorSite site;
    TSaveWithoutAsking autoSave;
    TComponentSite components(site);
    TBAS_EDITOR* editor = components.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_SVZ);
    ASSERT_EQ(editor->Controller().LayerTableDescriptor(), u"DBCOMP"_s);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdLayerData);
    ASSERT_TRUE(editor->Button(TB_SVZMain)->isVisibleTo(editor));
    ASSERT_TRUE(editor->Button(TB_SVZSub)->isVisibleTo(editor));
    EXPECT_TRUE(editor->Button(TB_SVZMain)->isChecked());

    // A main layer, then its components in edit mode: an empty list is allowed there.
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.Type(FieldEdit(*editor, u"DEPTHTO"_s), u"2"_s);
    site.Driver.Type(FieldEdit(*editor, u"PETRO"_s), u"Sand"_s);
    ClickButton(site.Driver, *editor, TB_SVZSub);
    EXPECT_NE(editor->Controller().ActLayerID, -1);
    EXPECT_TRUE(editor->Button(TB_SVZSub)->isChecked());
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(FieldEdit(*editor, u"DEPTHTO"_s), nullptr);
    ASSERT_NE(FieldEdit(*editor, u"PETRO"_s), nullptr);
    EXPECT_TRUE(FieldText(*editor, u"PETRO"_s).isEmpty());
    // Back to the main layers without a component: saved is the main layer alone.
    ClickButton(site.Driver, *editor, TB_SVZMain);
    EXPECT_EQ(editor->Controller().ActLayerID, -1);
    EXPECT_EQ(FieldText(*editor, u"PETRO"_s), u"Sand"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(components.StoredLayers(), QStringList{u"main Sand"_s});

    // Outside edit mode a layer without components keeps the main layers.
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_SVZSub);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, LocalizedString(2302));
    EXPECT_EQ(editor->Controller().ActLayerID, -1);
    EXPECT_TRUE(editor->Button(TB_SVZMain)->isChecked());
    EXPECT_FALSE(editor->Button(TB_SVZSub)->isChecked());

    // A component entered in edit mode is saved with its main layer and shown outside edit mode.
    ClickButton(site.Driver, *editor, TB_Edit);
    ClickButton(site.Driver, *editor, TB_SVZSub);
    site.Driver.Type(FieldEdit(*editor, u"PETRO"_s), u"Clay"_s);
    ClickButton(site.Driver, *editor, TB_SVZMain);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(components.StoredLayers(), (QStringList{u"component Clay"_s, u"main Sand"_s}));
    ClickButton(site.Driver, *editor, TB_SVZSub);
    EXPECT_NE(editor->Controller().ActLayerID, -1);
    EXPECT_EQ(FieldText(*editor, u"PETRO"_s), u"Clay"_s);
}

TEST(LayerComponents, LeavingTheComponentsOutsideEditModeDropsAnEmptyComponent)
{
    TEditorSite site;
    TSaveWithoutAsking autoSave;
    TComponentSite components(site);
    TBAS_EDITOR* editor = components.OpenEditor();
    ASSERT_NE(editor, nullptr);
    EnterSandLayer(site, *editor);
    // Edit mode ends on the empty components of the layer.
    ClickButton(site.Driver, *editor, TB_SVZSub);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(editor->Controller().InEditMode());
    ASSERT_NE(editor->Controller().ActLayerID, -1);
    EXPECT_EQ(components.StoredLayers(), QStringList{u"main Sand"_s});
    const TWClass_Table* layers = editor->Controller().BorlexObject()->TABLES_FindTable(u"DBCOMP"_s);
    ASSERT_NE(layers, nullptr);
    // The shown component is an empty record of the object.
    ASSERT_EQ(layers->RecordCount(), 2);
    ASSERT_TRUE(editor->MaskEditor()->Controller().MaskIsEmpty());
    ClickButton(site.Driver, *editor, TB_SVZMain);
    EXPECT_EQ(editor->Controller().ActLayerID, -1);
    layers = editor->Controller().BorlexObject()->TABLES_FindTable(u"DBCOMP"_s);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->RecordCount(), 1);
    EXPECT_EQ(FieldText(*editor, u"PETRO"_s), u"Sand"_s);
    EXPECT_FALSE(editor->Controller().IsModified());
}

TEST(LayerComponents, TheInputControlOpensTheComponentsAtTheFaultyOne)
{
    TEditorSite site;
    TComponentSite components(site);
    TBAS_EDITOR* editor = components.OpenEditor();
    ASSERT_NE(editor, nullptr);
    EnterSandLayer(site, *editor);
    ClickButton(site.Driver, *editor, TB_SVZSub);
    site.Driver.Type(FieldEdit(*editor, u"PETRO"_s), u"Clay"_s);
    // A component goes in before the shown one.
    ClickButton(site.Driver, *editor, TB_InsertLine);
    site.Driver.Type(FieldEdit(*editor, u"PETRO"_s), u"Silt"_s);
    ClickButton(site.Driver, *editor, TB_SVZMain);
    ASSERT_EQ(editor->Controller().ActLayerID, -1);

    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_CheckSyntax);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, LocalizedString(1642));
    EXPECT_EQ(editor->Controller().ActLayerID, -1);

    // A code that the soil code list does not know, in the second component behind the mask's back.
    TWClass_Table* layers = editor->Controller().BorlexObject()->TABLES_FindTable(u"DBCOMP"_s);
    ASSERT_NE(layers, nullptr);
    TWClass_Record* clay = nullptr;
    for (int32_t i = 0; i < layers->RecordCount(); ++i)
        if (layers->GetRecord(i)->GetValue(u"PETRO"_s) == u"Clay"_s)
            clay = layers->GetRecord(i);
    ASSERT_NE(clay, nullptr);
    clay->SetValue(u"SOIL"_s, u"QQQQ"_s);
    ClickButton(site.Driver, *editor, TB_CheckSyntax);
    EXPECT_NE(editor->Controller().ActLayerID, -1);
    EXPECT_TRUE(editor->Button(TB_SVZSub)->isChecked());
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().CurrentRecordIndex(), 2);
    EXPECT_EQ(FieldText(*editor, u"PETRO"_s), u"Clay"_s);
}

TEST(LaboratoryLayers, TheFieldLayersAreTakenOverAfterTheQuestion)
{
    TEditorSite site;
    TSaveWithoutAsking autoSave;
    TLayerTypeSite laboratory(site, u"LABBORE"_s, {{u"QERNFLD"_s}, {u"QERNLAB"_s}},
                              {{u"QFLDM"_s, gmaskt_LayerData, {u"DEPTH"_s, u"PETRO"_s}, u"QERNFLD"_s},
                               {u"QLABM"_s, gmaskt_LayerData, {u"DEPTH"_s, u"PETRO"_s}, u"QERNLAB"_s}});
    TBAS_EDITOR* editor = laboratory.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_SVZ);
    ASSERT_EQ(editor->Controller().LayerTableDescriptor(), u"QERNFLD"_s);
    // Only the laboratory layers offer it.
    EXPECT_FALSE(editor->Button(TB_HOMPCopyLayers)->isVisibleTo(editor));
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), u"2"_s);
    site.Driver.Type(FieldEdit(*editor, u"PETRO"_s), u"Sand"_s);
    ClickButton(site.Driver, *editor, TB_InsertLine);
    site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), u"1"_s);
    site.Driver.Type(FieldEdit(*editor, u"PETRO"_s), u"Clay"_s);

    site.Driver.OnWindow<TDlgSelDesc>([&](TDlgSelDesc& dialog) {
        dialog.ListView()->TrySelectItemByDesc(u"QERNLAB"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ClickButton(site.Driver, *editor, TB_SelectTable);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(editor->Controller().LayerTableDescriptor(), u"QERNLAB"_s);
    ASSERT_TRUE(editor->Button(TB_HOMPCopyLayers)->isVisibleTo(editor));
    ASSERT_TRUE(editor->Button(TB_HOMPCopyLayers)->isEnabled());

    // No keeps the laboratory layers as they are.
    QString question;
    site.Driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
    ClickButton(site.Driver, *editor, TB_HOMPCopyLayers);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question.simplified(), LocalizedString(4149).simplified());
    EXPECT_TRUE(FieldText(*editor, u"PETRO"_s).isEmpty());

    site.Driver.OnMessageBox({}, u"Yes"_s);
    ClickButton(site.Driver, *editor, TB_HOMPCopyLayers);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().RecordCount(), 2);
    EXPECT_EQ(FieldText(*editor, u"PETRO"_s), u"Clay"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(laboratory.StoredLayers(u"QERNLAB"_s), (QStringList{u"main Clay"_s, u"main Sand"_s}));
    EXPECT_EQ(laboratory.StoredLayers(u"QERNFLD"_s), (QStringList{u"main Clay"_s, u"main Sand"_s}));
}

TEST(LayerVersions, InterpretationsStartFromTheFirstDataCollectionWhichStays)
{
    TEditorSite site;
    TSaveWithoutAsking autoSave;
    TLayerTypeSite versions(
        site, u"SVBORE"_s, {{u"S3SCHTIT"_s, false, 18}, {u"S3SCHICH"_s, false, 19}},
        {{u"SVTITM"_s, gmaskt_GeneralDataLayerData, {u"INTGRUPPE"_s, u"TITLE"_s}, u"S3SCHTIT"_s},
         {u"SVDATM"_s, gmaskt_LayerData, {u"DEPTH"_s, u"PETRO"_s}, u"S3SCHICH"_s}});
    TBAS_EDITOR* editor = versions.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_SVZ);
    ASSERT_TRUE(editor->Controller().SchichtVersions);
    ASSERT_TRUE(editor->Button(TB_SVZTIT)->isVisibleTo(editor));
    EXPECT_TRUE(editor->Button(TB_SVZTIT)->isChecked());
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdLayerVersionData);
    // The record buttons speak of borehole logs (a new one is an interpretation here); no text
    // editor for the title data.
    EXPECT_EQ(editor->Button(TB_InsertLine)->toolTip(),
              LocalizedString(4456) + u" - "_s + LocalizedString(2306));
    EXPECT_EQ(editor->Button(TB_DeleteLine)->toolTip(), LocalizedString(2307));
    EXPECT_FALSE(editor->Button(TB_FullTextEditor)->isVisibleTo(editor));

    // The first data collection with one layer.
    ClickButton(site.Driver, *editor, TB_Edit);
    // The internal group is the system's own (its field takes no input).
    ASSERT_NE(editor->MaskEditor()->Controller().CurrentRecord(), nullptr);
    editor->MaskEditor()->Controller().CurrentRecord()->SetValue(u"INTGRUPPE"_s, u"ERST"_s);
    site.Driver.Type(FieldEdit(*editor, u"TITLE"_s), u"Field"_s);
    ClickButton(site.Driver, *editor, TB_SVZDAT);
    EXPECT_TRUE(editor->Button(TB_SVZDAT)->isChecked());
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdLayerData);
    site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), u"3"_s);
    site.Driver.Type(FieldEdit(*editor, u"PETRO"_s), u"Sand"_s);
    // A second version, an interpretation of another group.
    ClickButton(site.Driver, *editor, TB_SVZTIT);
    EXPECT_EQ(FieldText(*editor, u"TITLE"_s), u"Field"_s);
    ClickButton(site.Driver, *editor, TB_InsertLine);
    editor->MaskEditor()->Controller().CurrentRecord()->SetValue(u"INTGRUPPE"_s, u"BGR"_s);
    site.Driver.Type(FieldEdit(*editor, u"TITLE"_s), u"Second"_s);

    // Duplicating it is refused: only the first data collection is a basis.
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_CopyLine);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message.simplified(), LocalizedString(4457).simplified());
    const int32_t titles = editor->MaskEditor()->Controller().RecordCount();

    // The first data collection is duplicated with its layers, after the question.
    ClickButton(site.Driver, *editor, TB_TopDS);
    ASSERT_EQ(FieldText(*editor, u"TITLE"_s), u"Field"_s);
    QStringList said;
    site.Driver.OnMessageBox([&](const QString& text) { said.append(text.simplified()); }, u"Yes"_s);
    site.Driver.OnMessageBox([&](const QString& text) { said.append(text.simplified()); });
    ClickButton(site.Driver, *editor, TB_CopyLine);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(said, (QStringList{LocalizedString(2742).simplified(), LocalizedString(2743).simplified()}));
    EXPECT_EQ(editor->MaskEditor()->Controller().RecordCount(), titles + 1);

    // The first data collection cannot be deleted.
    ClickButton(site.Driver, *editor, TB_TopDS);
    message.clear();
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_DeleteLine);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message.simplified(), LocalizedString(4455).simplified());
    EXPECT_EQ(editor->MaskEditor()->Controller().RecordCount(), titles + 1);
    // The input control of the title data checks the title alone.
    message.clear();
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_CheckSyntax);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, LocalizedString(1642));
    EXPECT_TRUE(editor->Controller().IsLayerVersionTitle());
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    // Saved: three versions, the layer of the first data collection and its copy.
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(versions.ObjectID);
    const TWClass_Table* storedTitles = stored->TABLES_FindTable(u"S3SCHTIT"_s);
    ASSERT_NE(storedTitles, nullptr);
    EXPECT_EQ(storedTitles->RecordCount(), 3);
    EXPECT_EQ(versions.StoredLayers(u"S3SCHICH"_s), (QStringList{u"main Sand"_s, u"main Sand"_s}));
}

// The title data of the customer's layer versions: new and duplicated versions are
// interpretations, and the mask choice offers the title masks, not those of the layers.
// The layers of a version whose title is new (made when the page was shown, not saved yet) are
// not edited before the title: the edit button then says so and stays up.
TEST(LayerVersions, TheLayersOfANewVersionWaitForItsTitle)
{
    TEditorSite site;
    TSaveWithoutAsking autoSave;
    TLayerTypeSite versions(
        site, u"SVBORE"_s, {{u"S3SCHTIT"_s, false, 18}, {u"S3SCHICH"_s, false, 19}},
        {{u"SVTITM"_s, gmaskt_GeneralDataLayerData, {u"INTGRUPPE"_s, u"TITLE"_s}, u"S3SCHTIT"_s},
         {u"SVDATM"_s, gmaskt_LayerData, {u"DEPTH"_s, u"PETRO"_s}, u"S3SCHICH"_s}});
    TBAS_EDITOR* editor = versions.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_SVZ);
    ASSERT_TRUE(editor->Controller().SchichtVersions);
    ClickButton(site.Driver, *editor, TB_SVZDAT);
    ASSERT_TRUE(editor->Button(TB_SVZDAT)->isChecked());
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message.simplified(), LocalizedString(3249).simplified());
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_FALSE(editor->Button(TB_Edit)->isChecked());
    // The title data are edited.
    ClickButton(site.Driver, *editor, TB_SVZTIT);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(editor->Controller().InEditMode());
}

TEST(LayerVersions, TheTitleDataSpeakOfInterpretationsAndChooseAmongTheTitleMasks)
{
    TEditorSite site;
    TLayerTypeSite versions(
        site, u"SVBORE"_s, {{u"S3SCHTIT"_s, false, 18}, {u"S3SCHICH"_s, false, 19}},
        {{u"SVTITM"_s, gmaskt_GeneralDataLayerData, {u"INTGRUPPE"_s, u"TITLE"_s}, u"S3SCHTIT"_s},
         {u"SVTITN"_s, gmaskt_GeneralDataLayerData, {u"TITLE"_s}, u"S3SCHTIT"_s},
         {u"SVDATM"_s, gmaskt_LayerData, {u"DEPTH"_s, u"PETRO"_s}, u"S3SCHICH"_s}});
    TBAS_EDITOR* editor = versions.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Of the two title masks the first is taken.
    QStringList offered;
    ChooseMask(site.Driver, u"SVTITM mask"_s, offered);
    ClickButton(site.Driver, *editor, TB_SVZ);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(editor->Controller().IsLayerVersionTitle());
    ASSERT_NE(editor->MaskEditor(), nullptr);
    ASSERT_NE(FieldEdit(*editor, u"INTGRUPPE"_s), nullptr);
    const QString interpretation = LocalizedString(4456) + u" - "_s;
    EXPECT_EQ(editor->Button(TB_InsertLine)->toolTip(), interpretation + LocalizedString(2306));
    EXPECT_EQ(editor->Button(TB_CopyLine)->toolTip(), interpretation + LocalizedString(2741));
    EXPECT_EQ(editor->Button(TB_NextDS)->toolTip(), LocalizedString(2305));
    EXPECT_EQ(editor->Button(TB_DeleteLine)->toolTip(), LocalizedString(2307));

    ChooseMask(site.Driver, u"SVTITN mask"_s, offered);
    ClickButton(site.Driver, *editor, TB_SelectInputMask);
    site.Driver.ExpectAllWindowsSeen();
    offered.sort();
    EXPECT_EQ(offered, (QStringList{u"SVTITM mask"_s, u"SVTITN mask"_s}));
    EXPECT_EQ(InputMaskRegistration()->LastUsedMasks[gmaskt_GeneralDataLayerData], u"SVTITN"_s);
    // The chosen title mask shows the title data.
    EXPECT_TRUE(editor->Controller().IsLayerVersionTitle());
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdLayerVersionData);
    EXPECT_EQ(FieldEdit(*editor, u"INTGRUPPE"_s), nullptr);
    EXPECT_NE(FieldEdit(*editor, u"TITLE"_s), nullptr);

    // The layer data have the layers' own buttons.
    ClickButton(site.Driver, *editor, TB_SVZDAT);
    ASSERT_FALSE(editor->Controller().IsLayerVersionTitle());
    EXPECT_EQ(editor->Button(TB_InsertLine)->toolTip(), LocalizedString(2158));
    EXPECT_EQ(editor->Button(TB_CopyLine)->toolTip(), LocalizedString(2667));
}

// The layer buttons of the customer's SEP3 boreholes name general and layer data, main layers and
// sub-layers in its own words; other types keep the usual ones.
TEST(LayerButtons, TheSep3BoreholeNamesItsLayerButtonsInItsOwnWords)
{
    TEditorSite site;
    TLayerTypeSite sep3(site, u"ABDBSEP3"_s, {{u"S3LAYER"_s, true}},
                        {{u"S3LAYM"_s, gmaskt_LayerData, {u"DEPTHTO"_s, u"PETRO"_s}, u"S3LAYER"_s}});
    const struct
    {
        int32_t Tag;
        uint16_t Sep3;
        uint16_t Usual;
    } buttons[] = {{TB_SVZ, 2656, 2155}, {TB_SVZMain, 2659, 2297}, {TB_SVZSub, 2660, 2298}};
    TBAS_EDITOR* editor = sep3.OpenEditor();
    ASSERT_NE(editor, nullptr);
    for (const auto& button : buttons)
        EXPECT_EQ(editor->Button(button.Tag)->toolTip(), LocalizedString(button.Sep3)) << button.Tag;
    ClickButton(site.Driver, *editor, TB_Stamm);
    site.Driver.SelectNode(site.ObjectPath(1));
    site.Driver.Settle();
    ASSERT_NE(editor->Controller().BorlexObject(), nullptr);
    ASSERT_EQ(editor->Controller().BorlexObject()->ObjectDescriptor(), ObjectType);
    for (const auto& button : buttons)
        EXPECT_EQ(editor->Button(button.Tag)->toolTip(), LocalizedString(button.Usual)) << button.Tag;
}

// Pumping tests: their title data in their mask (chosen among the title masks), with buttons that
// speak of pumping tests; a deletion asks with Yes as its default answer; the steps in the grid.
TEST(PumpingTestPage, TestsAreEnteredInTheirMaskAndADeletionAsksWithYesFirst)
{
    TEditorSite site;
    TSaveWithoutAsking autoSave;
    TLayerTypeSite pumping(site, u"PUMPWELL"_s, {{u"PTEST"_s, false, 22}, {u"PSTEP"_s, false, 23}},
                           {{u"PTESTM"_s, gmaskt_GeneralDataPumpTest, {u"TESTNAME"_s}, u"PTEST"_s},
                            {u"PTESTN"_s, gmaskt_GeneralDataPumpTest, {u"TESTNAME"_s}, u"PTEST"_s},
                            {u"PTESTG"_s, gmaskt_GridData, {u"TESTNAME"_s}, u"PTEST"_s}});
    TBAS_EDITOR* editor = pumping.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->Button(TB_HNM)->isEnabled());
    // Of the two title masks the first is taken.
    QStringList offered;
    ChooseMask(site.Driver, u"PTESTM mask"_s, offered);
    ClickButton(site.Driver, *editor, TB_HNM);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(editor->Controller().GBActEditor, HNMEditor);
    EXPECT_TRUE(editor->Button(TB_HNMTIT)->isChecked());
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdHNM);
    const struct
    {
        int32_t Tag;
        uint16_t Hint;
    } hints[] = {{TB_PrevDS, 2769},   {TB_NextDS, 2770},     {TB_TopDS, 2767},
                 {TB_BottomDS, 2768}, {TB_InsertLine, 2771}, {TB_DeleteLine, 2766}};
    for (const auto& hint : hints)
        EXPECT_EQ(editor->Button(hint.Tag)->toolTip(), LocalizedString(hint.Hint)) << hint.Tag;
    // The mask choice offers the masks of the pumping tests' title data.
    ASSERT_TRUE(editor->Button(TB_SelectInputMask)->isVisibleTo(editor));
    ChooseMask(site.Driver, u"PTESTN mask"_s, offered);
    ClickButton(site.Driver, *editor, TB_SelectInputMask);
    site.Driver.ExpectAllWindowsSeen();
    offered.sort();
    EXPECT_EQ(offered, (QStringList{u"PTESTM mask"_s, u"PTESTN mask"_s}));
    EXPECT_EQ(InputMaskRegistration()->LastUsedMasks[gmaskt_GeneralDataPumpTest], u"PTESTN"_s);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdHNM);

    // Two tests entered; the steps of the second in the grid.
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.Type(FieldEdit(*editor, u"TESTNAME"_s), u"Step test"_s);
    ClickButton(site.Driver, *editor, TB_InsertLine);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    site.Driver.Type(FieldEdit(*editor, u"TESTNAME"_s), u"Long test"_s);
    ClickButton(site.Driver, *editor, TB_HNMSUB);
    ASSERT_TRUE(editor->Button(TB_HNMSUB)->isChecked());
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    EXPECT_EQ(editor->Button(TB_InsertLine)->toolTip(), LocalizedString(5157));
    ClickButton(site.Driver, *editor, TB_HNMTIT);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(FieldText(*editor, u"TESTNAME"_s), u"Long test"_s);

    // The question's default answer deletes the test shown.
    QString question;
    site.Driver.OnMessageBox([&](const QString& text) { question = text; });
    ClickButton(site.Driver, *editor, TB_DeleteLine);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question.simplified(), LocalizedString(2765).simplified());
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(FieldText(*editor, u"TESTNAME"_s), u"Step test"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(editor->Controller().InEditMode());
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(pumping.ObjectID);
    const TWClass_Table* tests = stored->TABLES_FindTable(u"PTEST"_s);
    ASSERT_NE(tests, nullptr);
    QStringList names;
    for (int32_t i = 0; i < tests->RecordCount(); ++i)
        names.append(tests->GetRecord(i)->GetValue(u"TESTNAME"_s));
    EXPECT_EQ(names, QStringList{u"Step test"_s});
}
