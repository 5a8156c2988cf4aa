#pragma once

#include "core/SC_SyncPageIDS.h"
#include "widgets/AUK_90001A.h"

#include <QPointer>

class AUK_40044;
class AUK_90002;
class AUK_90004;
class AUK_90006;
class CachedModifiedPoints;

// The engineer's point settings: loop auto-configuration, and single
// points inserted, modified or deleted. Those changes are staged first; the
// screen counts them and offers to clear them or to save them all to the
// fire panel, each confirmed in a popup.
class AUK_30041 final : public AUK_90001A
{
    Q_OBJECT

public:
    AUK_30041(int accessLevel, int userLevel, QWidget *parent = nullptr);
    ~AUK_30041() override;

public slots:
    void clear();
    void applyChanges();
    void clearPopupOk();
    void clearPopupCancel();
    void savePopupOk();
    void savePopupCancel();
    void updateSummaryBoxAndLozengeBar(int count);
    void on_autoConfigure_clicked();
    void on_insertPoint_clicked();
    void on_modifyPoint_clicked();
    void on_deletePoint_clicked();
    void pointSettingComplete(bool ok);
    void pointsChanged(SC_SyncPageIDS::eSyncPageInformationIDs pageId);

private:
    void showConfirmation(int kind, void (AUK_30041::*onOk)(), void (AUK_30041::*onCancel)());
    void removePopup();
    void endSave();

    QPointer<AUK_40044> m_popup;
    CachedModifiedPoints *m_cache;
    AUK_90002 *m_autoConfigure;
    AUK_90002 *m_modifyPoint;
    AUK_90002 *m_insertPoint;
    AUK_90002 *m_deletePoint;
    AUK_90006 *m_lozengeBar;
    AUK_90004 *m_eventsSummary;
    // The inactivity log-out waits while a save runs.
    bool m_saving = false;
};
