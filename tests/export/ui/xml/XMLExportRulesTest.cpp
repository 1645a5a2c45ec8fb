// The rules of the XML export's windows without their widgets: which transform kinds an item may
// choose, what a macro memo stores, what the export page shows for a target and template, and
// what the automation file gives.
#include "export/ui/xml/TFunc_EditXMLConfiguration.h"
#include "export/ui/xml/TFunc_XMLExportAutomation.h"
#include "export/ui/xml/TXMLExportPageRules.h"
#include "export/ui/xml/TXMLTransformKinds.h"
#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace XMLExportRulesTestDetail {

// Reduces an offer to its row numbers in the order offered, so one vector comparison checks both
// which kinds are there and their sequence.
std::vector<int> Rows(const std::vector<TXMLTransformKinds::TKind>& kinds)
{
    std::vector<int> rows;
    for (const auto& kind : kinds)
        rows.push_back(kind.Row);
    return rows;
}

// The assertion inside a void helper leaves only the helper, so a caller carries on after a file
// that could not be opened. The QFile closes as it goes out of scope, so the bytes are on disk
// before the caller reads them.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace XMLExportRulesTestDetail

using namespace XMLExportRulesTestDetail;

// Place and object type narrow the offer separately. Rows 3, 4, 5 and 8 drop out inside an
// attribute, rows 10 and 11 come only with ABDBSEP3, row 7 only with TAVROAG in either place, and
// row 6 needs both ABDBSEP3 and a place outside an attribute. An empty or unmatched type leaves
// the common rows.
TEST(XMLTransformKinds, TheOfferedRowsFollowThePlaceAndTheObjectType)
{
    struct TCase
    {
        bool InAttribute;
        QString ObjectType;
        std::vector<int> Rows;
    };
    const TCase cases[] = {
        {true, u"ABDBSEP3"_s, {0, 1, 2, 9, 10, 11, 12, 13, 14, 15}},
        {false, u"ABDBSEP3"_s, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
        {false, u"TAVROAG"_s, {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 15}},
        {true, u"TAVROAG"_s, {0, 1, 2, 7, 9, 12, 13, 14, 15}},
        {true, QString(), {0, 1, 2, 9, 12, 13, 14, 15}},
        // The object type is compared with its case.
        {false, u"abdbsep3"_s, {0, 1, 2, 3, 4, 5, 8, 9, 12, 13, 14, 15}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Rows(TXMLTransformKinds::Offered(c.InAttribute, c.ObjectType)), c.Rows)
            << c.InAttribute << ' ' << c.ObjectType.toStdString();
}

TEST(XMLTransformKinds, AnItemKnowsItsPlaceAndATypeNotOfferedSelectsNothing)
{
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    // Set on the document but asked of the item further down, where ObjectType has to give the
    // same text.
    document->SetOTDescriptor(u"ABDBSEP3"_s);
    TWClass_XML_Node* root = document->RootNode();
    // The attribute has to exist before AttributeByName can hand out its transform item.
    root->SetAttributContent(u"id"_s, QString());
    TWClass_XML_TransformItem* inAttribute = root->Attributes()->AttributeByName(u"id"_s)->TransformItem();
    TWClass_XML_Node* layer = root->AddSubNode(u"Layer"_s);
    EXPECT_TRUE(TXMLTransformKinds::InAttribute(*inAttribute));
    EXPECT_FALSE(TXMLTransformKinds::InAttribute(*layer->TransformItem()));
    EXPECT_EQ(TXMLTransformKinds::ObjectType(*inAttribute), u"ABDBSEP3"_s);

    // The item takes a kind its place does not offer. The choice list then has no entry for it,
    // which is what the -1 below stands for.
    inAttribute->SetTransformType(TTransformItemType::Transform_Table);
    const auto offered = TXMLTransformKinds::Offered(*inAttribute);
    EXPECT_EQ(TXMLTransformKinds::IndexOfType(offered, TTransformItemType::Transform_Table), -1);
    // The index is the position in this offer, not the kind's row. With rows 0, 1, 2, 9, 10, 11,
    // 12, 13, 14, 15 offered, position 8 is row 14.
    EXPECT_EQ(TXMLTransformKinds::IndexOfType(offered, TTransformItemType::Transform_WKTCoords), 8);
    // The text is found whatever its case.
    EXPECT_EQ(TXMLTransformKinds::IndexOfText(offered, LocalizedString(8501).toUpper()), 8);
    EXPECT_EQ(TXMLTransformKinds::IndexOfText(offered, u"no such kind"_s), -1);

    // The settings shown below the item belong to its kind.
    const std::pair<TTransformItemType, TW_Borlex*> settings[] = {
        {TTransformItemType::Transform_Simple, inAttribute->Simple()},
        {TTransformItemType::Transform_Macro, inAttribute->Macro()},
        {TTransformItemType::Transform_TreeMatch, inAttribute->TreeMatch()},
        {TTransformItemType::Transform_LayerGenerator, inAttribute->Table()},
        {TTransformItemType::Transform_Nothing, nullptr},
        {TTransformItemType::Transform_Piezo, nullptr}};
    // Pointers are compared, so KindSettings must return the item's own settings object and not an
    // equal one. The layer generator shares the table's settings, and kinds without settings give
    // null.
    for (const auto& [type, expected] : settings) {
        inAttribute->SetTransformType(type);
        EXPECT_EQ(inAttribute->KindSettings(), expected) << int(type);
    }
}

TEST(XMLFrameControls, AMacroKeepsItsLineFeedsOrIsJoined)
{
    struct TCase
    {
        QString Typed;
        bool Join;
        QString Stored;
    };
    // Line ends of either style become a single line feed, or vanish when joined with nothing put
    // in their place. Blanks and breaks at both ends go first: "  $A$\n$B$ \n" is stored as
    // "$A$\n$B$", or as "$A$$B$" when joined. A text of line breaks alone is stored as empty.
    const TCase cases[] = {
        {u"$A$\r\n$B$"_s, false, u"$A$\n$B$"_s},
        {u"$A$\r\n$B$"_s, true, u"$A$$B$"_s},
        {u"  $A$\n$B$ \n"_s, false, u"$A$\n$B$"_s},
        {u"  $A$\n$B$ \n"_s, true, u"$A$$B$"_s},
        {u"\r\r"_s, false, QString()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(XMLFrameControls::StoredMacroText(c.Typed, c.Join), c.Stored) << c.Typed.toStdString();
}

TEST(XMLExportPageRules, OverwriteForFilesOnlyAndTheDatabaseButtonWithAStylesheet)
{
    QTemporaryDir folder;
    const QString stylesheet = folder.filePath(u"import.xslt"_s);
    // A stylesheet without a single template is enough for the results expected below.
    WriteFile(stylesheet,
              "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"/>");
    auto withSheet = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    withSheet->SetImportXSLT(stylesheet);
    auto without = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    // Chosen may be null, which stands for no template selected and differs from a template
    // without a stylesheet.
    struct TCase
    {
        TExportTarget Target;
        const TWClass_XML_Document* Chosen;
        bool Override, Synchronize, DatabaseButton, Warns;
    };
    // The override follows the plain file target and the synchronize part the database target,
    // whatever the template. The database button depends on the stylesheet alone, so it shows for
    // a zip file too. The warning needs the database target and a chosen template without a
    // stylesheet; with null there is no warning.
    const TCase cases[] = {
        {xmlET_File, withSheet.get(), true, false, true, false},
        {xmlET_ZipFile, withSheet.get(), false, false, true, false},
        {xmlET_Database, withSheet.get(), false, true, true, false},
        {xmlET_File, without.get(), true, false, false, false},
        {xmlET_Database, without.get(), false, true, false, true},
        {xmlET_Database, nullptr, false, true, false, false},
    };
    for (const TCase& c : cases) {
        const auto state = TXMLExportPageRules::StateFor(c.Target, c.Chosen);
        EXPECT_EQ(state.OverrideEnabled, c.Override) << int(c.Target);
        EXPECT_EQ(state.SynchronizeVisible, c.Synchronize) << int(c.Target);
        EXPECT_EQ(state.DatabaseButtonVisible, c.DatabaseButton) << int(c.Target);
        EXPECT_EQ(TXMLExportPageRules::WarnsNoImportStylesheet(c.Target, c.Chosen), c.Warns) << int(c.Target);
    }
    // Several flags may be set at once, and the first set one wins: file before zip file before
    // database.
    EXPECT_EQ(TXMLExportPageRules::TargetOfButtons(true, true, true), xmlET_File);
    EXPECT_EQ(TXMLExportPageRules::TargetOfButtons(false, true, true), xmlET_ZipFile);
    EXPECT_EQ(TXMLExportPageRules::TargetOfButtons(false, false, true), xmlET_Database);
    // One of the three sections is open at a time: the middle one at the start, the first for the
    // template description, the third for synchronizing.
    EXPECT_EQ(TXMLExportPageRules::Initial(), (TXMLExportPageRules::TExpansion{false, true, false}));
    EXPECT_EQ(TXMLExportPageRules::Expanded(TXMLExportPageRules::cat_TemplateDescription),
              (TXMLExportPageRules::TExpansion{true, false, false}));
    EXPECT_EQ(TXMLExportPageRules::Expanded(TXMLExportPageRules::cat_Synchronize),
              (TXMLExportPageRules::TExpansion{false, false, true}));
}

TEST(XMLExportAutomation, TheParamsSectionGivesTheParametersAndTargetZeroWithoutItsKey)
{
    QTemporaryDir folder;
    struct TCase
    {
        QByteArray Text;
        QString ExportFolder, Template, TargetDB;
        int32_t Target;
    };
    // Section and key names match in any case of letters. A missing key gives an empty text or
    // target 0, and a key under another section counts as missing, so ExportTarget=1 below [Other]
    // still yields 0. An empty file is valid input.
    const TCase cases[] = {
        {"[Params]\nExportFolder=/data/out\nExportTemplate=KVD\nTargetDB=Archive\n", u"/data/out"_s, u"KVD"_s,
         u"Archive"_s, 0},
        {"[params]\nexporttarget=2\nEXPORTFOLDER=x\n", u"x"_s, QString(), QString(), 2},
        {"[Other]\nExportTarget=1\n", QString(), QString(), QString(), 0},
        {"", QString(), QString(), QString(), 0},
    };
    int index = 0;
    for (const TCase& c : cases) {
        // A name of its own for each case, auto0.ini onwards, keeps one case from reading what
        // another wrote.
        const QString fileName = folder.filePath(u"auto"_s + QString::number(index++) + u".ini"_s);
        WriteFile(fileName, c.Text);
        const TAutoExportParams params = TFunc_XMLExportAutomation::ReadAutomationFile(fileName);
        EXPECT_EQ(params.ExportConfigFile, fileName);
        EXPECT_EQ(params.ExportFolder, c.ExportFolder) << c.Text.constData();
        EXPECT_EQ(params.ExportTemplate, c.Template) << c.Text.constData();
        EXPECT_EQ(params.TargetDBName, c.TargetDB) << c.Text.constData();
        EXPECT_EQ(params.ExportTarget, c.Target) << c.Text.constData();
    }
    // Unlike an empty file, a missing one throws. ADD_FAILURE is reached only if nothing was
    // thrown, and the message must name the full path.
    try {
        TFunc_XMLExportAutomation::ReadAutomationFile(folder.filePath(u"missing.ini"_s));
        ADD_FAILURE() << "a missing file was read";
    } catch (const EBorlexError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(folder.filePath(u"missing.ini"_s)), -1) << e.what();
    }
    // The macro stands for the program-data folder, in any case of letters; no name, no file.
    const TProgramDataFolderScope root(folder.path() + u"/pd/"_s);
    // The root ends in a slash and a backslash follows the macro; the result has one slash there,
    // and the other backslashes turn into slashes too.
    EXPECT_EQ(TFunc_XMLExportAutomation::AutomationFileName(u"$%borlexroot$\\Auto\\xml.ini"_s),
              folder.path() + u"/pd/Auto/xml.ini"_s);
    // A name of blanks counts as no name, so the folder is not returned by itself.
    EXPECT_EQ(TFunc_XMLExportAutomation::AutomationFileName(u"  "_s), QString());
}

TEST(XMLConfigurationCommand, TheCaptionFollowsTheRightToEditTheSystem)
{
    // Comparing with the string resources keeps the test independent of the language. The colon is
    // not part of text 4884 but added to it.
    EXPECT_EQ(TFunc_EditXMLConfiguration::DialogCaption(true), LocalizedString(4883));
    EXPECT_EQ(TFunc_EditXMLConfiguration::DialogCaption(false), LocalizedString(4884) + u':');
}
