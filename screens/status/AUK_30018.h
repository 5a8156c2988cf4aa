#pragma once

#include "link/SimplePointInfo.h"
#include "widgets/AUK_90001A.h"
#include "widgets/SystemStatusListDelegate.h"

#include <QModelIndex>
#include <QSharedPointer>
#include <QVector>

#include <memory>

class AUK_90006;
class AUK_90011;
class JumpToCard;
class SystemStatusPointsModel;

// A fixed set of points as cards with their live values. The left key
// disables or enables the point on the centred card once its values have
// come and allow it; the right key prints a single loop point's analogue
// values on the panel's printer, or saves the list.
class AUK_30018 final : public AUK_90001A
{
    Q_OBJECT

public:
    AUK_30018(const QString &title, const QVector<SimplePointInfo> &points, int delegateFlag, QWidget *parent);
    ~AUK_30018() override;

    AUK_90011 *cardView() const { return m_cards; }
    SystemStatusPointsModel *pointsModel() const { return m_pointsModel.data(); }

public slots:
    void print();
    void disableEnable();
    void uiCurrentChanged(const QModelIndex &index);
    void itemChanged();
    void dataArrived(SimplePointInfo point);
    void onCancelled();
    void finishedDlgPopScreen();

private:
    QModelIndex centredRow() const;
    // Sets the left key's text and the request it sends; false when the
    // row's values do not allow either.
    bool evaluate(const QModelIndex &row);
    void enableLeftKeyFor(const QModelIndex &row);
    bool printsOnPanel() const;

    AUK_90006 *m_lozengeBar;
    AUK_90011 *m_cards;
    QSharedPointer<SystemStatusPointsModel> m_pointsModel;
    SystemStatusListDelegate m_cardDelegate;
    std::unique_ptr<JumpToCard> m_moveToCard;
    bool m_disableRequested = true;
};
