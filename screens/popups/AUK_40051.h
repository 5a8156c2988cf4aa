#pragma once

#include "screens/popups/AUK_40040.h"

#include <QDateTime>

// Confirms a new date and time for the panel's clock. The value sent is
// fixed when the popup opens; OK sends it and returns to the home screen,
// Cancel goes back to the choice.
class AUK_40051 final : public AUK_40040
{
    Q_OBJECT

public:
    AUK_40051(const QDateTime &dateTime, QWidget *parent);

    quint32 panelTime() const { return m_panelTime; }

public slots:
    void sendCommand();

private:
    quint32 m_panelTime;
};
