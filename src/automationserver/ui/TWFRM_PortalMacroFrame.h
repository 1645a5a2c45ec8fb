#pragma once

#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TBorlexButtonEdit;

// The common part of the link pages whose fields are macro texts: each field is typed or written
// in the macro editor that its button (and, where the page says so, entering the field) opens.
class TWFRM_PortalMacroFrame : public TW3PropertyFrame
{
public:
    explicit TWFRM_PortalMacroFrame(QWidget* owner = nullptr);

    struct TMacroRow
    {
        QString Name{};
        uint16_t Caption = 0; // the label's text; 0: no label
        uint8_t Ident = 0;
        TBindTrim Trim = btr_NoTrim;
        // The editor's caption; the label's text when empty.
        std::function<QString(const TW_Borlex& object)> EditorCaption{};
        // The caption of the editor's field list; the editor's own when empty.
        QString FieldsLabel{};
        bool OpenWhenEntered = false;
        bool RefreshCaption = false;
        // A text with macros, or (as a picker) one field or layout of the list.
        TEditMacroType MacroType = tedmt_makro;
    };

    // The field with the name ("ed_" + Name); none.
    TBorlexButtonEdit* MacroEdit(const QString& name) const;

protected:
    // The row at the top, as wide as the page; the next control goes below it.
    TBorlexButtonEdit* AddMacroRow(const TMacroRow& row, int top);
    static constexpr int RowLeft = 8;
    static constexpr int RowWidth = 304;

private:
    void EditRow(const TMacroRow& row, TBorlexButtonEdit* edit);
    // A click on the button of a field that opens when entered also enters the field: one
    // editor at a time.
    bool FEditing = false;
};
