#pragma once

#include "core/TCTypes.h"
#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"
#include "widgets/AUK_90020.h"
#include "widgets/SelectedPointCard.h"

#include <QPointer>
#include <QStandardItemModel>

class AUK_40045;
class LoopFilterSelector;
class PanelSelector;
class PointsSelector;

// Moves one loop device from the address it answers at to another address
// of the same loop. Each step after the loop waits for the controller: it
// checks the loop for a device, then the device at the chosen address, and
// only then offers the target addresses; the change itself is confirmed
// first and its outcome shown until closed.
class AUK_30055 final : public AUK_10017
{
    Q_OBJECT

public:
    // The highest device address of a loop; 255 asks about the loop as a
    // whole and the addresses between are no devices to move.
    static constexpr quint8 HighestAddress = 250;
    static constexpr quint8 LoopCheckAddress = 255;

    explicit AUK_30055(QWidget *parent = nullptr);
    ~AUK_30055() override;

    PanelSelector *panelSelector() const { return m_panelSelector; }
    LoopFilterSelector *loopSelector() const { return m_loopSelector; }
    PointsSelector *fromSelector() const { return m_fromSelector; }
    PointsSelector *toSelector() const { return m_toSelector; }
    AUK_90020 *cardList() { return &m_cardList; }

public slots:
    void panelChanged(int count);
    void loopChanged(int count);
    void fromChanged(int count);
    void toChanged(int count);
    void modifySlot();
    void confirmModify();
    void resultClosed();
    void verifyResult(bool present, TC::device_t deviceType, TC::point_t address);

private:
    enum class Check { None, Loop, FromAddress };

    // The one point chosen in the selector, or false when none or when its
    // address is no device address.
    bool chosenAddress(PointsSelector *selector, quint8 &address);
    void showPopup(AUK_40045 *popup);
    void addReportedDevice(TC::device_t deviceType, TC::point_t address);
    void fillCard();

    FilterModel m_fromModel;
    FilterModel m_toModel;
    PanelSelector *m_panelSelector;
    LoopFilterSelector *m_loopSelector;
    PointsSelector *m_fromSelector;
    PointsSelector *m_toSelector;
    AUK_90020 m_cardList;
    SelectedPointCard m_cardDelegate;
    QStandardItemModel m_cardModel;
    QPointer<AUK_40045> m_popup;
    Check m_check = Check::None;
    bool m_fromChosen = false;
    quint8 m_fromAddress = 0;
    quint8 m_toAddress = 0;
};
