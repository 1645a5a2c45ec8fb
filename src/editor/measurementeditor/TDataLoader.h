#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_MeasurementDescription;

// A start text of the measurement editor: an INI text in the "[Params]" style that names a
// database with its login, an investigation type, a data type, the measuring points ("[Objects]",
// one INVID a line) and the parameters to show ("[Parameters]", one field name a line). Assigning
// the text parses it; the text itself is not kept. The password serves the login only: it is never
// written to a log, a trace or a message.
class TDataLoader
{
public:
    TDataLoader() = default;

    // Replaces every value; missing keys take their defaults.
    void SetText(const QString& text);

    const QString& DBName() const { return FDBName; }
    const QString& Username() const { return FUsername; }
    const QString& Password() const { return FPassword; }
    const QString& InvTyp() const { return FInvTyp; }
    const QString& DatTyp() const { return FDatTyp; }
    bool GrpVisible() const { return FGrpVisible; }
    const QStringList& ObjIDs() const { return FObjIDs; }
    const QStringList& Parameters() const { return FParameters; }
    bool ParamLongnames() const { return FParamLongnames; }
    bool ParamUnits() const { return FParamUnits; }
    int32_t JumpToSMPID() const { return FJumpToSMPID; }

    // What the editor checks before it opens the database: a text without measuring points raises
    // 7880; one without investigation type or data type names nothing to show (false, and nobody
    // is told).
    bool NamesData() const;

    // The start text's parameters become the field list of the data type's programme "ad hoc"
    // (added when missing) in the system description, and the page is set to show it: "MesProg"
    // and "ShowStfGrp" are stored for the data type. False when the description has no such root
    // data type.
    bool PrepareAdHocProgram(TWClass_MeasurementDescription& systemDescription) const;
    // Removes the programme "ad hoc" of the data type again (when the editor goes).
    void RemoveAdHocProgram(TWClass_MeasurementDescription& systemDescription) const;

private:
    QString FDBName;
    QString FUsername;
    QString FPassword;
    QString FInvTyp;
    QString FDatTyp;
    bool FGrpVisible = true;
    QStringList FObjIDs;
    QStringList FParameters;
    bool FParamLongnames = true;
    bool FParamUnits = false;
    int32_t FJumpToSMPID = -1;
};
