#pragma once

#include "widgets/AUK_90001A.h"

#include <QStandardItemModel>

class AUK_90004;
class AUK_90006;
class AUK_90008;
class AUK_90048;
class QLabel;

// Restarts the panel controller: the host panel or every panel of the
// network. An option is chosen, reviewed beside the restart warning and
// confirmed in a popup; the restart is sent and the home screen announces
// it.
class AUK_30051 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30051(QWidget *parent = nullptr);
    ~AUK_30051() override;

public slots:
    void confirmPopup();
    void cancelPopup();
    void panelSelectorItemClicked(const QModelIndex &selectedItem);
    void handlePanelFilterButton();
    void showRestartConfirmPopup();

private:
    QModelIndex selectedRow() const;

    QStandardItemModel m_options;
    QLabel *m_panelIdLabel;
    AUK_90008 *m_panelFilterButton;
    AUK_90004 *m_panelReview;
    QWidget *m_filterLink;
    AUK_90006 *m_lozengeBar;
    AUK_90048 *m_optionsList;
};
