// The property frames of dictionaries, their codes, signs, code trees and registration items.
#include "../DictionaryTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameTestSupport.h"
#include "SignPickerSteps.h"
#include "TW_SignRegistriesScope.h"

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/translation/TWFrame_DictCodeTransformerTabs.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "dictionaries/ui/DictionariesFrameRegistration.h"
#include "dictionaries/ui/TWFRM_DictCodeTransformFrames.h"
#include "dictionaries/ui/TWFRM_DictionaryFrames.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TSignBox.h"
#include "gui/TWFRM_Collection.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DictionaryFramesTestDetail {

template <class TFrame> using TFrameOn = TPropertyFrameOn<TFrame>;

// Sign 5 of every table is an admixture sign; every sign's table colour is 0x123456.
class TSignLibraries : public IBorlexSignLibraries
{
public:
    // The table name plays no part: number 5 gives type 10 in any table, and other numbers, such
    // as 3 or 9, give type 2.
    int32_t GetSignTypeByNumber(const QString&, int32_t number) const override
    {
        return number == 5 ? 10 : 2;
    }
    // The same value for any sign, so a check on it shows that the table was asked, but not for
    // which sign.
    uint32_t GetSignColorByNumber(const QString&, int32_t) const override { return 0x123456u; }
};

// Records the renames passed on to the data types.
class TRenamedDataTypes : public IBorlexDictionaryDataTypeUsage
{
public:
    bool DICT_COMPLEX_NeedDictionary(const QString&) const override { return false; }
    // A call leaves one entry "old>new", such as "ABC>XYZ", so a test can check the direction of a
    // rename as well as how often it was passed on.
    void DICT_ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                             const QString& newDescriptor) override
    {
        Renames.append(oldDescriptor + u'>' + newDescriptor);
    }
    QStringList Renames;
};

// An index past the end gives null. The tests use the result without a check of their own, so they
// assert the list's count beforehand.
QTreeWidgetItem* TopNode(const TBorlexCxTreeList* list, int index)
{
    return index < list->topLevelItemCount() ? list->topLevelItem(index) : nullptr;
}

// A fresh object that shows the frame of the class (the holder keeps it); for the tabbed frame
// a transformer inside a list of table conversions.
TW_Borlex* SampleObjectOf(const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder)
{
    // Classes are compared by the address of their meta class object, not by name.
    if (&cls == &TWFrame_DictCodeTransformerTabs::StaticClass()) {
        auto transformers = TW_Borlex::CreateRoot<TWClass_DictCodeTransformers>();
        TW_Borlex* transformer = transformers->AddClassToCollection<TWClass_DictCodeTransformer>();
        // The list owns the transformer, so the holder must take the whole list. Moving the
        // unique_ptr leaves the objects where they are, and the returned pointer stays good while
        // the holder keeps the list.
        holder = std::move(transformers);
        return transformer;
    }
    // Whatever the holder kept before is destroyed here, so a sample from an earlier call must no
    // longer be in use.
    holder = TW_Borlex::CreateRoot(cls);
    return holder.get();
}

// The next modal file dialog gets the file name and is accepted.
void AcceptNextFileDialog(const QString& fileName)
{
    // The dialog does not exist yet when this is called: the caller arms the timer, then makes the
    // call that blocks in the dialog's own event loop, where the timer goes on firing. It polls
    // until it finds a dialog, so arm it only when one will follow.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    // The timer is also the context of the connection, so the lambda goes with it. The file name
    // is captured by copy because the function has returned long before the lambda runs.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fileName] {
        QFileDialog* dialog = nullptr;
        // Only a visible file dialog counts; one that exists but is hidden is passed over and the
        // timer keeps waiting.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QFileDialog*>(window); candidate && candidate->isVisible())
                dialog = candidate;
        if (!dialog)
            return;
        // Stopped before the click, so that events handled while the dialog closes cannot start a
        // second round. The timer is inside its own signal here, hence deleteLater instead of
        // delete.
        timer->stop();
        timer->deleteLater();
        // As a user types the name and presses the accept button.
        if (auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s))
            edit->setText(fileName);
        // The button is found by its role, which keeps the test independent of the caption and its
        // language.
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            if (dialog->findChild<QDialogButtonBox*>()->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->click();
    });
    timer->start();
}

} // namespace DictionaryFramesTestDetail

using namespace DictionaryFramesTestDetail;

