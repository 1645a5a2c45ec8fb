/*
 * Checks the rules behind the document import's inputs without opening a window: a test fills the
 * controller's public fields and then asks it for its enabled switches, option bits, offered types
 * or run settings. Most tests start from the state made by Ready and change a few fields, so a
 * differing answer can be traced to those fields. The tests of the standards list and of the file
 * search work on real files in a temporary folder, and the preview test applies a standard to file
 * names that need not exist.
 */
#include "archive/commands/TDocumentImportController.h"
#include "documents/standards/TW_DocImportDepth.h"
#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace DocumentImportControllerTest {

using namespace Qt::StringLiterals;

// A window state where every condition of OK holds, for a single document per object.
TDocumentImportController Ready()
{
    // The fields not set here count as well: the tests rely on the controller starting with a
    // target object, user-defined fields and storing in the database switched on, and with several
    // documents, compressing and overwriting switched off.
    TDocumentImportController controller;
    controller.Field = u"SHORTNAME"_s;
    controller.Files = {u"/data/B1.jpg"_s};
    controller.DescriptionType = u"DOC_GEN"_s;
    controller.FolderPath = u"Photos"_s;
    controller.FileType = u"jpg"_s;
    controller.TypeInfo.CanStoreInDB = true;
    return controller;
}

// One row of the OK table. The lambdas capture nothing, so they convert to the plain function
// pointer; Name is printed with a failure to tell the rows apart.
struct TOKCase
{
    const char* Name;
    void (*Change)(TDocumentImportController&);
    bool OK;
};

TEST(DocumentImportController, OKNeedsEveryInput)
{
    // Rows that expect false spoil one input of the ready state. Rows that expect true after a
    // change show a condition that no longer applies, such as the field once user-defined fields
    // are off.
    const TOKCase cases[] = {
        {"ready", [](TDocumentImportController&) {}, true},
        {"no folder path", [](TDocumentImportController& c) { c.FolderPath.clear(); }, false},
        {"blank folder path", [](TDocumentImportController& c) { c.FolderPath = u"  "_s; }, false},
        {"no field while user-defined", [](TDocumentImportController& c) { c.Field.clear(); }, false},
        {"no field, user-defined off",
         [](TDocumentImportController& c) {
             c.Field.clear();
             c.UserDefinedFields = false;
         },
         true},
        {"measuring points need no field",
         [](TDocumentImportController& c) {
             c.Field.clear();
             c.IsTargetObject = false;
         },
         true},
        {"no files", [](TDocumentImportController& c) { c.Files.clear(); }, false},
        {"no description type", [](TDocumentImportController& c) { c.DescriptionType.clear(); }, false},
        {"several documents without a standard",
         [](TDocumentImportController& c) { c.MultipleDocuments = true; }, false},
        {"several documents with a standard",
         [](TDocumentImportController& c) {
             // Compare with the row before: several documents alone block OK, and the name of a
             // standard lifts the block again.
             c.MultipleDocuments = true;
             c.Standard = u"Core photos"_s;
         },
         true},
    };
    for (const TOKCase& test : cases) {
        // A new controller for each row, so that no change carries over into the next one.
        TDocumentImportController controller = Ready();
        test.Change(controller);
        EXPECT_EQ(controller.Enabling().OK, test.OK) << test.Name;
    }
}

TEST(DocumentImportController, SwitchesFollowTheTypeAndTheChoices)
{
    // One controller goes through the steps below in order, and each step builds on the fields set
    // before it. Enabling returns a snapshot, so it has to be asked again after a change.
    TDocumentImportController controller = Ready();
    TDocumentImportEnabling enabling = controller.Enabling();
    EXPECT_FALSE(enabling.CorePhotos);
    EXPECT_FALSE(enabling.StandardsList);
    EXPECT_FALSE(enabling.ShowResults);
    EXPECT_FALSE(enabling.EditStandards);
    EXPECT_FALSE(enabling.Overwrite);
    EXPECT_TRUE(enabling.Compress);
    EXPECT_TRUE(enabling.FieldList);

    // Turns the first picture around: several documents bring the standards and core photos into
    // play, the type now allows editing, and a link replaces the stored copy.
    controller.MultipleDocuments = true;
    controller.TypeInfo.EditDocument = true;
    controller.StoreInDatabase = false;
    enabling = controller.Enabling();
    EXPECT_TRUE(enabling.CorePhotos);
    EXPECT_TRUE(enabling.StandardsList);
    EXPECT_TRUE(enabling.ShowResults);
    EXPECT_TRUE(enabling.EditStandards);
    EXPECT_TRUE(enabling.Overwrite);
    EXPECT_FALSE(enabling.Compress) << "a link is never compressed";

    // Storing is switched on again first, so that the type's ZipOption is the one thing left that
    // can keep Compress off.
    controller.StoreInDatabase = true;
    controller.TypeInfo.ZipOption = 1;
    EXPECT_FALSE(controller.Enabling().Compress) << "the type decides";
    // MultipleDocuments is still true from the step above, so it is the missing target object that
    // takes the core photos away.
    controller.IsTargetObject = false;
    enabling = controller.Enabling();
    EXPECT_FALSE(enabling.CorePhotos) << "measuring points have no core photographs";
    EXPECT_FALSE(enabling.FieldList);
}

