// The dialogs of the dictionary editor: settings, languages, code types, code tree, fill pattern
// and sign.
#include "../DictionaryTestSupport.h"
#include "MessageDialogRecorder.h"

#include "SignPickerSteps.h"
#include "TW_SignRegistriesScope.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "editor/ui/TDlgDictionaryEditor.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/TW_Variant.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TSgnDrawGrid.h"
#include "gui/TSignBox.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DictionaryEditorDialogsTestDetail {

// The next modal dialog that opens is handed to the handler (from its own event loop).
void OnNextModal(std::function<void(QDialog&)> handler)
{
    // Polls every 5 ms, because the call that opens the dialog blocks in its own event loop, which
    // still delivers timer events. So the handler has to be armed before that call. The timer
    // belongs to qApp and outlives the caller's scope: it keeps polling until some modal dialog
    // appears, so each arming needs a dialog that really opens.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handler] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Stopped before the handler runs, since the handler may spin the event loop again and
            // a second tick would call it twice. deleteLater() is used because the timer is the
            // sender of the slot now running.
            timer->stop();
            timer->deleteLater();
            handler(*dialog);
        }
    });
    timer->start();
}

// Sign 5 is an admixture sign; the table colour of every sign is 0x123456.
class TDialogSignLibraries : public IBorlexSignLibraries
{
public:
    // Type 10 goes to number 5 alone and type 2 to every other number, 0 included. The table name
    // is ignored, so the answer is the same for any sign table.
    int32_t GetSignTypeByNumber(const QString&, int32_t number) const override
    {
        return number == 5 ? 10 : 2;
    }
    uint32_t GetSignColorByNumber(const QString&, int32_t) const override { return 0x123456u; }
};

// Gives each test two dictionaries in one registration: the dialog is opened on Soil, and Rock is
// there so that a name can collide with it.
class TSettingsRegistration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only the registration is held by a unique_ptr. Soil and Rock are plain pointers handed
        // out by it and are never deleted here, so they must not be used once Registration is
        // reset.
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        Soil = Registration->AddRegistrationItem(u"SOIL"_s, u"Soil types"_s, QString(), 1, 0, u","_s);
        Rock = Registration->AddRegistrationItem(u"ROCK"_s, u"Rock types"_s, QString(), 1, 0, QString());
    }
    // The object type definitions are global state. Clearing them after each test keeps the use of
    // SOIL set up in one test from fixing the name field in the next.
    void TearDown() override { SetSystemObjectTypeDefinitions(nullptr); }

    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    TWClass_DictionaryRegistrationItem* Soil = nullptr;
    TWClass_DictionaryRegistrationItem* Rock = nullptr;
};

} // namespace DictionaryEditorDialogsTestDetail

using namespace DictionaryEditorDialogsTestDetail;

// Adds nothing to the fixture; it gives the tests their suite name.
class DictionarySettingsDialog : public TSettingsRegistration
{
};

// Without the right to change codes the options, separators and name are disabled, only
// "Close" is offered, and nothing changes.
TEST_F(DictionarySettingsDialog, WithoutOptionsOnlyCloses)
{
    TDlgSelDicSettings dialog(Soil, false);
    for (QCheckBox* box : dialog.OptionBoxes)
        EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(dialog.EdCutChars->isEnabled());
    EXPECT_FALSE(dialog.EDName->isEnabled());
    // isHidden() reports the explicit hiding of the button. isVisible() would be no help, as it is
    // false for every child of a dialog that was never shown.
    EXPECT_TRUE(dialog.ButtonOK->isHidden());
    EXPECT_EQ(dialog.ButtonCancel->text(), LocalizedString(3195));
    // Comparing the whole serialized item catches a change in any stored field, not just in those
    // the dialog shows.
    const QByteArray before = Soil->SaveToBytes();
    OnNextModal([](QDialog& shown) { shown.reject(); });
    EXPECT_FALSE(ExecuteDictionarySettingsDialog(Soil, false, QPoint(10, 10)));
    EXPECT_EQ(Soil->SaveToBytes(), before);
}

