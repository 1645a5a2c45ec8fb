/*
 * Exercises import standards, which are regular expressions with named groups that split document
 * file names into an object name and depths or a suffix. Standards are built in memory, checked
 * with ClassIsValid and handed to ProcessExpression, which fills a collection with a result for
 * every file name that matches. A fixture also saves them to a temporary file and reads them back
 * through LoadConfigFile, with type masks, a missing header, a newer version and foreign bytes.
 * Failures are expected as EBorlexError, and a refused load must leave the collection as it was.
 */
#include "BorlexTestSupport.h"
#include "TW_OutsideTools.h"

#include "documents/standards/TW_DocImportDepth.h"
#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TTW_ValidInfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DocumentImportStandardsTest {

// Dots and commas are both admitted in a depth, so 3.5 and 1,5 match alike; the values stay text
// and are not converted to numbers.
const QString DepthExpression = u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.,]+)_(?<depthto>[0-9.,]+)"_s;
// The object name ends at the first underscore and the suffix takes the rest, so a_b_c gives a and
// b_c.
const QString GeneralExpression = u"(?<objectname>[^_]+)_(?<suffix>.+)"_s;

// The caller owns the standard and must keep it alive while ProcessExpression works with it.
// Nothing is validated here, which lets tests build expressions that ClassIsValid would refuse.
std::unique_ptr<TWClass_DocumentImportRegExStandard> MakeStandard(const QString& name,
                                                                  const QString& expression, TDIRSType type)
{
    auto standard = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandard>();
    standard->SetName(name);
    standard->SetRegEx(expression);
    standard->SetDIRSType(type);
    return standard;
}

void AddStandard(TWClass_DocumentImportRegExStandards& standards, const QString& name,
                 const QString& expression, TDIRSType type, bool isDefault = false)
{
    TWClass_DocumentImportRegExStandard* standard = standards.AddStandard();
    standard->SetName(name);
    standard->SetRegEx(expression);
    standard->SetDIRSType(type);
    standard->SetIsDefault(isDefault);
}

// The names come in collection order, so comparing the lists checks the order as well as the
// content.
QStringList Names(const TWClass_DocumentImportRegExStandards& standards)
{
    QStringList names;
    for (qsizetype i = 0; i < standards.StandardCount(); ++i)
        names.append(standards.Standard(i)->Name());
    return names;
}

// The characters of the file as od -c shows them, without the blanks between them.
QString OdCharacters(const QString& fileName)
{
    // Removing blanks also removes those of the file itself, and od folds repeated lines into an
    // asterisk. The result therefore serves to search for a text without blanks, not to compare
    // whole files.
    const TOutsideToolRun run = RunOutsideTool(u"od"_s, {u"-An"_s, u"-c"_s, fileName});
    // An ASSERT would not compile here, because fatal assertions need a function returning void.
    EXPECT_TRUE(OutsideToolSucceeded(run));
    QString characters = run.Output;
    characters.remove(u' ').remove(u'\n');
    return characters;
}

TEST(DocumentImportStandard, ANewStandardIsADepthStandardNamedImportFormat)
{
    auto standard = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandard>();
    EXPECT_EQ(standard->DIRSType(), TDIRSType::dirs_Depth);
    EXPECT_EQ(standard->GetUserClassName(), u"Import format"_s);
    EXPECT_FALSE(standard->IsDefault());
}

struct TValidityCase
{
    const char16_t* Expression;
    TDIRSType Type;
    uint16_t Refusal; // 0: valid
};

