#pragma once

// The stored project the kernel's results go into, shared by the result-import tests and the
// result-file checks: the analysis, ground-model, foundation and post-processing object types, an
// analysis configuration and a stored run over one foundation and one ground mass.

#include <QString>
#include <QStringList>

#include <memory>

class TObjectDatabaseAccess;
class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_TorvidO_AnalyseExecute;

namespace KernelResultFixture {

// W1GRANLY, W1GRGRM, W1GRACTN, W1GRPANL.
const QStringList& ObjectTypes();
// The four object types: their options, an analysis's messages, data sequences and point tables,
// then the head table that holds the class data (the last general-data table of its type).
void BuildSchema(TPJO_Database& setup);
// Bearing asks for SU and has two norms; the foundations are of a type without sections. The
// kernel, where given, runs Bearing and Settlement.
void LoadConfiguration(const QString& kernel = QString());
// The input run, stored in the project: Bearing with both norms, SU 10, 20 and 30, over the
// foundation F-1 and the ground mass G-1 of the project (known to the run already): 6 variations.
std::unique_ptr<TWClass_BorlexObject> StoreRun(TObjectDatabaseAccess& access, const QString& project,
                                               TWClass_TorvidO_AnalyseExecute*& run, bool withSettlement = false);

// The configuration over a main INI file in the folder that registers the SQLite file as "Kernel",
// and the application root with it, until the scope ends.
class TApplicationScope
{
public:
    TApplicationScope(const QString& folder, const QString& databaseFile);
    ~TApplicationScope();
    TApplicationScope(const TApplicationScope&) = delete;
    TApplicationScope& operator=(const TApplicationScope&) = delete;
};

} // namespace KernelResultFixture
