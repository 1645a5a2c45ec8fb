#include "gui/TBorlexPointDlgForm.h"

#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TBorlexPointDlgFormDetail {

constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;

} // namespace TBorlexPointDlgFormDetail

TBorlexPointDlgForm::TBorlexPointDlgForm(const QString& label, const QPoint& screenPoint, QWidget* parent)
    : TBorlexDlgForm(parent), FScreenPoint(screenPoint)
{
    FLayout = new QVBoxLayout(this);
    FLabel = new QLabel(label, this);
    FLabel->setObjectName(u"LabelText"_s);
    FLabel->setWordWrap(true);
    FLayout->addWidget(FLabel);
}

void TBorlexPointDlgForm::SetInput(QWidget* input)
{
    FLayout->addWidget(input);
    FLabel->setBuddy(input);
    AddOKCancelButtons(FLayout, FButtonOK, FButtonCancel);
    disconnect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ConfirmInput(); });
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FButtonOK->setIcon(images->Icon(TBorlexPointDlgFormDetail::ImageOK));
        FButtonCancel->setIcon(images->Icon(TBorlexPointDlgFormDetail::ImageCancel));
    }
    FButtonOK->setAutoDefault(false);
    FButtonCancel->setAutoDefault(false);
    // Enter and Escape reach the dialog whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    input->setFocus();
}

bool TBorlexPointDlgForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ConfirmInput();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return TBorlexDlgForm::eventFilter(watched, event);
}

void TBorlexPointDlgForm::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    if (FScreenPoint.x() >= 0 && FScreenPoint.y() >= 0)
        move(FScreenPoint);
}