TEST(DocumentImportStandard, TheExpressionMustNameTheGroupsOfItsKind)
{
    // A depth standard needs objectname, depthfrom and depthto, else it is refused with 5567. A
    // general one needs just objectname, else 8733, which an empty expression gets too. The second
    // row shows that the case of group names does not matter.
    const TValidityCase cases[] = {
        {u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.]+)_(?<depthto>[0-9.]+)", TDIRSType::dirs_Depth, 0},
        {u"(?<ObjectName>[^_]+)_(?<DepthFrom>[0-9.]+)_(?<DepthTo>[0-9.]+)", TDIRSType::dirs_Depth, 0},
        {u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.]+)", TDIRSType::dirs_Depth, 5567},
        {u"(?<objectname>[^_]+)_(?<suffix>.+)", TDIRSType::dirs_Depth, 5567},
        {u"(?<objectname>[^_]+)_(?<suffix>.+)", TDIRSType::dirs_standard, 0},
        {u"(?<name>[^_]+)_(?<suffix>.+)", TDIRSType::dirs_standard, 8733},
        {u"", TDIRSType::dirs_standard, 8733},
    };
    for (const TValidityCase& c : cases) {
        auto standard = MakeStandard(u"S"_s, QString::fromUtf16(c.Expression), c.Type);
        // A fresh record for each case keeps the number of an earlier refusal out of the
        // comparison.
        TTW_ValidInfo info;
        const bool valid = standard->ClassIsValid(info);
        EXPECT_EQ(valid, c.Refusal == 0) << QString::fromUtf16(c.Expression).toStdString();
        EXPECT_EQ(info.ErrorNumber, c.Refusal) << QString::fromUtf16(c.Expression).toStdString();
    }
}

TEST(DocumentImportStandards, TheValidityCheckSortsTheStandardsByName)
{
    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    AddStandard(*standards, u"b"_s, GeneralExpression, TDIRSType::dirs_standard);
    AddStandard(*standards, u"A"_s, DepthExpression, TDIRSType::dirs_Depth);
    // A was added second, so the order A, b can only come from ClassIsValid. The check changes the
    // collection: an index taken before it may point to another standard afterwards.
    TTW_ValidInfo info;
    EXPECT_TRUE(standards->ClassIsValid(info));
    EXPECT_EQ(Names(*standards), (QStringList{u"A"_s, u"b"_s}));
}

TEST(DocumentImportStandards, RemoveDefaultClearsTheFirstDefault)
{
    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    AddStandard(*standards, u"A"_s, DepthExpression, TDIRSType::dirs_Depth);
    AddStandard(*standards, u"B"_s, GeneralExpression, TDIRSType::dirs_standard, true);
    EXPECT_EQ(standards->DefaultStandard(), standards->Standard(1));
    // Afterwards DefaultStandard returns null; it does not fall back to the first standard.
    standards->RemoveDefault();
    EXPECT_EQ(standards->DefaultStandard(), nullptr);
}

TEST(DocImportDepths, MixedCaseGroupNamesReadObjectAndDepths)
{
    // Blanks count as characters in a pattern, so those around this one must be trimmed before
    // matching or no name would fit.
    auto standard =
        MakeStandard(u"Depth"_s, u"  (?<ObjectName>[^_]+)_(?<DepthFrom>[0-9.,]+)_(?<DEPTHTO>[0-9.,]+)  "_s,
                     TDIRSType::dirs_Depth);
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    // The name readme has no underscore and leaves no entry, not even an empty one. B7 is
    // therefore result 1, although it is the third file.
    results->ProcessExpression(
        {u"/photos/a/B12_3.5_4.0.jpg"_s, u"/photos/readme.txt"_s, u"/photos/B7_1,5_2.jpg"_s}, standard.get());
    ASSERT_EQ(results->ResultCount(), 2);
    const TWClass_DocImportDepth* first = results->Result(0);
    // FileName keeps the whole path, but the groups see neither folder nor extension: otherwise
    // objectname would begin with /photos/a/ and the greedy depthto would take the dot of .jpg and
    // give "4.0." instead of 4.0.
    EXPECT_EQ(first->FileName(), u"/photos/a/B12_3.5_4.0.jpg"_s);
    EXPECT_EQ(first->ObjectName(), u"B12"_s);
    EXPECT_EQ(first->Param(u"DEPTHFROM"_s), u"3.5"_s);
    EXPECT_EQ(first->Param(u"DEPTHTO"_s), u"4.0"_s);
    // Depth to stands before depth from in every walk over the parameters.
    ASSERT_EQ(first->Params().size(), 2u);
    EXPECT_EQ(first->Params()[0].first, u"DEPTHTO"_s);
    // The name is joined by underscores in the order of the parameters, so 3.5 to 4.0 reads
    // 4.0_3.5. An empty argument puts the object name in front, any other text replaces it.
    EXPECT_EQ(first->GetDocumentName(QString()), u"B12_4.0_3.5"_s);
    EXPECT_EQ(first->GetDocumentName(u"Document"_s), u"Document_4.0_3.5"_s);
    EXPECT_EQ(results->Result(1)->GetDocumentName(QString()), u"B7_2_1,5"_s);
}

