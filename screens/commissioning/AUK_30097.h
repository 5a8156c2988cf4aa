#pragma once

#include "widgets/AUK_90001A.h"

#include <QPointer>

class AUK_40027;
class AUK_90002;
class AUK_90004;

// The key depot: whether its door is unlocked and its alarm on, as the
// panel reports them, and two commands to the panel, test and reset. A test
// is offered only while the door is closed and the alarm off. Each command
// is sent at once and answered by a popup saying it was sent; its result
// shows only through the door and alarm state.
class AUK_30097 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30097(QWidget *parent = nullptr);
    ~AUK_30097() override;

public slots:
    void showTestKeyDepot();
    void showResetKeyDepot();
    void closePopup();
    void populateKeyDepotSummary();

private:
    void showSentPopup(const char *title, int messageId);

    AUK_90002 *m_resetKeyDepot;
    AUK_90004 *m_keyDepotReview;
    AUK_90002 *m_testKeyDepot;
    QPointer<AUK_40027> m_popup;
};