TEST(DocumentImportController, StandardTypesAndOptionBits)
{
    struct TCase
    {
        // The rows below fill these members by position; changing their order here would give the
        // columns of booleans another meaning without an error from the compiler.
        bool Target, Multiple, Core, Store, Compress, Overwrite, EditDocument;
        int32_t Types;
        uint32_t Bits;
    };
    // The kind of standard is 0 for a single document, 1 for several core photos of a target
    // object and 2 for several documents otherwise. In the bits, storing gives 4, compressing 1
    // and several documents 16. The last row asks for core photos of measuring points: the wish is
    // dropped, so the kind is 2 and the bits are 4 + 16 = 20.
    const TCase cases[] = {
        {true, false, false, true, false, false, false, 0, 4},
        {true, false, true, true, false, false, false, 0, 4}, // core photos only with several documents
        {true, true, false, true, true, false, false, 2, 1 | 4 | 16},
        {true, true, true, true, false, true, true, 1, 2 | 4 | 8 | 16},
        {true, false, false, false, false, true, false, 0, 0}, // overwrite needs a type that allows editing
        {false, true, true, true, false, false, false, 2, 4 | 16},
    };
    for (const TCase& test : cases) {
        TDocumentImportController controller = Ready();
        controller.IsTargetObject = test.Target;
        controller.MultipleDocuments = test.Multiple;
        controller.CorePhotos = test.Core;
        controller.StoreInDatabase = test.Store;
        controller.Compress = test.Compress;
        controller.Overwrite = test.Overwrite;
        controller.TypeInfo.EditDocument = test.EditDocument;
        EXPECT_EQ(controller.StandardTypes(), test.Types);
        EXPECT_EQ(controller.OptionBits(), test.Bits);
    }
}

TEST(DocumentImportController, OfferedDescriptionTypes)
{
    // The result keeps the order of this list, not that of the type's descriptors: "DOC_MAP,
    // DOC_GEN" below still yields DOC_GEN before DOC_MAP.
    const QStringList database = {u"DOC_GEN"_s, u"DOC_DEPT"_s, u"AD_DEPTH"_s, u"DOC_MAP"_s};
    TDocumentImportController controller = Ready();
    EXPECT_EQ(controller.OfferedDescriptionTypes(database), database) << "a type naming none allows all";
    controller.TypeInfo.Descriptors = u"DOC_MAP, DOC_GEN"_s;
    EXPECT_EQ(controller.OfferedDescriptionTypes(database), QStringList({u"DOC_GEN"_s, u"DOC_MAP"_s}));
    // The descriptors still name DOC_MAP and DOC_GEN here, yet the two depth types are offered:
    // for core photos the need for depths replaces the type's own list.
    controller.MultipleDocuments = true;
    controller.CorePhotos = true;
    EXPECT_EQ(controller.OfferedDescriptionTypes(database), QStringList({u"DOC_DEPT"_s, u"AD_DEPTH"_s}));
    // A type that cannot be stored in the database is offered nothing, even with the core photos
    // still chosen.
    controller.TypeInfo.CanStoreInDB = false;
    EXPECT_TRUE(controller.OfferedDescriptionTypes(database).isEmpty());
}

