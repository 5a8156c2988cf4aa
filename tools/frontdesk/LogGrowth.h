#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVector>

// Logs that other programs write, looked at a few times a second: grew()
// follows each look at which any of them has grown (or shrunk, as a log
// started again does).
class LogGrowth final : public QObject
{
    Q_OBJECT

public:
    static constexpr int LookMs = 250;

    explicit LogGrowth(const QStringList &paths, QObject *parent = nullptr);

signals:
    void grew();

private:
    void look();

    QStringList m_paths;
    QVector<qint64> m_sizes;
    QTimer m_looks;
};
