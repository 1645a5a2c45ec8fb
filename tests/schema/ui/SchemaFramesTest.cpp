/*
 * Opens the property frames on small hand-made schema objects, drives their edits, lists and grids
 * from code, and reads the objects back to see what was written. Most tests follow one path: build
 * definitions or a table with the helpers, wrap the object in a TFrameOn, change a widget, then
 * compare the model with the expected values. Many also check the reverse, that opening a frame
 * leaves the object's saved bytes or lists as they were. Some state is global to the program
 * (system definitions, mask registration, unit system, dialog hooks), so tests install it before
 * opening the frame and put it back or free it afterwards. The grid factory is installed during
 * static initialisation, so it is ready before a test asks for a grid.
 */
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameTestSupport.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/ui/TWFRM_TableStructure.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/ui/EditorUiHooks.h"
#include "editor/ui/TWFRM_InputMasksRef.h"
#include "editor/ui/TWFRM_ObjectType.h"
#include "foundation/model/TWHint_DblClickSelect.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TWFRM_HintDblClickSelect.h"
#include "gui/TWFRM_LocalizeString.h"
#include "schema/fields/TWFrame_FieldDefUnits.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_InputMasksRef.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TWFrame_SingleRecordView.h"
#include "schema/tables/TWFrame_TableCompareView.h"
#include "schema/tables/TWFrame_TableStructuresCollection.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/ui/SchemaFrameHooks.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "schema/ui/TWFRM_FieldDef_FieldUnit.h"
#include "schema/ui/TWFRM_FieldDefs_LocStrs.h"
#include "schema/ui/TWFRM_ObjectTypeInputCategory.h"
#include "schema/ui/TWFRM_ObjectTypeVars.h"
#include "schema/ui/TWFRM_ObjectTypeVersionOptionSet.h"
#include "schema/ui/TWFRM_SingleRecordView.h"
#include "schema/ui/TWFRM_Table.h"
#include "schema/ui/TWFRM_TableCompareView.h"
#include "schema/ui/TWFRM_TableStructuresRef.h"
#include "shell/ui/FoundationFrameRegistration.h"
#include "shell/ui/SchemaFrameRegistration.h"

#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The frames make their grids through the grid factory the program installs.
static const bool GridFactoryInstalled = (EditorUi_InstallHooks(), true);

namespace SchemaFramesTestDetail {

using Definitions = TWClass_ObjectTypeDefinitions;

// Fixes the two numeric arguments so that a test names only the frame class. The object to show
// goes to the constructor, and the frame is reached through the member Frame.
template <class TFrame> using TFrameOn = TPropertyFrameOn<TFrame, 600, 700>;

// The display name is derived from the descriptor, so "BH" gets "BH name". The list tests rely on
// the two being different to tell which one a frame shows.
TWClass_ObjectType* AddObjectType(Definitions& definitions, const QString& descriptor)
{
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(descriptor);
    objectType->SetDisplayNameCLDefault(descriptor + u" name"_s);
    return objectType;
}

// Tab_Type defaults to 1, one of the types that may carry an investigation type. Tests that depend
// on another type pass it explicitly.
TWClass_TableStructure* AddTable(Definitions& definitions, const QString& descriptor, const QString& name,
                                 uint16_t tableType = 1)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetDisplayNameCLDefault(name);
    structure->Description()->SetTab_Type(tableType);
    return structure;
}

// Takes column 0 of the top-level rows in display order, so comparing the result with a list
// checks the sorting as well as the content.
QStringList Texts(const TBorlexCxTreeList* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(0));
    return texts;
}

// Keeps display order too. Only fully checked rows count, so a partially checked one would be left
// out.
QStringList CheckedTexts(const TBorlexCxTreeList* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            texts.append(list->topLevelItem(i)->text(0));
    }
    return texts;
}

// The text must match exactly, including case and the descriptor in brackets. The first match
// wins, and the result is nullptr when no row has that text.
QTreeWidgetItem* NodeByText(const TBorlexCxTreeList* list, const QString& text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == text)
            return list->topLevelItem(i);
    }
    return nullptr;
}

// Reads the model list and not the widget, in stored order and with the stored letter case. Tests
// use it to see what a frame really wrote.
QStringList Items(const TWClass_StringList* list)
{
    QStringList items;
    for (qsizetype i = 0; i < list->Count(); ++i)
        items.append(list->GetString(i));
    return items;
}

// A fresh object that shows the frame of the class: the class itself, or for a selector class
// an object that names it as its frame.
TW_Borlex* SampleObjectOf(const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder)
{
    // Classes are compared by the address of their meta class object. The selector classes handled
    // here only pick a frame, so a sample has to be an object of another class that is shown with
    // it.
    if (&cls == &TWFrame_TableStructuresCollection::StaticClass()) {
        holder = TW_Borlex::CreateRoot<TWClass_TableStructures>();
        return holder.get();
    }
    if (&cls == &TWHint_DblClickSelect::StaticClass()) {
        holder = TW_Borlex::CreateRoot<TWClass_StringList>();
        return holder.get();
    }
    if (&cls == &TWFrame_FieldDefUnits::StaticClass()) {
        holder = TW_Borlex::CreateRoot<TWClass_FieldDef>();
        return holder.get();
    }
    if (&cls == &TWFrame_TableCompareView::StaticClass()) {
        holder = TW_Borlex::CreateRoot<TWClass_Table>();
        return holder.get();
    }
    if (&cls == &TWFrame_SingleRecordView::StaticClass()) {
        // A record lives inside its table, so the holder must own the table while the record is
        // what gets returned. Moving the unique_ptr does not move the table itself, so the record
        // pointer taken before the move stays valid.
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        TW_Borlex* record = table->AppendRecord();
        holder = std::move(table);
        return record;
    }
    // The general case: the frame's class can be shown directly. A newly registered selector class
    // needs its own branch above, otherwise the sample would be the selector itself.
    holder = TW_Borlex::CreateRoot(cls);
    return holder.get();
}

} // namespace SchemaFramesTestDetail

using namespace SchemaFramesTestDetail;

// Every frame of the foundation and the schema opens on a fresh object of its class and, filled
// and left alone, writes nothing into it.
TEST(SchemaFrames, EveryRegisteredFrameOpensAndWritesNothing)
{
    // Both registrations fill the same local registry, so one run covers the foundation and the
    // schema frames together.
    TBorlexFrameClasses registry;
    RegisterFoundationFrameClasses(registry);
    RegisterSchemaFrameClasses(registry);
    // A lower bound is enough here. It keeps the test from passing on an empty registry, where
    // there would be no frame to open.
    ASSERT_GE(registry.Entries().size(), 10u);
    ExpectEveryFrameOpensAndWritesNothing(registry, SampleObjectOf);
}

TEST(SchemaFrames, LocalizeStringShowsItsLanguageAndStoresTrimmedText)
{
    auto strings = TW_Borlex::CreateRoot<TWClass_LocalizeStrings>();
    strings->SetString(gstr_france, u"Forage"_s);
    // Only one language was set, so the item sits at index 0. The collection hands out its items
    // as a more general type, hence the cast and the check before the item is used.
    auto* item = dynamic_cast<TWClass_LocalizeString*>(strings->CollectionItemClass(0));
    ASSERT_NE(item, nullptr);
    TFrameOn<TWFRM_LocalizeString> f(item);
    EXPECT_EQ(f.Frame->LBLegend()->text(), item->GetUserClassName());
    EXPECT_FALSE(item->GetUserClassName().isEmpty());
    EXPECT_EQ(f.Frame->Edit()->text(), u"Forage"_s);
    // Setting the text is enough to write through to the object, with no focus change or end of
    // editing in between.
    f.Frame->Edit()->setText(u"  Sondage  "_s);
    EXPECT_EQ(item->GetContent(), u"Sondage"_s);
    // Reading through the collection shows that the edited item is the one stored for that
    // language and not a detached copy.
    EXPECT_EQ(strings->GetString(gstr_france), u"Sondage"_s);
}

