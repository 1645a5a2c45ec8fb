/*
 * Lists the dictionary codes that a query expression finds, in a modal window without editing. The
 * matches are fetched once during construction and kept in FCodes; sorting reorders that vector,
 * and the view is rebuilt from it after each change. The free functions at the end open the dialog
 * over the active window, and the variants for an edit first make sure that there is a dictionary.
 */
#include "dictionaries/ui/TDlgQueryCode.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_QueryCodeMatches.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgQueryCodeDetail {

constexpr uint16_t TextTitle = 1747;
constexpr uint16_t TextHint = 4383;
constexpr uint16_t TextCode = 1778;
constexpr uint16_t TextText = 1160;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextNoDictionary = 2737;
constexpr uint16_t TextLayerQueries = 4084;

} // namespace TDlgQueryCodeDetail

// Accepts a null dictionary: the title then lacks the name and the list stays empty.
TDlgQueryCode::TDlgQueryCode(TWClass_Dictionary* dictionary, const QString& codes, QWidget* parent)
    : TBorlexDlgForm(parent), TheDic(dictionary), TheCodes(codes)
{
    using namespace TDlgQueryCodeDetail;
    setObjectName(u"TDlgQueryCode"_s);
    QString title = LocalizedString(TextTitle);
    if (TheDic && TheDic->Description())
        title += u": "_s + TheDic->Description()->DisplayName();
    setWindowTitle(title);

    FLBCodes = new QLabel(this);
    FLBCodes->setObjectName(u"LBCodes"_s);
    // Keeps Qt from reading characters such as < in an expression as rich text.
    FLBCodes->setTextFormat(Qt::PlainText);
    FLBHint = new QLabel(LocalizedString(TextHint), this);
    FLBHint->setObjectName(u"LBHint"_s);
    FLVCodes = new QTreeWidget(this);
    FLVCodes->setObjectName(u"LVCodes"_s);
    FLVCodes->setColumnCount(2);
    FLVCodes->setHeaderLabels({LocalizedString(TextCode), LocalizedString(TextText)});
    FLVCodes->setRootIsDecorated(false);
    FLVCodes->setSelectionMode(QAbstractItemView::SingleSelection);
    FLVCodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header reports sectionClicked only for clickable sections, and the sorting hangs on that
    // signal.
    FLVCodes->header()->setSectionsClickable(true);
    FLVCodes->setColumnWidth(0, 120);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLBCodes);
    layout->addWidget(FLBHint);
    layout->addWidget(FLVCodes, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FBtOK = TBorlexButton::AddToRow(this, *buttons, u"BtOK"_s, TextOK, GlyphI_OK);
    FBtOK->setDefault(true);
    layout->addLayout(buttons);
    resize(420, 420);

    connect(FBtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FLVCodes->header(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
    // Comes last because it writes into the label and the list created above.
    FillCodes();
}

void TDlgQueryCode::FillCodes()
{
    FLBCodes->setText(TheCodes);
    // Cleared before the test, so an empty expression or a missing dictionary shows no lines
    // instead of the previous matches.
    FCodes.clear();
    if (TheDic && !TheCodes.isEmpty())
        FCodes = QueryCodeMatches(*TheDic, TheCodes);
    ShowLines();
}

// Sorts ascending, and a second click on the same column gives the same order again. Columns other
// than 0 and 1 are ignored.
void TDlgQueryCode::SortByColumn(int column)
{
    if (column < 0 || column > 1)
        return;
    ColumnToSort = column;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto key = [column](const TWClass_DictionaryCode* code) {
        return column == 0 ? code->Code() : code->DefaultLong();
    };
    // The stable sort keeps the previous order among equal keys: sorting by code and then by text
    // leaves the codes ordered within each group of equal texts.
    std::stable_sort(FCodes.begin(), FCodes.end(),
                     [&](const TWClass_DictionaryCode* a, const TWClass_DictionaryCode* b) {
                         return collator.compare(key(a), key(b)) < 0;
                     });
    ShowLines();
}

void TDlgQueryCode::ShowLines()
{
    FLVCodes->clear();
    for (const TWClass_DictionaryCode* code : FCodes) {
        auto* item = new QTreeWidgetItem(FLVCodes);
        item->setText(0, code->Code());
        item->setText(1, code->DefaultLong());
    }
}

void ShowDictionaryCodeMatches(TWClass_Dictionary* dictionary, const QString& codes)
{
    QWidget* active = QApplication::activeWindow();
    TDlgQueryCode dialog(dictionary, codes, active);
    // Moves the top left corner so that the centres meet: a dialog of 420 by 420 has its centre at
    // (209, 209), so over a window centred at (500, 400) it goes to (291, 191).
    if (active)
        dialog.move(active->geometry().center() - dialog.rect().center());
    dialog.exec();
}

void ShowDictionaryCodeMatchesForEdit(TWClass_Dictionary* dictionary, const QString& codes)
{
    using namespace TDlgQueryCodeDetail;
    if (!dictionary) {
        // Without this stop the dialog would open with an empty list, which looks the same as an
        // expression without matches.
        MessageBoxRes(TextNoDictionary, TextLayerQueries, mtInformation);
        return;
    }
    ShowDictionaryCodeMatches(dictionary, codes);
}

void ShowDictionaryCodeMatchesForEdit(TWClass_Dictionary* dictionary, const QLineEdit& edit)
{
    ShowDictionaryCodeMatchesForEdit(dictionary, edit.text());
}
