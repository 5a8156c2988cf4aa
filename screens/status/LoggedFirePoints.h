#pragma once

#include "pointmodels/ListedPoints.h"

#include <QString>

// The points of the fires a fires list shows, read from the event log a
// slice at a time in the order of their places in the log ("position"),
// apart from the list: a new fire brings the fire screen over the list and
// closes it, while the fires it listed are still being read.
class LoggedFirePoints final : public ListedPoints
{
public:
    // 'rows' is the list's SELECT of fire rows, with their "position" and
    // no ORDER BY or LIMIT of its own.
    explicit LoggedFirePoints(QString rows);

    bool readMore(int rows) override;

private:
    const QString m_rows;
    // The place of the last fire read; the next slice starts after it.
    qint64 m_after = -1;
    bool m_done = false;
};
