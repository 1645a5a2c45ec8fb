/*
 * Asks for one length in a modal dialog and converts between the tenths of a millimetre of the
 * program and the millimetres on the screen. Execute puts the caller's value into OverLap,
 * showEvent writes it into the field, and OKClick reads the field back into OverLap before it
 * accepts. The caller's variable is written only after that acceptance.
 */
#include "graphicswindow/ui/surface/TDlgOverlap.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TDlgOverlapDetail {

TBorlexLabel* NewLabel(QWidget* parent, const QString& name, uint16_t text)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetAutoSize(false);
    label->setWordWrap(true);
    label->SetCaption(LocalizedString(text));
    return label;
}

TBorlexButton* NewButton(QWidget* parent, const QString& name, uint16_t text)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    // The ampersand marks the shortcut letter on a button but would appear as a character in a
    // tooltip, so &Help gives the tip Help.
    button->setToolTip(LocalizedString(text).remove(u'&'));
    return button;
}

} // namespace TDlgOverlapDetail

TDlgOverlap::TDlgOverlap(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlgOverlapDetail;
    setObjectName(u"TDlgOverlap"_s);
    setWindowTitle(LocalizedString(1487));
    resize(420, 230);
    auto* layout = new QVBoxLayout(this);
    FLB1 = NewLabel(this, u"LB1"_s, 1484);
    FLB2 = NewLabel(this, u"LB2"_s, 1485);
    FLB3 = NewLabel(this, u"LB3"_s, 1486);
    layout->addWidget(FLB1);
    layout->addWidget(FLB2);
    layout->addWidget(FLB3);
    auto* overRow = new QHBoxLayout();
    FLBOver = NewLabel(this, u"LBOver"_s, 1487);
    // NewLabel turns word wrap on; this caption shares its row with the field and stays on one
    // line.
    FLBOver->setWordWrap(false);
    FREOver = new TBorlexSpinEdit(this);
    FREOver->setObjectName(u"REOver"_s);
    FREOver->SetSpinValueType(vtFloat);
    // One decimal of a millimetre is exactly the unit of OverLap, so the field can show each
    // stored value without loss.
    FREOver->SetFloatDecimals(1);
    FREOver->SetMinValue(0);
    FREOver->SetMaxValue(1000);
    FREOver->SetIncrement(1);
    overRow->addWidget(FLBOver);
    overRow->addWidget(FREOver);
    auto* unit = new TBorlexLabel(this);
    unit->setObjectName(u"LBUnit"_s);
    unit->SetCaption(u"mm"_s);
    overRow->addWidget(unit);
    overRow->addStretch(1);
    layout->addLayout(overRow);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout();
    FButtonOK = NewButton(this, u"ButtonOK"_s, 1559);
    FButtonOK->setDefault(true);
    FButtonCancel = NewButton(this, u"ButtonCancel"_s, 1560);
    FButtonHelp = NewButton(this, u"ButtonHelp"_s, 2684);
    FButtonOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FButtonCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    FButtonHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    buttons->addStretch(1);
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    buttons->addWidget(FButtonHelp);
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDlgOverlap::showEvent(QShowEvent* event)
{
    // Filled on showing, not in the constructor, because Execute sets OverLap after construction.
    // 100 tenths appear as 10.0.
    FREOver->SetValue(OverLap / 10.0);
    TBorlexDlgForm::showEvent(event);
}

void TDlgOverlap::OKClick()
{
    // A text that is no number stays in the field and the dialog stays open.
    if (!FREOver->HasValidText() || FREOver->IsEmpty()) {
        FREOver->setFocus();
        return;
    }
    // Rounded, not cut: a product that floating point leaves just below 123 must give 123, not
    // 122. The value is stored before accept(), since Execute reads it as soon as exec() returns.
    OverLap = static_cast<int32_t>(std::lround(FREOver->CheckedValue() * 10.0));
    accept();
}

bool TDlgOverlap::Execute(QWidget* parent, int32_t& overlap)
{
    auto* dialog = CreateBorlexForm<TDlgOverlap>(parent);
    // Must be set before exec(), which shows the dialog and so copies the value into the field.
    dialog->OverLap = overlap;
    dialog->MoveToParentCenter();
    const bool ok = dialog->exec() == QDialog::Accepted;
    // On Cancel the caller's value stays untouched. The result is read before the dialog is
    // deleted.
    if (ok)
        overlap = dialog->OverLap;
    delete dialog;
    return ok;
}
