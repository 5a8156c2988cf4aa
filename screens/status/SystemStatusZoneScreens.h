#pragma once

#include "link/SimplePointInfo.h"
#include "widgets/SoftKeyIds.h"

#include <QSharedPointer>
#include <QString>

class AUK_90001;
class QAbstractItemModel;
class QModelIndex;

// What the zone detail screens share: their header and the panel-and-zone
// texts of their counter title.
namespace SystemStatusZoneScreens {

enum ListKind : int { Fires = 0, Faults = 1, Disables = 2 };

inline constexpr int HeaderTitleId = 59;
inline constexpr int RowHeight = 50;
inline constexpr int ButtonSpacing = 64;
// Access levels up to this one may not save.
inline constexpr int NoSaveAccess = 2;

// A system-status title and the three flavour icons.
void setHeader(AUK_90001 *screen, int titleId = HeaderTitleId);
// The panel caption and the panel as two digits.
QString panelText(quint8 panel);
// The point of a system-status points row.
SimplePointInfo pointOfRow(const QModelIndex &row);
// Saves the rows as a system-status report ("SS") of this panel.
void saveSystemStatusReport(const QSharedPointer<QAbstractItemModel> &rows);

} // namespace SystemStatusZoneScreens
