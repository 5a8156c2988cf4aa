#pragma once

#include "widgets/AUK_20002.h"

#include <QPersistentModelIndex>

class AUK_90003;
class QLabel;

// The choice of what the sounder auto-test tests: the sounder on the card
// the engineer was looking at, or every sounder of that card's list.
class AUK_40055 final : public AUK_20002
{
    Q_OBJECT

public:
    // The list the card belongs to, as the test screen names it.
    enum ListKind : int { AllList = 0, UntestedList = 1, FailedList = 2, PassedList = 3 };
    static constexpr quint8 AutoTestCommand = 1;
    // The kind of the wait popup that says the test was asked for.
    static constexpr int RequestSentKind = 9;

    AUK_40055(quint8 panel, const QPersistentModelIndex &card, int listKind, QWidget *parent);

    AUK_90003 *selectedItem() const { return m_selectedItem; }
    AUK_90003 *allItem() const { return m_allItem; }

public slots:
    void autoTest();
    void Cancel();

private:
    quint8 m_panel;
    QPersistentModelIndex m_card;
    QLabel *m_message;
    AUK_90003 *m_selectedItem;
    AUK_90003 *m_allItem;
};
