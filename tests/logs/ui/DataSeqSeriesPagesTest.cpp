// The series pages of a measured-curve column, hosted as the property panel shows them: where a
// series takes its values from, its own title, how the series are arranged and the settings for
// all series. Values are typed key by key and left with Tab; refused ones keep the stored value.
#include "DataSeqPagesTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/ui/TWFRM_DataSeqParam.h"
#include "logs/ui/TWFRM_DataSeqSeriesPages.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

using namespace DataSeqPagesTestSupport;



// ---- Parameter page

TEST(DataSeqParamPage, TheAutomaticTextStoresAnEmptyNameAndShowsAgain)
{
    TCurveColumn curves;
    TWClass_DataSeqParam* param = curves.Serie->ParamDef();
    // Set before the page opens, so that the field has a name to load and the automatic text typed
    // later is a real change.
    param->SetParamName(u"CPT"_s);
    auto* page = curves.Open<TWFRM_DataSeqParam>(param);
    ASSERT_NE(page, nullptr);
    auto* field = Named<TBorlexButtonEdit>(page, u"EDParam");
    EXPECT_EQ(field->text(), u"CPT"_s);
    // The automatic text is only a display form. Typed in, it becomes an empty name, and an empty
    // name is shown as that text again.
    TypeAndTab(field, TWFRM_DataSeqParam::AutomaticText());
    EXPECT_TRUE(param->ParamName().isEmpty());
    // The loop below passes on an empty list, so at least one report is demanded first.
    EXPECT_FALSE(curves.Host.ChangeCodes(param).empty());
    for (uint16_t code : curves.Host.ChangeCodes(param))
        EXPECT_EQ(code, 203);
    // The series' node takes the automatic name.
    EXPECT_EQ(curves.Host.NodeOf(curves.Serie)->text(0), TWFRM_DataSeqParam::AutomaticText());
    // Shown again: the automatic text.
    page->RunSetupEdits();
    EXPECT_EQ(field->text(), TWFRM_DataSeqParam::AutomaticText());
    // A name typed with blanks around it is stored trimmed, and the series' node shows it.
    TypeAndTab(field, u"  Cone  "_s);
    EXPECT_EQ(param->ParamName(), u"Cone"_s);
    EXPECT_EQ(curves.Host.NodeOf(curves.Serie)->text(0), u"Cone"_s);
}

TEST(DataSeqParamPage, TheSourceOfTheNameEnablesTheSampleControls)
{
    // The expected state for each form of name. The start of the name decides: "->" and "-}"
    // enable everything, "-;" only the group and the points, and the other forms, a plain name and
    // no name enable nothing.
    struct
    {
        QString Name;
        bool Group;     // the group, the point label and choice
        bool Kinds;     // the sample kinds, their field and include/exclude
    } const cases[] = {
        {u"-> Water content"_s, true, true},
        {u"-}  L01$WN"_s, true, true},
        {u"-;  F01$PH"_s, true, false},
        {u"-:  O01$T"_s, false, false},
        {u"-|  LAYERS:STRENGTH"_s, false, false},
        {u"-+  HEIGHT"_s, false, false},
        {u"CPT"_s, false, false},
        {QString(), false, false},
    };
    TCurveColumn curves;
    TWClass_DataSeqParam* param = curves.Serie->ParamDef();
    auto* page = curves.Open<TWFRM_DataSeqParam>(param);
    ASSERT_NE(page, nullptr);
    auto* field = Named<TBorlexButtonEdit>(page, u"EDParam");
    // The same page takes all the names in turn, so controls must be switched off as well as on.
    // Going from "-}" to "-;" has to disable the sample kinds and leave the group enabled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        // The empty name is entered through the automatic text, and the check below expects it to
        // be stored as empty. The other names must come back unchanged, with their inner blanks.
        TypeAndTab(field, c.Name.isEmpty() ? TWFRM_DataSeqParam::AutomaticText() : c.Name);
        EXPECT_EQ(param->ParamName(), c.Name);
        for (const char16_t* name : {u"GBSed", u"IntvType"})
            EXPECT_EQ(page->ControlNamed(QString::fromUtf16(name))->isEnabled(), c.Group);
        EXPECT_EQ(page->findChild<QWidget*>(u"LBPoints"_s)->isEnabled(), c.Group);
        for (const char16_t* name : {u"EDArten", u"CBFields", u"RBInc", u"RBEx"})
            EXPECT_EQ(page->ControlNamed(QString::fromUtf16(name))->isEnabled(), c.Kinds)
                << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(page->findChild<QWidget*>(u"LBArt"_s)->isEnabled(), c.Kinds);
    }
}

