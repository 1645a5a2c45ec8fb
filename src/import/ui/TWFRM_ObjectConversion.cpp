/*
 * Shows the name and source object types of one conversion in two edit controls and writes each
 * change straight back to the object, with no separate apply step. SetupEdits carries data from
 * object to controls, the two change handlers carry it back, and the setup guard keeps the first
 * direction from setting off the second.
 */
#include "import/ui/TWFRM_ObjectConversion.h"

#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "schema/ui/SchemaUiControls.h"

using namespace Qt::StringLiterals;

namespace TWFRM_ObjectConversionDetail {

constexpr uint16_t NameChange = 202;
constexpr uint16_t TextName = 1087;
constexpr uint16_t TextObjectTypes = 6088;

} // namespace TWFRM_ObjectConversionDetail

TWFRM_ObjectConversion::TWFRM_ObjectConversion(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_ObjectConversionDetail;
    SetDesignSize(400, 260);
    QWidget* panel = FindFramePanel();
    Lab_Name = PlaceSchemaLabel(panel, u"Lab_Name"_s, TextName, 8, 4);
    Edt_Name = PlaceSchemaEdit(panel, u"Edt_Name"_s, QRect(8, 22, 380, 21));
    Lab_ObjectTypes = PlaceSchemaLabel(panel, u"Lab_ObjectTypes"_s, TextObjectTypes, 8, 50);
    Mem_ObjectTypes = new TBorlexMemo(panel);
    Mem_ObjectTypes->setObjectName(u"Mem_ObjectTypes"_s);
    Mem_ObjectTypes->setGeometry(8, 68, 380, 180);
    connect(Edt_Name, &QLineEdit::textChanged, this, [this] { Edt_NameChange(); });
    connect(Mem_ObjectTypes, &QPlainTextEdit::textChanged, this, [this] { Mem_ObjectTypesChange(); });
}

// The cast gives null when the frame holds no object or one of another class, so callers test the
// result before use.
TWClass_ObjectConversion* TWFRM_ObjectConversion::Conversion() const
{
    return dynamic_cast<TWClass_ObjectConversion*>(GetPropertyClassObject());
}

void TWFRM_ObjectConversion::SetupEdits()
{
    const TWClass_ObjectConversion* conversion = Conversion();
    if (!conversion)
        return;
    // setText and setPlainText emit textChanged even when called from code; without the guard,
    // loading would run both handlers and report a name change nobody typed.
    const TSetupGuard guard(this);
    Edt_Name->setText(conversion->Name());
    Mem_ObjectTypes->setPlainText(conversion->ObjectTypes());
}

void TWFRM_ObjectConversion::Edt_NameChange()
{
    TWClass_ObjectConversion* conversion = Conversion();
    if (InSetup() || !conversion)
        return;
    conversion->SetName(Edt_Name->text());
    RefreshClassName();
    PropertyChange(TWFRM_ObjectConversionDetail::NameChange);
}

// toPlainText separates lines with a bare \n, so "A\nB" is stored as "A\r\nB"; an empty memo
// stores an empty text.
void TWFRM_ObjectConversion::Mem_ObjectTypesChange()
{
    TWClass_ObjectConversion* conversion = Conversion();
    if (InSetup() || !conversion)
        return;
    // Stored as the lines joined by line breaks; the tree shows nothing of it, so no change is
    // reported.
    conversion->SetObjectTypes(Mem_ObjectTypes->toPlainText().split(u'\n').join(u"\r\n"_s));
}
