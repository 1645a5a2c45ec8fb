/*
 * Installs the default system library into a temporary folder, loads it and checks the input
 * masks, document tables and import filter list that result. The fixture only installs the files
 * and registers the loaders; each test calls LoadSystemLibrary itself, so it can first write
 * settings, swap a loader or damage a file. The tests then reach the loaded objects through global
 * accessors such as InputMaskRegistration, which give null again once the library is freed.
 * TearDown therefore frees the library and puts the former loaders back. ItemsOf and LabelTexts
 * walk a loaded mask for the tests that look at single items.
 */
#include "BorlexTestSupport.h"
#include "MaskTestSupport.h"

#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "measurements/TW_DataSeqImportFilterLoader.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using namespace MaskTestSupport;

namespace DefaultMasksTest {

// Each entry serves as a mask descriptor and, with .WBM added, as the name of the installed file.
const QStringList DefaultMasks{u"BHHEAD"_s,   u"BHLAYER"_s,  u"BHSEP3"_s,   u"BHSAMPLEG"_s,
                               u"TRMSTDT1"_s, u"TRMSVGEO"_s, u"DOC_GEN"_s, u"DOC_DEPT"_s};

// Collects the items of one class over all pages, in page order and then item order. The pointers
// stay owned by the mask, so the result must not be used after the mask is freed.
std::vector<TW_Borlex*> ItemsOf(const TWClass_Mask& mask, const TW_MetaClass& cls)
{
    std::vector<TW_Borlex*> items;
    const TWClass_MaskPages* pages = mask.MaskPages();
    for (qsizetype p = 0; p < pages->Count(); ++p) {
        const TWClass_MaskItems* list = pages->Page(p)->MaskItems();
        for (qsizetype i = 0; i < list->Count(); ++i) {
            TW_Borlex* item = list->At(i)->AsBorlex();
            // Callers cast the returned items with static_cast to the class they asked for; this
            // filter is what makes that cast valid.
            if (item->InheritsFrom(cls))
                items.push_back(item);
        }
    }
    return items;
}

// Asks for English explicitly, so the texts do not depend on the language the program is running
// in.
QStringList LabelTexts(const TWClass_Mask& mask)
{
    QStringList texts;
    for (TW_Borlex* item : ItemsOf(mask, TWClass_MaskItem_Label::StaticClass()))
        texts.append(
            static_cast<TWClass_MaskItem_Label*>(item)->LabelLocalizeStrings()->GetUIString(gstr_english));
    return texts;
}

// The program's system library load with the mask and filter loaders; the loaders the test
// replaced are put back afterwards.
class DefaultLibrary : public ::testing::Test
{
protected:
    // The current slots have to be read before RegisterInputMaskAndFilterLoaders changes them,
    // otherwise TearDown would put back the wrong loaders.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // The trailing slash is part of the value, because tests append file names directly, as in
        // Folder + "MSKREG.SYS".
        Folder = Dir.filePath(u"SYSLIB/"_s);
        PreviousMasks = SystemLibraryLoader(TSystemLibraryStep::sls_InputMasks);
        PreviousFilters = SystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters);
        RegisterInputMaskAndFilterLoaders();
        InstallDefaultSystemLibrary(Folder);
    }
    void TearDown() override
    {
        // Freeing runs through the registered slots, so it has to come before the former loaders
        // return. Some tests have already freed the library in their body, which makes this a
        // second call for them.
        FreeSystemLibrary();
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_InputMasks, PreviousMasks);
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters, PreviousFilters);
    }

    // Removes its folder when the fixture object goes, and googletest builds a new fixture for
    // each test, so a file damaged by one test is not seen by the next.
    QTemporaryDir Dir;
    QString Folder;
    // A slot holds the load function, the free function and a string, so saving it keeps both
    // directions of a step.
    TSystemLibraryLoaderSlot PreviousMasks;
    TSystemLibraryLoaderSlot PreviousFilters;
};

