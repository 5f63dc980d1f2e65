#pragma once

#include <QString>
#include <QStringList>

// Texts shared across the program.
namespace thermiqa {

// Organisation name and default report title.
inline const QString kProgramName = QStringLiteral("Thermiqa");
inline const QString kDefaultReportFolder = QStringLiteral("./report");
// Display names of the measurement shape kinds, in ItemType_e order.
inline const QStringList kShapeKindNames = { QStringLiteral("Point"), QStringLiteral("Line"),
    QStringLiteral("Rectangle"), QStringLiteral("Circle"), QStringLiteral("Polygon") };

} // namespace thermiqa
