/*
 * Shows the statement of a user SQL object in a memo that fills the frame panel, and stores it on
 * each text change outside setup. SetupEdits loads the memo, the textChanged handler writes back.
 */
#include "queries/ui/TWFRM_WQUserSQL.h"

#include "gui/TBorlexMemo.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQUserSQL.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_WQUserSQL::TWFRM_WQUserSQL(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 300);
    AlignClient = true;
    ClientAlignFramePanel();
    auto* layout = new QVBoxLayout(FindFramePanel());
    layout->setContentsMargins(4, 4, 4, 4);
    // The size given here is only a start: the layout takes the memo over and resizes it with the
    // panel.
    FEDSQL = PlaceQueryMemo(FindFramePanel(), u"EDSQL"_s, 0, 0, 420, 290);
    layout->addWidget(FEDSQL);
    connect(FEDSQL, &QPlainTextEdit::textChanged, this, [this] {
        auto* sql = dynamic_cast<TWClass_WQUserSQL*>(GetPropertyClassObject());
        if (InSetup() || !sql)
            return;
        // Blanks and line breaks are cut at both ends only; breaks inside the statement stay.
        sql->SetSQL(FEDSQL->toPlainText().trimmed());
        PropertyChange(306);
    });
}

void TWFRM_WQUserSQL::SetupEdits()
{
    const auto* sql = dynamic_cast<const TWClass_WQUserSQL*>(GetPropertyClassObject());
    FEDSQL->setPlainText(sql ? sql->SQL() : QString());
}

void TWFRM_WQUserSQL::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDSQL->setPlainText(u"SELECT COUNT(xxx) AS XCOUNT FROM yyy"_s);
}