// Every frame of the dictionaries opens on a fresh object of its class and, filled and left
// alone, writes nothing into it; the program registers the same rows.
TEST(DictionaryFrames, EveryRegisteredFrameOpensAndWritesNothing)
{
    // A registry of the test's own, filled by the one call below, so the count covers just the
    // frames of the dictionaries.
    TBorlexFrameClasses registry;
    RegisterDictionariesFrameClasses(registry);
    // Registering one more frame changes this number. Its sample object then comes from
    // SampleObjectOf, which needs a case of its own if the frame shows only for an object inside a
    // certain owner.
    ASSERT_EQ(registry.Entries().size(), 13u);
    ExpectEveryFrameOpensAndWritesNothing(registry, SampleObjectOf);
}

// Each control writes its own property, trimmed as the frame says.
TEST(DictionaryFrames, CodeAndDefinitionEditsWriteTheirProperty)
{
    auto dictionary = DictionaryTestSupport::MakeDictionary(u"SOIL"_s, {{u"S"_s, u"Sand"_s}});
    TWClass_DictionaryCode* code = dictionary->Codes()->CodeAt(0);
    TFrameOn<TWFRM_DictionaryCode> f(code);
    EXPECT_EQ(f.Frame->EDLong()->text(), u"Sand"_s);
    // These fields lose blanks on both sides: "  fS " is stored as "fS". Other frames keep leading
    // blanks, as the tests of the norm text and the class name show.
    f.Frame->EDCode()->setText(u"  fS "_s);
    f.Frame->EDCodeDB()->setText(u" FS1 "_s);
    f.Frame->EDLong()->setText(u" fine sand "_s);
    EXPECT_EQ(code->Code(), u"fS"_s);
    EXPECT_EQ(code->CodeDB(), u"FS1"_s);
    EXPECT_EQ(code->DefaultLong(), u"fine sand"_s);

    auto def = TW_Borlex::CreateRoot<TWClass_DictionaryCodeDef>();
    TFrameOn<TWFRM_DictionaryCodeDef> d(def.get());
    d.Frame->EDLong()->setText(u" Sand "_s);
    EXPECT_EQ(def->Long(), u"Sand"_s);

    // This frame is opened on the dictionary itself, not on its description object.
    TFrameOn<TWFRM_DictionaryDescription> desc(dictionary.get());
    EXPECT_EQ(desc.Frame->EDDesc()->text(), u"SOIL"_s);
    EXPECT_FALSE(desc.Frame->EDDesc()->isEnabled());
    EXPECT_FALSE(desc.Frame->EDName()->isEnabled());
    EXPECT_TRUE(desc.Frame->EDDelis()->isHidden());
}