namespace SchemaFramesTestDetail {

// One object type, "BH", with an empty table list, and four tables of types 1, 2, 6 and 4. Defs
// must stay declared before ObjectType, because members are initialised in declaration order and
// the second uses the first.
struct TTablesFixture
{
    std::unique_ptr<Definitions> Defs = TW_Borlex::CreateRoot<Definitions>();
    TWClass_ObjectType* ObjectType = AddObjectType(*Defs, u"BH"_s);

    TTablesFixture()
    {
        AddTable(*Defs, u"W1STAMM"_s, u"general"_s);
        AddTable(*Defs, u"W1LAYER"_s, u"Layers"_s, 2);
        AddTable(*Defs, u"W1WATER"_s, u"water"_s, 6);
        AddTable(*Defs, u"W1AUX"_s, u"Auxiliary"_s, 4);
    }
};

} // namespace SchemaFramesTestDetail

// Checked tables first, each group alphabetically; descriptors match whatever their case.
TEST(SchemaFrames, TableStructuresRefChecksListedTablesIgnoringCase)
{
    TTablesFixture fix;
    TWClass_StringList* tables = fix.ObjectType->TableNames();
    tables->AddString(u"w1layer"_s);
    tables->AddString(u"W1STAMM"_s);
    TFrameOn<TWFRM_TableStructuresRef> f(tables);
    // Sorting ignores case: "general" comes before "Layers", although a plain character comparison
    // would put the capital L first. The unchecked group starts again at A, so "Auxiliary" follows
    // "Layers".
    EXPECT_EQ(Texts(f.Frame->TablesList()), (QStringList{u"general (W1STAMM)"_s, u"Layers (W1LAYER)"_s,
                                                         u"Auxiliary (W1AUX)"_s, u"water (W1WATER)"_s}));
    EXPECT_EQ(CheckedTexts(f.Frame->TablesList()),
              (QStringList{u"general (W1STAMM)"_s, u"Layers (W1LAYER)"_s}));
    // The entry keeps its lower-case spelling "w1layer", so matching it to the table does not
    // rewrite it either.
    EXPECT_EQ(Items(tables), (QStringList{u"w1layer"_s, u"W1STAMM"_s})) << "filling writes nothing";

    // A change of check state made in code raises the same item-changed signal as a click, so the
    // frame's own handler does the removal.
    NodeByText(f.Frame->TablesList(), u"Layers (W1LAYER)"_s)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Items(tables), (QStringList{u"W1STAMM"_s})) << "the entry goes whatever its case";
    NodeByText(f.Frame->TablesList(), u"water (W1WATER)"_s)->setCheckState(0, Qt::Checked);
    // A newly checked table goes to the end of the list with the descriptor of the table itself,
    // whatever place its row has on screen.
    EXPECT_EQ(Items(tables), (QStringList{u"W1STAMM"_s, u"W1WATER"_s}));
}

TEST(SchemaFrames, TableStructuresRefOutsideDefinitionsIsEmpty)
{
    // The list is created as a root object, so it has no definitions above it to take tables from.
    // Its own entry "W1STAMM" therefore produces no row, not even an unmatched one.
    auto list = TW_Borlex::CreateRoot<TWClass_StringList>();
    list->AddString(u"W1STAMM"_s);
    TFrameOn<TWFRM_TableStructuresRef> f(list.get());
    EXPECT_EQ(f.Frame->TablesList()->topLevelItemCount(), 0);
}

// The investigation type belongs to table types 1, 8 and 9 only.
TEST(SchemaFrames, TableStructureInvestigationTypeFollowsTheTableType)
{
    TTablesFixture fix;
    TWClass_TableStructure* layers = fix.Defs->TableStructures()->TableStructureByDescriptor(u"W1LAYER"_s);
    // W1LAYER has type 2, which has no investigation type. The frame must show the field empty and
    // disabled but may not erase the stored text just because it was opened.
    layers->Description()->SetTab_InvestigationType(u"stale"_s);
    const QByteArray before = layers->SaveToBytes();
    TFrameOn<TWFRM_TableStructure> f(layers);
    EXPECT_FALSE(f.Frame->EdInvestigationType()->isEnabled());
    EXPECT_TRUE(f.Frame->EdInvestigationType()->text().isEmpty());
    EXPECT_EQ(layers->SaveToBytes(), before) << "showing the frame writes nothing";
    struct TCase
    {
        uint16_t Type;
        bool Enabled;
    };
    // The order matters. Type 8 stores "INV8", which type 3 must then clear; types 9 and 1 store
    // new texts, and type 19 clears the last one. Neighbouring cases differ in type, so each step
    // really changes the combo box and raises its signal.
    for (const TCase& c :
         {TCase{8, true}, TCase{3, false}, TCase{9, true}, TCase{1, true}, TCase{19, false}}) {
        SCOPED_TRACE(c.Type);
        // The type number is kept as item data, so the row is looked up by it. Row positions and
        // type numbers are not the same thing.
        const int index = f.Frame->DdlType()->findData(int(c.Type));
        ASSERT_GE(index, 0);
        f.Frame->DdlType()->setCurrentIndex(index);
        EXPECT_EQ(layers->Description()->Tab_Type(), c.Type);
        EXPECT_EQ(f.Frame->EdInvestigationType()->isEnabled(), c.Enabled);
        if (c.Enabled) {
            f.Frame->EdInvestigationType()->setText(u"INV"_s + QString::number(c.Type));
            EXPECT_EQ(layers->Description()->Tab_InvestigationType(), u"INV"_s + QString::number(c.Type));
        } else {
            // Switching to a type without an investigation type empties the stored property too;
            // disabling the edit alone would leave the old text in the object.
            EXPECT_TRUE(layers->Description()->Tab_InvestigationType().isEmpty());
        }
    }
}

TEST(SchemaFrames, TableStructureLanguageAndTypeLists)
{
    TTablesFixture fix;
    TWClass_TableStructure* general = fix.Defs->TableStructures()->TableStructureByDescriptor(u"W1STAMM"_s);
    // Languages 0 and 1 both show as the first entry and 2 as the second. As two values share a
    // row, the frame must not write the row back on opening, or a stored 0 could turn into 1.
    for (uint16_t language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        general->Description()->SetTab_Language(language);
        TFrameOn<TWFRM_TableStructure> f(general);
        ASSERT_GT(f.Frame->DdlLanguageType()->count(), 1);
        EXPECT_EQ(f.Frame->DdlLanguageType()->currentIndex(), language < 2 ? 0 : 1);
        EXPECT_EQ(general->Description()->Tab_Language(), language);
        // The table types on offer, each with its number.
        ASSERT_EQ(f.Frame->DdlType()->count(), int(TWFRM_TableStructure::OfferedTableTypes().size()));
        // Not every number has an entry: 17 is not on offer, and the last row carries 37. Row
        // counts therefore say nothing about type numbers.
        EXPECT_EQ(f.Frame->DdlType()->findData(17), -1);
        EXPECT_EQ(f.Frame->DdlType()->itemData(f.Frame->DdlType()->count() - 1).toInt(), 37);
    }
    TFrameOn<TWFRM_TableStructure> f(general);
    // The loop left the language at 2, so the frame opens with the second entry selected.
    // Selecting it again would raise no change signal; going through entry 0 first makes the
    // second selection a real change that writes 2.
    f.Frame->DdlLanguageType()->setCurrentIndex(0);
    f.Frame->DdlLanguageType()->setCurrentIndex(1);
    EXPECT_EQ(general->Description()->Tab_Language(), 2);
}