TEST_F(DefaultLibrary, TheMasksAreInstalledAtFirstStartAndRegistered)
{
    // The list holds bare file names without the folder, and it can be checked before anything is
    // loaded.
    const QStringList files = DefaultSystemLibraryFiles();
    EXPECT_TRUE(files.contains(u"MSKREG.SYS"_s));
    for (const QString& mask : DefaultMasks)
        EXPECT_TRUE(files.contains(mask + u".WBM"_s)) << mask.toStdString();
    LoadSystemLibrary(Folder);
    TWClass_InputMaskRegistration* masks = InputMaskRegistration();
    ASSERT_NE(masks, nullptr);
    // Both accessors have to give the same object, not two registrations with equal content.
    EXPECT_EQ(TWClass_InputMaskRegistration::Installed(), masks);
    // Masks are looked up by the descriptor of their owner, which may differ from that of the
    // mask: BOREHOLE gives BHHEAD. Comparing the whole list also fails when a second mask turns up
    // for the owner.
    EXPECT_EQ(masks->MaskDescriptors(u"BOREHOLE"_s), QStringList{u"BHHEAD"_s});
    EXPECT_EQ(masks->MaskDescriptors(u"BHLAYER"_s), QStringList{u"BHLAYER"_s});
    EXPECT_EQ(masks->MaskDescriptors(u"BHSEP3"_s), QStringList{u"BHSEP3"_s});
    EXPECT_EQ(masks->MaskDescriptors(u"BHSAMPLE"_s), QStringList{u"BHSAMPLEG"_s});
    // The borehole of the older SEP standard: its general data and layers. The SEP 3 borehole has
    // none: the masks of a site's own SEP 3 boreholes are the only ones offered for them.
    EXPECT_EQ(masks->MaskDescriptors(u"TRMSTDV1"_s), QStringList{u"TRMSTDT1"_s});
    EXPECT_EQ(masks->MaskDescriptors(u"TRMSVGEO"_s), QStringList{u"TRMSVGEO"_s});
    EXPECT_TRUE(masks->MaskDescriptors(u"ABDBSEP3"_s).isEmpty());
    // The import filters load in the same run; the default library has none of its own.
    ASSERT_NE(DataSeqImportFilters(), nullptr);
    EXPECT_NE(DataSeqImportFilters()->Filters()->FilterByDescriptor(u"SONDUSER"_s), nullptr);
}

// The two document descriptions of a fresh installation: each an object type of the kind, with
// its description table (the document id first, the depths of depth-related documents in fields
// 2 and 3) and its input mask.
TEST_F(DefaultLibrary, TheDocumentDescriptionsComeWithTheirTablesAndMasks)
{
    struct TDescription
    {
        QString Descriptor;
        QStringList Fields;
    };
    // The order of the fields counts, since the lists are compared as a whole. Counted from zero,
    // DOC_DEPT has ADC_ID at 0, DEPTHTOP at 2 and DEPTHBOT at 3.
    const TDescription descriptions[] = {
        {u"DOC_GEN"_s, {u"ADC_ID"_s, u"TITLE"_s, u"AUTHOR"_s, u"REMARK"_s}},
        {u"DOC_DEPT"_s,
         {u"ADC_ID"_s, u"TITLE"_s, u"DEPTHTOP"_s, u"DEPTHBOT"_s, u"PIXHEADTOP"_s, u"PIXHEADBOT"_s, u"PIXTOP"_s,
          u"PIXBOTTOM"_s, u"ANGLE"_s, u"PIXLEFT"_s, u"PIXRIGHT"_s}},
    };
    LoadSystemLibrary(Folder);
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    // The counterexample: without it, a check that answered true for each type would pass the loop
    // below.
    EXPECT_FALSE(definitions->ObjectTypeIsDocumentDescription(u"BOREHOLE"_s));
    for (const TDescription& d : descriptions) {
        SCOPED_TRACE(d.Descriptor.toStdString());
        EXPECT_TRUE(definitions->ObjectTypeIsDocumentDescription(d.Descriptor));
        const TWClass_TableStructure* table = definitions->TableStructureByDescriptor(d.Descriptor);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->Description()->Tab_Type(), 33);
        QStringList fields;
        for (qsizetype i = 0; i < table->FieldDefs()->Count(); ++i)
            fields.append(table->FieldDefs()->FieldDef(i)->Field_Name());
        EXPECT_EQ(fields, d.Fields);
        // For these types the mask carries the same descriptor as its table, and it is the only
        // one registered.
        EXPECT_EQ(InputMaskRegistration()->MaskDescriptors(d.Descriptor), QStringList{d.Descriptor});
    }
}

