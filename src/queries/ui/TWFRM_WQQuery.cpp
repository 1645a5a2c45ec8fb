/*
 * Edits a system query through a mix of bound controls and radio pairs handled by hand. SetupEdits
 * loads what the bindings do not cover: the type, the result kind and the sequence flag, which
 * lives in the collection of sub-queries and not in the query itself. User input then flows
 * through StoreType, StoreResultType or the handler of the sequence box, which skip storing during
 * setup. UpdateEnabling derives from the type and the replace box which controls can be used, and
 * must run after either changes.
 */
#include "queries/ui/TWFRM_WQQuery.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQQueryDetail {

constexpr uint16_t WQQueryChangeCode = 305;

} // namespace TWFRMWQQueryDetail

using namespace TWFRMWQQueryDetail;

TWFRM_WQQuery::TWFRM_WQQuery(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 330);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBName"_s, LocalizedString(3475), 8, 8);
    FEDName = PlaceQueryEdit(panel, u"EDName"_s, 8, 26, 414, 100);
    // The callback refreshes the shown name of the object when the name is edited.
    BindText(this, FEDName, 1, btr_TrimRight, WQQueryChangeCode, [this] { RefreshClassName(); });
    auto* type = PlaceQueryGroup(panel, u"GBType"_s, LocalizedString(3485), 8, 56, 412, 70);
    FRBTSys = PlaceQueryRadio(type, u"RBTSys"_s, LocalizedString(3486), 10, 20, 390);
    FRBTSysTemplate = PlaceQueryRadio(type, u"RBTSysTemplate"_s, LocalizedString(3487), 10, 44, 390);
    // A switch of type toggles both buttons; reacting only to the one going on stores the type
    // once.
    connect(FRBTSys, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreType(true);
    });
    connect(FRBTSysTemplate, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreType(false);
    });
    FCBSeq = PlaceQueryCheckBox(panel, u"CBSeq"_s, LocalizedString(2143), 8, 132, 414);
    connect(FCBSeq, &QCheckBox::toggled, this, [this](bool on) {
        auto* query = dynamic_cast<TWClass_WQQuery*>(GetPropertyClassObject());
        if (InSetup() || !query)
            return;
        // The flag is set on the query's collection of sub-queries, so this box has its own
        // handler where the other check boxes are bound by field number.
        query->Queries()->SetExecuteSequence(on);
        PropertyChange(WQQueryChangeCode);
    });
    auto* result = PlaceQueryGroup(panel, u"GBResult"_s, LocalizedString(3476), 8, 158, 412, 70);
    FRBResLoc = PlaceQueryRadio(result, u"RBResLoc"_s, LocalizedString(2330), 10, 20, 390);
    FRBResMes = PlaceQueryRadio(result, u"RBResMes"_s, LocalizedString(6593), 10, 44, 390);
    connect(FRBResLoc, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreResultType(true);
    });
    connect(FRBResMes, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StoreResultType(false);
    });
    BindCheckBox(this,
                 PlaceQueryCheckBox(panel, u"CBAllowForeignObjects"_s, LocalizedString(1663), 8, 234, 414),
                 10, WQQueryChangeCode);
    FCBReplaceDefQuery =
        PlaceQueryCheckBox(panel, u"CBReplaceDefQuery"_s, LocalizedString(4237), 8, 258, 414);
    // The callback makes the replacement name usable, or greys it, as soon as the box is toggled.
    BindCheckBox(this, FCBReplaceDefQuery, 13, WQQueryChangeCode, [this] { UpdateEnabling(); });
    FLBRepName = PlaceQueryLabel(panel, u"LBRepName"_s, LocalizedStringColon(4238), 8, 285);
    FEDRepName = PlaceQueryEdit(panel, u"EDRepName"_s, 8, 302, 414);
    BindText(this, FEDRepName, 14, btr_Trim, WQQueryChangeCode);
}

void TWFRM_WQQuery::SetupEdits()
{
    const auto* query = dynamic_cast<const TWClass_WQQuery*>(GetPropertyClassObject());
    if (!query)
        return;
    (query->QueryType() == wqwqt_SysTemplate ? FRBTSysTemplate : FRBTSys)->setChecked(true);
    // The sequence box is filled by hand for the same reason that it is stored by hand: its value
    // belongs to the sub-queries.
    FCBSeq->setChecked(query->Queries()->ExecuteSequence());
    (query->QueryResultType() == wqqrt_mes ? FRBResMes : FRBResLoc)->setChecked(true);
    // With no query to compare against, other is null and the difference mark is called with
    // false. The mark is set by hand because the box is not bound to a field.
    const auto* other = ComparedQueryObject<TWClass_WQQuery>(*this);
    MarkQueryDifference(FCBSeq,
                        other && other->Queries()->ExecuteSequence() != query->Queries()->ExecuteSequence());
    // This call is needed although StoreType also updates: setChecked raises no toggled signal
    // when the button already has that state, for example when one executable query follows
    // another.
    UpdateEnabling();
}

void TWFRM_WQQuery::UpdateEnabling()
{
    // The name and the sequence flag can be edited for an executable query only, while the
    // replacement name depends on its box alone. A template with the replace box ticked therefore
    // has its name greyed but its replacement name open.
    const bool executable = FRBTSys->isChecked();
    FEDName->setEnabled(executable);
    FCBSeq->setEnabled(executable);
    const bool replace = FCBReplaceDefQuery->isChecked();
    FLBRepName->setEnabled(replace);
    FEDRepName->setEnabled(replace);
}

void TWFRM_WQQuery::StoreType(bool executable)
{
    // Enabling comes before the setup test, because the controls must follow the button even when
    // nothing is to be stored.
    UpdateEnabling();
    auto* query = dynamic_cast<TWClass_WQQuery*>(GetPropertyClassObject());
    if (InSetup() || !query)
        return;
    // The type must be set before the child nodes are refreshed, or the tree would be rebuilt for
    // the old type.
    query->SetQueryType(executable ? wqwqt_SysExecute : wqwqt_SysTemplate);
    // The parts of the query shown in the tree depend on its type.
    query->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(WQQueryChangeCode);
}

void TWFRM_WQQuery::StoreResultType(bool objects)
{
    auto* query = dynamic_cast<TWClass_WQQuery*>(GetPropertyClassObject());
    if (InSetup() || !query)
        return;
    // True stands for the button RBResLoc and gives wqqrt_loc; false stands for RBResMes and gives
    // wqqrt_mes.
    query->SetQueryResultType(objects ? wqqrt_loc : wqqrt_mes);
    PropertyChange(WQQueryChangeCode);
}

void TWFRM_WQQuery::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The handlers here store nothing during setup, so the sample values do not reach a query that
    // may be attached.
    TSetupGuard guard(this);
    FEDName->setText(LocalizedString(5488) + u" 1"_s);
    FRBTSys->setChecked(true);
    FRBResLoc->setChecked(true);
    // Called explicitly, as checking a button that is already checked would not trigger it.
    UpdateEnabling();
}
