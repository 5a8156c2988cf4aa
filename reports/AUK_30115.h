#pragma once

#include "core/TCTypes.h"
#include "listscreens/AUK_90001B.h"

#include <QModelIndex>
#include <QSharedPointer>

class AUK_90040;
class SC_Timer;
class SerialisationModel;

// A serialisation run on a panel's loop, or on all its loops: it starts
// the run, polls the controller once a second until every loop the
// controller took has finished, then shows the totals. Save writes the tree
// as a report; Start runs it again.
class AUK_30115 final : public AUK_90001B
{
    Q_OBJECT

public:
    static constexpr int PollIntervalMs = 1000;
    static constexpr int StartDelayMs = 100;

    AUK_30115(int mode, const QString &filePath, TC::panel_t panel, quint8 loop, QWidget *parent = nullptr);
    ~AUK_30115() override;

    AUK_90006 *lozengeBar() const override { return m_lozengeBar; }
    AUK_90040 *tree() const { return m_tree; }
    SerialisationModel *serialisationModel() const { return m_model.data(); }
    bool isRunning() const;

public slots:
    void print();
    void start();
    void updateItem(const QModelIndex &index);
    void pollTimeout();
    void updateLozengeButtons();

private:
    QString treeTitle(TC::panel_t panel, quint8 loop) const;

    int m_mode;
    QString m_filePath;
    QSharedPointer<SerialisationModel> m_model;
    AUK_90006 *m_lozengeBar;
    AUK_90040 *m_tree;
    SC_Timer *m_pollTimer;
    SC_Timer *m_startTimer;
};
