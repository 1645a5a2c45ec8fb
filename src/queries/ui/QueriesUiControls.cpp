#include "queries/ui/QueriesUiControls.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPalette>

using namespace Qt::StringLiterals;

TBorlexLabel* PlaceQueryLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->move(x, y);
    return label;
}

TBorlexLabel* PlaceQueryText(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                             int w, int h)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetAutoSize(false);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->SetCaption(caption);
    label->setGeometry(x, y, w, h);
    return label;
}

TBorlexEdit* PlaceQueryEdit(QWidget* parent, const QString& name, int x, int y, int w, int maxLength)
{
    auto* edit = new TBorlexEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setGeometry(x, y, w, 22);
    return edit;
}

TBorlexMemo* PlaceQueryMemo(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* memo = new TBorlexMemo(parent);
    memo->setObjectName(name);
    memo->setGeometry(x, y, w, h);
    return memo;
}

TBorlexCheckBox* PlaceQueryCheckBox(QWidget* parent, const QString& name, const QString& caption, int x,
                                    int y, int w)
{
    auto* box = new TBorlexCheckBox(parent);
    box->setObjectName(name);
    box->setText(caption);
    box->setGeometry(x, y, w, 20);
    return box;
}

TBorlexRadioButton* PlaceQueryRadio(QWidget* parent, const QString& name, const QString& caption, int x,
                                    int y, int w)
{
    auto* radio = new TBorlexRadioButton(parent);
    radio->setObjectName(name);
    radio->setText(caption);
    radio->setGeometry(x, y, w, 20);
    return radio;
}

TBorlexGroupBox* PlaceQueryGroup(QWidget* parent, const QString& name, const QString& title, int x, int y,
                                 int w, int h)
{
    auto* group = new TBorlexGroupBox(parent);
    group->setObjectName(name);
    group->setTitle(title);
    group->setGeometry(x, y, w, h);
    return group;
}

void SetQueryButtonGlyph(TBorlexButton* button, CPR_GlyphsImages1 glyph)
{
    QIcon icon;
    if (const TBorlexImageList* normal = GlyphImagesNormal())
        icon.addPixmap(normal->Pixmap(glyph), QIcon::Normal);
    if (const TBorlexImageList* disabled = GlyphImagesDisabled())
        icon.addPixmap(disabled->Pixmap(glyph), QIcon::Disabled);
    button->setIcon(icon);
}

TBorlexButton* PlaceQueryButton(QWidget* parent, const QString& name, uint16_t captionId,
                                CPR_GlyphsImages1 glyph, uint16_t hint, int x, int y, int w)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(captionId));
    button->setToolTip(QString(LocalizedString(hint ? hint : captionId)).remove(u'&'));
    SetQueryButtonGlyph(button, glyph);
    button->setGeometry(x, y, w, 25);
    return button;
}

void SetQueryTextColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

TBorlexEdit* AddQueryFrameEdit(TW3PropertyFrame* frame, QWidget* parent, const QString& name,
                               const QString& caption, uint8_t ident, TBindTrim trim, uint16_t changeCode,
                               int y, int x, int w)
{
    PlaceQueryLabel(parent, u"LB"_s + name.mid(2), caption, 8, y + 3);
    TBorlexEdit* edit = PlaceQueryEdit(parent, name, x, y, w);
    BindText(frame, edit, ident, trim, changeCode);
    return edit;
}

void MarkQueryDifference(QWidget* control, bool different)
{
    if (different)
        SetQueryTextColor(control, QColor(255, 0, 0));
    else
        control->setPalette(QApplication::palette(control));
}

bool StoreQueryIDList(TW3PropertyFrame* frame, QLineEdit* edit, TWClass_IDList* list)
{
    if (frame->InSetup() || !list || edit->text() == list->GetSeparatedIDs(u','))
        return false;
    auto check = TW_Borlex::CreateRoot<TWClass_IDList>();
    try {
        check->SetSeparatedIDs(edit->text(), u',', false, false);
    } catch (...) {
        const TW3PropertyFrame::TSetupGuard guard(frame);
        edit->setText(list->GetSeparatedIDs(u','));
        edit->setFocus();
        throw;
    }
    list->AssignClass(check.get());
    return true;
}

QString QueryOneLine(const QString& text)
{
    QString line = text;
    line.replace(u"\r\n"_s, u" "_s);
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    line.replace(QChar::ParagraphSeparator, u' ');
    line.replace(QChar::LineSeparator, u' ');
    return line.trimmed();
}
