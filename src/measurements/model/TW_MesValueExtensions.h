#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_MesValueLaboratories;
class TWClass_MesValueMatrixes;
class TWClass_MesValueMethods;

// The choices the extensions of measured values offer, kept system-wide in "MESVALEXT.SYS": the
// measuring methods, the sample matrices and the research laboratories. The program holds one
// instance (MesValueExtensions), read from the system library when it is loaded.
class TWClass_MesValueExtensions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesValueExtensions)

    enum : uint8_t
    {
        PropMethods = 1,
        PropMatrixes = 2,
        PropLaboratories = 3,
    };

    static constexpr char16_t FileName[] = u"MESVALEXT.SYS";
    // The method file of the older generation, taken over once.
    static constexpr char16_t LegacyMethodsFileName[] = u"METHODEN.SYS";
    // A method list to replace the methods, one "number;name;DIN;comment" a line, read once.
    static constexpr char16_t ImportFileName[] = u"Methoden_Import.txt";

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Version 1 and older files hold 8-bit strings; a newer version than 2.0 is refused.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TWClass_MesValueMethods* Methods() const;
    TWClass_MesValueMatrixes* Matrixes() const;
    TWClass_MesValueLaboratories* Laboratories() const;

    // Reads "MESVALEXT.SYS" of the folder when it is there (a missing file leaves the lists empty);
    // a damaged or newer file raises its EBorlexError. Then the methods of an older method file
    // not yet listed are added, and a method import file replaces the methods; each is saved and
    // its file deleted only once the save succeeded. A damaged older file raises; a failed import
    // or save leaves the methods, in memory and on disk, as they were and its file in place.
    void Initialize(const QString& systemLibraryFolder);
    // Appends a method of the number unless one has it; false when one has.
    bool AddMethodIfNew(int32_t ident, const QString& name, const QString& din, const QString& eu,
                        const QString& iso, const QString& comment);
    // Writes "MESVALEXT.SYS" into the folder, atomically.
    void SaveStandard(const QString& systemLibraryFolder);

    // The name of the program's method of that number (decimal text); empty when the text is no
    // integer above 0, no method has it, or there is no configuration.
    static QString GetMethodNameByID(const QString& methodId);
};

// The program's configuration; none before the system library is loaded or after its file failed.
TWClass_MesValueExtensions* MesValueExtensions();
// Makes the program's configuration from the system library folder of the configuration unless it
// exists. A failure frees it again and raises (swallowed, with nothing made, when asked).
TWClass_MesValueExtensions* InitMesValueExtensions(bool swallowErrors);
void FreeMesValueExtensions();
// The system library step that reads it: a damaged or newer file is named in a message with the way
// back, the program goes on without the configuration, and the file is left as it is.
void RegisterMesValueExtensionsLoader();
