/*
 * Builds the recurring parts of the exchange windows and runs an exchange step with its protocol
 * display. The builders create widgets under the given parent, which owns them, and hand them back
 * through reference parameters or the return value. Rows are appended to the caller's layout, so
 * the order of calls decides their order in the window.
 */
#include "agency/ui/AgencyUiControls.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexTextButton.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QStyle>

using namespace Qt::StringLiterals;

// Only the frame is built: the caller still has to set the picture and the help text.
void AddAgencyHeader(QWidget* parent, QBoxLayout* layout, const QString& iconName, TBorlexImage*& icon,
                     TBorlexLabel*& help)
{
    auto* row = new QHBoxLayout();
    icon = new TBorlexImage(parent);
    icon->setObjectName(iconName);
    icon->setFixedSize(48, 48);
    row->addWidget(icon, 0, Qt::AlignTop);
    help = new TBorlexLabel(parent);
    help->setObjectName(u"LBHelp"_s);
    help->setWordWrap(true);
    row->addWidget(help, 1);
    // The row was created without a parent; adding it here gives it to the layout.
    layout->addLayout(row);
}

TBorlexListView* AddAgencyDatabaseList(QWidget* parent, QBoxLayout* layout, int width, TBorlexLabel*& label)
{
    label = new TBorlexLabel(parent);
    label->setObjectName(u"LBDB"_s);
    layout->addWidget(label);
    auto* list = new TBorlexListView(parent);
    list->setObjectName(u"DBListView"_s);
    list->setColumnCount(1);
    list->setHeaderLabels({LocalizedString(9116)});
    list->header()->hide();
    list->setRootIsDecorated(false);
    list->setColumnWidth(0, width);
    // Stretch 1 lets the list take the spare height.
    layout->addWidget(list, 1);
    return list;
}

void FillAgencyDatabaseList(TBorlexListView& list, const QStringList& names)
{
    // Clearing deletes the old items, so pointers to them must not be kept across a refill. An
    // empty name list leaves an empty view.
    list.clear();
    for (const QString& name : names)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
}

QStringList RunAgencyStepAndShowProtocol(TWClass_Database& source, const std::vector<TAgencyExchangeObject>& objects,
                                         TAgencyExchangeStep& step, uint16_t captionText)
{
    TAgencyExchangeRun run(source);
    const TAgencyRunResult result = run.Run(objects, step);
    ShowProtocolList(result.Lines, LocalizedString(captionText), LocalizedString(1653), -1, -1,
                     LocalizedString(8619));
    return result.Lines;
}

void AddAgencyOKCancel(QWidget* parent, QBoxLayout* layout, const QString& okHint, uint16_t cancelText,
                       const QString& cancelHint, TBorlexButton*& ok, TBorlexButton*& cancel)
{
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    ok = AddTextButton(parent, buttons, u"ButtonOK"_s, 1651,
                       BorlexStandardIcon(parent->style(), QStyle::SP_DialogOkButton), okHint);
    // In a dialog, the Enter key presses the default button.
    ok->setDefault(true);
    cancel = AddTextButton(parent, buttons, u"ButtonCancel"_s, cancelText,
                           BorlexStandardIcon(parent->style(), QStyle::SP_DialogCancelButton), cancelHint);
    layout->addLayout(buttons);
}
