/*
 * Edits a sub-query and previews the SQL of a template. Build creates the controls in one of two
 * variants, and the handlers it connects write straight to the object unless setup is running.
 * SetupEdits goes the other way, from object to controls, and ends with UpdateEnabling, since the
 * user's own statement has neither a choice of and/or nor a preview. The preview path is separate:
 * ShowPreview displays the text that PreviewLines renders from the current state of the object.
 */
#include "queries/ui/TWFRM_WQSingleQuery.h"

#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQSingleQueryDetail {

// Editing the name reports the first code, the description and the and/or choice the second, and a
// switch between template and own statement the third, so that listeners can tell them apart.
constexpr uint16_t SingleNameChangeCode = 304;
constexpr uint16_t SingleContentChangeCode = 305;
constexpr uint16_t SingleTypeChangeCode = 306;

} // namespace TWFRMWQSingleQueryDetail

using namespace TWFRMWQSingleQueryDetail;

TWFRM_WQSingleQuery::TWFRM_WQSingleQuery(QWidget* owner) : TW3PropertyFrame(owner)
{
    Build(false);
}

TWFRM_WQSingleQuery::TWFRM_WQSingleQuery(QWidget* owner, bool graphicFrame) : TW3PropertyFrame(owner)
{
    Build(graphicFrame);
}

// Shared by both constructors. The graphic variant differs in three ways: a read-only name with a
// button, another caption for the description, and no preview button, so FBTSQL1 stays null there.
void TWFRM_WQSingleQuery::Build(bool graphicFrame)
{
    SetDesignSize(430, 330);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBName"_s, LocalizedStringColon(2051), 8, 11);
    if (graphicFrame) {
        auto* edit = new TBorlexButtonEdit(panel);
        edit->SetButtonGlyph(btglyph_3Dots);
        // The name cannot be typed here and no store handler is connected; the derived frame
        // supplies the action of the button.
        edit->setReadOnly(true);
        FEDName = edit;
    } else {
        FEDName = new TBorlexEdit(panel);
        connect(FEDName, &QLineEdit::textChanged, this, [this] {
            auto* single = dynamic_cast<TWClass_WQSingleQuery*>(GetPropertyClassObject());
            if (InSetup() || !single)
                return;
            // The name is stored at each keystroke with trailing blanks removed, but the edit
            // itself is left alone. Typing "Pump " stores "Pump", and the blank is still there
            // when "Pump 2" is completed. Writing the trimmed text back would make it impossible
            // to type a blank between words.
            single->SetQueryName(Ext_TrimRightBlanks(FEDName->text()));
            RefreshClassName();
            PropertyChange(SingleNameChangeCode);
        });
    }
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setMaxLength(100);
    FEDName->setGeometry(170, 8, 250, 22);
    // The name edit is not bound, so its identifier is set by hand.
    SetControlIdent(FEDName, 1);
    auto* type = PlaceQueryGroup(panel, u"GBType"_s, LocalizedString(5909), 8, 38, 412, 70);
    FRBTemplate = PlaceQueryRadio(type, u"RBTemplate"_s, LocalizedString(5910), 10, 20, 390);
    FRBUserSQL = PlaceQueryRadio(type, u"RBUserSQL"_s, LocalizedString(1949), 10, 44, 390);
    // Only the button going on stores, so a switch of type is written and reported once although
    // both buttons toggle.
    connect(FRBTemplate, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreType(false);
    });
    connect(FRBUserSQL, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreType(true);
    });
    PlaceQueryLabel(panel, u"LBDescription"_s, LocalizedStringColon(graphicFrame ? 1825 : 3491), 8, 114);
    FEDDescription = PlaceQueryMemo(panel, u"EDDescription"_s, 8, 134, 412, 90);
    connect(FEDDescription, &QPlainTextEdit::textChanged, this, [this] {
        auto* single = dynamic_cast<TWClass_WQSingleQuery*>(GetPropertyClassObject());
        if (InSetup() || !single)
            return;
        // As with the name, trailing blanks and the like are cut from the stored text only, not
        // from the memo.
        single->SetQueryDescription(Ext_TrimRightBlanks(FEDDescription->toPlainText()));
        PropertyChange(SingleContentChangeCode);
    });
    FGBTree = PlaceQueryGroup(panel, u"GBTree"_s, LocalizedString(1406), 8, 232, 412, 50);
    FRBOr = PlaceQueryRadio(FGBTree, u"RBOr"_s, LocalizedString(2401), 10, 22, 150);
    FRBAnd = PlaceQueryRadio(FGBTree, u"RBAnd"_s, LocalizedString(2402), 170, 22, 150);
    connect(FRBOr, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreAndTree(false);
    });
    connect(FRBAnd, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreAndTree(true);
    });
    if (!graphicFrame) {
        FBTSQL1 = PlaceQueryButton(panel, u"BTSQL1"_s, 1951, GlyphI_Search, 1951, 8, 292, 160);
        connect(FBTSQL1, &QPushButton::clicked, this,
                [this] { ApplicationRunGuarded([this] { ShowPreview(); }); });
    }
}

