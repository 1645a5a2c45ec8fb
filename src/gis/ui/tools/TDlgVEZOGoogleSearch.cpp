/*
 * Links a text field and an OK button to a search object that holds the typed text, the state of
 * the last search and the viewer. Typing passes the text on, OK or Enter runs the search, and
 * ShowState then derives the text colour and the enabling of the button from the object.
 * SetupEdits supplies the viewer, which is also notified each time the window is hidden.
 */
#include "gis/ui/tools/TDlgVEZOGoogleSearch.h"

#include "gis/kernel/TW_GisViewer.h"
#include "gis/tools/TVEZOGoogleSearch.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace TDlgVEZOGoogleSearchDetail {

constexpr uint16_t TextCaption = 11737; // "Go to"
constexpr uint16_t TextSearch = 3338;   // "Search"
constexpr uint16_t TextOK = 1559;       // "OK"
constexpr uint16_t TextHint = 11738;    // "Search address"

} // namespace TDlgVEZOGoogleSearchDetail

TDlgVEZOGoogleSearch::TDlgVEZOGoogleSearch(QWidget* parent)
    : TBorlexToolDlg(parent), FSearch(std::make_unique<TVEZOGoogleSearch>())
{
    using namespace TDlgVEZOGoogleSearchDetail;
    setObjectName(u"DlgVEZOGoogleSearch"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QHBoxLayout(this);
    LB_Search = new QLabel(LocalizedStringColon(TextSearch), this);
    LB_Search->setObjectName(u"LB_Search"_s);
    Edit_Search = new QLineEdit(this);
    Edit_Search->setObjectName(u"Edit_Search"_s);
    Edit_Search->setMinimumWidth(260);
    LB_Search->setBuddy(Edit_Search);
    BtnOk = new QPushButton(LocalizedString(TextOK), this);
    BtnOk->setObjectName(u"BtnOk"_s);
    BtnOk->setToolTip(LocalizedString(TextHint));
    BtnOk->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Search));
    BtnOk->setDefault(true);
    layout->addWidget(LB_Search);
    layout->addWidget(Edit_Search, 1);
    layout->addWidget(BtnOk);
    // textEdited comes only from the user's typing, not from setText, so the sample address of
    // SetHelpCtrlClassMode is not handed to the search object.
    connect(Edit_Search, &QLineEdit::textEdited, this, [this](const QString& text) {
        ApplicationRunGuarded([this, &text] {
            FSearch->SetText(text);
            ShowState();
        });
    });
    // Enter in the field presses the default button, which is disabled while nothing changed.
    connect(BtnOk, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { RunSearch(); }); });
    ShowState();
}

TDlgVEZOGoogleSearch::~TDlgVEZOGoogleSearch() = default;

void TDlgVEZOGoogleSearch::SetupEdits(TW_GisViewer* viewer, const QPoint& position)
{
    FSearch->SetViewer(viewer);
    move(position);
}

void TDlgVEZOGoogleSearch::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    Edit_Search->setText(u"Bahnhofstraße 1, 30159 Hannover"_s);
}

void TDlgVEZOGoogleSearch::RunSearch()
{
    // The client's wait lets keys and clicks through: the field and OK rest until the answer is in.
    const bool focused = Edit_Search->hasFocus();
    // Restores field and button in a destructor, so this also happens when Search raises and the
    // exception passes on to the guard of the click.
    struct TShow
    {
        TDlgVEZOGoogleSearch& Dialog;
        bool Focused;
        ~TShow()
        {
            Dialog.Edit_Search->setEnabled(true);
            Dialog.ShowState();
            // Disabling the field took the focus from it, and a disabled widget cannot get it
            // back, so this comes after setEnabled(true).
            if (Focused)
                Dialog.Edit_Search->setFocus();
        }
    } show{*this, focused};
    Edit_Search->setEnabled(false);
    BtnOk->setEnabled(false);
    FSearch->Search();
}

void TDlgVEZOGoogleSearch::ShowState()
{
    // Green stands for a hit, red for a search without results, black for any other state.
    QPalette palette = Edit_Search->palette();
    const QColor colour = FSearch->State() == TVEZOGoogleSearch::gs_Found       ? QColor(Qt::darkGreen)
                          : FSearch->State() == TVEZOGoogleSearch::gs_NoResults ? QColor(Qt::red)
                                                                                 : QColor(Qt::black);
    palette.setColor(QPalette::Text, colour);
    Edit_Search->setPalette(palette);
    BtnOk->setEnabled(FSearch->InputChanged());
}

void TDlgVEZOGoogleSearch::keyPressEvent(QKeyEvent* event)
{
    // Both keys only hide the window, so the text and the search object are kept for the next time
    // it is shown.
    if (event->key() == Qt::Key_Escape ||
        (event->key() == Qt::Key_F4 && event->modifiers().testFlag(Qt::ControlModifier))) {
        hide();
        return;
    }
    TBorlexToolDlg::keyPressEvent(event);
}

void TDlgVEZOGoogleSearch::hideEvent(QHideEvent* event)
{
    TBorlexToolDlg::hideEvent(event);
    // Null as long as no viewer was handed over; the window can be hidden even then.
    if (TW_GisViewer* viewer = FSearch->Viewer())
        viewer->NotifyChanged();
}
