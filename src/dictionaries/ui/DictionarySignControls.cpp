/*
 * Small Qt controls for choosing a sign number or a colour and for previewing a fill. The two
 * input controls keep showing apart from choosing: a value that is only shown is displayed
 * silently, while a chosen one also reaches the callback, if one is set. The fill preview reads
 * its public fields at each paint, so a change to them becomes visible with the next repaint.
 */
#include "dictionaries/ui/DictionarySignControls.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QPainter>

TDictionarySignBox::TDictionarySignBox(QWidget* parent) : TBorlexSpinEdit(parent)
{
    SetSpinValueType(vtInteger);
    SetMinValue(0);
    SetMaxValue(65535);
    connect(Editor(), &QLineEdit::textChanged, this, [this] {
        // Empty or invalid text raises no callback, so CheckedIntValue is read here only from
        // valid text.
        if (!FShowing && OnSignChosen && !IsEmpty() && HasValidText())
            OnSignChosen(CheckedIntValue());
    });
}

void TDictionarySignBox::ShowSignNumber(int32_t number)
{
    // SetIntValue changes the edit's text, and textChanged would otherwise report the shown number
    // as the user's choice.
    FShowing = true;
    SetIntValue(number);
    FShowing = false;
}

TDictionaryColorBox::TDictionaryColorBox(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(false);
    Repaint();
    connect(this, &QToolButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(BorlexColorToQColor(FColor), this);
        if (chosen.isValid())
            ChooseColor(QColorToBorlexColor(chosen));
    });
}

void TDictionaryColorBox::ShowColor(uint32_t color)
{
    FColor = color;
    Repaint();
}

void TDictionaryColorBox::ChooseColor(uint32_t color)
{
    ShowColor(color);
    if (OnColorChosen)
        OnColorChosen(color);
}

void TDictionaryColorBox::Repaint()
{
    QPixmap swatch(32, 14);
    swatch.fill(BorlexColorToQColor(FColor));
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
}

TDictionarySignPreview::TDictionarySignPreview(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

TDictionaryFillPreview::TDictionaryFillPreview(QWidget* parent) : QWidget(parent) {}

void TDictionaryFillPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect area = rect().adjusted(8, 8, -8, -8);
    if (area.isEmpty())
        return;
    painter.fillRect(area, BorlexColorToQColor(BackColor));
    // The hatch stands for the pattern until the brush-style palette draws it.
    static const Qt::BrushStyle hatches[] = {Qt::BDiagPattern,     Qt::FDiagPattern, Qt::CrossPattern,
                                             Qt::DiagCrossPattern, Qt::HorPattern,   Qt::VerPattern};
    // The modulo keeps the index inside the six hatches: Pattern 8 gives 8 % 6 = 2, the cross
    // pattern.
    painter.setBrush(
        QBrush(BorlexColorToQColor(PatternColor), hatches[size_t(Pattern) % std::size(hatches)]));
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(area);
}
