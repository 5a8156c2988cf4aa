#pragma once

#include "pointmodels/FilteredRoles.h"

#include <QString>
#include <QVariant>

// What a list of points was built for, the same for each of its rows.
struct FilteredPointTask
{
    int forceAction = 0;
    int disableAction = 0;
    int itemType = 0;
    int walkTestSelector = FilteredRoles::NoWalkTestSelector;
    int walkTestKind = FilteredRoles::NoWalkTestKind;
    bool showPointNumbers = false;
};

// A point of a filtered list by its address alone, five bytes, so a list of
// 150,000 points is one small block. Texts and numbers are looked up
// whenever they are asked for, so names and languages are always current.
struct FilteredPointRow
{
    quint8 panel = 0;
    quint8 channelKind = 0;
    quint8 channelNumber = 0;
    quint8 channelAddress = 0;
    quint8 point = 0;

    // An invalid value for a role a point does not answer.
    QVariant data(int role, const FilteredPointTask &task) const;

    // Panel, channel number, channel kind, channel address and point from
    // the high byte down.
    quint32 pointKey() const;

    // The point's printable address; style 1 is the short form, trimmed and
    // under logical addressing led by the point's zone.
    QString addressText(int style, quint8 zone, quint8 logicalPointNumber, quint8 prefixZone,
                        bool showPointNumbers) const;

    static QString deviceTagText(quint8 deviceType);
};

Q_DECLARE_TYPEINFO(FilteredPointRow, Q_PRIMITIVE_TYPE);
