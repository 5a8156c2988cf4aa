#pragma once

#include "link/PanelUpdateTypes.h"
#include "link/PointManagerServices.h"
#include "widgets/AUK_90001A.h"

#include <QBitArray>
#include <QPointer>
#include <QStandardItemModel>
#include <QVector>

#include <memory>

class AUK_40031;
class AUK_90006;
class AUK_90008;
class AUK_90048;
class FilterModel;
class QLabel;
class QStackedWidget;
class SC_Timer;

// What the controller is to install from its update medium (mode 0: site,
// panel, update type), or which loop is to be enrolled from an enrolment
// file (mode 1: site, panel, loop). Every list is filled from a reply of the
// controller; while one is awaited a keyless wait popup covers the screen,
// for a minute at most.
class AUK_30052 final : public AUK_90001A
{
    Q_OBJECT

public:
    enum Mode { PanelUpdateMode = 0, DigitalEnrolmentMode = 1 };
    // How long a wait popup waits for its reply.
    static constexpr int ReplyTimeoutMs = 60000;

    AUK_30052(int mode, QWidget *parent = nullptr);
    ~AUK_30052() override;

    // A reply is awaited, or the update the operator confirmed has not been
    // answered yet.
    bool hasWorkInHand() const override;
    void showUsbReadWaitPopup();
    // The panel update as the home screen and the service menu open it: the
    // screen waits for the panel's site list, asked for at once.
    static void startPanelUpdate();

    QStandardItemModel *sitesModel() { return &m_sites; }
    QStandardItemModel *panelsModel() { return &m_panels; }
    QStandardItemModel *loopsModel() { return &m_loops; }
    QStandardItemModel *updateTypesModel() { return &m_updateTypes; }

public slots:
    void confirmPopup();
    void cancelPopup();
    void buildSiteModel(TESK_CONTEXT::ePanelUpdateErrorCodes error, QVector<LkSpeak::SiteListData> siteListData);
    void buildPanelModel(TESK_CONTEXT::ePanelUpdateErrorCodes error, LkSpeak::panelDataMap_t panelInfoMap);
    void handleDigitalEnrolmentFilePathReply(TESK_CONTEXT::ePanelUpdateErrorCodes error, QString filePath);
    void buildLoopModel(LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus status, QBitArray loops);
    void buildUpdateTypesModel();
    void handlePanelUpdateReply(TESK_CONTEXT::ePanelUpdateErrorCodes error);
    void filterButtonClicked(bool checked);
    void siteSelectorItemClicked(const QModelIndex &selectedItem);
    void panelSelectorItemClicked(const QModelIndex &selectedItem);
    void loopSelectorItemClicked(const QModelIndex &selectedItem);
    void updateTypeSelectorItemClicked(const QModelIndex &selectedItem);
    void handlePanelFilterButton();
    void showConfirmPopup();
    void siteButtonClicked(bool checked);
    void panelButtonClicked(bool checked);
    void loopButtonClicked(bool checked);
    void updateTypeButtonClicked(bool checked);
    void handleUnknownReplyTypeResponse(LkSpeak::PointManagerServices::eSerialisationReplyType response);

private:
    bool isSuccess(int code) const;
    bool isEnrolment() const { return m_mode == DigitalEnrolmentMode; }
    AUK_90008 *makeFilterButton(const char *name, int y, const QString &label);
    AUK_90048 *makeList(const char *pageName, const char *listName, QStandardItemModel *model);
    void showListPage(AUK_90008 *button, int page, AUK_90048 *list);
    void setCounterRole(AUK_90048 *list, int role);
    static QModelIndex selectedRow(const AUK_90048 *list);
    static void clearSelection(AUK_90048 *list);
    void closePopups();
    // The wait popup is up, on the stack or held with this screen.
    bool isWaitUp() const;
    void awaitReply();
    void replyArrived();
    void replyTimedOut();
    void requestEnrolmentFile(quint8 panel);

    int m_mode;
    QStandardItemModel m_sites;
    QStandardItemModel m_panels;
    QStandardItemModel m_loops;
    QStandardItemModel m_updateTypes;
    std::unique_ptr<FilterModel> m_filterModel;
    QString m_enrolmentFilePath;
    // The panel whose enrolment file and loops are asked for.
    quint8 m_enrolmentPanel = 0;
    bool m_awaitingReply = false;
    bool m_updateAsked = false;
    QPointer<AUK_40031> m_waitPopup;
    SC_Timer *m_replyTimer;

    QLabel *m_panelIdLabel;
    AUK_90008 *m_siteButton;
    AUK_90008 *m_panelButton;
    AUK_90008 *m_loopButton;
    AUK_90008 *m_updateTypeButton;
    QWidget *m_filterLink;
    QStackedWidget *m_stackedWidget;
    AUK_90048 *m_siteList;
    AUK_90048 *m_panelList;
    AUK_90048 *m_loopList;
    AUK_90048 *m_updateTypeList;
    QWidget *m_panelReview;
    AUK_90006 *m_lozengeBar;
};
