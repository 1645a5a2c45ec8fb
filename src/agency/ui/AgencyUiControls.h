#pragma once

#include <QString>
#include <QStringList>

class QBoxLayout;
class QWidget;
class TBorlexImage;
class TBorlexLabel;
class TBorlexListView;

// The controls the exchange windows share.

// The command's 48 x 48 picture (named iconName) beside the word-wrapped help text "LBHelp", as a
// row added to the layout.
void AddAgencyHeader(QWidget* parent, QBoxLayout* layout, const QString& iconName, TBorlexImage*& icon,
                     TBorlexLabel*& help);
// The label "LBDB" ("Archivdatenbank:") and the list "DBListView" of the databases to choose from:
// one column of the width, no header, no root lines; both added to the layout.
TBorlexListView* AddAgencyDatabaseList(QWidget* parent, QBoxLayout* layout, int width, TBorlexLabel*& label);
// The list holds the names, one row each.
void FillAgencyDatabaseList(TBorlexListView& list, const QStringList& names);
