/*
 * Lets the user choose one entry from a list that the object's frame info handler supplies.
 * Entries travel as "image TAB caption": the constructor splits the handler's lines into icon and
 * text, and Confirm joins the chosen row in the same form. SelectTableDialog runs the dialog and
 * returns that string, while SelectFrameQueryDialog builds on it and works with the bare caption.
 */
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMDLGSelectTableDetail {

constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextQueries = 2991;
constexpr int QueryImage = 90;
// Keeps the image number with the row, since it cannot be read back from the icon; -1 stands for
// none.
constexpr int RoleImage = Qt::UserRole;

// What the list is searched for: of "image TAB caption" the caption, or (unless by name) the
// descriptor in its last brackets.
QString CurrentOf(const QString& tableDesc, TSelectTableOptions options)
{
    // From "90 TAB Orders [Q1]" the search by name uses "Orders [Q1]", the other one "Q1". A text
    // without a tab is taken as the caption.
    const qsizetype tab = tableDesc.indexOf(u'\t');
    const QString caption = tab >= 0 ? tableDesc.mid(tab + 1) : tableDesc;
    if (options.testFlag(TSelectTableOption::tselt_ByName))
        return caption;
    const qsizetype close = caption.lastIndexOf(u']');
    // The check for close > 0 keeps a start of -1 from lastIndexOf, which would search from the
    // end of the text. Without a bracket pair the whole caption is used.
    const qsizetype open = close > 0 ? caption.lastIndexOf(u'[', close - 1) : -1;
    return open >= 0 ? caption.mid(open + 1, close - open - 1) : caption;
}

} // namespace TWFRMDLGSelectTableDetail

// Builds the widgets first and fills the list last, so a missing object or handler still gives a
// complete dialog, only with an empty list that cannot be confirmed.
TWFRM_DLG_SelectTable::TWFRM_DLG_SelectTable(TW_Borlex* object, uint8_t propId, int32_t defaultImage,
                                             const QString& tableDesc, const QString& labelText,
                                             const QString& caption, TSelectTableOptions options, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    using namespace TWFRMDLGSelectTableDetail;
    setObjectName(u"TWFRM_DLG_SelectTable"_s);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(labelText + u':', this);
    label->setObjectName(u"LBTables"_s);
    layout->addWidget(label);
    FTableView = new QTreeWidget(this);
    FTableView->setObjectName(u"TableView"_s);
    FTableView->setColumnCount(1);
    FTableView->setHeaderLabels({labelText});
    FTableView->setHeaderHidden(true);
    FTableView->setRootIsDecorated(false);
    FTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    FTableView->setMinimumSize(300, 260);
    label->setBuddy(FTableView);
    layout->addWidget(FTableView, 1);
    FLBInfo = new QLabel(this);
    FLBInfo->setObjectName(u"LBInfo"_s);
    FLBInfo->setWordWrap(true);
    layout->addWidget(FLBInfo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FBtOK = new TBorlexButton(this);
    FBtOK->setObjectName(u"BtOK"_s);
    FBtOK->setText(LocalizedString(TextOK));
    FBtOK->setToolTip(LocalizedString(TextOK));
    FBtOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FBtOK->setDefault(true);
    FBtCancel = new TBorlexButton(this);
    FBtCancel->setObjectName(u"BtCancel"_s);
    FBtCancel->setText(LocalizedString(TextCancel));
    FBtCancel->setToolTip(LocalizedString(TextCancel));
    FBtCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    buttons->addWidget(FBtOK);
    buttons->addWidget(FBtCancel);
    layout->addLayout(buttons);
    connect(FBtOK, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(FBtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FTableView, &QTreeWidget::itemDoubleClicked, this, [this] { Confirm(); });

    TW_Borlex* handler = object ? object->GetFrameInfoHandler() : nullptr;
    if (!handler)
        return;
    FLBInfo->setText(handler->TabList_GetInfoHint(propId));
    QStringList lines;
    QString fullName;
    // The answer is used below as a row number. This holds because each line becomes exactly one
    // top-level item, in the order of the list; skipping or sorting lines would select the wrong
    // entry.
    const int32_t current =
        handler->TabList_BuildList(object, propId, fullName, CurrentOf(tableDesc, options), &lines, options,
                                   defaultImage);
    const TBorlexImageList* images = SmallGlyphImages();
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        bool isNumber = false;
        // toInt() gives 0 for text that is no number, and 0 could be an image, so the flag
        // decides. A line without a tab is shown whole and has no image.
        const int image = tab >= 0 ? line.left(tab).trimmed().toInt(&isNumber) : -1;
        auto* item = new QTreeWidgetItem(FTableView, {tab >= 0 ? line.mid(tab + 1) : line});
        item->setData(0, RoleImage, isNumber ? image : -1);
        if (isNumber && image >= 0 && images)
            item->setIcon(0, images->Icon(image));
    }
    // An index outside the list, such as -1, leaves the dialog without a preselected row.
    if (current >= 0 && current < FTableView->topLevelItemCount()) {
        QTreeWidgetItem* item = FTableView->topLevelItem(current);
        FTableView->setCurrentItem(item);
        FTableView->scrollToItem(item);
    }
}

// Serves both OK and the double click. Without a selected row it returns and the dialog stays
// open.
void TWFRM_DLG_SelectTable::Confirm()
{
    const QList<QTreeWidgetItem*> selected = FTableView->selectedItems();
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem* item = selected.first();
    // A row without an image is written with -1, as in "-1 TAB Orders", so the result contains a
    // tab in every case.
    FTableDesc = QString::number(item->data(0, TWFRMDLGSelectTableDetail::RoleImage).toInt()) + u'\t' + item->text(0);
    accept();
}

bool SelectTableDialog(TW_Borlex* object, uint8_t propId, int32_t defaultImage, const QPoint& screenPoint,
                       QString& tableDesc, const QString& labelText, const QString& caption,
                       TSelectTableOptions options)
{
    TWFRM_DLG_SelectTable dialog(object, propId, defaultImage, tableDesc, labelText, caption, options,
                                 QApplication::activeWindow());
    // The layout must settle the size before the move, as the centring uses half the width and
    // height. A point with a negative coordinate leaves the placement to the default.
    dialog.adjustSize();
    if (screenPoint.x() >= 0 && screenPoint.y() >= 0)
        dialog.move(screenPoint - QPoint(dialog.width() / 2, dialog.height() / 2));
    // The caller's descriptor is replaced only after OK.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    tableDesc = dialog.TableDesc();
    return true;
}

// Selects by caption instead of by descriptor, and hides the image number from the caller: a
// choice of "90 TAB Orders" comes back as "Orders". Working on a copy keeps the caption unchanged
// on Cancel.
bool SelectFrameQueryDialog(TW_Borlex* object, uint8_t propId, const QPoint& screenPoint, QString& caption)
{
    using namespace TWFRMDLGSelectTableDetail;
    QString entry = caption;
    if (!SelectTableDialog(object, propId, QueryImage, screenPoint, entry, LocalizedString(TextQueries),
                           LocalizedString(TextDataSource), TSelectTableOptions(TSelectTableOption::tselt_ByName)))
        return false;
    const qsizetype tab = entry.indexOf(u'\t');
    caption = tab < 0 ? entry : entry.mid(tab + 1);
    return true;
}
