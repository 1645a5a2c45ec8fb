#pragma once

#include <QString>

#include <array>
#include <cstdint>

class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_WQQuery;

// The inputs of one layer of a NEN 5104 soil description: its fractions (percentages) and coded
// properties.
struct TNenInputs
{
    int32_t P002 = 0;
    int32_t P063 = 0;
    int32_t P2 = 0;
    int32_t P63 = 0;
    int32_t P200 = 0;
    int32_t PercZand = 0;
    int32_t PercGrind = 0;
    int32_t POrgStof = 0;
    int32_t D50 = 0;
    int32_t Compactheid = 0;
    int32_t KleiLeem = 0;
    int32_t VerwGraad = 0;
    int32_t VPZK = 0;
    // The first character of the peat admixture kind, a blank when there is none.
    QChar VZK = u' ';
    QString VVerwering;
    QString VVastheid;
    QString Gradatie;
    QString LMPK;
    QString PBHSY;
    double KWaarde = 0.0;
};

// The classes of the ten property steps, in their order.
enum TNenClass : uint8_t
{
    nenMedian,
    nenGradation,
    nenCompactness,
    nenHumus,
    nenWeathering,
    nenClayLoam,
    nenAdmixture,
    nenPermeability,
    nenLoamPeatClay,
    nenGravel,
    nenClassCount,
};

struct TNenResult
{
    QString GrSoort;
    QString Toevoeg;
    QString Bijmeng;
    // 0: none.
    int32_t Group = 0;
    QString Code;
    std::array<QString, nenClassCount> Classes;
};

// The query method that classifies the layers of the NEN 5104 layer table "NLGCLAAG" of every
// object of a query: the soil type, group and code of each layer and the classes of its
// properties, computed from the layer's own fields and written back into it.
class TWClass_QueryMethod_CalcNEN
{
public:
    // The classification of one layer.
    static TNenResult Classify(const TNenInputs& inputs);
    // The inputs by field name; a field the table lacks reads as empty.
    static TNenInputs ReadInputs(const TWClass_FieldDefs& fields, const TWClass_Record& record);
    // Rewrites every result field the table has.
    static void ClassifyRecord(const TWClass_FieldDefs& fields, TWClass_Record& record);
    // Every layer of the object's table; false when it has none.
    static bool ClassifyObject(TWClass_BorlexObject& object);
    // The number of objects done, each loaded, classified and saved in a transaction of its own;
    // cancelled tells that a cancel ended the walk after the object at hand.
    int32_t Execute(TPJO_Database& database, TWClass_Database* registered, TWClass_WQQuery& query, bool& cancelled);
};
