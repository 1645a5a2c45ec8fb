#pragma once

#include "graphicswindow/hooks/IBorlexQVSaveDialogs.h"
#include "gui/TBorlexDlgForm.h"

#include <QPoint>

#include <cstdint>

class QLabel;
class QLineEdit;
class QRadioButton;
class TBorlexButton;
class TQVClickLabel;
class TWClass_QVLayout;

// The save question of a changed quick-view layout: save over it, save a copy under a new name
// beside it, save it as a graphic file chosen afterwards, or let the changes go. In the save-as
// form only the two ways of saving under another name are offered. OK with a new name that is
// empty or already taken shows why and keeps the dialog open.
class TDLGGRF_SaveQVLayout : public TBorlexDlgForm
{
public:
    TDLGGRF_SaveQVLayout(TQVLayoutSaveDlgType dialogType, const TWClass_QVLayout& entry,
                         QWidget* parent = nullptr);

    // The dialog centred on the screen point: 0 cancelled, 1 discard the changes, 2 save over the
    // layout, 3 save under newName, 4 save as a graphic file.
    static int32_t Execute(TQVLayoutSaveDlgType dialogType, const TWClass_QVLayout& entry,
                           const QPoint& point, QString& newName, QWidget* parent = nullptr);

    QRadioButton* OptionSave() const { return RBSave; }
    QRadioButton* OptionNewName() const { return RBNewName; }
    QRadioButton* OptionSaveAsFile() const { return RBSaveAsFile; }
    QRadioButton* OptionDiscard() const { return RBDiscard; }
    TQVClickLabel* LabelOf(QRadioButton* option) const;
    QLineEdit* NameEdit() const { return EdName; }
    QLabel* SourceLabel() const { return LBSource; }
    TBorlexButton* ButtonOK() const { return BtOK; }
    // The answer of the selected choice (2, 3, 4 or 1).
    int32_t Answer() const;
    QString NewName() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* AddChoice(const QString& name, uint16_t textId, TQVClickLabel*& label);
    void UpdateControls();
    bool NameAccepted();

    TQVLayoutSaveDlgType FDialogType;
    const TWClass_QVLayout& FEntry;
    QLabel* LBFirst = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBThird = nullptr;
    QLabel* LBSource = nullptr;
    QRadioButton* RBSave = nullptr;
    QRadioButton* RBNewName = nullptr;
    QRadioButton* RBSaveAsFile = nullptr;
    QRadioButton* RBDiscard = nullptr;
    TQVClickLabel* LBSave = nullptr;
    TQVClickLabel* LBNewName = nullptr;
    TQVClickLabel* LBSaveAsFile = nullptr;
    TQVClickLabel* LBDiscard = nullptr;
    QLineEdit* EdName = nullptr;
    TBorlexButton* BtOK = nullptr;
    TBorlexButton* BtCancel = nullptr;
};
