#pragma once

#include "listscreens/AUK_90001B.h"

#include <QSharedPointer>

class AUK_90040;
class SystemReviewModel;

// One panel's system review as a tree, saved as a report with Save.
class AUK_30096 final : public AUK_90001B
{
    Q_OBJECT

public:
    AUK_30096(quint8 panel, QWidget *parent = nullptr);
    ~AUK_30096() override;

    AUK_90006 *lozengeBar() const override { return m_lozengeBar; }
    AUK_90040 *tree() const { return m_tree; }
    SystemReviewModel *reviewModel() const { return m_model.data(); }

    // The service and settings title and icons both review screens carry.
    static void setServiceHeader(AUK_90001 *page);

public slots:
    void print();

private:
    QSharedPointer<SystemReviewModel> m_model;
    AUK_90006 *m_lozengeBar;
    AUK_90040 *m_tree;
};
