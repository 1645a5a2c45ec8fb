#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TObjectDatabaseAccess;
class TWClass_Database;

// A row of the project's sample register.
struct TMixerSample
{
    QString INVID;
    QString INVNAME;
    QString PART;
    QString STATUS;
    int32_t LOCID = 0;
    QString INVZBEG;
    QString INVZEND;
};

// A row of the project's object register.
struct TMixerObject
{
    int32_t LOCID = 0;
    QString LONGNAME;
    QString SHORTNAME;
};

// The mixed samples of a project: each is an object of type SMPMIXED with one sample row that
// stands for the mixture and a member table of the INVIDs it was mixed from. The registers are read
// with the project id bound; the windows only show and choose.
class TSampleMixer
{
public:
    // Prepares SMPMIXED for the project and reads the registers.
    TSampleMixer(TWClass_Database& database, const QString& projectID);
    ~TSampleMixer();

    void ReadRegisters();
    // The mixed samples and the other objects and the samples of the project, as last read.
    const std::vector<TMixerObject>& MixedSamples() const { return FMixed; }
    const std::vector<TMixerSample>& Samples() const { return FSamples; }

    // The number the next mixed sample gets: 1 + the highest after the SHORTNAMEs' first three
    // characters.
    int32_t NextNumber() const;
    // Creates the next mixed sample, without members, and reads the registers again; its object id.
    int32_t Create();
    // The INVIDs of the mixed sample's members, in row order.
    QStringList Members(int32_t objectID) const;
    // "LONGNAME of its object: INVNAME (INVZBEG-INVZEND)"; the INVID alone when it is no longer in
    // the register.
    QString DisplayText(const QString& invid) const;
    // The samples the choice offers: never the mixtures themselves (PART "mip") nor those left out,
    // and with onlyNew only STATUS "NEU" (case ignored); sorted by display text.
    std::vector<TMixerSample> Candidates(const QStringList& leaveOut, bool onlyNew) const;
    void AddMembers(int32_t objectID, const QStringList& invids);
    void RemoveMember(int32_t objectID, const QString& invid);
    // Deletes the mixed sample's object and its register row.
    void Delete(int32_t objectID);

    static const QString ObjectType;

private:
    TWClass_Database& FDatabase;
    QString FProjectID;
    std::unique_ptr<TObjectDatabaseAccess> FAccess;
    std::vector<TMixerObject> FObjects;
    std::vector<TMixerObject> FMixed;
    std::vector<TMixerSample> FSamples;
};
