#pragma once

#include "widgets/AUK_90001A.h"
#include "widgets/AUK_90063.h"

#include <QStandardItemModel>

#include <memory>

class AUK_90006;
class AUK_90011;
class JumpToCard;
class LkPointLogRecords;

// The local panel's point log as cards, one at a time, with a counter of
// the position in the whole log. The card view holds only a window of at
// most three records around the current one; each opening fetches the log
// afresh, and the window is rebuilt when the whole log is in and on every
// card move.
class AUK_30118 final : public AUK_90001A
{
    Q_OBJECT

public:
    static constexpr int WindowSize = 3;

    AUK_30118(int userLevel, const QString &title, QWidget *parent = nullptr);
    ~AUK_30118() override;

    // The current record in the whole log, from 0.
    int currentRecord() const { return m_currentRecord; }
    QStandardItemModel *windowModel() { return &m_windowModel; }

public slots:
    void updatePointCard(int from, int to);
    void updatePointLogModel();

private:
    AUK_90006 *m_lozengeBar;
    AUK_90011 *m_cards;
    AUK_90063 m_cardDelegate;
    QStandardItemModel m_windowModel;
    int m_currentRecord = 0;
    std::unique_ptr<JumpToCard> m_moveToCard;
    LkPointLogRecords *m_records;
};
