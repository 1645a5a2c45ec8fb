// The ground-description configuration from the system root of the running program, with the
// rights to edit the system and its ground-description configurations: the command window lists
// the loaded configurations; Cancel in the property dialog writes nothing, OK writes the ".UGL"
// file with what was typed on the entries' pages.
#include "BorlexTestSupport.h"
#include "GroundDescriptionTestSupport.h"
#include "PropertyDialogSteps.h"
#include "TBorlexWindowDriver.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_MaskHeader.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/ui/TMethSystemEditUGLConfig.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_DescriptionType.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_GroundType.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_MaskHeader.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_Property.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_PropertyLink.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_Standard.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_TransStyleSheets.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/commands/TBorlexOpenMethods.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "schema/ui/TDlgEditLocalizeStrings.h"
#include "schema/ui/TWFRM_LocalizeStrings.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PropertyDialogSteps;

namespace GroundConfigurationWindowTestDetail {

// The small configuration with a description type, an extended style-sheet set and a mask title.
std::unique_ptr<TWClass_UGL_Conf> Configuration()
{
    // Builds on the minimal configuration, whose first standard and first ground type must exist,
    // since Item(0) is used without a check.
    std::unique_ptr<TWClass_UGL_Conf> configuration = MinimalGroundConfiguration();
    TWClass_UGL_Conf_Standard* standard = configuration->UGL_Conf_Standards()->Item(0);
    auto* set = standard->UGL_Conf_ExtendedTransStyleSheets()
                    ->AddClassToCollection<TWClass_UGL_Conf_TransStyleSheets>();
    // The description type below refers to this set by its macro name, not by its name. SHORT must
    // therefore be the same in both places, or the type's combo box would not show "Short
    // [SHORT]".
    set->SetName(u"Short"_s);
    set->SetMacroName(u"SHORT"_s);
    auto* type =
        standard->UGL_Conf_DescriptionTypes()->AddClassToCollection<TWClass_UGL_Conf_DescriptionType>();
    type->SetDescriptionTypeName(u"Field"_s);
    type->SetDescriptionTypeStylesheetRef(u"SHORT"_s);
    type->SetDescriptionTypeDataSourceMacro(u"FIELD"_s);
    // The mask title goes to the first ground type with GUID 1; the first test finds it there
    // again through FindByGUID(1).
    standard->UGL_Conf_GroundTypes()
        ->Item(0)
        ->MaskHeaders()
        ->AddClassToCollection<TWClass_UGL_Conf_MaskHeader>()
        ->SetGUID(1);
    return configuration;
}

// The program started with the rights to edit the system and its configurations, the configuration
// written to its file and loaded as the start loads it; the file's name and the loaded
// configuration (none when it did not load).
struct TStartedConfiguration
{
    // Path of the ".UGL" file in the system library folder, used to compare its bytes and to read
    // it back.
    QString File;
    // Caption of the tree's first top-level node, which the tests select before they click the
    // command.
    QString Root;
    // Not owned here: AddUGL takes the object over. The tests do not use the pointer after
    // DeleteUGL for the same name.
    TWClass_UGL_Conf* Loaded = nullptr;
};

// Starts the program twice. The first run gives access to the settings, where the two rights are
// written; the second run starts with them in place. Only then is the configuration saved and
// added to the loaded ones.
TStartedConfiguration StartWith(TBorlexWindowDriver& driver, TWClass_UGL_Conf& configuration)
{
    // The program's start installs the ground descriptions; here for the run.
    InstallGroundDescriptions();
    driver.Start();
    // Both entries must be written before Stop, so that the second start finds them.
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"1"_s);
    BorlexConfig()->WriteString(u"System"_s, u"EditUGLConfig"_s, u"1"_s);
    TStartedConfiguration started;
    // Worked out while the first run is up, because the folder comes from that run's configuration
    // system. The path is kept as text and used after the restart.
    started.File = TUGLConfigs::GetUGLFileName(BorlexConfig()->ConfigSystem()->SyslibFolder(), u"W1GROUND"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    started.Root = window.SY_TreeView()->topLevelItem(0)->text(0);
    // The second start is already over when the file is written, so it is read and added by hand
    // below.
    configuration.SaveConfigFile(started.File);
    // Without a list of loaded configurations Loaded stays nullptr, and the ASSERT_NE in the
    // calling test ends it there.
    if (!TUGLConfigs::Current())
        return started;
    // Read back from the file instead of passing on the object in memory, so the loaded
    // configuration holds just what the file holds.
    auto fromFile = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    fromFile->LoadConfigFile(started.File);
    started.Loaded = TUGLConfigs::Current()->AddUGL(u"W1GROUND"_s, std::move(fromFile));
    return started;
}

// The configuration as it was written to its file.
std::unique_ptr<TWClass_UGL_Conf> Reloaded(const QString& file)
{
    // A fresh root is filled from the file, so the checks see what was saved and not the objects
    // that were edited.
    auto written = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    written->LoadConfigFile(file);
    return written;
}

// The "..." button at the right end of a button edit, as the user sees it.
QToolButton* EditButton(TBorlexButtonEdit& edit)
{
    // The edit hands out its button as an action, while a click needs the widget. The tool button
    // showing that action as its default is the one; nullptr when none does.
    for (QToolButton* button : edit.findChildren<QToolButton*>())
        if (button->defaultAction() == edit.Button())
            return button;
    return nullptr;
}

// The language's text cell of the translations grid clicked, the text typed key by key and left by Tab.
void TypeTranslation(TBorlexDataGrid& grid, TResourceLanguage language, const QString& text)
{
    const TWClass_Table* table = grid.Table();
    // Stays -1 when there is no table or no record for the language, which the assertion below
    // reports. The loop stops at the first match because it also tests row < 0.
    int row = -1;
    for (int32_t i = 0; table && i < table->RecordCount() && row < 0; ++i)
        if (table->GetRecord(i)->GetValue(TWFRM_LocalizeStrings::FieldLangId) == QString::number(language))
            row = i;
    // An ASSERT in a helper leaves only the helper; the calling test runs on with the failure
    // recorded.
    ASSERT_GE(row, 0);
    // The record number serves as row and the field number as column, which relies on the grid
    // showing the records in table order.
    const QModelIndex index = grid.model()->index(row, TWFRM_LocalizeStrings::FieldText);
    // A cell outside the visible part has a rectangle outside the viewport, and the click at its
    // centre would miss it.
    grid.scrollTo(index);
    // Item views take mouse events on their viewport, and visualRect is given in the viewport's
    // coordinates.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QApplication::processEvents();
    // The focus widget is asked for again at each character, since a key can open a cell editor
    // that takes the focus. The cast to char keeps one byte, so the text must be ASCII, as
    // "Hauptbodenart" is.
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, char(c.unicode()));
    }
    // Tab leaves the cell and so ends its editing; the events are then processed before the caller
    // clicks a button of the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace GroundConfigurationWindowTestDetail

