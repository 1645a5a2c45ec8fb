// The pages of a publication's requirements and elements, typed into as a user types: what each
// stores, and what the explaining pages and the ground-description choice give.
#include "PropertyFrameHost.h"
#include "PropertyFrameTestSupport.h"

#include "export/ui/ExportFrameRegistration.h"
#include "gui/TBorlexFrameClasses.h"

#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationConfig.h"
#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationMethodExportGroundDescriptions.h"
#include "export/publications/TW_PublicationMethodSendData.h"
#include "export/publications/TW_PublicationMethodUnzipDataSequences.h"
#include "export/publications/TW_SQLExecute.h"
#include "export/ui/publish/TWFRM_PublicationConfig.h"
#include "export/ui/publish/TWFRM_PublicationElements.h"
#include "export/ui/publish/TWFRM_PublicationMethodExportGroundDescriptions.h"
#include "export/ui/publish/TWFRM_PublicationMethodSendData.h"
#include "export/ui/publish/TWFRM_PublicationNotes.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PublicationFramesTest {

// Clicks 8 pixels from the left edge at half height, where the box or radio mark sits. The default
// is the widget's centre, which can miss the mark and its caption when the widget is wider than
// both. Pending events are handled before returning, so callers can check the model at once.
void ClickBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QApplication::processEvents();
}

// Sends the text key by key, so the page's change handling runs as it does for a user. Nothing is
// cleared first: the exact comparisons in the tests rely on fields that start empty.
void TypeInto(QWidget* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QApplication::processEvents();
}

TEST(PublicationFrames, TheRequirementsPageTicksNodeClassesAndStoresTheConditionsTrimmed)
{
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    TWClass_PublicationConfig* config = publication->Config();
    // Added before the page is bound, because the boxes take their first state from this list. It
    // is the entry behind box 1109.
    config->WOMClassIDs()->AddID(TWClass_Publication::ClassProjectNode);
    // Declared after the publication and so destroyed before it, which keeps the edited object
    // alive as long as the host. The other tests keep the same order.
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_PublicationConfig>(config);
    EXPECT_TRUE(frame->NodeClassBox(1109)->isChecked());
    EXPECT_FALSE(frame->NodeClassBox(1112)->isChecked());
    EXPECT_EQ(frame->NodeClassBox(1112)->text(), LocalizedString(2390));
    EXPECT_EQ(frame->NodeClassBox(1114)->text(), LocalizedString(2396));
    // Each click toggles one class, and new ones go to the end. From 1109 the list becomes
    // 1109,1112, then 1109,1112,1108, and unticking 1109 leaves 1112,1108: the order of ticking,
    // not of number.
    ClickBox(frame->NodeClassBox(1112));
    ClickBox(frame->NodeClassBox(1108));
    ClickBox(frame->NodeClassBox(1109));
    EXPECT_EQ(config->WOMClassIDs()->GetSeparatedIDs(u','), u"1112,1108"_s);
    // Ticked twice over, a class stays listed once.
    ClickBox(frame->NodeClassBox(1112));
    // The first click removed 1112 and left 1108. This one appends it again, so it now stands
    // last.
    ClickBox(frame->NodeClassBox(1112));
    EXPECT_EQ(config->WOMClassIDs()->GetSeparatedIDs(u','), u"1108,1112"_s);
    TypeInto(frame->MemoConditions(), u"  LOCTYPE=ENISOBOR"_s);
    // Return adds a line break at the end, so the stored text shows trimming at both ends: leading
    // blanks and trailing break are gone.
    QTest::keyClick(frame->MemoConditions(), Qt::Key_Return);
    EXPECT_EQ(config->Conditions(), u"LOCTYPE=ENISOBOR"_s);
    // The host must also have recorded a change for this object, not just the new values.
    EXPECT_FALSE(host.ChangeCodes(config).empty());
}