// A first sign of an admixture type loses its second sign as soon as the frame shows it; the
// standard colours are the table's colour of the first sign and foreground 0.
TEST(DictionaryFrames, CodeSignRulesAndStandardColours)
{
    // The signs of the code's language (DIN4023): the program's default signs under that name.
    const TW_SignRegistriesScope registries;
    TW_SignRegistriesScope::CopyDefaultLibrary(u"BRLXDEF.SGN"_s, registries.Folder());
    ASSERT_TRUE(
        QFile::rename(registries.Folder() + u"BRLXDEF.SGN"_s, registries.Folder() + u"DIN4023.SGN"_s));
    // The renaming has to come first, since the library is asked for by the name DIN4023.
    SignRegistry()->LoadSignLib(u"DIN4023"_s, false);
    TSignLibraries signs;
    // Declared after the object it installs, so the hook is taken out before that object is
    // destroyed.
    TBorlexHookScope<IBorlexSignLibraries> scope(signs);
    auto def = TW_Borlex::CreateRoot<TWClass_DictionaryCodeDef>();
    def->SetClassLanguage(1);
    TWClass_DictionaryCodeSign* sign = def->Sign();
    // Sign 5 has the admixture type, so the 7 set next is what the frame must clear. Both colours
    // differ from the standard ones, which makes the later switch to standard visible.
    sign->SetSign1(5);
    sign->SetSign2(7);
    sign->SetBackColor(0xFFu);
    sign->SetSignColor(0x00FF00u);
    {
        TFrameOn<TWFRM_DictionaryCodeSign> f(sign);
        EXPECT_EQ(sign->Sign2(), 0);
        EXPECT_FALSE(f.Frame->RBS2()->isEnabled());
        EXPECT_TRUE(f.Frame->RBUser()->isChecked()) << "a foreground colour is user-defined";
        EXPECT_TRUE(f.Frame->BackColBox()->isEnabled());

        // Checking the button writes both colours at once: the background goes from 0xFF to
        // 0x123456 and the foreground from 0x00FF00 to 0.
        f.Frame->RBDefault()->setChecked(true);
        EXPECT_EQ(sign->BackColor(), 0x123456u);
        EXPECT_EQ(sign->SignColor(), 0u);
        EXPECT_FALSE(f.Frame->BackColBox()->isEnabled());

        // Another first sign: the second may be chosen again, and the colours follow the first.
        ClickSignCell(*f.Frame->TheSignBox(), 2);
        // Cells count from 0 and signs from 1, so cell 2 is sign 3. Its type is 2, not the
        // admixture type, and that frees the choice of a second sign.
        EXPECT_EQ(sign->Sign1(), 3);
        EXPECT_TRUE(f.Frame->RBS2()->isEnabled());
        // Both signs are picked in the same box; this button sends the next click to the second
        // one. Cell 8 becomes sign 9 there, and the first sign keeps its 3.
        f.Frame->RBS2()->setChecked(true);
        ClickSignCell(*f.Frame->TheSignBox(), 8);
        EXPECT_EQ(sign->Sign2(), 9);
        EXPECT_EQ(sign->Sign1(), 3);

        f.Frame->EdInt()->SetIntValue(12);
        EXPECT_EQ(sign->Intensity(), 12);
        // Only trailing blanks are cut: " Gr  " is stored as " Gr".
        f.Frame->EdNormText()->setText(u" Gr  "_s);
        EXPECT_EQ(def->Norm(), u" Gr"_s);
        // The user-defined choice comes before the colour is picked, because the standard choice
        // has set the foreground to 0.
        f.Frame->RBUser()->setChecked(true);
        // The box has one entry ahead of the palette's colours, so the palette index is raised by
        // 1.
        PickComboItem(*f.Frame->SignColBox(), int(ColorPalette()->GetColorIndexByColor(0x0000FF)) + 1);
        EXPECT_EQ(sign->SignColor(), 0x0000FFu);
    }
    // Shown again with standard colours, the frame chooses "standard".
    sign->SetSignColor(0);
    // The frame works out its choice from the colours: the table's 0x123456 with foreground 0
    // counts as standard. The first frame is closed by now, so the new one has to read them
    // afresh.
    sign->SetBackColor(0x123456u);
    TFrameOn<TWFRM_DictionaryCodeSign> again(sign);
    EXPECT_TRUE(again.Frame->RBDefault()->isChecked());
}

// The two node types have their own name fields, EDCode for a code and EDClassNode for a class,
// but both write the one node name.
TEST(DictionaryFrames, TreeNodeTypeSwitchesItsControls)
{
    auto node = TW_Borlex::CreateRoot<TWClass_DictionaryTreeNode>();
    // Set before the frame opens, so the checked button shows that the frame reads the type from
    // the node.
    node->SetNodeType(dicttn_code);
    TFrameOn<TWFRM_DictionaryTreeNode> f(node.get());
    EXPECT_TRUE(f.Frame->RB1()->isChecked());
    // isVisibleTo tells whether the control would show together with its frame, so the answer does
    // not depend on a window being open on the screen.
    EXPECT_TRUE(f.Frame->EDCode()->isVisibleTo(f.Frame));
    EXPECT_FALSE(f.Frame->EDClassData()->isVisibleTo(f.Frame));
    f.Frame->EDCode()->setText(u" fS "_s);
    EXPECT_EQ(node->NodeName(), u"fS"_s);
    f.Frame->RB2()->setChecked(true);
    EXPECT_EQ(node->NodeType(), dicttn_class);
    EXPECT_TRUE(f.Frame->EDClassNode()->isVisibleTo(f.Frame));
    EXPECT_FALSE(f.Frame->EDCode()->isVisibleTo(f.Frame));
    f.Frame->EDClassNode()->setText(u" Sands  "_s);
    // A class name keeps its leading blank and loses only the trailing ones, unlike the code
    // above, where " fS " became "fS".
    EXPECT_EQ(node->NodeName(), u" Sands"_s);
    f.Frame->EDClassData()->setText(u"S1 "_s);
    EXPECT_EQ(node->NodeData(), u"S1"_s);
    // The children are edited in an embedded collection frame that works on the node's own list,
    // not on a copy.
    ASSERT_NE(f.Frame->CollectionFrame, nullptr);
    EXPECT_EQ(f.Frame->CollectionFrame->GetPropertyClassObject(),
              static_cast<TW_Borlex*>(node->ChildNodes()));
    // Without a dictionary above the node the code button does nothing.
    f.Frame->SearchCode();
}

