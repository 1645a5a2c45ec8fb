/*
 * Describes the main-layer settings as a table and leaves filling, storing and reporting them to
 * the base page; only the layout is adjusted here.
 */
#include "logs/ui/TWFRM_LogMainLayers.h"

#include "gui/TBorlexLabel.h"
#include "logs/params/TW_MainLayers.h"

namespace TWFRMLogMainLayersDetail {

constexpr uint16_t ChangeRedraw = 201;
// The pen width counts only for printing: the graphic is marked as changed, not redrawn.
constexpr uint16_t ChangeMarkOnly = 293;

// CBDrawMainLayers is the one row that also refreshes the tree. For EdWidth, Shift turns the
// stored 0 into a shown 1, so the range 1 to 50 is stored as 0 to 49.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Check,
     .Name = u"CBDrawMainLayers",
     .Caption = 3157,
     .Ident = TWClass_MainLayers::PropDrawMainLayers,
     .Code = ChangeRedraw,
     .RefreshTree = true,
     .HelpValue = 1},
    {.Kind = lpk_Check,
     .Name = u"CBDrawColors",
     .Caption = 1125,
     .Ident = TWClass_MainLayers::PropDrawColors,
     .Code = ChangeRedraw,
     .HelpValue = 1},
    {.Kind = lpk_Check,
     .Name = u"CBTransparent",
     .Caption = 3158,
     .Ident = TWClass_MainLayers::PropTransparent,
     .Code = ChangeRedraw,
     .HelpValue = 0},
    // Shown as the thickness, stored as the thickness minus 1.
    {.Kind = lpk_Spin,
     .Name = u"EdWidth",
     .Caption = 1512,
     .CaptionEnd = lpc_Colon,
     .Label = u"WithLabel",
     .Ident = TWClass_MainLayers::PropSignPenWidth,
     .Code = ChangeMarkOnly,
     .Min = 1,
     .Max = 50,
     .Shift = 1,
     .HelpValue = 1},
    {.Kind = lpk_Label, .Name = u"LBDruck", .Caption = 3092},
};

} // namespace TWFRMLogMainLayersDetail

TWFRM_LogMainLayers::TWFRM_LogMainLayers(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogMainLayersDetail::Controls, 300)
{
    BuildControls();
    // The note stands beside the edit.
    QWidget* edit = ControlNamed(QStringLiteral("EdWidth"));
    QWidget* note = ControlNamed(QStringLiteral("LBDruck"));
    // The note is the last row of the table but now shares the edit's line, so the page height is
    // taken from the bottom of the edit.
    note->setGeometry(edit->x() + edit->width() + 8, edit->y() + 2, 180, note->height());
    SetDesignSize(DesignWidth(), edit->y() + edit->height() + 8);
}