TEST(DocumentImportController, SettingsOfTheRun)
{
    TDocumentImportController controller = Ready();
    controller.DocumentName = u"Core photo"_s;
    // The type's limit is multiplied by 1024 for the run: 5 becomes 5120, and 0 stays 0, which the
    // run takes as no limit.
    controller.TypeInfo.MaxDBSize = 5;
    TDocumentImportSettings settings = controller.Settings();
    EXPECT_EQ(settings.MaxSize, 5120);
    EXPECT_EQ(settings.FieldName, u"SHORTNAME"_s);
    EXPECT_EQ(settings.FolderPath, u"Photos"_s);
    EXPECT_EQ(settings.DescriptionType, u"DOC_GEN"_s);
    EXPECT_EQ(settings.DocumentName, u"Core photo"_s);
    EXPECT_EQ(settings.Files, controller.Files);
    EXPECT_EQ(settings.FileType, u"jpg"_s);
    // Compared as a whole, not bit by bit, so an option that came on by itself would fail here.
    EXPECT_EQ(settings.Options, uint32_t(dio_StoreInDatabase));
    // Field still holds "SHORTNAME"; the settings leave it out because the switch is off, not
    // because the input is empty.
    controller.UserDefinedFields = false;
    EXPECT_TRUE(controller.Settings().FieldName.isEmpty()) << "the display name is the key";
    controller.TypeInfo.MaxDBSize = 0;
    EXPECT_EQ(controller.Settings().MaxSize, 0);
}

// The standards file offers those of the chosen kind with the default selected; a missing file
// offers none, so OK stays disabled with several documents.
TEST(DocumentImportController, TheStandardsListSelectsTheDefaultOfTheChosenKind)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QString::fromUtf16(DocumentImportRegExStandardsFileName));
    {
        // The writing collection lives in its own block and is gone before the loads, so what the
        // rows below see can come only from the file.
        auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
        const auto add = [&](const QString& name, const QString& expression, TDIRSType type, bool isDefault) {
            TWClass_DocumentImportRegExStandard* standard = standards->AddStandard();
            standard->SetName(name);
            standard->SetRegEx(expression);
            standard->SetDIRSType(type);
            standard->SetIsDefault(isDefault);
        };
        // This standard stands first in the file but is not the default, so that picking the first
        // entry and picking the default give different answers.
        add(u"Core box"_s, u"(?<objectname>\\w+)-(?<depthfrom>[0-9]+)-(?<depthto>[0-9]+)"_s,
            TDIRSType::dirs_Depth, false);
        add(u"Depth (object_from_to)"_s,
            u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.,]+)_(?<depthto>[0-9.,]+)"_s, TDIRSType::dirs_Depth,
            true);
        add(u"General (object_suffix)"_s, u"(?<objectname>[^_]+)_(?<suffix>.+)"_s, TDIRSType::dirs_standard,
            false);
        standards->SaveBorlexClassToFile(file);
    }
    struct TCase
    {
        bool Core;
        QStringList Names;
        int32_t Selected;
    };
    // For core photos the default is the second of two depth standards, hence index 1. The general
    // kind has one standard, which is not marked as default, so nothing is selected and the index
    // is -1.
    const TCase cases[] = {
        {true, {u"Core box"_s, u"Depth (object_from_to)"_s}, 1},
        {false, {u"General (object_suffix)"_s}, -1},
    };
    for (const TCase& test : cases) {
        TDocumentImportController controller = Ready();
        controller.MultipleDocuments = true;
        controller.CorePhotos = test.Core;
        auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
        const TDocumentImportStandardsList list = controller.LoadStandards(*standards, file);
        EXPECT_TRUE(list.FileFound);
        EXPECT_EQ(list.Names, test.Names);
        EXPECT_EQ(list.Selected, test.Selected);
        // Ready names no standard, so OK can become true only because LoadStandards has put the
        // selected one into the controller.
        EXPECT_EQ(controller.Enabling().OK, test.Selected >= 0) << "several documents need a standard";
    }

    TDocumentImportController controller = Ready();
    controller.MultipleDocuments = true;
    // A name left from an earlier choice would satisfy OK. The last check below therefore shows
    // that loading from a missing file clears it.
    controller.Standard = u"left over"_s;
    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    const TDocumentImportStandardsList missing =
        controller.LoadStandards(*standards, folder.filePath(u"none.cfg"_s));
    EXPECT_FALSE(missing.FileFound);
    EXPECT_TRUE(missing.Names.isEmpty());
    EXPECT_EQ(missing.Selected, -1);
    EXPECT_FALSE(controller.Enabling().OK);
}