TEST(DataSeqParamPage, ThePointItemsStoreTopCentreAndBottomReversed)
{
    TCurveColumn curves;
    TWClass_DataSeqParam* param = curves.Serie->ParamDef();
    // A name starting with "->" enables the point list and the sample kinds. With a plain name
    // they would be disabled and would take no keys or clicks.
    param->SetParamName(u"-> Water content"_s);
    auto* page = curves.Open<TWFRM_DataSeqParam>(param);
    ASSERT_NE(page, nullptr);
    auto* points = Named<TBorlexComboBox>(page, u"IntvType");
    ASSERT_EQ(points->count(), 3);
    EXPECT_EQ(points->itemText(0), u"Top reference"_s);
    EXPECT_EQ(points->itemText(1), u"Center"_s);
    EXPECT_EQ(points->itemText(2), u"Bottom reference"_s);
    // Pairs of list index and stored value. The two run in opposite directions, stored = 2 -
    // index, so the top entry 0 is stored as 2 and the bottom entry 2 as 0.
    const std::pair<int, uint8_t> cases[] = {{0, 2}, {1, 1}, {2, 0}};
    for (const auto& [item, stored] : cases) {
        SCOPED_TRACE(item);
        curves.Host.Notes.clear();
        // Chosen with the keys: End, then up to the item.
        points->setFocus();
        QTest::keyClick(points, Qt::Key_End);
        // For the upper items, End is only the way to a known start, so its report is dropped. For
        // item 2, End is itself the choice: the round before left the list at 1, so it moves from
        // 1 to 2 and must be counted.
        if (item < 2) {
            curves.Host.ChangeCodes();
            curves.Host.Notes.clear();
            // Goes up from 2 one item at a time. Item 0 takes two steps and so two reports, item 1
            // takes one. Item 2 takes none, and the max(1, 2 - item) below still expects the one
            // report of End.
            for (int i = 2; i > item; --i)
                QTest::keyClick(points, Qt::Key_Up);
        }
        ASSERT_EQ(points->currentIndex(), item);
        EXPECT_EQ(param->PunktDarstellung(), stored);
        // Each step of the keys chooses an item.
        EXPECT_EQ(curves.Host.ChangeCodes(param), std::vector<uint16_t>(std::max(1, 2 - item), 203));
    }
    // A stored value other than 1 and 2 shows the bottom reference.
    param->SetPunktDarstellung(7);
    // Setting the value on the object does not go through the page, so the controls are filled
    // again before the list is read.
    page->RunSetupEdits();
    EXPECT_EQ(points->currentIndex(), 2);
    // Include and exclude.
    ClickBox(Named<QWidget>(page, u"RBEx"));
    EXPECT_TRUE(param->ProbenartenExl());
    ClickBox(Named<QWidget>(page, u"RBInc"));
    EXPECT_FALSE(param->ProbenartenExl());
    // The sample kinds as typed.
    TypeAndTab(Named<QWidget>(page, u"EDArten"), u"UP;GP"_s);
    EXPECT_EQ(param->Probenarten(), u"UP;GP"_s);
}