// Each text edit writes its own property; the display name also renames the node.
TEST(SchemaFrames, TableStructureEditsWriteTheirProperty)
{
    TTablesFixture fix;
    TWClass_TableStructure* general = fix.Defs->TableStructures()->TableStructureByDescriptor(u"W1STAMM"_s);
    TFrameOn<TWFRM_TableStructure> f(general);
    EXPECT_EQ(f.Frame->EdDesc()->text(), u"W1STAMM"_s);
    EXPECT_EQ(f.Frame->EdTabName()->text(), u"general"_s);
    // The fixture's only object type lists no tables, so no object type uses this one yet.
    EXPECT_EQ(f.Frame->ObjectTypesList()->count(), 0);
    f.Frame->EdTabName()->setText(u"General data"_s);
    EXPECT_EQ(general->Description()->DisplayNameCLDefault(), u"General data"_s);
    // After each edit the other property is checked as well, which would reveal an edit wired to
    // the wrong setter.
    EXPECT_EQ(general->Description()->Tab_Desc(), u"W1STAMM"_s);
    f.Frame->EdDesc()->setText(u"W1MAIN"_s);
    EXPECT_EQ(general->Description()->Tab_Desc(), u"W1MAIN"_s);
    EXPECT_EQ(general->Description()->DisplayNameCLDefault(), u"General data"_s);
}

TEST(SchemaFrames, TableStructureListsTheObjectTypesUsingIt)
{
    TTablesFixture fix;
    fix.ObjectType->TableNames()->AddString(u"W1STAMM"_s);
    AddObjectType(*fix.Defs, u"WELL"_s)->TableNames()->AddString(u"W1STAMM"_s);
    // PIT uses another table and must not appear. BH and WELL both list W1STAMM and are shown by
    // display name, not by descriptor.
    AddObjectType(*fix.Defs, u"PIT"_s)->TableNames()->AddString(u"W1LAYER"_s);
    TFrameOn<TWFRM_TableStructure> f(fix.Defs->TableStructures()->TableStructureByDescriptor(u"W1STAMM"_s));
    QStringList names;
    for (int i = 0; i < f.Frame->ObjectTypesList()->count(); ++i)
        names.append(f.Frame->ObjectTypesList()->item(i)->text());
    EXPECT_EQ(names, (QStringList{u"BH name"_s, u"WELL name"_s}));
}

// Option bits follow the check marks; option 8 of a layer table asks first.
TEST(SchemaFrames, TableStructureOptionBits)
{
    TTablesFixture fix;
    TWClass_TableStructure* layers = fix.Defs->TableStructures()->TableStructureByDescriptor(u"W1LAYER"_s);
    // Set before the frame opens, so that exactly one row starts checked and its text can be
    // compared.
    layers->Description()->SetTab_Opt(1u << 4);
    // The recorder takes the place of the message dialogs and collects their requests, so that the
    // test can count and read them.
    TMessageDialogRecorder dialogs(mrNo);
    TFrameOn<TWFRM_TableStructure> f(layers);
    ASSERT_EQ(f.Frame->OptionsList()->topLevelItemCount(), 14);
    EXPECT_EQ(CheckedTexts(f.Frame->OptionsList()), (QStringList{u"Schreibsperre"_s}));
    struct TCase
    {
        int Bit;
        bool Check;
        uint32_t Options;
        size_t Questions;
    };
    // The cases build on each other. From 16, checking bit 0 gives 17, unchecking bit 4 gives 1,
    // checking bit 8 gives 257 and checking bit 13 gives 8449. The question count is a running
    // total too: it rises to 1 at bit 8 and stays there for bit 13.
    for (const TCase& c :
         {TCase{0, true, (1u << 4) | 1u, 0}, TCase{4, false, 1u, 0}, TCase{8, true, 1u | (1u << 8), 1},
          TCase{13, true, 1u | (1u << 8) | (1u << 13), 1}}) {
        SCOPED_TRACE(c.Bit);
        f.Frame->OptionNode(c.Bit)->setCheckState(0, c.Check ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(layers->Description()->Tab_Opt(), c.Options);
        EXPECT_EQ(dialogs.Requests.size(), c.Questions);
    }
    // The shown text may be broken into lines while the resource text is not, so line breaks are
    // turned into spaces before comparing. The pair "\r\n" goes first, otherwise a stray "\r"
    // would remain. The work is done on a copy because replace changes its string.
    EXPECT_EQ(QString(dialogs.Requests[0].Text).replace(u"\r\n"_s, u" "_s).replace(u'\n', u' '),
              LocalizedString(9340));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(8122));
}

// A descriptor used twice keeps the frame invalid; a renamed one is passed on to the object
// types of the system definitions.
TEST(SchemaFrames, TableStructureDescriptorValidation)
{
    TMessageDialogRecorder dialogs;
    auto system = TW_Borlex::CreateRoot<Definitions>();
    // The system definitions get their own BH that lists W1AUX. They are separate from the
    // fixture's definitions, so a change seen here can only have been passed on by the frame.
    AddObjectType(*system, u"BH"_s)->TableNames()->AddString(u"W1AUX"_s);
    AddTable(*system, u"W1AUX"_s, u"Auxiliary"_s, 4);
    // Taken before ownership moves to the program, because the unique_ptr is empty afterwards. The
    // pointer is good until the definitions are freed.
    Definitions* global = system.get();
    SetSystemObjectTypeDefinitions(std::move(system));
    // Frees the system definitions on every way out, including the early return of a failed
    // ASSERT. It is declared before the fixture and the frame, so both are destroyed first and the
    // frame does not outlive the definitions it passes changes to.
    struct TRestore
    {
        ~TRestore() { FreeSystemObjectTypeDefinitions(); }
    } restore;

    TTablesFixture fix;
    TWClass_TableStructure* aux = fix.Defs->TableStructures()->TableStructureByDescriptor(u"W1AUX"_s);
    TFrameOn<TWFRM_TableStructure> f(aux);
    // W1WATER already belongs to another table of the fixture, so the edit creates a duplicate.
    f.Frame->EdDesc()->setText(u"W1WATER"_s);
    // With false the check only returns its verdict; with true it also reports the error. Only the
    // second call may therefore add a request.
    EXPECT_FALSE(f.Frame->FrameIsValid(false));
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_FALSE(f.Frame->FrameIsValid(true));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_TRUE(dialogs.Requests[0].Text.contains(u"W1WATER"_s));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(2787));
    // A descriptor that failed the check is not passed on, so the system list still has the old
    // name.
    EXPECT_EQ(Items(global->FindObjectType(u"BH"_s)->TableNames()), (QStringList{u"W1AUX"_s}));

    // Another letter case only is no rename.
    f.Frame->EdDesc()->setText(u"w1aux"_s);
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
    EXPECT_EQ(Items(global->FindObjectType(u"BH"_s)->TableNames()), (QStringList{u"W1AUX"_s}));
    f.Frame->EdDesc()->setText(u"W1EXTRA"_s);
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
    // The requests are not cleared in this test, so the count still stands at the one from the
    // duplicate. Neither of the two accepted names caused a message.
    EXPECT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_TRUE(global->FindObjectType(u"BH"_s)->TableNames()->HasString(u"W1EXTRA"_s, false));
}

TEST(SchemaFrames, ObjectTypeEditsAndOptions)
{
    TTablesFixture fix;
    // Added in the opposite order to the structures and in lower case, so the expectation below
    // tells structure order from list order and shows that case is ignored here too.
    fix.ObjectType->TableNames()->AddString(u"w1water"_s);
    fix.ObjectType->TableNames()->AddString(u"W1STAMM"_s);
    TFrameOn<TWFRM_ObjectType> f(fix.ObjectType);
    EXPECT_EQ(f.Frame->EdDisplayName()->text(), u"BH name"_s);
    EXPECT_EQ(f.Frame->EdDesc()->text(), u"BH"_s);
    EXPECT_EQ(f.Frame->EdVersion()->text(), fix.ObjectType->VersionStr());
    // A new object type: all eight options unchecked.
    ASSERT_EQ(f.Frame->OptionsList()->topLevelItemCount(), 8);
    EXPECT_TRUE(CheckedTexts(f.Frame->OptionsList()).isEmpty());
    // The tables in the order of the structures, checked and read-only.
    EXPECT_EQ(Texts(f.Frame->TablesList()), (QStringList{u"general"_s, u"water"_s}));
    EXPECT_EQ(CheckedTexts(f.Frame->TablesList()).size(), 2);
    EXPECT_FALSE(f.Frame->TablesList()->topLevelItem(0)->flags() & Qt::ItemIsEnabled);

    // The row number is the bit number: rows 2 and 7 give 4 + 128 = 132, and unchecking row 2
    // leaves 128. Inserting a row in the middle of the option list would shift the bits behind it.
    f.Frame->OptionsList()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    f.Frame->OptionsList()->topLevelItem(7)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(fix.ObjectType->Options(), (1u << 2) | (1u << 7));
    f.Frame->OptionsList()->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(fix.ObjectType->Options(), 1u << 7);

    f.Frame->EdDisplayName()->setText(u"Borehole"_s);
    f.Frame->EdDesc()->setText(u"BHX"_s);
    f.Frame->EdVersion()->setText(u"2.1.0"_s);
    EXPECT_EQ(fix.ObjectType->DisplayNameCLDefault(), u"Borehole"_s);
    EXPECT_EQ(fix.ObjectType->Descriptor(), u"BHX"_s);
    EXPECT_EQ(fix.ObjectType->VersionStr(), u"2.1.0"_s);
}

