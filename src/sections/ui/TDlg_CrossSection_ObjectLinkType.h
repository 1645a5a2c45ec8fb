#pragma once

#include "gui/TBorlexDlgForm.h"

class QLabel;
class QRadioButton;
class TBorlexButton;

// The question, when a cross section is finished, whether the objects' data are kept inside the
// graphic (a static section) or only linked to the database (a dynamic one), each choice with its
// explanation. Keeping the data is offered only where the section allows it.
class TDlg_CrossSection_ObjectLinkType : public TBorlexDlgForm
{
public:
    TDlg_CrossSection_ObjectLinkType(bool embeddingAllowed, bool link, QWidget* parent = nullptr);

    QRadioButton* Embed() const { return FEmbed; }
    QRadioButton* Link() const { return FLink; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    QRadioButton* FEmbed = nullptr;
    QRadioButton* FLink = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// The question; on OK the link flag takes the choice and the result is true. Cancel keeps the flag
// and returns false, which leaves the section unfinished.
bool ExecuteObjectLinkTypeDialog(bool embeddingAllowed, bool& link);
