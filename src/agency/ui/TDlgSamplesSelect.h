#pragma once

#include "agency/samples/TSampleMixer.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class QRadioButton;
class TBorlexLabel;

// The choice of samples for a mixed sample: "only new" or "all" samples of the project that the
// mixer offers, several selectable, sorted by their text.
class TDlgSamplesSelect : public QDialog
{
public:
    TDlgSamplesSelect(const TSampleMixer& mixer, uint16_t titleText, const QStringList& leaveOut,
                      QWidget* parent = nullptr);

    QRadioButton* OnlyNew() const { return FRdBNew; }
    QRadioButton* All() const { return FRdBAll; }
    QListWidget* Samples() const { return FLBxSamples; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    // The INVIDs of the selected entries, in list order.
    QStringList SelectedINVIDs() const;

    // The chosen INVIDs; empty when cancelled.
    static QStringList SelectSamplesDialog(const TSampleMixer& mixer, uint16_t titleText,
                                           const QStringList& leaveOut, QWidget* parent);

private:
    void Fill();

    const TSampleMixer& FMixer;
    QStringList FLeaveOut;
    TBorlexLabel* FLabTitle = nullptr;
    QRadioButton* FRdBNew = nullptr;
    QRadioButton* FRdBAll = nullptr;
    QListWidget* FLBxSamples = nullptr;
    QPushButton* FButtonOK = nullptr;
    QPushButton* FBtnCancel = nullptr;
};