TEST(DataSeqParamPage, TheObjectNumberIsOfferedOnlyInAMultiObjectFrame)
{
    {
        // The inner block ends the life of this column and its window before the framed one is
        // built, so the two do not compete for the active window.
        TCurveColumn alone;
        auto* page = alone.Open<TWFRM_DataSeqParam>(alone.Serie->ParamDef());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->ControlNamed(u"GBMultiFrame"_s)->isEnabled());
        EXPECT_FALSE(page->ControlNamed(u"EDIndex"_s)->isEnabled());
        // Without an object the field list stays empty.
        EXPECT_EQ(Named<TBorlexComboBox>(page, u"CBFields")->count(), 0);
    }
    // With true the column is added to a multi-object frame, which the fixture keeps; that frame
    // is what makes the number available.
    TCurveColumn framed(true);
    TWClass_DataSeqParam* param = framed.Serie->ParamDef();
    auto* page = framed.Open<TWFRM_DataSeqParam>(param);
    ASSERT_NE(page, nullptr);
    auto* index = Named<TBorlexSpinEdit>(page, u"EDIndex");
    ASSERT_TRUE(index->isEnabled());
    TMessageDialogRecorder messages;
    TypeAndTab(index, u"2"_s);
    EXPECT_EQ(param->MFrameObjIndex(), 2);
    // This one report is the baseline for the check after the refused entries.
    EXPECT_EQ(framed.Host.ChangeCodes(param), (std::vector<uint16_t>{203}));
    // Beyond the frame's numbers, and letters (which the whole-number field does not take, so
    // that it is left empty): refused at the field, the number stays and shows.
    for (const char* typed : {"70000", "65001", "abc"}) {
        SCOPED_TRACE(typed);
        messages.Requests.clear();
        // In 16 bits 70000 would wrap round to 4464, but 65001 would still fit, so refusing the
        // second takes a real upper limit and not just a check for overflow.
        TypeAndTab(index, QString::fromLatin1(typed));
        EXPECT_EQ(param->MFrameObjIndex(), 2);
        EXPECT_EQ(messages.Requests.size(), 1u) << "the field says why";
        // The field must go back to the stored number too; otherwise it would show something the
        // object does not hold.
        EXPECT_EQ(index->Text(), u"2"_s);
    }
    // The change notes were not cleared in between, so a list that still holds a single 203 shows
    // that none of the refused entries was reported.
    EXPECT_EQ(framed.Host.ChangeCodes(param), (std::vector<uint16_t>{203}));
}