// The name of a dictionary an object type uses is fixed; its options are not.
TEST_F(DictionarySettingsDialog, NameUsedByAnObjectTypeIsFixed)
{
    // Builds the whole chain by which a dictionary counts as used: object type BOREHOLE names
    // table W1LAYER, the structure with that name has a field, and the field names the dictionary.
    // The field says "soil" while the descriptor is "SOIL", so the match has to ignore case.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(u"BOREHOLE"_s);
    objectType->TableNames()->AddString(u"W1LAYER"_s);
    auto* structure = definitions->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"W1LAYER"_s);
    auto* field = structure->FieldDefs()->AddClassToCollection<TWClass_FieldDef>();
    field->SetField_Name(u"SOIL"_s);
    field->SetField_Dic(u"soil"_s);
    // Hands over ownership, so definitions is empty from here on. It has to happen before the
    // dialog is built, because the state of the name field is checked straight after construction.
    SetSystemObjectTypeDefinitions(std::move(definitions));
    TDlgSelDicSettings dialog(Soil, true);
    EXPECT_FALSE(dialog.EDName->isEnabled());
    EXPECT_TRUE(dialog.OptionBoxes[0]->isEnabled());
    EXPECT_TRUE(dialog.EdCutChars->isEnabled());
}

// Another dictionary's name in any case gives 4171 and an empty one 1643; the name stays. A good
// name, two option bits and the separators are written on OK.
TEST_F(DictionarySettingsDialog, NameChecksAndOptionBits)
{
    // Stands in for the message boxes while it lives, so ButtonOKClick() returns without waiting
    // for a user. Requests keeps growing through the test: the first refusal is entry 0, the
    // second entry 1.
    TMessageDialogRecorder dialogs;
    TDlgSelDicSettings dialog(Soil, true);
    // The outer spaces are dropped and the rest equals "Rock types" apart from case. The message
    // quotes the trimmed text in the case it was typed, "rock TYPES".
    dialog.EDName->setText(u"  rock TYPES "_s);
    EXPECT_FALSE(dialog.ButtonOKClick());
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Text.simplified(),
              LocalizedStringFmt(4171, {TWVariant(u"rock TYPES"_s)}).simplified());
    EXPECT_EQ(Soil->DisplayNameCLDefault(), u"Soil types"_s);
    // Three spaces trim to nothing, so this counts as an empty name.
    dialog.EDName->setText(u"   "_s);
    EXPECT_FALSE(dialog.ButtonOKClick());
    ASSERT_EQ(dialogs.Requests.size(), 2u);
    EXPECT_EQ(dialogs.Requests[1].Text.simplified(), LocalizedString(1643).simplified());
    EXPECT_EQ(Soil->DisplayNameCLDefault(), u"Soil types"_s);

    dialog.EDName->setText(u" Soils "_s);
    // The item starts with options 0, so each click sets a bit: 32 + 512 = 544. The exact
    // comparison below also shows that no other bit was touched.
    dialog.OptionBoxes[0]->click(); // bit 5
    dialog.OptionBoxes[4]->click(); // bit 9
    // Only the outer spaces go; " ,; " is stored as ",;".
    dialog.EdCutChars->setText(u" ,; "_s);
    EXPECT_TRUE(dialog.ButtonOKClick());
    EXPECT_EQ(Soil->DisplayNameCLDefault(), u"Soils"_s);
    EXPECT_EQ(Soil->Options(), (1u << 5) | (1u << 9));
    EXPECT_EQ(Soil->Delimiters(), u",;"_s);
}

namespace DictionaryEditorDialogsTestDetail {

// A dictionary of class language 1 with a second language.
std::unique_ptr<TWClass_Dictionary> TwoLanguageDictionary()
{
    auto dictionary =
        DictionaryTestSupport::MakeDictionary(u"SOIL"_s, {{u"S"_s, u"Sand"_s}, {u"G"_s, u"Gravel"_s}});
    // Only the first code, "S", gets a definition in language 2; "G" stays without one. The
    // language list is prepared afterwards, when that definition already exists.
    dictionary->Codes()->CodeAt(0)->CodeDefs()->LanguageCodeDefNeeded(2)->SetLong(u"Sable"_s);
    dictionary->Codes()->PrepareLanguageList();
    return dictionary;
}

// Gives an empty string for an unknown id, so a test has to check that the name is not empty
// before it searches for it.
QString LanguageTypeName(uint16_t id)
{
    const TWClass_TranslationType* type = TranslationTypes().GetTranslationType(id);
    return type ? type->GetTranslationName() : QString();
}

} // namespace DictionaryEditorDialogsTestDetail

