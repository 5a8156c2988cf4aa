#pragma once

#include "link/SimplePointInfo.h"

#include <QVariant>

// A row of the disablement lists by value: a point, or a zone (its point
// all 0), and the zone it is listed under, seven bytes, so a list of 50,000
// points is one small block. Texts are read when they are asked for, so
// names and languages are always current. The row holds no live values:
// their roles answer "-".
struct DisablementsRow
{
    SimplePointInfo point;
    quint8 zone = 0;
    bool isPoint = true;

    QVariant data(int role) const;

    // The roles a disablement list names: its text columns.
    static QHash<int, QByteArray> columnRoleNames();
};

Q_DECLARE_TYPEINFO(DisablementsRow, Q_PRIMITIVE_TYPE);
