#pragma once

#include "core/TCTypes.h"
#include "listscreens/DeviceDatesViewer.h"
#include "pointmodels/DeviceDatesModel.h"
#include "pointmodels/PointValueFetcher.h"
#include "screens/status/AUK_10014.h"
#include "widgets/DeviceDatesCardDelegate.h"

#include <QSharedPointer>

#include <memory>

class JumpToCard;

// The dated devices of one panel as cards in four lists: all, CO, and the CO
// devices that are ageing or expired by their expiry dates. The lists fill
// as the controller answers for each device in turn and start over when the
// panel's points change. The left key disables the device on the card; the
// right key prints or saves the list once every device has had its turn.
class AUK_30060 final : public AUK_10014
{
    Q_OBJECT

public:
    AUK_30060(int accessLevel, int userLevel, quint8 panel, QWidget *parent);
    ~AUK_30060() override;

    DeviceDatesViewer *viewer(int listKind);
    DeviceDatesModel *listModel(int listKind) const;
    PointValueFetcher *fetcher() { return &m_fetcher; }

public slots:
    void buildModels();
    void buildModelsComplete();
    void allDevicesActivated();
    void allCODevicesActivated();
    void ageingCODevicesActivated();
    void expiredCODevicesActivated();
    void disableClicked();
    void print() override;
    void updateCounts();

private:
    // The shown list's kind; the all-devices list when none is shown.
    int shownKind() const;
    void showList(int listKind);

    PointValueFetcher m_fetcher;
    DeviceDatesViewer m_allDevicesViewer;
    DeviceDatesViewer m_coDevicesViewer;
    DeviceDatesViewer m_ageingDevicesViewer;
    DeviceDatesViewer m_expiredDevicesViewer;
    DeviceDatesCardDelegate m_cardDelegate;
    QSharedPointer<DeviceDatesModel> m_models[4];
    quint8 m_panel;
    std::unique_ptr<JumpToCard> m_jumpToCard;
};