TEST(DictionaryLanguagesDialog, ClassLanguageStaysAndAnAddedLanguageCanGoAgain)
{
    auto dictionary = TwoLanguageDictionary();
    ASSERT_GE(dictionary->Codes()->Languages().size(), 2u);
    ASSERT_FALSE(LanguageTypeName(3).isEmpty()) << "the translation types know a third language";
    TDlgSelDicLang dialog;
    dialog.SetupEdits(dictionary.get(), QPoint(10, 10), true);
    ASSERT_EQ(dialog.LB_Languages->count(), 2);
    EXPECT_FALSE(dialog.SB_Delete->isEnabled());
    // Delete is locked right after setup and stays locked on the class language; only row 1, the
    // second language, unlocks it.
    dialog.LB_Languages->setCurrentRow(0); // the class language
    EXPECT_FALSE(dialog.SB_Delete->isEnabled());
    dialog.LB_Languages->setCurrentRow(1);
    EXPECT_TRUE(dialog.SB_Delete->isEnabled());

    // The offer lists neither the dictionary's languages nor those added already.
    QStringList offered;
    // The handler may capture offered by reference because it runs inside SB_AddClick(), which
    // returns only after the chooser has closed.
    OnNextModal([&](QDialog& shown) {
        auto* choose = dynamic_cast<TDlgChooseName*>(&shown);
        ASSERT_NE(choose, nullptr);
        for (int i = 0; i < choose->CBDropDownList_Names->count(); ++i)
            offered.append(choose->CBDropDownList_Names->itemText(i));
        // The row is looked up by name, since the position of language 3 depends on which other
        // languages are offered.
        choose->CBDropDownList_Names->setCurrentIndex(int(offered.indexOf(LanguageTypeName(3))));
        choose->accept();
    });
    dialog.SB_AddClick();
    EXPECT_FALSE(offered.contains(LanguageTypeName(1)));
    EXPECT_FALSE(offered.contains(LanguageTypeName(2)));
    // The new language also becomes the current row, and that is the row SB_DeleteClick() removes
    // below.
    EXPECT_EQ(dialog.FAddedIds, QList<uint16_t>{3});
    ASSERT_EQ(dialog.LB_Languages->count(), 3);
    EXPECT_EQ(dialog.LB_Languages->currentItem()->text(), LanguageTypeName(3));

    // Removed in the same run: it only moves from one list to the other.
    TMessageDialogRecorder answers(mrYes);
    // The recorder answers the confirmation with mrYes. Id 3 then leaves FAddedIds for
    // FDeletedIDs, and the list shrinks from three rows to two.
    dialog.SB_DeleteClick();
    EXPECT_TRUE(dialog.FAddedIds.isEmpty());
    EXPECT_EQ(dialog.FDeletedIDs, QList<uint16_t>{3});
    EXPECT_EQ(dialog.LB_Languages->count(), 2);
    ASSERT_EQ(answers.Requests.size(), 1u);
    EXPECT_TRUE(answers.Requests[0].Text.simplified().contains(u'"' + LanguageTypeName(3) + u'"'))
        << answers.Requests[0].Text.toStdString();
}

namespace DictionaryEditorDialogsTestDetail {

// One code "S" and two type parameters, "Type 4" and "Type 7". The ids differ from the row numbers
// 0 and 1, so a mix-up of row and id would show.
std::unique_ptr<TWClass_Dictionary> TypedDictionary()
{
    auto dictionary = DictionaryTestSupport::MakeDictionary(u"SOIL"_s, {{u"S"_s, u"Sand"_s}});
    for (uint32_t id : {4u, 7u}) {
        auto* param = dictionary->TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
        param->SetTypeID(id);
        param->SetTypeName(u"Type "_s + QString::number(id));
    }
    return dictionary;
}

} // namespace DictionaryEditorDialogsTestDetail

