#pragma once

#include "editor/objecteditor/TWellTakeover.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class TWClass_BorlexObject;

// The assignment of the source object's measuring points to the target's before the target takes
// the source's well construction over: "> <" pairs the chosen entries, "< >" starts over; Proceed
// needs every target point assigned.
class TFrmLinkInvid : public QDialog
{
public:
    TFrmLinkInvid(TWClass_BorlexObject& target, TWClass_BorlexObject& source, QWidget* owner = nullptr);

    QListWidget* SourceList = nullptr;
    QListWidget* TargetList = nullptr;
    QListWidget* PairList = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* ProceedButton = nullptr;
    TWellInvidLink Link;

private:
    void Fill();
    void AddPair();
    void ShowLists(int sourceRow, int targetRow);
    TWClass_BorlexObject& FTarget;
    TWClass_BorlexObject& FSource;
};

// True on Proceed: links holds "source id=target id" lines, recordIDs "target id=record id".
bool ExecuteLinkInvidDialog(TWClass_BorlexObject& target, TWClass_BorlexObject& source, QStringList& links,
                            QStringList& recordIDs, QWidget* owner = nullptr);
