#pragma once

#include "gui/TBorlexDlgForm.h"
#include "schema/objecttypes/TBorlexMaskType.h"

#include <QStringList>

class QListWidget;
class QRadioButton;
class TBorlexButton;
class TWClass_Mask;

// The choice of an input mask among the registered masks of a kind (lines of a name followed by the
// mask's descriptor in square brackets) and of the display size of the masks.
class TDlgSelMaske : public TBorlexDlgForm
{
public:
    TDlgSelMaske(const QStringList& masks, TBorlexMaskType maskType, QWidget* parent = nullptr);

    // The descriptor of the chosen line; empty for none.
    QString SelectedDescriptor() const;

    QListWidget* LBMasks = nullptr;
    QRadioButton* RBNormal = nullptr;
    QRadioButton* RBEnlarged = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

private:
    QStringList FLines;
};

// The mask chosen (loaded again for the kind, remembered as its last mask) and the display size
// stored; none when cancelled. With an empty list no dialog opens: the user is told why.
TWClass_Mask* ExecuteSelectMaskDialog(const QStringList& masks, TBorlexMaskType maskType,
                                      const QString& inputCategoryName, QWidget* parent = nullptr);