// Adding a type twice gives 2812; without code changes the lists are read-only.
TEST(DictionaryCodeTypesDialog, AddsOnceAndIsReadOnlyWithoutCodeChanges)
{
    auto dictionary = TypedDictionary();
    // Points into the dictionary's own code, so the dictionary must outlive both dialogs.
    // AddType() and RemoveType() change this object at once, without an OK.
    TWClass_DictionaryCodeTypes* types = dictionary->Codes()->CodeAt(0)->CodeTypes();
    {
        TDLG_DicEdit_CodeTypes dialog(dictionary.get(), u"S"_s, types);
        EXPECT_TRUE(dialog.windowTitle().endsWith(u" : S"_s));
        // The first pass adds type 7, the second picks the same row again and is refused. The
        // chooser therefore still offers a type that is already assigned.
        for (int pass = 0; pass < 2; ++pass) {
            OnNextModal([](QDialog& shown) {
                auto* choose = dynamic_cast<TDlgChooseName*>(&shown);
                ASSERT_NE(choose, nullptr);
                EXPECT_EQ(choose->CBDropDownList_Names->itemText(1), u"Type 7 [7]"_s);
                choose->CBDropDownList_Names->setCurrentIndex(1);
                choose->accept();
            });
            // A new recorder for each pass starts its count at zero, hence 0 requests in the first
            // pass and 1 in the second.
            TMessageDialogRecorder dialogs;
            dialog.AddType(0);
            EXPECT_EQ(dialogs.Requests.size(), pass == 0 ? 0u : 1u);
            if (pass == 1) {
                EXPECT_EQ(dialogs.Requests[0].Text.simplified(), LocalizedString(2812).simplified());
            }
        }
        EXPECT_TRUE(dialog.CTypesChange);
        // One entry after two passes shows that the refused type was not stored as a duplicate.
        ASSERT_EQ(types->Types()->Count(), 1);
        EXPECT_EQ(types->Types()->GetID(0), 7u);
        EXPECT_EQ(dialog.Lists[0]->count(), 1);
        // RemoveType() works on the current row, so one has to be selected first.
        dialog.Lists[0]->setCurrentRow(0);
        dialog.RemoveType(0);
        EXPECT_EQ(types->Types()->Count(), 0);
        EXPECT_TRUE(dialog.AddButtons[1]->isEnabled());
    }
    // Set before the second dialog is built, as its buttons are checked right after construction.
    dictionary->Description()->SetAllowCodeChange(false);
    TDLG_DicEdit_CodeTypes readOnly(dictionary.get(), u"S"_s, types);
    for (int list = 0; list < 3; ++list) {
        EXPECT_FALSE(readOnly.AddButtons[list]->isEnabled());
        EXPECT_FALSE(readOnly.RemoveButtons[list]->isEnabled());
    }
}

