#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"

#include <functional>
#include <memory>

class TWClass_BorlexConfigSpecialFunctions;
class TWClass_Database;

// The agency a working database's boreholes come from; it fixes the master table, the key and the
// tables taken over.
enum class TModeImport : uint8_t
{
    midBEXOL,
    midXUPH,
    midPESK,
};

// The mode of the special functions: the last of NetworkFUMT, NetworkXUPH, NetworkPESKB that is set
// wins; none set is midBEXOL, which is also NetworkFUMT's mode.
TModeImport ImportModeOf(bool networkFUMT, bool networkXUPH, bool networkPESKB);
TModeImport ImportModeOf(const TWClass_BorlexConfigSpecialFunctions* special);

// What the user answers when a found borehole already has a layer description.
enum class TBEXOLAnswer : uint8_t
{
    Yes,
    No,
};

// "Archivbestand aktualisieren" of the agencies' SEP3 working databases: each edited borehole finds
// its destination borehole by the mode's key (bound as a value) and hands over what the mode takes.
class TBEXOLImportStep : public TAgencyExchangeStep
{
public:
    TBEXOLImportStep(TWClass_Database& source, TWClass_Database& destination, TModeImport mode);
    ~TBEXOLImportStep() override;

    uint16_t CaptionText() const override { return 9114; }
    TTableTypeSet SourceTables() const override;
    void WriteHeader(TPTO_Protokoll& protocol) override;
    void Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
             TPTO_Protokoll& protocol) override;

    // The choices of the window, read at each start: ask before touching an existing layer
    // description, else replace it (false: append it as a new version).
    bool Ask = false;
    bool Replace = true;
    bool CopyMeasurements = false;
    bool CopyDocuments = false;
    // The confirmation box (text, caption 9114); without one the answer is Yes.
    std::function<TBEXOLAnswer(const QString& question)> Confirm;
    // Told after a destination object was saved (its name may have changed in the tree).
    std::function<void(TWClass_BorlexObject& saved)> OnObjectSaved;

    TModeImport Mode() const { return FMode; }
    QString MasterTable() const;
    QString KeyField() const;
    bool KeyIsNumber() const { return FMode != TModeImport::midXUPH; }

    // Appends the source's first layer title and all its layers to the destination as a further
    // version: "SV0" + (n + 1) numbered n with n titles present, else "ERST" numbered 0.
    static void AppendLayerVersion(TWClass_BorlexObject& destination, const TWClass_BorlexObject& source);

private:
    void TakeOverBEXOL(TWClass_BorlexObject& found, TWClass_BorlexObject& source, const QString& key);
    void TakeOverXUPH(TWClass_BorlexObject& found, TWClass_BorlexObject& source, const QString& key);
    bool TakeOverPESK(TWClass_BorlexObject& found, TWClass_BorlexObject& source, TPTO_Protokoll& protocol);
    void CopyMeasurementsAndDocuments(TWClass_BorlexObject& source, TWClass_BorlexObject& found);
    TBEXOLAnswer AskUser(uint16_t text, TWClass_BorlexObject& found, const QString& key) const;

    TWClass_Database& FSource;
    TWClass_Database& FDestination;
    std::unique_ptr<TObjectDatabaseAccess> FDestinationAccess;
    TModeImport FMode = TModeImport::midBEXOL;
};