TEST(DocImportDepths, TheWholeExpressionIsLowerCasedSoEscapesChangeMeaning)
{
    // "\D" (a non-digit) becomes "\d" (a digit): stored standards rely on it.
    auto standard =
        MakeStandard(u"Upper"_s, u"(?<objectname>[A-Z]+)_(?<suffix>\\D+)"_s, TDIRSType::dirs_standard);
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    // Lower-casing also turns [A-Z] into [a-z], and KB still matches, so the match ignores case.
    // The suffix 123 fits the resulting \d+, while top does not.
    results->ProcessExpression({u"KB_123.png"_s, u"KB_top.png"_s}, standard.get());
    ASSERT_EQ(results->ResultCount(), 1);
    EXPECT_EQ(results->Result(0)->FileName(), u"KB_123.png"_s);
    EXPECT_EQ(results->Result(0)->Param(u"SUFFIX"_s), u"123"_s);
}

TEST(DocImportDepths, AGroupTheExpressionLacksGivesAnEmptyValue)
{
    auto standard =
        MakeStandard(u"Half"_s, u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.]+)"_s, TDIRSType::dirs_Depth);
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    // ClassIsValid would refuse this expression with 5567, but ProcessExpression runs it without
    // that check.
    results->ProcessExpression({u"B1_2.5.jpg"_s}, standard.get());
    ASSERT_EQ(results->ResultCount(), 1);
    EXPECT_EQ(results->Result(0)->Param(u"DEPTHFROM"_s), u"2.5"_s);
    EXPECT_EQ(results->Result(0)->Param(u"DEPTHTO"_s), QString());
    // The missing value keeps its place in the name, hence two underscores in a row.
    EXPECT_EQ(results->Result(0)->GetDocumentName(QString()), u"B1__2.5"_s);
}

TEST(DocImportDepths, WithoutAStandardOrAMatchTheCollectionIsEmpty)
{
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    // This entry shows that ProcessExpression clears old results even when it gets no standard.
    results->AddResult();
    results->ProcessExpression({u"B1_1_2.jpg"_s}, nullptr);
    EXPECT_EQ(results->ResultCount(), 0);
    auto standard = MakeStandard(u"Depth"_s, DepthExpression, TDIRSType::dirs_Depth);
    results->ProcessExpression({u"B1.jpg"_s, u"notes.txt"_s}, standard.get());
    EXPECT_EQ(results->ResultCount(), 0);
}

TEST(DocImportDepths, ABadExpressionAndAHitLimitRaiseTheirErrors)
{
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    // The first group is not closed, so the pattern cannot compile; the error names the standard.
    auto broken = MakeStandard(u"Broken"_s, u"(?<objectname>[^_]+"_s, TDIRSType::dirs_standard);
    try {
        results->ProcessExpression({u"B1_x.jpg"_s}, broken.get());
        FAIL() << "compiled";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10986);
        EXPECT_TRUE(e.Message().contains(u"'Broken'"_s)) << e.Message().toStdString();
    }
    // Thirty letters can be split among the nested repeats in 2^29 ways, about 537 million, and
    // each fails at the final b. The matcher gives up at its limit, which must be reported as
    // 10987 and not pass for a file that simply does not match.
    auto nested = MakeStandard(u"Nested"_s, u"(a+)+$"_s, TDIRSType::dirs_standard);
    const QString file = u"/photos/"_s + QString(30, u'a') + u"b.jpg"_s;
    try {
        results->ProcessExpression({file}, nested.get());
        FAIL() << "matched";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10987);
        EXPECT_TRUE(e.Message().contains(file)) << e.Message().toStdString();
    }
}