// The files are found only with a folder and a file type, every part of the type counts, and the
// sub-folders only when asked for.
TEST(DocumentImportController, TheFilesOfTheFolderFollowTheTypeAndTheSubFolders)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // QFile makes no folders, so "box 2" has to exist before the file inside it is opened.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"box 2"_s));
    for (const QString& name : {u"B1.jpg"_s, u"B12.png"_s, u"notes.txt"_s, u"box 2/B7.jpg"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    struct TCase
    {
        QString FileType;
        bool UseFolder, SubFolders;
        QStringList Names;
    };
    // The first two rows lack the type or the folder and find nothing. The others tell the
    // sub-folder switch and the list of types apart; notes.txt lies in the folder throughout and
    // must not turn up.
    const TCase cases[] = {
        {QString(), true, true, {}},
        {u"jpg"_s, false, true, {}},
        {u"jpg"_s, true, false, {u"B1.jpg"_s}},
        {u"jpg"_s, true, true, {u"B1.jpg"_s, u"box 2/B7.jpg"_s}},
        {u"jpg;png"_s, true, false, {u"B1.jpg"_s, u"B12.png"_s}},
    };
    for (const TCase& test : cases) {
        TDocumentImportController controller;
        controller.FileType = test.FileType;
        controller.FindFiles(test.UseFolder ? folder.path() : QString(), test.SubFolders);
        QStringList names;
        // Made relative to the folder, since the temporary path differs from run to run. The lists
        // are compared in order, so the order of the search counts too.
        for (const QString& file : controller.Files)
            names.append(QDir(folder.path()).relativeFilePath(file));
        EXPECT_EQ(names, test.Names) << test.FileType.toStdString();
        // Just the ending is compared, for example ": 2"; the words before it are left open.
        EXPECT_TRUE(controller.FileCountText().endsWith(u": "_s + QString::number(test.Names.size())))
            << controller.FileCountText().toStdString();
    }
}

// The preview applies the chosen standard to the files; without files it tells 5582, and without
// several documents no standard applies.
TEST(DocumentImportController, ThePreviewAppliesTheChosenStandardToTheFiles)
{
    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    TWClass_DocumentImportRegExStandard* depth = standards->AddStandard();
    depth->SetName(u"Depth (object_from_to)"_s);
    depth->SetRegEx(u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.,]+)_(?<depthto>[0-9.,]+)"_s);
    depth->SetDIRSType(TDIRSType::dirs_Depth);
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();

    TDocumentImportController controller = Ready();
    // "overview" has no underscores and does not match, so three files give two results.
    // "B1_0_1,5" shows that a decimal comma is accepted beside the point and that the parameter
    // keeps it as written.
    controller.Files = {u"/data/B12_3.5_4.0.jpg"_s, u"/data/overview.jpg"_s, u"/data/B1_0_1,5.jpg"_s};
    controller.MultipleDocuments = true;
    controller.Standard = depth->Name();
    EXPECT_EQ(controller.ChosenStandard(*standards), depth);
    EXPECT_EQ(controller.Preview(*standards, *results), 0);
    ASSERT_EQ(results->ResultCount(), 2);
    EXPECT_EQ(results->Result(0)->ObjectName(), u"B12"_s);
    EXPECT_EQ(results->Result(0)->Param(u"DEPTHFROM"_s), u"3.5"_s);
    // The pattern would also take the point before "jpg" and give "4.0."; the plain "4.0" shows
    // that the ending is cut off before matching, as "B12" shows for the folder.
    EXPECT_EQ(results->Result(0)->Param(u"DEPTHTO"_s), u"4.0"_s);
    EXPECT_EQ(results->Result(1)->ObjectName(), u"B1"_s);
    EXPECT_EQ(results->Result(1)->Param(u"DEPTHTO"_s), u"1,5"_s);

    // The standard's name and the files are still set; only the switch has changed. The preview
    // succeeds with 0 and must also empty the results of the call before.
    controller.MultipleDocuments = false;
    EXPECT_EQ(controller.ChosenStandard(*standards), nullptr);
    EXPECT_EQ(controller.Preview(*standards, *results), 0);
    EXPECT_EQ(results->ResultCount(), 0);
    controller.Files.clear();
    EXPECT_EQ(controller.Preview(*standards, *results), 5582);
}

} // namespace DocumentImportControllerTest
