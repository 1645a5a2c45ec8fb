/*
 * A small panel for the grid's saved views: a label, a combo box that the grid is given to bind,
 * and three buttons whose clicks all arrive in ButtonClick. The panel keeps no view state itself;
 * each action is carried out by the grid set through SetBorlexCxGrid.
 */
#include "editor/ui/TBorlexCxViewSettingsController.h"

#include "editor/grid/TBorlexCxTableView.h"
#include "editor/grid/TW_BorlexCxUserView.h"
#include "editor/grid/TW_BorlexCxView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TDlg_Allg_CxUserViewSave.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"

using namespace Qt::StringLiterals;

TBorlexCxViewSettingsController::TBorlexCxViewSettingsController(QWidget* owner) : TBorlexPanel(owner)
{
    setObjectName(u"TBorlexCxViewSettingsController"_s);
    LabelViews = new TBorlexLabel(this);
    LabelViews->setObjectName(u"LabelViews"_s);
    Views = new TBorlexCBDropDownList(this);
    Views->setObjectName(u"Views"_s);
    int left = 0;
    int right = 0;
    // The zero positions are provisional; PlaceControls sets the real ones.
    TB_VSDefault = CreateToolSpeedButton(this, 0, 0, 182, 5154, GlyphI_ViewDefault, left, right, 0);
    TB_VSDefault->setObjectName(u"TB_VSDefault"_s);
    TB_VSSave = CreateToolSpeedButton(this, 0, 0, 183, 5152, GlyphI_ViewSave, left, right, 0);
    TB_VSSave->setObjectName(u"TB_VSSave"_s);
    TB_VSDelete = CreateToolSpeedButton(this, 0, 0, 184, 5153, GlyphI_ViewDelete, left, right, 0);
    TB_VSDelete->setObjectName(u"TB_VSDelete"_s);
    for (TBorlexSpeedButton* button : {TB_VSDefault, TB_VSSave, TB_VSDelete})
        connect(button, &QAbstractButton::clicked, this, [this, button] { ButtonClick(button->Tag()); });
    // Comes last because it lays out the label, the combo box and all three buttons, which must
    // exist by then.
    LanguageChanged();
}

void TBorlexCxViewSettingsController::PlaceControls()
{
    // The label takes the width of its caption first, since everything to its right follows from
    // it. With a width of 40 the combo box starts at 48, the buttons at 249, 273 and 297, and the
    // panel is 326 wide.
    LabelViews->adjustSize();
    LabelViews->move(3, 5);
    const int labelEnd = LabelViews->x() + LabelViews->width();
    Views->setGeometry(labelEnd + 5, 1, 200, 22);
    // The three buttons touch each other.
    int x = Views->x() + Views->width() + 1;
    for (TBorlexSpeedButton* button : {TB_VSDefault, TB_VSSave, TB_VSDelete}) {
        button->setGeometry(x, 0, 24, 24);
        x += 24;
    }
    resize(TB_VSDelete->x() + TB_VSDelete->width() + 5, 25);
}

void TBorlexCxViewSettingsController::LanguageChanged()
{
    LabelViews->SetCaption(LocalizedStringColon(8807));
    // A caption of another length moves all the controls, so the layout runs again.
    PlaceControls();
}

void TBorlexCxViewSettingsController::SetBorlexCxGrid(TBorlexCxGrid* grid)
{
    FGrid = grid;
    if (grid)
        grid->BindViewCombo(Views);
}

void TBorlexCxViewSettingsController::ButtonClick(int tag)
{
    // Without a grid the buttons do nothing.
    if (!FGrid)
        return;
    switch (tag) {
    case 182:
        FGrid->ResetUserView();
        break;
    case 183: {
        TWClass_BorlexCxView* view = nullptr;
        // The lower left corner of the save button in screen coordinates, handed to the dialog as
        // its position.
        const QPoint at = TB_VSSave->mapToGlobal(QPoint(0, TB_VSSave->height()));
        // The view is read only after the dialog returns true; otherwise it may still be null.
        if (ExecuteSaveUserViewDialog(FGrid->MainView()->BorlexCxUserView(), view, at))
            FGrid->SaveUserViewAs(view->ViewName());
        break;
    }
    case 184:
        FGrid->DeleteCurrentUserView();
        break;
    default:
        break;
    }
}