using namespace GroundConfigurationWindowTestDetail;

TEST(GroundConfigurationWindow, CancelWritesNothingAndOKWritesWhatWasTyped)
{
    TBorlexWindowDriver driver;
    // The configuration of a table of ground descriptions, as the start loads it from its file.
    const TStartedConfiguration started = StartWith(driver, *Configuration());
    TWClass_UGL_Conf* loaded = started.Loaded;
    ASSERT_NE(loaded, nullptr);
    const QString& file = started.File;
    const QString& root = started.Root;
    // Taken after StartWith has written the file, as the state that Cancel must leave byte for
    // byte.
    const QByteArray before = Bytes(file);
    driver.SelectNode({root});

    // Cancel in the property dialog: nothing written, nothing changed; the window closes all the same.
    driver.OnWindow<TMethSystemEditUGLConfig>([&](TMethSystemEditUGLConfig& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(5853));
        ASSERT_GE(form.UGLList()->count(), 1);
        EXPECT_EQ(form.UGLList()->currentItem()->text(), u"W1GROUND"_s);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        for (TBorlexButton* button : {form.ButtonOK(), form.ButtonCancel()}) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        // Registered inside the outer handler and before the click on the form's OK, because that
        // click opens the property dialog. An ASSERT in here leaves only this handler, not the
        // test.
        driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            // The tree is searched by object, so the nodes must come from the configuration this
            // dialog works on and not from loaded. The cast is unchecked and relies on WorkParams
            // pointing to that configuration.
            auto* configuration = static_cast<TWClass_UGL_Conf*>(dialog.WorkParams);
            const TWClass_UGL_Conf_Standard* standard = configuration->UGL_Conf_Standards()->Item(0);
            ASSERT_TRUE(SelectInDialog(dialog, standard->UGL_Conf_DescriptionTypes()->Item(0)));
            auto* page = ShownFrame<TWFRM_UGL_Conf_DescriptionType>(dialog);
            ASSERT_NE(page, nullptr);
            driver.Type(page->TbxName(), u"Renamed"_s);
            driver.Click(dialog.ButtonCancel);
        });
        driver.Click(form.ButtonOK());
    });
    // The command comes last: it opens the window, and the handlers above have to be waiting by
    // then.
    driver.ClickCommand(LocalizedString(5853));
    // Without this a window that never opened would go unnoticed, because the checks inside its
    // handler would simply not run.
    driver.ExpectAllWindowsSeen();
    // Cancel is checked twice, on the file's bytes and on the loaded object in memory, whose
    // description type must still be called "Field" and not "Renamed".
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(
        loaded->UGL_Conf_Standards()->Item(0)->UGL_Conf_DescriptionTypes()->Item(0)->DescriptionTypeName(),
        u"Field"_s);

    // OK: the default row of the style sheets, a macro of the extended set typed in lower case and
    // too long, a mask title's GUID above 100 refused and then 42.
    driver.OnWindow<TMethSystemEditUGLConfig>([&](TMethSystemEditUGLConfig& form) {
        driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            auto* configuration = static_cast<TWClass_UGL_Conf*>(dialog.WorkParams);
            TWClass_UGL_Conf_Standard* standard = configuration->UGL_Conf_Standards()->Item(0);
            ASSERT_TRUE(SelectInDialog(dialog, standard->UGL_Conf_DescriptionTypes()->Item(0)));
            auto* typePage = ShownFrame<TWFRM_UGL_Conf_DescriptionType>(dialog);
            ASSERT_NE(typePage, nullptr);
            // Two entries: the default set and the extended one added in Configuration(). The
            // stored reference SHORT is what makes the second one current.
            ASSERT_EQ(typePage->CBStylesheet()->count(), 2);
            EXPECT_EQ(typePage->CBStylesheet()->currentText(), u"Short [SHORT]"_s);
            // Home moves to the first entry, the default set, and the reference in the object
            // changes at once to that set's macro.
            QTest::keyClick(typePage->CBStylesheet(), Qt::Key_Home);
            EXPECT_EQ(standard->UGL_Conf_DescriptionTypes()->Item(0)->DescriptionTypeStylesheetRef(),
                      u"$GEOLDESC$"_s);

            ASSERT_TRUE(SelectInDialog(dialog, standard->UGL_Conf_TransStyleSheets()));
            auto* defaultSet = ShownFrame<TWFRM_UGL_Conf_TransStyleSheets>(dialog);
            ASSERT_NE(defaultSet, nullptr);
            // The default set's macro is shown but cannot be edited, whereas the extended set
            // below takes a new one on the same kind of page.
            EXPECT_FALSE(defaultSet->EDMacro()->isEnabled());
            EXPECT_EQ(defaultSet->EDMacro()->text(), u"$GEOLDESC$"_s);
            ASSERT_TRUE(SelectInDialog(dialog, standard->UGL_Conf_ExtendedTransStyleSheets()->Item(0)));
            // The page is asked for again after the selection moves, so that the typing goes to
            // the extended set's page and not to one kept from the default set.
            auto* setPage = ShownFrame<TWFRM_UGL_Conf_TransStyleSheets>(dialog);
            ASSERT_NE(setPage, nullptr);
            // Ten characters are typed. The first eight are kept and put in upper case:
            // "brief2027x" becomes "BRIEF202".
            driver.Type(setPage->EDMacro(), u"brief2027x"_s);
            EXPECT_EQ(setPage->EDMacro()->text(), u"BRIEF202"_s);

            // The pointer is kept because the GUID is about to change: FindByGUID(1) would no
            // longer find the title after 42 is stored.
            TWClass_UGL_Conf_MaskHeader* header =
                standard->UGL_Conf_GroundTypes()->Item(0)->MaskHeaders()->FindByGUID(1);
            ASSERT_TRUE(SelectInDialog(dialog, header));
            auto* headerPage = ShownFrame<TWFRM_UGL_Conf_MaskHeader>(dialog);
            ASSERT_NE(headerPage, nullptr);
            ASSERT_NE(headerPage->SubFrameLabel(), nullptr);
            QString refusal;
            // Must be waiting before Tab is pressed, since leaving the field is what raises the
            // message. The text is kept for the check after it.
            driver.OnMessageBox([&](const QString& text) { refusal = text; });
            // 101 is the first number above the limit. It stays a mere entry in the field until
            // Tab, and after the refusal the object still has GUID 1.
            driver.Type(headerPage->EDGUID(), u"101"_s);
            QTest::keyClick(headerPage->EDGUID()->Editor(), Qt::Key_Tab);
            EXPECT_FALSE(refusal.isEmpty()) << "a GUID above 100 is refused at its field";
            EXPECT_EQ(header->GUID(), 1);
            driver.Type(headerPage->EDGUID(), u"42"_s);
            QTest::keyClick(headerPage->EDGUID()->Editor(), Qt::Key_Tab);
            EXPECT_EQ(header->GUID(), 42);
            driver.Click(dialog.ButtonOK);
        });
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(5853));
    driver.ExpectAllWindowsSeen();
    // OK has to reach two places: the file, read back here into new objects, and the configuration
    // already loaded, checked through loaded further down.
    const std::unique_ptr<TWClass_UGL_Conf> written = Reloaded(file);
    const TWClass_UGL_Conf_Standard* standard = written->UGL_Conf_Standards()->Item(0);
    EXPECT_EQ(standard->UGL_Conf_DescriptionTypes()->Item(0)->DescriptionTypeStylesheetRef(),
              u"$GEOLDESC$"_s);
    EXPECT_EQ(standard->UGL_Conf_ExtendedTransStyleSheets()->Item(0)->MacroName(), u"BRIEF202"_s);
    ASSERT_NE(standard->UGL_Conf_GroundTypes()->Item(0)->MaskHeaders()->FindByGUID(42), nullptr);
    EXPECT_EQ(
        loaded->UGL_Conf_Standards()->Item(0)->UGL_Conf_ExtendedTransStyleSheets()->Item(0)->MacroName(),
        u"BRIEF202"_s);
    // Takes the name out again, so that a later test in the same process can add its own W1GROUND.
    // loaded is not used after this.
    TUGLConfigs::Current()->DeleteUGL(u"W1GROUND"_s);
}

