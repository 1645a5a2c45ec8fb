#pragma once

#include <QBoxLayout>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QBoxLayout;
class QWidget;
class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TBorlexListView;
class TAgencyExchangeStep;
class TWClass_Database;
struct TAgencyExchangeObject;

// The controls the exchange windows share.

// A control of the class named name, added to the layout.
template <typename TControl>
TControl* AddAgencyControl(QWidget* parent, QBoxLayout* layout, const QString& name)
{
    auto* control = new TControl(parent);
    control->setObjectName(name);
    layout->addWidget(control);
    return control;
}
// The row of "ButtonOK" (the default button) and "ButtonCancel" on the right, with their pictures
// and tooltips, added to the layout.
void AddAgencyOKCancel(QWidget* parent, QBoxLayout* layout, const QString& okHint, uint16_t cancelText,
                       const QString& cancelHint, TBorlexButton*& ok, TBorlexButton*& cancel);

// The command's 48 x 48 picture (named iconName) beside the word-wrapped help text "LBHelp", as a
// row added to the layout.
void AddAgencyHeader(QWidget* parent, QBoxLayout* layout, const QString& iconName, TBorlexImage*& icon,
                     TBorlexLabel*& help);
// The label "LBDB" ("Archivdatenbank:") and the list "DBListView" of the databases to choose from:
// one column of the width, no header, no root lines; both added to the layout.
TBorlexListView* AddAgencyDatabaseList(QWidget* parent, QBoxLayout* layout, int width, TBorlexLabel*& label);
// The list holds the names, one row each.
void FillAgencyDatabaseList(TBorlexListView& list, const QStringList& names);
// Walks the objects of the source with the step and shows the protocol (caption text, header 1653);
// the protocol's lines come back.
QStringList RunAgencyStepAndShowProtocol(TWClass_Database& source, const std::vector<TAgencyExchangeObject>& objects,
                                         TAgencyExchangeStep& step, uint16_t captionText);