// Another loader of the same step, registered before, still runs after the masks have loaded.
TEST_F(DefaultLibrary, AnEarlierLoaderOfTheStepStillRuns)
{
    // The recording loader below is put into the slot first and the program's loaders are
    // registered on top of it, so they have to call it in turn. The expected record has exactly
    // two entries: one load that already sees the registration, then one free.
    std::vector<QString> calls;
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_InputMasks,
                                {[&](const QString&) {
                                     // The registration is queried when the loader runs, so the
                                     // recorded text shows the order of the two loads.
                                     calls.push_back(InputMaskRegistration() ? u"load after masks"_s
                                                                             : u"load before masks"_s);
                                 },
                                 [&] { calls.push_back(u"free"_s); }, QString()});
    // Clears what SetUp registered for this step, so the registration below finds no earlier
    // loader to call and must still load the filters.
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters, {});
    RegisterInputMaskAndFilterLoaders();
    LoadSystemLibrary(Folder);
    EXPECT_NE(InputMaskRegistration(), nullptr);
    EXPECT_NE(DataSeqImportFilters(), nullptr);
    FreeSystemLibrary();
    EXPECT_EQ(InputMaskRegistration(), nullptr);
    EXPECT_EQ(calls, (std::vector<QString>{u"load after masks"_s, u"free"_s}));
    // The recording lambdas hold a reference to calls, which ends with this function. They must be
    // out of the slot before TearDown frees the library again, so the slots are put back here and
    // not left to TearDown alone.
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_InputMasks, PreviousMasks);
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters, PreviousFilters);
}

TEST_F(DefaultLibrary, ThePrimaryGeneralDataMaskOfABorehole)
{
    LoadSystemLibrary(Folder);
    TWClass_InputMaskRegistration* masks = InputMaskRegistration();
    TWClass_Mask* head = masks->PreparePrimaryMask(u"BOREHOLE"_s, gmaskt_GeneralData, QString());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Descriptor(), u"BHHEAD"_s);
    EXPECT_EQ(head->MaskType, gmaskt_GeneralData);
    EXPECT_EQ(head->MaskPages()->Count(), 2);
    // Stays false if no label contains $%U$, in which case the check inside the loop would never
    // have run.
    bool unitLabel = false;
    for (TW_Borlex* item : ItemsOf(*head, TWClass_MaskItem_Label::StaticClass())) {
        const auto* label = static_cast<TWClass_MaskItem_Label*>(item);
        if (label->LabelLocalizeStrings()->GetUIString(gstr_english).contains(u"$%U$"_s)) {
            unitLabel = true;
            // A label with the unit macro names a field, and that field needs an edit item on the
            // same mask.
            EXPECT_NE(head->FindItem_Edit(label->Field_Name()), nullptr);
        }
    }
    EXPECT_TRUE(unitLabel);
    // Compares pointers: selecting the primary mask automatically has to return the mask already
    // prepared above, not a second instance.
    EXPECT_EQ(masks->LoadBorlexEditMask(u"BOREHOLE"_s, gmaskt_GeneralData,
                                        TMaskSelectionOption::mslop_AutoSelectPrimaryMask),
              head);
}

