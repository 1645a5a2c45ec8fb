/*
 * Shows the protocol entries in a list with a count for each kind, and lets the user go on, cancel
 * or save a log. The dialog works on the caller's vector by reference: the constructor sorts it,
 * SaveLog changes its message texts, and both effects remain after the dialog closes, whatever the
 * answer. FillList rebuilds rows and counts from that vector, so it runs after each of these
 * changes.
 */
#include "schema/ui/TDlg_ShowODTChangeProtocol.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"

#include <QHeaderView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlg_ShowODTChangeProtocolDetail {

// The buttons share one row and differ only in x. The callers use 266, 384 and 502, so 110 wide
// buttons stand 8 apart and the last ends at 612, 8 short of the 620 wide form.
TBorlexButton* MakeProtocolButton(QWidget* parent, const QString& name, uint16_t textId, int x)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(textId));
    button->setGeometry(x, 412, 110, 25);
    return button;
}

TBorlexLabel* MakeCounter(QWidget* parent, const QString& name, int32_t imageIndex, int x)
{
    // Without an image list only the picture is left out; the label keeps its place 20 to the
    // right of x, which leaves 4 after a 16 wide picture.
    if (const TBorlexImageList* images = PropImagesMasked()) {
        auto* legend = new TBorlexImage(parent);
        legend->SetImageFromImageList(*images, imageIndex);
        legend->setGeometry(x, 384, 16, 16);
    }
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->move(x + 20, 384);
    return label;
}

} // namespace TDlg_ShowODTChangeProtocolDetail

using namespace TDlg_ShowODTChangeProtocolDetail;

int32_t TDlg_ShowODTChangeProtocol::ImageOfType(TODTChangeProtocolEntry::TMessageType type)
{
    switch (type) {
    case TODTChangeProtocolEntry::odtmt_Warning:
        return 420;
    case TODTChangeProtocolEntry::odtmt_Error:
        return 93;
    case TODTChangeProtocolEntry::odtmt_Success:
        // Success leaves the switch and shares the final return with any value outside the
        // enumeration.
        break;
    }
    return 364;
}

// The vector is kept as a reference, so it must outlive the dialog.
TDlg_ShowODTChangeProtocol::TDlg_ShowODTChangeProtocol(std::vector<TODTChangeProtocolEntry>& entries,
                                                       QWidget* parent)
    : TBorlexSubForm(parent), FEntries(entries)
{
    setWindowTitle(LocalizedString(8393));
    resize(620, 450);
    auto* help = new TBorlexLabel(this);
    help->setObjectName(u"LBHelp"_s);
    help->setWordWrap(true);
    help->SetCaption(LocalizedString(8395));
    help->setGeometry(8, 8, 604, 32);
    FLV = new TBorlexListView(this);
    FLV->setObjectName(u"LV"_s);
    FLV->setGeometry(8, 46, 604, 330);
    FLV->setColumnCount(3);
    FLV->setHeaderLabels({LocalizedString(8394), LocalizedString(5935), LocalizedString(5768)});
    FLV->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    FLV->setRootIsDecorated(false);
    FLV->setColumnWidth(0, 90);
    FLV->setColumnWidth(1, 160);
    FL1 = MakeCounter(this, u"L1"_s, ImageOfType(TODTChangeProtocolEntry::odtmt_Success), 8);
    FL2 = MakeCounter(this, u"L2"_s, ImageOfType(TODTChangeProtocolEntry::odtmt_Warning), 216);
    FL3 = MakeCounter(this, u"L3"_s, ImageOfType(TODTChangeProtocolEntry::odtmt_Error), 424);
    FButtonOK = MakeProtocolButton(this, u"ButtonOK"_s, 3526, 266);
    FButtonOK->setDefault(true);
    TBorlexButton* cancel = MakeProtocolButton(this, u"ButtonCancel"_s, 1652, 384);
    TBorlexButton* save = MakeProtocolButton(this, u"ButtonSave"_s, 8442, 502);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(save, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });

    // Highest SortValue first, and equal values keep the order in which they came: 2, 5, 2 becomes
    // 5, then the first 2, then the second. The list is filled only afterwards, so its rows match
    // the vector.
    std::stable_sort(FEntries.begin(), FEntries.end(),
                     [](const TODTChangeProtocolEntry& a, const TODTChangeProtocolEntry& b) {
                         return a.SortValue > b.SortValue;
                     });
    FillList();
}

void TDlg_ShowODTChangeProtocol::FillList()
{
    int counts[3] = {0, 0, 0};
    FLV->clear();
    const TBorlexImageList* images = PropImagesMasked();
    for (const TODTChangeProtocolEntry& entry : FEntries) {
        TBorlexListViewItem* item = FLV->AddSimpleItem(QString());
        const int32_t image = ImageOfType(entry.MessageType);
        item->SetImageIndex(image);
        if (images)
            item->setIcon(0, images->Icon(image));
        item->AddSubItem(entry.Macro);
        item->AddSubItem(entry.MessageText);
        // The kind indexes an array of three, so a value above odtmt_Error is counted as success,
        // in line with the image it gets.
        const int kind = entry.MessageType <= TODTChangeProtocolEntry::odtmt_Error ? entry.MessageType : 0;
        ++counts[kind];
    }
    FL1->SetCaption(LocalizedStringColonBlank(8396) + QString::number(counts[0]));
    FL2->SetCaption(LocalizedStringColonBlank(8397) + QString::number(counts[1]));
    FL3->SetCaption(LocalizedStringColonBlank(8398) + QString::number(counts[2]));
}

// The abort request is read at each showing, not at construction, so one made in between still
// disables OK. Cancel and saving stay available.
void TDlg_ShowODTChangeProtocol::showEvent(QShowEvent* event)
{
    // A long operation the user asked to cancel may not go on into writing the file.
    FButtonOK->setEnabled(!UserAbortRequested());
    TBorlexSubForm::showEvent(event);
}

void TDlg_ShowODTChangeProtocol::SaveLog(const QString& fileName)
{
    const QString separator(Ext_ListSeparator());
    QStringList lines;
    for (TODTChangeProtocolEntry& entry : FEntries) {
        // The text is changed in the entry itself, not in a copy. Only a CR LF pair becomes a
        // blank; a lone line feed stays.
        entry.MessageText.replace(u"\r\n"_s, u" "_s);
        lines.append(entry.MessageText + separator + entry.Macro);
    }
    // The rows still hold the old message texts, so the list is rebuilt to match the changed
    // entries.
    FillList();
    // Lines are joined in the order shown, with no line break after the last one.
    Ext_SaveUTF8TextFile(fileName, lines.join(u"\r\n"_s));
}

void TDlg_ShowODTChangeProtocol::ButtonSaveClick()
{
    QString fileName;
    // If no file is chosen, SaveLog does not run and the entries keep their line breaks. Saving
    // leaves the dialog open, so it can be repeated.
    if (ExecuteSaveFileDialog(LocalizedString(4690), fileName))
        SaveLog(fileName);
}

bool ExecuteShowODTChangeProtocol(std::vector<TODTChangeProtocolEntry>& entries, QWidget* parent)
{
    TDlg_ShowODTChangeProtocol dialog(entries, parent);
    dialog.MoveToParentCenter();
    // Only OK gives true; Cancel and closing the window both give false.
    return dialog.exec() == QDialog::Accepted;
}