TEST(SchemaFrames, ObjectTypeVersionMustParse)
{
    TMessageDialogRecorder dialogs;
    TTablesFixture fix;
    TFrameOn<TWFRM_ObjectType> f(fix.ObjectType);
    struct TCase
    {
        QString Version;
        bool Valid;
    };
    for (const TCase& c : {TCase{u"1.2.3"_s, true}, TCase{u"1.x.3"_s, false}, TCase{u""_s, false}}) {
        SCOPED_TRACE(c.Version.toStdString());
        // Cleared for each case, so that the count below covers only the message of the current
        // version text.
        dialogs.Requests.clear();
        // The text reaches the object at once and is judged only when FrameIsValid is called.
        // Until then the object can hold a version that does not parse, such as "1.x.3".
        f.Frame->EdVersion()->setText(c.Version);
        EXPECT_EQ(f.Frame->FrameIsValid(true), c.Valid);
        EXPECT_EQ(fix.ObjectType->VersionStr(), c.Version) << "the value stays in the object";
        ASSERT_EQ(dialogs.Requests.size(), c.Valid ? 0u : 1u);
        if (!c.Valid) {
            EXPECT_EQ(dialogs.Requests[0].Text, LocalizedString(8751));
            EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1635));
            EXPECT_EQ(dialogs.Requests[0].DialogType, mtError);
        }
    }
}

// A link to an object type the definitions lack is listed first and can be removed.
TEST(SchemaFrames, ObjectTypeLinkedObjectTypes)
{
    TTablesFixture fix;
    // Added as WELL and then ANC, so the alphabetical order expected below cannot come from the
    // order of creation.
    AddObjectType(*fix.Defs, u"WELL"_s);
    AddObjectType(*fix.Defs, u"ANC"_s);
    fix.ObjectType->LinkedObjectTypes()->AddString(u"GONE"_s);
    fix.ObjectType->LinkedObjectTypes()->AddString(u"well"_s);
    TFrameOn<TWFRM_ObjectType> f(fix.ObjectType);
    const QStringList texts = Texts(f.Frame->LinkedObjectTypesList());
    // Four rows: the missing GONE and the three defined types, with the shown type BH itself among
    // them.
    ASSERT_EQ(texts.size(), 4);
    // No object type exists to supply a display name, so the row shows only the descriptor in
    // brackets. The others read "name [descriptor]".
    EXPECT_EQ(texts[0], u"[GONE]"_s);
    EXPECT_EQ(CheckedTexts(f.Frame->LinkedObjectTypesList()),
              (QStringList{u"[GONE]"_s, u"WELL name [WELL]"_s}));
    // WELL is checked and ANC is not, yet ANC comes first. Unlike the table list, this one does
    // not move checked rows to the top; only missing types go there.
    EXPECT_TRUE(texts.indexOf(u"ANC name [ANC]"_s) < texts.indexOf(u"WELL name [WELL]"_s));
    EXPECT_EQ(Items(fix.ObjectType->LinkedObjectTypes()), (QStringList{u"GONE"_s, u"well"_s}));

    f.Frame->LinkedObjectTypesList()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // Unchecking the row is the way to get rid of a link whose object type no longer exists.
    EXPECT_EQ(Items(fix.ObjectType->LinkedObjectTypes()), (QStringList{u"well"_s}));
    NodeByText(f.Frame->LinkedObjectTypesList(), u"ANC name [ANC]"_s)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Items(fix.ObjectType->LinkedObjectTypes()), (QStringList{u"well"_s, u"ANC"_s}));
    // Unchecking removes the exact descriptor only.
    NodeByText(f.Frame->LinkedObjectTypesList(), u"WELL name [WELL]"_s)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Items(fix.ObjectType->LinkedObjectTypes()), (QStringList{u"well"_s, u"ANC"_s}));
}

TEST(SchemaFrames, DocumentDescriptionHasNoLinks)
{
    TTablesFixture fix;
    AddObjectType(*fix.Defs, u"WELL"_s);
    // The option is set before the frame opens, because the link list is expected to be empty
    // right from the start.
    fix.ObjectType->SetItemOption(TWClass_ObjectType::PropOptions,
                                  TWClass_ObjectType::otopt_DocumentDescription, true);
    TFrameOn<TWFRM_ObjectType> f(fix.ObjectType);
    // Other object types exist that could be linked, so the empty list comes from the option and
    // not from a lack of candidates.
    EXPECT_EQ(f.Frame->LinkedObjectTypesList()->topLevelItemCount(), 0);
    EXPECT_EQ(CheckedTexts(f.Frame->OptionsList()).size(), 1);
}

TEST(SchemaFrames, InputCategoryStoresTrimmedTexts)
{
    auto category = TW_Borlex::CreateRoot<TWClass_ObjectTypeInputCategory>();
    category->SetCategoryCode(u"A"_s);
    category->SetCategoryName(u"Drilling"_s);
    TFrameOn<TWFRM_ObjectTypeInputCategory> f(category.get());
    EXPECT_EQ(f.Frame->EDCode()->text(), u"A"_s);
    EXPECT_EQ(f.Frame->EDName()->text(), u"Drilling"_s);
    f.Frame->EDName()->setText(u" Sampling "_s);
    EXPECT_EQ(category->CategoryName(), u"Sampling"_s);
    // The name edit must leave the code alone; the next step then changes the code through its own
    // edit.
    EXPECT_EQ(category->CategoryCode(), u"A"_s);
    f.Frame->EDCode()->setText(u" B2"_s);
    EXPECT_EQ(category->CategoryCode(), u"B2"_s);
}

TEST(SchemaFrames, VersionOptionSetListsAndMessage)
{
    auto option = TW_Borlex::CreateRoot<TWClass_ObjectTypeVersionOptionSet>();
    option->SetErrorType(1);
    option->SetValidVersion(u"2.0.0"_s);
    option->VersionMessage()->SetString(gstr_english, u"Please update"_s);
    TFrameOn<TWFRM_ObjectTypeVersionOptionSet> f(option.get());
    EXPECT_EQ(f.Frame->DdlActionType()->count(), 1);
    EXPECT_EQ(f.Frame->DdlActionType()->itemText(0), u"OnOpenDB"_s);
    EXPECT_EQ(f.Frame->DdlErrorType()->count(), 2);
    // The stored error type is also the row index, so 1 selects the second of the two entries and
    // choosing row 0 below stores 0.
    EXPECT_EQ(f.Frame->DdlErrorType()->currentIndex(), 1);
    EXPECT_EQ(f.Frame->EdValidVersion()->text(), u"2.0.0"_s);
    EXPECT_EQ(f.Frame->MemVersionMessage()->toPlainText(), u"Please update"_s);

    f.Frame->DdlErrorType()->setCurrentIndex(0);
    EXPECT_EQ(option->ErrorType(), 0);
    f.Frame->EdValidVersion()->setText(u"2.1.0"_s);
    EXPECT_EQ(option->ValidVersion(), u"2.1.0"_s);

    // The translations dialog edits the message; the memo shows the result.
    QString caption;
    // The hook takes the place of the modal dialog: it notes the title, changes the strings in
    // place and returns true. The previous hook comes back as the result and is kept for
    // restoring.
    TLocalizeStringsDialogHook old = SetLocalizeStringsDialogHook(
        [&caption](TWClass_LocalizeStrings* strings, const QString& title, const QPoint&) {
            caption = title;
            strings->SetString(gstr_english, u"Update first"_s);
            return true;
        });
    // Called directly rather than by giving the memo focus, which would depend on the window being
    // active.
    f.Frame->MemVersionMessageEnter();
    // Restored before the checks, since the lambda holds a reference to the local caption and must
    // not stay installed once the test has ended.
    SetLocalizeStringsDialogHook(old);
    EXPECT_EQ(caption, LocalizedString(1880));
    EXPECT_EQ(f.Frame->MemVersionMessage()->toPlainText(), u"Update first"_s);
    EXPECT_EQ(option->VersionMessage()->GetString(gstr_english), u"Update first"_s);
}

