#pragma once

#include <QObject>
#include <QVariant>

// One piece of commissioning work that asks the controller for a change and
// then waits for the controller's data to show it. A derived executor sends
// its command in execute() and calls finish() once the change is seen; there
// is no time-out.
class TaskExecutor : public QObject
{
    Q_OBJECT

public:
    explicit TaskExecutor(QObject *parent = nullptr);

    // The base only marks the executor running; an executor that does not
    // call it stays not running throughout.
    virtual void execute();
    virtual bool isRunning() const;
    virtual bool isFinished() const;
    virtual bool isCancelable() const;
    virtual bool isCanceled() const;

signals:
    void progressUpdated(const QVariant &value);
    void canceled(const QVariant &value);
    void finished(const QVariant &value);

public slots:
    virtual void cancel();

protected:
    void finish();

private:
    enum class EndState { NotEnded, Canceled, Finished };

    bool m_running = false;
    EndState m_endState = EndState::NotEnded;
};
