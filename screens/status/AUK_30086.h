#pragma once

#include "core/SounderState.h"
#include "eventlog/FireZoneMarks.h"
#include "eventlog/LogWindow.h"
#include "link/InvestigateDelayTimer.h"
#include "screens/status/AUK_30085.h"
#include "widgets/AUK_90001A.h"

#include <QHash>
#include <QSqlQuery>

class AUK_90006;
class AUK_90025;
class AUK_90026;
class AUK_90050;
class DelaySignal;
struct RbusEvent;

// The fire-alarm screen: the first fire, the second or last fire, the number
// of fires or zones in fire, the delay countdown and the sounders text. Its
// fires come from the event log, or from the front-panel bus in the repeater
// modes and on E30.
class AUK_30086 final : public AUK_90001A
{
    Q_OBJECT

public:
    static constexpr int RefreshSettleMs = 3000;

    AUK_30086(int accessLevel, bool e30Mode, QWidget *parent = nullptr);
    ~AUK_30086() override;

    int fireCount() const { return m_fireCount; }

    // Reads what this screen draws and a quiet panel's screens do not, so
    // that the first fire does not wait for the files: the skins of its
    // buttons stay held from then on, its other images wait in the
    // process-wide pixmap cache.
    static void preloadArtwork();

public slots:
    void showMainMenu();
    void showLoginHelp();
    void showLogin();
    void logout();
    void startInvestigateDelay();
    void investigateDelayConfirmed();
    void cancelPopup();
    void confirmEvacuation();
    void startSoundersOnOff();
    void firstFire();
    void lastFire();
    void zonesInFire();
    void alarmDelayTick(int minutes, int seconds, eDlyContext context);
    void investigateDelayFinished();
    void checkLogin();
    void updateFireButtonsLabel();
    void soundersTextUpdated();
    void soundersTextUpdated(TC::SounderState state);

private:
    void passEnded();
    void buildForm();
    bool showsNoFireOnAFire() const;
    void openFires(int initialCard, quint8 zone, quint8 node);
    void openZoneOf(int initialCard, const EventLog::FireZoneMarks::Mark &mark, const RbusEvent &busFire,
                    bool busZoneKnown);
    // Opens the fires list on the card of the fire the box names; false when
    // the box names none of the log's fires or the list would not read the
    // log (the link is down).
    bool openNamedFire(const AUK_90025 *button);
    void connectSoftKeys();
    // The middle and right keys follow the link, the controller's
    // configuration and the network's log-on rule whenever one changes.
    void applySoftKeys();
    void middleKeyPressed();
    bool usesEventLog() const;
    void refreshFromEventLog();
    void refreshFromBus();
    // Shows the first of the fires from 'first' to 'last' whose row the
    // table holds; false when it holds none of them.
    template <typename Fires> bool showFire(AUK_90025 *button, Fires first, Fires last);
    // Shows the zone's earliest fire whose row the table holds; false when
    // it holds none of them.
    bool showZoneFire(AUK_90025 *button, const EventLog::FireZoneMarks::Mark &zone,
                      const QVector<EventLog::WindowEvent> &fires);
    bool showFire(AUK_90025 *button, const EventLog::WindowEvent &fire);
    void showSounderText(const char *key);
    QString countText() const;

    AUK_90006 *m_lozengeBar = nullptr;
    AUK_90025 *m_firstFire = nullptr;
    AUK_90025 *m_lastFire = nullptr;
    AUK_90026 *m_zonesInFire = nullptr;
    AUK_90050 *m_delayPanel = nullptr;
    // The fire of the log each fire box names, for the fires list its touch
    // opens.
    QHash<const AUK_90025 *, AUK_30085::LoggedFire> m_namedFires;

    enum class MiddleKey { Hidden, Evacuate, SoundersOnOff };
    MiddleKey m_middleKey = MiddleKey::Hidden;
    // As many as stand: a panel can take more fires than the controller has
    // numbers for between two resets.
    int m_fireCount = 0;
    bool m_drawnThisPass = false;
    bool m_redrawDue = false;
    QSqlQuery m_firesQuery;
    DelaySignal *m_firesRefreshDelay;
    bool m_e30Mode;
};
