/*
 * Lets the user pick one investigation from a list of lines and hands back its id and text. The
 * constructor fills the list widget from FLines in the same order, so a row number is also an
 * index into FLines. Selection reads the chosen line from there, not from what the list displays.
 */
#include "editor/ui/TDlgSelIInv.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"

#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSelIInvDetail {

// The text of a line without its bracketed id.
QString TextOfLine(const QString& line)
{
    // The last bracket is the one sought, so earlier ones stay in the text: "Knee [left] [42]"
    // gives "Knee [left]".
    const qsizetype open = line.lastIndexOf(u'[');
    return (open < 0 ? line : line.left(open)).trimmed();
}

} // namespace TDlgSelIInvDetail

TDlgSelIInv::TDlgSelIInv(const QStringList& investigations, const QString& kindName, QWidget* parent)
    : TBorlexDlgForm(parent), FLines(investigations)
{
    setObjectName(u"DlgSelIInv"_s);
    setWindowTitle(LocalizedStringFmt(2221, {TWVariant(kindName)}));
    auto* layout = new QVBoxLayout(this);
    LBQuestion = new TBorlexLabel(this);
    LBQuestion->setText(LocalizedStringFmt(2220, {TWVariant(kindName)}));
    layout->addWidget(LBQuestion);
    LBInvestigations = new QListWidget(this);
    LBInvestigations->setObjectName(u"LBInvestigations"_s);
    for (const QString& line : FLines) {
        const QString id = Ext_LastBracketContent(line, u'[', u']');
        LBInvestigations->addItem(TDlgSelIInvDetail::TextOfLine(line) + u" ["_s + id + u']');
    }
    if (LBInvestigations->count() > 0)
        LBInvestigations->setCurrentRow(0);
    layout->addWidget(LBInvestigations, 1);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
    // A double click closes the dialog just as OK does.
    connect(LBInvestigations, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    resize(360, 300);
}

bool TDlgSelIInv::Selection(QString& id, QString& text) const
{
    const int row = LBInvestigations->currentRow();
    // The row is -1 while no line is current, as in an empty list; id and text are then left
    // untouched.
    if (row < 0 || row >= FLines.size())
        return false;
    // The list shows the id in full; the cut happens only here, and a shorter id passes unchanged.
    id = Ext_LastBracketContent(FLines[row], u'[', u']').left(16);
    text = TDlgSelIInvDetail::TextOfLine(FLines[row]);
    return true;
}

bool ExecuteSelectInvidDialog(const QStringList& investigations, const QString& kindName, QString& id,
                              QString& text, QWidget* parent)
{
    TDlgSelIInv dialog(investigations, kindName, parent);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted && dialog.Selection(id, text);
}