void TWFRM_WQSingleQuery::SetupEdits()
{
    const auto* single = dynamic_cast<const TWClass_WQSingleQuery*>(GetPropertyClassObject());
    if (!single)
        return;
    FEDName->setText(single->QueryName());
    // Qt does not let the checked button of an exclusive group be unchecked by setChecked(false).
    // Exclusivity is lifted so that both buttons can be cleared: a query type that is neither of
    // the two then shows no choice, instead of the one left from the previous object.
    FRBTemplate->setAutoExclusive(false);
    FRBUserSQL->setAutoExclusive(false);
    FRBTemplate->setChecked(single->QueryType() == wqsqt_UserTemplate);
    FRBUserSQL->setChecked(single->QueryType() == wqsqt_UserSQL);
    // Exclusivity must be restored after both states are set, or the user could check both buttons
    // at once.
    FRBTemplate->setAutoExclusive(true);
    FRBUserSQL->setAutoExclusive(true);
    FEDDescription->setPlainText(single->QueryDescription());
    (single->AndTree() ? FRBAnd : FRBOr)->setChecked(true);
    // Buttons that are only switched off, or do not change, do not reach StoreType, so the
    // enabling is brought up to date here.
    UpdateEnabling();
}

void TWFRM_WQSingleQuery::UpdateEnabling()
{
    const bool userSQL = FRBUserSQL->isChecked();
    FGBTree->setEnabled(!userSQL);
    // The button is missing in the graphic variant, hence the test for null.
    if (FBTSQL1)
        FBTSQL1->setEnabled(!userSQL);
}

void TWFRM_WQSingleQuery::StoreType(bool userSQL)
{
    // Runs before the setup test, so the controls follow the button even when nothing is stored.
    UpdateEnabling();
    auto* single = dynamic_cast<TWClass_WQSingleQuery*>(GetPropertyClassObject());
    if (InSetup() || !single)
        return;
    // The type goes into the object first, because the refresh of the child nodes below has to see
    // the new one.
    single->SetQueryType(userSQL ? wqsqt_UserSQL : wqsqt_UserTemplate);
    // A user's statement shows other parts in the tree than a template.
    single->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(SingleTypeChangeCode);
}

void TWFRM_WQSingleQuery::StoreAndTree(bool andTree)
{
    auto* single = dynamic_cast<TWClass_WQSingleQuery*>(GetPropertyClassObject());
    if (InSetup() || !single)
        return;
    // Set before the node names are refreshed, since the captions are formed from this value.
    single->SetAndTree(andTree);
    // The captions of the conditions say how they are joined.
    single->Where()->TreeViewUI_RefreshNodeNames();
    PropertyChange(SingleContentChangeCode);
}

// Renders the same template twice, first for the project level and then for the database level,
// each under an underlined heading. The object is only read, and without a sub-query the list is
// empty.
QStringList TWFRM_WQSingleQuery::PreviewLines() const
{
    auto* single = dynamic_cast<TWClass_WQSingleQuery*>(GetPropertyClassObject());
    if (!single)
        return {};
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    // The two statements differ only in the level passed in; the preview option and the
    // unspecified dialect are the same for both.
    const auto statement = [&](TWQ_QueryDestNodeLevel level) {
        return helper->GetUserTemplateSQL(nullptr, *single, level, WQBuildOption(qbusqlo_Preview))
            .Render(TSQLDialect::Unknown);
    };
    TPTO_Protokoll protocol;
    protocol.Add(LocalizedString(3479) + u' ' + LocalizedStringColon(2084));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
    protocol.Add(statement(wqqnl_project));
    protocol.AddEmptyLines(2);
    protocol.Add(LocalizedString(3479) + u' ' + LocalizedStringColon(2324));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
    protocol.Add(statement(wqqnl_database));
    return protocol.Lines();
}

void TWFRM_WQSingleQuery::ShowPreview()
{
    const auto* single = dynamic_cast<const TWClass_WQSingleQuery*>(GetPropertyClassObject());
    if (!single)
        return;
    // The text comes from the stored object and not from the controls; as edits are stored at
    // once, the two agree.
    ShowProtocolList(PreviewLines(), LocalizedString(1951),
                     LocalizedString(3467) + u": "_s + single->QueryName(), -1, -1, QString());
}

void TWFRM_WQSingleQuery::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The guard keeps the sample name from being stored by the textChanged handler and the checked
    // button from being stored by StoreAndTree.
    TSetupGuard guard(this);
    FEDName->setText(LocalizedString(3467) + u" 1"_s);
    FRBOr->setChecked(true);
}
