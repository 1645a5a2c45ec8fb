#include "gui/TWFRM_DLG_SelectListViewEntries.h"

#include "foundation/model/TW_Borlex.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_DLG_SelectListViewEntries::TWFRM_DLG_SelectListViewEntries(TW_Borlex* source, const QString& caption,
                                                                 const QString& label, bool multiSelect,
                                                                 QWidget* parent)
    : TBorlexDlgForm(parent), FPropBorlex(source)
{
    setObjectName(u"TWFRM_DLG_SelectListViewEntries"_s);
    setWindowTitle(caption);
    resize(393, 215);
    auto* layout = new QVBoxLayout(this);
    FLBEntries = new TBorlexLabel(this);
    FLBEntries->setObjectName(u"LBEntries"_s);
    FLBEntries->SetCaption(label);
    layout->addWidget(FLBEntries);
    FEntriesView = new TBorlexListView(this);
    FEntriesView->setObjectName(u"EntriesView"_s);
    FEntriesView->SetImages(PropImagesMasked());
    FEntriesView->setHeaderLabels({label});
    FEntriesView->setColumnWidth(0, 350);
    FEntriesView->setHeaderHidden(true);
    FEntriesView->setRootIsDecorated(false);
    FEntriesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FEntriesView->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
    layout->addWidget(FEntriesView, 1);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);
    // The small pictures of dialog buttons: 5 OK, 1 Cancel.
    FButtonOK->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 5));
    FButtonCancel->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 1));
    FButtonOK->setToolTip(FButtonOK->text().remove(u'&'));
    FButtonCancel->setToolTip(FButtonCancel->text().remove(u'&'));
    connect(FEntriesView, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
}

TWFRM_DLG_SelectListViewEntries::~TWFRM_DLG_SelectListViewEntries()
{
    // The source outlives the list it was shown in.
    if (FPropBorlex && FPropBorlex->ListViewUI_Handler() == FEntriesView->ListViewHandler())
        FPropBorlex->SetListViewUI_Handler(nullptr);
}

void TWFRM_DLG_SelectListViewEntries::showEvent(QShowEvent* event)
{
    if (FInSetup && FPropBorlex) {
        FInSetup = false;
        FPropBorlex->ListViewUI_Build(FEntriesView->ListViewHandler());
    }
    TBorlexDlgForm::showEvent(event);
}

std::vector<TW_Borlex*> TWFRM_DLG_SelectListViewEntries::Chosen() const
{
    std::vector<TW_Borlex*> chosen;
    FEntriesView->ListViewHandler()->GetSelectedClasses(chosen);
    std::erase(chosen, nullptr);
    return chosen;
}

bool SelectListViewEntries(TW_Borlex* source, const QString& title, const QString& caption,
                           const QPoint& screenPoint, std::vector<TW_Borlex*>& chosen, bool multiSelect)
{
    TWFRM_DLG_SelectListViewEntries dialog(source, title, caption, multiSelect, QApplication::activeWindow());
    dialog.move(screenPoint - QPoint(dialog.width() / 2, dialog.height() / 2));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.Chosen();
    return true;
}