namespace DictionaryFramesTestDetail {

// A registration of the dictionaries ABC and DEF in a folder of the test, an object type using ABC
// and data types that record renames.
class TRegisteredDictionaries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        Registration->SetSyslibFolder(Folder.path());
        // Each descriptor gets a file and an item: ABC gives ABC.WSD and the name "ABC name". DEF
        // is there as a descriptor already taken, for the refused rename.
        for (const QString& descriptor : {u"ABC"_s, u"DEF"_s}) {
            DictionaryTestSupport::MakeDictionary(descriptor, {{u"A"_s, u"a"_s}})
                ->SaveBorlexClassToFile(Folder.filePath(descriptor + u".WSD"_s));
            Registration->AddRegistrationItem(descriptor, descriptor + u" name"_s, QString(), 1, 0,
                                              QString());
        }
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        objectType->SetDescriptor(u"BOREHOLE"_s);
        objectType->ObjectTypeDictionaries()->AddString(u"ABC"_s);
        // The definitions own the object type and are moved away below, so only a plain pointer is
        // kept. It must not be used after TearDown.
        ObjectType = objectType;
        SetSystemObjectTypeDefinitions(std::move(definitions));
    }
    // The definitions are system-wide; without this, later tests would still find the BOREHOLE
    // type.
    void TearDown() override { SetSystemObjectTypeDefinitions(nullptr); }

    // The item belongs to the registration. Tests fetch it once at the start, since a renamed item
    // is no longer found under its old descriptor.
    TWClass_DictionaryRegistrationItem* Item(const QString& descriptor) const
    {
        return Registration->GetRegistrationItemByDescriptor(descriptor);
    }
    // Copies the entries in their order, so one comparison checks content, order and number
    // together.
    QStringList ObjectTypeDictionaries() const
    {
        QStringList list;
        for (qsizetype i = 0; i < ObjectType->ObjectTypeDictionaries()->Count(); ++i)
            list.append(ObjectType->ObjectTypeDictionaries()->GetString(i));
        return list;
    }

    // Declared first and so destroyed last: the folder outlives the registration that points to
    // it.
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    TWClass_ObjectType* ObjectType = nullptr;
    TRenamedDataTypes DataTypes;
    // Has to stand after DataTypes, which must be built before it is installed and destroyed only
    // once the hook is gone.
    TBorlexHookScope<IBorlexDictionaryDataTypeUsage> DataTypesScope{DataTypes};
};

} // namespace DictionaryFramesTestDetail

// Adds nothing to the fixture; it only gives the tests below their suite name.
class DictionaryRegistrationItemFrame : public TRegisteredDictionaries
{
};

TEST_F(DictionaryRegistrationItemFrame, LanguageOptionsAndObjectTypes)
{
    TWClass_DictionaryRegistrationItem* item = Item(u"ABC"_s);
    TFrameOn<TWFRM_DictionaryRegistrationItem> f(item);
    ASSERT_GE(f.Frame->DdlTRC()->count(), 2);
    // A combo box signals no change when its current index is set again. Going to 1 and back to 0
    // makes sure that the frame writes entry 0, which is language 1.
    f.Frame->DdlTRC()->setCurrentIndex(1);
    f.Frame->DdlTRC()->setCurrentIndex(0);
    EXPECT_EQ(item->ClassLanguage(), 1);

    ASSERT_EQ(f.Frame->OptionsList()->topLevelItemCount(), 13);
    EXPECT_TRUE(item->AllowCodeChange());
    // The row number is the bit number: row 3 gives 1 << 3 = 8. The option is a restriction, so
    // checking it turns AllowCodeChange off.
    TopNode(f.Frame->OptionsList(), 3)->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(item->AllowCodeChange());
    EXPECT_EQ(item->Options(), 1u << 3);

    ASSERT_EQ(f.Frame->OTList()->topLevelItemCount(), 1);
    QTreeWidgetItem* borehole = TopNode(f.Frame->OTList(), 0);
    // Checked from the start because SetUp put ABC into the list of the object type. The box then
    // removes the descriptor from that list and adds it again, without a validation step in
    // between.
    EXPECT_EQ(borehole->checkState(0), Qt::Checked);
    borehole->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(ObjectTypeDictionaries().isEmpty());
    borehole->setCheckState(0, Qt::Checked);
    EXPECT_EQ(ObjectTypeDictionaries(), QStringList{u"ABC"_s});

    // The group is locked until its check box is set, and the same click writes the flag into the
    // item.
    EXPECT_FALSE(f.Frame->GrpIsDatabaseDictionary()->isEnabled());
    f.Frame->CbxIsDatabaseDictionary()->setChecked(true);
    EXPECT_TRUE(item->IsDatabaseDictionary());
    EXPECT_TRUE(f.Frame->GrpIsDatabaseDictionary()->isEnabled());
}