namespace SchemaFramesTestDetail {

// Builds a table of text fields only. The order of the names is the column order, which AddRow and
// the cell checks count on.
std::unique_ptr<TWClass_Table> MakeTable(const QStringList& fieldNames)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->Description()->SetTab_Desc(u"T1"_s);
    table->TableStructure()->Description()->SetTab_Type(1);
    for (const QString& name : fieldNames)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 40, QString());
    return table;
}

// Values go in by position: the first to the first field name given to MakeTable, and so on.
// Fields beyond the end of the list are not set.
TWClass_Record* AddRow(TWClass_Table& table, const QStringList& values)
{
    TWClass_Record* record = table.AppendRecord();
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(i, values[i]);
    return record;
}

// Sets the result of a comparison by hand, so the colour and image tests do not depend on a real
// compare run. Only the record's side is linked; the partner's own compare data is not touched, so
// the frames are opened on the left side.
void Pair(TWClass_Record* record, TWClass_Record* partner, TClassCompareState state)
{
    TW_BorlexCompare* compare = record->Compare_BorlexCompareNeeded();
    compare->CompareState = state;
    compare->CompareResultClass = partner;
    compare->CompareClass = partner;
}

} // namespace SchemaFramesTestDetail

TEST(SchemaFrames, TableFrameMakesOneGrid)
{
    auto table = MakeTable({u"NAME"_s, u"DEPTH"_s});
    AddRow(*table, {u"B1"_s, u"12.5"_s});
    AddRow(*table, {u"B2"_s, u"3"_s});
    const QByteArray before = table->SaveToBytes();
    TFrameOn<TWFRM_Table> f(table.get());
    // Runs the setup explicitly before the grids are counted, so a setup that added another grid
    // to the frame would show up as a count above one.
    f.Frame->RunSetupEdits();
    EXPECT_EQ(f.Frame->findChildren<TBorlexDataGrid*>().size(), 1);
    TBorlexDataGrid* grid = f.Frame->EditGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->columnCount(), 2);
    // The row comes first, then the column: (1, 0) is the name in the second record and (0, 1) the
    // depth in the first.
    EXPECT_EQ(grid->CellText(1, 0), u"B2"_s);
    EXPECT_EQ(grid->CellText(0, 1), u"12.5"_s);
    EXPECT_EQ(table->SaveToBytes(), before);
}

// Equal records light green; in changed records equal cells (ignoring case) light red, changed
// cells red.
TEST(SchemaFrames, TableCompareViewColoursCells)
{
    auto left = MakeTable({u"NAME"_s, u"SOIL"_s});
    auto right = MakeTable({u"NAME"_s, u"SOIL"_s});
    TWClass_Record* same = AddRow(*left, {u"B1"_s, u"Sand"_s});
    TWClass_Record* changed = AddRow(*left, {u"B2"_s, u"Clay"_s});
    TWClass_Record* sameRight = AddRow(*right, {u"B1"_s, u"Sand"_s});
    TWClass_Record* changedRight = AddRow(*right, {u"b2"_s, u"Silt"_s});
    // The states must be set before the frame is opened below. The record state picks the colour
    // scheme; the cell texts matter only for the changed record.
    Pair(same, sameRight, ccmpst_SameClass);
    Pair(changed, changedRight, ccmpst_SameClassPropsDifferent);
    TFrameOn<TWFRM_TableCompareView> f(left.get());
    TBorlexDataGrid* grid = f.Frame->EditGrid();
    ASSERT_NE(grid, nullptr);
    const QColor green(215, 228, 188), lightRed(230, 185, 184), red(217, 151, 149);
    EXPECT_EQ(grid->CellBackground(0, 0), green);
    EXPECT_EQ(grid->CellBackground(0, 1), green);
    // "B2" against "b2" counts as equal, so the cell is light red even though its record has
    // changed. "Clay" against "Silt" differs, so the next cell gets the stronger red.
    EXPECT_EQ(grid->CellBackground(1, 0), lightRed);
    EXPECT_EQ(grid->CellBackground(1, 1), red);
}

TEST(SchemaFrames, SingleRecordViewListsBothSidesFields)
{
    auto left = MakeTable({u"NAME"_s, u"SOIL"_s});
    // COLOUR exists only on the partner's side, which shows whether the view merges the fields of
    // both tables or lists just its own.
    auto right = MakeTable({u"NAME"_s, u"SOIL"_s, u"COLOUR"_s});
    TWClass_Record* record = AddRow(*left, {u"B1"_s, u"Sand"_s});
    TWClass_Record* partner = AddRow(*right, {u"B1"_s, u"Silt"_s, u"grey"_s});
    Pair(record, partner, ccmpst_SameClassPropsDifferent);
    TFrameOn<TWFRM_SingleRecordView> f(record);
    TBorlexCxTreeList* view = f.Frame->RecordView();
    ASSERT_EQ(view->topLevelItemCount(), 3);
    EXPECT_EQ(Texts(view), (QStringList{u"NAME"_s, u"SOIL"_s, u"COLOUR"_s}));
    // Column 1 holds the value of the shown record and not the partner's: "Sand", not "Silt". For
    // COLOUR it stays empty, as the left table has no such field.
    EXPECT_EQ(view->topLevelItem(1)->text(1), u"Sand"_s);
    EXPECT_TRUE(view->topLevelItem(2)->text(1).isEmpty());
    // Only NAME is equal on both sides and gets 423. SOIL differs and COLOUR is missing on the
    // left; both get the same image 452.
    EXPECT_EQ(view->Item(0)->ImageIndex(), 423);
    EXPECT_EQ(view->Item(1)->ImageIndex(), 452);
    EXPECT_EQ(view->Item(2)->ImageIndex(), 452);
}

namespace SchemaFramesTestDetail {

// Reads the names from the field list itself, in stored order, so a test sees what the grid wrote
// and not what it displays.
QStringList FieldNames(const TWClass_FieldDefs& fields)
{
    QStringList names;
    for (qsizetype i = 0; i < fields.Count(); ++i)
        names.append(fields.GetFieldName(i));
    return names;
}

// Two text fields, NAME and SOIL, in rows 0 and 1 of the grid. The tests create a new fixture for
// each frame, so edits do not carry over.
struct TFieldDefsFixture
{
    std::unique_ptr<TWClass_FieldDefs> Fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();

    TFieldDefsFixture()
    {
        Fields->AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
        Fields->AddTextFieldDef(u"SOIL"_s, 40, u"Soil"_s);
        Fields->SetFieldCnt();
    }
};

// Column numbers of the field grid. Column 0 is hidden, so the name is the first visible column; a
// change to the grid's column order has to be followed here.
constexpr int FieldNameColumn = 1;
constexpr int FieldCntColumn = 5;
constexpr int FieldOptColumn = 6;

} // namespace SchemaFramesTestDetail