TEST(DataSeqParamPage, TheFormulaTakesTheConfirmedTextTrimmedAndACancelKeepsIt)
{
    TCurveColumn curves;
    TWClass_DataSeqParam* param = curves.Serie->ParamDef();
    auto* page = curves.Open<TWFRM_DataSeqParam>(param);
    ASSERT_NE(page, nullptr);
    auto* formula = Named<TBorlexButtonEdit>(page, u"EDFormel");
    // Typing in the field itself is blocked, so the formula changes only through the dialog its
    // button opens.
    EXPECT_TRUE(formula->isReadOnly());
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LBF2"_s)->text(), u"Sample: $PARAM$ * 1.5"_s);
    // Prepares the reply to the next dialog and has to be called before the button is pressed, as
    // the press returns only once the dialog is closed. The text and the choice are captured by
    // value because the reply runs after this function has returned, when the text passed in no
    // longer exists.
    const auto answer = [](const QString& typed, bool confirm) {
        OnPopUp<QDialog>([typed, confirm](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // Selects the old formula so that the typed text replaces it instead of being added to
            // it.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
    };
    // The two blanks at the end are there to be trimmed; the stored text and the field must both
    // lack them.
    answer(u"$PARAM$ * 2  "_s, true);
    formula->OnButtonClick(formula);
    EXPECT_EQ(param->Formel(), u"$PARAM$ * 2"_s);
    EXPECT_EQ(formula->text(), u"$PARAM$ * 2"_s);
    EXPECT_EQ(curves.Host.ChangeCodes(param), (std::vector<uint16_t>{203}));
    // Escape after typing: the text in the dialog is dropped, the formula stays and the list of
    // reports does not grow.
    answer(u"other"_s, false);
    formula->OnButtonClick(formula);
    EXPECT_EQ(param->Formel(), u"$PARAM$ * 2"_s);
    EXPECT_EQ(curves.Host.ChangeCodes(param), (std::vector<uint16_t>{203}));
    EXPECT_EQ(curves.Host.Window.focusWidget(), curves.Host.Tree) << "the focus goes back to the tree";
}

TEST(DataSeqParamPage, TheQueryKeepsTheNameInTheLastBrackets)
{
    TCurveColumn curves;
    TWClass_DataSeqParam* param = curves.Serie->ParamDef();
    auto* page = curves.Open<TWFRM_DataSeqParam>(param);
    ASSERT_NE(page, nullptr);
    // Only the part inside the brackets is stored, so "Wells [WELLS]" gives WELLS. The depth field
    // below has no brackets and is stored as typed.
    TypeAndTab(Named<QWidget>(page, u"EDQuery"), u"Wells [WELLS]"_s);
    EXPECT_EQ(param->QueryName(), u"WELLS"_s);
    TypeAndTab(Named<QWidget>(page, u"EDDepthField"), u"DEPTH"_s);
    EXPECT_EQ(param->DepthFieldName(), u"DEPTH"_s);
}

TEST(DataSeqParamPage, HelpModeShowsTheConeResistance)
{
    TCurveColumn curves;
    // A host of its own for the page. The column brings one along as well, but reports made by the
    // bound page are looked for in this one.
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_DataSeqParam>(curves.Serie->ParamDef());
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(Named<TBorlexButtonEdit>(page, u"EDParam")->text(), u"Cone Resistance"_s);
    EXPECT_TRUE(Named<QAbstractButton>(page, u"RBInc")->isChecked());
    EXPECT_FALSE(page->ControlNamed(u"EDIndex"_s)->isEnabled());
    // The sample name stands in the field only; the parameter still has its empty name.
    EXPECT_TRUE(curves.Serie->ParamDef()->ParamName().isEmpty());
    EXPECT_TRUE(host.ChangeCodes().empty());
    // Deleted before the host and the column, which are declared earlier and go out of scope after
    // it.
    delete page;
}

// ---- Series page

TEST(DataSeqSeriePage, TheTitleIsStoredWithoutTrailingBlanksAndNamesTheNode)
{
    TCurveColumn curves;
    // The node text is built from the parameter name and the title. With a name set, the result
    // "CPT (Tip)" shows both parts.
    curves.Serie->ParamDef()->SetParamName(u"CPT"_s);
    auto* page = curves.Open<TWFRM_DataSeqSerie>(curves.Serie);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->ControlNamed(u"GBType"_s)->isVisible()) << "the series type is not offered";
    EXPECT_LT(page->height(), 60) << "the page is only as high as the name row";
    TypeAndTab(Named<QWidget>(page, u"EDName"), u"Tip  "_s);
    EXPECT_EQ(curves.Serie->UserCaption(), u"Tip"_s);
    EXPECT_EQ(curves.Host.NodeOf(curves.Serie)->text(0), u"CPT (Tip)"_s);
    const std::vector<uint16_t> codes = curves.Host.ChangeCodes(curves.Serie);
    // Several reports are allowed, but there must be at least one, or the loop would check
    // nothing.
    ASSERT_FALSE(codes.empty());
    for (uint16_t code : codes)
        EXPECT_EQ(code, 202);
}

// ---- Arrangement page

TEST(DataSeqDrawSeriesPage, EachSeriesWithItsOwnAxisSwitchesTheMasterScaleOffForGood)
{
    TCurveColumn curves;
    TWClass_ValueAxis* axis = curves.Column->SOParams()->ParameterAchse();
    // Switched on first, since otherwise the later checks could not tell that the page turned it
    // off.
    axis->SetUseMasterSkala(true);
    auto* page = curves.Open<TWFRM_DataSeqDrawSeries>(curves.DrawSeries());
    ASSERT_NE(page, nullptr);
    // The plain char name selects the Named overload for TLogTablePage; the parameter and series
    // pages use the one taking char16_t.
    auto* each = Named<QWidget>(page, "CBParameterAxisEachSerie");
    ASSERT_TRUE(each->isEnabled()) << "superimposed series offer it";
    ClickBox(each);
    EXPECT_TRUE(curves.Options()->ParameterAxisEachSerie());
    EXPECT_FALSE(axis->UseMasterSkala());
    ClickBox(each);
    EXPECT_FALSE(curves.Options()->ParameterAxisEachSerie());
    EXPECT_FALSE(axis->UseMasterSkala()) << "switching it off does not bring the master scale back";
    // One 202 for each of the two clicks. The list is filtered for the draw series, so a report
    // made for the axis would not be counted here.
    EXPECT_EQ(curves.Host.ChangeCodes(curves.DrawSeries()), (std::vector<uint16_t>{202, 202}));
    // Side by side, the box is not offered.
    ClickBox(Named<QWidget>(page, "RBArange"));
    // Placing the series side by side takes away the choice of an axis for each one, so the box is
    // disabled although the option itself was already off.
    EXPECT_TRUE(curves.Options()->ArangeHorizontal());
    EXPECT_FALSE(each->isEnabled());
}

TEST(DataSeqDrawSeriesPage, WidthAndSpacingAreTypedInMillimetresAndStoredInTenths)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    TCurveColumn curves;
    TWClass_DataSeqSeriesOptions* options = curves.Options();
    // Stored in tenths of a millimetre: 400 stands for 40 mm, which the field shows further down
    // as "40,0".
    EXPECT_EQ(options->UserHorizontalWide(), 400);
    auto* page = curves.Open<TWFRM_DataSeqDrawSeries>(curves.DrawSeries());
    ASSERT_NE(page, nullptr);
    auto* wide = Named<TBorlexSpinEdit>(page, "EDUserWide");
    auto* userWide = Named<QWidget>(page, "CBUserWide");
    // Superimposed: nothing of the order options is offered.
    EXPECT_FALSE(userWide->isEnabled());
    EXPECT_FALSE(wide->isEnabled());
    ClickBox(Named<QWidget>(page, "RBArange"));
    ASSERT_TRUE(userWide->isEnabled());
    EXPECT_FALSE(wide->isEnabled()) << "the automatic width needs no number";
    // Ticking the box turns the automatic width off. The option and the box have opposite senses,
    // so a ticked box means AutoHorizontalWide is false.
    ClickBox(userWide);
    EXPECT_FALSE(options->AutoHorizontalWide());
    ASSERT_TRUE(wide->isEnabled());
    EXPECT_EQ(wide->Text(), u"40,0"_s);
    TMessageDialogRecorder messages;
    // The rows build on each other, as one field takes them all: every refused row expects 405,
    // left by "40,5" (40.5 mm times 10). 0,5 is too small and 250 too large, while 200 is still
    // accepted and stored as 2000.
    struct
    {
        const char* Typed;
        int16_t Stored;
        bool Refused;
    } const cases[] = {
        {"40", 400, false},  {"40,5", 405, false}, {"0,5", 405, true},   {"250", 405, true},
        {"abc", 405, true},  {"1e400", 405, true}, {"NaN", 405, true},   {"200", 2000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Each row counts its own messages, so those of the row before are removed.
        messages.Requests.clear();
        TypeAndTab(wide, QString::fromLatin1(c.Typed));
        EXPECT_EQ(options->UserHorizontalWide(), c.Stored);
        EXPECT_EQ(messages.Requests.size(), c.Refused ? 1u : 0u);
    }
    // The spacing goes down to -20 mm.
    ClickBox(Named<QWidget>(page, "CBUserDistance"));
    // The field is typed into after its box has been ticked. -12.5 mm becomes -125 tenths, so the
    // stored number has to keep its sign.
    TypeAndTab(Named<QWidget>(page, "EDUserDistance"), u"-12,5"_s);
    EXPECT_EQ(options->UserHorizontalDistance(), -125);
    EXPECT_FALSE(options->AutoHorizontalDistance());
    // Unticked, the width is automatic again and keeps its number.
    ClickBox(userWide);
    EXPECT_TRUE(options->AutoHorizontalWide());
    // The width typed last, 200 mm, survives the return to automatic, so ticking the box again can
    // bring it back.
    EXPECT_EQ(options->UserHorizontalWide(), 2000);
    EXPECT_FALSE(wide->isEnabled());
}

TEST(DataSeqDrawSeriesPage, StackingOffersTheHundredPercent)
{
    TCurveColumn curves;
    auto* page = curves.Open<TWFRM_DataSeqDrawSeries>(curves.DrawSeries());
    ASSERT_NE(page, nullptr);
    auto* hundred = Named<QWidget>(page, "CBStapel100");
    EXPECT_FALSE(hundred->isEnabled());
    // Stacking is the condition for the 100 % box: it is enabled with RBStapel and disabled again
    // with RBSingle.
    ClickBox(Named<QWidget>(page, "RBStapel"));
    EXPECT_TRUE(curves.Options()->DrawStapel());
    ASSERT_TRUE(hundred->isEnabled());
    ClickBox(hundred);
    EXPECT_TRUE(curves.Options()->Stapel100());
    ClickBox(Named<QWidget>(page, "RBSingle"));
    EXPECT_FALSE(curves.Options()->DrawStapel());
    EXPECT_FALSE(hundred->isEnabled());
    EXPECT_TRUE(curves.Options()->Stapel100()) << "disabled, not cleared";
    // Stacked, hundred percent and single again make three changes with one report each. Disabling
    // the box along the way adds none.
    EXPECT_EQ(curves.Host.ChangeCodes(curves.DrawSeries()), (std::vector<uint16_t>{203, 203, 203}));
}

TEST(DataSeqDrawSeriesPage, HelpModeShowsOriginalSuperimposedSeries)
{
    TCurveColumn curves;
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_DataSeqDrawSeries>(curves.DrawSeries());
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(Named<QAbstractButton>(page, "RBSingle")->isChecked());
    EXPECT_TRUE(Named<QAbstractButton>(page, "RBOverlap")->isChecked());
    EXPECT_TRUE(Named<QAbstractButton>(page, "CBDrawEmptySeries")->isChecked());
    // The fields hold millimetres, so 40 here matches a stored width of 400. Help mode fills the
    // numbers in although the fields stay disabled.
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "EDUserWide")->Value(), 40);
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "EDUserDistance")->Value(), 40);
    for (const char* name : {"CBStapel100", "EDUserWide", "EDUserDistance"})
        EXPECT_FALSE(Named<QWidget>(page, name)->isEnabled()) << name;
    EXPECT_TRUE(host.ChangeCodes().empty());
    delete page;
}

