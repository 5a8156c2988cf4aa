#pragma once

#include "SiteConfiguration.h"

#include <QByteArray>
#include <QVector>

// The point maps of a panel's device tools: per loop its CO devices that are
// ageing (34) or have expired (35) by their expiry dates, and its sounders
// whose last auto-test failed (149) or passed (150).
namespace DeviceToolPages {

constexpr int AgeingMap = 34;
constexpr int ExpiredMap = 35;
constexpr int RsmFailedMap = 149;
constexpr int RsmPassedMap = 150;

enum Expiry : int { InDate = 0, Ageing = 1, Expired = 2 };

// By the panel's clock (panel seconds): expired once the date has passed,
// ageing in the year before it.
Expiry expiryOf(const SitePoint &point, quint32 now);

QVector<QByteArray> expiryMaps(const SitePanel &panel, int layout, quint32 now);
QVector<QByteArray> sounderMaps(const SitePanel &panel, int layout);
QVector<QByteArray> payloads(const SiteConfiguration &site, int layout, quint32 now);

} // namespace DeviceToolPages
