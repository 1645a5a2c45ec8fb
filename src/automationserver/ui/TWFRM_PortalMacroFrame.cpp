/*
 * Creates the macro fields of the link pages and opens the macro editor for them. AddMacroRow
 * binds a field to its property and gives its button, and on request its entering, the same
 * action, EditRow. EditRow puts the accepted text back into the field instead of storing it
 * itself, so typed and edited texts take one path through the binding.
 */
#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

TWFRM_PortalMacroFrame::TWFRM_PortalMacroFrame(QWidget* owner) : TW3PropertyFrame(owner) {}

TBorlexButtonEdit* TWFRM_PortalMacroFrame::MacroEdit(const QString& name) const
{
    // Finds the field by its object name, so a row's Name has to be unique on the page; the result
    // is null when there is no such field.
    return findChild<TBorlexButtonEdit*>(u"ed_"_s + name);
}

TBorlexButtonEdit* TWFRM_PortalMacroFrame::AddMacroRow(const TMacroRow& row, int top)
{
    QWidget* panel = FindFramePanel();
    TBorlexButtonEdit* edit = nullptr;
    if (row.Caption) {
        edit = AddPortalButtonEdit(panel, row.Name, row.Caption, RowLeft, top, RowWidth);
    } else {
        edit = new TBorlexButtonEdit(panel);
        edit->setObjectName(u"ed_"_s + row.Name);
        edit->setGeometry(RowLeft, top, RowWidth, 21);
        edit->SetButtonGlyph(btglyph_3Dots);
    }
    TBindFollowUp followUp;
    if (row.RefreshCaption)
        followUp = [this] { RefreshClassName(); };
    BindText(this, edit, row.Ident, row.Trim, 203, std::move(followUp));
    // The row is captured by value because callers pass a temporary that is gone long before the
    // first click.
    edit->OnButtonClick = [this, row, edit](QObject*) {
        ApplicationRunGuarded([&] { EditRow(row, edit); });
    };
    if (row.OpenWhenEntered)
        OpenOnEnter(edit, [this, row, edit] { ApplicationRunGuarded([&] { EditRow(row, edit); }); });
    return edit;
}

void TWFRM_PortalMacroFrame::EditRow(const TMacroRow& row, TBorlexButtonEdit* edit)
{
    const TW_Borlex* object = GetPropertyClassObject();
    if (!object || InSetup() || FEditing)
        return;
    // The rollback clears the flag on every way out, including an exception from the editor; a
    // flag left set would block all later editing on this page.
    const QScopedValueRollback editing(FEditing, true);
    const QString caption = row.EditorCaption ? row.EditorCaption(*object) : LocalizedString(row.Caption);
    QString macro = edit->text();
    if (EditPortalMacro(*this, row.Ident, caption, row.FieldsLabel, macro, row.MacroType))
        edit->setText(macro); // the bound field stores it as its row says
}