TEST_F(DefaultLibrary, TheLayerMaskUsesTheCodeListsAndShowsWhereItIs)
{
    LoadSystemLibrary(Folder);
    TWClass_Mask* layer = InputMaskRegistration()->LoadBorlexEditMask(u"BHLAYER"_s, gmaskt_LayerData, {});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Descriptor(), u"BHLAYER"_s);
    EXPECT_EQ(layer->FindItem_Edit(u"SOIL"_s)->ValidationType(), VDictV);
    EXPECT_EQ(layer->FindItem_Edit(u"COLOUR"_s)->ValidationType(), VDictV);
    EXPECT_EQ(layer->FindItem_Edit(u"CONSIST"_s)->ValidationType(), VDictComboV);
    EXPECT_TRUE(layer->FindItem_Edit(u"COMMENTS"_s)->IsMemoEdit());
    const QStringList labels = LabelTexts(*layer);
    for (const QString& macro : {u"$RecIdx$"_s, u"$RecCount$"_s, u"$Prev$"_s})
        EXPECT_TRUE(labels.contains(macro)) << macro.toStdString();
    for (TW_Borlex* item : ItemsOf(*layer, TWClass_MaskItem_Label::StaticClass())) {
        const auto* label = static_cast<TWClass_MaskItem_Label*>(item);
        // Works in both directions: $Prev$ has to count as a macro, and a label without a leading
        // dollar sign must not.
        EXPECT_EQ(label->IsMacro(),
                  label->LabelLocalizeStrings()->GetUIString(gstr_english).startsWith(u'$'));
    }
}

TEST_F(DefaultLibrary, TheSampleGridMaskCarriesHelpTexts)
{
    LoadSystemLibrary(Folder);
    TWClass_Mask* grid = InputMaskRegistration()->TryLoadGridMask(u"BHSAMPLE"_s);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Descriptor(), u"BHSAMPLEG"_s);
    EXPECT_FALSE(grid->CanScale());
    const std::vector<TW_Borlex*> edits = ItemsOf(*grid, TWClass_MaskItem_Edit::StaticClass());
    // Keeps the loop below from passing on a mask with few or no edit items.
    EXPECT_GE(edits.size(), 5u);
    for (TW_Borlex* item : edits) {
        const auto* edit = static_cast<TWClass_MaskItem_Edit*>(item);
        // The language is left to the program here, so the test can only ask for some text, not
        // for a certain wording.
        EXPECT_FALSE(edit->ShortHelpLocalizeStrings()->GetUIString(gstr_automatic).isEmpty());
        EXPECT_FALSE(edit->LongHelpLocalizeStrings()->GetUIString(gstr_automatic).isEmpty());
    }
}