// ---- Settings for all series

TEST(DataSeqSeriesExtOptionsPage, TheBreakDistanceComesFromTheNumberDialog)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    TCurveColumn curves;
    TWClass_DataSeqSeriesExtOptions* options = curves.DrawSeries()->SeriesExtOptions();
    auto* page = curves.Open<TWFRM_DataSeqSeriesExtOptions>(options);
    ASSERT_NE(page, nullptr);
    // Held as a plain widget because nothing is typed into it: a click on it opens the number
    // dialog.
    auto* distance = Named<QWidget>(page, "EDDistance");
    EXPECT_FALSE(distance->isEnabled()) << "no break, no distance";
    ClickBox(Named<QWidget>(page, "CBCutCurve"));
    EXPECT_TRUE(options->CutCurve());
    ASSERT_TRUE(distance->isEnabled());
    // The baseline for this test. The notes are never cleared, so the lists below grow by one code
    // for each accepted change.
    EXPECT_EQ(curves.Host.ChangeCodes(options), (std::vector<uint16_t>{203}));

    // Cancel: nothing changes, the focus goes back to the tree.
    QString label;
    // Registered before the click, because the click does not return until the dialog has closed.
    // For the same reason the label can be captured by reference: it is filled by the time it is
    // read.
    OnPopUp<TWRF_EditReal>([&label](TWRF_EditReal& popup) {
        label = popup.Label()->text();
        // 7 is a number the dialog would accept, so only the Escape can be the reason that the
        // distance stays at 1.
        TypeKeysInto(popup.EDReal(), u"7"_s, false);
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    ClickField(distance);
    EXPECT_EQ(label, u"Break presentation at:"_s);
    EXPECT_DOUBLE_EQ(options->CutCurveDistance(), 1);
    EXPECT_EQ(curves.Host.ChangeCodes(options), (std::vector<uint16_t>{203}));
    EXPECT_EQ(curves.Host.Window.focusWidget(), curves.Host.Tree);

    // Beyond 10000 m the dialog refuses and stays; 2,5 is taken.
    TMessageDialogRecorder messages;
    bool stayed = false;
    // One dialog handles both entries. Return on 20000 must leave it open, which is noted before
    // 2,5 is typed; if it closed at the first Return, the second entry would have nowhere to go.
    OnPopUp<TWRF_EditReal>([&stayed](TWRF_EditReal& popup) {
        TypeKeysInto(popup.EDReal(), u"20000"_s, false);
        QTest::keyClick(&popup, Qt::Key_Return);
        stayed = popup.isVisible();
        TypeKeysInto(popup.EDReal(), u"2,5"_s, false);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    ClickField(distance);
    EXPECT_TRUE(stayed);
    // The single message belongs to 20000; accepting 2,5 is silent.
    EXPECT_EQ(messages.Requests.size(), 1u);
    EXPECT_DOUBLE_EQ(options->CutCurveDistance(), 2.5);
    EXPECT_EQ(curves.Host.ChangeCodes(options), (std::vector<uint16_t>{203, 203}));
    EXPECT_EQ(curves.Host.Window.focusWidget(), curves.Host.Tree);

    ClickBox(Named<QWidget>(page, "CBOriDrawOrder"));
    EXPECT_TRUE(options->OriginalDrawOrder());
    // The draw order reports 201, unlike the break and its distance, which report 203.
    EXPECT_EQ(curves.Host.ChangeCodes(options), (std::vector<uint16_t>{203, 203, 201}));
}

TEST(DataSeqSeriesExtOptionsPage, HelpModeShowsABreakAtOneMetre)
{
    TCurveColumn curves;
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_DataSeqSeriesExtOptions>(curves.DrawSeries()->SeriesExtOptions());
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(Named<QAbstractButton>(page, "CBCutCurve")->isChecked());
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "EDDistance")->Value(), 1);
    // The column starts without a break, so the ticked box comes from the sample alone and must
    // not reach the options.
    EXPECT_FALSE(curves.DrawSeries()->SeriesExtOptions()->CutCurve());
    delete page;
}

// What the pages write comes back from the stream a layout file is made of.
TEST(DataSeqSeriesOptions, TheArrangementComesBackFromTheStream)
{
    auto column = TW_Borlex::CreateRoot<TWClass_DrawDataSequence>();
    TWClass_DataSeqSeriesOptions* options = column->SOParams()->DrawSeries()->SeriesOptions();
    // The arrangement, the width switch and the width all differ from what a new column starts
    // with (superimposed, automatic, 400), so a value missing from the stream would be noticed.
    options->SetArangeHorizontal(true);
    options->SetAutoHorizontalWide(false);
    options->SetUserHorizontalWide(325);
    // A negative number, to check that the sign survives. The automatic spacing is not switched
    // off here, and the number has to be kept even so.
    options->SetUserHorizontalDistance(-125);
    TBorlexStream stream;
    // The whole column is written, not just the options, so the values have to pass through each
    // level above them in both directions.
    column->SaveBorlexClassToStream(stream);
    auto loaded = TW_Borlex::CreateRoot<TWClass_DrawDataSequence>();
    // A second stream over the written bytes, so that reading begins at the start and not where
    // writing stopped.
    TBorlexStream input(stream.Data());
    loaded->LoadBorlexClassFromStream(input);
    const TWClass_DataSeqSeriesOptions* back = loaded->SOParams()->DrawSeries()->SeriesOptions();
    EXPECT_TRUE(back->ArangeHorizontal());
    EXPECT_FALSE(back->AutoHorizontalWide());
    EXPECT_EQ(back->UserHorizontalWide(), 325);
    EXPECT_EQ(back->UserHorizontalDistance(), -125);
}