// ABC renamed to XYZ: the file moves first, then data types and object types follow.
TEST_F(DictionaryRegistrationItemFrame, RenameMovesTheFileThenTheReferences)
{
    TWClass_DictionaryRegistrationItem* item = Item(u"ABC"_s);
    TFrameOn<TWFRM_DictionaryRegistrationItem> f(item);
    EXPECT_EQ(f.Frame->TbxDesc()->maxLength(), 8);
    f.Frame->TbxDesc()->setText(u"XYZ"_s);
    // More than a query: this call carries out the rename typed above. When it returns true, file,
    // item, data types and object types all have the new descriptor.
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(u"ABC.WSD"_s)));
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath(u"XYZ.WSD"_s)));
    EXPECT_EQ(item->Descriptor(), u"XYZ"_s);
    EXPECT_EQ(DataTypes.Renames, QStringList{u"ABC>XYZ"_s});
    EXPECT_EQ(ObjectTypeDictionaries(), QStringList{u"XYZ"_s});
    // The rename is passed on once.
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
    // The second call finds the descriptor unchanged; a repeated rename would make this 2.
    EXPECT_EQ(DataTypes.Renames.size(), 1);

    // A change of letter case only also moves the file.
    f.Frame->TbxDesc()->setText(u"xyz"_s);
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
    // The listing gives the name as it is stored. On a file system that ignores case,
    // QFileInfo::exists would find "xyz.WSD" even if the file were still called "XYZ.WSD".
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::Files).contains(u"xyz.WSD"_s));
    EXPECT_EQ(ObjectTypeDictionaries(), QStringList{u"xyz"_s});
}

