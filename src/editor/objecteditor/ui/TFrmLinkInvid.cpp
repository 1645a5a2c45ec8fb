#include "editor/objecteditor/ui/TFrmLinkInvid.h"

#include "foundation/resources/LocalizedString.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

TFrmLinkInvid::TFrmLinkInvid(TWClass_BorlexObject& target, TWClass_BorlexObject& source, QWidget* owner)
    : QDialog(owner), FTarget(target), FSource(source)
{
    setObjectName(u"TFrmLinkInvid"_s);
    setWindowTitle(LocalizedString(7826));
    SourceList = new QListWidget(this);
    SourceList->setObjectName(u"LBSource"_s);
    TargetList = new QListWidget(this);
    TargetList->setObjectName(u"LBTarget"_s);
    PairList = new QListWidget(this);
    PairList->setObjectName(u"LBPairs"_s);
    AddButton = new QPushButton(u"> <"_s, this);
    AddButton->setObjectName(u"BTAdd"_s);
    ResetButton = new QPushButton(u"< >"_s, this);
    ResetButton->setObjectName(u"BTReset"_s);
    ProceedButton = new QPushButton(LocalizedString(6353), this);
    ProceedButton->setObjectName(u"BTProceed"_s);
    auto* cancel = new QPushButton(LocalizedString(7058), this);
    cancel->setObjectName(u"BTCancel"_s);
    connect(AddButton, &QPushButton::clicked, this, [this] { AddPair(); });
    connect(ResetButton, &QPushButton::clicked, this, [this] { Fill(); });
    connect(ProceedButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(LocalizedString(7824) + u':', this), 1, 0);
    grid->addWidget(new QLabel(LocalizedString(7823) + u':', this), 1, 2);
    grid->addWidget(SourceList, 2, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(AddButton);
    middle->addWidget(ResetButton);
    middle->addStretch();
    grid->addLayout(middle, 2, 1);
    grid->addWidget(TargetList, 2, 2);
    grid->addWidget(new QLabel(LocalizedString(6733) + u':', this), 3, 0, 1, 3);
    grid->addWidget(PairList, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ProceedButton);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    Fill();
}

void TFrmLinkInvid::Fill()
{
    Link.Fill(FTarget, FSource);
    PairList->clear();
    ShowLists(0, 0);
}

void TFrmLinkInvid::ShowLists(int sourceRow, int targetRow)
{
    SourceList->clear();
    for (const TWellInvidLink::TPoint& point : std::as_const(Link.Sources))
        SourceList->addItem(point.Text);
    TargetList->clear();
    for (const TWellInvidLink::TPoint& point : std::as_const(Link.Targets))
        TargetList->addItem(point.Text);
    // Each list keeps its place, or its last entry.
    if (SourceList->count() > 0)
        SourceList->setCurrentRow(std::min(sourceRow, SourceList->count() - 1));
    if (TargetList->count() > 0)
        TargetList->setCurrentRow(std::min(targetRow, TargetList->count() - 1));
    PairList->clear();
    PairList->addItems(Link.Pairs);
    ProceedButton->setEnabled(Link.CanProceed());
}

void TFrmLinkInvid::AddPair()
{
    const int sourceRow = SourceList->currentRow();
    const int targetRow = TargetList->currentRow();
    if (Link.Assign(sourceRow, targetRow))
        ShowLists(sourceRow, targetRow);
}

bool ExecuteLinkInvidDialog(TWClass_BorlexObject& target, TWClass_BorlexObject& source, QStringList& links,
                            QStringList& recordIDs, QWidget* owner)
{
    TFrmLinkInvid dialog(target, source, owner);
    if (dialog.exec() != QDialog::Accepted || !dialog.Link.CanProceed())
        return false;
    dialog.Link.Proceed(links, recordIDs);
    return true;
}