TEST(PublicationFrames, TheSQLPagesStoreNameDescriptionOptionsTypeAndText)
{
    auto element = TW_Borlex::CreateRoot<TWClass_PublicationElementSQLExecute>();
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_PublicationElementSQLExecute>(element.get());
    // These are the defaults of a fresh element. The single click on each box below therefore
    // turns Active off and IgnoreErrors on.
    EXPECT_TRUE(frame->CBActive()->isChecked());
    EXPECT_FALSE(frame->CBIgnoreError()->isChecked());
    TypeInto(frame->EditName(), u" Clean up "_s);
    EXPECT_EQ(element->Name(), u"Clean up"_s);
    TypeInto(frame->MemoDescription(), u"Drops the old rows  "_s);
    // The page writes to two objects: the name and the active state belong to the element, the
    // description and the error option to its SQLExecute part.
    EXPECT_EQ(element->SQLExecute()->Description(), u"Drops the old rows"_s);
    ClickBox(frame->CBActive());
    ClickBox(frame->CBIgnoreError());
    EXPECT_FALSE(element->Active());
    EXPECT_TRUE(element->SQLExecute()->IgnoreErrors());

    // The command starts with an unknown provider and no text, so both values checked at the end
    // must come from the page.
    TWClass_SQLCommand* command =
        element->SQLExecute()->SQLCommands()->AddCommand(ProviderType_Unknown, QString());
    auto* commandFrame = host.Bind<TWFRM_SQLCommand>(command);
    EXPECT_EQ(commandFrame->CBProviderType()->currentText(), LocalizedString(2381));
    EXPECT_EQ(commandFrame->CBProviderType()->count(), 7);
    // Four entries down: PostgreSQL.
    commandFrame->CBProviderType()->setFocus();
    // Each key press moves the choice by one from the unknown provider shown at first, so the
    // result depends on the order of the entries.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(commandFrame->CBProviderType(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(command->ProviderType(), ProviderType_PostGre);
    // Only the trailing blanks are dropped. The $LOCID$ marker is stored as typed and not
    // replaced.
    TypeInto(commandFrame->MemoSQL(), u"DELETE FROM T WHERE LOCID = $LOCID$   "_s);
    EXPECT_EQ(command->SQL(), u"DELETE FROM T WHERE LOCID = $LOCID$"_s);
}

TEST(PublicationFrames, TheExplainingPagesSayWhatTheirElementDoes)
{
    struct TCase
    {
        // The case owns its object, which makes it movable but not copyable. The loop below
        // therefore takes the cases by reference.
        std::unique_ptr<TW_Borlex> Object;
        QString Notes;
    };
    // The element and the method for unzipping share one explanation.
    const QString unpack = LocalizedString(2797) + u"\n\n"_s + LocalizedString(2858);
    TCase cases[] = {
        {TW_Borlex::CreateRoot<TWClass_PublicationElementCloseDatabase>(),
         LocalizedString(2608) + u"\n\n"_s + LocalizedString(2620)},
        {TW_Borlex::CreateRoot<TWClass_PublicationElementUnzipDataSequences>(), unpack},
        {TW_Borlex::CreateRoot<TWClass_PublicationMethodUnzipDataSequences>(), unpack},
        {TW_Borlex::CreateRoot<TWClass_PublicationConfig>(), QString()},
    };
    TPropertyFrameHost host;
    for (const TCase& c : cases) {
        // The text is checked twice, from the static function and on the label of the bound page.
        // The configuration object stands for a class without an explanation, which gives an empty
        // text and still opens the page.
        EXPECT_EQ(TWFRM_PublicationNotes::NotesOf(c.Object.get()), c.Notes);
        auto* frame = host.Bind<TWFRM_PublicationNotes>(c.Object.get());
        EXPECT_EQ(frame->LabNotes()->text(), c.Notes);
    }
}

