#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_ObjectConversion;
class TWClass_ObjectConversions;

// Which configuration is being edited: the standard one of the SEP3 conversion or a general
// object conversion. It decides the children the editor shows of a conversion.
enum class TObjConvType : uint8_t
{
    cotSep3 = 0,
    cotOther = 1,
};

// An object conversion configuration: its conversions, stored in a ".CNV" file of the
// configuration folder ("ABDBSEP3.CNV" for the standard one).
class TWClass_ObjectConvertConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectConvertConfig)

    enum : uint8_t
    {
        PropObjectConversions = 1,
    };

    void InitProperties() override;
    // "Conversion settings".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Files below version 2 hold 8-bit texts.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TObjConvType ConversionType() const { return FConversionType; }
    void SetConversionType(TObjConvType type) { FConversionType = type; }

    TWClass_ObjectConversions* GetObjectConversions() const;
    TWClass_ObjectConversion* GetObjectConversion(const QString& objectType) const;

    // The standard file: "ABDBSEP3.CNV" in the configuration folder.
    static QString StandardFileName();
    // Loads the standard file; a missing one raises 1044 with its path and changes nothing.
    void LoadStandard();
    void SaveStandard();
    // The address the standard file is downloaded from (below the update server, a setting).
    static QString StandardDownloadAddress();
    // Fetches the standard file's archive and unpacks it into the configuration folder (progress
    // caption 6090); false when it failed.
    static bool DownloadStandard();
    // The standard file when there is one, else one new conversion (Initialize of the conversion).
    void Initialize();

private:
    TObjConvType FConversionType = TObjConvType::cotSep3;
};