// A new row counts as the last field, its options 0; names are stored in upper case.
TEST(SchemaFrames, FieldDefsGridAddsAndNamesFields)
{
    TMessageDialogRecorder dialogs;
    TFieldDefsFixture fix;
    TFrameOn<TWFRM_FieldDefs_LocStrs> f(fix.Fields.get());
    TBorlexDataGrid* grid = f.Frame->Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->CellText(1, FieldNameColumn), u"SOIL"_s);
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_FALSE(grid->isColumnHidden(FieldNameColumn));

    // The new row reaches the field list at once, before it has a name. It is the third field, so
    // its count cell shows 3.
    grid->InsertRecord();
    ASSERT_EQ(fix.Fields->Count(), 3);
    EXPECT_EQ(grid->CellText(2, FieldCntColumn), u"3"_s);
    EXPECT_EQ(grid->CellText(2, FieldOptColumn), u"0"_s);
    // EditCell returns true when the value is accepted. The typed " depth " is trimmed and stored
    // as "DEPTH", both in the grid and in the list behind it.
    EXPECT_TRUE(grid->EditCell(2, FieldNameColumn, u" depth "_s));
    EXPECT_EQ(grid->CellText(2, FieldNameColumn), u"DEPTH"_s);
    EXPECT_EQ(FieldNames(*fix.Fields), (QStringList{u"NAME"_s, u"SOIL"_s, u"DEPTH"_s}));
    EXPECT_EQ(fix.Fields->FieldDef(2)->Field_Cnt(), 3);
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
}

// A refused name leaves the row and the list as they were and says why.
TEST(SchemaFrames, FieldDefsGridRefusesBadNames)
{
    struct TCase
    {
        QString Typed;
        uint16_t Text;
    };
    // One name for each reason to refuse: an SQL keyword, a name that starts with a digit, one of
    // eleven letters, and one that equals SOIL apart from case. The second and third share one
    // message.
    for (const TCase& c : {TCase{u"select"_s, 5148}, TCase{u"1A"_s, 8616}, TCase{u"ABCDEFGHIJK"_s, 8616},
                           TCase{u"soil"_s, 1036}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        TMessageDialogRecorder dialogs;
        // Each case starts with a new field list, so the byte comparison cannot be affected by the
        // case before it.
        TFieldDefsFixture fix;
        const QByteArray before = fix.Fields->SaveToBytes();
        TFrameOn<TWFRM_FieldDefs_LocStrs> f(fix.Fields.get());
        EXPECT_FALSE(f.Frame->Grid()->EditCell(0, FieldNameColumn, c.Typed));
        EXPECT_EQ(f.Frame->Grid()->CellText(0, FieldNameColumn), u"NAME"_s);
        EXPECT_EQ(fix.Fields->SaveToBytes(), before);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        // The message quotes the name as it would have been stored, in upper case, and not as it
        // was typed.
        EXPECT_TRUE(dialogs.Requests[0].Text.contains(c.Typed.trimmed().toUpper()));
        // The finished message has the name filled in, so only the resource text before the first
        // "%" can be compared, and at most 12 characters of it.
        const QString expected = LocalizedString(c.Text).section(u'%', 0, 0).left(12);
        EXPECT_TRUE(QString(dialogs.Requests[0].Text).replace(u'\n', u' ').startsWith(expected))
            << dialogs.Requests[0].Text.toStdString();
    }
}

TEST(SchemaFrames, FieldDefsValidationOfTheWholeList)
{
    TMessageDialogRecorder dialogs;
    TFieldDefsFixture fix;
    TFrameOn<TWFRM_FieldDefs_LocStrs> f(fix.Fields.get());
    // A name changed behind the grid is checked when the frame is left.
    f.Frame->Table()->GetRecord(1)->SetValue(FieldNameColumn, u"name"_s);
    EXPECT_FALSE(f.Frame->FrameIsValid(true));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_TRUE(dialogs.Requests[0].Text.contains(u"NAME"_s));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(2787));
    // The refused list has been written back all the same: the object now holds the duplicate, and
    // it is the return value that keeps the frame from being left.
    EXPECT_EQ(FieldNames(*fix.Fields), (QStringList{u"NAME"_s, u"NAME"_s})) << "names go to upper case";
}

TEST(SchemaFrames, FieldDefsDeleteOptionsAndTranslations)
{
    TFieldDefsFixture fix;
    TFrameOn<TWFRM_FieldDefs_LocStrs> f(fix.Fields.get());
    TBorlexDataGrid* grid = f.Frame->Grid();
    // The options cell edits its number as bits.
    QStringList shownNames;
    // Stands in for the bits dialog: it gets the cell's number by reference and sets bit 5, so 0
    // becomes 32. The names it is offered are kept for the check below.
    TOptionBitsDialogHook old =
        SetOptionBitsDialogHook([&shownNames](uint32_t& value, const QString&, const QStringList& names) {
            shownNames = names;
            value |= 1u << 5;
            return true;
        });
    f.Frame->EditFieldOptions(1);
    SetOptionBitsDialogHook(old);
    EXPECT_EQ(shownNames.size(), 25);
    EXPECT_EQ(grid->CellText(1, FieldOptColumn), u"32"_s);
    EXPECT_EQ(fix.Fields->FieldDef(1)->Field_Opt(), 32u);

    // The focused field's long-name translations show below the grid.
    grid->FocusRow(1);
    ASSERT_NE(f.Frame->LocalizeFrame(), nullptr);
    EXPECT_EQ(f.Frame->LocalizeFrame()->GetPropertyClassObject(),
              fix.Fields->FieldDef(1)->Field_LongLocalizeStrings());

    f.Frame->DeleteClick();
    EXPECT_EQ(FieldNames(*fix.Fields), (QStringList{u"NAME"_s}));
    EXPECT_EQ(grid->model()->rowCount(), 1);
}

TEST(SchemaFrames, ObjectTypeVarsGrid)
{
    auto vars = TW_Borlex::CreateRoot<TWClass_ObjectTypeVars>();
    struct TVarRow
    {
        const char16_t* Descriptor;
        int32_t Type;
    };
    // Three variables of types 3, 14 and 13. The type decides which cells can be edited and which
    // are highlighted, so the rows are told apart by it below.
    for (const TVarRow& row : {TVarRow{u"CALC", 3}, TVarRow{u"TEXT", 14}, TVarRow{u"ORDER", 13}}) {
        auto* var = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
        var->SetDescriptor(QString::fromUtf16(row.Descriptor));
        var->SetVarType(row.Type);
    }
    TFrameOn<TWFRM_ObjectTypeVars> f(vars.get());
    TBorlexDataGrid* grid = f.Frame->Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 3);
    constexpr int descField = 0, langField = 4;
    // The language of a type-3 variable cannot be edited, that of type 14 can.
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, langField)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->model()->flags(grid->model()->index(1, langField)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->model()->flags(grid->model()->index(0, descField)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->CellBackground(0, descField).isValid()) << "calculated values are highlighted";
    EXPECT_FALSE(grid->CellBackground(1, descField).isValid());

    // Reads the variables anew on each call, so the same lambda shows the model's order after
    // every button click.
    auto descriptors = [&vars] {
        QStringList list;
        for (qsizetype i = 0; i < vars->Count(); ++i)
            list.append(vars->Var(i)->Descriptor());
        return list;
    };
    // Moving the first row up changes nothing but writes back all the same.
    grid->FocusRow(0);
    f.Frame->MoveUpClick();
    EXPECT_EQ(descriptors(), (QStringList{u"CALC"_s, u"TEXT"_s, u"ORDER"_s}));
    // CALC changes places with TEXT, and the focus moves along with it from row 0 to row 1. A
    // second click would therefore move the same variable again.
    f.Frame->MoveDownClick();
    EXPECT_EQ(descriptors(), (QStringList{u"TEXT"_s, u"CALC"_s, u"ORDER"_s}));
    EXPECT_EQ(grid->FocusedRow(), 1);
    // The last row has nowhere to go, so moving it down leaves the order as it is.
    grid->FocusRow(2);
    f.Frame->MoveDownClick();
    EXPECT_EQ(descriptors(), (QStringList{u"TEXT"_s, u"CALC"_s, u"ORDER"_s}));

    // After the move row 0 is the former TEXT. Its type is still 14 once the descriptor has
    // changed.
    EXPECT_TRUE(grid->EditCell(0, descField, u"STDTEXT"_s));
    EXPECT_EQ(vars->Var(0)->Descriptor(), u"STDTEXT"_s);
    EXPECT_EQ(vars->Var(0)->VarType(), 14);

    // Row 1 is now CALC, so its display names appear below the grid, and it is the variable that
    // DeleteClick removes.
    grid->FocusRow(1);
    ASSERT_NE(f.Frame->LocalizeFrame(), nullptr);
    EXPECT_EQ(f.Frame->LocalizeFrame()->GetPropertyClassObject(),
              vars->Var(1)->DisplayName_LocalizeStrings());
    f.Frame->DeleteClick();
    EXPECT_EQ(descriptors(), (QStringList{u"STDTEXT"_s, u"ORDER"_s}));
    // Two variables are left after the delete, so the new row makes three. The frame is valid even
    // though the test enters nothing into that row.
    grid->InsertRecord();
    EXPECT_EQ(vars->Count(), 3);
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
}

