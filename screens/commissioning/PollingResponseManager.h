#pragma once

#include "screens/commissioning/ResponseManager.h"

class AUK_30033;
class PollingExecutor;

// Runs a single device poll without a popup: the panel's answers go to the
// screen's reply card, and ending the poll gives the selectors back.
class PollingResponseManager final : public ResponseManager
{
    Q_OBJECT

public:
    PollingResponseManager(PollingExecutor *executor, AUK_30033 *screen, QObject *parent);

    void start() override;

public slots:
    void onUserCanceled() override;
    void setReplyMessageText(const QVariant &text);

private:
    AUK_30033 *m_screen;
};
