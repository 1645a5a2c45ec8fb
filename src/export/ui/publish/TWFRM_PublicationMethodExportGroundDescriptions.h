#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

class TBorlexCBDropDownList;
class TBorlexLabel;

// The page of "Export ground descriptions": the first borehole log or one of the description
// types of the database's ground-description standard is chosen; the run exports that one.
class TWFRM_PublicationMethodExportGroundDescriptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodExportGroundDescriptions(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexCBDropDownList* CBStandard() const { return FCBStandard; }

    // The structure selector of the run: the descriptor, and ":" + the identifier of the chosen
    // description type (entry 0 is the first borehole log, which has none).
    static QString StructureSelector(const QString& descriptor, const QStringList& identifiers, int index);

private:
    TBorlexCBDropDownList* FCBStandard = nullptr;
    QString FDescriptor;
    // The identifiers of the list's entries; empty for the first borehole log.
    QStringList FIdentifiers;
};