// A move that fails, a duplicate and a descriptor that is no plain file name change nothing.
TEST_F(DictionaryRegistrationItemFrame, RefusedRenamesChangeNothing)
{
    TWClass_DictionaryRegistrationItem* item = Item(u"ABC"_s);
    QStringList errors;
    // Bad names and failed moves are reported to this hook while FrameIsValid simply returns
    // false. The lambda refers to the local list, so the previous hook has to be back before the
    // test ends.
    const TApplicationExceptionHook previous = SetApplicationExceptionHook(
        [&](const std::exception& e) { errors.append(GetErrorTextSingleLine(e)); });
    // A duplicate is told in a message dialog instead of through the hook, so the test needs both
    // recorders.
    TMessageDialogRecorder dialogs;
    {
        TFrameOn<TWFRM_DictionaryRegistrationItem> f(item);
        f.Frame->TbxDesc()->setText(u"DEF"_s);
        EXPECT_FALSE(f.Frame->FrameIsValid(true));
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        // Simplified on both sides, so line breaks and repeated blanks do not count, only the
        // wording.
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(),
                  LocalizedStringFmt(5532, {TWVariant(u"DEF"_s)}).simplified());

        // Joined to the folder, both would name a file elsewhere: "../X" in the parent folder,
        // "A/B" in a subfolder.
        for (const QString& bad : {u"../X"_s, u"A/B"_s}) {
            f.Frame->TbxDesc()->setText(bad);
            EXPECT_FALSE(f.Frame->FrameIsValid(true)) << bad.toStdString();
            EXPECT_EQ(item->Descriptor(), u"ABC"_s);
        }
        // One error for each of the two names; the duplicate DEF is not among them, as it came by
        // dialog.
        EXPECT_EQ(errors.size(), 2);
    }
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath(u"ABC.WSD"_s)));
    // Just ABC.WSD and DEF.WSD: no refused attempt has left a file behind.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files).size(), 2);

    // Something else of the new name already there is never written over.
    ASSERT_TRUE(QDir(Folder.path()).mkdir(u"XYZ.WSD"_s));
    {
        // Cleared so that the count below is of this attempt alone.
        errors.clear();
        TFrameOn<TWFRM_DictionaryRegistrationItem> f(item);
        f.Frame->TbxDesc()->setText(u"XYZ"_s);
        EXPECT_FALSE(f.Frame->FrameIsValid(true));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(u"XYZ.WSD"_s)) << errors[0].toStdString();
        EXPECT_EQ(item->Descriptor(), u"ABC"_s);
        // The references follow only after the move, so a failed move leaves no recorded rename
        // and the object type still lists ABC.
        EXPECT_TRUE(DataTypes.Renames.isEmpty());
        EXPECT_EQ(ObjectTypeDictionaries(), QStringList{u"ABC"_s});
    }
    // The directory has to go first, or the next attempt would fail because of it and not because
    // of the permissions.
    ASSERT_TRUE(QDir(Folder.path()).rmdir(u"XYZ.WSD"_s));

    // A folder no one may write: the move fails, and file, item and references stay.
    if (QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner) &&
        !QFileInfo(Folder.filePath(u"probe"_s)).isWritable()) {
        // Permission bits do not stop every user, root for one. An actual attempt to write
        // decides, and if it succeeds the part below is skipped.
        QFile probe(Folder.filePath(u"probe"_s));
        const bool writable = probe.open(QIODevice::WriteOnly);
        if (!writable) {
            errors.clear();
            TFrameOn<TWFRM_DictionaryRegistrationItem> f(item);
            f.Frame->TbxDesc()->setText(u"XYZ"_s);
            EXPECT_FALSE(f.Frame->FrameIsValid(true));
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors[0].contains(u"XYZ.WSD"_s)) << errors[0].toStdString();
            EXPECT_EQ(item->Descriptor(), u"ABC"_s);
            // After the failed move the frame shows the old descriptor again, in step with the
            // item.
            EXPECT_EQ(f.Frame->TbxDesc()->text(), u"ABC"_s);
            EXPECT_TRUE(DataTypes.Renames.isEmpty());
            EXPECT_EQ(ObjectTypeDictionaries(), QStringList{u"ABC"_s});
        }
        // Write permission returns before the probe is removed, and before the temporary folder
        // has to delete its own files. If the probe was never created, the removal just returns
        // false.
        QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(Folder.filePath(u"probe"_s));
    }
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath(u"ABC.WSD"_s)));
    SetApplicationExceptionHook(previous);
}

TEST_F(DictionaryRegistrationItemFrame, ItemsFrameShowsTheCollection)
{
    TFrameOn<TWFRM_DictionaryRegistrationItems> f(Registration->RegistrationItems());
    ASSERT_NE(f.Frame->CollectionFrame, nullptr);
    EXPECT_EQ(f.Frame->CollectionFrame->GetPropertyClassObject(), Registration->RegistrationItems());
    // Only the file goes, its item stays, so the button has a registered dictionary without a file
    // to create.
    QFile::remove(Folder.filePath(u"DEF.WSD"_s));
    // In place before the click, because the closing message would otherwise wait for a user.
    TMessageDialogRecorder dialogs;
    f.Frame->BtnCreate()->click();
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath(u"DEF.WSD"_s)));
    EXPECT_EQ(dialogs.Texts(), QStringList{u"Fertig."_s});
}

