#pragma once

#include <QString>
#include <QStringList>

class TWClass_MeasurementDescription;

// Which data types of a node get a page of the measurement editor, and in which order.
class TMesEditPageChoice
{
public:
    // possible: the data types the node's investigation types hold, in their order. orderEntry: the
    // value of the investigation type's entry of the main INI section "DatTypesOrder" (a
    // comma-separated list of descriptors that come first). A data type gets a page only when it
    // is a root data type of the description, possible, not hidden and, when a property panel
    // shows it (grain size), only on a measuring-point node. Descriptors compare ignoring case;
    // the description's spelling is returned.
    static QStringList PageDataTypes(const TWClass_MeasurementDescription& description,
                                     const QStringList& possible, const QString& orderEntry,
                                     bool measuringPointNode);
    // Whether loading the measuring points is to be confirmed first: from queryMesEditCount points
    // on (0: no limit), or above 5 with the switch for slow networks.
    static bool MustConfirmLoad(int measuringPoints, int queryMesEditCount, bool slowNetwork);
};
