/*
 * Asks for the name of an element to link to, in an editable combo box filled from the element's
 * possible link targets. SelectGraphicObjectLink runs the dialog and writes the name back only
 * when it was confirmed and differs.
 */
#include "graphics/documents/ui/dialogs/TFRM_DLG_GraphicObjectLink.h"

#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

TFRM_DLG_GraphicObjectLink::TFRM_DLG_GraphicObjectLink(const QString& linkName, const QString& label,
                                                       const TWL_OTypes& elementTypes, int width,
                                                       const QPoint& screenPoint, const TW_Borlex* element,
                                                       QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent)
{
    setObjectName(u"TFRM_DLG_GraphicObjectLink"_s);
    Label()->setObjectName(u"LBHint"_s);
    FCBLinkTo = new QComboBox(this);
    FCBLinkTo->setObjectName(u"CBLinkTo"_s);
    FCBLinkTo->setEditable(true);
    FCBLinkTo->setInsertPolicy(QComboBox::NoInsert);
    // A null element or one of another type leaves the list empty; a name can still be typed.
    if (const auto* graphic = dynamic_cast<const TWClass_GraphicElementar*>(element)) {
        QStringList names;
        graphic->Link_GetLinkToList(names, elementTypes);
        FCBLinkTo->addItems(names);
    }
    // Comes after addItems, because filling an empty combo box selects its first entry and would
    // overwrite the text.
    FCBLinkTo->setEditText(linkName);
    SetInput(FCBLinkTo);
    if (width > 0)
        setFixedWidth(width);
}

bool SelectGraphicObjectLink(QString& linkName, const QString& label, const TWL_OTypes& elementTypes, int width,
                             const QPoint& screenPoint, const TW_Borlex* element)
{
    TFRM_DLG_GraphicObjectLink dialog(linkName, label, elementTypes, width, screenPoint, element,
                                      QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Trailing blanks do not make a new name: "Axis1  " against "Axis1" counts as unchanged and
    // gives false. An emptied field does count as a change if there was a name before.
    const QString name = Ext_TrimRightBlanks(dialog.CBLinkTo()->currentText());
    if (name == linkName)
        return false;
    linkName = name;
    return true;
}