// The fill-pattern dialog gives back the pattern index and its two colours, only on OK.
TEST(DictionaryFillPatternDialog, ReturnsThePatternIndexOnOK)
{
    const TW_SignRegistriesScope registries;
    int32_t pattern = 2;
    uint32_t patternColor = 0x0000FFu;
    uint32_t backColor = 0xFFFFFFu;
    OnNextModal([](QDialog& shown) {
        auto* raster = dynamic_cast<TDlgRaster*>(&shown);
        ASSERT_NE(raster, nullptr);
        // The dialog opens on the index passed in. For patterns the cell number is the index
        // itself, so a click on cell 6 gives pattern 6.
        EXPECT_EQ(raster->PatternBox->SgnIndex(), 2);
        ClickSignCell(*raster->PatternBox, 6);
        // Decides which colour the next click in ColorBox changes, so it has to come first. The
        // selection in the box moves to the present background, 0xFFFFFF; the pattern colour keeps
        // its 0x0000FF.
        raster->RBFCBack->setChecked(true);
        EXPECT_EQ(raster->ColorBox->SgnIndex(), ColorPalette()->GetColorIndexByColor(0xFFFFFF));
        ClickSignCell(*raster->ColorBox, int(ColorPalette()->GetColorIndexByColor(0x00FF00)));
        raster->ButtonOK->click();
    });
    // The three variables serve as input and output: OK writes 6 and 0x00FF00 into them, and the
    // second run below starts from these values.
    EXPECT_TRUE(ExecuteFillPatternDialog(pattern, patternColor, backColor, QPoint(200, 200)));
    EXPECT_EQ(pattern, 6);
    EXPECT_EQ(patternColor, 0x0000FFu);
    EXPECT_EQ(backColor, 0x00FF00u);

    OnNextModal([](QDialog& shown) {
        // A cell is clicked before the dialog is rejected, so there is a choice to discard; the
        // pattern staying 6 shows that it was.
        ClickSignCell(*static_cast<TDlgRaster&>(shown).PatternBox, 1);
        shown.reject();
    });
    EXPECT_FALSE(ExecuteFillPatternDialog(pattern, patternColor, backColor, QPoint(200, 200)));
    EXPECT_EQ(pattern, 6);
}

// An admixture first sign loses its second when the dialog opens; OK with first sign 0 clears
// the second.
TEST(DictionarySignDialog, SecondSignRules)
{
    const TW_SignRegistriesScope registries;
    // Declared before the hook scope, so the scope ends while the library it was given still
    // exists.
    TDialogSignLibraries signs;
    TBorlexHookScope<IBorlexSignLibraries> scope(signs);
    TCodeEditSign sign;
    sign.SignTab = u"BRLXDEF"_s;
    sign.SignNr1 = 5;
    sign.SignNr2 = 8;
    {
        TDlgWbSigParam dialog(sign, false, false);
        dialog.Setup();
        EXPECT_EQ(dialog.WorkDP.SignNr2, 0);
        EXPECT_FALSE(dialog.RBSign2->isEnabled());
        EXPECT_TRUE(dialog.CBSignTabs->isHidden());
    }
    // Without a first sign (0 is no sign of the table) OK clears the second one chosen.
    sign.SignNr1 = 0;
    OnNextModal([](QDialog& shown) {
        auto& dialog = static_cast<TDlgWbSigParam&>(shown);
        EXPECT_TRUE(dialog.RBSign2->isEnabled());
        dialog.RBSign2->setChecked(true);
        // Goes to the second sign because RBSign2 is checked. Cells count from 0 and signs from 1,
        // so cell 8 is sign 9.
        ClickSignCell(*dialog.SignBox, 8);
        EXPECT_EQ(dialog.WorkDP.SignNr2, 9);
        // Goes back to the first sign without picking one, so it stays 0 and OK has to drop the 9
        // chosen above. The transparent flag is the counter-check: it comes back set, so the zeros
        // are a result of OK and not of a cancelled dialog.
        dialog.RBSign1->setChecked(true);
        dialog.CbxTransparent->setChecked(true);
        dialog.ButtonOK->click();
    });
    EXPECT_TRUE(ExecuteCodeSignDialog(sign, QPoint(200, 200), 1561, false, false, true));
    EXPECT_EQ(sign.SignNr1, 0);
    EXPECT_EQ(sign.SignNr2, 0);
    EXPECT_TRUE(sign.Transparent);

    // The standard pattern takes the sign's own colours.
    sign.SignNr1 = 4;
    sign.BackCol = 0xFFu;
    TDlgWbSigParam dialog(sign, false, false);
    dialog.Setup();
    EXPECT_TRUE(dialog.RBFCBack->isChecked());
    // Replaces the 0xFF set above with the library's 0x123456 and sets the pen colour to 0. The
    // colour box is locked, since the colours now come from the sign table.
    dialog.RBFCDef->setChecked(true);
    EXPECT_EQ(dialog.WorkDP.BackCol, 0x123456u);
    EXPECT_EQ(dialog.WorkDP.PenCol, 0u);
    EXPECT_FALSE(dialog.ColorBox->isEnabled());
}