// The pages of a coding standard, a property, a ground type and a property link reached from the
// command: each node is clicked in the dialog's tree, its fields typed key by key and the file
// written by OK holds what was typed; a GUID above 100 is refused at its field.
TEST(GroundConfigurationWindow, TheStandardPropertyGroundTypeAndLinkPagesWriteWhatWasTyped)
{
    TBorlexWindowDriver driver;
    // The temporary configuration lives until the end of this statement, which is enough:
    // StartWith saves it to the file and keeps no pointer to it.
    const TStartedConfiguration started = StartWith(driver, *MinimalGroundConfiguration());
    ASSERT_NE(started.Loaded, nullptr);
    const QString& file = started.File;
    const QString& root = started.Root;
    driver.SelectNode({root});

    driver.OnWindow<TMethSystemEditUGLConfig>([&](TMethSystemEditUGLConfig& form) {
        driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            auto* configuration = static_cast<TWClass_UGL_Conf*>(dialog.WorkParams);
            TWClass_UGL_Conf_Standard* standard = configuration->UGL_Conf_Standards()->Item(0);
            TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
            // Finds the caption through the object, so it keeps working when the GUID or the name
            // in the caption changes. A node without an item gives an empty string.
            const auto caption = [tree](const TW_Borlex* node) {
                QTreeWidgetItem* item = tree->SearchNodeByData(node, false);
                return item ? item->text(0) : QString();
            };

            // The standard: a name with trailing blanks renames its node; a code list typed in lower
            // case and too long.
            ASSERT_TRUE(ClickInDialog(dialog, standard));
            auto* standardPage = ShownFrame<TWFRM_UGL_Conf_Standard>(dialog);
            ASSERT_NE(standardPage, nullptr);
            EXPECT_EQ(standardPage->EDName()->text(), u"Example"_s);
            driver.Type(standardPage->EDName(), u"BS 5930  "_s);
            EXPECT_EQ(caption(standard), u"[1]  BS 5930"_s);
            driver.Type(standardPage->EDDictIB(), u"brstintb9"_s);
            EXPECT_EQ(standardPage->EDDictIB()->text(), u"BRSTINTB"_s);
            // Not checked on the page; the upper-case UNITS is expected in the file that is read
            // back at the end.
            driver.Type(standardPage->EDDictUS(), u"units"_s);

            // The property: its code list upper-cased to 8 characters, separators trimmed.
            TWClass_UGL_Conf_Property* property = standard->UGL_Conf_Properties()->Item(0);
            ASSERT_TRUE(ClickInDialog(dialog, property));
            auto* propertyPage = ShownFrame<TWFRM_UGL_Conf_Property>(dialog);
            ASSERT_NE(propertyPage, nullptr);
            driver.Type(propertyPage->EDName(), u"Main soil"_s);
            EXPECT_EQ(caption(property), u"[1]  Main soil"_s);
            driver.Type(propertyPage->EDDictionary(), u"soiltypes"_s);
            EXPECT_EQ(propertyPage->EDDictionary()->text(), u"SOILTYPE"_s);
            // The outer blanks go and the two separators stay, so the file must hold ";,".
            driver.Type(propertyPage->EDDelis(), u" ;, "_s);
            // Its name's translations from the "..." button: the German one typed in the grid, OK (the
            // program's own language is the name itself and has no row).
            QToolButton* translations = EditButton(*propertyPage->EDName());
            ASSERT_NE(translations, nullptr);
            EXPECT_TRUE(translations->toolTip().startsWith(LocalizedStringEllipsis(1880)))
                << translations->toolTip().toStdString();
            EXPECT_FALSE(translations->icon().isNull());
            // Filled inside the dialog's handler and compared after it. If the dialog never
            // opened, the string stays empty and the comparison fails.
            QString translationsCaption;
            driver.OnWindow<TDlgEditLocalizeStrings>([&](TDlgEditLocalizeStrings& translationsDialog) {
                translationsCaption = translationsDialog.windowTitle();
                ASSERT_NE(translationsDialog.LocalizeFrame()->EditGrid(), nullptr);
                TypeTranslation(*translationsDialog.LocalizeFrame()->EditGrid(), gstr_german,
                                u"Hauptbodenart"_s);
                driver.Click(translationsDialog.ButtonOK());
            });
            // The handler for the translations dialog is registered just above, because this click
            // opens it. Settle then lets the remaining events run before the page is read.
            driver.Click(translations);
            driver.Settle();
            EXPECT_EQ(translationsCaption, LocalizedString(1880));
            EXPECT_EQ(propertyPage->EDName()->text(), u"Main soil"_s) << "the edit keeps the name itself";

            // The second ground type: 101 refused at the field, the old GUID kept; then 5.
            TWClass_UGL_Conf_GroundType* groundType = standard->UGL_Conf_GroundTypes()->Item(1);
            ASSERT_TRUE(ClickInDialog(dialog, groundType));
            auto* groundPage = ShownFrame<TWFRM_UGL_Conf_GroundType>(dialog);
            ASSERT_NE(groundPage, nullptr);
            QString refusal;
            // refusal starts empty, so a non-empty text afterwards proves that a message appeared
            // for this entry.
            driver.OnMessageBox([&](const QString& text) { refusal = text; });
            driver.Type(groundPage->EDGUID(), u"101"_s);
            QTest::keyClick(groundPage->EDGUID()->Editor(), Qt::Key_Tab);
            EXPECT_FALSE(refusal.isEmpty()) << "a GUID above 100 is refused at its field";
            EXPECT_EQ(groundType->GUID(), 2);
            // The tree must not run ahead of the object: after the refusal the caption still has
            // the old number, and it moves to 5 only with the accepted entry.
            EXPECT_EQ(caption(groundType), u"[2]  Fine soil"_s);
            driver.Type(groundPage->EDGUID(), u"5"_s);
            QTest::keyClick(groundPage->EDGUID()->Editor(), Qt::Key_Tab);
            EXPECT_EQ(groundType->GUID(), 5);
            EXPECT_EQ(caption(groundType), u"[5]  Fine soil"_s);
            // Typed before the translations are opened, so that the caption check below shows that
            // Cancel there gives up the translation but not the name.
            driver.Type(groundPage->EDName(), u"Silt"_s);
            // Cancel in the ground type's translations keeps them as they were.
            driver.OnWindow<TDlgEditLocalizeStrings>([&](TDlgEditLocalizeStrings& translationsDialog) {
                TypeTranslation(*translationsDialog.LocalizeFrame()->EditGrid(), gstr_german, u"Schluff"_s);
                driver.Click(translationsDialog.ButtonCancel());
            });
            driver.Click(EditButton(*groundPage->EDName()));
            driver.Settle();
            EXPECT_EQ(caption(groundType), u"[5]  Silt"_s);
            driver.Type(groundPage->EDCode(), u"U"_s);
            // As typed the macro has a blank on either side. The edit shows them, and the file
            // must hold "SILT" without them.
            driver.Type(groundPage->EDMacro(), u" silt "_s);
            EXPECT_EQ(groundPage->EDMacro()->text(), u" SILT "_s);

            // The link of the first ground type: visible and required for main and sub-layers.
            TWClass_UGL_Conf_PropertyLink* link =
                standard->UGL_Conf_GroundTypes()->Item(0)->UGL_Conf_PropertyLinks()->Item(0);
            ASSERT_TRUE(ClickInDialog(dialog, link));
            auto* linkPage = ShownFrame<TWFRM_UGL_Conf_PropertyLink>(dialog);
            ASSERT_NE(linkPage, nullptr);
            // Read before the clicks, so the expectation is the opposite of whatever the link
            // started with.
            const bool mainVisible = link->MainVisible();
            const bool subRequired = link->SubRequired();
            driver.Click(linkPage->CBMainVis());
            driver.Click(linkPage->CBSubReq());
            EXPECT_EQ(linkPage->CBMainVis()->isChecked(), !mainVisible);
            EXPECT_EQ(linkPage->CBSubReq()->isChecked(), !subRequired);
            // The dialog's OK comes first and the form's OK after it; the file is read only when
            // both windows have been dealt with.
            driver.Click(dialog.ButtonOK);
        });
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(5853));
    driver.ExpectAllWindowsSeen();

    const std::unique_ptr<TWClass_UGL_Conf> written = Reloaded(file);
    const TWClass_UGL_Conf_Standard* standard = written->UGL_Conf_Standards()->Item(0);
    EXPECT_EQ(standard->Name(), u"BS 5930"_s);
    EXPECT_EQ(standard->InterbeddedDictionary(), u"BRSTINTB"_s);
    EXPECT_EQ(standard->UnitSymbolDictionary(), u"UNITS"_s);
    const TWClass_UGL_Conf_Property* property = standard->UGL_Conf_Properties()->Item(0);
    EXPECT_EQ(property->Name(), u"Main soil"_s);
    EXPECT_EQ(property->Dictionary(), u"SOILTYPE"_s);
    EXPECT_EQ(property->Delimiters(), u";,"_s);
    EXPECT_EQ(property->Name_LocalizeStrings()->GetString(gstr_german), u"Hauptbodenart"_s);
    // The new GUID must replace the old one. A ground type still found under 2 would mean that the
    // entry had been added instead of changed.
    EXPECT_EQ(standard->UGL_Conf_GroundTypes()->FindByGUID(2), nullptr);
    const TWClass_UGL_Conf_GroundType* groundType = standard->UGL_Conf_GroundTypes()->FindByGUID(5);
    ASSERT_NE(groundType, nullptr);
    EXPECT_EQ(groundType->Name(), u"Silt"_s);
    EXPECT_EQ(groundType->Code(), u"U"_s);
    EXPECT_EQ(groundType->ClassNameDescriptionMacro(), u"SILT"_s);
    // "Schluff" was typed and then cancelled, so no German text may be in the file. QString()
    // compares equal to an empty string.
    EXPECT_EQ(groundType->Name_LocalizeStrings()->GetString(gstr_german), QString());
    const TWClass_UGL_Conf_PropertyLink* link =
        standard->UGL_Conf_GroundTypes()->FindByGUID(1)->UGL_Conf_PropertyLinks()->Item(0);
    // The second ground type's link was not clicked and serves as the yardstick: the two clicked
    // flags must differ from it and the other two must match. This relies on both links starting
    // with the same flags.
    const TWClass_UGL_Conf_PropertyLink* untouched = groundType->UGL_Conf_PropertyLinks()->Item(0);
    EXPECT_NE(link->MainVisible(), untouched->MainVisible());
    EXPECT_NE(link->SubRequired(), untouched->SubRequired());
    EXPECT_EQ(link->MainRequired(), untouched->MainRequired());
    EXPECT_EQ(link->SubVisible(), untouched->SubVisible());
    TUGLConfigs::Current()->DeleteUGL(u"W1GROUND"_s);
}