// The code list of a field pair: the file is read first, then 9298 asks, and only Yes replaces.
TEST(DictCodeTransformFrames, ImportAsksAndReplacesOnlyOnYes)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"codes.csv"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Fields end at semicolons and keep their blanks, so the first line gives the output code
        // " b". It also shows that the last two fields may be missing; in the second line the
        // final 1 sets the description option.
        out.write("a; b\nc;d;F;1\n");
    }
    auto pair = TW_Borlex::CreateRoot<TWClass_DictCodeTransformDictionary>();
    // An item that is already there shows whether the answer No really leaves the list alone.
    pair->AddSimpleTransformItem(u"x"_s, u"y"_s);
    TFrameOn<TWFRM_DictCodeTransformDictionary> f(pair.get());
    EXPECT_FALSE(f.Frame->CB1()->isHidden());

    TMessageDialogRecorder no(mrNo);
    // Armed before ImportClick, which does not return until the file dialog is closed.
    AcceptNextFileDialog(file);
    f.Frame->ImportClick();
    ASSERT_EQ(no.Requests.size(), 1u);
    EXPECT_EQ(no.Requests[0].Text.simplified(), LocalizedString(9298).simplified());
    ASSERT_EQ(pair->DictCodeTransformItems()->Count(), 1);
    EXPECT_EQ(pair->DictCodeTransformItems()->Item(0)->InputCode(), u"x"_s);

    no.Answer = mrYes;
    AcceptNextFileDialog(file);
    f.Frame->ImportClick();
    // Yes replaces and does not append: two lines give 2 items, where keeping "x" would give 3.
    ASSERT_EQ(pair->DictCodeTransformItems()->Count(), 2);
    EXPECT_EQ(pair->DictCodeTransformItems()->Item(0)->OutputCode(), u" b"_s);
    EXPECT_TRUE(pair->DictCodeTransformItems()->Item(1)->UseDescriptionTag());
}

// The check box follows the text of the alternative field at once: free with "REMARK", locked when
// the field is empty.
TEST(DictCodeTransformFrames, ItemOptionNeedsAnAlternativeField)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DictCodeTransformItem>();
    TFrameOn<TWFRM_DictCodeTransformItem> f(item.get());
    EXPECT_FALSE(f.Frame->CB1()->isEnabled());
    f.Frame->EditAlternativ()->setText(u"REMARK"_s);
    EXPECT_EQ(item->AlternativField(), u"REMARK"_s);
    EXPECT_TRUE(f.Frame->CB1()->isEnabled());
    // A click does nothing on a disabled button, so this also proves that the box can really be
    // used.
    f.Frame->CB1()->click();
    EXPECT_TRUE(item->UseDescriptionTag());
    f.Frame->EditAlternativ()->clear();
    EXPECT_FALSE(f.Frame->CB1()->isEnabled());
    f.Frame->EditOutputCode()->setText(u"Sf"_s);
    EXPECT_EQ(item->OutputCode(), u"Sf"_s);
}

// Inside a list of table conversions a transformer shows its tabs, and its field pairs hide the
// source table and the two destination options.
TEST(DictCodeTransformFrames, InsideTableConversionsThePairHidesTableAndOptions)
{
    auto transformers = TW_Borlex::CreateRoot<TWClass_DictCodeTransformers>();
    auto* transformer = transformers->AddClassToCollection<TWClass_DictCodeTransformer>();
    // The frame depends on where the object stands: inside the list it is the tabbed one, while a
    // transformer of the same class standing alone gets another, as the last check shows.
    EXPECT_EQ(&transformer->GetFrameClass(nullptr), &TWFrame_DictCodeTransformerTabs::StaticClass());
    // Added through its owners, so that the pair has the table conversions above it. Created as a
    // root, it shows CB1, as in the import test.
    auto* pair = transformer->DictCodeTransformDictionaries()
                     ->AddClassToCollection<TWClass_DictCodeTransformDictionary>();
    TFrameOn<TWFRM_DictCodeTransformDictionary> f(pair);
    EXPECT_TRUE(f.Frame->LB3()->isHidden());
    EXPECT_TRUE(f.Frame->EditTableNameInput()->isHidden());
    EXPECT_TRUE(f.Frame->CB1()->isHidden());
    EXPECT_TRUE(f.Frame->CB2()->isHidden());

    TFrameOn<TWFRM_DictCodeTransformerTabs> tabs(transformer);
    EXPECT_EQ(tabs.Frame->Tabs()->count(), 2);
    EXPECT_EQ(tabs.Frame->PairsFrame->GetPropertyClassObject(),
              static_cast<TW_Borlex*>(transformer->DictCodeTransformDictionaries()));
    // The cast is not checked at run time, so it holds only while the first tab's frame is a
    // TWFRM_DictCodeTransformer.
    auto* name = static_cast<TWFRM_DictCodeTransformer*>(tabs.Frame->TransformerFrame)->EditName();
    name->setText(u"Layers"_s);
    EXPECT_EQ(transformer->Name(), u"Layers"_s);

    auto alone = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    EXPECT_NE(&alone->GetFrameClass(nullptr), &TWFrame_DictCodeTransformerTabs::StaticClass());
}