TEST_F(DefaultLibrary, EveryInputFieldIsBoundToAFieldOfTheDefaultObjectType)
{
    LoadSystemLibrary(Folder);
    TWClass_InputMaskRegistration* masks = InputMaskRegistration();
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    // Counts the edit items seen, because the nested loops would also pass if no owner or mask
    // were registered; at least 21 are required at the end.
    int checked = 0;
    for (const QString& owner : masks->MaskListOwners()) {
        for (const QString& descriptor : masks->MaskDescriptors(owner)) {
            TWClass_Mask* mask = masks->LoadBorlexMask(descriptor);
            // Runs for each owner, with or without a table. For an owner without one it is the
            // only binding call made here, so its edit items must get their EditFieldDef from it.
            mask->PrepareMaskEditFieldDefInfo(owner);
            const TWClass_TableStructure* table = definitions->TableStructureByDescriptor(owner);
            for (qsizetype p = 0; p < mask->MaskPages()->Count(); ++p) {
                // A table's own masks bind to it through the editor's binding as well.
                if (table)
                    mask->MaskPages()->Page(p)->CreateEditInfo(table);
                // A page counts as available just when the owner has a table: with a null table
                // CreateEditInfo is skipped and the flag has to be false.
                EXPECT_EQ(mask->MaskPages()->Page(p)->MaskPageAvail, table != nullptr);
            }
            for (TW_Borlex* item : ItemsOf(*mask, TWClass_MaskItem_Edit::StaticClass())) {
                const auto* edit = static_cast<TWClass_MaskItem_Edit*>(item);
                EXPECT_NE(edit->EditFieldDef, nullptr)
                    << descriptor.toStdString() << " " << edit->FieldName().toStdString();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 20);
}

TEST_F(DefaultLibrary, EditorSettingsAreReadAtLoadAndTheChoicesWrittenBack)
{
    // Both settings have to be in the registry before LoadSystemLibrary, which reads them.
    ExtReg_WriteInteger(u"ChildWindows\\LOCEDIT"_s, u"EditOptions"_s, u"EditDimension"_s, 1);
    WriteRegistrySection(u"ChildWindows\\LOCEDIT"_s, u"Masktypes"_s, {u"BHLAYER=BHLAYER"_s});
    LoadSystemLibrary(Folder);
    EXPECT_EQ(TWClass_Mask::EditDimension(), 1);
    TWClass_InputMaskRegistration* masks = InputMaskRegistration();
    // The lookup ignores case: bhlayer finds the line stored as BHLAYER.
    EXPECT_EQ(masks->GetIniMask(u"bhlayer"_s, gmaskt_LayerData), u"BHLAYER"_s);
    masks->PutIniMask(u"BHSEP3"_s, u"BHSEP3"_s, gmaskt_SubLayerData);
    FreeSystemLibrary();
    EXPECT_EQ(InputMaskRegistration(), nullptr);
    QStringList lines;
    ReadRegistrySection(u"ChildWindows\\LOCEDIT"_s, u"Masktypes"_s, lines);
    // The key depends on the kind of mask: layer data uses the plain descriptor, sublayer data
    // adds an underscore, so BHSEP3 is stored as BHSEP3_. The line read at load is kept ahead of
    // the new one.
    EXPECT_EQ(lines, (QStringList{u"BHLAYER=BHLAYER"_s, u"BHSEP3_=BHSEP3"_s}));
    // The registry and the static edit dimension are not part of the fixture, so the test has to
    // reset them itself or later tests would load with its settings.
    ExtReg_WriteInteger(u"ChildWindows\\LOCEDIT"_s, u"EditOptions"_s, u"EditDimension"_s, 0);
    TWClass_Mask::SetEditDimension(0);
    Ext_RegEraseSection(u"ChildWindows\\LOCEDIT"_s, u"Masktypes"_s);
}

TEST_F(DefaultLibrary, ADamagedRegistrationIsNamedAndKept)
{
    const QString file = Folder + u"MSKREG.SYS"_s;
    QByteArray damaged = ReadFileBytes(file);
    // Cutting five bytes off the end leaves the start of the file readable, so the load fails
    // partway through.
    damaged.truncate(damaged.size() - 5);
    WriteFileBytes(file, damaged);
    EXPECT_EQ(ErrorNumberOf([&] { LoadSystemLibrary(Folder); }), 10222);
    TWClass_InputMaskRegistration* masks = InputMaskRegistration();
    // The failed load still leaves a registration object behind, marked by LoadFailed. Saving it
    // is refused with an error of its own, since writing the partly read state would replace the
    // file; the byte comparison at the end confirms that the file is untouched.
    ASSERT_NE(masks, nullptr);
    EXPECT_TRUE(masks->LoadFailed());
    EXPECT_EQ(ErrorNumberOf([&] { masks->SaveInputMaskRegistration(Folder); }), 9602);
    EXPECT_EQ(ReadFileBytes(file), damaged);
}

} // namespace DefaultMasksTest
