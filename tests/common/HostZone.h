#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The host's time zone for a while; the engine's times must not follow it.
class HostZone final
{
public:
    explicit HostZone(const QByteArray &zone)
        : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~HostZone()
    {
        qputenv("TZ", m_previous);
        tzset();
    }
    HostZone(const HostZone &) = delete;
    HostZone &operator=(const HostZone &) = delete;

private:
    QByteArray m_previous;
};