// The configuration is shared by every open window: with a dictionary editor open beside the tree
// the command says so and opens no window.
TEST(GroundConfigurationWindow, AnotherOpenCommandWindowIsAskedToBeClosedFirst)
{
    // StartWith is not used because this test needs no configuration file, only the two rights.
    // The order is the same: start, write the rights, stop and start again.
    InstallGroundDescriptions();
    TBorlexWindowDriver driver;
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"1"_s);
    BorlexConfig()->WriteString(u"System"_s, u"EditUGLConfig"_s, u"1"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    // The path to a node is its list of captions from the root down; it grows by one caption as
    // the dictionaries' node is found.
    QStringList dictionaries{root};
    driver.ExpandNode(dictionaries);
    // Leaving out the first letter lets the caption match with a capital or a small d.
    for (const QString& caption : driver.ChildCaptions({root}))
        if (caption.contains(u"ictionar"_s))
            dictionaries.append(caption);
    // Root plus exactly one match. With no match or several, the path would lead to a wrong node,
    // so the test ends here.
    ASSERT_EQ(dictionaries.size(), 2);
    driver.ExpandNode(dictionaries);
    // value(0) gives an empty string for an empty list, which the next line turns into a failure
    // instead of an access out of range.
    const QString first = driver.ChildCaptions(dictionaries).value(0);
    ASSERT_FALSE(first.isEmpty());
    driver.SelectNode(dictionaries + QStringList{first});
    driver.ClickCommand(u"Edit"_s);
    driver.ExpectAllWindowsSeen();
    // The precondition of the whole test: one command window is open. Without it there would be
    // nothing to refuse below.
    ASSERT_EQ(BorlexMethods().ActiveMethodCount(), 1);

    driver.SelectNode({root});
    QString refusal;
    // Registered before the command is clicked, since the message appears in place of the window.
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    driver.ClickCommand(LocalizedString(5853));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(LettersOf(refusal), LettersOf(LocalizedString(2570)));
    EXPECT_EQ(BorlexMethods().ActiveMethodCount(), 1) << "no configuration window was opened";
    // The count of active commands could hide a window that opened without being counted, so the
    // top-level widgets are searched for its type as well.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TMethSystemEditUGLConfig*>(top), nullptr);
}