TEST(DocImportDepths, TheResultsOfAnObjectAreCopiedWhateverTheCase)
{
    auto standard = MakeStandard(u"Depth"_s, DepthExpression, TDIRSType::dirs_Depth);
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    results->ProcessExpression({u"B1_0_1.jpg"_s, u"B2_0_1.jpg"_s, u"b1_1_2.jpg"_s}, standard.get());
    auto target = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    // The leftover entry must vanish: two results below mean that the target is cleared before the
    // copies go in.
    target->AddResult();
    results->GetCollectionByObjectName(u"B1"_s, *target);
    ASSERT_EQ(target->ResultCount(), 2);
    EXPECT_EQ(target->Result(0)->FileName(), u"B1_0_1.jpg"_s);
    EXPECT_EQ(target->Result(1)->FileName(), u"b1_1_2.jpg"_s);
    // The search ignores case, yet the copy keeps the spelling of its own file name, and its
    // parameters keep their order.
    EXPECT_EQ(target->Result(1)->ObjectName(), u"b1"_s);
    EXPECT_EQ(target->Result(1)->Param(u"DEPTHTO"_s), u"2"_s);
    EXPECT_EQ(target->Result(1)->Params()[0].first, u"DEPTHTO"_s);
}

// Gives each test its own folder, which QTemporaryDir deletes at the end. FFile is just a path at
// first; the file exists once a test has saved to it.
class DocumentImportStandardsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a folder.
        ASSERT_TRUE(FFolder.isValid());
        FFile = FFolder.filePath(QString::fromUtf16(DocumentImportRegExStandardsFileName));
    }

    // The general standard stands between the two depth standards, so a filter by type has to skip
    // an entry in the middle and keep the order of the rest.
    std::unique_ptr<TWClass_DocumentImportRegExStandards> ThreeStandards() const
    {
        auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
        AddStandard(*standards, u"Depth (object_from_to)"_s, DepthExpression, TDIRSType::dirs_Depth, true);
        AddStandard(*standards, u"General (object_suffix)"_s, GeneralExpression, TDIRSType::dirs_standard);
        AddStandard(*standards, u"Core box"_s,
                    u"(?<objectname>\\w+)-(?<depthfrom>[0-9]+)-(?<depthto>[0-9]+)"_s, TDIRSType::dirs_Depth);
        return standards;
    }

    QTemporaryDir FFolder;
    QString FFile;
};

TEST_F(DocumentImportStandardsFile, TheTypeMaskKeepsDepthGeneralOrAllStandards)
{
    ThreeStandards()->SaveBorlexClassToFile(FFile);
    struct TMaskCase
    {
        // A mask of 0 means no filter, not an empty selection.
        uint8_t Mask;
        QStringList Names;
    };
    const TMaskCase cases[] = {
        {DIRSMask_Depth, {u"Depth (object_from_to)"_s, u"Core box"_s}},
        {DIRSMask_Standard, {u"General (object_suffix)"_s}},
        {0, {u"Depth (object_from_to)"_s, u"General (object_suffix)"_s, u"Core box"_s}},
    };
    for (const TMaskCase& c : cases) {
        auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
        standards->LoadConfigFile(FFile, c.Mask, false);
        EXPECT_TRUE(standards->LoadedFromFile());
        EXPECT_EQ(Names(*standards), c.Names) << int(c.Mask);
    }
    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    // The first load keeps one standard of three, so the count tells whether a later call read the
    // file again.
    standards->LoadConfigFile(FFile, DIRSMask_Standard, false);
    // Loaded once, the collection stays as it is unless the load is forced.
    standards->LoadConfigFile(FFile, 0, false);
    EXPECT_EQ(standards->StandardCount(), 1);
    // The forced load replaces the content: adding to it would give four standards, not three.
    standards->LoadConfigFile(FFile, 0, true);
    EXPECT_EQ(standards->StandardCount(), 3);
    EXPECT_EQ(standards->DefaultStandard()->Name(), u"Depth (object_from_to)"_s);
    EXPECT_EQ(standards->Standard(2)->RegEx(),
              u"(?<objectname>\\w+)-(?<depthfrom>[0-9]+)-(?<depthto>[0-9]+)"_s);
}

