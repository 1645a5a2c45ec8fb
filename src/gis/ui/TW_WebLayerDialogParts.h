#pragma once

#include "commands/TW_MethodIdent.h"
#include "gui/BorlexPictures.h"

#include <QAbstractItemView>
#include <QPoint>
#include <QString>

#include <cstdint>

class QTreeWidget;
class QWidget;
class TBorlexButton;
class TWClass_VEZO_Map;

// The parts the dialogs adding web layers share.

// The picture of a row of layers or services (of the class pictures).
constexpr int WebLayerRowImage = PR_Layer;

// A button with the text as its caption and hint and the picture of the list; it is never the
// default button, so that Return in a field presses none.
TBorlexButton* WebLayerDialogButton(QWidget* parent, const QString& name, uint16_t textNumber, TBorlexPictureList list,
                                    int image);
// The list of layers or services: the columns "Name" (150 wide) and "Description" (270 wide),
// rows without a tree.
QTreeWidget* WebLayerDialogList(QWidget* parent, const QString& name, QAbstractItemView::SelectionMode mode);

// Opens a web-layer dialog for the map at the screen position, freed when it is closed; it stays
// open while layers are added.
template <class TDialog> TDialog* ShowWebLayerDialog(TWClass_VEZO_Map& map, const QPoint& position, QWidget* parent)
{
    auto* dialog = new TDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetupEdits(&map, position);
    dialog->show();
    return dialog;
}
