#pragma once

#include "core/TCTypes.h"
#include "widgets/AUK_90001A.h"
#include "widgets/AUK_90064.h"

#include <QSharedPointer>

#include <memory>

class AUK_90006;
class AUK_90022;
class AdvancedStatsModel;
class JumpToCard;
class QStackedWidget;

// The advanced statistics of one panel or of all, as cards: the bus
// counters of each bus node or the flash blocks of each panel. The keys
// come back once a run of requests has ended.
class AUK_30121 final : public AUK_90001A
{
    Q_OBJECT

public:
    AUK_30121(TC::panel_t panel, int type, QWidget *parent = nullptr);
    ~AUK_30121() override;

    AdvancedStatsModel *model() const { return m_model.data(); }
    AUK_90022 *cardView() const { return m_cardView; }
    AUK_90006 *lozengeBar() const { return m_lozengeBar; }

public slots:
    void sendReset();
    void sendRefresh();
    void save();
    void setButtonVisibility();

private:
    // Bus counters go to the panel's printer when it has one.
    bool printsOnPanel() const;

    int m_type;
    QSharedPointer<AdvancedStatsModel> m_model;
    AUK_90064 m_cardDelegate;
    AUK_90006 *m_lozengeBar;
    QStackedWidget *m_stackedWidget;
    AUK_90022 *m_cardView;
    std::unique_ptr<JumpToCard> m_jumpToCard;
};
