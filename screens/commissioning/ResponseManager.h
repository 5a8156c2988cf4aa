#pragma once

#include "widgets/BasePopup.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

class TaskExecutor;

// Ties one executor to its progress popup: owns the executor, shows the
// popup while the executor works, takes it down when the executor finishes,
// and turns the popup's right key into a cancel request. Deleting the
// manager deletes the executor, so nothing follows.
class ResponseManager : public QObject
{
    Q_OBJECT

public:
    // The popup may be null; once pushed it belongs to the page stack.
    ResponseManager(TaskExecutor *executor, BasePopup *popup, bool startNow, QObject *parent);
    ~ResponseManager() override;

    // Pushes the popup and starts the executor.
    virtual void start();

    TaskExecutor *executor() const { return m_executor; }

public slots:
    virtual void onUserCanceled();
    virtual void onFinishedExecution(const QVariant &value);
    virtual void onCanceledExecution(const QVariant &value);

protected:
    bool hasPopup() const { return m_hasPopup; }
    BasePopup *popup() const { return m_popup; }
    // Takes down this manager's own popup, when it is still up: by then the
    // user may have closed it, or another popup may have replaced it, and
    // the page beneath is not this manager's to remove.
    void removePopup();

private:
    TaskExecutor *m_executor;
    QPointer<BasePopup> m_popup;
    bool m_hasPopup;
};
