#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90006;
class AUK_90028;
class AUK_90029;
class QAbstractItemModel;
class RbusModel;
class ViewFiresModel;

// The fires screen: the active fires as cards, one per fire (the list
// view) or one per zone in fire (the zones view). The middle key switches
// between the views and keeps the card the operator looked at; the
// Scandinavian key steps through the zones and the help key shows the zone
// maps of the centre card. The fires come from the event log on Ethernet,
// else from the front-panel bus log; they are counted when a view is shown,
// between events, and read as their cards come into view, and fires that
// arrive later wait for the next view. The view moves to the card it opens
// on once its fires are counted.
class AUK_30085 final : public AUK_90001A
{
    Q_OBJECT

public:
    // Zone 254 is every zone (the zones view under zone filtering), 255
    // every fire. The initial card counts from 1, negative from the last;
    // 0 moves nowhere.
    static constexpr quint8 AllZones = 254;
    static constexpr quint8 AllFires = 255;

    // A fire of the event log's window: its zone and panel, and its place
    // among the window's fires.
    struct LoggedFire
    {
        quint8 zone = 0;
        quint8 node = 0;
        qint64 position = -1;
    };

    AUK_30085(int accessLevel, int userLevel, bool ethernet, int initialCard, quint8 zone, quint8 node,
              QWidget *parent);
    // The list of the event log's fires on the card of that fire: under zone
    // filtering the list of its zone, whatever the zone, 254 too.
    AUK_30085(int accessLevel, const LoggedFire &fire, QWidget *parent);
    ~AUK_30085() override;

public slots:
    void switchViewMode();
    void disableOrEnableFires();
    void scandinavianPressed();
    void helpPressed();
    void checkLogin();
    void updateDisableButton();
    void setLozengeButtonVisibility();

private:
    enum ViewMode { ListView = 0, ZonesView = 1 };

    AUK_30085(int accessLevel, bool ethernet, quint8 zone, quint8 node, QWidget *parent);
    void buildForm();
    void connectKeys(int accessLevel);
    void showView(ViewMode mode);
    void rememberZone();
    void rememberFire();
    void reload();
    void reloadFromEventLog();
    void reloadFromBus();
    // The view on the card it opens on, and the keys for that card.
    void placeCards();
    void scrollToRememberedFire();
    void scrollToRememberedZone();
    QAbstractItemModel *shownModel() const;
    // The centre card's index in the model shown; invalid without one.
    QModelIndex centreIndex() const;
    bool isCentrePointDisabled() const;
    void setDisableKeyText();
    bool keysAct() const;

    AUK_90006 *m_lozengeBar = nullptr;
    AUK_90029 *m_cards = nullptr;
    quint8 m_zone;
    quint8 m_node;
    AUK_90028 *m_fireCardDelegate;
    ViewFiresModel *m_firesModel;
    RbusModel *m_rbusModel = nullptr;
    bool m_ethernet;
    int m_viewMode = ListView;
    // The card the screen opens on once the fires are counted; 0 none.
    int m_initialCard = 0;
    bool m_zoneRemembered = false;
    quint8 m_selZone = 0;
    quint8 m_selNode = 0;
    // The fire card the list view comes back to: by its place among the
    // log's fires, or on the front-panel bus by its address.
    qint64 m_selPosition = -1;
    QString m_selAddress;
    // The newest of the log's fires when the view was read: those after it
    // wait for the next reading, as on a list read whole.
    qint64 m_lastPosition = 0;
    bool m_zoneFilteringOn;
};