TEST(PublicationFrames, TheGroundDescriptionChoiceGivesTheStructureSelector)
{
    struct TCase
    {
        int Index;
        QString Selector;
    };
    // The first entry has no identifier and stands for the plain selector.
    const QStringList identifiers{QString(), u"DIN4023"_s, u"EN14688"_s};
    // A non-empty identifier is appended after a colon: index 1 gives "W1GROUND" plus ":DIN4023".
    // Index 0 adds nothing because its identifier is empty. Index 3 lies past the end of the three
    // entries and -1 before the first, and both fall back to the plain selector.
    for (const TCase& c :
         {TCase{0, u"W1GROUND"_s}, TCase{1, u"W1GROUND:DIN4023"_s}, TCase{2, u"W1GROUND:EN14688"_s},
          TCase{3, u"W1GROUND"_s}, TCase{-1, u"W1GROUND"_s}})
        EXPECT_EQ(TWFRM_PublicationMethodExportGroundDescriptions::StructureSelector(u"W1GROUND"_s,
                                                                                     identifiers, c.Index),
                  c.Selector)
            << c.Index;

    // Without a loaded standard the element offers the first borehole log alone, and keeps it.
    auto element = TW_Borlex::CreateRoot<TWClass_PublicationElementExportGroundDesc>();
    // A stored type that the list cannot offer. Opening the page must not replace it with the
    // single entry it shows.
    element->SetDescriptionType(u"GONE"_s);
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_PublicationElementExportGroundDesc>(element.get());
    EXPECT_EQ(frame->CBDescriptionType()->count(), 1);
    EXPECT_EQ(frame->CBDescriptionType()->currentText(), LocalizedString(2665));
    EXPECT_EQ(element->DescriptionType(), u"GONE"_s);
}

TEST(PublicationFrames, TheMailPageSetsRecipientAndAttachmentsAndSaysWhatIsPacked)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodSendData>();
    // Set before binding, since the help text on the page names what this mode packs.
    method->DataSendMode = tsdm_Project;
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_PublicationMethodSendData>(method.get());
    EXPECT_EQ(frame->LabHelp()->text(), LocalizedStringFmt(5462, {TWVariant(LocalizedString(5459))}));
    EXPECT_TRUE(frame->RBClient()->isChecked());
    // Without a graphics window there is no layout to send.
    EXPECT_FALSE(frame->CBLayout()->isEnabled());
    // The two recipient buttons write one flag: support sets it, and choosing the client again
    // below clears it.
    ClickBox(frame->RBSupport());
    ClickBox(frame->CBConfig());
    EXPECT_TRUE(method->Support);
    EXPECT_TRUE(method->IncludeConfig);
    EXPECT_FALSE(method->IncludeLayout);
    ClickBox(frame->RBClient());
    EXPECT_FALSE(method->Support);
    // The frame drives the progress and sets where messages of the run are centred.
    EXPECT_TRUE(bool(method->OnExportProgressBegin));
    EXPECT_NE(method->PopupPos, QPoint(-1, -1));
}

TEST(PublicationFrames, TheGroundDescriptionMethodRunsTheChosenEntry)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportGroundDescriptions>();
    method->StructureSelector = u"W1GROUND"_s;
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_PublicationMethodExportGroundDescriptions>(method.get());
    // Asserted rather than expected, because the next line reads entry 0.
    ASSERT_EQ(frame->CBStandard()->count(), 1);
    EXPECT_EQ(frame->CBStandard()->itemText(0), LocalizedString(2665));
    // Starts as false, so a true value afterwards can only come from the page's handler.
    bool canExecute = false;
    ASSERT_TRUE(bool(method->OnBeforeExecute));
    // The handler is called directly, so the choice is applied without running an export. The only
    // entry adds no identifier, and the selector stays "W1GROUND" without a colon part.
    method->OnBeforeExecute(*method, canExecute);
    EXPECT_TRUE(canExecute);
    EXPECT_EQ(method->StructureSelector, u"W1GROUND"_s);
}

// Every page of the export registry opens on a fresh object of its class and, left alone, writes
// nothing into it.
TEST(PublicationFrames, EveryExportPageOpensAndWritesNothing)
{
    // A registry of its own, filled only by the export registration, so the count below covers no
    // other pages.
    TBorlexFrameClasses registry;
    RegisterExportFrameClasses(registry);
    // A lower bound lets pages be added, while an empty or shortened registration fails instead of
    // passing with little to check.
    ASSERT_GE(registry.Entries().size(), 14u);
    ExpectEveryFrameOpensAndWritesNothing(registry,
                                          [](const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder) {
                                              // The caller's holder takes ownership, so the
                                              // returned raw pointer stays valid after the lambda
                                              // ends.
                                              holder = TW_Borlex::CreateRoot(cls);
                                              return holder.get();
                                          });
}

} // namespace PublicationFramesTest
