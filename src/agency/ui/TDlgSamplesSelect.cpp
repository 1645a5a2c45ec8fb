/*
 * Lets the user pick samples from a mixer's candidates and returns their INVIDs. The constructor
 * builds the controls and fills the list once before it connects the signals; afterwards a switch
 * between the two radio buttons fills it again. Each list entry carries its INVID as item data, so
 * the selection can be read back without going through the shown text. SelectSamplesDialog wraps
 * the whole run: build, show modally, read the selection.
 */
#include "agency/ui/TDlgSamplesSelect.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTextButton.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The mixer is held by reference and asked again at each refill, so it must outlive the dialog.
TDlgSamplesSelect::TDlgSamplesSelect(const TSampleMixer& mixer, uint16_t titleText, const QStringList& leaveOut,
                                     QWidget* parent)
    : QDialog(parent), FMixer(mixer), FLeaveOut(leaveOut)
{
    setObjectName(u"DlgSamplesSelect"_s);
    setWindowTitle(LocalizedString(7949));
    auto* layout = new QVBoxLayout(this);
    FLabTitle = new TBorlexLabel(this);
    FLabTitle->setObjectName(u"Lab_Title"_s);
    FLabTitle->setWordWrap(true);
    FLabTitle->SetCaption(LocalizedString(titleText));
    layout->addWidget(FLabTitle);
    auto* kinds = new QHBoxLayout();
    FRdBNew = new TBorlexRadioButton(this);
    FRdBNew->setObjectName(u"RdB_New"_s);
    FRdBNew->setText(LocalizedString(7950));
    FRdBNew->setToolTip(LocalizedString(7950));
    FRdBNew->setChecked(true);
    FRdBAll = new TBorlexRadioButton(this);
    FRdBAll->setObjectName(u"RdB_All"_s);
    FRdBAll->setText(LocalizedString(7951));
    FRdBAll->setToolTip(LocalizedString(7951));
    kinds->addWidget(FRdBNew);
    kinds->addWidget(FRdBAll);
    kinds->addStretch();
    layout->addLayout(kinds);
    FLBxSamples = new QListWidget(this);
    FLBxSamples->setObjectName(u"LBx_Samples"_s);
    FLBxSamples->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(FLBxSamples, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddTextButton(this, buttons, u"ButtonOK"_s, 1651, BorlexStandardIcon(style(), QStyle::SP_DialogOkButton),
                              LocalizedString(11889));
    FButtonOK->setDefault(true);
    FBtnCancel = AddTextButton(this, buttons, u"Btn_Cancel"_s, 1652,
                               BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton), LocalizedString(11890));
    layout->addLayout(buttons);
    resize(420, 380);
    Fill();
    // One connection is enough: both radio buttons share a parent and exclude each other, so a
    // switch in either direction toggles this one, and the list is filled once per switch.
    connect(FRdBNew, &QRadioButton::toggled, this, [this] { ApplicationRunGuarded([this] { Fill(); }); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TDlgSamplesSelect::Fill()
{
    // Clearing deletes the entries together with their selection, so nothing stays selected across
    // a switch of the kind.
    FLBxSamples->clear();
    for (const TMixerSample& sample : FMixer.Candidates(FLeaveOut, FRdBNew->isChecked())) {
        auto* item = new QListWidgetItem(FMixer.DisplayText(sample.INVID), FLBxSamples);
        item->setData(Qt::UserRole, sample.INVID);
    }
}

QStringList TDlgSamplesSelect::SelectedINVIDs() const
{
    QStringList invids;
    // Walking the rows gives list order whatever the order of the clicks: row 2 clicked before row
    // 0 still yields row 0 first.
    for (int i = 0; i < FLBxSamples->count(); ++i)
        if (FLBxSamples->item(i)->isSelected())
            invids.append(FLBxSamples->item(i)->data(Qt::UserRole).toString());
    return invids;
}

QStringList TDlgSamplesSelect::SelectSamplesDialog(const TSampleMixer& mixer, uint16_t titleText,
                                                   const QStringList& leaveOut, QWidget* parent)
{
    TDlgSamplesSelect dialog(mixer, titleText, leaveOut, parent);
    // An empty result stands for a cancel and also for OK with nothing selected, since OK does not
    // depend on the selection.
    return dialog.exec() == QDialog::Accepted ? dialog.SelectedINVIDs() : QStringList();
}