TEST_F(DocumentImportStandardsFile, AMissingFileLeavesTheCollectionUnchanged)
{
    auto standards = ThreeStandards();
    // Even a forced load of a missing file raises no error; LoadedFromFile is what tells the
    // caller.
    standards->LoadConfigFile(FFolder.filePath(u"none.cfg"_s), 0, true);
    EXPECT_EQ(standards->StandardCount(), 3);
    EXPECT_FALSE(standards->LoadedFromFile());
}

TEST_F(DocumentImportStandardsFile, AHeaderlessFileLoadsAndTheNextSaveCarriesTheHeader)
{
    {
        // The bare object record, as older installations wrote it.
        auto standards = ThreeStandards();
        TBorlexStream stream;
        {
            // Batch and writer are destroyed at the end of this scope, before the stream goes to
            // disk. Store writes the object without the header that SaveBorlexClassToFile puts in
            // front.
            TSWriter writer(stream);
            TSWriter::Batch batch(writer);
            standards->Store(writer);
        }
        stream.SaveToFile(FFile);
    }
    EXPECT_FALSE(OdCharacters(FFile).contains(u"Borlex-DocumentImportRegExStandards"_s));

    auto loaded = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    loaded->LoadConfigFile(FFile, 0, false);
    ASSERT_EQ(loaded->StandardCount(), 3);
    // The flag remembers that the header was missing, but it does not stop the next save from
    // writing one.
    EXPECT_TRUE(loaded->WithOutStreamVersion());
    EXPECT_EQ(loaded->Standard(1)->Name(), u"General (object_suffix)"_s);

    loaded->SaveBorlexClassToFile(FFile);
    EXPECT_TRUE(OdCharacters(FFile).contains(u"Borlex-DocumentImportRegExStandards"_s));
    auto again = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    again->LoadConfigFile(FFile, 0, false);
    EXPECT_FALSE(again->WithOutStreamVersion());
    EXPECT_EQ(Names(*again), Names(*loaded));
}

TEST_F(DocumentImportStandardsFile, ANewerVersionAndBytesThatAreNoStreamAreRefused)
{
    ThreeStandards()->SaveBorlexClassToFile(FFile);
    QFile file(FFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The version byte follows four bytes and the 35 characters of the name. std::size counts the
    // closing zero as well, so 4 + 36 - 1 gives index 39.
    const qsizetype versionAt = 4 + qsizetype(std::size(u"Borlex-DocumentImportRegExStandards")) - 1;
    // Should the layout change, the test stops here and does not patch some unrelated byte.
    ASSERT_EQ(bytes[versionAt], 1);
    bytes[versionAt] = 2;
    // Reading moved the position to the end; without the seek the bytes would be appended and the
    // old version would stay in front.
    file.seek(0);
    file.write(bytes);
    file.close();

    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    AddStandard(*standards, u"Mine"_s, GeneralExpression, TDIRSType::dirs_standard);
    try {
        standards->LoadConfigFile(FFile, 0, true);
        FAIL() << "loaded";
    } catch (const EBorlexError& e) {
        QStringList lines;
        // Gathers the messages of the error as lines; the check leaves open which of them holds
        // the 1.0.
        GetErrorMessages(e, lines);
        EXPECT_TRUE(lines.join(u'\n').contains(u"1.0"_s)) << lines.join(u'\n').toStdString();
    }
    EXPECT_EQ(Names(*standards), QStringList{u"Mine"_s});

    QFile text(FFile);
    // Truncate removes the earlier content, so no part of the valid header is left behind the
    // text.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write("these are not the standards you are looking for\n");
    text.close();
    EXPECT_THROW(standards->LoadConfigFile(FFile, 0, true), EBorlexError);
    // Both refusals leave the standard added by hand in place, so a failed load costs the user
    // nothing.
    EXPECT_EQ(Names(*standards), QStringList{u"Mine"_s});
    EXPECT_FALSE(standards->LoadedFromFile());
}

} // namespace DocumentImportStandardsTest