namespace SchemaFramesTestDetail {

// A mask registration installed as the program's for the lifetime of the object.
struct TMaskRegistrationScope
{
    // Owns the registration; the program only gets a plain pointer to it. It must stay declared
    // before Previous, whose initialiser already needs the object.
    std::unique_ptr<TWClass_InputMaskRegistration> Masks =
        TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    IBorlexInputMaskRegistration* Previous = IBorlexInputMaskRegistration::Install(Masks.get());

    TMaskRegistrationScope()
    {
        Masks->AddRegistrationItem(u"GEN1"_s, u"General form"_s, gmaskt_GeneralData, true);
        Masks->AddRegistrationItem(u"FILT1"_s, u"Filter form"_s, gmaskt_FilterData, true);
        Masks->AddRegistrationItem(u"ADD1"_s, u"Another form"_s, gmaskt_GeneralData, false);
    }
    // The destructor body runs before the members are destroyed, so the previous registration is
    // back in place before Masks is deleted and the program is not left with a dangling pointer.
    ~TMaskRegistrationScope() { IBorlexInputMaskRegistration::Install(Previous); }
    TMaskRegistrationScope(const TMaskRegistrationScope&) = delete;
    TMaskRegistrationScope& operator=(const TMaskRegistrationScope&) = delete;

    // Asks for each known form in turn, so the result is in the fixed order GEN1, FILT1, ADD1 and
    // says nothing about the order in the owner's mask list.
    QStringList Listed(const QString& owner) const
    {
        QStringList listed;
        for (const QString& mask : {u"GEN1"_s, u"FILT1"_s, u"ADD1"_s}) {
            if (Masks->InputMaskListHasItem(owner, mask))
                listed.append(mask);
        }
        return listed;
    }
};

} // namespace SchemaFramesTestDetail

// A filter form is usable below a filter table (type 31) and not below a layer table (type 2);
// a listed form that is not usable shows unchecked.
TEST(SchemaFrames, InputMasksRefEnablesByTableType)
{
    TMaskRegistrationScope masks;
    TTablesFixture fix;
    TWClass_TableStructure* filters = AddTable(*fix.Defs, u"W1FILT"_s, u"filters"_s, 31);
    TWClass_TableStructure* layers = fix.Defs->TableStructures()->TableStructureByDescriptor(u"W1LAYER"_s);
    // Puts the filter form on the list of a table that cannot use it. The node is then unchecked
    // in both cases for different reasons: not listed for the filter table, not usable for the
    // layer table.
    masks.Masks->AddToMaskLists(u"W1LAYER"_s, u"FILT1"_s);
    struct TCase
    {
        TWClass_TableStructure* Table;
        bool Enabled;
    };
    for (const TCase& c : {TCase{filters, true}, TCase{layers, false}}) {
        SCOPED_TRACE(c.Table->Description()->Tab_Desc().toStdString());
        TFrameOn<TWFRM_InputMasksRef> f(c.Table->InputMasksRef());
        QTreeWidgetItem* node = NodeByText(f.Frame->MasksList(), u"Filter form (FILT1)"_s);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(bool(node->flags() & Qt::ItemIsEnabled), c.Enabled);
        EXPECT_EQ(node->checkState(0), Qt::Unchecked);
        // A form for general data is not usable below either of the two tables, so enabling
        // depends on the kind of form as well as on the table type.
        EXPECT_FALSE(NodeByText(f.Frame->MasksList(), u"General form (GEN1)"_s)->flags() & Qt::ItemIsEnabled);
    }
    EXPECT_EQ(masks.Listed(u"W1LAYER"_s), (QStringList{u"FILT1"_s})) << "showing changes no list";

    TFrameOn<TWFRM_InputMasksRef> f(filters->InputMasksRef());
    // The form goes on the list kept under the table's descriptor W1FILT, and unchecking takes it
    // off again.
    NodeByText(f.Frame->MasksList(), u"Filter form (FILT1)"_s)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(masks.Listed(u"W1FILT"_s), (QStringList{u"FILT1"_s}));
    NodeByText(f.Frame->MasksList(), u"Filter form (FILT1)"_s)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(masks.Listed(u"W1FILT"_s).isEmpty());
}

// The forms of an object type: listed ones checked first; the object-type frame shows them
// read-only.
TEST(SchemaFrames, ObjectTypeFormsListedFirst)
{
    TMaskRegistrationScope masks;
    TTablesFixture fix;
    masks.Masks->AddToMaskLists(u"BH"_s, u"ADD1"_s);
    TFrameOn<TWFRM_InputMasksRef> f(fix.ObjectType->InputMasksRef());
    // The listed form leads, followed by the others in alphabetical order. An object type is
    // offered all three registered forms.
    EXPECT_EQ(Texts(f.Frame->MasksList()),
              (QStringList{u"Another form (ADD1)"_s, u"Filter form (FILT1)"_s, u"General form (GEN1)"_s}));
    EXPECT_EQ(CheckedTexts(f.Frame->MasksList()), (QStringList{u"Another form (ADD1)"_s}));
    NodeByText(f.Frame->MasksList(), u"General form (GEN1)"_s)->setCheckState(0, Qt::Checked);
    // GEN1 was added after ADD1; it comes first only because Listed asks in its own fixed order.
    EXPECT_EQ(masks.Listed(u"BH"_s), (QStringList{u"GEN1"_s, u"ADD1"_s}));

    // Opened after the change, so it includes the form checked a moment ago. It leaves out the
    // filter form, which is not listed, and shows names without the descriptor.
    TFrameOn<TWFRM_ObjectType> typeFrame(fix.ObjectType);
    EXPECT_EQ(Texts(typeFrame.Frame->MasksList()), (QStringList{u"Another form"_s, u"General form"_s}));
    EXPECT_FALSE(typeFrame.Frame->MasksList()->topLevelItem(0)->flags() & Qt::ItemIsEnabled);
}

namespace SchemaFramesTestDetail {

// The program's unit conversion system, freed at the end of the test.
struct TUnitSystemScope
{
    TUnitSystemScope()
    {
        // The macro names the file while the loader wants its directory, so the file name is cut
        // off.
        LoadUnitConversionSystem(QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath());
    }
    // The unit system is global, so it is freed here even when a failed ASSERT leaves the test
    // early.
    ~TUnitSystemScope() { FreeUnitConversionSystem(); }
    // A copy would free the global unit system a second time when it is destroyed.
    TUnitSystemScope(const TUnitSystemScope&) = delete;
    TUnitSystemScope& operator=(const TUnitSystemScope&) = delete;
};

// Type "N" with decimals makes a field that counts as Double, the only kind whose unit is checked.
// The tests need this, because for other types the validation would report nothing.
std::unique_ptr<TWClass_FieldDef> DoubleField(const QString& unit)
{
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    field->SetField_Name(u"DEPTH"_s);
    field->SetField_Type(u"N"_s);
    field->SetField_Len(20);
    field->SetField_Dec(4);
    field->SetPVString(TWClass_FieldDef::PropField_Unit, unit);
    return field;
}

} // namespace SchemaFramesTestDetail