// The Create buttons of the standard's and the property's pages: an existing file answered No is
// kept as it was and nothing more is said; a new one is written as an empty dictionary of the
// descriptor and the standard's language and said so; no descriptor, no button. A property's new
// GUID leaves the links that name the old one as they are.
TEST(GroundConfigurationWindow, CreateWritesTheDictionaryFilesAndAPropertysGUIDLeavesItsLinks)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TWClass_UGL_Conf> source = MinimalGroundConfiguration();
    // Set before StartWith saves the configuration, so the program reads it from the file. Both
    // new dictionaries are expected to carry this language at the end.
    source->UGL_Conf_Standards()->Item(0)->SetClassLanguage(1);
    const TStartedConfiguration started = StartWith(driver, *source);
    ASSERT_NE(started.Loaded, nullptr);
    const QString syslib = BorlexConfig()->ConfigSystem()->SyslibFolder();
    // The name Create works out for the code list typed as "brstintb": the upper-case descriptor
    // with ".WSD" in the system library folder.
    const QString kept = QDir(syslib).filePath(u"BRSTINTB.WSD"_s);
    // Need not be a readable dictionary: only its bytes are compared, and a change to them would
    // show that the file had been written in spite of No.
    const QByteArray keptBytes = "an older interbedding list";
    {
        // The block closes the file at its end, so the bytes are on disk before the program looks
        // for it.
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(keptBytes);
    }
    const QString created = QDir(syslib).filePath(u"W1UNITS.WSD"_s);
    const QString createdProperty = QDir(syslib).filePath(u"SOILS.WSD"_s);
    // Files left by an earlier run would bring up the question about an existing file in place of
    // the plain creation.
    QFile::remove(created);
    QFile::remove(createdProperty);
    driver.SelectNode({started.Root});

    // Collects the texts in the order of the clicks: 0 is the question about BRSTINTB, 1 the note
    // on W1UNITS and 2 the note on SOILS. The checks after the dialog rely on these positions.
    QStringList messages;
    driver.OnWindow<TMethSystemEditUGLConfig>([&](TMethSystemEditUGLConfig& form) {
        driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            auto* configuration = static_cast<TWClass_UGL_Conf*>(dialog.WorkParams);
            TWClass_UGL_Conf_Standard* standard = configuration->UGL_Conf_Standards()->Item(0);
            ASSERT_TRUE(ClickInDialog(dialog, standard));
            auto* standardPage = ShownFrame<TWFRM_UGL_Conf_Standard>(dialog);
            ASSERT_NE(standardPage, nullptr);
            // Neither code list named yet: both buttons wait for a name.
            EXPECT_FALSE(standardPage->BTCreateIB()->isEnabled());
            // The tool tip changes with the state: one text while the name is missing, another as
            // soon as the button can be used.
            EXPECT_EQ(standardPage->BTCreateIB()->toolTip(), LocalizedString(12120));
            EXPECT_FALSE(standardPage->BTCreateIB()->icon().isNull());
            driver.Type(standardPage->EDDictIB(), u"brstintb"_s);
            EXPECT_EQ(standard->InterbeddedDictionary(), u"BRSTINTB"_s);
            ASSERT_TRUE(standardPage->BTCreateIB()->isEnabled());
            EXPECT_EQ(standardPage->BTCreateIB()->toolTip(), LocalizedString(1722));
            // The second argument names the button that answers the box, here No. The two later
            // handlers leave it out.
            driver.OnMessageBox([&](const QString& text) { messages << text; }, MessageDialogButtonCaption(mbNo));
            driver.Click(standardPage->BTCreateIB());
            driver.Settle();
            // Checked before the next button is used, because a second message about this file
            // could otherwise be taken for the note on W1UNITS.
            ASSERT_EQ(messages.size(), 1) << "the question only, no message after No";
            EXPECT_TRUE(LettersOf(messages.value(0)).contains(LettersOf(u"BRSTINTB.WSD"_s)));

            driver.Type(standardPage->EDDictUS(), u"w1units"_s);
            // A new handler for the next message; this file was removed above, so a note is
            // expected and no question.
            driver.OnMessageBox([&](const QString& text) { messages << text; });
            driver.Click(standardPage->BTCreateUS());
            driver.Settle();

            // The property: a path is no descriptor; then "soils" is made.
            TWClass_UGL_Conf_Property* property = standard->UGL_Conf_Properties()->Item(0);
            ASSERT_TRUE(ClickInDialog(dialog, property));
            auto* propertyPage = ShownFrame<TWFRM_UGL_Conf_Property>(dialog);
            ASSERT_NE(propertyPage, nullptr);
            // The text has four characters, within the length limit, so it is the dots and the
            // slash that keep the button disabled.
            driver.Type(propertyPage->EDDictionary(), u"../x"_s);
            EXPECT_FALSE(propertyPage->BTCreate()->isEnabled());
            driver.Type(propertyPage->EDDictionary(), u"soils"_s);
            // Typed before Create, because the new dictionary takes over the property's
            // delimiters: ",-" is expected in SOILS.WSD.
            driver.Type(propertyPage->EDDelis(), u",-"_s);
            ASSERT_TRUE(propertyPage->BTCreate()->isEnabled());
            driver.OnMessageBox([&](const QString& text) { messages << text; });
            driver.Click(propertyPage->BTCreate());
            driver.Settle();
            // The GUID changes only after the dictionary was made. It is 7 in the object after
            // Tab, and the links are checked in the saved file.
            driver.Type(propertyPage->EDGUID(), u"7"_s);
            QTest::keyClick(propertyPage->EDGUID()->Editor(), Qt::Key_Tab);
            EXPECT_EQ(property->GUID(), 7);
            driver.Click(dialog.ButtonOK);
        });
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(5853));
    driver.ExpectAllWindowsSeen();

    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), keptBytes) << "answered No: the file is untouched";
    // One question and two notes. A fourth text would mean a message too many, a missing one that
    // a button did nothing.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(LettersOf(messages.value(1)),
              LettersOf(LocalizedStringFmt(5854, {TWVariant(QDir::toNativeSeparators(created))})));
    EXPECT_EQ(LettersOf(messages.value(2)),
              LettersOf(LocalizedStringFmt(5854, {TWVariant(QDir::toNativeSeparators(createdProperty))})));
    // The two files differ by their source: the unit symbols get no options and no delimiters,
    // while the property's dictionary takes its name and delimiters from the property.
    const struct
    {
        QString File;
        QString Descriptor;
        QString DisplayName;
        uint32_t Options;
        QString Delimiters;
    } expected[] = {
        {created, u"W1UNITS"_s, u"(W1) "_s + LocalizedString(2073), 0, QString()},
        {createdProperty, u"SOILS"_s, u"Principal soil type"_s, 560, u",-"_s},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.File.toStdString());
        ASSERT_TRUE(QFileInfo::exists(e.File));
        // A new object for each file, so that nothing read from the first can pass for a value of
        // the second.
        auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
        dictionary->LoadBorlexClassFromFile(e.File, true);
        EXPECT_EQ(dictionary->Description()->Descriptor(), e.Descriptor);
        EXPECT_EQ(dictionary->Description()->DisplayName(), e.DisplayName);
        EXPECT_EQ(dictionary->Description()->ClassLanguage(), 1);
        EXPECT_EQ(dictionary->Description()->Options(), e.Options);
        EXPECT_EQ(dictionary->Description()->Delimiters(), e.Delimiters);
    }

    const std::unique_ptr<TWClass_UGL_Conf> written = Reloaded(started.File);
    const TWClass_UGL_Conf_Standard* standard = written->UGL_Conf_Standards()->Item(0);
    EXPECT_EQ(standard->UGL_Conf_Properties()->Item(0)->GUID(), 7);
    // Goes through the ground types of the saved file: the first link of each must still have GUID
    // 1, although the property it named now has 7.
    for (qsizetype g = 0; g < standard->UGL_Conf_GroundTypes()->Count(); ++g)
        EXPECT_EQ(standard->UGL_Conf_GroundTypes()->Item(g)->UGL_Conf_PropertyLinks()->Item(0)->GUID(), 1)
            << "the links keep the GUID they named";
    TUGLConfigs::Current()->DeleteUGL(u"W1GROUND"_s);
}
