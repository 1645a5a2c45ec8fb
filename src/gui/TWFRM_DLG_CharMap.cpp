#include "gui/TWFRM_DLG_CharMap.h"

#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRawFont>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMDLGCharMapDetail {

constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;
// The characters offered: the basic multilingual plane without the surrogates and private use.
constexpr char32_t FirstCharacter = 0x20;
constexpr char32_t LastCharacter = 0xD7FF;

bool Printable(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category != QChar::Other_Control && category != QChar::Other_Format &&
           category != QChar::Other_NotAssigned && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph;
}

} // namespace TWFRMDLGCharMapDetail

TWFRM_DLG_CharMap::TWFRM_DLG_CharMap(const QFont& font, QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TWFRMDLGCharMapDetail;
    setObjectName(u"TWFRM_DLG_CharMap"_s);
    setWindowTitle(font.family());
    auto* layout = new QVBoxLayout(this);
    FGrid = new QTableWidget(this);
    FGrid->setObjectName(u"GridChars"_s);
    FGrid->setColumnCount(Columns);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headers;
    for (int i = 0; i < Columns; ++i)
        headers.append(QString::number(i, 16).toUpper());
    FGrid->setHorizontalHeaderLabels(headers);
    FGrid->horizontalHeader()->setDefaultSectionSize(28);
    FGrid->verticalHeader()->setDefaultSectionSize(28);
    QFont shown = font;
    shown.setPointSize(14);
    FGrid->setFont(shown);
    const QRawFont raw = QRawFont::fromFont(font);
    const QFontMetrics metrics(font);
    QList<char32_t> characters;
    for (char32_t c = FirstCharacter; c <= LastCharacter; ++c) {
        if (Printable(c) && (raw.isValid() ? raw.supportsCharacter(c) : metrics.inFontUcs4(c)))
            characters.append(c);
    }
    FGrid->setRowCount(int((characters.size() + Columns - 1) / Columns));
    QStringList rowLabels;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        auto* item = new QTableWidgetItem(QString::fromUcs4(&c, 1));
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::UserRole, uint(c));
        item->setToolTip(u"U+"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
        FGrid->setItem(int(i / Columns), int(i % Columns), item);
        if (i % Columns == 0)
            rowLabels.append(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    }
    FGrid->setVerticalHeaderLabels(rowLabels);
    FGrid->setMinimumSize(28 * Columns + 60, 300);
    layout->addWidget(FGrid, 1);
    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    disconnect(FBtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtOK, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(FGrid, &QTableWidget::itemDoubleClicked, this, [this] { Confirm(); });
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FBtOK->setIcon(images->Icon(ImageOK));
        FBtCancel->setIcon(images->Icon(ImageCancel));
    }
}

QString TWFRM_DLG_CharMap::Chosen() const
{
    const QTableWidgetItem* item = FGrid->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

QTableWidgetItem* TWFRM_DLG_CharMap::CellOf(char32_t character) const
{
    for (int row = 0; row < FGrid->rowCount(); ++row)
        for (int column = 0; column < Columns; ++column)
            if (QTableWidgetItem* item = FGrid->item(row, column);
                item && item->data(Qt::UserRole).toUInt() == uint(character))
                return item;
    return nullptr;
}

void TWFRM_DLG_CharMap::Confirm()
{
    // Without a chosen character OK does nothing.
    if (!Chosen().isEmpty())
        accept();
}

bool ChooseCharacterDialog(const QFont& font, QString& character, QWidget* parent)
{
    TWFRM_DLG_CharMap dialog(font, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    character = dialog.Chosen();
    return !character.isEmpty();
}
