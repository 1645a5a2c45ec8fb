#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_MeasurementDataType;
class TWClass_PublicationMethodExportMES;
class TWClass_Table;

// One target of the measurement-data export. The run hands every measuring point's table to the
// writer of the chosen format, in point order; points without records never reach it.
class TMesExportWriter
{
public:
    virtual ~TMesExportWriter() = default;

    // The writer of the method's output format.
    static std::unique_ptr<TMesExportWriter> Create(const TWClass_PublicationMethodExportMES& method,
                                                    const TWClass_MeasurementDataType& dataType);

    // Before the first point, knowing how many points the run has; false stops the run with
    // nothing written.
    virtual bool Begin(int32_t pointCount) = 0;
    // Whether the tables get the point's display name in a first column.
    virtual bool WithVisName() const = 0;
    virtual void WritePoint(const QString& visName, TWClass_Table& table) = 0;
    // After the last point; a cancelled run writes no file (rows already in a database stay).
    virtual void Finish(bool cancelled) = 0;
};
