#pragma once

#include <QSet>
#include <QtGlobal>

// What the operator scripted of the loop devices' serial numbers, read by
// every service that reports on them: the device addresses (on any loop)
// whose real number differs from the configured one, those that do not
// answer, how the next serialisation start is answered, and the errors a
// run from an enrolment file finds.
struct SerialNumberScript
{
    // 0 all loops started, 1 some, 2 busy, 3 not supported.
    quint8 initiateStatus = 0;
    QSet<quint8> mismatched;
    QSet<quint8> silent;
    quint8 schemaErrors = 0;
    quint8 contentErrors = 0;

    bool isMismatched(quint8 point) const { return mismatched.contains(point); }
    bool isSilent(quint8 point) const { return silent.contains(point); }
};