// Known units of Double fields get the check image and the large unit panel, unknown ones the
// warning with its hint; other types are not checked.
TEST(SchemaFrames, FieldUnitIsCheckedAgainstTheUnitSystem)
{
    TUnitSystemScope units;
    // Makes sure the unit file was really loaded. Without it "m" would be unknown as well, and the
    // failures below would point at the frame.
    ASSERT_NE(UnitConversionSystem()->FindUnit(u"m"_s), nullptr);
    auto field = DoubleField(u"m"_s);
    ASSERT_TRUE(field->IsDouble());
    TFrameOn<TWFRM_FieldDef_FieldUnit> f(field.get());
    EXPECT_EQ(f.Frame->EdUnit()->text(), u"m"_s);
    struct TCase
    {
        QString Unit;
        int32_t Image;
        QString Hint;
        int PanelHeight;
    };
    // The panel height follows the result in both directions: 185 for "m", 35 for the unknown
    // "qqq", and 185 again for " m ", which is trimmed before the lookup.
    for (const TCase& c :
         {TCase{u"m"_s, 364, QString(), 185}, TCase{u"qqq"_s, 420, LocalizedString(8372), 35},
          TCase{u" m "_s, 364, QString(), 185}}) {
        SCOPED_TRACE(c.Unit.toStdString());
        QString hint;
        // Starts at -1, a value that none of the cases expects, so a validation that fails to set
        // the image is noticed.
        int32_t image = -1;
        f.Frame->OnValidateField_Unit(c.Unit, hint, image);
        EXPECT_EQ(image, c.Image);
        EXPECT_EQ(hint, c.Hint);
        EXPECT_EQ(f.Frame->PanUnits()->height(), c.PanelHeight);
    }
    f.Frame->EdUnit()->setText(u" km "_s);
    EXPECT_EQ(field->Field_Unit(), u"km"_s);
    f.Frame->EdFieldFmt()->setText(u" 0.00 "_s);
    EXPECT_EQ(field->GetPVString(TWClass_FieldDef::PropField_Fmt), u"0.00"_s);

    auto text = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    // Type "C" is not Double, so even the unknown "qqq" gives image 0 and no hint. The image
    // starts at -1 here too, which shows that the 0 is written by the validation.
    text->SetField_Type(u"C"_s);
    TFrameOn<TWFRM_FieldDef_FieldUnit> g(text.get());
    QString hint;
    int32_t image = -1;
    g.Frame->OnValidateField_Unit(u"qqq"_s, hint, image);
    EXPECT_EQ(image, 0);
    EXPECT_TRUE(hint.isEmpty());
}

// Display units the new unit cannot be converted into are named in the hint and removed when the
// user is done with the unit; half-typed units remove nothing.
TEST(SchemaFrames, FieldUnitChangeDropsUnconvertibleViews)
{
    TUnitSystemScope units;
    auto field = DoubleField(u"m"_s);
    field->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(u"cm"_s);
    // The test makes sense only if "cm" fits "m" to begin with; otherwise the view could be
    // dropped for a reason other than the new unit.
    ASSERT_TRUE(field->Field_ParameterViews()->IsConvertable(u"m"_s));
    TFrameOn<TWFRM_FieldDef_FieldUnit> f(field.get());
    QString hint;
    int32_t image = -1;
    f.Frame->OnValidateField_Unit(u"qqq"_s, hint, image);
    EXPECT_EQ(image, 420);
    // With display units at stake the hint is a different one from that for a merely unknown unit,
    // and it names the unit that would be lost, here "cm".
    EXPECT_EQ(hint, LocalizedStringFmt(8379, {TWVariant(u"cm"_s)}));
    f.Frame->EdUnit()->setText(u"mm"_s);
    // Setting the text raises only the change signal and not editingFinished, just like typing.
    // The view therefore survives a unit it cannot be converted into.
    f.Frame->EdUnit()->setText(u"qqq"_s);
    EXPECT_EQ(field->Field_ParameterViews()->Count(), 1) << "nothing goes while typing";
    f.Frame->EdUnit()->setText(u"mm"_s);
    // The end of editing is raised by hand. "mm" converts to "cm", so the view stays; the same
    // signal after "qqq" removes it.
    Q_EMIT f.Frame->EdUnit()->editingFinished();
    EXPECT_EQ(field->Field_ParameterViews()->Count(), 1);
    f.Frame->EdUnit()->setText(u"qqq"_s);
    Q_EMIT f.Frame->EdUnit()->editingFinished();
    EXPECT_EQ(field->Field_ParameterViews()->Count(), 0);
}

namespace SchemaFramesTestDetail {

// An element edited elsewhere: its panel shows the double-click hint.
class TFrmHintElement : public TW_Borlex
{
    BORLEX_CLASS(TFrmHintElement)
    const TW_MetaClass& GetFrameClass(const TW_Borlex* /*referenceType*/) const override
    {
        // Names the selector class as its frame class, which is how the registry gets from an
        // element of this kind to the hint frame.
        return TWHint_DblClickSelect::StaticClass();
    }
};
BORLEX_CLASS_IMPL(TFrmHintElement, TW_Borlex)

} // namespace SchemaFramesTestDetail

TEST(SchemaFrames, HintFrameShowsTheLayerAndZooms)
{
    TBorlexFrameClasses registry;
    RegisterFoundationFrameClasses(registry);
    auto element = TW_Borlex::CreateRoot<TFrmHintElement>();
    auto other = TW_Borlex::CreateRoot<TWClass_StringList>();
    // The lookup goes through the element's GetFrameClass and must end at the very entry of the
    // hint frame, so the addresses are compared.
    EXPECT_EQ(registry.FindClass(element.get(), nullptr), &FrameClassOf<TWFRM_HintDblClickSelect>());
    // Answers for the one element only. For the other object it returns false, and the frame then
    // leaves its layer label empty while the hint text stays the same.
    TGraphicLayerNameHook old = SetGraphicLayerNameHook([&element](const TW_Borlex* object, QString& name) {
        if (object != element.get())
            return false;
        name = u"Layer 3: Text"_s;
        return true;
    });
    struct TCase
    {
        TW_Borlex* Object;
        QString Layer;
    };
    for (const TCase& c : {TCase{element.get(), u"Layer 3: Text"_s}, TCase{other.get(), QString()}}) {
        TFrameOn<TWFRM_HintDblClickSelect> f(c.Object);
        EXPECT_EQ(f.Frame->LBAuf()->text(), c.Layer);
        EXPECT_EQ(f.Frame->LBHint()->text(), LocalizedString(3095));
    }
    // The hook refers to the local element, so it is taken out again as soon as the labels have
    // been checked.
    SetGraphicLayerNameHook(old);

    // Declared before the owner widget, so it is destroyed after it: the frame created below keeps
    // a pointer to this handler and goes first, together with its parent.
    TBorlexFrameHandler handler;
    std::vector<std::pair<uint16_t, uint16_t>> notes;
    handler.OnNotify = [&notes](uint16_t notification, uint16_t param, TW_Borlex*) {
        notes.emplace_back(notification, param);
    };
    QWidget owner;
    auto* frame =
        static_cast<TWFRM_HintDblClickSelect*>(FrameClassOf<TWFRM_HintDblClickSelect>().Create(&owner));
    // The object and the handler are set before the setup runs, so the handler is already
    // listening while the edits are filled.
    frame->SetPropertyClassObject(element.get(), &handler);
    frame->RunSetupEdits();
    frame->BtZoom()->click();
    // Gives queued events a chance to arrive before counting, in case the button's notification is
    // not delivered directly.
    QApplication::processEvents();
    // Exactly one note also means that opening and filling the frame sent none; the only one comes
    // from the click.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], std::make_pair(uint16_t(fnt_PropertyChange), uint16_t(290)));
}
