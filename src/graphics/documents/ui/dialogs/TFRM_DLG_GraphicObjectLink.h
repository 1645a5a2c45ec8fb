#pragma once

#include "graphics/elements/base/TWL_OType.h"
#include "gui/TBorlexPointDlgForm.h"

class QComboBox;
class TW_Borlex;

// The name of an element to link to: chosen from the names the element can link to, or typed.
class TFRM_DLG_GraphicObjectLink : public TBorlexPointDlgForm
{
public:
    TFRM_DLG_GraphicObjectLink(const QString& linkName, const QString& label, const TWL_OTypes& elementTypes,
                               int width, const QPoint& screenPoint, const TW_Borlex* element,
                               QWidget* parent = nullptr);

    QComboBox* CBLinkTo() const { return FCBLinkTo; }

private:
    QComboBox* FCBLinkTo = nullptr;
};

// True only on OK with a name (without trailing blanks) other than the one given.
bool SelectGraphicObjectLink(QString& linkName, const QString& label, const TWL_OTypes& elementTypes, int width,
                             const QPoint& screenPoint, const TW_Borlex* element);
